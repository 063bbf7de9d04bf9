// Tests of scrolling: scroller views and their bars, scroll infos, chunk steps, the corner box.
#include "zan_TableTestSupport.h"
#include "zan_UiTestWindow.h"

#include "framework/ui/mfc/zan_CPrivWinScrollBarHelper.h"
#include "framework/ui/views/zan_CChunkScrollInfo.h"
#include "framework/ui/views/zan_CCorneredScrollerView.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScrollNotification.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/table/zan_CTableScrollInfo.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/controls/zan_UDibSize.h"
#include "framework/ui/controls/zan_UIconBitmaps.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace zan_test;

namespace {

/// A content view whose extent the test sets.
class Content : public zan_CView {
public:
    using zan_CView::zan_CView;
    // Counts the calls of TransformChanged, which shows that scrolling by a bar reaches the
    // content.
    int mTransformChanges = 0;
    void TransformChanged() override { ++mTransformChanges; }
};

class ScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    // Builds a scroller of the given class, 200 by 100, around a content of the given extent. The
    // extent is set before the content is handed over, and FinishCreate comes last. Each call
    // points mContent at the new content, so a test that calls this again loses the former one.
    template <typename Scroller = zan_CScrollerView> Scroller* Make(const zan_SPoint& iExtent) {
        auto* scroller = new Scroller(mFrame, zan_SRect(0, 0, 200, 100), 0x7363726C, 3u);
        mContent = new Content(scroller, zan_SRect(0, 0, 200, 100), 0x636F6E74);
        mContent->SetExtent(iExtent);
        scroller->SetScrolledView(mContent);
        scroller->FinishCreate();
        return scroller;
    }
    static QScrollBar* Native(zan_CScrollBar* iBar) {
        return static_cast<zan_CPrivWinScrollBarHelper*>(iBar->GetHelper())->GetScrollBar();
    }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    Content* mContent = nullptr;
};

/// Chunks of given sizes over a view of a given height.
class Chunks : public zan_CChunkScrollInfo {
public:
    // The 2 makes this a vertical scroll info; the sizes are heights from the top down.
    Chunks(std::vector<double> iSizes, double iVisible)
        : zan_CChunkScrollInfo(2), mSizes(std::move(iSizes)), mVisible(iVisible) {}
    std::int32_t GetChunkCount() const override { return static_cast<std::int32_t>(mSizes.size()); }
    // The index is not checked, so it must lie between 0 and GetChunkCount() - 1.
    double GetChunkSize(std::int32_t iIndex) const override {
        return mSizes[static_cast<std::size_t>(iIndex)];
    }
    double GetVisibleSize() const override { return mVisible; }
    // The maximum is the sum of the chunks, so the end of the last chunk is also the end of the
    // content: five chunks of 20 give 100.
    double GetMaximum() const override {
        double sum = 0.0;
        for (double size : mSizes) {
            sum += size;
        }
        return sum;
    }
    std::vector<double> mSizes;
    double mVisible;
};

} // namespace

