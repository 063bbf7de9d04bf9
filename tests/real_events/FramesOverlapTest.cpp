// Frames that overlap on the page, through the real window system: a test's and an estimate's report
// windows raise and clip with their frames, and a text's edit control leaves the selection ring of a frame
// above it whole, as the screen shows them.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/inference/zo_CStatEstimateFrame.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/zo_ShellCodes.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_CSumTableScrollerView.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/text/zan_CTextFrame.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kEstimateParameters = 38995;
constexpr std::uint32_t kTestHypothesis = 38996;

class FramesOverlap : public CLessonFixture {
protected:
    /// Chooses the menu command that makes a frame of the kind; the frame, or none when it did not come.
    template <class Frame> Frame* Make(std::uint32_t iCommand) {
        if (!mProgram->Choose(iCommand) || !WaitUntil([&] { return FindFrame<Frame>() != nullptr; }))
            return nullptr;
        return OnMain([&] { return FindFrame<Frame>(); });
    }
    /// The screen's pixels of a rectangle of the page.
    QImage PagePixels(const zan_SRect& iRect) {
        return OnMain([&] { return mProgram->PagePixels(iRect); });
    }
    void MoveFrame(zan_CComponentFrame& ioFrame, double iH, double iV) {
        OnMain([&] { mProgram->Frames().MoveFrameTo(ioFrame, zan_SPoint(iH, iV)); });
        CProgramUnderTest::Settle(400);
    }
    /// A click on the frame's border beside its report, half-way down its left or its right side, which
    /// brings it forward.
    void ClickBorder(zan_CComponentFrame& iFrame, bool iRightSide = false) {
        const QPoint at = OnMain([&] {
            const zan_SRect rect = iFrame.GetFrameRect();
            return mProgram->PagePoint(iRightSide ? rect.right - 2 : rect.left + 1,
                                       (rect.top + rect.bottom) / 2);
        });
        mProgram->Input().Click(at);
        CProgramUnderTest::Settle(400);
    }
    /// The screen once it has settled: two pictures a moment apart that agree.
    template <class Grab> static QImage Settled(Grab&& iGrab) {
        QImage last;
        for (int i = 0; i < 20; ++i) {
            QImage now = iGrab();
            if (!last.isNull() && now == last)
                break;
            last = std::move(now);
            CProgramUnderTest::Settle(150);
        }
        return last;
    }
    /// The share of pixels that differ between two pictures of one size.
    static double Differing(const QImage& iA, const QImage& iB) {
        if (iA.size() != iB.size() || iA.isNull())
            return 1.0;
        int differing = 0;
        for (int y = 0; y < iA.height(); ++y)
            for (int x = 0; x < iA.width(); ++x)
                differing += iA.pixel(x, y) != iB.pixel(x, y) ? 1 : 0;
        return static_cast<double>(differing) / (iA.width() * iA.height());
    }
};

} // namespace

TEST_F(FramesOverlap, AReportWindowIsHiddenUnderAFrameAboveItAndShowsWhenItsFrameComesForward) {
    zo_CStatTestFrame* test = Make<zo_CStatTestFrame>(kTestHypothesis);
    ASSERT_NE(test, nullptr);
    zo_CStatEstimateFrame* estimate = Make<zo_CStatEstimateFrame>(kEstimateParameters);
    ASSERT_NE(estimate, nullptr);

    // The estimate alone, far from the test: the picture of a part of its report.
    MoveFrame(*test, 20, 20);
    MoveFrame(*estimate, 700, 400);
    ClickBorder(*estimate, true);
    const zan_SRect estimateRect = OnMain([&] { return estimate->GetFrameRect(); });
    const zan_SRect part(estimateRect.left + 10, estimateRect.top + 40, estimateRect.left + 150,
                         estimateRect.top + 90);
    const QImage alone = PagePixels(part);
    ASSERT_FALSE(alone.isNull());

    // The test moved under that part of the estimate: with the estimate in front, the screen shows the
    // estimate there, not the test's report.
    MoveFrame(*test, part.left - 100, part.top - 60);
    ClickBorder(*estimate, true);
    const zan_SRect moved = OnMain([&] { return test->GetFrameRect(); });
    ASSERT_TRUE(moved.left < part.left && moved.right > part.right && moved.top < part.top &&
                moved.bottom > part.bottom)
        << "the test's frame lies under the whole part";
    EXPECT_LT(Differing(PagePixels(part), alone), 0.01);

    // The test's border clicked: the test and its report come forward over the estimate.
    ClickBorder(*test);
    EXPECT_GT(Differing(PagePixels(part), alone), 0.05);
    const QImage testInFront = PagePixels(part);

    // And back: the estimate's border clicked hides the test's report again.
    ClickBorder(*estimate, true);
    EXPECT_LT(Differing(PagePixels(part), alone), 0.01);
    ClickBorder(*test);
    EXPECT_LT(Differing(PagePixels(part), testInFront), 0.01);
}

