// Pictures on the page: the picture component's stored form, copying it and pasting a picture.
#include "ComponentTestKinds.h"

#include "app/shell/menus/zo_CCopyPictureHandler.h"
#include "app/shell/documents/zo_CDocumentMenuHandler.h"
#include "app/shell/menus/zo_CPastePictureHandler.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeFormatData.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_CPictureStreamer.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/views/zan_CPictureContent.h"
#include "framework/ui/views/zan_CPictureFormatData.h"
#include "framework/ui/views/zan_CPictureView.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>

using namespace comptest;

namespace {

/// A picture of a w by h bitmap, red.
zan_CPicture RedPicture(int iWidth, int iHeight) {
    zan_win_CImageSurface bitmap(iWidth, iHeight);
    bitmap.GetImage().fill(QColor(255, 0, 0));
    return zan_CPicture::FromBitmap(bitmap);
}

// Offers the contents of mFormats as one item with several formats, or as no item at all when the
// map is empty.
class CClient : public zan_CDragClient {
public:
    std::int32_t GetItemCount() const override { return mFormats.empty() ? 0 : 1; }
    std::int32_t GetFormatCount(std::int32_t) const override {
        return static_cast<std::int32_t>(mFormats.size());
    }
    std::string GetClipFormatAt(std::int32_t iPosition, std::int32_t) const override {
        // Positions follow the map's key order, not the order in which formats were put on the
        // clipboard. iPosition must be below GetFormatCount, or the iterator runs past the end.
        auto it = mFormats.begin();
        std::advance(it, iPosition);
        return it->first;
    }
    void Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem, std::uint32_t iCode,
               std::int32_t) override {
        // The four-character code is turned into the map's string key. When the format is absent,
        // oItem is left as the caller passed it.
        const auto found = mFormats.find(zan_FourCCToClipFormat(iCode));
        if (found == mFormats.end())
            return;
        if (iCode == zan_kPictureFormat)
            oItem = zan_CPictureFormatData::FromBytes(iCode, found->second.data(), found->second.size());
        else
            oItem = zan_MakeHandleFormatDataFromHandle(iCode, std::vector<std::uint8_t>(found->second));
    }
    std::map<std::string, std::vector<std::uint8_t>> mFormats;
};

/// A clipboard in memory.
class CClipboard : public zan_MInterchangePlatform {
public:
    // Installs itself for its whole lifetime and leaves no platform behind, so a test has just the
    // clipboard of its own fixture.
    CClipboard() { zan_SetInterchangePlatform(this); }
    ~CClipboard() override { zan_SetInterchangePlatform(nullptr); }
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override {
        // The client gets copies, so a later change to mItems doesn't reach a client already
        // handed out. If two items share a format code, the later one wins.
        auto client = std::make_unique<CClient>();
        for (auto& item : mItems)
            client->mFormats[zan_FourCCToClipFormat(item.formatCode)] = item.medium.bytes;
        return client;
    }
    void PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) override { mItems = std::move(iItems); }
    bool DetectDrag(const zan_CMouseEvent&) override { return false; }
    std::uint32_t DoDragDrop(zan_CInterchangeSource&, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        return 0;
    }
    std::vector<zan_SInterchangeItem> mItems;
};

std::vector<std::uint8_t> WriteLevelBytes(const zan_CPictureContent& iContent) {
    // The streams in these tests are made with true, which puts the high byte first: a count of
    // 100 is stored as 0, 0, 0, 100.
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iContent.WriteLevel(stream);
    return shelltest::TakeBytes(sink);
}

class Pictures : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        // Alerts are collected as one number instead of being shown: list 3, item 7 becomes 307.
        // The lambda holds this fixture's pointer, so TearDown must put the standard dialogs back
        // before the fixture goes.
        zo_GetComponentDialogs().mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(iList * 100 + iItem);
        };
    }
    void TearDown() override { zo_ResetComponentDialogs(); }
    zan_CComponent* LastComponent() const {
        // Walks the whole chain, since components are reached from the front. An empty document
        // gives null, which the refused paste relies on.
        zan_CComponent* last = nullptr;
        for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
            last = c;
        return last;
    }

    CClipboard mClipboard;
    std::vector<std::int32_t> mAlerts;
};

} // namespace

