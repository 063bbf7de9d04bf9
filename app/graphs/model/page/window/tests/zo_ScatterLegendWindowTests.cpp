// A scatter plot in the running program: its numeric legend's colour band dragged across with the mouse
// selects the cases whose legend values lie in the dragged range, and a double click on a point opens
// the inspector of the graph's collection, through real Qt events.
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/zo_CCollection.h"
#include "app/graphs/model/page/zo_CGraphFrame.h"
#include "app/graphs/model/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/page/zo_RegisterGraphPage.h"
#include "app/graphs/model/zo_CAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/zo_CColorLegendView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/shell/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/zo_mfc_CChildFrame.h"
#include "app/shell/zo_mfc_CLoomfieldApp.h"
#include "app/shell/zo_mfc_CMainFrame.h"
#include "platform/zan_win_CInputState.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** A document with the collection "People" and a scatter plot of x, y and the numeric legend w. */
class ScatterLegendWindow : public testing::Test {
protected:
    // Builds the document step by step: registration, the program, the collection with its
    // numbers, then the graph that draws them. An ASSERT that fails here leaves the later pointers
    // null, and the test body does not run.
    void SetUp() override {
        coltest::Register();
        zo_RegisterGraphPage();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        mView = mChild->GetView();
        cdc_COverlapFrameContainer& frames = mView->GetFrames();
        ASSERT_TRUE(mChild->DoCommand(38952)); // Insert > Collection
        // The command hands back no frame, so the new one is looked for by its type among the
        // frames; the graph is found the same way below.
        for (const auto& frame : frames.GetFrames())
            if (auto* found = dynamic_cast<zo_CCollectionFrame*>(frame.get()))
                mPeople = found;
        ASSERT_NE(mPeople, nullptr);
        zo_CCollection& people = *mPeople->GetCollection();
        // x and w are both the case index plus 1, which lets the tests work out the expected cases
        // from band values. y holds 1 to 10 in mixed order, so case 3 is the point (4, 7).
        const zo_CAttributeReference x = coltest::AddNumbers(people, "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const zo_CAttributeReference y = coltest::AddNumbers(people, "y", {4, 9, 2, 7, 5, 1, 8, 3, 10, 6});
        const zo_CAttributeReference w = coltest::AddNumbers(people, "w", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        frames.SetCurrentFrame(mPeople);
        ASSERT_TRUE(mChild->DoCommand(38954)); // Insert > Graph
        for (const auto& frame : frames.GetFrames())
            if (auto* found = dynamic_cast<zo_CGraphFrame*>(frame.get()))
                mGraph = found;
        ASSERT_NE(mGraph, nullptr);
        if (mGraph->IsCollapsed())
            mGraph->Expand(zan_SPoint(380, 320));
        mGraph->SetLocation(zan_SPoint(200, 40));
        frames.SetCurrentFrame(mGraph);
        mGraph->GetContent()->SetSourceRef(mPeople->GetComponentReference());
        zo_CGraph& graph = *mGraph->GetContent()->GetLayout().GetGraph();
        // The second argument is the place in the graph: 0 horizontal, 1 vertical, 2 legend.
        graph.PlaceAttribute(x, 0, 0);
        graph.PlaceAttribute(y, 1, 0);
        graph.PlaceAttribute(w, 2, 0);
        // The tests turn values into pixels right after this, so the axes must not still be moving
        // between working out a point and clicking it.
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxis* model = graph.GetAxis(axis))
                model->SetAnimationFactor(1.0, false);
        Repaint();
    }
    // The input state is one shared object that outlives the fixture, so a button or modifier left
    // set would reach the next test.
    void TearDown() override { zan_win_CInputState::Get().PrivSet(0, 0, {}); }

    // Pending events run before the repaint so that it draws the latest layout, and again after it
    // for whatever the painting has posted.
    void Repaint() {
        QCoreApplication::processEvents();
        mView->repaint();
        QCoreApplication::processEvents();
    }
    // Looked up anew on each call, as a graph can replace its plot views; null when there is none
    // or the first is no scatter plot.
    [[nodiscard]] zo_CScatterView* Scatter() const {
        const std::vector<zo_CPlotView*> views = mGraph->GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<zo_CScatterView*>(views.front());
    }
    [[nodiscard]] zo_CColorLegendView* Legend() const {
        zo_CLegendWrapperView* area = mGraph->GetLayoutView()->GetLegendWrapper();
        return area != nullptr ? dynamic_cast<zo_CColorLegendView*>(area->GetLegend()) : nullptr;
    }
    // The point comes by value because LocalToWindow converts it in place. The casts cut off the
    // fraction, so 120.7 becomes pixel 120.
    static QPoint At(const zan_CView& iView, zan_SPoint iLocal) {
        iView.LocalToWindow(iLocal);
        return QPoint(static_cast<int>(iLocal.h), static_cast<int>(iLocal.v));
    }
    // iButton is the button that caused the event and iHeld the ones down after it, as Qt has it:
    // a move has no button of its own, and a release no longer holds the left one. sendEvent
    // returns only when the view has handled the event.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld,
               Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, iModifiers);
        QApplication::sendEvent(mView, &event);
    }
    /** Presses at the first point, moves through the others and releases at the last. */
    void Drag(const std::vector<QPoint>& iPath, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        // The moves and the release are queued before the press is sent, because a press handler
        // that follows the mouse until the release would otherwise never get one. Three points
        // give moves at 30 and 60 ms and the release at 90 ms.
        for (std::size_t i = 1; i < iPath.size(); ++i) {
            const QPoint to = iPath[i];
            // The lambda runs later, so it takes its point and modifiers as copies.
            QTimer::singleShot(static_cast<int>(30 * i), mView, [=, this] {
                Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, iModifiers);
            });
        }
        const QPoint end = iPath.back();
        QTimer::singleShot(static_cast<int>(30 * iPath.size()), mView, [=, this] {
            Mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, {}, iModifiers);
        });
        Mouse(QEvent::MouseButtonPress, iPath.front(), Qt::LeftButton, Qt::LeftButton, iModifiers);
        // This does not wait for timers that are not yet due, so the drag counts on the press
        // handler running events until the release.
        QCoreApplication::processEvents();
    }
    // Lists the selected case indexes in rising order with a space between them, such as "2 3",
    // whatever order they were selected in; empty when there are none.
    [[nodiscard]] std::string Selected() const {
        std::string cases;
        const zo_CCollection& people = *mPeople->GetCollection();
        for (std::int32_t i = 0; i < people.GetCaseCount(); ++i)
            if (people.IsCaseSelected(i))
                cases += (cases.empty() ? "" : " ") + std::to_string(i);
        return cases;
    }
    /** The window point of the colour band at the legend value, halfway down the band. */
    [[nodiscard]] QPoint BandPoint(double iValue) const {
        // Needs a colour legend with a scale, so a test asserts both before calling this.
        zo_CColorLegendView& legend = *Legend();
        zo_CCellLinearAxisView& scale = *legend.GetScaleView();
        // The scale gives the horizontal place and the band the vertical one. Each view has its
        // own local coordinates, so both points go to window coordinates before they are combined.
        const QPoint h = At(scale, zan_SPoint(scale.ValueToPixel(0, iValue), 0.0));
        const zan_SRect band = legend.GetBandRect();
        const QPoint v = At(legend, zan_SPoint(0.0, (band.top + band.bottom) / 2.0));
        return QPoint(h.x(), v.y());
    }

    // The raw pointers below point into what the program has built; the fixture deletes none of
    // them.
    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    CLoomfieldView* mView = nullptr;
    zo_CCollectionFrame* mPeople = nullptr;
    zo_CGraphFrame* mGraph = nullptr;
};

} // namespace

