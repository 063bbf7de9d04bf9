// Tests of the interchange formats, items, descriptor, client cache, source and the reference codec.
#include "AssertionRecorder.h"
#include "InterchangeTestSupport.h"

#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

using interchangetest::FakeClient;

namespace {

// Exercises clipboard and drag data from the naming of formats up to the component reference
// codec, using in-memory fakes for the platform and the client. Bytes travel from an item into
// zan_CInterchangeSource, from there to FakePlatform's clipboard, and come back through a
// FakeClient whose fetch counts reveal what the client cache did. The codec tests write into a
// deque sink and read back through an item or a bare byte range. The helper here takes an explicit
// size, so zero bytes inside a literal survive the conversion.
std::vector<std::uint8_t> Bytes(const char* iText, std::size_t iSize) {
    return std::vector<std::uint8_t>(iText, iText + iSize);
}

class FakePlatform : public zan_MInterchangePlatform {
public:
    // Installs itself as the process-wide platform and the destructor resets that to null, so two
    // of these must not overlap, and code running before the construction sees no platform from
    // here.
    FakePlatform() { zan_SetInterchangePlatform(this); }
    ~FakePlatform() override { zan_SetInterchangePlatform(nullptr); }
    // Every clipboard entry goes into item 0, because a clipboard holds one thing in several
    // formats. The bytes are copied, so mClipboard stays usable, and each call gives a new client
    // with an empty cache.
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override {
        auto client = std::make_unique<FakeClient>();
        for (auto& item : mClipboard)
            client->Set(0, item.formatCode, std::string(item.medium.bytes.begin(), item.medium.bytes.end()));
        return client;
    }
    // Replaces the whole clipboard; nothing of an earlier put remains.
    void PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) override { mClipboard = std::move(iItems); }
    bool DetectDrag(const zan_CMouseEvent&) override { return false; }
    std::uint32_t DoDragDrop(zan_CInterchangeSource&, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        return 0;
    }
    std::vector<zan_SInterchangeItem> mClipboard;
};

} // namespace

TEST(InterchangeFormats, MapToPlatformFormatsAndBack) {
    struct Case {
        std::uint32_t code;
        const char* format;
    };
    // Letter codes are spelled out after the prefix, while "TB  " contains spaces and falls back
    // to # and eight hex digits: T, B, space, space are 54 42 20 20. The number 7 is padded the
    // same way to #00000007.
    const Case cases[] = {
        {zan_kTextFormat, "text/plain;charset=utf-8"},
        {zan_kBitmapFormat, "image/png"},
        {zan_kPictureFormat, "image/emf"},
        {zan_kFileFormat, "text/uri-list"},
        {zan_kDragDescriptorFormat, "application/x-veltra-Zdrg"},
        {zan_FourCC("DCar"), "application/x-veltra-DCar"},
        {zan_FourCC("CmRf"), "application/x-veltra-CmRf"},
        {zan_FourCC("TB  "), "application/x-veltra-#54422020"},
        {7, "application/x-veltra-#00000007"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zan_FourCCToClipFormat(c.code), c.format);
        EXPECT_EQ(zan_ClipFormatToFourCC(c.format), c.code) << c.format;
    }
    // Text without the charset parameter is accepted on the way in, though the way out writes the
    // longer name, so this pair does not round-trip.
    EXPECT_EQ(zan_ClipFormatToFourCC("text/plain"), zan_kTextFormat);
    // Each of these must answer 0: a foreign type, an empty name, three characters instead of
    // four, a bare space, a hex form ending in the non-digit g, and a known name with something
    // appended, which rules out prefix matching.
    for (const char* other : {"text/html", "application/x-veltra-", "application/x-veltra-Zdr",
                              "application/x-veltra-Zd g", "application/x-veltra-#5a74787g", "image/emf2"})
        EXPECT_EQ(zan_ClipFormatToFourCC(other), 0u) << other;
}

