// Tests of the document view window: scrolling, routing to frames, control clicks and Undo and Redo.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_CRegion.h"
#include "framework/ui/mfc/zan_mfc_COleDropTarget.h"
#include "framework/ui/controls/zan_CControlHelper.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "framework/ui/mfc/zan_CPrivWinScrollBarHelper.h"
#include "framework/ui/mfc/zan_mfc_CView.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <QImage>
#include <QScrollBar>

#include <limits>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

/// A dispatcher that records the kinds it is given before the usual dispatch.
class RecordingDispatcher : public zan_CEventDispatcher {
public:
    explicit RecordingDispatcher(zan_CFrameView* iFrame) : zan_CEventDispatcher(iFrame) {}
    bool Dispatch(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                  zan_MEventFrame* iFrame) override {
        // Recorded before forwarding, so the kind is in the list even when the usual dispatch does
        // nothing with the message.
        mKinds.push_back(iKind);
        return zan_CEventDispatcher::Dispatch(iKind, iMessage, iWindow, iFrame);
    }
    std::vector<int> mKinds;
};

// A frame that hands out its own recorder, so a test can read from mRecorder.mKinds which events
// were routed to this frame and in which order.
class RecordingFrame : public TestFrame {
public:
    RecordingFrame(zan_HWND iWindow, const zan_SRect& iRect) : TestFrame(iWindow, iRect), mRecorder(this) {}
    zan_CEventDispatcher* GetEventDispatcher() override { return &mRecorder; }
    RecordingDispatcher mRecorder;
};

/// A container that paints its frames' rectangles red and reports them as the area it covers; it
/// records the viewport origin it was drawn with.
class PaintingContainer : public TestContainer {
public:
    void DrawFrames(zan_CCanvas& ioCanvas) override {
        ++mDraws;
        zan_win_CDeviceContext* device = ioCanvas.GetHDC();
        // The -1, -1 marks a canvas without a device context, so that case cannot be mistaken for
        // a real origin of 0, 0.
        mViewportOrigin = device != nullptr ? device->GetViewportOrg() : zan_win_SIntPoint{-1, -1};
        zan_CGraphicsContext context(ioCanvas);
        for (const auto& frame : mFrames) {
            zan_SRect rect;
            frame->GetFrameInWindow(rect);
            zan_DrawRect(context, rect, 2, zan_SFillStyle(zan_SColor(255, 0, 0), zan_SColor(), 0),
                         zan_SPenStyle());
        }
    }
    // Adds to whatever oRegion already holds instead of replacing it; without frames the region is
    // left as it came.
    void GetFramesRegion(zan_CRegion& oRegion) const override {
        for (const auto& frame : mFrames) {
            zan_SRect rect;
            frame->GetFrameInWindow(rect);
            oRegion.Union(zan_CRegion(rect));
        }
    }
    int mDraws = 0;
    zan_win_SIntPoint mViewportOrigin{0, 0};
};

