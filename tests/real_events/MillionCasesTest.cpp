// A million cases through the real window system: one typed value updates a graph, a summary table and a
// test; a slider's drag moves the points of a formula column while it goes on; a saved million-case
// document opens to its box; a CSV as R writes it imports with a moving progress bar and answers Escape.
#include "CLessonFixture.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_UAnalysis.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/zo_CFormula.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/tests/OriginsTestSupport.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_CSliderView.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableView.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <X11/keysym.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kTestHypothesis = 38996;
constexpr std::uint32_t kNewSlider = 38956;

constexpr int kCases = 1000000;
// groupMean divides by kCases / kGroups in whole numbers, so kCases has to stay a multiple of
// this: 1000000 / 4 gives 250000 cases in each group.
constexpr int kGroups = 4;
/// A sanitized Debug build reads, draws and recomputes a million cases slowly: waits are generous.
constexpr auto kLongWait = std::chrono::milliseconds(600000);

// The lean file: x = i mod 1000, y = x + i mod 13, group "g" + i mod 4. Its points fill a band along the
// diagonal and leave the upper left corner empty.
int LeanX(int iCase) {
    // Runs 0 to 999 and starts again, so each x comes up 1000 times and the x of all cases sum to
    // 499500000.
    return iCase % 1000;
}
int LeanY(int iCase) {
    // y is at most 12 above x, so it runs from 0 to 1011. Case 1234 has x 234 and 1234 mod 13 =
    // 12, which makes its y 246.
    return LeanX(iCase) + iCase % 13;
}

// Builds the whole file in memory. The tests work out their expected sums and means from the same
// LeanX and LeanY, so a change to either function changes the file and the expectations together.
std::string LeanCsv() {
    std::string text = "x,y,group\n";
    // The longest row, such as "999,1011,g3" with its line end, takes 12 bytes, so 13 a case also
    // covers the header and the text is never moved while it grows.
    text.reserve(static_cast<std::size_t>(kCases) * 13);
    for (int i = 0; i < kCases; ++i)
        text += std::to_string(LeanX(i)) + "," + std::to_string(LeanY(i)) + ",g" +
                std::to_string(i % kGroups) + "\n";
    return text;
}

// The file as R's write.csv writes it: a quoted header whose first name is empty for the row names,
// quoted row names from 1, numbers with up to 17 significant digits, quoted words.
double RootOf(int iCase) {
    // The added half keeps the number under the root from ever being a perfect square, so every
    // value has a long fraction that tests the last digits of the import.
    return std::sqrt(static_cast<double>(iCase) + 0.5);
}
double ThirdOf(int iCase) {
    // Gives negative, zero and positive values: case 0 is -1000, case 3000 is 0. Cases divisible
    // by 3 are whole numbers, the others have endless thirds cut to a double.
    return static_cast<double>(iCase) / 3.0 - 1000.0;
}

// Writes the fewest digits that read back as exactly the same double, which is what lets
// unlikeCases compare with no tolerance. The form is whichever is shorter, so 100000 (case 303000
// of ThirdOf) comes out as "1e+05" and the import has to read exponents too.
std::string Shortest(double iValue) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, iValue).ptr;
    // to_chars writes no closing zero, so the string is made from the two ends of what was
    // written.
    return std::string(buffer, end);
}

// The first row reads "1",0.7071067811865476,-1000,"k0". Row names count from 1 while the other
// columns are computed from the case number, which counts from 0.
std::string RCsv() {
    std::string text = "\"\",\"root\",\"third\",\"kind\"\n";
    // An estimate of the row length; rows may be longer, and then the string grows by itself.
    text.reserve(static_cast<std::size_t>(kCases) * 48);
    for (int i = 0; i < kCases; ++i)
        text += "\"" + std::to_string(i + 1) + "\"," + Shortest(RootOf(i)) + "," + Shortest(ThirdOf(i)) +
                ",\"k" + std::to_string(i % 3) + "\"\n";
    return text;
}

/// The first number after `iLabel` in the text; NaN when the label is not there.
double NumberAfter(const std::string& iText, const std::string& iLabel) {
    const std::size_t at = iText.find(iLabel);
    // A NaN fails every "less than" test, so a condition that polls a report without the label yet
    // simply goes on waiting. A label with no number behind it gives 0.
    return at == std::string::npos ? std::nan("") : std::strtod(iText.c_str() + at + iLabel.size(), nullptr);
}