TEST(PictureStreamer, AnEmptyPictureIsTwelveZeroBytesAndLaterFormsAreSkipped) {
    zan_CPicture empty;
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CPictureStreamer(empty).Write(out);
    // The twelve bytes are three four-byte fields: tag, version and byte count. All are zero when
    // there is no picture.
    EXPECT_EQ(shelltest::TakeBytes(sink), std::vector<std::uint8_t>(12, 0));

    // " EMF", version 65537, 100 bytes, then a marker that must be the next thing read.
    std::vector<std::uint8_t> later = {0x20, 0x45, 0x4D, 0x46, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 100};
    // The filler matches the declared count of 100 and differs from the marker, so skipping one
    // byte too few would read 0xAB instead of 0x5A.
    later.resize(later.size() + 100, 0xAB);
    later.push_back(0x5A);
    zan_CMemorySink in(later.data(), static_cast<std::int32_t>(later.size()));
    zan_CReadStream stream(in, true);
    // The picture starts out full, so the check on HasMetafile shows that reading an unknown
    // version empties it, and not merely that it was never filled.
    zan_CPicture picture = RedPicture(4, 4);
    zan_CPictureStreamer reader(picture);
    reader.Read(stream);
    EXPECT_FALSE(picture.HasMetafile());
    // The version found in the stream is kept even though its data was skipped.
    EXPECT_EQ(reader.GetVersion(), 0x10001u);
    EXPECT_EQ(stream.ReadUInt8(), 0x5A);

    // A count beyond the bytes there are is a format error, not an allocation.
    const std::vector<std::uint8_t> huge = {0x20, 0x45, 0x4D, 0x46, 0x00, 0x01,
                                            0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF};
    // The header is complete, but its count is 0x7FFFFFFF and no bytes follow it. The reader has
    // to compare the count with what is left before it makes room.
    zan_CMemorySink short_(huge.data(), static_cast<std::int32_t>(huge.size()));
    zan_CReadStream shortStream(short_, true);
    EXPECT_THROW(zan_CPictureStreamer(picture).Read(shortStream), zan_XFormatError);
}

TEST(PictureContent, KeepsTheMetafileBytesAndItsFormsAcrossAWriteAndRead) {
    zan_CPictureContent content;
    content.SetPicture(RedPicture(20, 10));
    const std::vector<std::uint8_t> metafile = content.GetPicture().GetBytes();
    const std::vector<std::uint8_t> bytes = WriteLevelBytes(content);
    // Before the metafile come a flag byte and three four-byte fields for tag, version and size: 1
    // + 12 = 13 bytes. The level must be longer than both together, as the further forms follow.
    ASSERT_GT(bytes.size(), 13 + metafile.size());
    EXPECT_EQ(bytes[0], 1);                                                    // has a picture
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 5), // " EMF"
              (std::vector<std::uint8_t>{0x20, 0x45, 0x4D, 0x46}));
    // Index of the two-byte count of further forms, high byte first. The bytes 0 and 1 therefore
    // mean one form, and its tag starts two bytes on.
    const std::size_t forms = 13 + metafile.size();
    EXPECT_EQ(bytes[forms], 0);
    EXPECT_EQ(bytes[forms + 1], 1); // one further form, the bitmap
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + forms + 2, bytes.begin() + forms + 6),
              (std::vector<std::uint8_t>{'B', 'M', 'P', ' '}));

    zan_CPictureContent read;
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    read.ReadLevel(stream);
    // Two checks are needed: equal metafile bytes show that the picture survived, and an equal
    // second write shows that the further forms did too.
    EXPECT_EQ(read.GetPicture().GetBytes(), metafile);
    EXPECT_EQ(WriteLevelBytes(read), bytes);
    // The declared size is the size written, with a picture or without.
    EXPECT_EQ(static_cast<std::size_t>(read.GetLevelSize()), bytes.size());
    const zan_CPictureContent empty;
    EXPECT_EQ(static_cast<std::size_t>(empty.GetLevelSize()), WriteLevelBytes(empty).size());

    // Without a usable metafile the picture comes from the bitmap form.
    std::vector<std::uint8_t> damaged = bytes;
    // The flag is at index 0 and the tag at 1 to 4, so index 5 is the high byte of the version.
    // The reader then skips the metafile by its size and goes on to the bitmap form, which is
    // undamaged.
    damaged[5] = 0x7F; // version far beyond
    zan_CPictureContent fromBitmap;
    zan_CMemorySink damagedSink(damaged.data(), static_cast<std::int32_t>(damaged.size()));
    zan_CReadStream damagedStream(damagedSink, true);
    fromBitmap.ReadLevel(damagedStream);
    // A picture made from a bitmap is itself a metafile holding that bitmap, so HasMetafile is
    // true here as well. Its frame comes from the bitmap's 20 by 10 pixels.
    ASSERT_TRUE(fromBitmap.GetPicture().HasMetafile());
    zan_SRect frame;
    fromBitmap.GetPicture().GetFrame(frame);
    EXPECT_EQ(frame, zan_SRect(0, 0, 20, 10));
}

