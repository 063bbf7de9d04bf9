// Tests of the byte sinks and the assertion reporter.
#include "AssertionRecorder.h"

#include "framework/core/zan_CCountingSink.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CLimitingReadSink.h"
#include "framework/core/zan_CLimitingWriteSink.h"
#include "framework/core/zan_CMemorySink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// These texts are compared character by character with what the sinks report, including the number
// and the line break, so a change to a sink's assertion has to be followed here. The death test
// further down repeats the start of the first text.
constexpr const char* kMemoryRead = "zan_CMemorySink @204:\nmPosition + iByteCount <= mLength";
constexpr const char* kMemoryWrite = "zan_CMemorySink @226:\nmPosition + iByteCount <= mCapacity";
constexpr const char* kDequeRead = "zan_CDequeSink @146:\nmPosition + iByteCount <= mDeque.size()";

// Bytes count up from iFirst, so with the default the byte at index i is i + 1, and a test can
// tell from a value which position was read.
std::vector<std::uint8_t> Iota(int iCount, std::uint8_t iFirst = 1) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(iCount));
    std::iota(bytes.begin(), bytes.end(), iFirst);
    return bytes;
}

// Gives the message of an exception of type E, or a fixed text if nothing is thrown, so one
// comparison checks both type and message. An exception of another type is not caught here and
// fails the test.
template <class E> std::string MessageOf(const std::function<void()>& iAction) {
    try {
        iAction();
    } catch (const E& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST(MemorySink, ReadsWritesAndResets) {
    auto bytes = Iota(10);
    zan_CMemorySink sink(bytes.data(), 10, 10);
    std::uint8_t got[4];
    sink.Read(got, 4);
    EXPECT_EQ(got[3], 4);
    EXPECT_EQ(sink.GetReadableCount(), 6);
    EXPECT_EQ(sink.GetPosition(), 4);
    EXPECT_EQ(sink.GetWritableCount(), 6);
    // Reset() drops the length to 0 as well as the position, so nothing is left to read although
    // the buffer still has its bytes.
    sink.Reset();
    EXPECT_EQ(sink.GetLength(), 0);
    EXPECT_EQ(sink.GetPosition(), 0);

    const std::uint8_t three[3] = {0xA, 0xB, 0xC};
    // Capacity 10 with a length of 8. Writing 3 bytes at position 2 ends at 5, inside the length,
    // which stays 8; at position 7 it ends at 10 and the length grows to 10.
    zan_CMemorySink inner(bytes.data(), 10, 8);
    inner.SetPosition(2);
    inner.Write(three, 3);
    EXPECT_EQ(inner.GetLength(), 8);
    EXPECT_EQ(bytes[2], 0xA);
    inner.SetPosition(7);
    inner.Write(three, 3);
    EXPECT_EQ(inner.GetLength(), 10);
    EXPECT_EQ(bytes[9], 0xC);
}

// Each misuse reports the sink's assertion once, throws, and touches nothing outside the buffer (the
// buffers are exact heap blocks, so ASan sees any stray byte).
TEST(MemorySink, PastTheEndReportsAndStaysInside) {
    struct Case {
        // The action gets the sink and a separate scratch buffer to read into or write from; text
        // is the one report expected.
        const char* name;
        std::function<void(zan_CMemorySink&, std::uint8_t*)> action;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"read past length",
         [](zan_CMemorySink& s, std::uint8_t* b) {
             s.SetPosition(6);
             s.Read(b, 5);
         },
         kMemoryRead},
        {"read at negative position",
         [](zan_CMemorySink& s, std::uint8_t* b) {
             // -2 + 2 = 0 satisfies the condition in the reported text, so a negative position has
             // to be refused on its own account.
             s.SetPosition(-2);
             s.Read(b, 2);
         },
         kMemoryRead},
        {"read beyond capacity after SetLength",
         [](zan_CMemorySink& s, std::uint8_t* b) {
             // With the length set to 100, reading 4 bytes at 8 would be within the length, yet it
             // ends at 12 in a buffer of 10, so the capacity has to count for reads too.
             s.SetLength(100);
             s.SetPosition(8);
             s.Read(b, 4);
         },
         kMemoryRead},
        {"read with overflowing count",
         [](zan_CMemorySink& s, std::uint8_t* b) {
             // 5 + 2147483647 does not fit in an int. The check must not be fooled by a sum that
             // wraps to a negative number.
             s.SetPosition(5);
             s.Read(b, 2147483647);
         },
         kMemoryRead},
        {"skip past length", [](zan_CMemorySink& s, std::uint8_t*) { s.Skip(11); }, kMemoryRead},
        {"write past capacity",
         [](zan_CMemorySink& s, std::uint8_t* b) {
             s.SetPosition(8);
             s.Write(b, 3);
         },
         kMemoryWrite},
        {"write with negative count", [](zan_CMemorySink& s, std::uint8_t* b) { s.Write(b, -1); },
         kMemoryWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the texts apart. While it is in place a failed
        // assertion is recorded and the sink goes on to throw, whereas the default reporter ends
        // the process.
        AssertionRecorder recorder;
        auto buffer = std::make_unique<std::uint8_t[]>(10);
        std::uint8_t other[16] = {};
        zan_CMemorySink sink(buffer.get(), 10, 10);
        EXPECT_THROW(c.action(sink, other), std::out_of_range);
        // This has to stop the test on failure, because the next line reads the first text.
        ASSERT_EQ(recorder.Texts().size(), 1u);
        EXPECT_EQ(recorder.Texts()[0], c.text);
    }
}

TEST(MemorySink, ReadOnlyRefusesWrites) {
    AssertionRecorder recorder;
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    // The pointer to const selects the read-only form: all 4 bytes can be read and there is no
    // room to write, so even one byte at position 0 is refused.
    zan_CMemorySink sink(static_cast<const void*>(bytes), 4);
    EXPECT_EQ(sink.GetReadableCount(), 4);
    EXPECT_EQ(sink.GetWritableCount(), 0);
    EXPECT_THROW(sink.Write(bytes, 1), std::out_of_range);
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{kMemoryWrite});
}

TEST(MemorySinkDeathTest, DefaultReporterAborts) {
    std::uint8_t byte = 0;
    zan_CMemorySink sink(&byte, 1, 1);
    // The read runs in a child process, whose error output is matched against the text, so the
    // abort does not end the test program. There is deliberately no recorder here.
    EXPECT_DEATH(sink.Read(&byte, 2), "Assertion Failure\nzan_CMemorySink @204:");
}

TEST(DequeSink, GrowsShrinksAndFillsGaps) {
    zan_CDequeSink sink;
    const std::uint8_t two[2] = {7, 8};
    sink.Write(two, 2);
    sink.SetPosition(5);
    const std::uint8_t one = 9;
    // Writing at 5 when the length is 2 fills positions 2 to 4 with zeros and makes the length 6.
    sink.Write(&one, 1);
    EXPECT_EQ(sink.GetBytes(), (std::vector<std::uint8_t>{7, 8, 0, 0, 0, 9}));
    EXPECT_EQ(sink.GetPosition(), 6);

    // Shortening does not pull the position back: it stays at 6, and the readable count is 0
    // rather than 3 - 6. Growing again fills with zeros, so the old 9 does not reappear.
    sink.SetLength(3);
    EXPECT_EQ(sink.GetPosition(), 6);
    EXPECT_EQ(sink.GetReadableCount(), 0);
    sink.SetLength(8);
    EXPECT_EQ(sink.GetBytes(), (std::vector<std::uint8_t>{7, 8, 0, 0, 0, 0, 0, 0}));

    sink.SetPosition(1);
    sink.Write(two, 2); // overwrites, never inserts
    EXPECT_EQ(sink.GetLength(), 8);
    EXPECT_EQ(sink.GetBytes()[2], 8);
    EXPECT_EQ(sink.GetWritableCount(), 2147483647);

    // Its own bytes, written at its end while it grows.
    sink.SetPosition(8);
    const std::vector<std::uint8_t> before = sink.GetBytes();
    // The source is the sink's own storage, which can move while the sink grows from 8 to 16
    // bytes. The copy in before shows what the second half must hold.
    sink.Write(sink.GetBytes().data(), 8);
    EXPECT_EQ(sink.GetLength(), 16);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), sink.GetBytes().begin() + 8));

    sink.Reset();
    EXPECT_EQ(sink.GetLength(), 0);
    EXPECT_EQ(sink.GetPosition(), 0);
}

