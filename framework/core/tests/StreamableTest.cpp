// Tests of the streamable record format: sizes, bytes, level matching and malformed records.
#include "AssertionRecorder.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A ('Aaa1', 3 bytes) <- B ('Bbb1', empty) <- C ('Ccc1', mBody). Each level reader logs its name and the
// bytes its level holds, then reads what its writer wrote when that much is there.
class A : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(A, zan_MStreamable, zan_FourCC("Aaa1"))
    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteUInt8(mA0);
        ioStream.WriteUInt16(mA1);
    }
    void ReadLevel(zan_CReadStream& ioStream) {
        mLog.push_back("A:" + std::to_string(ioStream.GetSink().GetReadableCount()));
        if (ioStream.GetSink().GetReadableCount() >= 3) {
            mA0 = ioStream.ReadUInt8();
            mA1 = ioStream.ReadUInt16();
        }
    }

    std::uint8_t mA0 = 0x0A;
    std::uint16_t mA1 = 0x0B0C;
    std::vector<std::string> mLog;
};

class B : public A {
    ZAN_STREAMABLE_CLASS(B, A, zan_FourCC("Bbb1"))
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& ioStream) {
        mLog.push_back("B:" + std::to_string(ioStream.GetSink().GetReadableCount()));
    }
};

class C : public B {
    ZAN_STREAMABLE_CLASS(C, B, zan_FourCC("Ccc1"))
    explicit C(std::size_t iBodySize = 70000) : mBody(iBodySize) {
        for (std::size_t i = 0; i < mBody.size(); ++i)
            mBody[i] = static_cast<std::uint8_t>(i % 251);
    }
    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteBytes(mBody.data(), static_cast<std::int32_t>(mBody.size()));
    }
    void ReadLevel(zan_CReadStream& ioStream) {
        const std::int32_t available = ioStream.GetSink().GetReadableCount();
        mLog.push_back("C:" + std::to_string(available));
        mBody.assign(static_cast<std::size_t>(available), 0);
        ioStream.ReadBytes(mBody.data(), available);
    }

    Bytes mBody;
};

Bytes WriteRecord(const zan_MStreamable& iObject, bool iSwap = true) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, iSwap);
    iObject.Write(stream);
    return sink.GetBytes();
}

// Reads a record into ioObject; returns the bytes left after it.
std::int32_t ReadRecord(const Bytes& iBytes, zan_MStreamable& ioObject, bool iSwap = true) {
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, iSwap);
    ioObject.Read(stream);
    return sink.GetReadableCount();
}

Bytes Concat(std::initializer_list<Bytes> iParts) {
    Bytes all;
    for (const Bytes& part : iParts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(Streamable, WorkedExampleIsByteExact) {
    const C c;
    EXPECT_EQ(c.GetStreamedSize(), 70029);
    const Bytes bytes = WriteRecord(c);
    ASSERT_EQ(bytes.size(), 70029u);
    const Bytes head = {
        0x00, 0x00,                                                // leading word
        0x00, 0x03,                                                // three levels
        'A',  'a',  'a',  '1', 0x00, 0x03,                         // A, 3 bytes
        'B',  'b',  'b',  '1', 0x00, 0x00,                         // B, empty
        'C',  'c',  'c',  '1', 0xFF, 0xFF, 0x00, 0x01, 0x11, 0x70, // C, long size 70000
        0x0A, 0x0B, 0x0C,                                          // A's body
    };
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 29), head);
    EXPECT_EQ(Bytes(bytes.begin() + 29, bytes.end()), c.mBody);

    // A plain object has no levels.
    EXPECT_EQ(WriteRecord(zan_MStreamable()), (Bytes{0x00, 0x00, 0x00, 0x00}));

    // Unswapped, every multi-byte field turns round.
    const Bytes little = WriteRecord(C(2), false);
    EXPECT_EQ(Bytes(little.begin(), little.begin() + 10), (Bytes{0, 0, 3, 0, '1', 'a', 'a', 'A', 3, 0}));
    C back(0);
    EXPECT_EQ(ReadRecord(little, back, false), 0);
    EXPECT_EQ(back.mBody, C(2).mBody);
}