/// The shown progress window's bar; null when none is shown.
QProgressBar* ShownProgressBar() {
    // Qt widgets belong to the program's own thread, so this is called only inside OnMain or a
    // WaitUntil condition. A window titled "Progress" without a bar is passed over and the search
    // goes on.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Progress")
            if (auto* bar = window->findChild<QProgressBar*>())
                return bar;
    return nullptr;
}

/// The number of pixels of the picture unlike its first one.
int UnlikePixels(const QImage& iPicture) {
    // The top left pixel stands for the background, so an area painted in one colour counts 0 and
    // anything drawn on it raises the count.
    int unlike = 0;
    const QRgb ground = iPicture.pixel(0, 0);
    for (int y = 0; y < iPicture.height(); ++y)
        for (int x = 0; x < iPicture.width(); ++x)
            unlike += iPicture.pixel(x, y) != ground ? 1 : 0;
    return unlike;
}

// The two CSV files are written once for the whole suite and only read by the tests. Each test
// imports them anew into its own program through the menus, then compares what the program shows
// with values computed from the same formulas.
class MillionCases : public CLessonFixture {
protected:
    static void SetUpTestSuite() {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char folder[] = "/tmp/veltra-million-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        sFolder = folder;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before any test opens it. Binary mode keeps the line ends as written.
        std::ofstream(sFolder + "/lean.csv", std::ios::binary) << LeanCsv();
        std::ofstream(sFolder + "/written_by_r.csv", std::ios::binary) << RCsv();
    }
    static void TearDownTestSuite() {
        // With an error code remove_all reports a failure there and throws nothing. The folder
        // also holds the document saved by the open test, which goes with it.
        std::error_code ignored;
        std::filesystem::remove_all(sFolder, ignored);
    }

