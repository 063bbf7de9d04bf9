// Tests of icons, cursors, shared icons and the system colours.
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_SSystemColors.h"

#include "framework/core/zan_XPlatformError.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CSharedIcon.h"

#include <QCursor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const zan_HModule kProgram = zan_GetProgramModuleHandle();

TEST(Icon, SizeKindsCopiesAndOwnership) {
    // Only kind 1 means 16 pixels. Every other value tried, even the unknown 7 and -1, falls back
    // to 32.
    for (const int kind : {0, 1, 2, 7, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(zan_IconSizeToPixels(kind), kind == 1 ? 16 : 32);
    }
    // An icon without a handle still reports a size, the 32 pixels of the fallback, so a size says
    // nothing about validity.
    const zan_CIcon empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetPixelSize(), 32);

    zan_CIcon small = zan_CIcon::zan_CIconFromResource(kProgram, 0x40000000u | 128u, 1);
    ASSERT_TRUE(small.IsValid());
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Measures the loaded image itself, apart from the size the icon object reports.
    zan_win_UHandles::GetIconHandleSize(small.GetHandle(), width, height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    EXPECT_EQ(small.GetSize().h, 16.0);
    // The record keeps the id with its flag bit, 0x40000000 | 0x80, although the flag does not
    // stop resource 128 from loading.
    EXPECT_EQ(small.GetRep()->mId, 0x40000080u);
    {
        // A copy shares the record and adds a reference, which the end of this scope gives back.
        const zan_CIcon copy(small);
        EXPECT_EQ(copy.GetRep(), small.GetRep());
        EXPECT_EQ(small.GetRep()->GetRefCount(), 2);
    }
    EXPECT_EQ(small.GetRep()->GetRefCount(), 1);
    zan_CIcon other;
    other = small;
    // Self-assignment must neither gain nor lose a reference: the count stays 2, one for each of
    // the two icons.
    other = other;
    EXPECT_EQ(small.GetRep()->GetRefCount(), 2);

    // A handle made elsewhere outlives every icon that wraps it.
    zan_HIcon foreign = zan_win_UHandles::LoadIconHandle(kProgram, 129, 32);
    {
        const zan_CIcon wrapped = zan_CIcon::zan_CIconFromImageList(foreign, 5, 0);
        EXPECT_EQ(wrapped.GetPixelSize(), 32);
    }
    // Reading the size after the wrapping icon is gone shows that the handle was not destroyed
    // with it. The test made the handle, so the test destroys it.
    zan_win_UHandles::GetIconHandleSize(foreign, width, height);
    EXPECT_EQ(width, 32);
    zan_win_UHandles::DestroyIconHandle(foreign);

    // A resource that does not exist throws; it does not yield an invalid icon.
    EXPECT_THROW((void)zan_CIcon::zan_CIconFromResource(kProgram, 4321, 0), zan_XPlatformError);

    // Handles of one resource are decoded once, yet painting on one leaves the others as they were.
    zan_HIcon first = zan_win_UHandles::LoadIconHandle(kProgram, 129, 16);
    zan_HIcon second = zan_win_UHandles::LoadIconHandle(kProgram, 129, 16);
    const QRgb before = second->pixel(8, 8);
    // QImage shares its pixels until one holder writes, so the fill gives this handle a copy of
    // its own. The third handle, loaded afterwards, checks that later loads do not pick up the
    // painting either.
    first->fill(qRgba(1, 2, 3, 255));
    EXPECT_EQ(second->pixel(8, 8), before);
    zan_HIcon third = zan_win_UHandles::LoadIconHandle(kProgram, 129, 16);
    EXPECT_EQ(third->pixel(8, 8), before);
    for (zan_HIcon icon : {first, second, third})
        zan_win_UHandles::DestroyIconHandle(icon);
}

TEST(Icon, AResourceIconReadAtItsFirstUseHoldsTheResourcesPixels) {
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const zan_CIcon icon = zan_CIcon::zan_CIconFromResource(kProgram, 129, kind);
        const zan_CIcon copy(icon);
        // The copy is asked first, after the copying was done. If the first use stored its handle
        // in the copy alone, the original would then load another one and the next check would
        // fail.
        const zan_HIcon handle = copy.GetHandle();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(icon.GetHandle(), handle) << "the copies share the one handle";
        // The file read whatever its format, as an image of the kind's size.
        const int pixels = zan_IconSizeToPixels(kind);
        // Conversion comes before the smooth scaling, because the order and the filter both affect
        // the resulting pixels. QImage equality covers size and format as well, so the loader has
        // to match all of this exactly.
        const QImage expected = QImage(QStringLiteral(":/icons/129.png"))
                                    .convertToFormat(QImage::Format_ARGB32)
                                    .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_EQ(*handle, expected);
    }
}

