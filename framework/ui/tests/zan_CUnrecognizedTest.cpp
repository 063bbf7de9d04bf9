// The placeholders for component and frame kinds this version does not know.
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/ui/zan_CUnrecognizedComponent.h"
#include "framework/ui/zan_CUnrecognizedFrame.h"

#include "framework/core/tests/ComponentTestKinds.h"

#include <gtest/gtest.h>

#include <vector>

using namespace componenttest;

// A known component is written out, read back by the placeholder and written again; the two byte
// sequences must be equal, so nothing of a kind the program cannot interpret gets lost on saving.
TEST(zan_CUnrecognizedComponent, KeepsTheStoredFormAndWritesItBack) {
    CKind known(nullptr, true);
    // A value set on purpose, so content that was dropped or reset on the way would show up in the
    // byte comparison.
    static_cast<CValueContent*>(known.GetContent())->mValue = 99;
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    known.WriteTo(out, kSpec);
    const auto original = Bytes(sink);

    COwner owner;
    // The owner travels in the storage spec: the placeholder created from it reports this owner
    // below.
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &owner);
    auto placeholder = zan_CUnrecognizedComponent::Create(spec);
    auto& unknown = static_cast<zan_CUnrecognizedComponent&>(*placeholder);
    // The caller supplies the class code of the component that the placeholder stands for. It is
    // reported as the stored class code, while the archive ID stays 0xFFFFFFFF.
    unknown.SetOriginalClassCode(CKind::kClassID);
    zan_CReadStream in(sink, true);
    unknown.ReadFrom(in, spec);
    EXPECT_TRUE(unknown.KeepsStoredForm());
    EXPECT_EQ(unknown.GetStoredClassCode(), CKind::kClassID);
    EXPECT_EQ(unknown.GetArchiveID(), 0xFFFFFFFFu);
    EXPECT_EQ(unknown.GetOwner(), &owner);

    zan_CDequeSink again;
    zan_CWriteStream out2(again, true);
    unknown.WriteTo(out2, spec);
    EXPECT_EQ(Bytes(again), original);
    // The announced size must match the bytes really written, here the length of the original.
    EXPECT_EQ(unknown.GetStorageSize(spec), static_cast<std::int32_t>(original.size()));
}

// With the stream in the other byte order the placeholder does not keep the raw bytes. It decodes
// the level it shares with all components and drops the levels of the unknown kind.
TEST(zan_CUnrecognizedComponent, ReadInAnotherByteOrderKeepsOnlyTheSharedLevel) {
    CKind known(nullptr, false);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, false);
    known.WriteTo(out, kSpec);
    sink.SetPosition(0);
    auto placeholder = zan_CUnrecognizedComponent::Create(kSpec);
    zan_CReadStream in(sink, false);
    placeholder->ReadFrom(in, kSpec);
    // The whole record is consumed, dropped levels included, so whatever followed it in a stream
    // would be read from the right place.
    EXPECT_EQ(sink.GetReadableCount(), 0);
    EXPECT_EQ(placeholder->GetStoredClassCode(), 0xFFFFFFFFu);

    zan_CDequeSink again;
    // Written in the opposite order to the one read, so the shared level must have been decoded:
    // the count of two levels comes out as 00 00 00 02, high byte first.
    zan_CWriteStream out2(again, true);
    placeholder->WriteTo(out2, kSpec);
    // The headers of both levels come first, six bytes each, then the data: 4 + 6 + 6 + 1 + 1 + 10
    // = 28 bytes.
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x00, 0x02,                                   // record: two levels
        'Z',  'C',  'm',  'p',  0x00, 0x01,                       // ZCmp
        0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,                       // the placeholder's own empty level
        0x00,                                                     // ZCmp's empty string
        0x01,                                                     // its plain content follows
        0x00, 0x00, 0x00, 0x01, 'Z',  'C',  'n', 't', 0x00, 0x00, // content record: ZCnt only
    };
    EXPECT_EQ(Bytes(again), expected);
}

#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

TEST(zan_CUnrecognizedFrame, DrawsAFramedMessage) {
    zan_CUnrecognizedFrame frame(nullptr);
    frame.SetSize(zan_SPoint(300, 120));
    // The surface is 20 pixels larger than the frame in both directions, which leaves a margin
    // where stray drawing can be detected.
    zan_win_CImageSurface surface(320, 140);
    {
        // The inner block ends the canvas and then the device context before any pixel is read.
        zan_win_CDeviceContext device(surface);
        zan_CPaintCanvas canvas(device);
        frame.Draw(canvas);
    }
    constexpr std::uint32_t kGrey = 0x00A4A0A0; // red 160, green 160, blue 164 as a COLORREF
    EXPECT_EQ(surface.GetPixel(0, 0), kGrey);
    EXPECT_EQ(surface.GetPixel(299, 119), kGrey);
    EXPECT_EQ(surface.GetPixel(150, 119), kGrey);
    // The message is wrapped inside: dark pixels in the upper rows, none to the right of the frame.
    int ink = 0;
    // Counts pixels whose red part is below 96. The grey outline has 160 there and would not
    // count, and the loops leave out its rows and columns anyway.
    for (int y = 1; y < 119; ++y) {
        for (int x = 1; x < 299; ++x)
            ink += (surface.GetPixel(x, y) & 0xFF) < 0x60 ? 1 : 0;
    }
    // A lower bound, as the exact number of dark pixels depends on how the font is rendered.
    EXPECT_GT(ink, 100);
    // Compares a pixel right of the frame with the far corner of the surface; equal colours mean
    // that no text ran past the edge at 300.
    EXPECT_EQ(surface.GetPixel(310, 60) & 0xFFFFFF, surface.GetPixel(319, 139) & 0xFFFFFF);
    // The placeholder frame ignores the request to collapse.
    frame.Collapse();
    EXPECT_FALSE(frame.IsCollapsed());
}