TEST(PictureContent, TheBitmapFormOfAPictureOfOneBitmapIsThatPictureDrawn) {
    // 21 pixels a row leave 1 byte of padding; a stretched picture takes the drawing path.
    for (const bool stretched : {false, true}) {
        SCOPED_TRACE(stretched);
        // Each pixel gets a colour of its own, with red up to 10 * 20 = 200 and green up to 20 * 9
        // = 180, so a shifted, flipped or badly padded row changes the result. A row is 21 * 3 =
        // 63 bytes, padded to 64.
        zan_win_CImageSurface source(21, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 21; ++x)
                source.GetImage().setPixel(x, y, qRgb(10 * x, 20 * y, 90));
        std::vector<std::uint8_t> metafile = zan_CPicture::FromBitmap(source).GetBytes();
        if (stretched) {
            // A metafile header holds its bounds at byte 8, after the record type and size, as
            // left, top, right and bottom. The edges are inclusive, so 0 to 41 and 0 to 19 mean 42
            // by 20, twice the bitmap each way.
            const std::int32_t bounds[4] = {0, 0, 41, 19};
            std::memcpy(metafile.data() + 8, bounds, sizeof bounds);
        }
        zan_CPictureContent content;
        content.SetPicture(zan_CPicture::FromBytes(metafile.data(), metafile.size()));
        zan_win_CImageSurface drawn(stretched ? 42 : 21, stretched ? 20 : 10);
        {
            // The canvas and context end with this block, before the drawn pixels are read below.
            zan_CBitmapCanvas canvas(nullptr, drawn);
            zan_CGraphicsContext context(canvas);
            ASSERT_TRUE(
                content.GetPicture().Draw(context, zan_SRect(0, 0, drawn.GetWidth(), drawn.GetHeight())));
        }
        // The expected bytes are made by drawing the picture here and packing the result at 24
        // bits. They must match the stored form in both cases, whichever path produced it.
        const std::vector<std::uint8_t> expected = zan_win_UBitmaps::BitmapToPackedDIB(drawn, 24);
        const std::int32_t declared = content.GetLevelSize(); // before the bitmap form is made
        const std::vector<std::uint8_t> bytes = WriteLevelBytes(content);
        EXPECT_EQ(static_cast<std::size_t>(declared), bytes.size());
        // For a metafile of M bytes the bitmap data starts at M + 23: 13 for the picture's header,
        // 2 for the count of forms, 4 for the tag and 4 for the size.
        const std::size_t form = 13 + metafile.size() + 2 + 8; // past the picture, the count, tag and size
        ASSERT_EQ(bytes.size(), form + expected.size());
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(form), bytes.end()),
                  expected);
        EXPECT_EQ(WriteLevelBytes(content), bytes); // written again, the same
    }
}

TEST(PictureContent, TheBitmapFormIsThePictureAtItsNaturalSize) {
    zan_CHandleHolder dib;
    dib.Set(zan_MakePictureDIB(RedPicture(100, 50), 24));
    // A bitmap info header takes 40 bytes, so this keeps the header reads below in bounds.
    ASSERT_GE(dib.GetSize(), 40u);
    const std::uint8_t* header = dib.GetHandle()->mBytes.data();
    // Width is at byte 4 and height at byte 8, low byte first. Two of the four bytes are enough
    // for values under 65,536.
    EXPECT_EQ(header[4] | header[5] << 8, 100); // width
    EXPECT_EQ(header[8] | header[9] << 8, 50);  // height
    // An empty picture has no size to draw at, so the result is null and not a bitmap of no
    // pixels.
    EXPECT_EQ(zan_MakePictureDIB(zan_CPicture(), 24), nullptr);
}