TEST(Icon, BitmapsAndDrawing) {
    const zan_CIcon ball = zan_CIcon::zan_CIconFromResource(kProgram, 128, 0);
    zan_CBitmapHolder color;
    zan_CBitmapHolder mask;
    ball.GetBitmaps(color, mask);
    ASSERT_TRUE(color.IsValid());
    EXPECT_EQ(color.GetSize().h, 32.0);
    // The ball is drawn in its middle and clear in its corner.
    EXPECT_EQ(mask.GetBitmap()->GetPixel(0, 0), 0x00FFFFFFu);
    // The mask is white where the icon is clear and black where it is drawn, the reverse of an
    // alpha channel.
    EXPECT_EQ(mask.GetBitmap()->GetPixel(16, 16), 0u);

    zan_win_CImageSurface surface(60, 60);
    zan_win_CDeviceContext context(surface);
    // The target is exactly 32 by 32, so surface pixel (26, 36) is the icon's (16, 16), and (10,
    // 20) is its clear corner, which must leave the white below untouched. Pixel 45 lies beyond
    // the right edge at 42.
    zan_win_UHandles::DrawIconHandle(context, ball.GetHandle(), zan_win_SIntRect{10, 20, 42, 52});
    surface.EndDrawing();
    EXPECT_NE(surface.GetPixel(26, 36), 0x00FFFFFFu);
    EXPECT_EQ(surface.GetPixel(10, 20), 0x00FFFFFFu);
    EXPECT_EQ(surface.GetPixel(45, 36), 0x00FFFFFFu);
}

TEST(Cursor, IdsLoadSystemAndProgramCursorsAndSharedOnesAreOneObject) {
    const zan_CCursor beam(zan_kSystemCursorFlag | 32513u);
    EXPECT_EQ(beam.GetHandle()->shape(), Qt::IBeamCursor);
    // The object does not own a system cursor's handle.
    EXPECT_FALSE(beam.IsOwned());
    const zan_CCursor hand(zan_kProgramCursorFlag | 28670u);
    // A program cursor is made from a picture, so Qt reports the bitmap shape, not one of its
    // standard ones.
    EXPECT_EQ(hand.GetHandle()->shape(), Qt::BitmapCursor);
    // Only the low 16 bits reach the loader.
    const zan_CCursor same(0x00FF0000u | 28670u);
    // 28670 is 0x6FFE, the low half of 0x00FF6FFE, so both objects ask for the same id. Equal
    // handles also show that loading an id again gives the handle already made.
    EXPECT_EQ(same.GetHandle(), hand.GetHandle());
    // An unknown id throws on both the system and the program path, so a constructed cursor is
    // never left with a failed load.
    EXPECT_THROW(zan_CCursor(zan_kSystemCursorFlag | 1u), zan_XPlatformError);
    EXPECT_THROW(zan_CCursor(zan_kProgramCursorFlag | 1u), zan_XPlatformError);

    // Compares addresses: each call must return the same object, not an equal one.
    EXPECT_EQ(&zan_GetArrowCursor(), &zan_GetArrowCursor());
    EXPECT_EQ(zan_GetArrowCursor().GetId(), 0x80000000u | 32512u);
    EXPECT_EQ(&zan_GetResourceCursor30979(), &zan_GetResourceCursor30979());
    std::int32_t x = 0;
    std::int32_t y = 0;
    zan_win_UHandles::GetCursorHotSpot(zan_GetResourceCursor30979().GetHandle(), x, y);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 15);
    zan_CCursor* const all[] = {
        &zan_GetIBeamCursor(),         &zan_GetWaitCursor(),          &zan_GetSizeNWSECursor(),
        &zan_GetSizeNESWCursor(),      &zan_GetSizeWECursor(),        &zan_GetSizeNSCursor(),
        &zan_GetResourceCursor28667(), &zan_GetResourceCursor28668(), &zan_GetResourceCursor28669(),
        &zan_GetResourceCursor28670(), &zan_GetResourceCursor28671(), &zan_GetResourceCursor30980(),
        &zan_GetResourceCursor30981()};
    // Asks every remaining shared cursor for its handle, so a missing resource behind any of them
    // shows up here.
    for (zan_CCursor* cursor : all) {
        ASSERT_NE(cursor->GetHandle(), nullptr);
    }
    zan_GetWaitCursor().Set();
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetWaitCursor().GetHandle());
}