    /// Imports the lean file through File > Import From File and, when asked, opens a case table of it.
    void ImportLean(bool iWithTable) {
        // A failed ASSERT leaves only this method, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(mProgram->Choose(menu_id::kImportFile));
        ASSERT_TRUE(mProgram->AnswerFileDialog(sFolder + "/lean.csv"));
        ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }, kLongWait));
        mCars = OnMain([&] { return FindFrame<zo_CCollectionFrame>()->GetCollection(); });
        // The frame's presence is not taken as the end of the import; only the full count is.
        // Without this wait a test could start on a collection that is still filling.
        ASSERT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == kCases; }, kLongWait))
            << OnMain([&] { return mCars->GetCaseCount(); });
        // Without a table mTableFrame and mTable are not set here, so tests that drag columns or
        // type into cells must pass true.
        if (!iWithTable)
            return;
        ASSERT_TRUE(mProgram->Choose(menu_id::kNewCaseTable));
        ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() != nullptr; }, kLongWait));
        mTableFrame = OnMain([&] { return FindFrame<zo_CTableFrame>(); });
        mTable = OnMain([&] { return dynamic_cast<zo_CCaseTableView*>(mTableFrame->GetTableView()); });
        ASSERT_NE(mTable, nullptr);
        CProgramUnderTest::Settle(300);
    }

    /// A new graph with the attributes dragged from the case table onto its horizontal and vertical axes.
    zo_CGraphFrame* NewScatterPlot(const std::string& iX, const std::string& iY) {
        // ASSERT needs a function that returns nothing, so failures here are EXPECTs and a missing
        // graph comes back as null, which the caller checks. The wait takes any graph frame it
        // finds, so the page should hold no graph before the call.
        EXPECT_TRUE(mProgram->Choose(menu_id::kNewGraph));
        EXPECT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }, kLongWait));
        zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
        if (graph == nullptr)
            return nullptr;
        CProgramUnderTest::Settle(300);
        // The drop point is worked out again for each drag, because the first drop changes the
        // graph and may move its axes.
        const auto axis = [&](std::int32_t iPlacement) {
            return OnMain(
                [&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(iPlacement)); });
        };
        // The vertical axis is filled first, so the placement reads "- y -" after this drop and "x
        // y -" after the next. Waiting in between keeps the second drag from starting on a graph
        // that has not taken the first.
        DragColumnTo(iY, axis(1));
        EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "- " + iY + " -"; }, kLongWait))
            << OnMain([&] { return Placement(*graph); });
        DragColumnTo(iX, axis(0));
        // The right placement alone is not enough: PlotPoint uses the scatter view without a null
        // check, so the view must exist before the graph is handed back.
        EXPECT_TRUE(
            WaitUntil([&] { return Placement(*graph) == iX + " " + iY + " -" && Scatter(*graph) != nullptr; },
                      kLongWait))
            << OnMain([&] { return Placement(*graph); });
        return graph;
    }

    // On the program's thread:
    static zo_CScatterView* Scatter(zo_CGraphFrame& iGraph) {
        // Null while the graph has no plot view or its first one is of another kind, which happens
        // while attributes are still being dropped.
        const std::vector<zo_CPlotView*> views = iGraph.GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<zo_CScatterView*>(views.front());
    }
    /// The sums of the pairs the scatter plot draws.
    static zo_UAnalysis::CBivariateSums PlottedSums(zo_CGraphFrame& iGraph) {
        // Safe to poll while the graph changes: if the view, the plot or an engine of the right
        // type is missing, the sums come back as they were constructed and the caller's comparison
        // decides.
        zo_UAnalysis::CBivariateSums sums;
        if (zo_CScatterView* scatter = Scatter(iGraph))
            if (zo_CScatterPlot* plot = scatter->GetScatterPlot())
                if (auto* engine = dynamic_cast<zo_CBivariateAE*>(plot->GetAnalysisEngine()))
                    engine->ComputeSums(sums);
        return sums;
    }
    /// The screen point of a value pair of the scatter plot.
    static QPoint PlotPoint(zo_CGraphFrame& iGraph, double iX, double iY) {
        // The graph must already show a scatter plot here. The values are in the units of the axes
        // and become view pixels, then a screen point.
        zo_CScatterView* scatter = Scatter(iGraph);
        return CProgramUnderTest::Global(*scatter, scatter->GetXAxisView()->CellToPixel(iX),
                                         scatter->GetYAxisView()->CellToPixel(iY));
    }
    /// Category name → the first line (the mean) of its row's body cell.
    static std::map<std::string, double> SummaryMeans(zo_CMTModel& ioModel) {
        std::map<std::string, double> means;
        zo_CMTSharedLayout& layout = ioModel.GetSharedLayout();
        for (std::int32_t row = 0; row < ioModel.GetBodyTable().GetRowCount(); ++row) {
            zan_CString name;
            ioModel.GetRowHeaderLayout().GetCellText(zan_CTableCell(1, row), name);
            zan_CString text;
            // A cell without lines leaves the text empty and its mean becomes NaN, so a row that
            // is not computed yet cannot pass for a mean of 0.
            if (layout.GetLineCount(zan_CTableCell(0, row)) > 0)
                layout.GetBodyLineText(zan_CTableCell(0, row), 0, text);
            means[name.ToStdString()] =
                text.IsEmpty() ? std::nan("") : std::strtod(text.ToStdString().c_str(), nullptr);
        }
        return means;
    }

    static std::string sFolder;
};

std::string MillionCases::sFolder;

} // namespace