// Holds the history by value, so its address stays the same for the document's life and tests can
// compare pointers to it.
class TestDocument : public zan_MComponentOwner {
public:
    TestDocument() : zan_MComponentOwner(1) {}
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/// A drop handling that takes nothing.
class NoDrops : public cdc_MContainerDropHandler {
public:
    bool HasFrameAt(double, double) const override { return false; }
    std::uint32_t DragEnter(zan_CDragClient&, std::uint32_t, double, double) override { return 0; }
    std::uint32_t DragOver(zan_CDragClient&, std::uint32_t, double, double) override { return 0; }
    bool Drop(zan_CDragClient&, double, double, std::uint32_t) override { return false; }
    void DragLeave(zan_CDragClient&) override {}
};

// The view under test, with a client of 400 by 300 and a document of its own. Tests reach its
// frames through mContainer, which is set only once CreateFrameContainer has run, so AddFrame must
// not be called before that.
class DocView : public zan_mfc_CView {
public:
    explicit DocView(bool iAcceptsDrops = true, QWidget* iParent = nullptr)
        : zan_mfc_CView(iAcceptsDrops, iParent) {
        resize(400, 300);
        SetDocument(&mDocument);
    }
    // The container belongs to the base class; this borrowed pointer is dropped before the base is
    // torn down.
    ~DocView() override { mContainer = nullptr; }
    std::unique_ptr<cdc_MFrameContainer> CreateFrameContainer(const zan_SRect& iClient) override {
        auto container = std::make_unique<PaintingContainer>();
        container->mBounds = iClient;
        // Ownership goes to the caller with the return, so the raw pointer is taken first, while
        // the unique_ptr still holds the container.
        mContainer = container.get();
        return container;
    }
    std::unique_ptr<cdc_MContainerDropHandler> CreateDropHandler() override {
        return std::make_unique<NoDrops>();
    }
    // The returned reference stays valid when more frames are added: the vector may move its
    // unique_ptrs, but the frames themselves stay where they are.
    RecordingFrame& AddFrame(const zan_SRect& iRect) {
        mContainer->mFrames.push_back(std::make_unique<RecordingFrame>(GetHandle(), iRect));
        return static_cast<RecordingFrame&>(*mContainer->mFrames.back());
    }
    // Sums the deltas, so after any series of scrolls from the start the total should equal the
    // scroll origin. A missed or doubled notification would make the two differ.
    void PageScrolled(const zan_SPoint& iDelta) override { mScrolled.h += iDelta.h, mScrolled.v += iDelta.v; }

    PaintingContainer* mContainer = nullptr;
    TestDocument mDocument;
    zan_SPoint mScrolled;
};

// Gives each test a fresh, shown view over a page larger than its client. With a page of 1000 by
// 1000 and a client of 400 by 300, the origin can reach 600 across and 700 down.
class DocViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        mView = std::make_unique<DocView>();
        mView->show();
        // Comes before a test adds frames, as those need the container.
        mView->InitialUpdate();
        mView->SetTotalSize(zan_SPoint(1000, 1000));
    }
    void TearDown() override { mView.reset(); }
    void Scroll(std::uint32_t iMessage, int iCode, int iThumb = 0) {
        std::intptr_t result = 0;
        // The code goes in the low word and the thumb position in the high word, and the mask
        // keeps just these 32 bits. The last parameter is 0 because the message comes from the
        // window's own bars; a scroll bar control would put its handle there.
        mView->DeliverMessage(
            MakeMessage(mView->GetHandle(), iMessage, UM::MakePointParam(iCode, iThumb) & 0xFFFFFFFF, 0),
            result);
    }
    std::unique_ptr<DocView> mView;
};

} // namespace

TEST_F(DocViewTest, TheOwnScrollBarsScrollByLinePageAndThumb) {
    Scroll(UM::kVScroll, UM::kSbLineDown);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 10));
    // A thumb position is absolute: 300 replaces the 10 reached by the line step and is not added
    // to it.
    Scroll(UM::kVScroll, UM::kSbThumbPosition, 300);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 300));
    // A page step is 100 here, not the client's height of 300, so 300 becomes 200.
    Scroll(UM::kVScroll, UM::kSbPageUp);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 200));
    // The end of the horizontal range is the page less the client: 1000 - 400 = 600. The vertical
    // origin must not change.
    Scroll(UM::kHScroll, UM::kSbBottom);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(600, 200)) << "kept within the page";
    // The reported vertical steps are 10, 290 and -100, which add up to 200; the single horizontal
    // step is 600.
    EXPECT_EQ(mView->mScrolled, zan_SPoint(600, 200)) << "the frames follow the page";
}

