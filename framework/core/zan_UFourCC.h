// zan_UFourCC.h - four-character codes made from character literals.
#pragma once

#include <cstdint>

/// The four-character code of a four-letter literal, first character in the most significant byte:
/// zan_FourCC("NSbg") == 0x4E536267.
constexpr uint32_t zan_FourCC(const char (&iText)[5]) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(iText[0])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(iText[1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(iText[2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(iText[3]));
}
