// zan_UCodesScan.cpp - finds notification codes written as literals outside the codes headers.
#include "zan_UCodesScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace zan_UCodesScan {

namespace {

// Finds codes and command ids by searching the source as text, without parsing C++. ScanTree first
// merges what Declared reads from all codes headers, then passes each other source to
// FindLiterals. Both blank the comments through StripComments before they search. The blanking
// helpers replace characters one for one and keep line breaks, so a position found in a blanked
// text is also right in the original, and LineOf depends on this.
constexpr const char* kFourCCCall = "zan_FourCC(\"";

// The names whose argument is a notification code where it is sent or heard.
constexpr const char* kCodeTakers[] = {"BroadcastCode", "ListenTo",        "IsRegistered",
                                       "IsListeningTo", "StopListeningTo", "zan_CNotification"};

std::string ReadFile(const std::filesystem::path& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int LineOf(const std::string& iText, std::size_t iAt) {
    return 1 + static_cast<int>(
                   std::count(iText.begin(), iText.begin() + static_cast<std::ptrdiff_t>(iAt), '\n'));
}

bool IsIdentifierChar(char iChar) {
    return std::isalnum(static_cast<unsigned char>(iChar)) != 0 || iChar == '_';
}

// The code of a zan_FourCC("....") starting at iAt, or empty when the literal is not four plain characters.
std::string FourCCAt(const std::string& iText, std::size_t iAt) {
    const std::size_t start = iAt + std::char_traits<char>::length(kFourCCCall);
    // Six more characters are needed: four of the code, then the closing quote and parenthesis.
    // The size is tested first because compare throws if its start lies beyond the end.
    if (start + 6 > iText.size() || iText.compare(start + 4, 2, "\")") != 0)
        return {};
    const std::string code = iText.substr(start, 4);
    if (code.find_first_of("\"\\") != std::string::npos)
        return {};
    return code;
}

// Whether the literal at iAt is the first or second argument of one of kCodeTakers, where a code is sent
// or heard. Case labels and comparisons are left out: format and class codes are tested that way too.
bool IsInCodePlace(const std::string& iText, std::size_t iAt) {
    // Walks backwards from the literal to the parenthesis that opens the call, then looks at the
    // name before it. For ListenTo(*mModel, zan_FourCC("NEWc")) the first pass steps over the
    // comma and *mModel, and the second finds the parenthesis and ListenTo.
    std::size_t i = iAt;
    auto skipSpaceBack = [&] {
        while (i > 0 && std::isspace(static_cast<unsigned char>(iText[i - 1])) != 0)
            --i;
    };
    skipSpaceBack();
    // One earlier argument at most (ListenTo(notifier, code)).
    for (int arguments = 0; arguments < 2 && i > 0; ++arguments) {
        if (iText[i - 1] == '(') {
            --i;
            skipSpaceBack();
            // The called name, the type of a declared variable (zan_CNotification note(...)) or the type
            // argument of make_unique<zan_CNotification>(...).
            if (i > 0 && iText[i - 1] == '>')
                --i;
            // Two words are collected because a declaration puts the variable between the type and
            // the parenthesis: "zan_CNotification note(" gives " note zan_CNotification". The
            // spaces around each name make only whole words match.
            std::string names;
            for (int words = 0; words < 2; ++words) {
                const std::size_t end = i;
                while (i > 0 && IsIdentifierChar(iText[i - 1]))
                    --i;
                names += " " + iText.substr(i, end - i);
                skipSpaceBack();
            }
            return std::any_of(std::begin(kCodeTakers), std::end(kCodeTakers), [&](const char* iTaker) {
                return (names + " ").find(" " + std::string(iTaker) + " ") != std::string::npos;
            });
        }
        if (iText[i - 1] != ',')
            return false;
        --i;
        // Back over the earlier argument, to the opening parenthesis of the call.
        int depth = 0;
        // Nested brackets are skipped by depth, so commas inside an inner call do not count. A
        // second comma at depth 0 means the literal is at least the third argument, and the answer
        // is no.
        while (i > 0) {
            const char c = iText[i - 1];
            if (c == ')' || c == ']')
                ++depth;
            else if ((c == '(' || c == '[') && depth-- == 0)
                break;
            else if ((c == ',' || c == ';' || c == '{' || c == '}') && depth == 0)
                return false;
            --i;
        }
    }
    return false;
}

} // namespace

namespace {

// The text with the insides of its string and character literals blanked.
std::string WithoutStrings(const std::string& iText) {
    std::string out = iText;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c != '"' && c != '\'')
            continue;
        // A line break also ends the literal, so an unpaired quote blanks no more than its own
        // line. After a backslash the next character is blanked too, so an escaped quote does not
        // close the literal.
        for (++i; i < out.size() && out[i] != c && out[i] != '\n'; ++i) {
            if (out[i] == '\\' && i + 1 < out.size())
                out[i++] = ' ';
            out[i] = ' ';
        }
    }
    return out;
}

} // namespace