TEST_F(DocViewTest, ARectangleIsScrolledIntoViewWithAMarginOfFive) {
    // The rectangle is relative to the client as currently scrolled. Its bottom with the margin is
    // 405, which is 105 below the client's height of 300, so the origin moves down by 105.
    mView->ScrollRectIntoView(zan_SRect(10, 350, 50, 400));
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 105));
    // The top with the margin is -25, so the origin goes back from 105 to 80.
    mView->ScrollRectIntoView(zan_SRect(10, -20, 50, 10));
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 80));
    mView->ScrollByAmount(50, 0);
    mView->ScrollRectIntoView(zan_SRect(-10, 10, 500, 20)); // wider than the client: both edge terms
    // The origin was 50 across. The left edge gives -10 - 5 = -15 and the right edge 500 + 5 - 400
    // = 105; both are applied, so 50 + 90 = 140. Vertically, 10 - 5 is still inside the client and
    // nothing moves.
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(140, 80));
    mView->ScrollRectIntoView(zan_SRect(2000, 10, 2100, 20)); // outside the page
    // Ordered comparisons with a NaN are false, so an unusable edge must be turned away before it
    // gets into the origin, where it would spoil all later sums.
    mView->ScrollRectIntoView(zan_SRect(0, 0, std::numeric_limits<double>::quiet_NaN(), 10));
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(140, 80));
}

// The two frames share the client at h = 200. The scroll bar is a native window of its own, so a
// click on it does not arrive as a mouse message of the view; the target has to change through the
// bar's notification.
TEST_F(DocViewTest, AClickOnAScrollBarInsideAFrameMakesThatFrameTheTarget) {
    RecordingFrame& first = mView->AddFrame(zan_SRect(0, 0, 200, 300));
    RecordingFrame& second = mView->AddFrame(zan_SRect(200, 0, 400, 300));
    auto* scroller = new zan_CScrollerView(&second, zan_SRect(0, 0, 200, 300), 0, 2u);
    auto* content = new zan_CView(scroller, zan_SRect(0, 0, 200, 300), 0);
    // Content 900 high in a scroller 300 high leaves the vertical bar something to scroll.
    content->SetExtent(zan_SPoint(200, 900));
    scroller->SetScrolledView(content);
    scroller->FinishCreate();
    // The other frame is made the target first, so that the change to the second one can be seen.
    mView->SetTargetFrame(&first);
    auto* helper = static_cast<zan_CPrivWinScrollBarHelper*>(scroller->GetVerticalBar()->GetHelper());
    // Triggers the slider action that a click on the bar's arrow would, without needing mouse
    // positions inside the native bar.
    helper->GetScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(mView->GetTargetFrame(), &second);
    // One line step moves the content up by 12, hence the negative offset. This is the scroller's
    // step, not the 10 of the view's own bars.
    EXPECT_DOUBLE_EQ(content->GetTransform().GetOffsetV(), -12.0) << "and the bar still scrolls";

    // A click on the empty page reaches no frame; on a frame, that frame becomes the target.
    std::intptr_t result = 0;
    // Sets the target explicitly, so that only the click at 50, 50, inside the first frame, can
    // change it.
    mView->SetTargetFrame(&second);
    mView->DeliverMessage(
        MakeMessage(mView->GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(50, 50)),
        result);
    EXPECT_EQ(mView->GetTargetFrame(), &first);
}

namespace {

/// A native control window that leaves every message it is sent to its parent (answers 1).
class DecliningControl : public zan_win_CWnd {
public:
    explicit DecliningControl(QWidget* iParent) : zan_win_CWnd(iParent) {}

protected:
    bool OnWndMsg(const zan_win_SMessage&, std::intptr_t& oResult) override {
        oResult = 1;
        // True says the message was dealt with, so the sender gets the 1 from oResult as its
        // answer.
        return true;
    }
};

/// The helper of a control view over such a window.
class DecliningHelper : public zan_CControlHelper {
public:
    explicit DecliningHelper(zan_CView* iView) : mView(iView) {}
    int GetValue() override { return 0; }
    void SetBounds(const zan_win_SIntRect&) override {}
    void SetValue(int) override {}
    void Show(bool) override {}
    const char* GetWindowClass() override { return "test"; }
    // Creates nothing: the test makes the control window itself and attaches it with SetWindow.
    zan_HWND CreateControlWindow(zan_HWND, const zan_win_SIntPoint&, const zan_win_SIntPoint&) override {
        return nullptr;
    }
    // The way from a native control to its frame: the helper names its control view, and that view
    // was created inside a frame.
    zan_CView* GetControlView() const override { return mView; }
    zan_CView* mView;
};

} // namespace