TEST_F(ScrollerTest, BarsAppearOnlyWhileTheExtentDoesNotFitAndTheContentGetsTheRest) {
    struct Case {
        zan_SPoint extent;
        bool horizontal;
        bool vertical;
        zan_SPoint contentSize;
    };
    // A bar is 11 thick, which leaves 189 by 89 beside both. At 201 by 50 the width needs a bar,
    // and the 89 left still hold the height of 50. At 195 by 150 the vertical bar comes first, and
    // then 195 no longer fits in 189, so the other follows. At 195 by 95 neither is needed, though
    // each would call for the other if it were there.
    const Case cases[] = {
        {{200, 100}, false, false, {200, 100}}, // exactly as large as the view
        {{201, 50}, true, false, {200, 89}},
        {{195, 150}, true, true, {189, 89}},   // wider than the room the vertical bar leaves
        {{195, 95}, false, false, {200, 100}}, // fits only without the other bar, which is not needed
    };
    for (const Case& c : cases) {
        // Puts both lengths of the extent into one number: 201 by 50 shows as 201050.
        SCOPED_TRACE(c.extent.h * 1000 + c.extent.v);
        zan_CScrollerView* scroller = Make(c.extent);
        EXPECT_EQ(scroller->IsHorizontalBarShown(), c.horizontal);
        EXPECT_EQ(scroller->IsVerticalBarShown(), c.vertical);
        // Asks whether the bar would show if the window did, so the answer does not hang on the
        // window really being on the screen.
        EXPECT_EQ(Native(scroller->GetHorizontalBar())->isVisibleTo(mWindow.get()), c.horizontal);
        EXPECT_EQ(Native(scroller->GetVerticalBar())->isVisibleTo(mWindow.get()), c.vertical);
        zan_SPoint size;
        mContent->GetSize(size);
        EXPECT_EQ(size, c.contentSize);
        // The content grows back when the bars go.
        mContent->SetExtent(zan_SPoint(10, 10));
        mContent->GetSize(size);
        EXPECT_EQ(size, zan_SPoint(200, 100));
        EXPECT_FALSE(scroller->IsVerticalBarShown());
        // Clears the frame for the next case. From here mContent must not be used until Make sets
        // it again.
        mFrame->DeleteSubViews();
    }
}

TEST_F(ScrollerTest, TheUsersBarActionsScrollTheContentAndTheBarFollows) {
    // The width of 150 fits, so the view keeps its full height of 100 and the vertical bar runs to
    // 500 - 100 = 400.
    zan_CScrollerView* scroller = Make(zan_SPoint(150, 500));
    QScrollBar* bar = Native(scroller->GetVerticalBar());
    EXPECT_EQ(bar->maximum(), 400);
    EXPECT_EQ(bar->pageStep(), 100);

    // A line is 12 units. A page below moves by 100 - 12 = 88, so one line of the old page stays
    // in view, although the native bar's page step is 100.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(mContent->GetTransform().GetOffsetV(), -12.0);
    EXPECT_EQ(bar->value(), 12);
    EXPECT_GT(mContent->mTransformChanges, 0);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_DOUBLE_EQ(mContent->GetTransform().GetOffsetV(), -(12.0 + 88.0));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_DOUBLE_EQ(mContent->GetTransform().GetOffsetV(), -400.0);
    // A further line would lead to 412, but the position is held at the maximum of 400.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(mContent->GetTransform().GetOffsetV(), -400.0) << "kept in range";

    // Keys: Home to the start, Page Down by a page; the answer says whether it moved.
    EXPECT_TRUE(scroller->GetScroller()->HandleKey(36));
    // The content already stands at the start, so a second Home moves nothing and answers false.
    EXPECT_FALSE(scroller->GetScroller()->HandleKey(36));
    // The offset of -88 counts from the start, because Home had taken the content back there.
    EXPECT_TRUE(scroller->GetScroller()->HandleKey(34));
    EXPECT_DOUBLE_EQ(mContent->GetTransform().GetOffsetV(), -88.0);
    EXPECT_EQ(bar->value(), 88);
}

