// A scatter plot in the running program: its numeric legend's colour band dragged across with the mouse
// selects the cases whose legend values lie in the dragged range, and a double click on a point opens
// the inspector of the graph's collection, through real Qt events.
#include "GraphWindowFixture.h"

#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/zo_CColorLegendView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"

#include <string>

namespace {

/** The collection "People" with x, y and w, shown as a scatter plot of y on x with the numeric legend w. */
class ScatterLegendWindow : public CGraphWindowFixture {
protected:
    void SetUp() override {
        CGraphWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        zo_CCollection& people = *mPeople->GetCollection();
        const zo_CAttributeReference x = coltest::AddNumbers(people, "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const zo_CAttributeReference y = coltest::AddNumbers(people, "y", {4, 9, 2, 7, 5, 1, 8, 3, 10, 6});
        const zo_CAttributeReference w = coltest::AddNumbers(people, "w", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        mGraph->GetContent()->SetSourceRef(mPeople->GetComponentReference());
        Graph().PlaceAttribute(x, 0, 0);
        Graph().PlaceAttribute(y, 1, 0);
        Graph().PlaceAttribute(w, 2, 0);
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxis* model = Graph().GetAxis(axis))
                model->SetAnimationFactor(1.0, false);
        QCoreApplication::processEvents();
        mView->repaint();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] zo_CColorLegendView* Legend() const {
        zo_CLegendWrapperView* area = mGraph->GetLayoutView()->GetLegendWrapper();
        return area != nullptr ? dynamic_cast<zo_CColorLegendView*>(area->GetLegend()) : nullptr;
    }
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
        zo_CColorLegendView& legend = *Legend();
        zo_CCellLinearAxisView& scale = *legend.GetScaleView();
        const QPoint h = At(scale, zan_SPoint(scale.ValueToPixel(0, iValue), 0.0));
        const zan_SRect band = legend.GetBandRect();
        const QPoint v = At(legend, zan_SPoint(0.0, (band.top + band.bottom) / 2.0));
        return QPoint(h.x(), v.y());
    }
};

} // namespace

TEST_F(ScatterLegendWindow, DraggingAcrossTheColourBandSelectsTheCasesInTheDraggedRange) {
    ASSERT_NE(PlotView<zo_CScatterView>(), nullptr);
    zo_CColorLegendView* legend = Legend();
    ASSERT_NE(legend, nullptr) << "a numeric legend attribute shows the colour legend";
    EXPECT_TRUE(mGraph->GetLayoutView()->GetLegendWrapper()->IsShown());
    ASSERT_NE(legend->GetScaleView(), nullptr);

    // Across the band from 2.5 to 6.5: w = 3 .. 6, cases 2 .. 5.
    Drag({BandPoint(2.5), BandPoint(4.0), BandPoint(6.5)});
    EXPECT_EQ(Selected(), "2 3 4 5");

    // A new drag replaces the selection; with Shift it adds to it.
    Drag({BandPoint(8.5), BandPoint(9.5)});
    EXPECT_EQ(Selected(), "8");
    zan_win_CInputState::Get().PrivSetModifiers(zan_win_CInputState::kShift);
    Drag({BandPoint(0.5), BandPoint(1.5)}, Qt::ShiftModifier);
    zan_win_CInputState::Get().PrivSetModifiers(0);
    EXPECT_EQ(Selected(), "0 8");

    // A drag from right to left takes the same range.
    Drag({BandPoint(7.5), BandPoint(5.5)});
    EXPECT_EQ(Selected(), "5 6");
}

TEST_F(ScatterLegendWindow, ADoubleClickOnAPointOpensTheInspectorOfTheGraphsCollection) {
    zo_CScatterView* scatter = PlotView<zo_CScatterView>();
    ASSERT_NE(scatter, nullptr);
    // Case 3 is the point (4, 7).
    const QPoint point = At(*scatter, zan_SPoint(scatter->GetXAxisView()->ValueToPixel(0, 4.0),
                                                 scatter->GetYAxisView()->ValueToPixel(0, 7.0)));
    ASSERT_EQ(zo_CInspectorWindow::Find(mPeople->GetContainerEntry()), nullptr);
    QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, {}); });
    Mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Selected(), "3") << "the first click selects the case";
    QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, {}); });
    Mouse(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(zo_CInspectorWindow::Find(mPeople->GetContainerEntry()), nullptr);
    zo_CInspectorWindow::CloseInspector(mPeople->GetContainerEntry());
    EXPECT_EQ(Selected(), "3") << "the double click keeps the selection";
    // The closed window goes before the program does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