TEST(PictureContent, ASmallPictureWithALargeFrameSavesInProportionAndReadsBackTheSame) {
    // A 4 by 4 bitmap stretched over 6,000 by 3,000: a few hundred bytes that draw at 4,096 by 2,048.
    std::vector<std::uint8_t> metafile = RedPicture(4, 4).GetBytes();
    // Inclusive edges again: 5999 and 2999 give the 6,000 by 3,000 frame checked further down.
    const std::int32_t bounds[4] = {0, 0, 5999, 2999};
    std::memcpy(metafile.data() + 8, bounds, sizeof bounds);
    // Keeps the metafile's share of the level small, so that the limit on the level's size below
    // really tests the bitmap form.
    ASSERT_LT(metafile.size(), 1200u);
    zan_CPictureContent content;
    content.SetPicture(zan_CPicture::FromBytes(metafile.data(), metafile.size()));
    const std::vector<std::uint8_t> bytes = WriteLevelBytes(content);
    EXPECT_EQ(static_cast<std::size_t>(content.GetLevelSize()), bytes.size());
    // 65,536 pixels of 3 bytes make 196,608. That leaves over 3,000 bytes for row padding, headers
    // and the metafile.
    EXPECT_LT(bytes.size(), 200'000u);
    // The bitmap form keeps the picture's aspect.
    const std::size_t form = 13 + metafile.size() + 2 + 8;
    ASSERT_GT(bytes.size(), form + 40);
    const std::int32_t width = bytes[form + 4] | bytes[form + 5] << 8;
    const std::int32_t height = bytes[form + 8] | bytes[form + 9] << 8;
    // The form is shrunk to at most 65,536 pixels, yet has to come close to that. With an aspect
    // of 2, a bitmap of 362 by 181 has 65,522 pixels and meets all three checks.
    EXPECT_GE(width * height, 60000);
    EXPECT_LE(width * height, 65536);
    EXPECT_NEAR(static_cast<double>(width) / height, 2.0, 0.02);

    zan_CPictureContent read;
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    read.ReadLevel(stream);
    EXPECT_EQ(read.GetPicture().GetBytes(), metafile);
    zan_SRect frame;
    read.GetPicture().GetFrame(frame);
    EXPECT_EQ(frame, zan_SRect(0, 0, 6000, 3000));
    EXPECT_EQ(WriteLevelBytes(read), bytes);

    // A level written before with the picture's form at full size reads the same picture.
    std::vector<std::uint8_t> old(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(form - 8));
    zan_CHandleHolder full;
    full.Set(zan_MakePictureDIB(read.GetPicture(), 24));
    // 4,096 * 2,048 * 3 is 25,165,824 bytes of pixels. The header comes on top, so the size must
    // be strictly greater.
    ASSERT_GT(full.GetSize(), 4096u * 2048u * 3u);
    const std::vector<std::uint8_t>& dib = full.GetHandle()->mBytes;
    // The tag spells "BMP ". The loop writes both values high byte first, as the stream does,
    // whatever the byte order of the machine.
    const std::uint32_t tagAndSize[2] = {0x424D5020, static_cast<std::uint32_t>(dib.size())};
    for (const std::uint32_t value : tagAndSize)
        for (int shift = 24; shift >= 0; shift -= 8)
            old.push_back(static_cast<std::uint8_t>(value >> shift));
    old.insert(old.end(), dib.begin(), dib.end());
    zan_CPictureContent fromOld;
    zan_CMemorySink oldSink(old.data(), static_cast<std::int32_t>(old.size()));
    zan_CReadStream oldStream(oldSink, true);
    fromOld.ReadLevel(oldStream);
    // The metafile wins over the bitmap form when both are usable, so the larger form doesn't
    // change the picture that is read.
    EXPECT_EQ(fromOld.GetPicture().GetBytes(), metafile);
}

TEST_F(Pictures, PastingMakesAnUnnamedPictureComponentInOneUndoStep) {
    const zan_CPicture picture = RedPicture(120, 80);
    // The clipboard must be filled before IsEnabled is asked, since the command is offered for
    // what the clipboard holds.
    mClipboard.mItems.push_back({zan_kPictureFormat, {zan_SInterchangeMedium::kPicture, picture.GetBytes()}});
    zo_CPastePictureHandler paste(&mDocument, mDocument, mWindow);
    EXPECT_TRUE(paste.IsEnabled());
    zan_CMenuEvent event = MenuEvent(zo_CPastePictureHandler::kCommandId);
    EXPECT_TRUE(paste.DoIt(event));

    auto* made = dynamic_cast<zan_CPictureComponent*>(LastComponent());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPictureContent().GetPicture().GetBytes(), picture.GetBytes());
    zan_CString kind;
    made->GetKindName(kind);
    EXPECT_EQ(kind, zan_CString("Picture"));
    ASSERT_EQ(mPage.GetFrameCount(), 1);
    auto& frame = static_cast<zan_CPictureFrame&>(*mPage.GetFrames().front());
    zan_SPoint size;
    frame.GetSize(size);
    // The frame takes the picture's natural size, one unit per pixel, and the view fills it from
    // its own origin.
    EXPECT_EQ(size, zan_SPoint(120, 80));
    EXPECT_EQ(frame.GetPictureView()->GetPictureRect(), zan_SRect(0, 0, 120, 80));
    zan_CString undo;
    // GetMenuTexts fills both strings, but only the undo text matters here.
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo, zan_CString("&Undo New Picture"));
    // One Undo is enough to take the frame away again, so adding the component and framing it
    // belong to the same step.
    mDocument.mHistory.Undo();
    EXPECT_EQ(mPage.GetFrameCount(), 0);
    EXPECT_TRUE(mAlerts.empty());
}

