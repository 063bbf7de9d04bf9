// zan_UInterchangeFormats: the framework's interchange format codes and their platform format names.
#include "zan_UInterchangeFormats.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

bool PrivIsNameChar(unsigned char iChar) {
    return (iChar >= 'a' && iChar <= 'z') || (iChar >= 'A' && iChar <= 'Z') ||
           (iChar >= '0' && iChar <= '9') || iChar == '-' || iChar == '.' || iChar == '_' || iChar == '+';
}

/// The names registered with zan_RegisterNamedClipFormat; a code's low bits index the list.
std::vector<std::string>& PrivNamedFormats() {
    static std::vector<std::string> sNames;
    return sNames;
}

constexpr std::uint32_t kNamedFormatMark = 0xFF000000u;

} // namespace

std::uint32_t zan_RegisterNamedClipFormat(std::string_view iName) {
    std::vector<std::string>& names = PrivNamedFormats();
    const auto found = std::find(names.begin(), names.end(), iName);
    if (found != names.end())
        return kNamedFormatMark | static_cast<std::uint32_t>(found - names.begin());
    names.emplace_back(iName);
    return kNamedFormatMark | static_cast<std::uint32_t>(names.size() - 1);
}

std::string zan_FourCCToClipFormat(std::uint32_t iCode) {
    if ((iCode & kNamedFormatMark) == kNamedFormatMark && (iCode & ~kNamedFormatMark) < PrivNamedFormats().size())
        return PrivNamedFormats()[iCode & ~kNamedFormatMark];
    switch (iCode) {
    case zan_kTextFormat:
        return std::string(zan_kTextMimeType);
    case zan_kBitmapFormat:
        return std::string(zan_kPngMimeType);
    case zan_kPictureFormat:
        return std::string(zan_kPictureMimeType);
    case zan_kFileFormat:
        return std::string(zan_kUriListMimeType);
    default:
        break;
    }
    std::string name(zan_kOwnMimePrefix);
    char chars[4];
    bool plain = true;
    for (int i = 0; i < 4; ++i) {
        chars[i] = static_cast<char>((iCode >> (24 - 8 * i)) & 0xFF);
        plain = plain && PrivIsNameChar(static_cast<unsigned char>(chars[i]));
    }
    if (plain) {
        name.append(chars, 4);
        return name;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    name.push_back('#');
    for (int shift = 28; shift >= 0; shift -= 4)
        name.push_back(kHex[(iCode >> shift) & 0xF]);
    return name;
}

std::uint32_t zan_ClipFormatToFourCC(std::string_view iFormat) {
    const std::vector<std::string>& names = PrivNamedFormats();
    if (const auto found = std::find(names.begin(), names.end(), iFormat); found != names.end())
        return kNamedFormatMark | static_cast<std::uint32_t>(found - names.begin());
    if (iFormat == zan_kTextMimeType || iFormat == zan_kPlainTextMimeType)
        return zan_kTextFormat;
    if (iFormat == zan_kPngMimeType)
        return zan_kBitmapFormat;
    if (iFormat == zan_kPictureMimeType)
        return zan_kPictureFormat;
    if (iFormat == zan_kUriListMimeType)
        return zan_kFileFormat;
    if (!iFormat.starts_with(zan_kOwnMimePrefix))
        return 0;
    const std::string_view rest = iFormat.substr(zan_kOwnMimePrefix.size());
    if (rest.size() == 4) {
        std::uint32_t code = 0;
        for (const char c : rest) {
            if (!PrivIsNameChar(static_cast<unsigned char>(c)))
                return 0;
            code = (code << 8) | static_cast<unsigned char>(c);
        }
        return code;
    }
    if (rest.size() == 9 && rest[0] == '#') {
        for (const char c : rest.substr(1)) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return 0;
        }
        std::uint32_t code = 0;
        (void)std::from_chars(rest.data() + 1, rest.data() + rest.size(), code, 16);
        return code;
    }
    return 0;
}