TEST_F(DocViewTest, WhatAControlLeavesOfItsCommandGoesToItsFrameAsAControlMessage) {
    RecordingFrame& first = mView->AddFrame(zan_SRect(0, 0, 200, 300));
    RecordingFrame& second = mView->AddFrame(zan_SRect(200, 0, 400, 300));
    auto* view = new zan_CView(&second, zan_SRect(0, 0, 50, 20), 0);
    // A child of the view, yet on the stack: it is destroyed before the fixture resets the view,
    // and a Qt child takes itself off its parent when it goes.
    DecliningControl control(mView.get());
    DecliningHelper helper(view);
    // Ties the helper to the control's handle, which is all that the command message carries to
    // identify its sender.
    helper.SetWindow(control.GetHandle());
    mView->SetTargetFrame(&first);
    std::intptr_t result = 0;
    // The control's handle travels in the last parameter. Without it the command would have
    // nothing to lead it to the second frame, as the current target is the first.
    mView->DeliverMessage(MakeMessage(mView->GetHandle(), UM::kCommand, UM::MakeCommandParam(100, 0),
                                      reinterpret_cast<std::intptr_t>(control.GetHandle())),
                          result);
    EXPECT_EQ(mView->GetTargetFrame(), &second);
    // Compares the whole list, so the frame must get the control message exactly once and nothing
    // beside it.
    EXPECT_EQ(second.mRecorder.mKinds, std::vector<int>{zan_kEventControlMessage});
    EXPECT_TRUE(first.mRecorder.mKinds.empty());
}

// The items are told apart by their command numbers, 57643 for Undo and 57644 for Redo; 40000
// stands for a command the view does not know.
TEST_F(DocViewTest, UndoAndRedoItemsFollowTheHistoryAndOtherItemsAreGreyed) {
    auto* menu = new zan_CMenu(2, zan_CString("&Edit"));
    menu->AppendItem(zan_CString("&Undo"), 57643);
    menu->AppendItem(zan_CString("&Redo"), 57644);
    menu->AppendItem(zan_CString("Own"), 40000);
    zan_CMenuBar bar;
    bar.AddMenu(menu);
    mView->PrepareMenuBar(&bar);
    zan_CString undo;
    zan_CString redo;
    // The expected wording is asked from the history itself, so the test does not depend on the
    // exact text, only on the menu showing the same.
    mView->mDocument.mHistory.GetMenuTexts(undo, redo);
    zan_CString text;
    menu->GetItemText(0, text);
    EXPECT_EQ(text, undo);
    // The history is empty, so there is nothing to undo or redo and both items are disabled along
    // with the unknown one.
    EXPECT_FALSE(menu->IsItemEnabled(0));
    EXPECT_FALSE(menu->IsItemEnabled(1));
    EXPECT_FALSE(menu->IsItemEnabled(2));
    // True means the view knows the command, even with nothing to undo; false for 40000 tells the
    // caller that the view did not take it.
    EXPECT_TRUE(mView->DoMenuCommand(57643));
    EXPECT_FALSE(mView->DoMenuCommand(40000));
    mView->SetDocument(nullptr);
    EXPECT_FALSE(mView->DoMenuCommand(57643)) << "no document, no history";
}

TEST_F(DocViewTest, TheDocumentIsFoundUpTheChainOfViewWindowsOnly) {
    auto* inner = new DocView(false, mView.get());
    // The inner view comes with a document of its own from its constructor. It has to be detached,
    // or the search would end there and never climb to the parent.
    inner->SetDocument(nullptr);
    EXPECT_EQ(inner->FindDocument(), &mView->mDocument);
    EXPECT_EQ(inner->GetUndoHistory(), &mView->mDocument.mHistory);
    // Must be declared before the view it is parent of: locals are destroyed in reverse order, so
    // the view leaves first. The other way round, Qt's parent would delete an object on the stack.
    QWidget plain;
    DocView orphan(false, &plain);
    orphan.SetDocument(nullptr);
    EXPECT_EQ(orphan.FindDocument(), nullptr) << "a window that is no view ends the search";
}