TEST_F(FramesOverlap, ReportsReachingPastTheBottomOfTheViewDrawNothingBelowItAfterAScroll) {
    // The estimate first: its window's region is set before the test's as the page paints.
    zo_CStatEstimateFrame* estimate = Make<zo_CStatEstimateFrame>(kEstimateParameters);
    ASSERT_NE(estimate, nullptr);
    zo_CStatTestFrame* test = Make<zo_CStatTestFrame>(kTestHypothesis);
    ASSERT_NE(test, nullptr);
    CLoomfieldView* view = OnMain([&] { return mProgram->Child()->GetView(); });
    const int height = OnMain([&] { return view->height(); });
    // Side by side, most of each report below the view's bottom edge, over the scroll bar and the status
    // bar.
    MoveFrame(*estimate, 20, height - 120);
    MoveFrame(*test, 320, height - 120);
    const double top = OnMain([&] { return view->GetScrollOrigin().v; });
    const QPoint empty = OnMain([&] { return view->mapToGlobal(QPoint(view->width() - 30, height / 2)); });
    mProgram->Input().Wheel(empty, 2);
    ASSERT_TRUE(WaitUntil([&] { return view->GetScrollOrigin().v > top; }));
    CProgramUnderTest::Settle(400);
    for (const zo_CStatFrame* frame :
         {static_cast<zo_CStatFrame*>(estimate), static_cast<zo_CStatFrame*>(test)}) {
        const zan_SRect rect = OnMain([&] { return frame->GetFrameRect(); });
        ASSERT_GT(rect.bottom, height) << "a report still reaches past the view after the scroll";
    }

    // From the view's bottom edge to the main window's: what the screen shows after the scroll is what
    // a repaint of the whole window draws there.
    const QRect below = OnMain([&] {
        const QPoint corner = view->mapToGlobal(QPoint(0, height));
        const QWidget* window = view->window();
        const int bottom = window->mapToGlobal(QPoint(0, window->height())).y();
        return QRect(corner.x(), corner.y(), view->width(), bottom - corner.y());
    });
    ASSERT_GT(below.height(), 10);
    const auto pixels = [&] {
        return Settled([&] {
            return OnMain([&] {
                return CProgramUnderTest::ScreenPixels(below.topLeft(), below.width(), below.height());
            });
        });
    };
    const QImage shown = pixels();
    OnMain([&] { view->window()->repaint(); });
    CProgramUnderTest::Settle(400);
    EXPECT_LT(Differing(shown, pixels()), 0.001) << "a report's text is drawn below the view";
}

TEST_F(FramesOverlap, AKindChosenFromTheTestsPopupIsShownAtOnceWithItsPanelAndReport) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CStatTestFrame* test = Make<zo_CStatTestFrame>(kTestHypothesis);
    ASSERT_NE(test, nullptr);
    MoveFrame(*test, 420, 20);
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Compare Means"));
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("mpg", *test));
    // From two slots to one: the panel shrinks, the report moves up and its scroll bar grows, in the pass
    // that draws the page. Qt says so when it refuses a paint asked for inside another.
    static std::vector<std::string> sRefused;
    static QtMessageHandler sPrevious = nullptr;
    sRefused.clear();
    sPrevious =
        qInstallMessageHandler([](QtMsgType iType, const QMessageLogContext& iContext, const QString& iText) {
            if (iText.contains(QStringLiteral("repaint")) || iText.contains(QStringLiteral("paintEngine")))
                sRefused.push_back(iText.toStdString());
            if (sPrevious != nullptr)
                sPrevious(iType, iContext, iText);
        });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Test Mean"));
    ASSERT_TRUE(WaitUntil([&] { return Report(*test).find("Student's t") != std::string::npos; }));
    CProgramUnderTest::Settle(300);
    qInstallMessageHandler(sPrevious);
    EXPECT_TRUE(sRefused.empty()) << sRefused.front();
    const zan_SRect rect = OnMain([&] { return test->GetFrameRect(); });
    const auto pixels = [&] { return Settled([&] { return PagePixels(rect); }); };
    const QImage shown = pixels();
    CLoomfieldView* view = OnMain([&] { return mProgram->Child()->GetView(); });
    OnMain([&] { view->window()->repaint(); });
    CProgramUnderTest::Settle(400);
    EXPECT_LT(Differing(shown, pixels()), 0.001) << "the frame shows what it showed before the choice";
}

