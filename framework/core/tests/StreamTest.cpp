// Tests of the typed streams.
#include "AssertionRecorder.h"

#include "framework/core/zan_CCountingStream.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSinkAdapter.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the writer on a stream over an empty deque sink and returns the result. The bytes are taken
// while the stream still exists, so the stream must not hold any back. The other tests use this as
// their reference output.
Bytes Written(bool iSwap, const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, iSwap);
    iWrite(stream);
    return sink.GetBytes();
}

// Each value's bytes in both orders, and each reads back to the value it was written from.
TEST(Stream, ByteTables) {
    struct Case {
        const char* name;
        std::function<void(zan_CWriteStream&)> write;
        std::function<bool(zan_CReadStream&)> readsBack;
        // Swapped means most significant byte first: 258 is 0x00000102 and gives 00 00 01 02. The
        // unswapped column is the reverse, which is the host's own order on a little-endian
        // machine.
        Bytes swapped;
        Bytes unswapped;
    };
    const std::vector<Case> cases = {
        {"int32 258",
         [](zan_CWriteStream& s) { s.WriteInt32(258); },
         [](zan_CReadStream& s) { return s.ReadInt32() == 258; },
         {0x00, 0x00, 0x01, 0x02},
         {0x02, 0x01, 0x00, 0x00}},
        {"uint32 code",
         [](zan_CWriteStream& s) { s.WriteUInt32(0x41616131); }, // 'Aaa1'
         [](zan_CReadStream& s) { return s.ReadUInt32() == 0x41616131u; },
         {'A', 'a', 'a', '1'},
         {'1', 'a', 'a', 'A'}},
        {"int16 -2",
         [](zan_CWriteStream& s) { s.WriteInt16(-2); },
         [](zan_CReadStream& s) { return s.ReadInt16() == -2; },
         {0xFF, 0xFE},
         {0xFE, 0xFF}},
        {"uint16 0x1234",
         [](zan_CWriteStream& s) { s.WriteUInt16(0x1234); },
         [](zan_CReadStream& s) { return s.ReadUInt16() == 0x1234; },
         {0x12, 0x34},
         {0x34, 0x12}},
        {"float 1",
         [](zan_CWriteStream& s) { s.WriteFloat(1.0f); },
         [](zan_CReadStream& s) { return s.ReadFloat() == 1.0f; },
         {0x3F, 0x80, 0x00, 0x00},
         {0x00, 0x00, 0x80, 0x3F}},
        {"double 1",
         [](zan_CWriteStream& s) { s.WriteDouble(1.0); },
         [](zan_CReadStream& s) { return s.ReadDouble() == 1.0; },
         {0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {"double -0.1",
         [](zan_CWriteStream& s) { s.WriteDouble(-0.1); },
         [](zan_CReadStream& s) { return s.ReadDouble() == -0.1; },
         {0xBF, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A},
         {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF}},
        {"bool, char, uint8 and bytes never reversed",
         [](zan_CWriteStream& s) {
             s.WriteBool(true);
             s.WriteBool(false);
             s.WriteChar('z');
             s.WriteUInt8(0xC8);
             s.WriteBytes("ab", 2);
         },
         [](zan_CReadStream& s) {
             char two[2];
             // The && operators keep the reads in writing order, and the first wrong value ends
             // the chain.
             const bool ok = s.ReadBool() && !s.ReadBool() && s.ReadChar() == 'z' && s.ReadUInt8() == 0xC8;
             s.ReadBytes(two, 2);
             return ok && two[0] == 'a' && two[1] == 'b';
         },
         {0x01, 0x00, 'z', 0xC8, 'a', 'b'},
         {0x01, 0x00, 'z', 0xC8, 'a', 'b'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool swap : {true, false}) {
            Bytes bytes = Written(swap, c.write);
            EXPECT_EQ(bytes, swap ? c.swapped : c.unswapped);
            // The length equals the capacity here, so all the written bytes are readable from
            // position 0.
            zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()),
                                 static_cast<std::int32_t>(bytes.size()));
            zan_CReadStream stream(sink, swap);
            EXPECT_TRUE(c.readsBack(stream));
            // Catches a reader that returns the right value but takes fewer bytes than its writer
            // wrote.
            EXPECT_EQ(sink.GetReadableCount(), 0);
        }
    }
}

TEST(Stream, SignedAndUnsignedReadsOfOneWord) {
    Bytes bytes = Written(true, [](zan_CWriteStream& s) { s.WriteUInt16(0xFFFF); });
    zan_CMemorySink sink(bytes.data(), 2, 2);
    zan_CReadStream stream(sink, true);
    EXPECT_EQ(stream.ReadInt16(), -1);
    // Moving the sink underneath is enough to read the word again, because the stream keeps no
    // position of its own.
    sink.SetPosition(0);
    EXPECT_EQ(stream.ReadUInt16(), 65535);

    // A stored 2 must read as true, not only a stored 1.
    const std::uint8_t two = 0x02;
    zan_CMemorySink boolSink(&two, 1);
    zan_CReadStream boolStream(boolSink, false);
    EXPECT_TRUE(boolStream.ReadBool());
}

TEST(Stream, SkipMovesOnlyForPositiveCounts) {
    const std::uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    zan_CMemorySink sink(bytes, 6);
    zan_CReadStream stream(sink, true);
    // Zero and negative counts must leave the position at 0. Skipping 4 then passes the bytes 1 to
    // 4, so the next read gives 5.
    stream.Skip(0);
    stream.Skip(-3);
    EXPECT_EQ(sink.GetPosition(), 0);
    stream.Skip(4);
    EXPECT_EQ(stream.ReadUInt8(), 5);
}

TEST(Stream, CountingStreamMeasuresWhatIsWritten) {
    zan_CCountingStream counter;
    counter.WriteInt32(1);
    counter.WriteDouble(2.0);
    counter.WriteBytes("abcde", 5);
    // 4 bytes for the integer, 8 for the double and 5 raw bytes make 17.
    EXPECT_EQ(counter.GetCount(), 17);
    EXPECT_FALSE(counter.IsSwapping());
}

// A stream that tells nested streams the other byte order still reads its own values in its own.
class OppositeReadStream : public zan_CReadStream {
public:
    using zan_CReadStream::zan_CReadStream;
    // Reports the reverse of the flag given to the constructor, which the stream's own reads go
    // by.
    bool IsSwapping() const override { return !GetSwapFlag(); }
};

TEST(Stream, IsSwappingDoesNotChangeOwnReads) {
    const std::uint8_t bytes[4] = {0x00, 0x00, 0x01, 0x02};
    zan_CMemorySink sink(bytes, 4);
    OppositeReadStream stream(sink, true);
    EXPECT_FALSE(stream.IsSwapping());
    // With the flag set, 00 00 01 02 reads as 258. Had the read asked IsSwapping(), which says
    // false here, a little-endian host would give 0x02010000.
    EXPECT_EQ(stream.ReadInt32(), 258);
}

// A sink whose window is a small block moved along a byte vector, as a buffered file sink's is: bulk
// transfers find part of their bytes in the window and the rest through calls.
class BlockSink : public zan_CSink {
public:
    static constexpr std::int32_t kBlock = 5000;

    BlockSink() : mWriting(true) { PrivOpen(0); }
    // The bytes must be in place before PrivOpen, which copies the first block from them.
    explicit BlockSink(Bytes iBytes) : mBytes(std::move(iBytes)), mWriting(false) { PrivOpen(0); }

    // Bytes written in place since the last call exist only in the block, so they are flushed
    // before the vector is returned. For a writing sink only: on a reading one the flush would
    // append bytes already consumed.
    Bytes Finish() {
        PrivFlush();
        return mBytes;
    }
    std::int32_t GetReadableCount() const override {
        return mWriting ? 0 : static_cast<std::int32_t>(mBytes.size()) - GetPosition();
    }
    std::int32_t GetWritableCount() const override { return mWriting ? 2147483647 : 0; }
    // Derived from the cursor, so bytes moved in place count at once, without a call: with the
    // block opened at 5000 and the cursor 12 bytes in, the position is 5012.
    std::int32_t GetPosition() const override {
        return mBase + static_cast<std::int32_t>(OwnCursor() - mBlock);
    }
    void Read(void* oBuffer, std::int32_t iByteCount) override {
        // Taken before PrivOpen resets the cursor. The copy comes from the whole vector, not the
        // block, so one read may start inside the window and run far beyond it.
        const std::int32_t position = GetPosition();
        ASSERT_LE(iByteCount, GetReadableCount());
        std::memcpy(oBuffer, mBytes.data() + position, static_cast<std::size_t>(iByteCount));
        PrivOpen(position + iByteCount);
    }
    void Write(const void* iBuffer, std::int32_t iByteCount) override {
        // Bytes already in the window were written earlier, so they must reach the vector before
        // the new ones.
        PrivFlush();
        const auto* bytes = static_cast<const std::uint8_t*>(iBuffer);
        mBytes.insert(mBytes.end(), bytes, bytes + iByteCount);
        PrivOpen(static_cast<std::int32_t>(mBytes.size()));
    }

private:
    // Appends the used part of the block and reopens it empty at the new end. Since the cursor
    // goes back to the start, a second flush adds nothing.
    void PrivFlush() {
        mBytes.insert(mBytes.end(), mBlock, OwnCursor());
        PrivOpen(static_cast<std::int32_t>(mBytes.size()));
    }
    // Makes the block stand for the bytes from iPosition on and puts the cursor at its start. The
    // cursor must be reset before the window is set, as positions are counted from the start of
    // the block.
    void PrivOpen(std::int32_t iPosition) {
        mBase = iPosition;
        OwnCursor() = mBlock;
        if (mWriting) {
            // The second argument ends the readable part and the third the writable part. A
            // writing sink can read nothing in place and write 5,000 bytes.
            SetWindow(&OwnCursor(), mBlock, mBlock + kBlock);
            return;
        }
        // The last block may be short: 12,601 bytes opened at 10,000 leave 2,601. At the very end
        // the count is 0 and the window is empty, so later transfers must go through calls.
        const auto count = std::min<std::size_t>(kBlock, mBytes.size() - static_cast<std::size_t>(iPosition));
        std::memcpy(mBlock, mBytes.data() + iPosition, count);
        SetWindow(&OwnCursor(), mBlock + count, mBlock);
    }

    // When writing, the bytes flushed so far; when reading, the whole source, from which blocks
    // are copied.
    Bytes mBytes;
    bool mWriting;
    // Position in the vector that the block's first byte stands for.
    std::int32_t mBase = 0;
    // The window points into this array, so the sink must stay where it was constructed.
    std::uint8_t mBlock[kBlock] = {};
};

// A group of values written with one reservation gives the bytes of single writes, also where a group
// straddles the end of a sink's window and is written value by value.
TEST(Stream, ValueGroupsMatchSingleValues) {
    // 217 groups fill 4,991 bytes of the first block, so the next group finds only 9 bytes left of
    // the 23 it needs.
    constexpr int kGroups = 700; // 23 bytes each: groups cross the 5,000-byte blocks
    for (bool swap : {true, false}) {
        SCOPED_TRACE(swap ? "swapped" : "unswapped");
        // Scales i + 0.5 by a power of two, which is exact: i = 31 gives 31.5 * 2 = 63.
        const auto value = [](int i) { return std::ldexp(static_cast<double>(i) + 0.5, i % 30); };
        const Bytes single = Written(swap, [&](zan_CWriteStream& s) {
            for (int i = 0; i < kGroups; ++i) {
                s.WriteUInt8(static_cast<std::uint8_t>(i));
                s.WriteInt16(static_cast<std::int16_t>(-i * 31));
                s.WriteDouble(value(i));
                s.WriteUInt32(0xA1B2C3D4u + static_cast<std::uint32_t>(i));
                s.WriteFloat(static_cast<float>(i) / 3.0f);
                s.WriteInt32(-i);
            }
        });
        // Each argument's type decides how many bytes it takes, so the casts must match the single
        // writes above; without its cast the first value would be a 4-byte int.
        const auto grouped = [&](zan_CWriteStream& s) {
            for (int i = 0; i < kGroups; ++i)
                s.WriteValues(static_cast<std::uint8_t>(i), static_cast<std::int16_t>(-i * 31), value(i),
                              0xA1B2C3D4u + static_cast<std::uint32_t>(i), static_cast<float>(i) / 3.0f, -i);
        };
        EXPECT_EQ(Written(swap, grouped), single);
        BlockSink blocks;
        zan_CWriteStream blockStream(blocks, swap);
        grouped(blockStream);
        EXPECT_EQ(blocks.Finish(), single);
    }
}

// Bulk forms give the same bytes as single values, in place (memory sink) and through calls (deque
// sink, adapter), across the block size used when swapping.
TEST(Stream, ArraysMatchSingleValues) {
    std::vector<double> doubles(1100);
    std::vector<std::int16_t> shorts(700);
    std::vector<std::int32_t> ints(600);
    // Values are exact and never NaN, so the vectors read back can be compared with ==.
    for (std::size_t i = 0; i < doubles.size(); ++i)
        doubles[i] = std::ldexp(static_cast<double>(i) + 0.25, static_cast<int>(i % 40) - 20);
    // Computed unsigned and narrowed to 16 bits, which covers both signs: i = 0 gives -30000, and
    // i = 699 gives 37803, stored as -27733.
    for (std::size_t i = 0; i < shorts.size(); ++i)
        shorts[i] = static_cast<std::int16_t>(i * 97 - 30000);
    // The large multiplier spreads the index over all four bytes, so a misplaced byte shows: i = 1
    // gives -1640531535.
    for (std::size_t i = 0; i < ints.size(); ++i)
        ints[i] = static_cast<std::int32_t>(i * 2654435761u);
    // The order is doubles, shorts, integers, 12,600 bytes in all. The readers below must follow
    // it.
    auto writeBulk = [&](zan_CWriteStream& s) {
        s.WriteArray(doubles.data(), static_cast<std::int32_t>(doubles.size()));
        s.WriteArray(shorts.data(), static_cast<std::int32_t>(shorts.size()));
        s.WriteArray(ints.data(), static_cast<std::int32_t>(ints.size()));
    };
    for (bool swap : {true, false}) {
        SCOPED_TRACE(swap ? "swapped" : "unswapped");
        const Bytes single = Written(swap, [&](zan_CWriteStream& s) {
            for (double d : doubles)
                s.WriteDouble(d);
            for (std::int16_t v : shorts)
                s.WriteInt16(v);
            for (std::int32_t v : ints)
                s.WriteInt32(v);
        });
        EXPECT_EQ(Written(swap, writeBulk), single);
        Bytes inPlace(single.size());
        // Starts with length 0 over a buffer of exactly the final size, so the bulk writes must
        // extend the sink up to its last byte and no further.
        zan_CMemorySink target(inPlace.data(), static_cast<std::int32_t>(inPlace.size()), 0);
        zan_CWriteStream targetStream(target, swap);
        writeBulk(targetStream);
        EXPECT_EQ(inPlace, single);
        // One byte ahead, so that values straddle the block edges.
        Bytes shifted = {0x5A};
        // Without the extra byte, 625 doubles would fill a block exactly. With it, double 624
        // takes bytes 4993 to 5000, seven in the first block and one past its end.
        shifted.insert(shifted.end(), single.begin(), single.end());
        BlockSink blocks;
        zan_CWriteStream blockStream(blocks, swap);
        blockStream.WriteUInt8(0x5A);
        writeBulk(blockStream);
        EXPECT_EQ(blocks.Finish(), shifted);
        {
            BlockSink source(shifted);
            zan_CReadStream sourceStream(source, swap);
            EXPECT_EQ(sourceStream.ReadUInt8(), 0x5A);
            std::vector<double> doublesBack(doubles.size());
            std::vector<std::int32_t> intsBack(ints.size());
            sourceStream.ReadArray(doublesBack.data(), static_cast<std::int32_t>(doublesBack.size()));
            // Passes the 1,400 bytes of shorts unread, so the integers come out right only if a
            // skip between two bulk reads lands exactly.
            sourceStream.Skip(static_cast<std::int32_t>(shorts.size() * 2));
            sourceStream.ReadArray(intsBack.data(), static_cast<std::int32_t>(intsBack.size()));
            EXPECT_EQ(doublesBack, doubles);
            EXPECT_EQ(intsBack, ints);
            EXPECT_EQ(source.GetReadableCount(), 0);
        }

        for (bool throughCalls : {false, true}) {
            SCOPED_TRACE(throughCalls ? "through calls" : "in place");
            zan_CMemorySink sink(single.data(), static_cast<std::int32_t>(single.size()));
            zan_CSinkAdapter adapter(sink);
            // The cast gives the conditional one base type, so the stream refers to the chosen
            // sink itself.
            zan_CReadStream stream(throughCalls ? static_cast<zan_CSink&>(adapter) : sink, swap);
            std::vector<double> doublesBack(doubles.size());
            std::vector<std::int16_t> shortsBack(shorts.size());
            std::vector<std::int32_t> intsBack(ints.size());
            stream.ReadArray(doublesBack.data(), static_cast<std::int32_t>(doublesBack.size()));
            stream.ReadArray(shortsBack.data(), static_cast<std::int32_t>(shortsBack.size()));
            stream.ReadArray(intsBack.data(), static_cast<std::int32_t>(intsBack.size()));
            EXPECT_EQ(doublesBack, doubles);
            EXPECT_EQ(shortsBack, shorts);
            EXPECT_EQ(intsBack, ints);
            // Checked on the memory sink in both runs, so reads through the adapter must have
            // consumed it too.
            EXPECT_EQ(sink.GetReadableCount(), 0);
        }
    }
}

// A stored count larger than the bytes left is refused before anything is read or sized.
TEST(Stream, ArrayLongerThanTheSinkIsAFormatError) {
    AssertionRecorder recorder;
    const std::uint8_t bytes[10] = {};
    zan_CMemorySink sink(bytes, 10);
    zan_CReadStream stream(sink, true);
    double values[2];
    // The byte count, 0x7FFFFFF0 * 8, does not fit in 32 bits, where it would wrap to -128 and
    // could pass as small. The array holds only two values, so the refusal must come before any
    // store.
    EXPECT_THROW(stream.ReadArray(values, 0x7FFFFFF0), zan_XFormatError);
    EXPECT_THROW(stream.CheckReadable(11), zan_XFormatError);
    EXPECT_THROW(stream.CheckReadable(-1), zan_XFormatError);
    // Asking for exactly the 10 bytes left is allowed; 11 and -1 are not.
    EXPECT_NO_THROW(stream.CheckReadable(10));
    EXPECT_EQ(sink.GetPosition(), 0);
    // A bad count is an error in the data, reported by the exception alone and not by an
    // assertion.
    EXPECT_TRUE(recorder.Texts().empty());
}

} // namespace
