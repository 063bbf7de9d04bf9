// Tests of the view tree: binding, coordinates, showing and hiding, hit testing, invalidation, targets.
#include "zan_UiTestWindow.h"

#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/views/zan_CStackingSuperView.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "platform/zan_win_UHandles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zan_test;

namespace {

/// A super view that records what it is asked to invalidate.
class InvalidationProbe : public zan_CSuperView {
public:
    using zan_CSuperView::zan_CSuperView;
    // Notes the rectangle as it was passed in, before any clipping, and then forwards it so that
    // the window's invalid region is still updated.
    void InvalidateRect(const zan_SRect& iRect) override {
        mRects.push_back(iRect);
        zan_CSuperView::InvalidateRect(iRect);
    }
    std::vector<zan_SRect> mRects;
};

zan_SRect FrameOf(const zan_CView& iView) {
    zan_SRect frame;
    iView.GetFrame(frame);
    return frame;
}

} // namespace

// As the cases show, 0x01, 0x02, 0x04 and 0x08 bind the left, right, top and bottom edge, while
// 0x10 and 0x20 fix the width and the height. Each axis is worked out by itself, so most cases
// vary one axis and hold the other still.
TEST(ViewBinding, FollowsTheSuperViewByTheBindingBits) {
    struct Case {
        std::uint16_t binding;
        zan_SRect frame;
        zan_SPoint oldSize;
        zan_SPoint newSize;
        zan_SRect expected;
    };
    // Worked example for the sixth case: the right edge follows the change, 80 + 20 = 100, and the
    // left edge scales with it, 40 × 100 / 80 = 50. In the last case the old right edge is 0, so
    // there is no ratio to apply; the left edge stays 0 and the right one becomes 50.
    const Case cases[] = {
        // Fixed view: unchanged.
        {0x35, {10, 10, 30, 30}, {100, 100}, {200, 150}, {10, 10, 30, 30}},
        // All four edges follow: grows by exactly the change.
        {0x0F, {10, 10, 90, 90}, {100, 100}, {130, 80}, {10, 10, 120, 70}},
        // Left fixed, width scaled: 10 + 20 / 90 × 180 = 50.
        {0x01 | 0x04 | 0x20, {10, 0, 30, 10}, {100, 100}, {190, 100}, {10, 0, 50, 10}},
        // Neither edge bound, width scaled: 20..40 in 100 becomes 40..80 in 200.
        {0x04 | 0x20, {20, 0, 40, 10}, {100, 100}, {200, 100}, {40, 0, 80, 10}},
        // Right follows with fixed width: moves.
        {0x02 | 0x10 | 0x04 | 0x20, {60, 0, 90, 10}, {100, 100}, {150, 100}, {110, 0, 140, 10}},
        // Right follows, width free, left scaled by the right edge.
        {0x02 | 0x04 | 0x20, {40, 0, 80, 10}, {100, 100}, {120, 100}, {50, 0, 100, 10}},
        // Bottom follows with fixed height.
        {0x01 | 0x10 | 0x08 | 0x20, {0, 50, 10, 60}, {100, 100}, {100, 70}, {0, 20, 10, 30}},
        // Zero divisors keep the edges: an empty super view, a view whose left is the super view's width.
        {0x04 | 0x20, {0, 0, 0, 10}, {0, 100}, {50, 100}, {0, 0, 0, 10}},
        {0x01 | 0x04 | 0x20, {100, 0, 120, 10}, {100, 100}, {150, 100}, {100, 0, 120, 10}},
        {0x02 | 0x04 | 0x20, {0, 0, 0, 10}, {100, 100}, {150, 100}, {0, 0, 50, 10}},
    };
    for (const Case& c : cases) {
        // Names the binding in a failure message. Three bindings occur twice in the table, so the
        // expected frame is needed as well to tell which case failed.
        SCOPED_TRACE(c.binding);
        zan_CSuperView super(nullptr, zan_SRect(0, 0, c.oldSize.h, c.oldSize.v), 0);
        auto* view = new zan_CView(&super, c.frame, 0);
        // Must come before the resize, because the binding is applied when the super view changes
        // size.
        view->SetBinding(c.binding);
        super.SetSize(c.newSize);
        const zan_SRect frame = FrameOf(*view);
        // Checked apart from the equality, so that a division by zero shows up as such and not
        // just as a wrong frame.
        EXPECT_TRUE(frame.IsFinite());
        EXPECT_EQ(frame, c.expected);
    }
}