TEST(DequeSink, ReadPastTheEndReports) {
    AssertionRecorder recorder;
    zan_CDequeSink sink;
    const std::uint8_t bytes[3] = {1, 2, 3};
    sink.Write(bytes, 3);
    sink.SetPosition(1);
    std::uint8_t got[8] = {};
    // 1 + 3 = 4 is past the length of 3. A refused Read() or Skip() leaves the position at 1, so
    // the shorter read below still gets the bytes 2 and 3.
    EXPECT_THROW(sink.Read(got, 3), std::out_of_range);
    EXPECT_THROW(sink.Skip(3), std::out_of_range);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{kDequeRead, kDequeRead}));
    EXPECT_EQ(sink.GetPosition(), 1);
    sink.Read(got, 2);
    EXPECT_EQ(got[1], 3);
}

TEST(LimitingReadSink, StopsAtTheLimit) {
    auto bytes = Iota(10);
    zan_CMemorySink inner(bytes.data(), 10, 10);
    zan_CLimitingReadSink sink(inner, 4);
    EXPECT_EQ(sink.GetReadableCount(), 4);
    std::uint8_t got[6] = {};
    // The read delivers the 4 bytes up to the limit and throws only then, so got[3] is filled,
    // got[4] keeps its 0 and the inner sink stands at 4.
    EXPECT_EQ(MessageOf<std::underflow_error>([&] { sink.Read(got, 6); }),
              "zan_CLimitingReadSink - underflow");
    EXPECT_EQ(got[3], 4);
    EXPECT_EQ(got[4], 0);
    EXPECT_EQ(sink.GetLength(), 0);
    EXPECT_EQ(inner.GetPosition(), 4);
    // Writing through a read sink always fails and must not move the inner position.
    EXPECT_EQ(MessageOf<std::overflow_error>([&] { sink.Write(got, 1); }),
              "zan_CLimitingReadSink - overflow");
    EXPECT_EQ(inner.GetPosition(), 4);
    EXPECT_EQ(sink.GetWritableCount(), 0);
}

