// Tests over blocks of packed doubles.
#pragma once

#include <bit>
#include <cstdint>

/**
 * Whether any of the numbers is not finite (a NaN or an infinity): a test the compiler runs several numbers
 * at a time, before the exact test of each number where it holds.
 */
inline bool zo_AnyNotFinite(const double* iNumbers, int32_t iCount) {
    // Adding one to the exponent field carries into the sign bit exactly when every exponent bit is set.
    constexpr uint64_t kExponent = 0x7FF0000000000000ULL;
    constexpr uint64_t kExponentOne = 0x0010000000000000ULL;
    uint64_t any = 0;
    for (int32_t k = 0; k < iCount; ++k)
        any |= (std::bit_cast<uint64_t>(iNumbers[k]) & kExponent) + kExponentOne;
    return (any >> 63) != 0;
}
