// The offscreen frame's kept bitmap, the collapsed view's cursor and the view ids and origins of frames.
#include "framework/ui/views/zan_CCollapsedView.h"
#include "framework/ui/views/zan_COffscreenFrame.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UHandles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A COLORREF keeps blue in its third byte, so a view filled with zan_SColor(0, 0, 255) reads back
// from the surface as 0x00FF0000.
constexpr std::uint32_t kBlue = 0x00FF0000; // blue as a COLORREF
constexpr std::uint32_t kWhite = 0x00FFFFFF;

/// A concrete offscreen frame kind.
class CTestOffscreenFrame : public zan_COffscreenFrame {
    ZAN_ARCHIVABLE_CLASS(CTestOffscreenFrame, zan_COffscreenFrame, zan_FourCC("tOfF"))
    using zan_COffscreenFrame::zan_COffscreenFrame;
    // This kind adds no archived state of its own: the size is zero and the write and read below
    // do nothing. The three must stay in step if a stored field is ever added.
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

/// Fills itself blue and counts its drawings; throws from a drawing when told to.
class CPaintedView : public zan_CView {
public:
    CPaintedView(zan_CSuperView* iSuper, const zan_SRect& iFrame) : zan_CView(iSuper, iFrame, 0) {}
    void Draw(zan_CCanvas& ioCanvas) override {
        // Counted before the throw, so a drawing that fails still shows up in the total.
        ++mDrawings;
        if (mThrowOnce) {
            // Cleared before throwing, so only one drawing fails and the next one paints normally.
            mThrowOnce = false;
            throw zan_XPlatformError(8);
        }
        zan_CViewContext context(ioCanvas, *this);
        zan_SRect bounds;
        GetLocalBounds(bounds);
        const zan_SFillStyle fill{zan_SColor(0, 0, 255), zan_SColor(0, 0, 255), 1};
        zan_DrawRect(context, bounds, 2, fill, zan_kDefaultPen);
    }
    int mDrawings = 0;
    bool mThrowOnce = false;
};

/// A frame at (20, 10) in a 200 x 100 surface with one painted subview, drawn through a paint canvas.
class Offscreen : public testing::Test {
protected:
    Offscreen() {
        mFrame.SetWindowPosition(zan_SPoint(20, 10));
        mFrame.SetSize(zan_SPoint(80, 60));
    }
    // Each call builds a new device and canvas, so whatever survives from one paint to the next is
    // held by mFrame.
    void Paint(bool iPrinting = false) {
        zan_win_CDeviceContext device(mSurface);
        device.SetPrinting(iPrinting);
        zan_CPaintCanvas canvas(device);
        (void)mFrame.DrawIfVisible(canvas);
    }
    // Wipes the surface to white, so blue found after the next Paint was put there by that Paint.
    void Clear() {
        mSurface.EndDrawing();
        mSurface.GetImage().fill(Qt::white);
    }
    // Masks off the top byte so that the result compares equal to the constants above.
    std::uint32_t Pixel(int iX, int iY) { return mSurface.GetPixel(iX, iY) & 0xFFFFFF; }

    zan_win_CImageSurface mSurface{200, 100};
    CTestOffscreenFrame mFrame{nullptr};
    // Must stay declared after mFrame: members are initialized in declaration order, and the
    // view's constructor is given the frame.
    CPaintedView* mView = new CPaintedView(&mFrame, zan_SRect(10, 5, 40, 25));
};

} // namespace

TEST_F(Offscreen, RedrawsCopyTheKeptBitmapUntilAViewIsInvalidated) {
    Clear();
    Paint();
    EXPECT_EQ(mView->mDrawings, 1);
    EXPECT_TRUE(mFrame.HasBuffer());
    EXPECT_EQ(Pixel(30, 15), kBlue); // the view's top-left: frame (20, 10) + view (10, 5)
    // The right and bottom edges are exclusive: 20 + 40 = 60 and 10 + 25 = 35, so (59, 34) is the
    // last blue pixel.
    EXPECT_EQ(Pixel(59, 34), kBlue);
    EXPECT_EQ(Pixel(60, 35), kWhite);

    Clear();
    Paint();
    EXPECT_EQ(mView->mDrawings, 1) << "a redraw copies the bitmap";
    EXPECT_EQ(Pixel(45, 25), kBlue);

    // Moving the frame keeps what was drawn: the copy lands at the new place.
    mFrame.SetWindowPosition(zan_SPoint(100, 20));
    Clear();
    Paint();
    EXPECT_EQ(mView->mDrawings, 1);
    // Frame (100, 20) + view (10, 5).
    EXPECT_EQ(Pixel(110, 25), kBlue);
    EXPECT_EQ(Pixel(30, 15), kWhite);

    mView->Invalidate();
    EXPECT_TRUE(mFrame.GetCachedRect().IsEmpty());
    Paint();
    EXPECT_EQ(mView->mDrawings, 2);
}

