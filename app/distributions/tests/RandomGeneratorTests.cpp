// RandomGeneratorTests.cpp - the random generator's sequence, byte stream and bounded draws.
#include "app/distributions/zan_CNormalDistribution.h"
#include "app/distributions/zan_CRandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The first 40 words after Seed(12345, 67890), computed from the algorithm by an independent
// implementation: words 0..36 are the first 148-byte block, words 37..39 the start of the second.
constexpr uint32_t kGoldenWords[40] = {
    0x059AB907u, 0x551A6FF7u, 0xD822F8C6u, 0xF761CFDEu, 0xE1B31E7Au, 0x1DA250B5u, 0xEDEA22D4u, 0xF7D589F9u,
    0xBBA5853Cu, 0xED6AA50Bu, 0x00B98569u, 0xF54E0CE8u, 0x664D6519u, 0x9B3D5F53u, 0xE8578127u, 0x64910582u,
    0x77D60A96u, 0xD1E21B2Du, 0xAEE3A50Au, 0xAC15E148u, 0x9AE9684Au, 0x8C6F2E0Fu, 0x265A0FE0u, 0x98BC7C12u,
    0xBCEE173Cu, 0x5F4ABC64u, 0xC5EA8FE8u, 0x2C66D4B6u, 0xBA1DEC2Bu, 0x336FFE72u, 0xD31D62E1u, 0xDF0EA94Cu,
    0x0B2732F4u, 0xC6EF12F9u, 0x673CB27Du, 0xEE82C8C9u, 0xFE60CD88u,
    // second block
    0x30AE986Eu, 0x38F32819u, 0xDD5F5F09u};

TEST(RandomGenerator, SeededSequenceMatchesGoldenWords) {
    zan_CRandomGenerator generator;
    generator.Seed(12345, 67890);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(generator.NextWord32(), kGoldenWords[i]);
    }
    // Re-seeding restarts the same sequence.
    generator.Seed(12345, 67890);
    EXPECT_EQ(generator.NextWord32(), kGoldenWords[0]);
    EXPECT_EQ(generator.NextWord31(), static_cast<int32_t>(kGoldenWords[1] & 0x7FFFFFFFu));
}

TEST(RandomGenerator, ReadsAreAByteStream) {
    zan_CRandomGenerator generator;
    generator.Seed(12345, 67890);
    // Word 0 is stored as bytes 07 B9 9A 05 and word 1 as F7 6F 1A 55.
    EXPECT_EQ(generator.NextBits7(), 0x07);
    EXPECT_EQ(generator.NextBits7(), 0xB9 & 0x7F);
    // The next 4-byte read takes 9A 05 F7 6F, straddling the word boundary.
    EXPECT_EQ(generator.NextWord32(), 0x6FF7059Au);
}

TEST(RandomGenerator, RefillsOnlyWhenTooFewBytesAreLeft) {
    zan_CRandomGenerator generator;
    generator.Seed(12345, 67890);
    for (int i = 0; i < 36; ++i) {
        (void)generator.NextWord32();
    }
    (void)generator.NextBits7(); // 3 bytes of word 36 left: a 32-bit read drops them and refills
    EXPECT_EQ(generator.NextWord32(), kGoldenWords[37]);

    generator.Seed(12345, 67890);
    for (int i = 0; i < 36; ++i) {
        (void)generator.NextWord32();
    }
    (void)generator.NextBits7();
    (void)generator.NextBits7();
    (void)generator.NextBits7();
    EXPECT_EQ(generator.NextBits7(), 0xFE & 0x7F); // the last byte of word 36 is still used
    EXPECT_EQ(generator.NextWord32(), kGoldenWords[37]);
}

TEST(RandomGenerator, UniformDoubleTakesLowBitsFirst) {
    zan_CRandomGenerator generator;
    generator.Seed(12345, 67890);
    const double expected = (kGoldenWords[1] & 0x7FFFFFFFu) * 0x1p-31 + kGoldenWords[0] * 0x1p-63;
    EXPECT_EQ(generator.NextUniformDouble(), expected);

    // Values of an independent implementation after Seed(987654321, 123456789).
    constexpr double kDoubles[] = {0.9121055841627671, 0.5731629628640429,  0.8994467092643785,
                                   0.8733789506152618, 0.24648968613973896, 0.8386335917663483,
                                   0.2696549085566445, 0.26692628031643695};
    generator.Seed(987654321, 123456789);
    for (double value : kDoubles) {
        EXPECT_EQ(generator.NextUniformDouble(), value);
    }
}