TEST(InterchangeItems, ReceivedTextStopsAtTheFirstZeroByte) {
    // The ten bytes not listed are zero. The x and y after the first zero tell two rules apart:
    // cutting at the first zero leaves 3 bytes, while stripping trailing zeros would leave 6.
    const char block[16] = {'a', 'b', 'c', 0, 'x', 'y'};
    auto text = zan_MakeHandleFormatDataFromHandle(zan_kTextFormat, Bytes(block, 16));
    EXPECT_EQ(text->GetSize(), 3u);
    EXPECT_EQ(std::memcmp(text->GetData(), "abc", 3), 0);
    // Text without a terminator keeps its full length, so the search for a zero has to stop at the
    // end of the block.
    EXPECT_EQ(zan_MakeHandleFormatDataFromHandle(zan_kTextFormat, Bytes("abcdefgh", 8))->GetSize(), 8u);
    // The cut depends on the format code: the same block under a non-text code keeps all 16 bytes.
    EXPECT_EQ(zan_MakeHandleFormatDataFromHandle(zan_FourCC("DCar"), Bytes(block, 16))->GetSize(), 16u);
    // The sender's own bytes are kept whole.
    EXPECT_EQ(zan_MakeHandleFormatDataFromBytes(zan_kTextFormat, block, 16)->GetSize(), 16u);
}

TEST(InterchangeItems, DetachingHandsTheBytesOverAndEmptiesTheItem) {
    auto item = zan_MakeHandleFormatDataFromBytes(zan_FourCC("DCar"), "12345", 5);
    ASSERT_TRUE(item->IsHandleData());
    zan_SInterchangeMedium medium;
    item->DetachMedium(medium);
    EXPECT_EQ(medium.kind, zan_SInterchangeMedium::kMemory);
    EXPECT_EQ(medium.bytes, Bytes("12345", 5));
    // The item stays a valid object after the hand-over, but answers as empty, with a null data
    // pointer.
    EXPECT_EQ(item->GetSize(), 0u);
    EXPECT_EQ(item->GetData(), nullptr);
    EXPECT_TRUE(item->GetBlock().empty());
}

TEST(DragDescriptor, PacksToFortyLittleEndianBytes) {
    // The constructor argument is the window token, which appears as the third packed word.
    zan_CDragDescriptor descriptor(0x11223344);
    descriptor.mProcessId = 0x01020304;
    descriptor.mObjectKey = 7;
    descriptor.mFrame = 0x100;
    descriptor.mView = 0x200;
    descriptor.mModifiers = 0x09;
    descriptor.mStartH = -2;
    descriptor.mStartV = 300;
    // Ten 32-bit words make the 40 bytes, low byte first. Negative values use two's complement, so
    // -2 is FFFFFFFE, and 300 is 0x12C, stored as 2C 01 00 00.
    const zan_CDragDescriptor::Bytes expected = {
        0x04, 0x03, 0x02, 0x01, // process id
        0x07, 0x00, 0x00, 0x00, // object key
        0x44, 0x33, 0x22, 0x11, // window token
        0x00, 0x01, 0x00, 0x00, // frame token
        0x00, 0x02, 0x00, 0x00, // view token
        0x09, 0x00, 0x00, 0x00, // modifiers: primary button, Control
        0xFE, 0xFF, 0xFF, 0xFF, // start h -2
        0x2C, 0x01, 0x00, 0x00, // start v 300
        0x00, 0x00, 0x00, 0x00, // reserved
        0x00, 0x00, 0x00, 0x00, // reserved
    };
    EXPECT_EQ(descriptor.Pack(), expected);
    const auto back = zan_CDragDescriptor::Unpack(expected.data(), 40);
    ASSERT_TRUE(back.has_value());
    // Packing the unpacked descriptor again compares every field in one step.
    EXPECT_EQ(back->Pack(), expected);
    // A block one byte short and a null pointer both give an empty optional instead of a partly
    // filled descriptor.
    EXPECT_FALSE(zan_CDragDescriptor::Unpack(expected.data(), 39).has_value());
    EXPECT_FALSE(zan_CDragDescriptor::Unpack(nullptr, 40).has_value());
    // A new descriptor takes the id of the running process, which is why the packing test
    // overwrites that field to get known bytes.
    EXPECT_EQ(zan_CDragDescriptor(5).mProcessId, static_cast<std::uint32_t>(::getpid()));
}