TEST_F(ScrollerTest, AResizedBarSaysSoWithItsOrientation) {
    zan_CScrollerView* scroller = Make(zan_SPoint(400, 500));
    struct SWatch : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& iNotification) override {
            const auto& scroll = static_cast<zan_CScrollNotification&>(iNotification);
            mSeen.push_back({scroll.GetRequest(), scroll.GetOrientation(), scroll.GetPosition()});
            mValues.push_back(scroll.GetValue());
        }
        std::vector<std::array<std::int32_t, 3>> mSeen;
        std::vector<double> mValues;
    } horizontal, vertical;
    horizontal.ListenTo(*scroller->GetHorizontalBar(), zan_kScrollNotification);
    vertical.ListenTo(*scroller->GetVerticalBar(), zan_kScrollNotification);
    // Calls SizeChanged directly with a change of nothing; the notification is sent all the same.
    // In the entry checked below, 18 is the resize request, 1 the horizontal orientation and 0 the
    // position.
    scroller->GetHorizontalBar()->SizeChanged(zan_SPoint(0, 0));
    ASSERT_EQ(horizontal.mSeen.size(), 1u);
    EXPECT_EQ(horizontal.mSeen[0], (std::array<std::int32_t, 3>{18, 1, 0}));
    EXPECT_EQ(horizontal.mValues[0], 0.0);
    Native(scroller->GetVerticalBar())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_FALSE(vertical.mSeen.empty());
    // Looks at the last entry, so it does not matter how many notifications one step sends.
    EXPECT_EQ(vertical.mSeen.back()[1], 2) << "a vertical bar";
    // The bars live on in the fixture's window after this test's locals are gone, so both watchers
    // stop listening before they are destroyed.
    horizontal.StopListeningToAllNotifiers();
    vertical.StopListeningToAllNotifiers();
}

TEST(ChunkScrollInfo, StepsSnapToChunkBoundaries) {
    // Chunks at 0-20-40-60-80-100 in a window 30 high; the position is set through a view.
    Content view(nullptr, zan_SRect(0, 0, 10, 30), 0);
    // The extent equals the sum of the chunks. With 30 units visible, the top can lie between 0
    // and 70.
    view.SetExtent(zan_SPoint(10, 100));
    Chunks chunks({20, 20, 20, 20, 20}, 30);
    // The info takes its position from this view, so the cases below move the view and not the
    // info.
    chunks.AddView(&view);
    double start = 0;
    double end = 0;
    std::int32_t index = 0;
    // 45 falls into the chunk from 40 to 60, which has index 2.
    EXPECT_TRUE(chunks.FindChunkAt(45, index, start, end));
    EXPECT_EQ(index, 2);
    // A chunk's end is not part of it, so 100 lies past the last chunk. The answer is false and
    // the index becomes the chunk count, 5.
    EXPECT_FALSE(chunks.FindChunkAt(100, index, start, end));
    EXPECT_EQ(index, 5);

    // Direction 1 goes on towards the end and 2 goes back. The step is a positive length either
    // way.
    struct Case {
        double position;
        bool page;
        std::int32_t direction;
        double step;
    };
    // With the top at 41, chunk 2 hides 1 unit, so the line goes back to 20: 41 - 20 = 21. At 9
    // the bottom is 39 and the line goes on to 60: 60 - 39 = 21. Paging on from 15, chunk 1 comes
    // to the top: 20 - 15 = 5. Paging back from 55, the end of chunk 3 goes to the bottom: 80 - 30
    // = 50, a step of 5. From 50 that same rule moves nothing, so the line step to 40 is taken:
    // 10.
    const Case cases[] = {
        {41, false, 2, 21}, // hidden by less than 3: to the previous chunk's start
        {45, false, 2, 5},  // to the cut chunk's start
        {0, false, 1, 10},  // bottom at 30: to the end of the chunk it cuts
        {9, false, 1, 21},  // bottom at 39, 1 unit hidden: the next chunk too
        {10, true, 1, 10},  // bottom at 40 in chunk 2, which starts there
        {15, true, 1, 5},   // bottom cuts chunk 2; its previous chunk starts at 20 > 15 only after 5
        {25, true, 2, 15},  // chunk 1's end (40) goes to the bottom: new top 10
        {5, true, 2, 5},    // new top at or below 0: back to the very start
        {55, true, 2, 5},   // chunk 2 (40-60) more than half hidden: the next chunk's end at the bottom
        {50, true, 2, 10},  // that gives a step of 0, which becomes the line step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The transform holds the negative of the scroll position.
        view.GetTransform().SetOffset(0, -c.position);
        EXPECT_DOUBLE_EQ(c.page ? chunks.GetPageStep(c.direction) : chunks.GetLineStep(c.direction), c.step);
    }
}

