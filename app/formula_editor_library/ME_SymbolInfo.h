// ME_SymbolInfo.h: the table of named characters (Greek letters and symbols).
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::uint16_t ME_SYMBOL_BASE = 0x1300;
constexpr int ME_symbolCount = 51;
constexpr std::uint16_t ME_SYMBOL_PI = 0x1312;

/// One named character: symbol i has the character code ME_SYMBOL_BASE + i, which is also the editor
/// command that inserts it.
struct ME_SymbolInfo {
    const char* name;
    std::uint32_t glyph; // Symbol-face character code in bits 8-15
};

extern const ME_SymbolInfo ME_symbolTable[ME_symbolCount];

/// Whether the character code names a symbol of the table.
[[nodiscard]] constexpr bool ME_IsSymbolCode(int iCode) {
    return iCode >= ME_SYMBOL_BASE && iCode < ME_SYMBOL_BASE + ME_symbolCount;
}

/// The name of a symbol code, or null for any other code.
[[nodiscard]] const char* ME_SymbolName(int iCode);

/// The code of the symbol with that name (exact comparison), or 0 when none has it.
[[nodiscard]] std::uint16_t ME_SymbolCodeByName(std::string_view iName);
