// Four-character codes written as text: zo_4CC("Coll") is the code whose first character is the high byte.
#pragma once

#include <cstdint>

[[nodiscard]] constexpr uint32_t zo_4CC(const char (&iText)[5])
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(iText[0])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(iText[1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(iText[2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(iText[3]));
}