// Sets up three views of y, waits until each shows the known starting values, keeps pictures of
// them, then types one value and waits until both the numbers and the pictures have changed. The
// starting state must be settled first, or a late first drawing would count as the update.
TEST_F(MillionCases, OneTypedValueUpdatesTheGraphTheSummaryTableAndTheTest) {
    ASSERT_NO_FATAL_FAILURE(ImportLean(true));
    zo_CGraphFrame* graph = NewScatterPlot("x", "y");
    ASSERT_NE(graph, nullptr);

    // y down the columns of a summary table, broken down by group down the rows: the mean of each group.
    zo_CMeasuresTableFrame* summary = NewSummaryTable(kLongWait);
    ASSERT_NE(summary, nullptr);
    zo_CMTModel* model = OnMain([&] { return summary->GetModel(); });
    DragColumnTo("y", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(0); }, kLongWait));
    DragColumnTo("group", OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    // All four rows must be there before the means are compared, because the later lookups use
    // at(), which throws for a missing group name.
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(1) && SummaryMeans(*model).size() == kGroups; },
                          kLongWait));

    // A Test Mean of y.
    ASSERT_TRUE(mProgram->Choose(kTestHypothesis));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CStatTestFrame>() != nullptr; }, kLongWait));
    zo_CStatTestFrame* test = OnMain([&] { return FindFrame<zo_CStatTestFrame>(); });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Test Mean"));
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("y", *test));

    // What each shows now, and what it shows once the first case's y (x 0, group g0) is 900.
    constexpr int kTyped = 900;
    constexpr int kRow = 0;
    std::vector<double> sums(kGroups, 0.0);
    double total = 0.0;
    for (int i = 0; i < kCases; ++i) {
        // All y are whole numbers and their total, 505499994, is far below what a double holds
        // exactly, so these sums carry no rounding error.
        sums[static_cast<std::size_t>(i % kGroups)] += LeanY(i);
        total += LeanY(i);
    }
    const auto groupMean = [&](int iGroup, double iChange) {
        // The change of 900 in one of 250000 cases moves the mean of g0 by 0.0036. That is well
        // over the tolerance of 5e-4 used below, so old and new means cannot be confused.
        return (sums[static_cast<std::size_t>(iGroup)] + iChange) / (kCases / kGroups);
    };
    // Case 0 has y 0, so the change is the full 900.
    const double change = kTyped - LeanY(kRow);
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::map<std::string, double> means = SummaryMeans(*model);
            for (int g = 0; g < kGroups; ++g)
                if (std::abs(means.at("g" + std::to_string(g)) - groupMean(g, 0.0)) > 5e-4)
                    return false;
            return true;
        },
        kLongWait));
    // Kept as the text before the edit; the last check needs the report to differ from it.
    const std::string report = OnMain([&] { return Report(*test); });
    // The report gives the mean to six digits.
    ASSERT_NEAR(NumberAfter(report, "Sample mean: "), total / kCases, 6e-4) << report;
    EXPECT_NEAR(OnMain([&] { return PlottedSums(*graph).mY.mSum; }), total, 1e-6);

    // The empty corner where the typed value goes, as drawn before the edit.
    const QPoint corner = OnMain([&] { return PlotPoint(*graph, LeanX(kRow), kTyped); });
    // A square of 13 pixels centred on the point, 6 to each side, so the drawn mark is caught even
    // if it lands a pixel off.
    const auto cornerPixels = [&] { return CProgramUnderTest::ScreenPixels(corner - QPoint(6, 6), 13, 13); };
    const QImage emptyCorner = OnMain(cornerPixels);
    // The summary table's cells and the test's report as drawn before the edit.
    const auto cellPixels = [&] {
        return CProgramUnderTest::ViewPixels(*summary->GetTableView()->GetBodyView());
    };
    const auto reportPixels = [&] {
        return CProgramUnderTest::ViewPixels(*test->GetStatView()->GetTextView());
    };
    const QImage cellsBefore = OnMain(cellPixels);
    const QImage reportBefore = OnMain(reportPixels);

    // 900 typed into the case's y cell.
    const QPoint cell = OnMain([&] { return CellPoint(ColumnOf("y"), kRow); });
    mProgram->Input().Click(cell);
    mProgram->Input().Click(cell);
    // The keys below go to whatever has the focus, so the cell's editor must be open before the
    // first one.
    ASSERT_TRUE(WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() != nullptr; }, kLongWait));
    // Clears the old value wherever the caret stands: four characters on either side cover the
    // longest y, 1011.
    for (int i = 0; i < 4; ++i) {
        mProgram->Input().Key(XK_BackSpace);
        mProgram->Input().Key(XK_Delete);
    }
    mProgram->Input().Type(std::to_string(kTyped));
    // Taken before Return is sent, so the time covers committing the value as well as all three
    // updates.
    const Clock::time_point entered = Clock::now();
    mProgram->Input().Key(XK_Return);

    // The mean goes from 505.499994 to 505.500894, which six digits show as 505.501. The old 505.5
    // is about 9e-4 from the new mean and fails the 6e-4 tolerance; the new text is about 1e-4
    // away and passes.
    const double newMean = (total + change) / kCases;
    bool graphDone = false;
    bool tableDone = false;
    bool testDone = false;
    const bool all = WaitUntil(
        [&] {
            // Each flag stays set once its view has caught up, so the sums over a million cases
            // and the pictures are not taken again while the others are awaited. The sum proves
            // that the model has the value, the pixels that it was drawn.
            graphDone = graphDone || (std::abs(PlottedSums(*graph).mY.mSum - (total + change)) < 1e-6 &&
                                      cornerPixels() != emptyCorner);
            if (!tableDone) {
                // The mean of g1 must stay as it was: the typed value belongs to g0 alone.
                const std::map<std::string, double> means = SummaryMeans(*model);
                tableDone = std::abs(means.at("g0") - groupMean(0, change)) < 5e-4 &&
                            std::abs(means.at("g1") - groupMean(1, 0.0)) < 5e-4 &&
                            cellPixels() != cellsBefore;
            }
            testDone = testDone || (std::abs(NumberAfter(Report(*test), "Sample mean: ") - newMean) < 6e-4 &&
                                    reportPixels() != reportBefore);
            return graphDone && tableDone && testDone;
        },
        kLongWait);
    const auto updated = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - entered);
    // Recorded before the check, so a run that times out still reports its time.
    RecordProperty("enter_to_all_updated_ms", static_cast<int>(updated.count()));
    EXPECT_TRUE(all) << "graph " << graphDone << " summary table " << tableDone << " test " << testDone;
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), kCases);
    EXPECT_NE(OnMain([&] { return Report(*test); }), report);
    if (!all)
        OnMain([&] {
            return CProgramUnderTest::ScreenPixels(QPoint(0, 0), 1600, 1000);
        }).save("real_events_MillionCases_typed_value.png");
}