// Each step up adds the view's origin and the super view's scroll offset. For 5, 5 in the inner
// view: plus 40, 20 is 45, 25; plus the offset -30, -10 is 15, 15; plus the outer origin 100, 100
// is 115, 115 in the root; plus the window position 50, 20 is 165, 135.
TEST(ViewCoordinates, ConvertBetweenNestedViewsTheRootAndTheWindow) {
    zan_CFrameView frame(nullptr, zan_SRect(50, 20, 450, 320));
    auto* outer = new zan_CSuperView(&frame, zan_SRect(100, 100, 300, 300), 0);
    outer->GetTransform().SetOffset(-30, -10); // scrolled content
    auto* inner = new zan_CView(outer, zan_SRect(40, 20, 80, 60), 0);

    zan_SPoint point(5, 5);
    inner->LocalToRoot(point);
    EXPECT_EQ(point, zan_SPoint(115, 115));
    // The conversions change the point in place, so it is set again before each one that starts
    // from local coordinates.
    inner->LocalToWindow(point = zan_SPoint(5, 5));
    EXPECT_EQ(point, zan_SPoint(165, 135));
    inner->WindowToLocal(point);
    EXPECT_EQ(point, zan_SPoint(5, 5));
    zan_SRect inWindow;
    inner->GetFrameInWindow(inWindow);
    // The inner view's corner 0, 0 lands on 160, 130 by the same steps, and its size of 40 by 40
    // is unchanged.
    EXPECT_EQ(inWindow, zan_SRect(160, 130, 200, 170));

    // The frame moves only through its window position, and every conversion follows at once.
    EXPECT_FALSE(frame.SetOrigin(zan_SPoint(7, 7)));
    frame.SetWindowPosition(zan_SPoint(0, 0));
    inner->LocalToWindow(point = zan_SPoint(5, 5));
    // With the frame view at 0, 0 in the window, window and root coordinates coincide, so the
    // result equals the root point found above.
    EXPECT_EQ(point, zan_SPoint(115, 115));
    EXPECT_EQ(frame.WindowToFrame(zan_SPoint(3, 4)), zan_SPoint(3, 4));
}

TEST(ViewTree, HitTestingFindsTheDeepestVisibleTopMostView) {
    zan_CFrameView frame(nullptr, zan_SRect(0, 0, 200, 200));
    auto* first = new zan_CView(&frame, zan_SRect(10, 10, 60, 60), 1);
    auto* second = new zan_CView(&frame, zan_SRect(40, 40, 90, 90), 2);
    auto* box = new zan_CSuperView(&frame, zan_SRect(100, 100, 200, 200), 3);
    auto* deep = new zan_CView(box, zan_SRect(10, 10, 20, 20), 4);

    // The first two views overlap in 40..60. The one added later lies on top until the other is
    // brought to the front.
    EXPECT_EQ(frame.ViewAt(zan_SPoint(50, 50), true), second);
    frame.BringSubViewToFront(first);
    EXPECT_EQ(frame.ViewAt(zan_SPoint(50, 50), true), first);
    // In the box this point is 15, 15, inside the deep view at 10..20; 150, 150 is 50, 50 there
    // and meets no sub view, so the box itself is the answer.
    EXPECT_EQ(frame.ViewAt(zan_SPoint(115, 115), true), deep);
    EXPECT_EQ(frame.ViewAt(zan_SPoint(150, 150), true), box);
    deep->SetShown(false);
    EXPECT_EQ(frame.ViewAt(zan_SPoint(115, 115), true), box);
    EXPECT_EQ(frame.SubViewAt(zan_SPoint(115, 115), true), box);
    // A point outside the root finds nothing, not even the frame view.
    EXPECT_EQ(frame.ViewAt(zan_SPoint(500, 5), true), nullptr);
    EXPECT_EQ(frame.FindViewById(4), deep);
    EXPECT_EQ(frame.FindViewInTree(zan_kFrameViewId), &frame);
    EXPECT_EQ(frame.FindViewById(99), nullptr);
}