std::string StripComments(const std::string& iText) {
    std::string out = iText;
    std::size_t i = 0;
    while (i < out.size()) {
        const char c = out[i];
        if (c == '"' || c == '\'') {
            // A literal: kept, to its closing quote.
            for (++i; i < out.size() && out[i] != c && out[i] != '\n'; ++i)
                if (out[i] == '\\')
                    ++i;
            // Steps past the closing quote; otherwise it would be taken for the start of another
            // literal.
            ++i;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// Blanking the comments first keeps a code that is merely mentioned in one from counting as
// declared.
SDeclared Declared(const std::string& iHeaderText) {
    const std::string text = StripComments(iHeaderText);
    SDeclared declared;
    for (std::size_t at = text.find(kFourCCCall); at != std::string::npos;
         at = text.find(kFourCCCall, at + 1))
        if (std::string code = FourCCAt(text, at); !code.empty())
            declared.mCodes.insert(code);
    // inline constexpr std::uint16_t zo_kCmdInspect = 38983;
    for (std::size_t at = text.find("kCmd"); at != std::string::npos; at = text.find("kCmd", at + 1)) {
        // Reads on from kCmd over the rest of the name, spaces, an equals sign and digits up to a
        // semicolon. For "kCmdInspect = 38983;" it stores 38983. A comparison with == has no digit
        // after its first equals sign and is passed over, as are hexadecimal values and
        // expressions.
        std::size_t i = at;
        while (i < text.size() && IsIdentifierChar(text[i]))
            ++i;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i >= text.size() || text[i] != '=')
            continue;
        ++i;
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
            ++end;
        if (end > i && end < text.size() && text[end] == ';')
            declared.mCommands.insert(std::stol(text.substr(i, end - i)));
    }
    return declared;
}

std::vector<SFinding> FindLiterals(const std::string& iFile, const std::string& iText,
                                   const SDeclared& iDeclared) {
    const std::string text = StripComments(iText);
    std::vector<std::pair<std::size_t, std::string>> found;
    for (std::size_t at = text.find(kFourCCCall); at != std::string::npos;
         at = text.find(kFourCCCall, at + 1)) {
        const std::string code = FourCCAt(text, at);
        if (!code.empty() && (iDeclared.mCodes.count(code) != 0 || IsInCodePlace(text, at)))
            found.emplace_back(at, "zan_FourCC(\"" + code + "\")");
    }
    for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2)) {
        // Accepts exactly eight characters after 0x: the text must be long enough, and no name
        // character may touch either end.
        if ((at > 0 && IsIdentifierChar(text[at - 1])) || at + 10 > text.size() ||
            (at + 10 < text.size() && IsIdentifierChar(text[at + 10])))
            continue;
        // Each pair of digits becomes one character, so 0x54736C63 gives 54, 73, 6C, 63 and thus
        // Tslc. A pair that is not hexadecimal stops the loop and leaves the code shorter than
        // four, which the test below rejects.
        std::string code;
        for (std::size_t b = 0; b < 4; ++b) {
            const std::string digits = text.substr(at + 2 + 2 * b, 2);
            if (!std::isxdigit(static_cast<unsigned char>(digits[0])) ||
                !std::isxdigit(static_cast<unsigned char>(digits[1])))
                break;
            code += static_cast<char>(std::stoi(digits, nullptr, 16));
        }
        if (code.size() == 4 && iDeclared.mCodes.count(code) != 0)
            found.emplace_back(at, text.substr(at, 10) + " ('" + code + "')");
    }
    for (std::size_t at = text.find("(-102)"); at != std::string::npos; at = text.find("(-102)", at + 1))
        if (text.rfind("static_cast<", at) != std::string::npos && at - text.rfind("static_cast<", at) < 30)
            found.emplace_back(at, "static_cast<...>(-102)");
    // Command ids: whole decimal numbers, neither negative nor part of a name, a hexadecimal or a real.
    const std::string bare = WithoutStrings(text);
    for (std::size_t at = 0; at < bare.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(bare[at])) == 0)
            continue;
        std::size_t end = at;
        // Takes in letters, underscores and points as well as digits, so 0x38983 and 38983.0 are
        // read as one piece each and fail the all-digits test below.
        while (end < bare.size() && (IsIdentifierChar(bare[end]) || bare[end] == '.'))
            ++end;
        const bool joined =
            at > 0 && (IsIdentifierChar(bare[at - 1]) || bare[at - 1] == '.' || bare[at - 1] == '-');
        const std::string number = bare.substr(at, end - at);
        // The order matters: six characters at most and digits alone are made sure of before stol,
        // which could otherwise throw on a number too large.
        if (!joined && number.size() <= 6 &&
            std::all_of(number.begin(), number.end(),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
            iDeclared.mCommands.count(std::stol(number)) != 0)
            found.emplace_back(at, "command " + number);
        at = end;
    }
    // The searches above ran one after another, so sorting by position puts the findings back in
    // source order.
    std::sort(found.begin(), found.end());
    std::vector<SFinding> findings;
    for (const auto& [at, what] : found)
        findings.push_back({iFile, LineOf(text, at), what});
    return findings;
}