// Holds the slider's thumb down over four steps and after each one waits for the plot's sums and
// then its pixels to follow. The button is released only after the last step, so updates that wait
// for the release fail the test.
TEST_F(MillionCases, ASlidersDragMovesThePointsOfItsFormulaColumnAsItGoes) {
    ASSERT_NO_FATAL_FAILURE(ImportLean(true));
    ASSERT_TRUE(mProgram->Choose(kNewSlider));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CSliderFrame>() != nullptr; }, kLongWait));
    zo_CSliderFrame* slider = OnMain([&] { return FindFrame<zo_CSliderFrame>(); });
    zo_CSliderModel* value = OnMain([&] { return &slider->GetSliderView()->GetModel(); });
    const std::string name = OnMain([&] { return value->GetGlobalValue().GetName().ToStdString(); });
    // w = x times the slider's value, a column of the case table, plotted against x.
    OnMain([&] {
        zo_CAttributeReference w;
        // AddAttribute fills in the reference w that SetAttributeFormula needs, so the order is
        // fixed. The formula uses the slider's own name, read above, and its ownership passes to
        // the collection.
        mCars->AddAttribute(w, zan_CString("w"), 0);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString("x * " + name));
        mCars->SetAttributeFormula(w, std::move(formula));
    });
    ASSERT_TRUE(WaitUntil([&] { return ColumnOf("w") >= 0; }, kLongWait));
    CProgramUnderTest::Settle(300);
    zo_CGraphFrame* graph = NewScatterPlot("x", "w");
    ASSERT_NE(graph, nullptr);
    double sumX = 0.0;
    for (int i = 0; i < kCases; ++i)
        sumX += LeanX(i);
    // The plotted w of every case is x times the slider's value when the sum of the plotted w is.
    const auto plotsValue = [&](double iValue) {
        const zo_UAnalysis::CBivariateSums sums = PlottedSums(*graph);
        // The tolerance comes to about 5 on sums in the hundreds of millions, or 1e-8 in the
        // slider's value. The count must be full too, so a plot with only part of its cases does
        // not pass.
        return sums.GetCount() == kCases && std::abs(sums.mY.mSum - sumX * iValue) <= 1e-9 * sumX * 10.0;
    };
    ASSERT_TRUE(WaitUntil([&] { return plotsValue(value->GetValue()); }, kLongWait)) << value->GetValue();
    const auto scatterPixels = [&] {
        return OnMain([&] { return CProgramUnderTest::ViewPixels(*Scatter(*graph)); });
    };

    // The thumb pressed and moved along the axis in steps; at each step the points move, before the release.
    const auto screenX = [&](double iValue) {
        return OnMain([&] {
            zo_CCellLinearAxisView& axis = *slider->GetSliderView()->GetAxisView();
            return CProgramUnderTest::Global(axis, axis.CellToPixel(iValue), 0).x();
        });
    };
    const QPoint thumb = OnMain([&] { return ThumbPoint(*slider); });
    const double start = OnMain([&] { return value->GetValue(); });
    CXTestInjector& input = mProgram->Input();
    input.MoveTo(thumb);
    input.Press(thumb);
    input.MoveTo(thumb + QPoint(2, 0));
    input.MoveTo(thumb + QPoint(4, 0));
    // Taken after the first small moves, so the first step is compared with the plot during the
    // drag and not before it.
    QImage shown = scatterPixels();
    // With a start of 5 the targets are 6, 7, 8 and 9. They are capped at 9.5 below, so the start
    // has to be under 6: from 6 on, the last two targets are no more than 0.5 apart and the last
    // step could not count as a move.
    const std::vector<double> steps = {start + 1.0, start + 2.0, start + 3.0, start + 4.0};
    int moved = 0;
    double last = start;
    for (const double step : steps) {
        input.MoveTo(QPoint(screenX(std::min(step, 9.5)), thumb.y()));
        // The value the pointer gave, plotted and drawn.
        const bool followed = WaitUntil(
            [&] {
                // The pointer moves in whole pixels, so the slider seldom lands exactly on the
                // step. The test therefore asks only for a move of more than 0.5 and checks the
                // plot against the value really read.
                const double now = value->GetValue();
                return std::abs(now - last) > 0.5 && plotsValue(now);
            },
            kLongWait);
        const double now = OnMain([&] { return value->GetValue(); });
        EXPECT_TRUE(followed) << "at " << step << " the slider reads " << now;
        bool drawn = false;
        // The sums can be right before the view is painted, so the picture is polled separately,
        // with a short pause between tries for the program to draw.
        for (const Clock::time_point until = Clock::now() + kLongWait; !drawn && Clock::now() < until;) {
            drawn = scatterPixels() != shown;
            if (!drawn)
                CProgramUnderTest::Settle(50);
        }
        EXPECT_TRUE(drawn) << "the points were not drawn again at " << now;
        // The picture and the value of this step become the base for the next, so each step has to
        // show a change of its own.
        shown = scatterPixels();
        moved += followed && drawn ? 1 : 0;
        last = now;
    }
    // The same place as the last step, so the release adds no further move.
    const QPoint end(screenX(std::min(start + 4.0, 9.5)), thumb.y());
    input.Release(end);
    RecordProperty("steps_moved", moved);
    EXPECT_EQ(moved, static_cast<int>(steps.size())) << "the points moved only at the end of the drag";

    // After the release: each case's plotted w is its x times the final value.
    const double final = OnMain([&] { return value->GetValue(); });
    EXPECT_NE(final, start);
    ASSERT_TRUE(WaitUntil([&] { return plotsValue(final); }, kLongWait)) << final;
    const std::string wrong = OnMain([&] {
        zo_CScatterPlot* plot = Scatter(*graph)->GetScatterPlot();
        const zo_CBivariateAE::CComputeSums& pairs =
            dynamic_cast<zo_CBivariateAE*>(plot->GetAnalysisEngine())->GetKeptPairs();
        std::string found;
        // Looks at every 997th pair, 1004 in all. 997 shares no factor with 1000, so in case order
        // the samples meet different x values: 0, 997, 994, 991 and so on. The sum alone could
        // hide errors that cancel out.
        for (std::size_t k = 0; k < pairs.mCases.size() && found.empty(); k += 997) {
            const int c = pairs.mCases[k];
            if (pairs.mX[k] != LeanX(c) || pairs.mY[k] != LeanX(c) * final)
                found = "case " + std::to_string(c) + " at " + std::to_string(pairs.mX[k]) + "," +
                        std::to_string(pairs.mY[k]);
        }
        // An empty list would pass the loop unseen, so the number of pairs is checked as well.
        return pairs.mCases.size() == static_cast<std::size_t>(kCases) ? found : std::string("pairs missing");
    });
    EXPECT_EQ(wrong, "") << "slider at " << final;
}