TEST(Streamable, LevelsMatchByClassID) {
    const Bytes fromC = WriteRecord(C(5));
    const Bytes fromA = WriteRecord(A());
    const Bytes unknownBetween = {
        0x00, 0x00, 0x00, 0x03,             // three levels
        'A',  'a',  'a',  '1',  0x00, 0x05, // A, 5 bytes (its reader takes 3)
        'X',  'x',  'x',  '9',  0x00, 0x04, // unknown, 4 bytes
        'C',  'c',  'c',  '1',  0x00, 0x02, // C, 2 bytes
        0x01, 0x02, 0x03, 0xEE, 0xEE,       // A's body
        0xDD, 0xDD, 0xDD, 0xDD,             // unknown body
        0x77, 0x78,                         // C's body
    };
    const Bytes derivedFirst = {
        0x12, 0x34, 0x00, 0x02,             // leading word not 0; two levels
        'C',  'c',  'c',  '1',  0x00, 0x01, // C, 1 byte
        'A',  'a',  'a',  '1',  0x00, 0x03, // A after C: skipped
        0x55,                               // C's body
        0x01, 0x02, 0x03,                   // A's body, unread
    };
    struct Case {
        const char* name;
        const Bytes& record;
        bool intoC;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"C into C", fromC, true, {"A:3", "B:0", "C:5"}},
        {"C into A skips B and C", fromC, false, {"A:3"}},
        {"A into C reads B and C as missing", fromA, true, {"A:3", "B:0", "C:0"}},
        {"unknown level skipped, B missing", unknownBetween, true, {"A:5", "B:0", "C:2"}},
        {"a level before the match reads as missing; a later one is skipped",
         derivedFirst,
         true,
         {"A:0", "B:0", "C:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C intoC(0);
        A intoA;
        A& target = c.intoC ? intoC : intoA;
        target.mA0 = 0;
        EXPECT_EQ(ReadRecord(c.record, target), 0);
        EXPECT_EQ(target.mLog, c.log);
    }

    C c(0);
    ReadRecord(unknownBetween, c);
    EXPECT_EQ(c.mA0, 0x01);
    EXPECT_EQ(c.mA1, 0x0203);
    EXPECT_EQ(c.mBody, (Bytes{0x77, 0x78}));
}

Bytes Headers(int iCount, std::uint32_t iFirstID) {
    Bytes bytes = {0x00, 0x00, static_cast<std::uint8_t>(iCount >> 8), static_cast<std::uint8_t>(iCount)};
    for (int i = 0; i < iCount; ++i) {
        const std::uint32_t id = iFirstID + static_cast<std::uint32_t>(i);
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                                   static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id), 0, 0});
    }
    return bytes;
}