TEST(LimitingReadSink, DestructionSkipsToTheLimit) {
    auto bytes = Iota(10);
    zan_CMemorySink inner(bytes.data(), 10, 10);
    inner.SetPosition(1);
    {
        zan_CLimitingReadSink sink(inner, 5);
        std::uint8_t got[2];
        // Two of the five bytes are read; the destructor skips the other three, so the inner sink
        // ends at 1 + 5 = 6 however much was read.
        sink.Read(got, 2);
    }
    EXPECT_EQ(inner.GetPosition(), 6);

    // Only 3 bytes left from where the sink begins: destruction stops at the end without failing.
    AssertionRecorder recorder;
    inner.SetPosition(7);
    { zan_CLimitingReadSink sink(inner, 5); }
    EXPECT_EQ(inner.GetPosition(), 10);
    EXPECT_TRUE(recorder.Texts().empty());

    // Nested limits: the outer one still ends at its own limit.
    inner.SetPosition(0);
    {
        // The nested sink takes 3 bytes out of the outer limit of 8, which leaves 5. The outer
        // destructor then skips those, up to position 8.
        zan_CLimitingReadSink outer(inner, 8);
        { zan_CLimitingReadSink level(outer, 3); }
        EXPECT_EQ(inner.GetPosition(), 3);
        EXPECT_EQ(outer.GetLength(), 5);
    }
    EXPECT_EQ(inner.GetPosition(), 8);
}