TEST_F(ScatterLegendWindow, DraggingAcrossTheColourBandSelectsTheCasesInTheDraggedRange) {
    ASSERT_NE(Scatter(), nullptr);
    zo_CColorLegendView* legend = Legend();
    ASSERT_NE(legend, nullptr) << "a numeric legend attribute shows the colour legend";
    EXPECT_TRUE(mGraph->GetLayoutView()->GetLegendWrapper()->IsShown());
    ASSERT_NE(legend->GetScaleView(), nullptr);

    // Across the band from 2.5 to 6.5: w = 3 .. 6, cases 2 .. 5.
    Drag({BandPoint(2.5), BandPoint(4.0), BandPoint(6.5)});
    EXPECT_EQ(Selected(), "2 3 4 5");

    // A new drag replaces the selection; with Shift it adds to it.
    Drag({BandPoint(8.5), BandPoint(9.5)});
    // Only w = 9 lies between 8.5 and 9.5, and that is case 8.
    EXPECT_EQ(Selected(), "8");
    // Shift is set in the shared input state as well as in the Qt events, and cleared right after
    // so that the next drag is a plain one.
    zan_win_CInputState::Get().PrivSetModifiers(zan_win_CInputState::kShift);
    Drag({BandPoint(0.5), BandPoint(1.5)}, Qt::ShiftModifier);
    zan_win_CInputState::Get().PrivSetModifiers(0);
    // The range from 0.5 to 1.5 holds w = 1, which is case 0; case 8 stays from the drag before.
    EXPECT_EQ(Selected(), "0 8");

    // A drag from right to left takes the same range.
    Drag({BandPoint(7.5), BandPoint(5.5)});
    // Between 5.5 and 7.5 lie w = 6 and 7, cases 5 and 6; without Shift, cases 0 and 8 are gone.
    EXPECT_EQ(Selected(), "5 6");
}

TEST_F(ScatterLegendWindow, ADoubleClickOnAPointOpensTheInspectorOfTheGraphsCollection) {
    zo_CScatterView* scatter = Scatter();
    ASSERT_NE(scatter, nullptr);
    // Case 3 is the point (4, 7).
    const QPoint point = At(*scatter, zan_SPoint(scatter->GetXAxisView()->ValueToPixel(0, 4.0),
                                                 scatter->GetYAxisView()->ValueToPixel(0, 7.0)));
    // No inspector may be open yet, or finding one at the end would prove nothing.
    ASSERT_EQ(zo_CInspectorWindow::Find(mPeople->GetContainerEntry()), nullptr);
    // Queued before the press for the same reason as in Drag. With no delay it fires as soon as
    // events run, in the press handler or in the processEvents below.
    QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, {}); });
    Mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Selected(), "3") << "the first click selects the case";
    QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, {}); });
    // Qt sends a double click in place of the second press, so the whole sequence is press,
    // release, double click, release.
    Mouse(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(zo_CInspectorWindow::Find(mPeople->GetContainerEntry()), nullptr);
    // Inspectors are found through a static call, not through the fixture, so the test closes the
    // one it opened.
    zo_CInspectorWindow::CloseInspector(mPeople->GetContainerEntry());
    EXPECT_EQ(Selected(), "3") << "the double click keeps the selection";
}
