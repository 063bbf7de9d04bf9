// The vocabulary of the program's HTML reading: tags, names, attributes, cell spans and entities.
#include "zo_UHtmlText.h"

#include "zo_UHtmlEntities.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Reads HTML from a text source as a run of tags with the visible text between them, and takes
// names, attributes, cell spans and character references out of what was read. zo_ReadHtmlTag does
// the reading; the reader that passes over tables and the search by name loop over it, so each
// call goes on just after the last tag. A tag travels as a string that begins with "<" and lacks
// its ">", the form the name and attribute functions work on. Collected text still holds its
// character references until zo_DecodeHtmlEntities is run on it.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWordChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Changes ASCII letters only, so the bytes of UTF-8 sequences pass through as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

/// The longest name of the list of named references, without its ";".
constexpr std::size_t kLongestEntityName = 31;

/// The digit's value in the base (10 or 16), or -1.
int DigitValue(char c, int iBase) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (iBase == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (iBase == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// The character a numeric reference stands for, as browsers read it: 0, surrogates and values past
/// U+10FFFF give U+FFFD, and 0x80 to 0x9F are read as Windows-1252 bytes.
uint32_t NumericReferenceCode(uint32_t iCode) {
    // Indexed by the code less 0x80: &#150; is 0x96, entry 22, and gives U+2013. Entries equal to
    // their own code, such as 0x0081, leave the code unchanged.
    static constexpr uint16_t kWindows1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // This test keeps surrogates and values too large for four bytes away from AppendCodePoint,
    // which does not check for them.
    if (iCode == 0 || iCode > 0x10FFFF || (iCode >= 0xD800 && iCode <= 0xDFFF))
        return 0xFFFD;
    if (iCode >= 0x80 && iCode <= 0x9F)
        return kWindows1252[iCode - 0x80];
    return iCode;
}

/// The character in UTF-8; a non-breaking space is a space, and control characters other than tab and
/// line feed are dropped.
void AppendCodePoint(uint32_t iCode, std::string& ioText) {
    if (iCode == 0xA0) {
        ioText.push_back(' ');
    } else if (iCode < 0x80) {
        // Below 0x20 only tab and line feed pass, so &#13; adds nothing; from 0x20 on only 0x7F is
        // dropped.
        if (iCode >= 0x20 ? iCode != 0x7F : iCode == '\t' || iCode == '\n')
            ioText.push_back(static_cast<char>(iCode));
    } else if (iCode < 0x800) {
        // Two bytes carry 5 and 6 bits: U+00E9 gives 0xC3 0xA9.
        ioText.push_back(static_cast<char>(0xC0 | (iCode >> 6)));
        ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
    } else if (iCode < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+2013 gives 0xE2 0x80 0x93.
        ioText.push_back(static_cast<char>(0xE0 | (iCode >> 12)));
        ioText.push_back(static_cast<char>(0x80 | ((iCode >> 6) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
    } else {
        ioText.push_back(static_cast<char>(0xF0 | (iCode >> 18)));
        ioText.push_back(static_cast<char>(0x80 | ((iCode >> 12) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | ((iCode >> 6) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
    }
}

// Compared through zo_HtmlTagIs, so "<p" matches a paragraph tag with attributes but neither
// "<pre" nor the closing "</p".
constexpr const char* kLineBreakTags[] = {"<blockquote", "<br", "<center", "<code", "<dt", "<h1", "<h2",
                                          "<h3",         "<h4", "<h5",     "<h6",   "<hr", "<li", "<p"};

} // namespace

char zo_ReadHtmlChar(zo_CTextSource& ioSource) {
    return ioSource.GetChar();
}

bool zo_ReadHtmlTag(zo_CTextSource& ioSource, zan_CString& oTag, zan_CString* oText) {
    oTag.Clear();
    std::string text;
    bool opened = false;
    // Polled on entry as well as in the loops, because a page of short tags would never reach the
    // 65,536 characters between the polls below.
    zo_CImportStopScope::Poll();
    for (uint32_t read = 1; !ioSource.AtEnd(); ++read) {
        if ((read & 0xFFFF) == 0)
            zo_CImportStopScope::Poll();
        const char c = ioSource.GetChar();
        if (c == '<') {
            opened = true;
            break;
        }
        // As a plain char, a byte from 0x80 on may be negative and would fail the comparison that
        // keeps UTF-8 text.
        const auto u = static_cast<unsigned char>(c);
        if (oText != nullptr && ((u >= 32 && u <= 126) || u >= 0x80))
            text.push_back(c);
    }
    // Done before the test for a tag, so text after the last tag of the page is still handed over.
    if (oText != nullptr && !text.empty())
        oText->Append(zan_CString(text));
    // A "<" that is the very last character gives false with an empty oTag.
    if (!opened || ioSource.AtEnd())
        return false;
    std::string tag("<");
    char quote = '\0';
    for (uint32_t read = 1; !ioSource.AtEnd(); ++read) {
        if ((read & 0xFFFF) == 0)
            zo_CImportStopScope::Poll();
        const char c = ioSource.GetChar();
        if (c == '>') {
            oTag = zan_CString(tag);
            return true;
        }
        // Quoted stretches keep their case, so a path in an attribute value survives, while tag
        // and attribute names can be compared in lower case. Only the quote character that opened
        // the stretch ends it.
        if (quote != '\0') {
            tag.push_back(c);
            if (c == quote)
                quote = '\0';
        } else {
            tag.push_back(Lower(c));
            if (c == '"' || c == '\'')
                quote = c;
        }
    }
    oTag = zan_CString(tag);
    return false;
}

bool zo_HtmlTagIs(const zan_CString& iTag, const char* iName) {
    const std::string_view tag = iTag.View();
    const std::string_view name(iName);
    // The second character is compared apart from the loop because it may be a "/": that is what
    // keeps "</table" from matching "<table".
    if (tag.size() < 2 || name.size() < 2 || Lower(tag[1]) != Lower(name[1]))
        return false;
    std::size_t i = 2;
    for (; i < tag.size() && i < name.size(); ++i) {
        const bool a = IsLetter(tag[i]);
        const bool b = IsLetter(name[i]);
        // Both names end here, so what follows is of no account. A digit ends a name too: "<h1"
        // and "<h2" count as equal.
        if (!a && !b)
            return true;
        if (!a || !b || Lower(tag[i]) != Lower(name[i]))
            return false;
    }
    if (tag.size() == name.size())
        return true;
    const std::string_view& longer = tag.size() > name.size() ? tag : name;
    // One string ran out first and i is its length. "<table border" matches "<table" because a
    // space comes next; "<pre" does not match "<p" because an "r" does.
    return !IsLetter(longer[i]);
}

bool zo_ReadHtmlTagOutsideTables(zo_CTextSource& ioSource, zan_CString& oTag, zan_CString* oText) {
    for (;;) {
        if (!zo_ReadHtmlTag(ioSource, oTag, oText))
            return false;
        if (!zo_HtmlTagIs(oTag, "<table"))
            return true;
        // Counts nested tables, so an inner "</table" does not end the skipping. When the depth
        // returns to 0 the outer loop reads on, and the tags of the table itself are never
        // answered.
        for (int64_t depth = 1; depth > 0;) {
            if (!zo_ReadHtmlTag(ioSource, oTag, oText))
                return false;
            if (zo_HtmlTagIs(oTag, "<table"))
                ++depth;
            else if (zo_HtmlTagIs(oTag, "</table"))
                --depth;
        }
    }
}

bool zo_FindHtmlTag(zo_CTextSource& ioSource, const char* iName, zan_CString* oText) {
    zan_CString tag;
    // The reader never answers a "<table" tag, so a search for that name would run to the end of
    // the source.
    while (zo_ReadHtmlTagOutsideTables(ioSource, tag, oText))
        if (zo_HtmlTagIs(tag, iName))
            return true;
    return false;
}

bool zo_IsHtmlLineBreakTag(const zan_CString& iTag) {
    return std::any_of(std::begin(kLineBreakTags), std::end(kLineBreakTags),
                       [&](const char* iName) { return zo_HtmlTagIs(iTag, iName); });
}

bool zo_GetHtmlAttribute(const zan_CString& iTag, const char* iName, zan_CString& oValue) {
    oValue.Clear();
    const std::string_view tag = iTag.View();
    const std::string_view name(iName);
    if (name.empty())
        return false;
    std::size_t search = 0;
    std::size_t p = 0;
    // A hit counts only when the name ends there: looking for "col" passes over "colspan" and goes
    // on behind it. Tags are lower-cased outside quotes, so the name has to be given in lower
    // case.
    for (;;) {
        const std::size_t found = tag.find(name, search);
        if (found == std::string_view::npos)
            return false;
        p = found + name.size();
        if (p >= tag.size())
            return false;
        if (!IsWordChar(tag[p]) && tag[p] != '.' && tag[p] != '-')
            break;
        search = p;
    }
    while (p < tag.size() && IsWhite(tag[p]))
        ++p;
    ++p; // normally the "="
    if (p >= tag.size())
        return false;
    while (p < tag.size() && IsWhite(tag[p]))
        ++p;
    // An attribute with "=" but nothing after it is present with an empty value, unlike a name
    // that ends the tag, which gives false.
    if (p >= tag.size())
        return true;
    char quote = '\0';
    if (tag[p] == '"') {
        quote = '"';
        ++p;
    }
    if (p < tag.size() && tag[p] == '\'') {
        quote = '\'';
        ++p;
    }
    std::string value;
    for (; p < tag.size(); ++p) {
        const char c = tag[p];
        // A quoted value runs to its own quote or the end of the tag. An unquoted one stops at the
        // first character that is no letter, digit, "." or "-", so width=50% gives 50.
        if (quote != '\0' ? c == quote : !(IsWordChar(c) || c == '.' || c == '-'))
            break;
        value.push_back(c);
    }
    oValue = zan_CString(value);
    return true;
}

void zo_GetHtmlCellSpans(const zan_CString& iTag, int32_t& oRows, int32_t& oColumns) {
    oRows = 1;
    oColumns = 1;
    zan_CString value;
    if (zo_GetHtmlAttribute(iTag, "rowspan", value)) {
        (void)zan_TextToInteger(value, &oRows);
        // The failure value is passed on for the caller to test before using it as a count. Only
        // the upper end is limited: 70000 rows become 65534.
        if (oRows != zan_kIntegerFailure)
            oRows = std::min(oRows, zo_kMaxHtmlRowSpan);
    }
    if (zo_GetHtmlAttribute(iTag, "colspan", value)) {
        (void)zan_TextToInteger(value, &oColumns);
        if (oColumns != zan_kIntegerFailure)
            oColumns = std::min(oColumns, zo_kMaxHtmlColumnSpan);
    }
}

char zo_HtmlEntityChar(const zan_CString& iName) {
    struct SEntity {
        const char* mName;
        char mChar;
    };
    static constexpr SEntity kEntities[] = {
        {"nbsp", ' '}, {"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}};
    for (const SEntity& entity : kEntities)
        if (zan_EqualNoCase(iName, zan_CString(entity.mName)))
            return entity.mChar;
    return '\0';
}

void zo_DecodeHtmlEntities(zan_CString& ioText) {
    const std::string_view text = ioText.View();
    if (text.find('&') == std::string_view::npos)
        return;
    // The view points into ioText, so the result is gathered apart and assigned once the reading
    // is over.
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        if (text[i] != '&') {
            out.push_back(text[i++]);
            continue;
        }
        if (i + 1 < n && text[i + 1] == '#') {
            std::size_t p = i + 2;
            const bool hex = p < n && (text[p] == 'x' || text[p] == 'X');
            p += hex ? 1 : 0;
            const std::size_t first = p;
            uint32_t code = 0;
            for (; p < n; ++p) {
                const int digit = DigitValue(text[p], hex ? 16 : 10);
                if (digit < 0)
                    break;
                // Past the last code point the value stays out of range, however many digits follow.
                code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
            }
            // No digit follows "&#" or "&#x": only the "&" is copied here, and the rest is then
            // read as ordinary text.
            if (p == first) {
                out.push_back(text[i++]);
                continue;
            }
            // The ";" is optional but consumed when present, so &#65; and &#65 both give A.
            i = p < n && text[p] == ';' ? p + 1 : p;
            AppendCodePoint(NumericReferenceCode(code), out);
            continue;
        }
        // The longest name of the list that the text after the "&" begins with.
        std::size_t run = i + 1;
        while (run < n && run - i - 1 < kLongestEntityName && IsWordChar(text[run]))
            ++run;
        // Counts the ";" as part of the name when there is one: for "&amp;" the first name tried
        // is "amp;", of length 4.
        std::size_t length = run < n && text[run] == ';' ? run - i : run - i - 1;
        std::string_view decoded;
        // Shortens the name from its end until the list knows it, so the longest match wins.
        // "&notit;" fails down to "not", and "it;" stays as text.
        while (length > 0 && (decoded = zo_FindHtmlEntity(text.substr(i + 1, length))).empty())
            --length;
        if (length == 0) {
            out.push_back(text[i++]);
            continue;
        }
        // Goes on behind the reference in the input, never in the output, so "&amp;lt;" becomes
        // "&lt;" and not "<".
        i += 1 + length;
        if (decoded == "\xC2\xA0")
            out.push_back(' ');
        else
            out.append(decoded);
    }
    ioText = zan_CString(out);
}

void zo_FixFileUrlPath(zan_CString& ioPath) {
    std::string path(ioPath.View());
    const std::size_t bar = path.find('|');
    // Without a bar the path stays as it is, even with a leading backslash. With one, \C|\data
    // becomes C:\data.
    if (bar == std::string::npos)
        return;
    path[bar] = ':';
    if (!path.empty() && path[0] == '\\')
        path.erase(0, 1);
    ioPath = zan_CString(path);
}