TEST(DragDescriptor, SameTestsNeedTheReceiversKeysAndTheCoarserTest) {
    zan_CDragDescriptor own(10);
    own.mObjectKey = 3;
    own.mFrame = 20;
    own.mView = 30;
    zan_CDragDescriptor sent = own;
    EXPECT_TRUE(own.IsSameObject(sent));
    EXPECT_TRUE(own.IsSameView(sent));

    zan_CDragDescriptor keyless = own;
    // The view token stays 30 on both sides, so the view test below can fail through the zeroed
    // frame alone.
    keyless.mObjectKey = 0;
    keyless.mFrame = 0;
    zan_CDragDescriptor sentKeyless = keyless;
    EXPECT_FALSE(keyless.IsSameObject(sentKeyless)); // 0 on the receiver's side never matches
    EXPECT_FALSE(keyless.IsSameFrame(sentKeyless));
    EXPECT_FALSE(keyless.IsSameView(sentKeyless)); // the view test needs the frame test

    zan_CDragDescriptor otherProcess = own;
    // The keys still agree, but they mean something only within one process, so a differing
    // process id defeats the object and frame tests too.
    otherProcess.mProcessId = own.mProcessId + 1;
    EXPECT_FALSE(own.IsSameProcess(otherProcess));
    EXPECT_FALSE(own.IsSameObject(otherProcess));
    EXPECT_FALSE(own.IsSameFrame(otherProcess));

    zan_CDragDescriptor otherWindow = own;
    otherWindow.mWindow = 11;
    EXPECT_TRUE(own.IsSameObject(otherWindow)); // the same document in another window
    EXPECT_FALSE(own.IsSameFrame(otherWindow));
}