TEST_F(MillionCases, OpenOfASavedMillionCaseDocumentShowsItsBox) {
    ASSERT_NO_FATAL_FAILURE(ImportLean(false));
    const std::string path = sFolder + "/million.vlt";
    // The program quit and started again, the document opened through File > Open.
    ASSERT_NO_FATAL_FAILURE(SaveQuitAndStartAgain(path, kLongWait));
    ASSERT_TRUE(mProgram->Choose(menu_id::kOpen));
    // The path is typed without confirming it, so that the clock starts right before the Return
    // that opens the document.
    ASSERT_TRUE(mProgram->TypeIntoFileDialog(path));
    const Clock::time_point entered = Clock::now();
    mProgram->Input().Key(XK_Return);
    const auto boxShown = [&] {
        // Looked up afresh on every poll: there is no frame until the document has loaded, and
        // mCars was read by ImportLean before the restart.
        zo_CCollectionFrame* box = FindFrame<zo_CCollectionFrame>();
        return box != nullptr && box->GetCollection()->GetCaseCount() == kCases &&
               UnlikePixels(mProgram->PagePixels(box->GetFrameRect())) > 100;
    };
    // Kept in a variable so that the time is recorded before a failure ends the test.
    const bool shown = WaitUntil(boxShown, kLongWait);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - entered);
    RecordProperty("open_to_box_shown_ms", static_cast<int>(took.count()));
    ASSERT_TRUE(shown) << "no box of a million cases on the page";
    const std::string names = OnMain([&] {
        std::string joined;
        for (const std::string& name : origintest::Names(*FindFrame<zo_CCollectionFrame>()->GetCollection()))
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    });
    EXPECT_EQ(names, "x y group");
    EXPECT_FALSE(CProgramUnderTest::HasModal());
}