TEST(SharedIcon, TheLastHolderDestroysTheIcon) {
    // Held by pointers so that the test can choose the order of destruction: the original goes
    // first, and the copy must keep the icon alive.
    auto first = std::make_unique<zan_win_CSharedIcon>(kProgram, 258);
    const zan_HIcon handle = first->GetHandle();
    EXPECT_EQ(first->GetSize().h, 32.0);
    auto second = std::make_unique<zan_win_CSharedIcon>(*first);
    EXPECT_EQ(zan_win_CSharedIcon::GetHolderCount(handle), 2);
    first.reset();
    EXPECT_EQ(zan_win_CSharedIcon::GetHolderCount(handle), 1);
    EXPECT_TRUE(second->IsValid());
    second.reset();
    // The icon is gone by now, and its old handle serves only as a value to ask about.
    EXPECT_EQ(zan_win_CSharedIcon::GetHolderCount(handle), 0);

    const zan_win_CSharedIcon none;
    // Copying an empty holder is allowed and adds no count for the null handle.
    const zan_win_CSharedIcon copyOfNone(none);
    EXPECT_FALSE(copyOfNone.IsValid());
    EXPECT_EQ(zan_win_CSharedIcon::GetHolderCount(nullptr), 0);
    EXPECT_THROW(zan_win_CSharedIcon(kProgram, 4321), zan_XPlatformError);
}

TEST(SystemColors, ReadOnceWithTheContrastingTextRule) {
    const zan_SSystemColors& colors = zan_GetSystemColors();
    EXPECT_EQ(&colors, &zan_GetSystemColors());
    EXPECT_EQ(colors.Get3DFaceColor(), colors.GetButtonFaceColor());
    EXPECT_EQ(colors.mColors[6], colors.GetButtonShadowColor());
    EXPECT_EQ(colors.mColors[7], colors.GetButtonHighlightColor());

    // A record of its own makes the rule independent of the colours of the machine running the
    // test. Only the entries set here matter to the cases below.
    zan_SSystemColors record;
    record.mColors[2] = zan_SColor(0, 0, 0);     // window text
    record.mColors[3] = zan_SColor(0, 0, 128);   // highlight, brightness 0.0552
    record.mColors[4] = zan_SColor(10, 200, 30); // highlight text
    // Brightness: highlight 0.055, white 1.0 (0.945 away).
    struct Case {
        zan_SColor color;
        zan_SColor expected;
    };
    // A colour stays itself only if its brightness is at least as far from the highlight as
    // white's. For (0, 0, 200) that is 0.11 * 200 / 255 = 0.086, only 0.031 away, so white is
    // used. The match with the window text has to be tested first: black is just 0.055 away and
    // would otherwise give white too.
    const Case cases[] = {
        {zan_SColor(0, 0, 0), zan_SColor(10, 200, 30)},         // the window text colour
        {zan_SColor(255, 255, 255), zan_SColor(255, 255, 255)}, // as far as white: itself
        {zan_SColor(255, 255, 0), zan_SColor(255, 255, 255)},   // 0.835 away: white
        {zan_SColor(0, 0, 200), zan_SColor(255, 255, 255)},     // near the highlight: white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color.GetValue());
        EXPECT_EQ(record.GetContrastingTextColor(c.color), c.expected);
    }
}

} // namespace