TEST_F(Pictures, APastedBitmapBecomesAPictureWhoseClearPixelsAreWhite) {
    // The left column is clear but its colour values are black. If the alpha were simply dropped
    // it would come out black, so white shows that the image was laid over a white ground.
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 20; ++y)
        image.setPixel(0, y, qRgba(0, 0, 0, 0));
    // PNG is used because it keeps the alpha channel through the clipboard.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    mClipboard.mItems.push_back(
        {zan_kBitmapFormat,
         {zan_SInterchangeMedium::kMemory, std::vector<std::uint8_t>(png.begin(), png.end())}});
    zo_CPastePictureHandler paste(&mDocument, mDocument, mWindow);
    zan_CMenuEvent event = MenuEvent(zo_CPastePictureHandler::kCommandId);
    EXPECT_TRUE(paste.DoIt(event));
    auto* made = dynamic_cast<zan_CPictureComponent*>(LastComponent());
    ASSERT_NE(made, nullptr);
    zan_SRect frame;
    made->GetPictureContent().GetPicture().GetFrame(frame);
    EXPECT_EQ(frame, zan_SRect(0, 0, 30, 20));
    zan_win_CImageSurface drawn(30, 20);
    {
        zan_CBitmapCanvas canvas(nullptr, drawn);
        zan_CGraphicsContext context(canvas);
        ASSERT_TRUE(made->GetPictureContent().GetPicture().Draw(context, frame));
    }
    // Column 0 is the clear one. Column 15 shows that opaque pixels keep their colour.
    EXPECT_EQ(drawn.GetImage().pixelColor(0, 10), QColor(255, 255, 255));
    EXPECT_EQ(drawn.GetImage().pixelColor(15, 10), QColor(0, 0, 255));

    // Bytes that are no image make nothing and say so once.
    mClipboard.mItems = {{zan_kBitmapFormat, {zan_SInterchangeMedium::kMemory, {1, 2, 3}}}};
    const std::int32_t count = mDocument.GetComponentCount();
    // DoIt still answers true: the command was handled, and the failure is reported through the
    // alert and not through the return value.
    EXPECT_TRUE(paste.DoIt(event));
    EXPECT_EQ(mDocument.GetComponentCount(), count);
    EXPECT_EQ(mAlerts.size(), 1u);
}

