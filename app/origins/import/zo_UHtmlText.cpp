// The vocabulary of the program's HTML reading: tags, names, attributes, cell spans and entities.
#include "zo_UHtmlText.h"

#include "app/collections/zo_CTextSource.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWordChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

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
    while (!ioSource.AtEnd()) {
        const char c = ioSource.GetChar();
        if (c == '<') {
            opened = true;
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (oText != nullptr && ((u >= 32 && u <= 126) || u >= 0x80))
            text.push_back(c);
    }
    if (oText != nullptr && !text.empty())
        oText->Append(zan_CString(text));
    if (!opened || ioSource.AtEnd())
        return false;
    std::string tag("<");
    char quote = '\0';
    while (!ioSource.AtEnd()) {
        const char c = ioSource.GetChar();
        if (c == '>') {
            oTag = zan_CString(tag);
            return true;
        }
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
    if (tag.size() < 2 || name.size() < 2 || Lower(tag[1]) != Lower(name[1]))
        return false;
    std::size_t i = 2;
    for (; i < tag.size() && i < name.size(); ++i) {
        const bool a = IsLetter(tag[i]);
        const bool b = IsLetter(name[i]);
        if (!a && !b)
            return true;
        if (!a || !b || Lower(tag[i]) != Lower(name[i]))
            return false;
    }
    if (tag.size() == name.size())
        return true;
    const std::string_view& longer = tag.size() > name.size() ? tag : name;
    return !IsLetter(longer[i]);
}

bool zo_ReadHtmlTagOutsideTables(zo_CTextSource& ioSource, zan_CString& oTag, zan_CString* oText) {
    for (;;) {
        if (!zo_ReadHtmlTag(ioSource, oTag, oText))
            return false;
        if (!zo_HtmlTagIs(oTag, "<table"))
            return true;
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
    static constexpr SEntity kEntities[] = {{"nbsp", ' '}, {"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}};
    for (const SEntity& entity : kEntities)
        if (zan_EqualNoCase(iName, zan_CString(entity.mName)))
            return entity.mChar;
    return '\0';
}

void zo_DecodeHtmlEntities(zan_CString& ioText) {
    const std::string_view text = ioText.View();
    if (text.find('&') == std::string_view::npos)
        return;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && IsWordChar(text[end]))
            ++end;
        const std::size_t length = end - i - 1;
        const char c = length > 0 && length <= 4 ? zo_HtmlEntityChar(zan_CString(text.substr(i + 1, length))) : '\0';
        if (c == '\0') {
            out.push_back(text[i++]);
            continue;
        }
        out.push_back(c);
        i = end < text.size() && text[end] == ';' ? end + 1 : end;
    }
    ioText = zan_CString(out);
}

void zo_FixFileUrlPath(zan_CString& ioPath) {
    std::string path(ioPath.View());
    const std::size_t bar = path.find('|');
    if (bar == std::string::npos)
        return;
    path[bar] = ':';
    if (!path.empty() && path[0] == '\\')
        path.erase(0, 1);
    ioPath = zan_CString(path);
}