TEST(ViewTree, AddingMovesAViewAndItsEventChainBetweenSuperViews) {
    zan_CFrameView frame(nullptr, zan_SRect(0, 0, 200, 200));
    auto* a = new zan_CSuperView(&frame, zan_SRect(0, 0, 50, 50), 0);
    auto* b = new zan_CSuperView(&frame, zan_SRect(50, 0, 100, 50), 0);
    auto* view = new zan_CView(a, zan_SRect(0, 0, 10, 10), 0);
    // The view leaves its old super view as part of being added, so the caller need not remove it
    // first.
    b->AddSubView(view);
    // Adding a view to the super view it is already in must not list it twice, as the count of 1
    // below shows.
    b->AddSubView(view);
    EXPECT_EQ(a->CountSubViews(), 0);
    EXPECT_EQ(b->CountSubViews(), 1);
    EXPECT_EQ(view->GetSuperView(), b);
    EXPECT_EQ(view->GetNextHandler(), b);
    // Into another frame's tree: the view's target owner is that frame.
    zan_CFrameView other(nullptr, zan_SRect(0, 0, 100, 100));
    other.AddSubView(view);
    EXPECT_EQ(view->GetTargetOwner(), static_cast<zan_MTargetOwner*>(&other));
    // The view becomes the target of the tree it now lives in; the frame it came from keeps its
    // own target.
    EXPECT_TRUE(view->BecomeTarget(false));
    EXPECT_EQ(other.GetTarget(), view);
    EXPECT_EQ(frame.GetTarget(), &frame);
}