TEST_F(Pictures, CopyPutsTheCurrentPictureOnTheClipboard) {
    zo_CCopyPictureHandler copy(&mDocument, mWindow);
    // Nothing is current yet, so there is nothing to copy. The command becomes available once a
    // picture's frame is the current one.
    EXPECT_FALSE(copy.IsEnabled());
    auto owned = std::make_unique<zan_CPictureComponent>(&mDocument);
    zan_CPictureComponent& picture = *owned;
    mDocument.AddComponent(std::move(owned));
    picture.SetPicture(RedPicture(10, 10));
    mPage.SetCurrentFrame(&Frame(picture, zan_SRect(5, 5, 15, 15)));
    ASSERT_TRUE(copy.IsEnabled());
    zan_CMenuEvent event = MenuEvent(zo_CCopyPictureHandler::kCommandId);
    EXPECT_TRUE(copy.DoIt(event));
    ASSERT_EQ(mClipboard.mItems.size(), 1u);
    EXPECT_EQ(mClipboard.mItems[0].formatCode, zan_kPictureFormat);
    // The clipboard gets the metafile bytes unchanged, so a copy followed by a paste loses
    // nothing.
    EXPECT_EQ(mClipboard.mItems[0].medium.bytes, picture.GetPictureContent().GetPicture().GetBytes());
}

TEST_F(Pictures, APictureComponentIsStoredWithItsFrame) {
    auto owned = std::make_unique<zan_CPictureComponent>(&mDocument);
    zan_CPictureComponent& picture = *owned;
    mDocument.AddComponent(std::move(owned));
    picture.SetPicture(RedPicture(16, 12));
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &mDocument);
    picture.WriteTo(out, spec);
    const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);

    // The component is made from its kind code, as when a document is read, so this also fails if
    // the kind isn't registered. ReadFrom then has to fill an object that starts without the
    // picture.
    std::unique_ptr<zan_CComponent> read = cdc_CComponentArchiver::Get().Create(zan_FourCC("pict"), spec);
    // Stops the test on null or on another class, which the static_cast further down depends on.
    ASSERT_NE(dynamic_cast<zan_CPictureComponent*>(read.get()), nullptr);
    zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(in, true);
    read->ReadFrom(stream, spec);
    EXPECT_EQ(static_cast<zan_CPictureComponent&>(*read).GetPictureContent().GetPicture().GetBytes(),
              picture.GetPictureContent().GetPicture().GetBytes());
    // For the frame, only the registration of its kind is checked. No frame is written or read
    // here.
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(zan_FourCC("PctF")));
}

TEST_F(Pictures, TheDocumentMenuHandlesCopyAndPasteOfPicturesThirdAndFourth) {
    zo_CDocumentMenuHandler handler(&mDocument, mDocument, mPage, mWindow, nullptr);
    const std::vector<zan_MEventHandler*>& attached = handler.GetAttachedHandlers();
    // Guards the two indexes below. They count from zero, so 2 and 3 are the third and fourth
    // handlers.
    ASSERT_GE(attached.size(), 4u);
    EXPECT_NE(dynamic_cast<zo_CCopyPictureHandler*>(attached[2]), nullptr);
    EXPECT_NE(dynamic_cast<zo_CPastePictureHandler*>(attached[3]), nullptr);
}

TEST_F(Pictures, APastedPictureWithBoundsBeyondAnyPageIsRefusedWithTheAlert) {
    std::vector<std::uint8_t> bomb = RedPicture(4, 4).GetBytes();
    // From -2,147,483,648 to 1,073,741,824 the width is 3,221,225,473, beyond a signed 32-bit
    // integer, so subtracting the edges in that type would overflow. The height of 1,073,741,825
    // still fits but is far larger than a page.
    const std::int32_t bounds[4] = {std::numeric_limits<std::int32_t>::min(), 0, 1 << 30, 1 << 30};
    std::memcpy(bomb.data() + 8, bounds, sizeof bounds);
    mClipboard.mItems.push_back({zan_kPictureFormat, {zan_SInterchangeMedium::kPicture, bomb}});
    zo_CPastePictureHandler paste(&mDocument, mDocument, mWindow);
    zan_CMenuEvent event = MenuEvent(zo_CPastePictureHandler::kCommandId);
    EXPECT_TRUE(paste.DoIt(event));
    // The document starts empty, so null means that the refusal came before a component was added,
    // with nothing left to take back.
    EXPECT_EQ(LastComponent(), nullptr);
    EXPECT_EQ(mPage.GetFrameCount(), 0);
    EXPECT_EQ(mAlerts.size(), 1u);
}
