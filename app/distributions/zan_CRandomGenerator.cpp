// zan_CRandomGenerator.cpp - the program's one source of random numbers.
#include "zan_CRandomGenerator.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// Produces random bytes in blocks and turns them into integers, uniforms and normal deviates. Seed
// fills the lagged state, PrivRefill advances it and writes a block of output, and the read
// methods consume that block in order. The public draws share this one stream, so the kind and
// order of calls decide what later calls return. The two normal methods also share one spare
// deviate.
constexpr uint32_t kMultiplier = 69069u;
// The largest values below 1 in each precision, 1 - 2^-24 and 1 - 2^-53, returned when rounding
// would otherwise give 1.
constexpr float kBelowOneFloat = 0x1.fffffep-1f;
constexpr double kBelowOneDouble = 0x1.fffffffffffffp-1;

/// The output bytes are little-endian words whatever the host's order.
uint32_t PrivLittleEndian(uint32_t iWord) {
    if constexpr (std::endian::native == std::endian::little) {
        return iWord;
    } else {
        return (iWord >> 24) | ((iWord >> 8) & 0xFF00u) | ((iWord << 8) & 0xFF0000u) | (iWord << 24);
    }
}

uint32_t PrivClockMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

} // namespace

zan_CRandomGenerator::zan_CRandomGenerator() {
    Seed(0, 0);
}

void zan_CRandomGenerator::Seed(uint32_t iA, uint32_t iB) {
    // A single zero word replaces both seeds, so Seed(5, 0) is not reproducible.
    if (iA == 0 || iB == 0) {
        const uint32_t t = PrivClockMilliseconds();
        iA = t;
        iB = (t >> 16) * (t & 0xFFFFu);
    }
    mCongruential = iA;
    mXorShift = iB;
    for (uint32_t& word : mLagged) {
        uint32_t bits = 0;
        for (int j = 0; j < 32; ++j) {
            mCongruential *= kMultiplier;
            mXorShift ^= mXorShift >> 15;
            mXorShift ^= mXorShift << 17;
            // Each step shifts in one new top bit, so after 32 steps the first bit made has
            // reached bit 0 and the word is full.
            bits = (bits >> 1) | ((mCongruential ^ mXorShift) & 0x80000000u);
        }
        word = bits;
    }
    mScale31 = std::ldexp(1.0, -31);
    mScale63 = 0.5 * mScale31 * mScale31;
    mScale7 = std::ldexp(1.0, -7);
    // Clearing the spare and the byte count drops output of the previous seed; the next read must
    // then refill.
    mSpareNormal = 0.0;
    mBytesLeft = 0;
    mReadPos = 0;
    mBorrow = 0;
}

void zan_CRandomGenerator::PrivRefill() {
    // The state is worked on in locals: a store into the byte buffer may alias every member, which would
    // make each step load the state again.
    std::array<uint32_t, kLagLong> lagged = mLagged;
    uint32_t borrow = mBorrow;
    for (int i = 0; i < kLagLong; ++i) {
        // The minuend lies 24 places back in the sequence. For i below 24 that is lagged[i + 13]
        // from the previous block; from 24 on it is lagged[i - 24], already updated in this pass.
        // The loop must therefore run upwards and in place.
        const uint32_t minuend = i < kLagShort ? lagged[i + kLagLong - kLagShort] : lagged[i - kLagShort];
        const uint32_t subtrahend = lagged[i] + borrow;
        const uint32_t next = minuend - lagged[i] - borrow;
        borrow = minuend < subtrahend ? 1u : 0u;
        lagged[i] = next;
    }
    uint32_t congruential = mCongruential;
    std::array<uint32_t, kLagLong> words;
    for (int i = 0; i < kLagLong; ++i) {
        congruential *= kMultiplier;
        // The XOR affects only the output; the lagged state keeps the plain subtract-with-borrow
        // values.
        words[i] = PrivLittleEndian(lagged[i] ^ congruential);
    }
    std::memcpy(mOutput.data(), words.data(), kBlockBytes);
    mLagged = lagged;
    mBorrow = borrow;
    mCongruential = congruential;
    mReadPos = 0;
    mBytesLeft = kBlockBytes;
}

uint32_t zan_CRandomGenerator::PrivReadWord() {
    // A word never spans two blocks: one to three leftover bytes are dropped. After one byte read,
    // 147 remain; 36 words leave 3, which the next word read discards.
    if (mBytesLeft < 4) {
        PrivRefill();
    }
    uint32_t word;
    // Byte reads can leave the position unaligned, hence the copy.
    std::memcpy(&word, &mOutput[mReadPos], 4);
    mReadPos += 4;
    mBytesLeft = static_cast<int16_t>(mBytesLeft - 4);
    return PrivLittleEndian(word);
}

uint8_t zan_CRandomGenerator::PrivReadByte() {
    if (mBytesLeft < 1) {
        PrivRefill();
    }
    const uint8_t byte = mOutput[mReadPos];
    mReadPos += 1;
    mBytesLeft = static_cast<int16_t>(mBytesLeft - 1);
    return byte;
}

uint32_t zan_CRandomGenerator::NextWord32() {
    return PrivReadWord();
}

int32_t zan_CRandomGenerator::NextWord31() {
    return static_cast<int32_t>(PrivReadWord() & 0x7FFFFFFFu);
}