// Each malformed record fails with its exact text before any level reader runs.
TEST(Streamable, MalformedRecordsFailBeforeAnyLevel) {
    struct Case {
        const char* name;
        Bytes record;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"65 levels", Headers(65, zan_FourCC("Lv00")), zan_XFormatError::kMaxDepthExceeded},
        {"negative count", {0x00, 0x00, 0xFF, 0xFF}, zan_XFormatError::kFormatError},
        {"duplicate id",
         Concat({{0x00, 0x00, 0x00, 0x02},
                 {'A', 'a', 'a', '1', 0x00, 0x01}, // A, 1 byte
                 {'A', 'a', 'a', '1', 0x00, 0x01}, // A again
                 {0x01, 0x02}}),
         zan_XFormatError::kFormatError},
        {"negative long size",
         {0x00, 0x00, 0x00, 0x01, 'A', 'a', 'a', '1', 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00},
         zan_XFormatError::kFormatError},
        {"body longer than the bytes left",
         {0x00, 0x00, 0x00, 0x01, 'A', 'a', 'a', '1', 0x00, 0x04, 0x01, 0x02, 0x03},
         zan_XFormatError::kFormatError},
        {"cut inside the headers",
         {0x00, 0x00, 0x00, 0x02, 'A', 'a', 'a', '1', 0x00},
         zan_XFormatError::kFormatError},
        {"cut inside the count", {0x00, 0x00, 0x00}, zan_XFormatError::kFormatError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssertionRecorder recorder;
        C object(0);
        try {
            ReadRecord(c.record, object);
            ADD_FAILURE() << "no format error";
        } catch (const zan_XFormatError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(object.mLog.empty());
        EXPECT_TRUE(recorder.Texts().empty());
    }

    C object(0);
    EXPECT_EQ(ReadRecord(Headers(64, zan_FourCC("Lv00")), object), 0);
    EXPECT_EQ(object.mLog, (std::vector<std::string>{"A:0", "B:0", "C:0"}));
}

// A level whose own size routine disagrees with what it writes: too small fails, too large is padded.
class D : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(D, zan_MStreamable, zan_FourCC("Dddd"))
    std::int32_t GetLevelSize() const { return mDeclared; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt16(0xABCD); }
    void ReadLevel(zan_CReadStream& ioStream) {
        mRead = ioStream.ReadUInt16();
        (void)ioStream.ReadUInt8(); // past a 2-byte level
    }
    std::int32_t mDeclared = 2;
    std::uint16_t mRead = 0;
};

TEST(Streamable, LevelsAreConfinedToTheirSize) {
    D padded;
    padded.mDeclared = 4;
    EXPECT_EQ(WriteRecord(padded), (Bytes{0, 0, 0, 1, 'D', 'd', 'd', 'd', 0, 4, 0xAB, 0xCD, 0x00, 0x00}));

    D tooSmall;
    tooSmall.mDeclared = 1;
    try {
        WriteRecord(tooSmall);
        ADD_FAILURE() << "no overflow";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "zan_CLimitingWriteSink - overflow");
    }

    D reader;
    try {
        ReadRecord(Concat({WriteRecord(D()), {0x99}}), reader);
        ADD_FAILURE() << "no underflow";
    } catch (const std::underflow_error& e) {
        EXPECT_STREQ(e.what(), "zan_CLimitingReadSink - underflow");
    }
    EXPECT_EQ(reader.mRead, 0xABCD);
}

// A record nested in a level: each level is measured once and written once however deep it sits.
class Nest : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(Nest, zan_MStreamable, zan_FourCC("Nest"))
    Nest(std::int32_t iDepth, int* iWriteCount) : mDepth(iDepth), mWriteCount(iWriteCount) {
        if (mDepth > 0)
            mChild = std::make_unique<Nest>(mDepth - 1, mWriteCount);
    }
    void WriteLevel(zan_CWriteStream& ioStream) const {
        ++*mWriteCount;
        ioStream.WriteInt32(mDepth);
        if (mChild) {
            mChild->Write(ioStream);
        } else {
            // Temporaries one after another at one address, each of its own size.
            for (std::int32_t size : {3, 70000, 0}) {
                C leaf(static_cast<std::size_t>(size));
                leaf.Write(ioStream);
            }
        }
    }
    void ReadLevel(zan_CReadStream& ioStream) {
        mDepth = ioStream.ReadInt32();
        if (mDepth > 0) {
            mChild = std::make_unique<Nest>(0, mWriteCount);
            mChild->Read(ioStream);
            mLeafSizes = mChild->mLeafSizes;
        } else {
            for (int i = 0; i < 3; ++i) {
                C leaf(0);
                leaf.Read(ioStream);
                mLeafSizes.push_back(leaf.mBody.size());
            }
        }
    }

    std::int32_t mDepth;
    int* mWriteCount;
    std::unique_ptr<Nest> mChild;
    std::vector<std::size_t> mLeafSizes;
};