// Keys follow the target and are dropped while there is none; activation ignores the target and
// reaches both frames.
TEST_F(DocViewTest, KeysGoToTheTargetFrameAndActivationToEveryFrame) {
    RecordingFrame& first = mView->AddFrame(zan_SRect(0, 0, 200, 300));
    RecordingFrame& second = mView->AddFrame(zan_SRect(200, 0, 400, 300));
    std::intptr_t result = 0;
    mView->DeliverMessage(MakeMessage(mView->GetHandle(), UM::kKeyDown, 'A', 0), result);
    EXPECT_TRUE(first.mRecorder.mKinds.empty() && second.mRecorder.mKinds.empty()) << "no target yet";
    mView->SetTargetFrame(&second);
    mView->DeliverMessage(MakeMessage(mView->GetHandle(), UM::kKeyDown, 'A', 0), result);
    EXPECT_EQ(second.mRecorder.mKinds, std::vector<int>{zan_kEventKeyDown});

    // Emptied so that the exact comparisons below see just what the activation causes.
    first.mRecorder.mKinds.clear();
    second.mRecorder.mKinds.clear();
    const zan_win_SMessage activate = MakeMessage(mView->GetHandle(), UM::kActivate, UM::kWaActive, 0);
    EXPECT_FALSE(mView->DeliverMessage(activate, result)) << "the platform's own handling continues";
    EXPECT_EQ(first.mRecorder.mKinds, std::vector<int>{zan_kEventActivate});
    EXPECT_EQ(second.mRecorder.mKinds, std::vector<int>{zan_kEventActivate});
    // Activating a minimised window is no activation.
    mView->DeliverMessage(
        MakeMessage(mView->GetHandle(), UM::kActivate, UM::MakePointParam(UM::kWaActive, 1), 0), result);
    // The message carries the active code in its low word and 1, for minimised, in its high word.
    // The count stays at the one activation from before.
    EXPECT_EQ(first.mRecorder.mKinds.size(), 1u);
}

TEST_F(DocViewTest, FramesArePaintedFirstAndTheBackgroundOnlyAroundThem) {
    mView->AddFrame(zan_SRect(10, 10, 50, 50));
    // A reference to the surface's own pixels, so what the view draws below shows up here without
    // another copy.
    QImage& image = mView->GetSurface().GetImage();
    image.fill(Qt::black);
    {
        // The inner block ends the device and the canvas before any pixel is read.
        zan_win_CDeviceContext device(mView->GetSurface());
        zan_CPaintCanvas canvas(device);
        mView->OnDraw(canvas);
    }
    const zan_SColor window = zan_GetSystemColors().GetWindowColor();
    // The point 20, 20 lies in the frame from 10 to 50. Red there shows that the later background
    // left the frames' region out; 100, 100 lies outside and must have lost its black.
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(window.GetRed(), window.GetGreen(), window.GetBlue()));
    EXPECT_EQ(mView->mContainer->mViewportOrigin.x, 0) << "the screen shows window coordinates";
}

TEST_F(DocViewTest, PrintingMovesTheFramesByTheScrollOriginAndPaintsNoBackground) {
    mView->AddFrame(zan_SRect(10, 10, 50, 50));
    // The two amounts differ, so that swapped axes would show in the expected origin.
    mView->ScrollByAmount(40, 20);
    QImage page(800, 600, QImage::Format_ARGB32);
    page.setDotsPerMeterX(7559); // 192 dots per inch: twice the canvas unit
    page.setDotsPerMeterY(7559);
    page.fill(Qt::black);
    zan_win_CDeviceContext device(page, 2, true);
    zan_CPaintCanvas canvas(device);
    mView->OnDraw(canvas);
    EXPECT_EQ(mView->mContainer->mDraws, 1);
    // The canvas draws at twice the unit, so 40 across maps to 80, and 80 - 40 leaves 40. Down the
    // page it is 2 * 20 - 20 = 20.
    EXPECT_EQ(mView->mContainer->mViewportOrigin.x, 40) << "the origin mapped (80) less the origin";
    EXPECT_EQ(mView->mContainer->mViewportOrigin.y, 20);
    // The shift is meant for the frames alone; left in place, it would displace whatever is drawn
    // next on the same device.
    EXPECT_EQ(device.GetViewportOrg().x, 0) << "and back afterwards";
    // Even at double size the frame's far edge stays well short of 300, so only a painted
    // background could change this pixel.
    EXPECT_EQ(page.pixelColor(300, 300), QColor(Qt::black)) << "no background on paper";
}

