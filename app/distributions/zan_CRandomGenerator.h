// zan_CRandomGenerator.h - the program's one source of random numbers.
#pragma once

#include <array>
#include <cstdint>

/// The program's random source: a lag-(37, 24) subtract-with-borrow sequence combined with a
/// multiplicative congruential sequence (multiplier 69069), handed out of a 37-word buffer as a stream of
/// little-endian bytes. Every random draw of the program goes through the one generator that
/// zan_GetRandomGenerator returns; it is seeded from the clock when first used and never re-seeded, so
/// every run draws another sequence. Seed with two non-zero words gives a reproducible sequence (tests).
///
/// The bounded draws keep their bounds: NextUniformFloat and NextUniformDouble stay below 1,
/// NextSymmetricFloat inside (-1, 1), NextBelow16 and NextBelow below their count.
class zan_CRandomGenerator {
public:
    /// Seeds from the clock (Seed(0, 0)).
    zan_CRandomGenerator();

    /// Re-seeds. When either word is 0, both come from the clock.
    void Seed(uint32_t iA, uint32_t iB);

    /// 32 random bits.
    [[nodiscard]] uint32_t NextWord32();
    /// A random integer in [0, 2^31 - 1]: the next 32-bit read with its top bit cleared.
    [[nodiscard]] int32_t NextWord31();
    /// A random integer in [0, 127]: the low 7 bits of the next byte.
    [[nodiscard]] int32_t NextBits7();
    /// A single-precision uniform in [0, 1) with at least 24 random bits.
    [[nodiscard]] float NextUniformFloat();
    /// A single-precision uniform in (-1, 1) with at least 24 random bits; never 0.
    [[nodiscard]] float NextSymmetricFloat();
    /// A double uniform in [0, 1): 31 high bits from one draw and 32 low bits from the draw before.
    [[nodiscard]] double NextUniformDouble();
    /// An integer in [0, n - 1] for the low 16 bits of iCount taken as a signed count n; 0 when n <= 0.
    [[nodiscard]] int32_t NextBelow16(int32_t iCount);
    /// An integer in [0, iCount - 1]; 0 when iCount <= 0.
    [[nodiscard]] int32_t NextBelow(int32_t iCount);
    /// A single-precision normal deviate (polar method, the second deviate of each pair kept for the
    /// next call).
    [[nodiscard]] float NextNormal(float iMean, float iStandardDeviation);
    /// A standard normal deviate from the same polar pairs as NextNormal, formed in double precision so
    /// that mean + sd * deviate keeps the precision of its mean.
    [[nodiscard]] double NextStandardNormal();

private:
    static constexpr int kLagLong = 37;
    static constexpr int kLagShort = 24;
    static constexpr int16_t kBlockBytes = kLagLong * 4;

    void PrivRefill();
    [[nodiscard]] uint32_t PrivReadWord();
    [[nodiscard]] uint8_t PrivReadByte();

    std::array<uint32_t, kLagLong> mLagged{};
    uint32_t mBorrow = 0;
    uint32_t mCongruential = 0;
    std::array<uint8_t, kBlockBytes> mOutput{};
    int32_t mReadPos = 0;
    int16_t mBytesLeft = 0;
    uint32_t mXorShift = 0;
    double mScale63 = 0.0;
    double mScale31 = 0.0;
    double mScale7 = 0.0;
    double mSpareNormal = 0.0;
};

/// The program's generator, built and seeded from the clock on the first call.
[[nodiscard]] zan_CRandomGenerator& zan_GetRandomGenerator();