// A sink over a byte vector that cannot go back over what it wrote, as a stream to a socket.
class CForwardSink : public zan_CSink {
public:
    [[nodiscard]] std::int32_t GetWritableCount() const override { return 2147483647; }
    void Read(void* /*oBuffer*/, std::int32_t /*iByteCount*/) override {}
    void Write(const void* iBuffer, std::int32_t iByteCount) override {
        const auto* bytes = static_cast<const std::uint8_t*>(iBuffer);
        mBytes.insert(mBytes.end(), bytes, bytes + iByteCount);
    }
    Bytes mBytes;
};

Bytes WriteForward(const zan_MStreamable& iObject) {
    CForwardSink sink;
    zan_CWriteStream stream(sink, true);
    iObject.Write(stream);
    return sink.mBytes;
}

TEST(Streamable, NestedRecordsAreMeasuredOnce) {
    int writes = 0;
    const Nest top(6, &writes);
    const Bytes bytes = WriteRecord(top);
    EXPECT_EQ(writes, 7); // a sink that can rewrite: each of the seven levels written once, sized after
    writes = 0;
    EXPECT_EQ(WriteForward(top), bytes);
    EXPECT_EQ(writes, 2 * 7); // otherwise: counted once, written once
    writes = 0;
    EXPECT_EQ(top.GetStreamedSize(), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(writes, 7);

    Nest back(0, &writes);
    EXPECT_EQ(ReadRecord(bytes, back), 0);
    EXPECT_EQ(back.mDepth, 6);
    EXPECT_EQ(back.mLeafSizes, (std::vector<std::size_t>{3, 70000, 0}));
}

// Writes the record between the marks 0x77 and 0x88.
void WriteBetweenMarks(zan_CSink& ioSink, const zan_MStreamable& iObject) {
    zan_CWriteStream stream(ioSink, true);
    stream.WriteUInt8(0x77);
    iObject.Write(stream);
    stream.WriteUInt8(0x88);
}

// The record's bytes between the marks.
Bytes BetweenMarks(const Bytes& iRecord) {
    Bytes framed = {0x77};
    framed.insert(framed.end(), iRecord.begin(), iRecord.end());
    framed.push_back(0x88);
    return framed;
}

// Written in one pass and sized after, or measured first: the same bytes, on both sides of the long
// size form, at the start of a sink or after bytes already there.
TEST(Streamable, EverySinkGetsTheSameBytes) {
    for (std::size_t size : {0u, 3u, 65534u, 65535u, 65536u, 70000u}) {
        SCOPED_TRACE(size);
        const C object(size);
        const Bytes expected = WriteForward(object);
        ASSERT_EQ(expected.size(), 25 + size + (size >= 65535 ? 4 : 0));
        EXPECT_EQ(WriteRecord(object), expected);

        zan_CDequeSink deque;
        WriteBetweenMarks(deque, object);
        const Bytes framed = BetweenMarks(expected);
        EXPECT_EQ(deque.GetBytes(), framed);

        Bytes buffer(expected.size() + 2, 0xEE);
        zan_CMemorySink memory(buffer.data(), static_cast<std::int32_t>(buffer.size()), 0);
        WriteBetweenMarks(memory, object);
        EXPECT_EQ(memory.GetLength(), static_cast<std::int32_t>(buffer.size()));
        EXPECT_EQ(buffer, framed);
    }
}

// A level that guesses its own size: right or wrong, on either side of the long size form, the guess
// changes no byte and leaves the sink as long as what it holds, written at the sink's end or inside what
// it holds already.
class Guess : public A {
    ZAN_STREAMABLE_CLASS(Guess, A, zan_FourCC("Gues"))
    Guess(std::size_t iBodySize, std::int32_t iGuess) : mBody(iBodySize, 0x3C), mGuess(iGuess) {}
    std::int32_t GetExpectedLevelSize() const { return mGuess; }
    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteBytes(mBody.data(), static_cast<std::int32_t>(mBody.size()));
    }
    void ReadLevel(zan_CReadStream&) {}
    Bytes mBody;
    std::int32_t mGuess;
};