int32_t zan_CRandomGenerator::NextBits7() {
    return PrivReadByte() & 0x7F;
}

float zan_CRandomGenerator::NextUniformFloat() {
    const int32_t a = NextWord31();
    double scale = mScale31;
    float result;
    // From 2^24 up, the draw already has the 24 significant bits a float holds. Smaller draws get
    // extra bits below.
    if (a >= (1 << 24)) {
        result = static_cast<float>(a * scale);
    } else {
        int32_t c;
        // Places a non-zero 7-bit value above the 24 bits of a, and each byte read lowers the
        // scale by 2^-7. With a = 5 and c = 1 at once, the result is (2^24 + 5) * 2^-38, about
        // 2^-14. Small results thus keep full precision.
        do {
            c = NextBits7();
            scale *= mScale7;
        } while (c == 0);
        result = static_cast<float>(
            static_cast<double>(static_cast<uint32_t>(a) | (static_cast<uint32_t>(c) << 24)) * scale);
    }
    // The largest 31-bit draws round up to 1 in single precision.
    return result < 1.0f ? result : kBelowOneFloat;
}

float zan_CRandomGenerator::NextSymmetricFloat() {
    // Widened to 64 bits so that negating -2^31 does not overflow.
    const int64_t a = static_cast<int32_t>(NextWord32());
    const int64_t magnitude = a < 0 ? -a : a;
    double scale = mScale31;
    float result;
    if (magnitude >= (1 << 24)) {
        result = static_cast<float>(static_cast<double>(a) * scale);
    } else {
        int32_t c;
        do {
            c = NextBits7();
            scale *= mScale7;
        } while (c == 0);
        const double piece =
            static_cast<double>(static_cast<uint64_t>(magnitude) | (static_cast<uint64_t>(c) << 24));
        result = static_cast<float>((a < 0 ? -piece : piece) * scale);
    }
    if (result >= 1.0f) {
        return kBelowOneFloat;
    }
    if (result <= -1.0f) {
        return -kBelowOneFloat;
    }
    return result;
}

double zan_CRandomGenerator::NextUniformDouble() {
    uint32_t a;
    int32_t b;
    // The shortcut must consume the same bytes in the same order as the two reads, low word first,
    // or seeded sequences would depend on the buffer position.
    if (mBytesLeft >= 8) {
        // Both words straight from the buffer, as two reads give them.
        uint32_t words[2];
        std::memcpy(words, &mOutput[mReadPos], 8);
        mReadPos += 8;
        mBytesLeft = static_cast<int16_t>(mBytesLeft - 8);
        a = PrivLittleEndian(words[0]);
        b = static_cast<int32_t>(PrivLittleEndian(words[1]) & 0x7FFFFFFFu);
    } else {
        a = NextWord32();
        b = NextWord31();
    }
    const double result = b * mScale31 + a * mScale63;
    // b * 2^-31 + a * 2^-63 rounds to 1 for the largest pairs.
    return result < 1.0 ? result : kBelowOneDouble;
}

int32_t zan_CRandomGenerator::NextBelow16(int32_t iCount) {
    // Only the low 16 bits count, read as signed: 70000 acts as 4464, while 40000 turns negative
    // and returns 0.
    const int16_t n = static_cast<int16_t>(iCount & 0xFFFF);
    if (n <= 0) {
        return 0;
    }
    const auto k = static_cast<int32_t>(static_cast<double>(NextUniformFloat()) * n);
    return k < n ? k : n - 1;
}

int32_t zan_CRandomGenerator::NextBelow(int32_t iCount) {
    if (iCount <= 0) {
        return 0;
    }
    const auto k = static_cast<int32_t>(NextUniformDouble() * iCount);
    return k < iCount ? k : iCount - 1;
}

float zan_CRandomGenerator::NextNormal(float iMean, float iStandardDeviation) {
    // Zero means no spare is held. The spare is stored unscaled, so either normal method can use
    // one left by the other and apply its own mean and deviation.
    if (mSpareNormal != 0.0) {
        const auto spare = static_cast<float>(mSpareNormal);
        mSpareNormal = 0.0;
        return iMean + spare * iStandardDeviation;
    }
    float u, v, s;
    // Keeps only points inside the unit circle, about 79 percent of pairs. A zero s, possible when
    // tiny squares underflow, would break the logarithm and the division.
    do {
        u = NextSymmetricFloat();
        v = NextSymmetricFloat();
        s = v * v + u * u;
    } while (s >= 1.0f || s == 0.0f);
    const float h = std::sqrt(-2.0f * std::log(s) / s);
    mSpareNormal = v * h;
    return iMean + iStandardDeviation * h * u;
}

double zan_CRandomGenerator::NextStandardNormal() {
    if (mSpareNormal != 0.0) {
        const double spare = mSpareNormal;
        mSpareNormal = 0.0;
        return spare;
    }
    double du, dv, ds;
    do {
        du = NextSymmetricFloat();
        dv = NextSymmetricFloat();
        ds = dv * dv + du * du;
    } while (ds >= 1.0 || ds == 0.0);
    const double h = std::sqrt(-2.0 * std::log(ds) / ds);
    mSpareNormal = dv * h;
    return du * h;
}

zan_CRandomGenerator& zan_GetRandomGenerator() {
    // Callers share this object by reference; a copy would repeat the same draws.
    static zan_CRandomGenerator generator;
    return generator;
}
