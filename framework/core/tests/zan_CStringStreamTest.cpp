// Tests of the stream form of zan_CString.
#include "AssertionRecorder.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const zan_CString& iString, bool iSwap) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, iSwap);
    stream << iString;
    return sink.GetBytes();
}

zan_CString Text(int iLength) {
    std::string text;
    for (int i = 0; i < iLength; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return zan_CString(text);
}

Bytes Concat(Bytes iHead, const zan_CString& iTail) {
    iHead.insert(iHead.end(), iTail.View().begin(), iTail.View().end());
    return iHead;
}

TEST(zan_CStringStream, FormIsByteExactAtEveryLengthBoundary) {
    struct SCase {
        int length;
        Bytes headSwapped;   // length byte, and the 32-bit length big-endian
        Bytes headUnswapped; // the same with the 32-bit length little-endian
    };
    const SCase cases[] = {
        {0, {0x00}, {0x00}},
        {3, {0x03}, {0x03}},
        // Around the longest text held inside the object.
        {14, {0x0E}, {0x0E}},
        {15, {0x0F}, {0x0F}},
        {16, {0x10}, {0x10}},
        {126, {0x7E}, {0x7E}},
        {127, {0x7F, 0x00, 0x00, 0x00, 0x7F}, {0x7F, 0x7F, 0x00, 0x00, 0x00}},
        {200, {0x7F, 0x00, 0x00, 0x00, 0xC8}, {0x7F, 0xC8, 0x00, 0x00, 0x00}},
        {70000, {0x7F, 0x00, 0x01, 0x11, 0x70}, {0x7F, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.length);
        const zan_CString text = Text(c.length);
        const Bytes swapped = Written(text, true);
        EXPECT_EQ(swapped, Concat(c.headSwapped, text));
        EXPECT_EQ(Written(text, false), Concat(c.headUnswapped, text));
        EXPECT_EQ(text.GetStreamedSize(), static_cast<std::int32_t>(swapped.size()));

        // Read over a short text and over a long one, whose own bytes are refilled.
        for (const char* previous : {"previous", "a previous text longer than any held inside"}) {
            zan_CMemorySink sink(swapped.data(), static_cast<std::int32_t>(swapped.size()));
            zan_CReadStream stream(sink, true);
            zan_CString back(previous);
            stream >> back;
            EXPECT_EQ(back, text);
            EXPECT_EQ(back.CStr()[c.length], '\0');
            EXPECT_EQ(sink.GetPosition(), static_cast<std::int32_t>(swapped.size()));
        }
    }
    EXPECT_EQ(Written(zan_CString("abc"), true), (Bytes{0x03, 0x61, 0x62, 0x63}));
}

TEST(zan_CStringStream, WriteCharsWritesTheBytesAlone) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    zan_CString().WriteChars(stream);
    zan_CString(std::string("a\0b", 3)).WriteChars(stream);
    EXPECT_EQ(sink.GetBytes(), (Bytes{0x61, 0x00, 0x62}));
}

TEST(zan_CStringStream, UnusualLengthsRead) {
    struct SCase {
        const char* name;
        Bytes data;
        const char* text;
        int consumed;
    };
    const SCase cases[] = {
        // 7F, then -1 as a 32-bit length: empty, nothing more read.
        {"negative length", {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0x61}, "", 5},
        // A lead byte of 128 or more counts by its low seven bits and brings one unused byte.
        {"lead 0x82", {0x82, 0xEE, 0x61, 0x62, 0x63}, "ab", 4},
        {"lead 0xFF", {0xFF, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x7A, 0x7A}, "z", 7},
        {"lead 0x80", {0x80, 0xEE, 0x61}, "", 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        zan_CMemorySink sink(c.data.data(), static_cast<std::int32_t>(c.data.size()));
        zan_CReadStream stream(sink, true);
        zan_CString back("previous");
        back.ReadFrom(stream);
        EXPECT_EQ(back, zan_CString(c.text));
        EXPECT_EQ(sink.GetPosition(), c.consumed);
    }
}

TEST(zan_CStringStream, LengthBeyondTheDataIsAFormatErrorBeforeReading) {
    AssertionRecorder recorder;
    // 7F, then 0x7FFFFFF0, then 5 bytes where 2 GB are announced.
    const Bytes data{0x7F, 0x7F, 0xFF, 0xFF, 0xF0, 0x61, 0x62, 0x63, 0x64, 0x65};
    zan_CMemorySink sink(data.data(), static_cast<std::int32_t>(data.size()));
    zan_CReadStream stream(sink, true);
    zan_CString back("previous");
    EXPECT_THROW(back.ReadFrom(stream), zan_XFormatError);
    EXPECT_TRUE(back.IsEmpty());
    EXPECT_EQ(sink.GetPosition(), 5); // the bytes were not touched

    // One byte short of the length byte's promise.
    const Bytes shortData{0x04, 0x61, 0x62, 0x63};
    zan_CMemorySink shortSink(shortData.data(), static_cast<std::int32_t>(shortData.size()));
    zan_CReadStream shortStream(shortSink, true);
    EXPECT_THROW(back.ReadFrom(shortStream), zan_XFormatError);
    EXPECT_TRUE(recorder.Texts().empty());
}

} // namespace