TEST(ViewTree, DestroyingASuperViewDestroysItsSubViewsLastFirst) {
    std::vector<int> order;
    struct Tracked : zan_CView {
        Tracked(zan_CSuperView* iSuper, int iTag, std::vector<int>& ioOrder)
            : zan_CView(iSuper, zan_SRect(), 0), mTag(iTag), mOrder(ioOrder) {}
        // Runs before the base class destructor, so the tags are noted in the order in which the
        // deletions begin.
        ~Tracked() override { mOrder.push_back(mTag); }
        int mTag;
        std::vector<int>& mOrder;
    };
    {
        // Lives in an inner block, so that its sub views are gone before the order is compared;
        // the vector they write to is declared outside and outlives them.
        zan_CSuperView super(nullptr, zan_SRect(0, 0, 10, 10), 0);
        new Tracked(&super, 1, order);
        new Tracked(&super, 2, order);
        new Tracked(&super, 3, order);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

// The steps build on each other: each part needs the leaf visible and the frame view holding the
// target again before the leaf takes it anew.
TEST(ViewTarget, TheFrameViewTakesTheTargetBackAndTargetsInsideHiddenOrRemovedViewsResign) {
    zan_CFrameView frame(nullptr, zan_SRect(0, 0, 200, 200));
    EXPECT_EQ(frame.GetTarget(), &frame);
    auto* box = new zan_CSuperView(&frame, zan_SRect(0, 0, 100, 100), 0);
    auto* leaf = new RecordingView(box, zan_SRect(0, 0, 10, 10));
    auto* hidden = new RecordingView(box, zan_SRect(20, 0, 30, 10));
    // Hidden on its own before the box is, so hiding the box meets one visible sub view and one
    // that is already hidden.
    hidden->SetShown(false);

    ASSERT_TRUE(leaf->BecomeTarget(false));
    EXPECT_TRUE(leaf->IsTarget());
    EXPECT_TRUE(leaf->ResignTarget());
    EXPECT_EQ(frame.GetTarget(), &frame);

    // Hiding the super view makes the leaf resign; the hidden sibling is not visited.
    ASSERT_TRUE(leaf->BecomeTarget(false));
    box->SetShown(false);
    EXPECT_EQ(frame.GetTarget(), &frame);
    // The first pair comes from the direct ResignTarget, the second from hiding the box; the leaf
    // gets no further call.
    EXPECT_EQ(leaf->mLog, (std::vector<std::string>{"gained", "lost", "gained", "lost"}));
    // Showing again does not make it the target.
    box->SetShown(true);
    EXPECT_EQ(frame.GetTarget(), &frame);

    // Hiding the target itself resigns first.
    ASSERT_TRUE(leaf->BecomeTarget(false));
    leaf->SetShown(false);
    EXPECT_FALSE(leaf->IsTarget());
    // Shown again so that it can become the target in the next step.
    leaf->SetShown(true);

    // Removing the target moves it to the nearest ancestor that wants it.
    ASSERT_TRUE(leaf->BecomeTarget(false));
    // Deleting a sub view directly is allowed: it takes itself out of the box, which would
    // otherwise delete it a second time.
    delete leaf;
    EXPECT_EQ(frame.GetTarget(), &frame);

    // A target that refuses to resign keeps the target.
    struct Stubborn : RecordingView {
        using RecordingView::RecordingView;
        bool CanResignTarget() const override { return false; }
    };
    auto* stubborn = new Stubborn(box, zan_SRect(0, 0, 5, 5));
    ASSERT_TRUE(stubborn->BecomeTarget(false));
    EXPECT_FALSE(hidden->BecomeTarget(false));
    EXPECT_TRUE(stubborn->IsTarget());
}

TEST(ViewInvalidation, ReachesTheWindowClippedToTheRootAndOnlyWhereGeometryChanged) {
    TestWindow window;
    window.show();
    QCoreApplication::processEvents();
    auto& frame = window.AddFrame(zan_SRect(10, 10, 210, 110));
    auto* probe = new InvalidationProbe(&frame, zan_SRect(0, 0, 100, 50), 0);
    new zan_CView(probe, zan_SRect(5, 5, 20, 20), 0);

    // Building the tree may have recorded rectangles already, so the log is emptied to measure the
    // next call alone.
    probe->mRects.clear();
    probe->SetSize(zan_SPoint(80, 50));
    ASSERT_EQ(probe->mRects.size(), 1u);
    // Shrinking from 100 to 80 invalidates the strip that was given up, starting one unit inside
    // the new right edge at 80. The part from 0 to 79 is left alone.
    EXPECT_EQ(probe->mRects[0], zan_SRect(79, 0, 100, 50));

    probe->mRects.clear();
    // Setting the origin it already has reports no change and invalidates nothing.
    EXPECT_FALSE(probe->SetOrigin(zan_SPoint(0, 0)));
    EXPECT_TRUE(probe->mRects.empty());

    // The window records the invalid area in its own coordinates; the root clips it.
    QCoreApplication::processEvents();
    auto* child = new zan_CView(probe, zan_SRect(190, 0, 260, 10), 0);
    // Empties the window's invalid region, so that what adding the child invalidated does not mix
    // with the explicit call below.
    QCoreApplication::processEvents();
    child->Invalidate();
    // The child spans 190..260, and the root ends at 200, which leaves 190..200. The frame view's
    // position of 10 makes that 200..210 in the window, and QRect corners are inclusive, hence
    // 209. The probe is just 80 wide but does not clip its child.
    EXPECT_EQ(window.GetInvalidRegion().boundingRect(), QRect(QPoint(200, 10), QPoint(209, 19)));
    // A hidden view invalidates nothing.
    QCoreApplication::processEvents();
    probe->SetShown(false);
    // Hiding can itself invalidate the area, so that is processed first. The child's own shown
    // state was not touched; its hidden super view is what stops the call.
    QCoreApplication::processEvents();
    child->Invalidate();
    EXPECT_TRUE(window.GetInvalidRegion().isEmpty());
}

TEST(ViewStacking, StacksByExtentsAndSumsTheExtent) {
    zan_CSuperView outer(nullptr, zan_SRect(0, 0, 300, 300), 0);
    auto* stack = new zan_CStackingSuperView(&outer, zan_SRect(0, 0, 120, 10), 0);
    zan_CView* views[3];
    const double heights[3] = {20, 0, 35};
    for (int i = 0; i < 3; ++i) {
        views[i] = new zan_CView(stack, zan_SRect(), 0);
    }
    // All three views are in the stack before the first extent is set, so each change must also
    // move the views below it.
    for (int i = 0; i < 3; ++i) {
        views[i]->SetExtent(zan_SPoint(10.0 * (i + 1), heights[i]));
    }
    // Widths come from the stack, 120, and not from the extents 10, 20 and 30. Tops are running
    // sums of the heights: 0, 20 and 20, the second view having no height, and the last ends at 20
    // + 35 = 55.
    EXPECT_EQ(FrameOf(*views[0]), zan_SRect(0, 0, 120, 20));
    EXPECT_EQ(FrameOf(*views[1]), zan_SRect(0, 20, 120, 20));
    EXPECT_EQ(FrameOf(*views[2]), zan_SRect(0, 20, 120, 55));
    zan_SPoint extent;
    stack->GetExtent(extent);
    // Across, the extent is the largest of the three, 30; down, it is the sum 20 + 0 + 35.
    EXPECT_EQ(extent, zan_SPoint(30, 55));
    // Setting the same extent again reports that nothing changed.
    EXPECT_FALSE(views[2]->SetExtent(zan_SPoint(30, 35)));
    // A new width reaches the stacked views, while the height of 10 neither squeezes nor cuts
    // them.
    stack->SetSize(zan_SPoint(60, 10));
    EXPECT_EQ(FrameOf(*views[2]), zan_SRect(0, 20, 60, 55));
}

TEST(ViewContext, MapsContentCoordinatesAndLimitsDrawingToTheVisiblePart) {
    TestWindow window;
    window.show();
    QCoreApplication::processEvents();
    zan_CFrameView frame(window.GetHandle(), zan_SRect(20, 10, 220, 110));
    auto* view = new zan_CSuperView(&frame, zan_SRect(300, 0, 500, 50), 0);
    // Scrolls the content by 250, so the visible local coordinates begin at 250 instead of 0.
    view->GetTransform().SetOffset(-250, 0);
    zan_CWindowCanvas canvas(window.GetSurface());
    zan_CViewContext context(canvas, *view);
    zan_SPoint point(0, 0);
    context.MapPoint(point);
    // Local 0 minus 250, plus the view's 300, plus the frame view's 20 gives 70; down, just the
    // frame view's 10 is added.
    EXPECT_EQ(point, zan_SPoint(70, 10));
    // The window is 400 wide: of the local bounds 250..450 only 250..330 meets it.
    EXPECT_EQ(context.GetDrawableBounds(), zan_SRect(250, 0, 330, 50));
}

TEST(StatusBar, InstallingReplacesAndHoverWithoutATextClearsIt) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // enclosing function.
    static int sDestroyed = 0;
    struct Bar : zan_CStatusBar {
        ~Bar() override { ++sDestroyed; }
        // Overriding one overload hides the others in this class, which is why the base names are
        // brought back below. The recorded "over" was passed as a zan_CString, so that overload
        // ends up here.
        void SetText(zan_HWND, const char* iText) override { mTexts.emplace_back(iText); }
        using zan_CStatusBar::SetText;
        std::vector<std::string> mTexts;
    };
    zan_SetStatusBar(nullptr);
    EXPECT_EQ(zan_GetStatusBar(), nullptr);
    zan_SetStatusBar(new Bar);
    auto* second = new Bar;
    // Installing hands the bar over: the one installed before is deleted at once, which the count
    // of 1 confirms.
    zan_SetStatusBar(second);
    EXPECT_EQ(sDestroyed, 1);
    EXPECT_EQ(zan_GetStatusBar(), second);

    struct Texty : zan_CView {
        using zan_CView::zan_CView;
        // Uses the global status bar without a check, so a bar must be installed before the
        // pointer is tested over this view.
        bool ShowStatusText(const zan_SPoint&) override {
            zan_GetStatusBar()->SetText(nullptr, zan_CString("over"));
            return true;
        }
    };
    zan_CFrameView frame(nullptr, zan_SRect(0, 0, 100, 100));
    new Texty(&frame, zan_SRect(0, 0, 10, 10), 0);
    EXPECT_TRUE(frame.ShowStatusTextAt(zan_SPoint(5, 5)));
    // Where no view sets a cursor or a text, the arrow shows and the status bar is cleared.
    zan_GetIBeamCursor().Set();
    EXPECT_TRUE(frame.HandleHover(
        2, MakeMessage(nullptr, 0x200, 0, zan_win_UMessages::MakePointParam(50, 50)), nullptr));
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetArrowCursor().GetHandle());
    // A leave changes nothing.
    EXPECT_FALSE(frame.HandleHover(3, MakeMessage(nullptr, 0x200, 0, 0), nullptr));
    // The empty text is the clearing hover. The leave added no third entry.
    EXPECT_EQ(second->mTexts, (std::vector<std::string>{"over", ""}));
    // Installing null deletes the current bar, so its recorded texts have to be compared before
    // this.
    zan_SetStatusBar(nullptr);
    EXPECT_EQ(sDestroyed, 2);
}

TEST(NotifierView, ViewChangedReachesEveryReceiver) {
    struct Receiver : zan_MReceiver {
        int mCount = 0;
        void ReceiveNotification(zan_CNotification& iNotification) override {
            // The comparison adds 1 for a matching code and 0 for another, so a foreign
            // notification would not raise the count.
            mCount += iNotification.GetCode() == zan_kViewChangedCode;
        }
    };
    zan_CNotifierView view(nullptr, zan_SRect(0, 0, 10, 10), 0);
    Receiver a;
    Receiver b;
    a.ListenTo(view, zan_kViewChangedCode);
    b.ListenTo(view, zan_kViewChangedCode);
    // One broadcast must reach both receivers, and each exactly once.
    view.BroadcastViewChanged();
    EXPECT_EQ(a.mCount, 1);
    EXPECT_EQ(b.mCount, 1);
}