TEST_F(ScrollerTest, TheCornerBoxIsEmptyWithoutBarsAndFullSizedWithOne) {
    auto* scroller = Make<zan_CCorneredScrollerView>(zan_SPoint(100, 50));
    zan_SRect corner = scroller->GetCornerRect();
    // With no bar the rectangle has no width. The test asks for emptiness, not for particular
    // coordinates.
    EXPECT_TRUE(corner.left >= corner.right);
    mContent->SetExtent(zan_SPoint(100, 500));
    corner = scroller->GetCornerRect();
    // The content is 100 wide, so the vertical bar is the one shown. The corner still takes 11
    // units both ways: 200 - 11 = 189 and 100 - 11 = 89.
    EXPECT_EQ(corner, zan_SRect(189, 89, 200, 100));
}

TEST_F(ScrollerTest, ATableViewBuiltAgainLeavesTheScrollInfosOfItsOldSelf) {
    // A view that builds its table view again deletes the old one: the scroller's infos must not keep it.
    const std::unique_ptr<zan_CTable> owned = MakeTable(10, 20);
    // Built by hand because Make always creates a Content, and this test needs a table view as the
    // scrolled view.
    auto* scroller = new zan_CScrollerView(mFrame, zan_SRect(0, 0, 200, 100), 0x7363726C, 3u);
    auto* body = new zan_CTableView(scroller, zan_SRect(0, 0, 200, 100), 0x626F6479);
    body->SetTable(owned.get());
    scroller->SetScrolledView(body);
    scroller->FinishCreate();
    // Makes sure that the info did hold the old view; without this, its absence later would prove
    // nothing.
    ASSERT_TRUE(scroller->GetScroller()->GetInfo(2)->HoldsView(body));
    // The infos keep plain pointers, so the view has to be taken out of them as it is destroyed.
    delete body;
    // This time the scroller gets the view before the view gets its table, the reverse of the
    // first time. The infos must hold the view after either order.
    auto* again = new zan_CTableView(scroller, zan_SRect(0, 0, 200, 100), 0x626F6479);
    scroller->SetScrolledView(again);
    again->SetTable(owned.get());
    for (std::int32_t orientation : {1, 2}) {
        const std::vector<zan_CView*>& views = scroller->GetScroller()->GetInfo(orientation)->GetViews();
        // A second entry would be the deleted view or the new one added twice.
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views.front(), again);
    }
    scroller->SetSize(zan_SPoint(150, 80)); // the bars ask the infos for the visible size
    EXPECT_EQ(again->GetScroller(), scroller->GetScroller());
}

TEST(DibByteSize, RowsOfWordsATableUpToEightBitsAndTheHeaders) {
    // One bit per row is filled up to 4 bytes, and a depth of 1 has two colours of 4 bytes each: 4
    // + 8 + 52 = 64.
    EXPECT_EQ(zan_DibByteSize(1, 1, 1), 64u);  // row 4, table 8, headers 52
    // Three pixels of 3 bytes are 9, filled up to 12. Two such rows and the headers make 24 + 52 =
    // 76.
    EXPECT_EQ(zan_DibByteSize(3, 2, 24), 76u); // rows 12, no table
    // 65536 rows of 65536 pixels with 4 bytes each need 2 to the power of 34 bytes, so the answer
    // is 0.
    EXPECT_EQ(zan_DibByteSize(0x10000, 0x10000, 32), 0u) << "a size beyond 32 bits does not wrap";
}