TEST_F(MillionCases, ACsvWrittenByRImportsWithAMovingProgressBarAndAnswersEscape) {
    CProgramUnderTest& program = *mProgram;
    const std::string path = sFolder + "/written_by_r.csv";
    const auto collection = [&]() -> zo_CCollection* {
        zo_CCollectionFrame* frame = FindFrame<zo_CCollectionFrame>();
        return frame != nullptr ? frame->GetCollection() : nullptr;
    };
    const auto caseCount = [&] {
        zo_CCollection* cases = collection();
        // -1 means that there is no collection and 0 an empty one; the waits on a stopped import
        // tell the two apart.
        return cases != nullptr ? cases->GetCaseCount() : -1;
    };
    // The cases of the collection unlike the file's rows of the same number, as text; "" when all are alike.
    const auto unlikeCases = [&] {
        // Needs a collection, so it is called only once caseCount has been seen above 0. It also
        // fits a stopped import, since it compares just the cases that are there with the first
        // rows of the file.
        zo_CCollection& cases = *collection();
        const std::vector<zo_CAttributeReference> all = origintest::Attributes(cases);
        std::map<std::string, zo_CAttributeReference> byName;
        for (const zo_CAttributeReference& reference : all)
            byName[reference.Name().ToStdString()] = reference;
        // Checked first because the [] lookups below would quietly insert an empty reference for a
        // missing name.
        if (!byName.count("root") || !byName.count("third") || !byName.count("kind"))
            return std::string("attributes missing");
        std::string unlike;
        zo_CAttributeValue root;
        zo_CAttributeValue third;
        zo_CAttributeValue kind;
        for (std::int32_t c = 0; c < cases.GetCaseCount() && unlike.empty(); ++c) {
            cases.GetCaseValue(c, byName["root"], root);
            cases.GetCaseValue(c, byName["third"], third);
            cases.GetCaseValue(c, byName["kind"], kind);
            zan_CString word;
            kind.GetText(word);
            // Compared without tolerance: the file holds digits that read back to the same double,
            // so a single wrong last bit is reported. The loop ends at the first unlike case,
            // which keeps the message short.
            if (root.GetDouble() != RootOf(c) || third.GetDouble() != ThirdOf(c) ||
                word.ToStdString() != "k" + std::to_string(c % 3))
                unlike = "case " + std::to_string(c) + ": " + Shortest(root.GetDouble()) + " " +
                         Shortest(third.GetDouble()) + " " + word.ToStdString();
        }
        return unlike;
    };

    // The whole import: the progress bar moves, then every case shows with every digit.
    const Clock::time_point began = Clock::now();
    ASSERT_TRUE(program.Choose(menu_id::kImportFile));
    ASSERT_TRUE(program.AnswerFileDialog(path));
    std::set<int> positions;
    const bool imported = WaitUntil(
        [&] {
            // Each poll adds the bar's present value to the set, so its size counts the different
            // positions seen, not the polls.
            if (QProgressBar* bar = ShownProgressBar())
                positions.insert(bar->value());
            return ShownProgressBar() == nullptr && caseCount() == kCases;
        },
        kLongWait);
    RecordProperty("import_ms",
                   static_cast<int>(
                       std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count()));
    RecordProperty("progress_positions_seen", static_cast<int>(positions.size()));
    ASSERT_TRUE(imported) << OnMain(caseCount);
    EXPECT_GE(positions.size(), 3u) << "the progress bar did not move";
    EXPECT_EQ(OnMain(unlikeCases), "");
    ASSERT_TRUE(program.Choose(menu_id::kUndo));
    // The page must be empty before the next rounds: a collection of a million cases left here
    // would satisfy their wait for a moving bar at once.
    ASSERT_TRUE(WaitUntil([&] { return CountFrames<zo_CCollectionFrame>() == 0; }, kLongWait));

    // Again, stopped once the progress bar has moved, by Escape and then by the window's Cancel: whole cases
    // only are left, and undo takes them.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        ASSERT_TRUE(program.Choose(menu_id::kImportFile));
        ASSERT_TRUE(program.AnswerFileDialog(path));
        const bool moving = WaitUntil(
            [&] {
                QProgressBar* bar = ShownProgressBar();
                // A full count also ends the wait, so an import too quick to be caught does not
                // hang here. It then fails below, where fewer than a million cases are required.
                return (bar != nullptr && bar->value() > bar->minimum()) || caseCount() == kCases;
            },
            kLongWait);
        EXPECT_TRUE(moving) << "no moving progress bar";
        // Found before the clock starts, so the search is not part of the measured answer. The '&'
        // that marks a button's shortcut letter is removed before comparing, and (-1, -1) says
        // that no such button is shown.
        const QPoint cancel = OnMain([] {
            QProgressBar* bar = ShownProgressBar();
            for (QPushButton* button :
                 bar != nullptr ? bar->window()->findChildren<QPushButton*>() : QList<QPushButton*>())
                if (button->isVisible() && button->text().remove('&') == "Cancel")
                    return button->mapToGlobal(button->rect().center());
            return QPoint(-1, -1);
        });
        const Clock::time_point pressed = Clock::now();
        if (escape)
            program.Input().Key(XK_Escape);
        else if (cancel.x() >= 0)
            program.Input().Click(cancel);
        else
            ADD_FAILURE() << "no Cancel in the progress window";
        const bool ended = WaitUntil(
            [&] {
                // Two endings count: the collection is gone, or it remains with some cases. An
                // empty collection still on the page is not accepted and the wait goes on.
                return ShownProgressBar() == nullptr &&
                       (CountFrames<zo_CCollectionFrame>() == 0 || caseCount() > 0);
            },
            kLongWait);
        const std::string way = escape ? "escape" : "cancel";
        RecordProperty(
            way + "_answer_ms",
            static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed).count()));
        ASSERT_TRUE(ended) << "the import did not end";
        // -1 when the stopped import left no collection; that passes the check below and skips the
        // undo, as there is nothing to take back.
        const std::int32_t left = OnMain(caseCount);
        RecordProperty(way + "_cases_left", left);
        EXPECT_LT(left, kCases) << "the import was not stopped";
        if (left > 0) {
            // The cases that remain must match their rows in all three columns, which a row cut
            // off halfway would not.
            EXPECT_EQ(OnMain(unlikeCases), "");
            ASSERT_TRUE(program.Choose(menu_id::kUndo));
            EXPECT_TRUE(WaitUntil([&] { return CountFrames<zo_CCollectionFrame>() == 0; }, kLongWait));
        }
        EXPECT_FALSE(CProgramUnderTest::HasModal());
    }
}
