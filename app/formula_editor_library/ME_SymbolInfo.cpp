// ME_SymbolInfo.cpp: the symbol table.
#include "ME_SymbolInfo.h"

const ME_SymbolInfo ME_symbolTable[ME_symbolCount] = {
    {"alpha", 0x6100},    {"beta", 0x6200},     {"chi", 0x6300},    {"delta", 0x6400},   {"Delta", 0x4400},
    {"epsilon", 0x6500},  {"phi", 0x6600},      {"varphi", 0x6a00}, {"Phi", 0x4600},     {"gamma", 0x6700},
    {"Gamma", 0x4700},    {"eta", 0x6800},      {"iota", 0x6900},   {"kappa", 0x6b00},   {"lambda", 0x6c00},
    {"Lambda", 0x4c00},   {"mu", 0x6d00},       {"nu", 0x6e00},     {"pi", 0x7000},      {"Pi", 0x5000},
    {"theta", 0x7100},    {"vartheta", 0x4a00}, {"Theta", 0x5100},  {"rho", 0x7200},     {"sigma", 0x7300},
    {"varsigma", 0x5600}, {"Sigma", 0x5300},    {"tau", 0x7400},    {"upsilon", 0x7500}, {"Upsilon", 0xa100},
    {"omega", 0x7700},    {"varpi", 0x7600},    {"Omega", 0x5700},  {"xi", 0x7800},      {"Xi", 0x5800},
    {"psi", 0x7900},      {"Psi", 0x5900},      {"zeta", 0x7a00},   {"infty", 0xa500},   {"bot", 0x5e00},
    {"ldots", 0xbc00},    {"aleph", 0xc000},    {"Im", 0xc100},     {"Re", 0xc200},      {"wp", 0xc300},
    {"emptyset", 0xc600}, {"cpartial", 0xb600}, {"nabla", 0xd100},  {"prime", 0xa200},   {"pprime", 0xb200},
    {"degree", 0xb000},
};

const char* ME_SymbolName(int iCode) {
    return ME_IsSymbolCode(iCode) ? ME_symbolTable[iCode - ME_SYMBOL_BASE].name : nullptr;
}

std::uint16_t ME_SymbolCodeByName(std::string_view iName) {
    for (int i = 0; i < ME_symbolCount; ++i) {
        if (iName == ME_symbolTable[i].name)
            return static_cast<std::uint16_t>(ME_SYMBOL_BASE + i);
    }
    return 0;
}
