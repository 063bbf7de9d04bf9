// The random draws the formula functions make, and the program-wide source they come from.
#pragma once

#include <cstdint>

/**
 *  What the random formula functions draw from. The program installs an adapter over its one random generator
 * at start-up (zo_SetRandomSource); until then a clock-seeded fallback answers.
 */
class zo_MRandomSource {
public:
    virtual ~zo_MRandomSource() = default;
    /** A uniform double in [0, 1). */
    [[nodiscard]] virtual double NextUniformDouble() = 0;
    /** A uniform integer in [0, n - 1] for the 16-bit count n ≥ 1. */
    [[nodiscard]] virtual int32_t NextBelow16(int32_t iCount) = 0;
};

/** The installed source (not owned), or the fallback. */
[[nodiscard]] zo_MRandomSource& zo_GetRandomSource();
/** Installs the source the random functions draw from; null restores the fallback. Returns the previous one.
 */
zo_MRandomSource* zo_SetRandomSource(zo_MRandomSource* iSource);