// A restarted sink behaves as a new one made where the old one's limit ended: the rest of the old limit is
// skipped and reading stops at the new one, in the window and past it.
TEST(LimitingReadSink, RestartSkipsTheRestAndTakesTheNewLimit) {
    auto bytes = Iota(10);
    zan_CMemorySink inner(bytes.data(), 10, 10);
    zan_CLimitingReadSink sink(inner, 4);
    std::uint8_t got[4] = {};
    sink.ReadDirect(got, 1);
    // One of the first four bytes was read, so three are skipped before the new limit of 2 begins
    // at position 4. The following read gets the bytes 5 and 6 and then fails.
    sink.Restart(2);
    EXPECT_EQ(inner.GetPosition(), 4);
    EXPECT_EQ(sink.GetReadableCount(), 2);
    EXPECT_EQ(MessageOf<std::underflow_error>([&] { sink.ReadDirect(got, 3); }),
              "zan_CLimitingReadSink - underflow");
    EXPECT_EQ(got[1], 6);
    EXPECT_EQ(inner.GetPosition(), 6);

    // A limit of nothing reads nothing; one past the inner end stops at the end when skipped.
    sink.Restart(0);
    EXPECT_FALSE(sink.HasReadable(1));
    sink.Restart(9);
    // The limit is 9 but the inner sink has only 4 bytes left after position 6, and the smaller
    // number is reported.
    EXPECT_EQ(sink.GetReadableCount(), 4);
    sink.Restart(1);
    EXPECT_EQ(inner.GetPosition(), 10);
    EXPECT_EQ(sink.GetReadableCount(), 0);
}

TEST(LimitingWriteSink, StopsAtTheLimitAndFillsWithZeros) {
    zan_CDequeSink inner;
    const auto bytes = Iota(8, 0x11);
    {
        zan_CLimitingWriteSink sink(inner, 6);
        EXPECT_EQ(sink.GetWritableCount(), 6);
        // Four of six bytes are written; the destructor adds two zeros, so the inner sink always
        // receives the full limit if it has room.
        sink.Write(bytes.data(), 4);
        EXPECT_EQ(MessageOf<std::underflow_error>([&] {
                      std::uint8_t b;
                      sink.Read(&b, 1);
                  }),
                  "zan_CLimitingWriteSink - underflow");
    }
    EXPECT_EQ(inner.GetBytes(), (std::vector<std::uint8_t>{0x11, 0x12, 0x13, 0x14, 0, 0}));

    inner.Reset();
    {
        zan_CLimitingWriteSink sink(inner, 6);
        // As with reading, the six bytes that fit are written before the exception. Nothing
        // remains then, so the destructor adds no zeros.
        EXPECT_EQ(MessageOf<std::overflow_error>([&] { sink.Write(bytes.data(), 8); }),
                  "zan_CLimitingWriteSink - overflow");
        EXPECT_EQ(sink.GetRemaining(), 0);
    }
    EXPECT_EQ(inner.GetBytes(), (std::vector<std::uint8_t>{0x11, 0x12, 0x13, 0x14, 0x15, 0x16}));

    // An inner sink that takes fewer bytes than the limit: the fill stops there, quietly.
    AssertionRecorder recorder;
    auto buffer = std::make_unique<std::uint8_t[]>(3);
    // Capacity 3 and length 0, so the fill of 10 zeros can place only three.
    zan_CMemorySink small(buffer.get(), 3, 0);
    { zan_CLimitingWriteSink sink(small, 10); }
    EXPECT_EQ(small.GetLength(), 3);
    EXPECT_TRUE(recorder.Texts().empty());
}

TEST(CountingSink, CountsWhatIsWritten) {
    zan_CCountingSink sink;
    const std::uint8_t bytes[5] = {};
    sink.Write(bytes, 3);
    // The source is never looked at, only its count added, so a null pointer is accepted: 3 + 5 =
    // 8.
    sink.Write(nullptr, 5);
    EXPECT_EQ(sink.GetLength(), 8);
    EXPECT_EQ(sink.GetWritableCount(), 2147483647);
    EXPECT_EQ(sink.GetReadableCount(), 0);
    EXPECT_FALSE(sink.CanRead());
    std::uint8_t untouched = 0x5A;
    // Reading neither throws nor writes to the buffer, unlike the other sinks, so a caller has to
    // ask CanRead() to know that it got nothing.
    sink.Read(&untouched, 1);
    EXPECT_EQ(untouched, 0x5A);
    sink.Reset();
    EXPECT_EQ(sink.GetLength(), 0);
}

} // namespace
