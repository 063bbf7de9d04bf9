// zo_CGeneratorRandomSource.h - the formula language's random functions drawing from the program's generator.
#pragma once

#include "app/formula/evaluation/zo_MRandomSource.h"

/**
 * The random source of random, randomInteger and randomPick over zan_GetRandomGenerator, so that every
 * random draw of a formula comes from the program's one generator (and a seeded generator repeats them).
 */
class zo_CGeneratorRandomSource : public zo_MRandomSource {
public:
    [[nodiscard]] double NextUniformDouble() override;
    [[nodiscard]] int32_t NextBelow16(int32_t iCount) override;
};