bool IsCodesHeader(const std::filesystem::path& iPath) {
    const std::string name = iPath.filename().string();
    const bool prefixed = name.rfind("zan_", 0) == 0 || name.rfind("zo_", 0) == 0;
    // The size test keeps the subtraction from wrapping round for names shorter than "Codes.h".
    return prefixed && name.size() > 7 && name.compare(name.size() - 7, 7, "Codes.h") == 0;
}

std::vector<SFinding> ScanTree(const std::filesystem::path& iRoot, const std::vector<std::string>& iFolders) {
    std::vector<std::filesystem::path> sources;
    SDeclared declared;
    for (const std::string& folder : iFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(iRoot / folder)) {
            const std::filesystem::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            // Taken relative to iRoot, so a tests folder above the root does not exclude the whole
            // tree.
            const std::string relative = std::filesystem::relative(path, iRoot).generic_string();
            if (relative.find("/tests/") != std::string::npos)
                continue;
            // Codes headers only supply declarations and are not searched themselves. The other
            // files wait in a list because a code may be declared in a header that the walk
            // reaches later.
            if (IsCodesHeader(path)) {
                const SDeclared found = Declared(ReadFile(path));
                declared.mCodes.insert(found.mCodes.begin(), found.mCodes.end());
                declared.mCommands.insert(found.mCommands.begin(), found.mCommands.end());
            } else {
                sources.push_back(path);
            }
        }
    }
    // The directory walk gives no fixed order, so sorting keeps the findings the same from run to
    // run.
    std::sort(sources.begin(), sources.end());
    std::vector<SFinding> findings;
    for (const std::filesystem::path& path : sources) {
        const std::vector<SFinding> found =
            FindLiterals(std::filesystem::relative(path, iRoot).generic_string(), ReadFile(path), declared);
        findings.insert(findings.end(), found.begin(), found.end());
    }
    return findings;
}

} // namespace zan_UCodesScan
