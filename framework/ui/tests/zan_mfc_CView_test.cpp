// Tests of the document view window: scrolling, routing to frames, control clicks and Undo and Redo.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/mfc/zan_CPrivWinScrollBarHelper.h"
#include "framework/ui/mfc/zan_mfc_CView.h"
#include "framework/ui/zan_CScrollBar.h"
#include "framework/ui/zan_CScrollerView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <QScrollBar>

#include <limits>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

class DocView : public zan_mfc_CView {
public:
    DocView() : zan_mfc_CView(true) { resize(400, 300); }
    ~DocView() override { mContainer = nullptr; }
    std::unique_ptr<cdc_MFrameContainer> CreateFrameContainer(const zan_SRect& iClient) override {
        auto container = std::make_unique<TestContainer>();
        container->mBounds = iClient;
        mContainer = container.get();
        return container;
    }
    zan_CUndoHistory* GetUndoHistory() override { return mHasHistory ? &mHistory : nullptr; }
    TestFrame& AddFrame(const zan_SRect& iRect) {
        mContainer->mFrames.push_back(std::make_unique<TestFrame>(GetHandle(), iRect));
        return *mContainer->mFrames.back();
    }
    void PageScrolled(const zan_SPoint& iDelta) override { mScrolled.h += iDelta.h, mScrolled.v += iDelta.v; }

    TestContainer* mContainer = nullptr;
    zan_CUndoHistory mHistory;
    bool mHasHistory = true;
    zan_SPoint mScrolled;
};

class DocViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        mView = std::make_unique<DocView>();
        mView->show();
        mView->InitialUpdate();
        mView->SetTotalSize(zan_SPoint(1000, 1000));
    }
    void TearDown() override { mView.reset(); }
    void Scroll(std::uint32_t iMessage, int iCode, int iThumb = 0) {
        std::intptr_t result = 0;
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
    Scroll(UM::kVScroll, UM::kSbThumbPosition, 300);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 300));
    Scroll(UM::kVScroll, UM::kSbPageUp);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 200));
    Scroll(UM::kHScroll, UM::kSbBottom);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(600, 200)) << "kept within the page";
    EXPECT_EQ(mView->mScrolled, zan_SPoint(600, 200)) << "the frames follow the page";
}

TEST_F(DocViewTest, ARectangleIsScrolledIntoViewWithAMarginOfFive) {
    mView->ScrollRectIntoView(zan_SRect(10, 350, 50, 400));
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 105));
    mView->ScrollRectIntoView(zan_SRect(10, -20, 50, 10));
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 80));
    mView->ScrollByAmount(50, 0);
    mView->ScrollRectIntoView(zan_SRect(-10, 10, 500, 20)); // wider than the client: both edge terms
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(140, 80));
    mView->ScrollRectIntoView(zan_SRect(2000, 10, 2100, 20)); // outside the page
    mView->ScrollRectIntoView(zan_SRect(0, 0, std::numeric_limits<double>::quiet_NaN(), 10));
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(140, 80));
}

TEST_F(DocViewTest, AClickOnAScrollBarInsideAFrameMakesThatFrameTheTarget) {
    TestFrame& first = mView->AddFrame(zan_SRect(0, 0, 200, 300));
    TestFrame& second = mView->AddFrame(zan_SRect(200, 0, 400, 300));
    auto* scroller = new zan_CScrollerView(&second, zan_SRect(0, 0, 200, 300), 0, 2u);
    auto* content = new zan_CView(scroller, zan_SRect(0, 0, 200, 300), 0);
    content->SetExtent(zan_SPoint(200, 900));
    scroller->SetScrolledView(content);
    scroller->FinishCreate();
    mView->SetTargetFrame(&first);
    auto* helper = static_cast<zan_CPrivWinScrollBarHelper*>(scroller->GetVerticalBar()->GetHelper());
    helper->GetScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(mView->GetTargetFrame(), &second);
    EXPECT_DOUBLE_EQ(content->GetTransform().GetOffsetV(), -12.0) << "and the bar still scrolls";

    // A click on the empty page reaches no frame; on a frame, that frame becomes the target.
    std::intptr_t result = 0;
    mView->SetTargetFrame(&second);
    mView->DeliverMessage(
        MakeMessage(mView->GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(50, 50)),
        result);
    EXPECT_EQ(mView->GetTargetFrame(), &first);
}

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
    mView->mHistory.GetMenuTexts(undo, redo);
    zan_CString text;
    menu->GetItemText(0, text);
    EXPECT_EQ(text, undo);
    EXPECT_FALSE(menu->IsItemEnabled(0));
    EXPECT_FALSE(menu->IsItemEnabled(1));
    EXPECT_FALSE(menu->IsItemEnabled(2));
    EXPECT_TRUE(mView->DoMenuCommand(57643));
    EXPECT_FALSE(mView->DoMenuCommand(40000));
    mView->mHasHistory = false;
    EXPECT_FALSE(mView->DoMenuCommand(57643));
}