TEST(Streamable, AGuessedLevelSizeChangesNoByte) {
    for (std::size_t size : {0u, 65534u, 65535u, 70000u}) {
        for (std::int32_t guess : {0, 65535, 1 << 20}) {
            SCOPED_TRACE(testing::Message() << size << ", " << guess);
            const Guess object(size, guess);
            const Bytes expected = BetweenMarks(WriteForward(object));

            zan_CDequeSink deque;
            WriteBetweenMarks(deque, object);
            EXPECT_EQ(deque.GetBytes(), expected);

            Bytes buffer(expected.size() + 8, 0xEE);
            zan_CMemorySink memory(buffer.data(), static_cast<std::int32_t>(buffer.size()), 0);
            WriteBetweenMarks(memory, object);
            EXPECT_EQ(memory.GetLength(), static_cast<std::int32_t>(expected.size()));
            EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                      expected);

            // Over bytes already there, which stay where the record does not reach.
            Bytes full(expected.size() + 8, 0xEE);
            zan_CMemorySink inside(full.data(), static_cast<std::int32_t>(full.size()),
                                   static_cast<std::int32_t>(full.size()));
            WriteBetweenMarks(inside, object);
            EXPECT_EQ(inside.GetLength(), static_cast<std::int32_t>(full.size()));
            EXPECT_EQ(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                      expected);
            EXPECT_EQ(full.back(), 0xEE);

            // A buffer with room for the record and no more: a long form guessed wrong must not need more.
            Bytes exact(expected.size(), 0xEE);
            zan_CMemorySink tight(exact.data(), static_cast<std::int32_t>(exact.size()), 0);
            WriteBetweenMarks(tight, object);
            EXPECT_EQ(exact, expected);
        }
    }
}

// Two declared levels, either of which may disagree with what it writes: a sink that can rewrite gets
// the bytes, or the failure, of a sink that measures first; a memory sink too full for the headers fails
// as writing past its end does and keeps what it held.
class DD : public D {
    ZAN_STREAMABLE_CLASS(DD, D, zan_FourCC("DDdd"))
    std::int32_t GetLevelSize() const { return mDeclaredOwn; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt8(0x5A); }
    void ReadLevel(zan_CReadStream&) {}
    std::int32_t mDeclaredOwn = 1;
};

class Between : public D {};
class Below : public Between {
    ZAN_STREAMABLE_CLASS(Below, Between, zan_FourCC("Belw"))
    std::int32_t GetLevelSize() const { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt8(0x42); }
    void ReadLevel(zan_CReadStream&) {}
};

TEST(Streamable, DeclaredLevelsAreWrittenAsWhenMeasured) {
    struct SCase {
        std::int32_t base, own;
    };
    for (const SCase c : {SCase{2, 1}, SCase{2, 3}, SCase{4, 1}, SCase{1, 1}, SCase{2, 0}, SCase{2, 70000}}) {
        SCOPED_TRACE(testing::Message() << c.base << ", " << c.own);
        DD object;
        object.mDeclared = c.base;
        object.mDeclaredOwn = c.own;
        std::string forwardFailure;
        Bytes forward;
        try {
            forward = WriteForward(object);
        } catch (const std::exception& e) {
            forwardFailure = e.what();
        }
        zan_CDequeSink deque;
        zan_CWriteStream stream(deque, true);
        stream.WriteUInt8(0x77);
        try {
            object.Write(stream);
            EXPECT_EQ(forwardFailure, "");
            forward.insert(forward.begin(), 0x77);
            EXPECT_EQ(deque.GetBytes(), forward);
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), forwardFailure);
        }
    }

    // Between two streamable classes, one of no level of its own: the record has the levels of the
    // other two, in order, on either kind of sink.
    const Bytes below = {0, 0, 0, 2, 'D', 'd', 'd', 'd', 0, 2, 'B', 'e', 'l', 'w', 0, 1, 0xAB, 0xCD, 0x42};
    EXPECT_EQ(WriteRecord(Below()), below);
    EXPECT_EQ(WriteForward(Below()), below);

    DD object;
    Bytes buffer(10, 0xEE);
    zan_CMemorySink memory(buffer.data(), static_cast<std::int32_t>(buffer.size()), 0);
    zan_CWriteStream stream(memory, true);
    stream.WriteUInt8(0x77);
    AssertionRecorder recorder;
    EXPECT_THROW(object.Write(stream), std::out_of_range);
    EXPECT_FALSE(recorder.Texts().empty());
    EXPECT_EQ(buffer[0], 0x77);
}