TEST_F(FramesOverlap, ASummaryTablesScrollBarIsHiddenUnderAFrameAboveIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    // The names across: more columns than the frame shows, so its horizontal bar is up.
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasRowSummary(); }));
    CProgramUnderTest::Settle(400);
    ASSERT_TRUE(OnMain([&] { return summary->GetScrollerView()->IsHorizontalBarShown(); }));
    // The bar's place in its frame.
    const zan_SRect inFrame = OnMain([&] {
        zan_SRect bar;
        summary->GetScrollerView()->GetHorizontalBar()->GetFrame(bar);
        zan_SPoint topLeft(bar.left, bar.top);
        summary->GetScrollerView()->LocalToWindow(topLeft);
        const zan_SRect frame = summary->GetFrameRect();
        return zan_SRect(topLeft.h - frame.left, topLeft.v - frame.top, topLeft.h - frame.left + bar.Width(),
                         topLeft.v - frame.top + bar.Height());
    });
    ASSERT_GT(inFrame.Width(), 20);

    // A graph alone: the picture of a part of its empty plot.
    zo_CGraphFrame* graph = Make<zo_CGraphFrame>(menu_id::kNewGraph);
    ASSERT_NE(graph, nullptr);
    MoveFrame(*summary, 700, 20);
    MoveFrame(*graph, 20, 300);
    ClickBorder(*graph);
    const zan_SRect graphRect = OnMain([&] { return graph->GetFrameRect(); });
    const zan_SRect part(graphRect.left + 60, graphRect.top + 60, graphRect.left + 60 + inFrame.Width() + 40,
                         graphRect.top + 100);
    const QImage alone = PagePixels(part);
    ASSERT_FALSE(alone.isNull());

    // The summary table moved under the graph with its bar inside that part: the graph in front shows
    // itself there, not the table's bar.
    MoveFrame(*summary, part.left + 20 - inFrame.left, part.top + 12 - inFrame.top);
    ClickBorder(*graph);
    const zan_SRect table = OnMain([&] { return summary->GetFrameRect(); });
    ASSERT_EQ(table.left + inFrame.left, part.left + 20);
    EXPECT_LT(Differing(PagePixels(part), alone), 0.01) << "the table's bar shows through the graph";
}

TEST_F(FramesOverlap, ASelectedFramesHandleRingIsWholeOverATextFrameBelowIt) {
    // The text's edit control is a window of its own: shown one pixel too far into the graph's ring, it
    // covers the ring's outer left and top edges.
    zo_CGraphFrame* graph = Make<zo_CGraphFrame>(menu_id::kNewGraph);
    ASSERT_NE(graph, nullptr);
    zan_CTextFrame* text = Make<zan_CTextFrame>(zo_kCmdInsertText);
    ASSERT_NE(text, nullptr);
    OnMain([&] {
        zan_SPoint size(400, 300);
        mProgram->Frames().SetFrameSize(*text, size);
    });
    MoveFrame(*text, 700, 20);
    MoveFrame(*graph, 100, 100);
    ClickBorder(*graph);
    ASSERT_TRUE(OnMain([&] { return mProgram->Frames().IsSelected(graph); }));
    // The ring's left band and its top band, each from the ring's outer edge to the frame.
    const zan_SRect rect = OnMain([&] { return graph->GetFrameRect(); });
    const zan_SRect bands[] = {
        {rect.left - 5, rect.top + 10, rect.left, rect.top + 60},
        {rect.left + 10, rect.top - 14, rect.left + 60, rect.top - 9},
    };
    std::vector<QImage> alone;
    for (const zan_SRect& band : bands) {
        alone.push_back(Settled([&] { return PagePixels(band); }));
        ASSERT_FALSE(alone.back().isNull());
    }

    // The text moved under both bands, the graph clicked in front of it again.
    MoveFrame(*text, rect.left - 40, rect.top - 40);
    ClickBorder(*graph);
    const zan_SRect under = OnMain([&] { return text->GetFrameRect(); });
    ASSERT_TRUE(under.left < rect.left - 5 && under.top < rect.top - 14 && under.right > rect.left + 60 &&
                under.bottom > rect.top + 60)
        << "the text lies under both bands";
    for (std::size_t i = 0; i < alone.size(); ++i)
        EXPECT_EQ(Differing(Settled([&] { return PagePixels(bands[i]); }), alone[i]), 0.0)
            << "band " << i << " differs over the text";
}
