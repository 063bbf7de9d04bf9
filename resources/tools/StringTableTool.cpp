// StringTableTool: compiles the string-table files into C++ and checks the ids that the sources use.
//
//   StringTableTool generate <output.cpp> <table.tsv>...
//   StringTableTool check <source-root> <table.tsv>...
//
// A table line is "list<TAB>item<TAB>text"; blank lines and lines starting with '#' are skipped. The text
// knows the escapes \t, \n, \\ and \xHH. The text id is 16 * list + item and must be unique over all files.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compiles tables of texts into a C++ array, or checks that the list and item numbers written in
// the sources exist in those tables. Both commands start with ReadTables, which fills a map from
// text id to SItem, and both stop if it found an error. Generate writes the map out in id order.
// Check gathers the source files and passes them in turn to one CChecker, which blanks everything
// that is not code, searches the rest for known calls and sums its counts over all files. The
// search works on plain text, so arguments that are not number literals are passed over.
struct SItem {
    std::uint32_t mId = 0;
    std::string mText;
    // "file:line" of the table line, which lets a duplicate id be reported with the place that
    // gave it first.
    std::string mWhere;
};

bool ParseNumber(const std::string& iText, std::int64_t& oValue) {
    // Ten digits at most keep the value, and later 16 * list + item, far inside 64 bits, so the
    // loop needs no overflow test. Signs and spaces are refused as non-digits.
    if (iText.empty() || iText.size() > 10) {
        return false;
    }
    oValue = 0;
    for (char c : iText) {
        if (c < '0' || c > '9') {
            return false;
        }
        oValue = oValue * 10 + (c - '0');
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Works from left to right, so an escaped backslash is used up as a pair and cannot start another
// escape. On failure oText holds only the part done so far and oError says why.
bool Unescape(const std::string& iText, std::string& oText, std::string& oError) {
    oText.clear();
    for (std::size_t i = 0; i < iText.size(); ++i) {
        char c = iText[i];
        if (c != '\\') {
            oText += c;
            continue;
        }
        if (i + 1 >= iText.size()) {
            oError = "a lone backslash ends the text (write \\\\ for a backslash)";
            return false;
        }
        char e = iText[++i];
        if (e == 't') {
            oText += '\t';
        } else if (e == 'n') {
            oText += '\n';
        } else if (e == '\\') {
            // Here i stands on the x, so both digits have to lie at i + 1 and i + 2. For \x41 the
            // result is 4 * 16 + 1 = 65, the letter A.
            oText += '\\';
        } else if (e == 'x' && i + 2 < iText.size() && HexDigit(iText[i + 1]) >= 0 &&
                   HexDigit(iText[i + 2]) >= 0) {
            oText += static_cast<char>(HexDigit(iText[i + 1]) * 16 + HexDigit(iText[i + 2]));
            i += 2;
        } else {
            oError = std::string("unknown escape \\") + e;
            return false;
        }
    }
    return true;
}

bool IsValidUtf8(const std::string& iText) {
    std::size_t i = 0;
    while (i < iText.size()) {
        auto b = static_cast<unsigned char>(iText[i]);
        // The top bits of the first byte tell how many continuation bytes follow: 0xC3 >> 5 is 6,
        // so one; 0xE2 >> 4 is 0xE, so two. The 9 marks a byte that cannot start a character.
        std::size_t extra = b < 0x80           ? 0
                            : (b >> 5) == 0x6  ? 1
                            : (b >> 4) == 0xE  ? 2
                            : (b >> 3) == 0x1E ? 3
                                               : 9;
        // The second test refuses a character cut off by the end of the text, and keeps the loop
        // below within the string.
        if (extra == 9 || i + extra >= iText.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(iText[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// Reads every table file into oItems (keyed by id); answers false after printing every error.
bool ReadTables(const std::vector<std::string>& iFiles, std::map<std::uint32_t, SItem>& oItems) {
    // Errors clear this flag but do not stop the reading, so one run reports the faults of all the
    // files.
    bool ok = true;
    for (const std::string& file : iFiles) {
        // Binary mode keeps carriage returns in the line on every platform, so the test below can
        // see them.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << file << ": cannot open\n";
            ok = false;
            continue;
        }
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            std::string where = file + ":" + std::to_string(lineNumber);
            // This comes before the test for blank lines and comments, so a carriage return is an
            // error on those lines too.
            if (!line.empty() && line.back() == '\r') {
                std::cerr << where << ": carriage return at the end of the line\n";
                ok = false;
                continue;
            }
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::size_t tab1 = line.find('\t');
            std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
            std::int64_t list = 0;
            std::int64_t item = 0;
            // Exactly two tabs are required. The test for the missing second tab stands first
            // because the substr calls after it rely on both positions.
            if (tab2 == std::string::npos || line.find('\t', tab2 + 1) != std::string::npos ||
                !ParseNumber(line.substr(0, tab1), list) ||
                !ParseNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), item)) {
                std::cerr << where << ": expected list<TAB>item<TAB>text (tabs inside the text are \\t)\n";
                ok = false;
                continue;
            }
            // List 128 item 3 gives 2051. Items above 15 run into the ids of the next list: list
            // 10 item 16 and list 11 item 0 are both 176, and the duplicate test below reports
            // such a clash.
            std::int64_t id = 16 * list + item;
            // Tested while the id is still 64 bits wide; after the cast to 32 bits a huge value
            // could pass for a small one.
            if (id > 0xFFFF) {
                std::cerr << where << ": text id " << id << " is beyond 65535\n";
                ok = false;
                continue;
            }
            std::string text;
            std::string error;
            if (!Unescape(line.substr(tab2 + 1), text, error)) {
                std::cerr << where << ": " << error << "\n";
                ok = false;
                continue;
            }
            // The check has to follow Unescape, since \xHH can produce any byte: \xC3\xA9 together
            // form one character, but \xC3 alone is refused.
            if (!IsValidUtf8(text)) {
                std::cerr << where << ": the text is not valid UTF-8\n";
                ok = false;
                continue;
            }
            // emplace leaves an existing entry as it is, so "it" then points to the first text
            // with this id and the message can name its place.
            auto [it, inserted] = oItems.emplace(static_cast<std::uint32_t>(id),
                                                 SItem{static_cast<std::uint32_t>(id), text, where});
            if (!inserted) {
                std::cerr << where << ": text id " << id << " (list " << list << " item " << item
                          << ") is already given at " << it->second.mWhere << "\n";
                ok = false;
            }
        }
    }
    return ok;
}

// Anything but plain printable ASCII becomes an octal escape of three digits. Such an escape ends
// after its third digit, so a digit that follows in the text cannot be drawn into it, as it could
// with \x. The bytes 195 and 169 come out as \303\251. The question mark is escaped too, so that
// no trigraph can form.
std::string CppLiteral(const std::string& iText) {
    std::string out = "\"";
    for (char c : iText) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127 && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", b);
            out += buffer;
        }
    }
    return out + "\"";
}

int Generate(const std::string& iOutput, const std::vector<std::string>& iFiles) {
    std::map<std::uint32_t, SItem> items;
    if (!ReadTables(iFiles, items)) {
        return 1;
    }
    std::ostringstream out;
    out << "// Generated from resources/strings/*.tsv by StringTableTool; edit those files instead.\n"
        << "#include \"framework/core/zan_StringTable.h\"\n\n";
    if (items.empty()) {
        // C++ allows no array of length zero, so an empty table needs a function that returns an
        // empty span.
        out << "std::span<const zan_SStringTableEntry> zan_GetProgramStringTable() { return {}; }\n";
    } else {
        out << "namespace {\nconstexpr zan_SStringTableEntry kEntries[] = {\n";
        // The map runs in ascending id order, so kEntries comes out sorted by id. The size written
        // is the number of bytes after unescaping, not the length of the literal in the generated
        // source.
        for (const auto& [id, item] : items) {
            out << "    {" << id << "u, " << item.mText.size() << "u, " << CppLiteral(item.mText) << "},\n";
        }
        out << "};\n} // namespace\n\n"
            << "std::span<const zan_SStringTableEntry> zan_GetProgramStringTable() { return kEntries; }\n";
    }
    std::string text = out.str();
    // Leave an unchanged output alone so that nothing recompiles.
    std::ifstream old(iOutput, std::ios::binary);
    // These iterators read the stream's buffer directly and do not set its end-of-file state, so
    // "old" still tells afterwards whether the file could be opened.
    std::string oldText((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (old && oldText == text) {
        return 0;
    }
    old.close();
    std::ofstream file(iOutput, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered, so the stream is tested only after it; a full
    // disk may show up no earlier.
    file.close();
    if (!file) {
        std::cerr << iOutput << ": cannot write\n";
        return 1;
    }
    return 0;
}

// Blanks comments, string literals and character literals, keeping line breaks, so that only code is
// scanned.
std::string StripNonCode(const std::string& iText) {
    // The copy keeps its length and its line breaks, so a position in the result is the same
    // position in the source and line numbers can be counted from it. Decisions are made on iText,
    // which stays unchanged while "out" is being blanked.
    std::string out = iText;
    std::size_t i = 0;
    auto blank = [&](std::size_t from, std::size_t to) {
        // The second bound is needed because callers may pass an end beyond the text, as for a
        // literal that is not closed.
        for (std::size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n') {
                out[k] = ' ';
            }
        }
    };
    while (i < iText.size()) {
        // Each branch jumps past the whole piece it recognises. That is why two slashes inside a
        // string start no comment, and a quote inside a comment starts no string.
        if (iText.compare(i, 2, "//") == 0) {
            std::size_t end = iText.find('\n', i);
            end = end == std::string::npos ? iText.size() : end;
            blank(i, end);
            i = end;
        } else if (iText.compare(i, 2, "/*") == 0) {
            std::size_t end = iText.find("*/", i + 2);
            end = end == std::string::npos ? iText.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (iText[i] == 'R' && i + 1 < iText.size() && iText[i + 1] == '"' &&
                   (i == 0 ||
                    !(std::isalnum(static_cast<unsigned char>(iText[i - 1])) || iText[i - 1] == '_'))) {
            std::size_t open = iText.find('(', i + 2);
            if (open == std::string::npos) {
                break;
            }
            // The closing mark repeats the delimiter between the quote and the bracket: R"x( is
            // closed by )x".
            std::string close = ")" + iText.substr(i + 2, open - i - 2) + "\"";
            std::size_t end = iText.find(close, open);
            end = end == std::string::npos ? iText.size() : end + close.size();
            blank(i, end);
            i = end;
        } else if (iText[i] == '"' || iText[i] == '\'') {
            char quote = iText[i];
            std::size_t k = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. Stopping at a line break keeps an unpaired quote from swallowing the
            // following lines.
            while (k < iText.size() && iText[k] != quote && iText[k] != '\n') {
                k += iText[k] == '\\' ? 2 : 1;
            }
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

bool IsWordChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which bytes above 127 can be
    // where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

void SkipSpace(const std::string& iText, std::size_t& ioPos) {
    while (ioPos < iText.size() && std::isspace(static_cast<unsigned char>(iText[ioPos]))) {
        ++ioPos;
    }
}

// Reads decimal digits and an optional u suffix, and leaves ioPos just behind them. Names and
// signs fail. For 0x10 it reads the 0 and stops at the x, so the caller's test for a comma or
// bracket fails next.
bool ReadLiteral(const std::string& iText, std::size_t& ioPos, std::int64_t& oValue) {
    SkipSpace(iText, ioPos);
    std::size_t start = ioPos;
    while (ioPos < iText.size() && std::isdigit(static_cast<unsigned char>(iText[ioPos]))) {
        ++ioPos;
    }
    // Nine digits at most, which stoll can convert without throwing. On failure ioPos goes back to
    // the first digit, though leading space stays skipped.
    if (ioPos == start || ioPos - start > 9) {
        ioPos = start;
        return false;
    }
    oValue = std::stoll(iText.substr(start, ioPos - start));
    while (ioPos < iText.size() && (iText[ioPos] == 'u' || iText[ioPos] == 'U')) {
        ++ioPos;
    }
    return true;
}

// Steps past iChar only when it is there, which lets callers chain these readers with && and give
// up at the first mismatch. Space is skipped in either case.
bool Expect(const std::string& iText, std::size_t& ioPos, char iChar) {
    SkipSpace(iText, ioPos);
    if (ioPos < iText.size() && iText[ioPos] == iChar) {
        ++ioPos;
        return true;
    }
    return false;
}

bool ReadIdentifier(const std::string& iText, std::size_t& ioPos, std::string& oName) {
    SkipSpace(iText, ioPos);
    std::size_t start = ioPos;
    while (ioPos < iText.size() && IsWordChar(iText[ioPos])) {
        ++ioPos;
    }
    oName = iText.substr(start, ioPos - start);
    // A word that starts with a digit is refused, but ioPos has already moved past it, so a caller
    // that wants to try something else must restore the position.
    return !oName.empty() && !std::isdigit(static_cast<unsigned char>(oName[0]));
}

// Finds each whole-word occurrence of iWord in iText.
std::vector<std::size_t> FindWord(const std::string& iText, const std::string& iWord) {
    std::vector<std::size_t> hits;
    for (std::size_t p = iText.find(iWord); p != std::string::npos; p = iText.find(iWord, p + 1)) {
        // Without both tests a search for zan_AlertInfoFromList would also hit
        // zan_AlertInfoFromListForWindow, whose list stands at another argument position.
        bool before = p > 0 && IsWordChar(iText[p - 1]);
        bool after = p + iWord.size() < iText.size() && IsWordChar(iText[p + iWord.size()]);
        if (!before && !after) {
            hits.push_back(p);
        }
    }
    return hits;
}

// Operations that take a string list and items among their arguments: the argument positions of the
// list and of the items (-1: none). SetLabelsFromList takes a first item and a count.
struct SListCall {
    const char* mName;
    int mList;
    int mItem;
    // A second item to check or, when mCountForm is set, the number of items counted from mItem.
    int mSecondItem;
    bool mCountForm;
};
// Positions count from 0 inside the brackets; an object before the dot is not an argument. An
// operation missing from this table is not checked by CheckListCall.
constexpr SListCall kListCalls[] = {
    {"SetUndoRedoTextFromList", 0, 1, 2, false},
    {"SetItemTextFromList", 1, 2, -1, false},
    {"SetTextFromList", 1, 2, -1, false},
    {"SetTitleFromList", 0, 1, -1, false},
    {"SetLabelsFromList", 0, 1, 2, true},
    {"AddFormulaFromList", 0, 1, -1, false},
    {"zan_AlertInfoFromList", 0, 1, -1, false},
    {"zan_AlertCautionFromList", 0, 1, -1, false},
    {"zan_AlertInfoFromListForWindow", 1, 2, -1, false},
    {"zan_AlertCautionFromListForWindow", 1, 2, -1, false},
    {"zan_RunStringPromptDialogFromList", 1, 2, -1, false},
    {"zo_COperandFromList", 0, 1, -1, false},
    {"SetFromListItem", 0, 1, -1, false},
};

// The arguments of the call whose '(' is at iOpen, split at top-level commas and trimmed.
std::vector<std::string> SplitArguments(const std::string& iText, std::size_t iOpen) {
    std::vector<std::string> arguments;
    std::string current;
    // Counts the brackets open inside the call, so that only commas at depth 0 split: for (a, g(b,
    // c)) the result is "a" and "g(b, c)". Blanked string literals leave an empty argument, which
    // still holds its position.
    int depth = 0;
    for (std::size_t p = iOpen + 1; p < iText.size(); ++p) {
        char c = iText[p];
        if (depth == 0 && (c == ',' || c == ')')) {
            std::size_t first = current.find_first_not_of(" \t\r\n");
            std::size_t last = current.find_last_not_of(" \t\r\n");
            arguments.push_back(first == std::string::npos ? "" : current.substr(first, last - first + 1));
            current.clear();
            if (c == ')') {
                return arguments;
            }
            continue;
        }
        depth += (c == '(' || c == '[' || c == '{') ? 1 : (c == ')' || c == ']' || c == '}') ? -1 : 0;
        current += c;
    }
    // The text ended before the closing bracket. With no arguments the caller finds no literals
    // and passes the call over.
    return {};
}

bool IsLiteral(const std::string& iArgument, std::int64_t& oValue) {
    std::size_t p = 0;
    // The whole argument has to be the number: for "128 + 1" reading stops after 128, short of the
    // end, and the answer is false.
    return ReadLiteral(iArgument, p, oValue) && p == iArgument.size();
}

// Scans one source file at a time against the table. CheckFile replaces mFile and mText, on which
// all the private methods work, while the two counters run on over all files. The table is held by
// reference and must outlive the checker.
class CChecker {
public:
    explicit CChecker(const std::map<std::uint32_t, SItem>& iItems) : mItems(iItems) {}

    void CheckFile(const std::filesystem::path& iPath) {
        std::ifstream in(iPath, std::ios::binary);
        std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        mFile = iPath.string();
        // Must come before the checks, which search mText and hand positions in it to LineOf.
        mText = StripNonCode(raw);
        CheckStringLists();
        CheckCall("LoadListItem", 2);
        CheckCall("zan_UsesStringItems", 3);
        for (const SListCall& call : kListCalls) {
            CheckListCall(call);
        }
    }

    [[nodiscard]] int GetFaults() const { return mFaults; }
    [[nodiscard]] int GetChecked() const { return mChecked; }

private:
    int LineOf(std::size_t iPos) const {
        // Counts the line breaks before iPos; StripNonCode has kept them, so the number fits the
        // source file.
        return 1 + static_cast<int>(std::count(mText.begin(), mText.begin() + static_cast<long>(iPos), '\n'));
    }

    void Require(std::size_t iPos, std::int64_t iList, std::int64_t iItem) {
        ++mChecked;
        std::int64_t id = 16 * iList + iItem;
        if (mItems.count(static_cast<std::uint32_t>(id)) == 0) {
            std::cerr << mFile << ":" << LineOf(iPos) << ": string list " << iList << " item " << iItem
                      << " (text id " << id << ") is not in the string table\n";
            ++mFaults;
        }
    }

    void RequireList(std::size_t iPos, std::int64_t iList) {
        ++mChecked;
        // The first id at or above 16 * list decides: list 128 owns ids 2048 to 2063, so if the
        // next id found is 2064 or more, the list has no item.
        auto it = mItems.lower_bound(static_cast<std::uint32_t>(16 * iList));
        if (it == mItems.end() || it->first >= 16 * iList + 16) {
            std::cerr << mFile << ":" << LineOf(iPos) << ": string list " << iList
                      << " has no item in the string table\n";
            ++mFaults;
        }
    }

    // zan_CStringList(L) or zan_CStringList name(L), then .GetItem(i or .TryGetItem(i with literal i.
    void CheckStringLists() {
        for (std::size_t hit : FindWord(mText, "zan_CStringList")) {
            std::size_t p = hit + std::string("zan_CStringList").size();
            // Kept because the name is optional: for zan_CStringList(128) ReadIdentifier finds
            // none, and the search for the bracket must restart right behind the type.
            std::size_t afterType = p;
            std::string name;
            if (!ReadIdentifier(mText, p, name)) {
                p = afterType;
                name.clear();
            }
            std::int64_t list = 0;
            bool braced = Expect(mText, p, '{');
            if (!braced && !Expect(mText, p, '(')) {
                continue;
            }
            if (!ReadLiteral(mText, p, list) || !Expect(mText, p, braced ? '}' : ')')) {
                continue;
            }
            // The list must have an item even if no literal GetItem call follows.
            RequireList(hit, list);
            std::vector<std::size_t> uses;
            if (name.empty()) {
                // An unnamed object can only be used on the spot, so the call is looked for right
                // after its closing bracket. For a named one it is looked for after each later
                // mention of the name.
                uses.push_back(p);
            } else {
                for (std::size_t use : FindWord(mText, name)) {
                    if (use > p) {
                        uses.push_back(use + name.size());
                    }
                }
            }
            for (std::size_t use : uses) {
                std::size_t q = use;
                std::string method;
                std::int64_t item = 0;
                // Matches .GetItem(3, and .TryGetItem(3, with the comma; anything else that
                // follows the object is passed over. Each reader moves q on for the next, so their
                // order is the grammar.
                if (Expect(mText, q, '.') && ReadIdentifier(mText, q, method) &&
                    (method == "GetItem" || method == "TryGetItem") && Expect(mText, q, '(') &&
                    ReadLiteral(mText, q, item) && Expect(mText, q, ',')) {
                    Require(use, list, item);
                }
            }
        }
    }

    // A call whose first iCount arguments are literals: LoadListItem(L, i), zan_UsesStringItems(L, a, b).
    void CheckCall(const std::string& iName, int iCount) {
        for (std::size_t hit : FindWord(mText, iName)) {
            std::size_t p = hit + iName.size();
            // Room for three values, so iCount must not be greater than 3.
            std::int64_t values[3] = {0, 0, 0};
            if (!Expect(mText, p, '(')) {
                continue;
            }
            bool literal = true;
            for (int k = 0; k < iCount && literal; ++k) {
                // A comma is required between the literals but not after the last one. The first
                // failure ends the loop and the call is passed over.
                literal = ReadLiteral(mText, p, values[k]) && (k + 1 == iCount || Expect(mText, p, ','));
            }
            if (!literal) {
                continue;
            }
            if (iCount == 2) {
                Require(hit, values[0], values[1]);
            } else {
                // Both ends count: (128, 2, 5) asks for items 2, 3, 4 and 5. The cap of 4096 keeps
                // a mistyped end from producing a flood of messages.
                for (std::int64_t item = values[1]; item <= values[2] && item - values[1] < 4096; ++item) {
                    Require(hit, values[0], item);
                }
            }
        }
    }

    // A call of one of kListCalls whose list and item arguments are literals.
    void CheckListCall(const SListCall& iCall) {
        for (std::size_t hit : FindWord(mText, iCall.mName)) {
            std::size_t p = hit + std::strlen(iCall.mName);
            SkipSpace(mText, p);
            // Expect would step past the bracket, but SplitArguments wants the position of the
            // bracket itself.
            if (p >= mText.size() || mText[p] != '(') {
                continue;
            }
            std::vector<std::string> arguments = SplitArguments(mText, p);
            // False for position -1 and for a position beyond the arguments given. Declarations of
            // these operations are found by name as well, and drop out because their parameters
            // are not numbers.
            auto literal = [&](int iIndex, std::int64_t& oValue) {
                return iIndex >= 0 && iIndex < static_cast<int>(arguments.size()) &&
                       IsLiteral(arguments[static_cast<std::size_t>(iIndex)], oValue);
            };
            std::int64_t list = 0;
            std::int64_t item = 0;
            std::int64_t second = 0;
            if (!literal(iCall.mList, list) || !literal(iCall.mItem, item)) {
                continue;
            }
            if (iCall.mCountForm) {
                // A first item of 3 and a count of 4 ask for items 3 to 6. If the count is not a
                // literal, nothing of this call is checked.
                if (literal(iCall.mSecondItem, second)) {
                    for (std::int64_t k = 0; k < second && k < 4096; ++k) {
                        Require(hit, list, item + k);
                    }
                }
                continue;
            }
            Require(hit, list, item);
            // False for operations without a second item, whose position is -1, and for calls
            // where it is not a literal; the first item has been checked by then.
            if (literal(iCall.mSecondItem, second)) {
                Require(hit, list, second);
            }
        }
    }

    const std::map<std::uint32_t, SItem>& mItems;
    std::string mFile;
    std::string mText;
    int mFaults = 0;
    int mChecked = 0;
};

int Check(const std::string& iRoot, const std::vector<std::string>& iFiles) {
    std::map<std::uint32_t, SItem> items;
    if (!ReadTables(iFiles, items)) {
        return 1;
    }
    CChecker checker(items);
    std::vector<std::filesystem::path> paths;
    for (const char* folder : {"framework", "platform", "app"}) {
        std::filesystem::path dir = std::filesystem::path(iRoot) / folder;
        if (!std::filesystem::exists(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const auto& path = entry.path();
            std::string ext = path.extension().string();
            bool inTests = false;
            // Only the path below the root is examined, so a folder named tests above it excludes
            // nothing, while one at any depth below it does.
            for (const auto& part : path.lexically_relative(iRoot)) {
                inTests = inTests || part == "tests";
            }
            if (entry.is_regular_file() && !inTests && (ext == ".cpp" || ext == ".h")) {
                paths.push_back(path);
            }
        }
    }
    // Directory iteration has no fixed order; sorting gives the same order of messages on each
    // run.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        checker.CheckFile(path);
    }
    std::cout << "string table: " << items.size() << " texts, " << checker.GetChecked() << " uses checked in "
              << paths.size() << " files, " << checker.GetFaults() << " missing\n";
    // Non-zero when anything is missing, so that a build step or script calling the tool can fail
    // on it.
    return checker.GetFaults() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: StringTableTool generate <output.cpp> <table.tsv>...\n"
                  << "       StringTableTool check <source-root> <table.tsv>...\n";
        return 2;
    }
    std::string command = argv[1];
    // The test of argc above makes argv + 3 valid. With no table given the list is empty, and
    // generate then writes the function that returns an empty span.
    std::vector<std::string> files(argv + 3, argv + argc);
    if (command == "generate") {
        return Generate(argv[2], files);
    }
    if (command == "check") {
        return Check(argv[2], files);
    }
    std::cerr << "unknown command " << command << "\n";
    return 2;
}
