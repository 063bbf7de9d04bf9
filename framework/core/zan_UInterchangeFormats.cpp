// zan_UInterchangeFormats: the framework's interchange format codes and their platform format names.
#include "zan_UInterchangeFormats.h"

#include <charconv>

namespace {

bool PrivIsNameChar(unsigned char iChar) {
    return (iChar >= 'a' && iChar <= 'z') || (iChar >= 'A' && iChar <= 'Z') ||
           (iChar >= '0' && iChar <= '9') || iChar == '-' || iChar == '.' || iChar == '_' || iChar == '+';
}

} // namespace

std::string zan_FourCCToClipFormat(std::uint32_t iCode) {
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