// A sink that hands every transfer to a memory sink by a call, with no window of its own: records are
// read through the general reader, never in place.
class CCallSink : public zan_CSink {
public:
    explicit CCallSink(const Bytes& iBytes)
        : mInner(iBytes.data(), static_cast<std::int32_t>(iBytes.size())) {}
    [[nodiscard]] std::int32_t GetReadableCount() const override { return mInner.GetReadableCount(); }
    [[nodiscard]] std::int32_t GetLength() const override { return mInner.GetLength(); }
    [[nodiscard]] std::int32_t GetPosition() const override { return mInner.GetPosition(); }
    void Read(void* oBuffer, std::int32_t iByteCount) override { mInner.Read(oBuffer, iByteCount); }
    void Write(const void* /*iBuffer*/, std::int32_t /*iByteCount*/) override {}
    void Skip(std::int32_t iByteCount) override { mInner.Skip(iByteCount); }

private:
    zan_CMemorySink mInner;
};

// What reading the record into a new object of the class gives: the levels' log and values and the bytes
// left after it, or the failure's text.
template <class T, class TSink> std::string ReadOutcome(const Bytes& iBytes, bool iSwap) {
    TSink sink(iBytes);
    zan_CReadStream stream(sink, iSwap);
    T object;
    std::string outcome;
    try {
        object.Read(stream);
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    }
    if constexpr (std::is_base_of_v<A, T>) {
        for (const std::string& line : object.mLog)
            outcome += line + " ";
        outcome += std::to_string(object.mA0) + " " + std::to_string(object.mA1) + " ";
    }
    if constexpr (std::is_base_of_v<C, T>)
        outcome += std::to_string(object.mBody.size()) + " ";
    if constexpr (std::is_same_v<T, D>)
        outcome += std::to_string(object.mRead) + " ";
    return outcome + "left " + std::to_string(sink.GetReadableCount());
}

class CMemoryBytesSink : public zan_CMemorySink {
public:
    explicit CMemoryBytesSink(const Bytes& iBytes)
        : zan_CMemorySink(iBytes.data(), static_cast<std::int32_t>(iBytes.size())) {}
};

class C5 : public C {
public:
    C5() : C(0) {}
};