TEST(InterchangeClient, FetchesOncePerFormatAndIndexAndCachesMisses) {
    FakeClient client;
    client.Add(zan_kTextFormat, "hi");
    // The client keeps ownership of what it returns, and a repeated request answers the same
    // pointer without another fetch.
    zan_CInterchangeFormatData* first = client.GetFormatData(zan_kTextFormat, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(client.GetFormatData(zan_kTextFormat, 0), first);
    EXPECT_EQ(client.GetItemSize(zan_kTextFormat, 0), 2u);
    EXPECT_EQ(client.mFetches[zan_kTextFormat], 1);
    (void)client.GetFormatData(zan_kTextFormat, 1); // another index is another key (and another item)
    EXPECT_EQ(client.mFetches[zan_kTextFormat], 2);

    EXPECT_EQ(client.GetFormatData(zan_kFileFormat, 0), nullptr);
    EXPECT_EQ(client.GetFormatData(zan_kFileFormat, 0), nullptr);
    EXPECT_EQ(client.GetItemSize(zan_kFileFormat, 0), 0u);
    EXPECT_EQ(client.mFetches[zan_kFileFormat], 1);
    // The miss is cached, but the format test still asks the data.
    client.Set(0, zan_kFileFormat, "file:///a");
    EXPECT_TRUE(client.HasFormat(zan_kFileFormat, 0));

    std::unique_ptr<zan_CInterchangeFormatData> out;
    // Hands the cached object itself to the caller, so no fetch is added, and drops the cache
    // entry, so the next request fetches anew and the count goes from 2 to 3.
    client.GetFormatDataOut(out, zan_kTextFormat, 0);
    EXPECT_EQ(out.get(), first);
    EXPECT_EQ(client.mFetches[zan_kTextFormat], 2);
    EXPECT_NE(client.GetFormatData(zan_kTextFormat, 0), nullptr);
    EXPECT_EQ(client.mFetches[zan_kTextFormat], 3);
    client.GetFormatDataOut(out, zan_kBitmapFormat, 0); // not cached: fetched straight to the caller
    // The miss overwrites the text item that out held, so first must not be used from here on.
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(client.GetFormatData(zan_kBitmapFormat, 0), nullptr);
    // A miss through GetFormatDataOut leaves nothing in the cache, so the GetFormatData call after
    // it fetches a second time.
    EXPECT_EQ(client.mFetches[zan_kBitmapFormat], 2);
}

TEST(InterchangeClient, EmptyDataAndPositionsBeyondTheLast) {
    FakeClient client;
    EXPECT_TRUE(client.IsEmpty());
    EXPECT_FALSE(client.HasFormat(zan_kTextFormat, 0));
    // A format with no bytes still counts as present; presence is a matter of the table entry, not
    // of its size.
    client.Add(zan_FourCC("DCar"), "");
    // Position 1 is one past the single format and gives an empty name.
    EXPECT_EQ(client.GetClipFormatAt(1, 0), "");
    EXPECT_TRUE(client.HasClipFormat("application/x-veltra-DCar", 0));
}

TEST(InterchangeSource, TakesMediaReplacesRepeatedFormatsAndFillsTheClipboard) {
    zan_CInterchangeSource source;
    auto a = zan_MakeHandleFormatDataFromBytes(zan_kTextFormat, "one", 3);
    auto b = zan_MakeHandleFormatDataFromBytes(zan_FourCC("DCar"), "xy", 2);
    auto c = zan_MakeHandleFormatDataFromBytes(zan_kTextFormat, "two", 3);
    source.AddItem(*a);
    source.AddItem(*b);
    // The second text item takes the place of the first instead of being appended, so text stays
    // at index 0 and the list has two entries.
    source.AddItem(*c);
    EXPECT_EQ(a->GetSize(), 0u);
    ASSERT_EQ(source.GetItems().size(), 2u);
    EXPECT_EQ(source.GetItems()[0].medium.bytes, Bytes("two", 3));
    EXPECT_EQ(source.GetItems()[1].formatCode, zan_FourCC("DCar"));

    // No platform is installed yet. The throw must leave the items in the source, since the next
    // put delivers them.
    EXPECT_THROW(source.PutOnClipboard(), zan_XPlatformError);
    FakePlatform platform;
    source.PutOnClipboard();
    EXPECT_TRUE(source.GetItems().empty());
    auto client = zan_NewClipboardClient();
    ASSERT_NE(client->GetFormatData(zan_kTextFormat, 0), nullptr);
    EXPECT_EQ(client->GetItemSize(zan_FourCC("DCar"), 0), 2u);
}

TEST(ComponentRefFormat, RoundTripsThroughAnItem) {
    const zan_CComponentReference sent(5, 9);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, false);
    zan_CComponentRefFormat(&sent).WriteTo(out);
    // Pins the written length, so a change of the stored layout shows up here even if reading and
    // writing still agree.
    EXPECT_EQ(sink.GetLength(), 18);
    auto item = zan_MakeHandleFormatDataFromHandle(zan_FourCC("CmRf"), sink.TakeBytes());
    zan_CInterchangeDataSink in(*item);
    zan_CReadStream stream(in, false);
    zan_CComponentReference received;
    zan_CComponentRefFormat(&received).ReadFrom(stream);
    EXPECT_EQ(received, sent);
}

TEST(ComponentRefFormat, RandomBytesFailOnlyWithFormatErrors) {
    AssertionRecorder assertions;
    const zan_CComponentReference sent(5, 9);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, false);
    sent.Write(out);
    const std::vector<std::uint8_t> good = sink.GetBytes();
    // A constant seed makes a failing round reproducible.
    std::mt19937 random(1234);
    int failures = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bytes = good;
        if (round % 2 == 0) {
            // Even rounds are noise of 0 to 39 bytes.
            bytes.resize(random() % 40);
            for (auto& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
        } else {
            // Odd rounds keep a prefix of a good record, possibly all of it, and flip one bit,
            // which gets further into the reader than noise does.
            bytes.resize(random() % (good.size() + 1));
            if (!bytes.empty())
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        zan_CInterchangeDataSink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(in, false);
        // Starts from a value other than the sent (5, 9), so a partial write by a failing read is
        // noticed.
        zan_CComponentReference received(1, 1);
        // A damaged record may still read as some valid reference, so success is accepted. An
        // exception of another type is not caught and fails the test.
        try {
            zan_CComponentRefFormat(&received).ReadFrom(stream);
        } catch (const zan_XFormatError&) {
            ++failures;
            EXPECT_EQ(received, zan_CComponentReference(1, 1)); // a failed read leaves the target alone
        }
    }
    // Guards against a loop that passes without having met a single rejected input.
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(assertions.Texts().empty());
}
