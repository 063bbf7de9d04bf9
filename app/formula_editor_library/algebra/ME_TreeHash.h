// ME_TreeHash.h: a structural hash of trees that agrees with ME_TreesEqual.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

#include <cstdint>

/// A hash of the subtree over what ME_TreesEqual compares: equal trees hash equally.
[[nodiscard]] std::uint64_t ME_TreeHash(const ME_Node* iTree);

/// Mixes a value into a running hash.
[[nodiscard]] constexpr std::uint64_t ME_HashMix(std::uint64_t iHash, std::uint64_t iValue) {
    iHash ^= iValue + 0x9E3779B97F4A7C15ULL + (iHash << 6) + (iHash >> 2);
    return iHash * 0xBF58476D1CE4E5B9ULL;
}