// A record whose levels are the class's own is read in place from the sink's window; every record reads
// the same, and fails the same, as through a sink read by calls.
TEST(Streamable, RecordsReadTheSameInPlaceAndByCalls) {
    const Bytes fromC = WriteRecord(C(5));
    Bytes swappedOrder = fromC; // C's header before B's
    std::swap_ranges(swappedOrder.begin() + 10, swappedOrder.begin() + 16, swappedOrder.begin() + 16);
    Bytes leadingWord = fromC;
    leadingWord[0] = 0x7F;
    Bytes longForm = {0x00, 0x00, 0x00, 0x01, 'D',  'd',  'd',  'd',
                      0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02, 0xAB, 0xCD};
    // A's level two bytes longer than its reader reads, before the other levels and as the last one.
    const Bytes longFirst = {0x00, 0x00, 0x00, 0x03, 'A',  'a',  'a',  '1',  0x00, 0x05,
                             'B',  'b',  'b',  '1',  0x00, 0x00, 'C',  'c',  'c',  '1',
                             0x00, 0x02, 0x01, 0x02, 0x03, 0xEE, 0xFF, 0x07, 0x08};
    const Bytes longLast = {0x00, 0x00, 0x00, 0x01, 'A',  'a',  'a', '1',
                            0x00, 0x05, 0x01, 0x02, 0x03, 0xEE, 0xFF};
    struct Case {
        const char* name;
        Bytes record;
        bool swap;
        bool intoD;
    };
    const std::vector<Case> cases = {
        {"the class's levels", fromC, true, false},
        {"little-endian", WriteRecord(C(5), false), false, false},
        {"the last body cut", Bytes(fromC.begin(), fromC.end() - 1), true, false},
        {"a header cut", Bytes(fromC.begin(), fromC.begin() + 12), true, false},
        {"levels in another order", swappedOrder, true, false},
        {"a leading word not 0", leadingWord, true, false},
        {"bytes after the record", Concat({fromC, {0x42, 0x43}}), true, false},
        {"fewer levels", WriteRecord(A()), true, false},
        {"a level read past its size", Concat({WriteRecord(D()), {0x99}}), true, true},
        {"a size in the long form", longForm, true, true},
        {"a level longer than its reader reads", Concat({longFirst, {0x42}}), true, false},
        {"the last level longer than its reader reads", Concat({longLast, {0x42}}), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string inPlace = c.intoD ? ReadOutcome<D, CMemoryBytesSink>(c.record, c.swap)
                                            : ReadOutcome<C5, CMemoryBytesSink>(c.record, c.swap);
        const std::string byCalls = c.intoD ? ReadOutcome<D, CCallSink>(c.record, c.swap)
                                            : ReadOutcome<C5, CCallSink>(c.record, c.swap);
        EXPECT_EQ(inPlace, byCalls);
    }
    EXPECT_EQ((ReadOutcome<C5, CMemoryBytesSink>(fromC, true)), "A:3 B:0 C:5 10 2828 5 left 0");
    EXPECT_EQ((ReadOutcome<D, CMemoryBytesSink>(cases[8].record, true)),
              "failed: zan_CLimitingReadSink - underflow");
    EXPECT_EQ((ReadOutcome<C5, CMemoryBytesSink>(cases[10].record, true)), "A:5 B:0 C:2 1 515 2 left 1");
    EXPECT_EQ((ReadOutcome<A, CMemoryBytesSink>(cases[11].record, true)), "A:5 1 515 left 1");
    EXPECT_EQ((ReadOutcome<A, CCallSink>(cases[11].record, true)), "A:5 1 515 left 1");
}

// Cut and bit-flipped copies of the example records raise only format errors (or a level's limiting
// sink error), never an assertion or a stray access.
TEST(Streamable, DamagedRecordsRaiseOnlyFormatErrors) {
    const std::vector<Bytes> examples = {WriteRecord(C(300)), WriteRecord(C()), WriteRecord(A()),
                                         WriteRecord(D())};
    std::mt19937 random(20261219);
    AssertionRecorder recorder;
    int failures = 0;
    auto readAll = [&](const Bytes& iBytes) {
        C intoC(0);
        A intoA;
        D intoD;
        zan_MStreamable plain;
        for (zan_MStreamable* target :
             std::initializer_list<zan_MStreamable*>{&intoC, &intoA, &intoD, &plain}) {
            try {
                ReadRecord(iBytes, *target);
            } catch (const zan_XFormatError&) {
                ++failures;
            } catch (const std::underflow_error&) {
                ++failures;
            }
        }
    };
    for (const Bytes& example : examples) {
        for (std::size_t length = 0; length < example.size(); length += (length < 400 ? 1 : 4099))
            readAll(Bytes(example.begin(), example.begin() + static_cast<std::ptrdiff_t>(length)));
        const std::size_t headerEnd = std::min<std::size_t>(example.size(), 40);
        for (std::size_t i = 0; i < headerEnd; ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                Bytes flipped = example;
                flipped[i] ^= static_cast<std::uint8_t>(1u << bit);
                readAll(flipped);
            }
        }
        for (int n = 0; n < 50; ++n) {
            Bytes flipped = example;
            flipped[random() % flipped.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            readAll(flipped);
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(recorder.Texts().empty());
}

} // namespace
