// Tests of the text component's model: its stored form and the text it reads back.
#include "framework/ui/text/zan_CTextComponent.h"
#include "framework/ui/text/zan_CTextContent.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

Bytes Capture(const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iWrite(stream);
    Bytes bytes(static_cast<size_t>(sink.GetLength()));
    sink.SetPosition(0);
    if (!bytes.empty())
        sink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

void Replay(const Bytes& iBytes, const std::function<void(zan_CReadStream&)>& iRead) {
    zan_CDequeSink sink;
    sink.Write(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream stream(sink, true);
    iRead(stream);
    EXPECT_EQ(sink.GetPosition(), sink.GetLength());
}

std::string RoundTrip(const std::string& iText) {
    zan_CTextContent content{zan_CString(iText)};
    const Bytes bytes = Capture([&](zan_CWriteStream& s) { content.Write(s); });
    zan_CTextContent read;
    Replay(bytes, [&](zan_CReadStream& s) { read.Read(s); });
    return read.GetText().ToStdString();
}
} // namespace

TEST(TextComponent, StoredTextSurvivesWithAccentsAndNormalisedLineEnds) {
    const zan_CStorageSpec spec(0, 0, nullptr);
    auto component = zan_CTextComponent::Create(spec);
    auto* text = static_cast<zan_CTextComponent&>(*component).GetTextContent();
    ASSERT_NE(text, nullptr);
    text->SetText(zan_CString("Caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC 5"));
    const Bytes bytes = Capture([&](zan_CWriteStream& s) { component->WriteTo(s, spec); });
    auto read = zan_CTextComponent::Create(spec);
    Replay(bytes, [&](zan_CReadStream& s) { read->ReadFrom(s, spec); });
    EXPECT_EQ(static_cast<zan_CTextComponent&>(*read).GetTextContent()->GetText().ToStdString(),
              "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC 5");

    EXPECT_EQ(RoundTrip("a\rb\nc\r\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(RoundTrip("x\x01y\tz\x7F"), "xy\tz");
}

TEST(TextComponent, ContentLevelSizesFollowTheStringForm) {
    struct Case {
        std::size_t length;
        std::int32_t levelSize;
    };
    for (const Case& c : {Case{0, 5}, Case{126, 131}, Case{127, 136}}) {
        zan_CTextContent content{zan_CString(std::string(c.length, 'a'))};
        EXPECT_EQ(content.GetLevelSize(), c.levelSize) << c.length;
        const Bytes level = Capture([&](zan_CWriteStream& s) { content.WriteLevel(s); });
        EXPECT_EQ(static_cast<std::int32_t>(level.size()), c.levelSize);
    }
    const Bytes empty = Capture([&](zan_CWriteStream& s) { zan_CTextContent().WriteLevel(s); });
    EXPECT_EQ(empty, (Bytes{0, 0, 0, 0, 0})); // format 0, length byte 0

    // A later format number reads as an empty text.
    zan_CTextContent content{zan_CString("kept")};
    Bytes bytes = Capture([&](zan_CWriteStream& s) { content.Write(s); });
    bytes[bytes.size() - 6] = 0x01; // the format number's low byte (before the length byte and 4 bytes): 1
    zan_CTextContent read{zan_CString("old")};
    Replay(bytes, [&](zan_CReadStream& s) { read.Read(s); });
    EXPECT_TRUE(read.GetText().IsEmpty());
}