TEST(RandomGenerator, UniformDoublesAreTwoWordReadsWhereverTheStreamStands) {
    // Against the two reads it is made of, from every byte offset into the block (so also where fewer than
    // eight bytes are left) and over many refills.
    for (int skipped = 0; skipped < 8; ++skipped) {
        SCOPED_TRACE(skipped);
        zan_CRandomGenerator doubles;
        zan_CRandomGenerator words;
        doubles.Seed(12345, 67890);
        words.Seed(12345, 67890);
        for (int k = 0; k < skipped; ++k) {
            (void)doubles.NextBits7();
            (void)words.NextBits7();
        }
        int differing = 0;
        for (int i = 0; i < 1000; ++i) {
            const uint32_t a = words.NextWord32();
            const int32_t b = words.NextWord31();
            differing +=
                doubles.NextUniformDouble() != std::min(b * 0x1p-31 + a * 0x1p-63, 0x1.fffffffffffffp-1);
            // An odd byte read now and then moves the stream off word boundaries.
            if (i % 7 == 0) {
                EXPECT_EQ(doubles.NextBits7(), words.NextBits7());
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(RandomGenerator, UniformFloatTopsUpSmallDraws) {
    // After Seed(20261219, 4242), draws 26, 80 and 247 are 31-bit values below 2^24 that take 7-bit
    // pieces (an independent implementation's values); the first 3,000 draws sum to 1463.675604279586.
    zan_CRandomGenerator generator;
    generator.Seed(20261219, 4242);
    double sum = 0.0;
    for (int i = 0; i < 3000; ++i) {
        const float value = generator.NextUniformFloat();
        sum += value;
        if (i == 26) {
            EXPECT_EQ(value, 0.006944050546735525f);
        } else if (i == 80) {
            EXPECT_EQ(value, 0.004772260785102844f);
        } else if (i == 247) {
            EXPECT_EQ(value, 0.00011253742559347302f);
        }
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
    EXPECT_NEAR(sum, 1463.675604279586, 1e-9);
}

TEST(RandomGenerator, BoundedDrawsStayInsideTheirBounds) {
    zan_CRandomGenerator generator;
    generator.Seed(7, 11);
    bool seen[6] = {};
    for (int i = 0; i < 50000; ++i) {
        const float symmetric = generator.NextSymmetricFloat();
        ASSERT_GT(symmetric, -1.0f);
        ASSERT_LT(symmetric, 1.0f);
        ASSERT_NE(symmetric, 0.0f);
        const int32_t below = generator.NextBelow(6);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 6);
        seen[below] = true;
        const int32_t big = generator.NextBelow(2147483647);
        ASSERT_GE(big, 0);
        ASSERT_LT(big, 2147483647);
        const int32_t small = generator.NextBelow16(32767);
        ASSERT_GE(small, 0);
        ASSERT_LT(small, 32767);
    }
    for (bool value : seen) {
        EXPECT_TRUE(value);
    }
    // Only the low 16 bits of the count count: 0x10005 is 5.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LT(generator.NextBelow16(0x10005), 5);
    }
    EXPECT_EQ(generator.NextBelow(0), 0);
    EXPECT_EQ(generator.NextBelow16(-3), 0);
}

TEST(RandomGenerator, NormalDeviatesComeInPairs) {
    zan_CRandomGenerator generator;
    generator.Seed(31, 41);
    const float first = generator.NextNormal(0.0f, 1.0f);
    const float second = generator.NextNormal(0.0f, 1.0f);
    generator.Seed(31, 41);
    EXPECT_EQ(generator.NextNormal(0.0f, 1.0f), first);
    // The kept second deviate is scaled by the second call's own mean and sd.
    EXPECT_EQ(generator.NextNormal(10.0f, 2.0f), 10.0f + second * 2.0f);

    // The double-precision deviates come from the same pairs.
    generator.Seed(31, 41);
    const double a = generator.NextStandardNormal();
    const double b = generator.NextStandardNormal();
    EXPECT_NEAR(a, first, 1e-6);
    EXPECT_NEAR(b, second, 1e-6);
    EXPECT_NE(a, static_cast<double>(first));
}

TEST(RandomGenerator, NormalDrawsKeepTheirMeansPrecision) {
    zan_GetRandomGenerator().Seed(5, 6);
    const zan_CNormalDistribution normal(1e10, 1.0);
    int offGrid = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = normal.Random();
        EXPECT_NEAR(x, 1e10, 10.0);
        // On the single-precision grid near 1e10 every value would be a multiple of 1024.
        if (std::fmod(x, 1024.0) != 0.0) {
            ++offGrid;
        }
    }
    EXPECT_EQ(offGrid, 100);
}

} // namespace