// Checks the target after InitialUpdate on both kinds of view. Qt's own acceptDrops flag has to
// agree, since Qt sends no drag events to a widget without it.
TEST(DocViewDrops, OnlyAViewThatAcceptsDropsRegistersADropTarget) {
    DocView accepting(true);
    accepting.InitialUpdate();
    EXPECT_NE(accepting.GetDropTarget(), nullptr);
    EXPECT_TRUE(accepting.acceptDrops());
    DocView refusing(false);
    refusing.InitialUpdate();
    EXPECT_EQ(refusing.GetDropTarget(), nullptr);
    EXPECT_FALSE(refusing.acceptDrops());
}

namespace {

/// A plain window showing frames through the template, as a window that shows one frame does.
class PlainHost : public zan_mfc_LFrameDispatcherWnd<zan_win_CWnd> {
public:
    PlainHost() : zan_mfc_LFrameDispatcherWnd(false) {
        resize(200, 100);
        // Set by hand to match the window's size, because this container is a member and does not
        // get the client rectangle through CreateFrameContainer.
        mContainer.mBounds = zan_SRect(0, 0, 200, 100);
    }
    // The frames go while the host is still whole: in this body its overrides still apply and
    // mContainer still exists.
    ~PlainHost() override { mContainer.mFrames.clear(); }
    // Nothing to create: the host supplies its member through GetFrameContainer instead.
    std::unique_ptr<cdc_MFrameContainer> CreateFrameContainer(const zan_SRect&) override { return nullptr; }
    cdc_MFrameContainer* GetFrameContainer() override { return &mContainer; }
    // A point outside the container's bounds yields null, which means no container is there to
    // take a mouse message.
    cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override {
        return mContainer.mBounds.Contains(iPoint) ? &mContainer : nullptr;
    }
    cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override {
        return mContainer.ContainsFrame(iFrame) ? &mContainer : nullptr;
    }
    PaintingContainer mContainer;
};

} // namespace

TEST(FrameHostingWindow, APlainWindowRoutesToItsFramesAndDoesNotScroll) {
    PlainHost host;
    host.mContainer.mFrames.push_back(
        std::make_unique<RecordingFrame>(host.GetHandle(), zan_SRect(0, 0, 100, 100)));
    auto& frame = static_cast<RecordingFrame&>(*host.mContainer.mFrames.back());
    EXPECT_EQ(host.GetScrollOrigin(), zan_SPoint());
    std::intptr_t result = 0;
    // The point 150, 50 is inside the container, which is 200 wide, but right of the frame, which
    // ends at 100. Being in the container alone must not set a target.
    host.DeliverMessage(
        MakeMessage(host.GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(150, 50)), result);
    EXPECT_EQ(host.GetTargetFrame(), nullptr) << "no frame there";
    host.DeliverMessage(
        MakeMessage(host.GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(50, 50)), result);
    EXPECT_EQ(host.GetTargetFrame(), &frame);
    host.DeliverMessage(MakeMessage(host.GetHandle(), UM::kKeyDown, 'A', 0), result);
    // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(frame.mRecorder.mKinds.empty());
    EXPECT_EQ(frame.mRecorder.mKinds.front(), zan_kEventKeyDown) << "then the hover refresh may follow";
    zan_win_CDeviceContext device(host.GetSurface());
    zan_CPaintCanvas canvas(device);
    host.OnDraw(canvas);
    EXPECT_EQ(host.mContainer.mDraws, 1);
}