TEST(TableScrollInfo, ChunksAreTheColumnsOrRowsOfTheFirstTableViewAndNoneWithout) {
    const std::unique_ptr<zan_CTable> owned = MakeTable(3, 2);
    zan_CTable& table = *owned;
    // Gives the second row a height of its own, so the chunk size below must come from this row
    // and not from a common default.
    table.GetGeometry()->SetRowHeight(1, 40.0);
    zan_CSuperView root(nullptr, zan_SRect(0, 0, 100, 100), 0);
    auto* plain = new zan_CView(&root, zan_SRect(0, 0, 100, 100), 1);
    auto* view = new zan_CTableView(&root, zan_SRect(0, 0, 100, 100), 2);
    zan_CTableScrollInfo vertical(2);
    vertical.AddView(plain);
    EXPECT_EQ(vertical.GetChunkCount(), 0);
    // The plain view stays first in the list; the chunks come from the first table view, not from
    // the first view.
    vertical.AddView(view);
    EXPECT_EQ(vertical.GetChunkCount(), 0) << "a table view without a table";
    // The view was added before it had a table. The info looks the table up when asked, so the
    // view need not be added again.
    view->SetTable(&table);
    EXPECT_EQ(vertical.GetChunkCount(), 2);
    EXPECT_DOUBLE_EQ(vertical.GetChunkSize(1), 40.0);
    // The table has rows 0 and 1, so index 2 is past the end and answers a size of 0.
    EXPECT_DOUBLE_EQ(vertical.GetChunkSize(2), 0.0);
    // Orientation 1 turns the same view's three columns into the chunks.
    zan_CTableScrollInfo horizontal(1);
    horizontal.AddView(view);
    EXPECT_EQ(horizontal.GetChunkCount(), 3);
    EXPECT_DOUBLE_EQ(horizontal.GetChunkSize(0), 50.0);
    // The view gives up the table while everything still exists. At the end of the test the infos
    // go first, then the root view and the table last, in reverse order of their declaration.
    view->SetTable(nullptr);
}

TEST(IconBitmaps, AnIconMadeFromAColourBitmapAndAMaskComesApartIntoThem) {
    // Both images are two pixels wide and one high: the left pixel is red and drawn, the right one
    // blue and masked out.
    zan_win_CImageSurface color(2, 1);
    zan_win_CImageSurface mask(2, 1);
    color.GetImage().setPixelColor(0, 0, QColor(255, 0, 0));
    color.GetImage().setPixelColor(1, 0, QColor(0, 0, 255));
    mask.GetImage().setPixelColor(0, 0, Qt::black); // drawn
    mask.GetImage().setPixelColor(1, 0, Qt::white); // clear
    zan_HIcon icon = zan_CreateIconFromBitmaps(color, mask);
    ASSERT_NE(icon, nullptr);
    // Starts with another size, 1 by 1, so the width of 2 below proves that the surface was
    // replaced.
    auto colorOut = std::make_unique<zan_win_CImageSurface>(1, 1);
    std::unique_ptr<zan_win_CImageSurface> maskOut;
    zan_win_CImageSurface* answer = zan_GetIconBitmaps(icon, colorOut, maskOut);
    ASSERT_NE(answer, nullptr);
    // The answer is the mask's surface as a plain pointer. maskOut still owns it, so the caller
    // must not delete it.
    EXPECT_EQ(answer, maskOut.get());
    ASSERT_EQ(colorOut->GetWidth(), 2);
    EXPECT_EQ(colorOut->GetImage().pixelColor(0, 0).red(), 255);
    EXPECT_EQ(maskOut->GetImage().pixelColor(0, 0).lightness(), 0);
    EXPECT_EQ(maskOut->GetImage().pixelColor(1, 0).lightness(), 255);
    // The surfaces have been read by now; the icon handle belongs to the caller and is given back
    // here.
    zan_win_UHandles::DestroyIconHandle(icon);
    // colorOut still holds the surface of the first call, so the null afterwards shows that a
    // failing call clears it as well.
    EXPECT_EQ(zan_GetIconBitmaps(nullptr, colorOut, maskOut), nullptr);
    EXPECT_EQ(colorOut, nullptr) << "the outputs are cleared first";
}