TEST_F(Offscreen, ChangesWhileHiddenAndChangesOfSizeDrawAgain) {
    Paint();
    mFrame.SetShown(false);
    Paint();
    // The view now spans 40 to 70 in the frame, or 60 to 90 on the surface, so x = 61 turns blue
    // and x = 31, inside its old place, must not.
    mView->MoveBy(zan_SPoint(30, 0)); // while the frame is hidden
    mFrame.SetShown(true);
    Clear();
    Paint();
    EXPECT_EQ(mView->mDrawings, 2);
    EXPECT_EQ(Pixel(61, 15), kBlue);
    EXPECT_EQ(Pixel(31, 15), kWhite) << "the bitmap starts white again before the views draw";

    mFrame.SetSize(zan_SPoint(120, 60));
    // The size change drops the bitmap at once, before any paint.
    EXPECT_FALSE(mFrame.HasBuffer());
    Paint();
    EXPECT_EQ(mView->mDrawings, 3);
}

TEST_F(Offscreen, PrintingDisabledBufferingAndFailuresDrawTheViewsDirectly) {
    // Painted twice because a single paint could not tell direct drawing from a first buffered
    // one; here each paint reaches the view.
    Paint(true);
    Paint(true);
    EXPECT_EQ(mView->mDrawings, 2);
    EXPECT_FALSE(mFrame.HasBuffer());

    mFrame.SetOffscreenEnabled(false);
    Paint();
    EXPECT_EQ(mView->mDrawings, 3);
    EXPECT_FALSE(mFrame.HasBuffer());

    mFrame.SetOffscreenEnabled(true);
    // The exception must not leave Paint: the frame falls back to drawing the view directly, which
    // takes the count from 3 to 5.
    mView->mThrowOnce = true;
    Clear();
    Paint();
    EXPECT_EQ(mView->mDrawings, 5) << "the failed buffered drawing, then the direct one";
    EXPECT_EQ(Pixel(30, 15), kBlue);
    Paint();
    EXPECT_EQ(mView->mDrawings, 6) << "nothing was kept from the failed drawing";
}

TEST(zan_CCollapsedView, SetsTheMoveCursor) {
    CTestOffscreenFrame frame(nullptr);
    frame.SetSize(zan_SPoint(42, 56));
    zan_CCollapsedView collapsed(&frame, zan_SRect(0, 0, 42, 56), 0);
    // Starts from a different cursor, so the handle check below can't pass on one left set
    // earlier.
    zan_GetArrowCursor().Set();
    EXPECT_TRUE(collapsed.AdjustCursor(zan_SPoint(3, 3)));
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetResourceCursor30979().GetHandle());
    EXPECT_TRUE(frame.AdjustCursorAt(zan_SPoint(3, 3)));
}

TEST(zan_CFrameView, BoundsOriginOffsetsTheContentAndLeavesTheFrameInPlace) {
    CTestOffscreenFrame frame(nullptr);
    frame.SetWindowPosition(zan_SPoint(20, 10));
    frame.SetSize(zan_SPoint(100, 100));
    auto* view = new CPaintedView(&frame, zan_SRect(5, 5, 15, 15));
    frame.SetBoundsOrigin(zan_SPoint(3, 4));
    frame.SetId(zan_FourCC("abcd"));
    zan_SPoint origin;
    frame.GetOrigin(origin);
    EXPECT_EQ(origin, zan_SPoint(3, 4));
    EXPECT_EQ(frame.GetLocation(), zan_SPoint(20, 10));
    EXPECT_EQ(frame.FindViewInTree(zan_FourCC("abcd")), &frame);
    zan_SRect inWindow;
    view->GetFrameInWindow(inWindow);
    // Window position + bounds origin + view position: 20 + 3 + 5 = 28 and 10 + 4 + 5 = 19; the 10
    // x 10 size is unchanged.
    EXPECT_EQ(inWindow, zan_SRect(28, 19, 38, 29));
    // The point is relative to the frame, where the shifted view covers (8, 9) to (18, 19).
    EXPECT_EQ(frame.ViewAt(zan_SPoint(9, 10), true), view);
}
