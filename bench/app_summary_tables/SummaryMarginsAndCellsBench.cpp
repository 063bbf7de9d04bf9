// A summary table with margins and the collection of a table's cells, at the sizes users reach.
// Margins: a million cases, a row and a column attribute of 30 categories each (900 cells, 30 + 30 margins
// and the grand total), count() and mean(x); after one changed value, repainting the three summary parts
// against QPainter drawing the same texts (a margin aggregated per paint would make it far dearer), and the
// change with its first paint against a plain loop aggregating every margin once over std::vectors.
// Cells: 100,000 cases on a 100 x 100 table; after one changed value, the cells collection's rewrite
// against writing every cell's values into a collection, with the brackets and values the rewrite sent,
// and the same change with only the table's cells walked.
#include "SummaryTableBenchSupport.h"

#include "app/summary_tables/zo_CCellAnalysisOrigin.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/summary_tables/zo_UMeasuresAnalysis.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_win_CImageSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using summarybench::Application;
using summarybench::Clock;
using summarybench::Since;

/** x uniform in [0, 100) and two category attributes of iCategories values each. */
struct SCases {
    // Fills the collection and the plain vectors from the same draws, so the table and the loop
    // work on identical data. The fixed seed repeats the sequence from run to run, which keeps the
    // ratios comparable.
    SCases(int32_t iCases, int iCategories) : collection(0) {
        collection.AppendCases(iCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AddAttribute(row, zan_CString("r"), 0);
        collection.AddAttribute(column, zan_CString("c"), 0);
        std::mt19937 random(41);
        std::uniform_real_distribution<double> uniform(0, 100);
        std::uniform_int_distribution<int> category(0, iCategories - 1);
        for (int32_t i = 0; i < iCases; ++i) {
            // Each draw goes into its vector first and is then copied to the collection from
            // back(), so entry i of the vectors and case i of the collection agree.
            xs.push_back(uniform(random));
            rows.push_back(category(random));
            columns.push_back(category(random));
            collection.SetCaseDouble(i, x, xs.back());
            collection.SetCaseDouble(i, row, rows.back());
            collection.SetCaseDouble(i, column, columns.back());
        }
    }
    zo_CCollection collection;
    zo_CAttributeReference x;
    zo_CAttributeReference row;
    zo_CAttributeReference column;
    // Plain copies of the generated values. Changes made through the collection do not reach them,
    // so MarginLoop sees the same input each time and xs[17] can restore a changed case.
    std::vector<double> xs;
    std::vector<int> rows;
    std::vector<int> columns;
};

/** A table of the cases, rows by r and columns by c, with count() and mean(x). */
std::unique_ptr<zo_CMeasuresTableContent> MakeTable(SCases& ioCases) {
    // The content is handed to the caller, but it works on ioCases.collection through a pointer,
    // so ioCases has to outlive it.
    auto content = std::make_unique<zo_CMeasuresTableContent>(0);
    zo_CMTModel& model = content->GetModel();
    content->GetTableNode().SetSource(&ioCases.collection);
    model.SourceChanged(&content->GetTableNode());
    // The second argument picks the axis: 1 puts the attribute on the rows, 0 on the columns.
    model.AddAttribute(ioCases.row, 1, 1);
    model.AddAttribute(ioCases.column, 0, 1);
    zo_CFormula mean;
    mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
    // AddFormula reports the slot of the new formula through index, and SetFormula then fills that
    // slot. Only the mean is added here; count() needs no call.
    int16_t index = 0;
    (void)model.GetAnalysis()->AddFormula(index);
    model.GetAnalysis()->SetFormula(index, mean, false);
    return content;
}

// Wires a parentless view to a table and its layout helper. The view goes on using both in later
// Draw calls, so the model that owns them must be destroyed after the view.
std::unique_ptr<zan_CTableView> MakeView(zan_CTable& ioTable, zan_CTableLayoutHelper& ioLayout, int iWidth,
                                         int iHeight) {
    auto view = std::make_unique<zan_CTableView>(nullptr, zan_SRect(0, 0, iWidth, iHeight), 0);
    view->SetTable(&ioTable);
    view->SetLayoutHelper(&ioLayout);
    return view;
}

/** Every row and column margin and the total: counts and sums of x, one pass. */
double MarginLoop(const SCases& iCases, int iCategories) {
    // The category values index these vectors directly, so each must lie in 0 to iCategories - 1,
    // and iCategories must match the value the cases were generated with.
    std::vector<double> rowSums(static_cast<size_t>(iCategories));
    std::vector<double> columnSums(static_cast<size_t>(iCategories));
    std::vector<int> rowCounts(static_cast<size_t>(iCategories));
    std::vector<int> columnCounts(static_cast<size_t>(iCategories));
    double total = 0;
    for (size_t i = 0; i < iCases.xs.size(); ++i) {
        rowSums[static_cast<size_t>(iCases.rows[i])] += iCases.xs[i];
        ++rowCounts[static_cast<size_t>(iCases.rows[i])];
        columnSums[static_cast<size_t>(iCases.columns[i])] += iCases.xs[i];
        ++columnCounts[static_cast<size_t>(iCases.columns[i])];
        total += iCases.xs[i];
    }
    // Folding the total and all the means into one returned number keeps every sum in use, so none
    // of the aggregation can be optimized away.
    double result = total;
    // A category without cases has sum 0 and count 0; max(1, 0) turns its mean into 0 / 1 = 0
    // instead of a division by zero.
    for (int k = 0; k < iCategories; ++k)
        result += rowSums[static_cast<size_t>(k)] / std::max(1, rowCounts[static_cast<size_t>(k)]) +
                  columnSums[static_cast<size_t>(k)] / std::max(1, columnCounts[static_cast<size_t>(k)]);
    return result;
}

// Times three things by hand in each iteration: a change with its first paint, an unchanged
// repaint, and the two plain counterparts. Table construction and text collection also run inside
// the loop, so the library's own time column covers more than the counters do.
void BM_SummaryMarginsOncePerChange(benchmark::State& ioState) {
    Application();
    constexpr int kCategories = 30;
    constexpr int kRepaints = 20;
    // Static, so the million cases are generated once even if the function is entered again. They
    // are built after Application(), when the registrations have already run.
    static SCases cases(1'000'000, kCategories);
    zan_win_CImageSurface surface(3000, 2000);
    zan_CBitmapCanvas canvas(nullptr, surface);
    double changeSeconds = 0;
    double repaintSeconds = 0;
    double rawSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : ioState) {
        std::unique_ptr<zo_CMeasuresTableContent> content = MakeTable(cases);
        zo_CMTModel& model = content->GetModel();
        auto body = MakeView(model.GetBodyTable(), model.GetBodyLayout(), 3000, 2000);
        auto rowSummary = MakeView(model.GetRowSummaryTable(), model.GetRowSummaryLayout(), 200, 2000);
        auto columnSummary =
            MakeView(model.GetColumnSummaryTable(), model.GetColumnSummaryLayout(), 3000, 60);
        auto grandTotal = MakeView(model.GetGrandTotalTable(), model.GetGrandTotalLayout(), 200, 60);
        // Draws the three summary parts without the body, so the repaint figure holds margin work
        // only.
        const auto paintSummaries = [&] {
            rowSummary->Draw(canvas);
            columnSummary->Draw(canvas);
            grandTotal->Draw(canvas);
        };
        // An untimed first paint of all four parts, so the work of building the table is not
        // charged to the value change below.
        body->Draw(canvas);
        paintSummaries();

        auto start = Clock::now();
        // The new value must differ from the stored one for the change to mean anything; the end
        // of the iteration puts the generated value back for that reason.
        cases.collection.SetCaseDouble(17, cases.x, 42.0);
        // The body is painted inside the timed span too, so change_ms covers the cells as well as
        // the margins.
        body->Draw(canvas);
        paintSummaries();
        changeSeconds += Since(start);

        start = Clock::now();
        // Nothing changes between these paints. Twenty are averaged to steady a short measurement:
        // 40 ms for the whole loop would add 2 ms to repaintSeconds.
        for (int k = 0; k < kRepaints; ++k)
            paintSummaries();
        repaintSeconds += Since(start) / kRepaints;

        // The same summary texts at the same places, by QPainter alone.
        std::vector<std::pair<QPointF, QString>> texts;
        zan_CString line;
        // Gathers positions and converted strings before the clock starts, so the QPainter figure
        // contains neither geometry lookups nor string conversion.
        const auto collect = [&](zan_CTable& ioTable, zan_CTableLayoutHelper& ioLayout) {
            for (int32_t r = 0; r < ioTable.GetRowCount(); ++r)
                for (int32_t c = 0; c < ioTable.GetColumnCount(); ++c) {
                    const zan_SRect cell = ioTable.GetGeometry()->GetCellRect(zan_CTableCell(c, r));
                    ioLayout.GetCellText(zan_CTableCell(c, r), line);
                    // drawText takes the point as the left end of the baseline, hence an offset
                    // down from the cell's top: a cell at (100, 40) gives (103, 54).
                    texts.emplace_back(QPointF(cell.left + 3, cell.top + 14),
                                       QString::fromStdString(line.ToStdString()));
                }
        };
        collect(model.GetRowSummaryTable(), model.GetRowSummaryLayout());
        collect(model.GetColumnSummaryTable(), model.GetColumnSummaryLayout());
        collect(model.GetGrandTotalTable(), model.GetGrandTotalLayout());
        QImage image(3000, 2000, QImage::Format_ARGB32_Premultiplied);
        start = Clock::now();
        {
            // The painter lives in its own block so that it finishes on the image before the clock
            // is read and before bits() is called.
            QPainter painter(&image);
            painter.setFont(QFont(QStringLiteral("Arial"), 10));
            // The list is drawn twice, giving two text lines per summary cell, one for each of the
            // two measures. With 30 + 30 + 1 cells that makes 122 drawText calls.
            for (int k = 0; k < 2; ++k)
                for (const auto& [at, text] : texts)
                    painter.drawText(at, text);
        }
        rawSeconds += Since(start);
        benchmark::DoNotOptimize(image.bits());

        start = Clock::now();
        benchmark::DoNotOptimize(MarginLoop(cases, kCategories));
        loopSeconds += Since(start);

        // The views go before the content, since they point at tables and layouts that belong to
        // its model.
        grandTotal.reset();
        columnSummary.reset();
        rowSummary.reset();
        body.reset();
        content.reset();
        // Restored after the table is gone, so nothing has to recompute, and the next iteration's
        // write of 42.0 is a real change again.
        cases.collection.SetCaseDouble(17, cases.x, cases.xs[17]);
    }
    // Both sums run over the same iterations, so the count cancels out of the ratios; the
    // millisecond counters below have to divide by it.
    ioState.counters["summary_repaint_ratio_to_qpainter"] = repaintSeconds / rawSeconds;
    ioState.counters["change_and_paint_ratio_to_margin_loop"] = changeSeconds / loopSeconds;
    ioState.counters["repaint_ms"] = repaintSeconds * 1e3 / static_cast<double>(ioState.iterations());
    ioState.counters["change_ms"] = changeSeconds * 1e3 / static_cast<double>(ioState.iterations());
}
BENCHMARK(BM_SummaryMarginsOncePerChange)->Unit(benchmark::kMillisecond)->Iterations(3);

/** Reads every cell's record, as the cells origin walks them. */
class CReadCells : public zo_CMeasuresAnalysis::CDoToEachAnalysisCellFunc {
public:
    // Takes only the record's address, which keeps the visit from being optimized away. The
    // measured cost is that of the walk, not of reading values.
    void operator()(zo_CCase& iRecord) override { benchmark::DoNotOptimize(&iRecord); }
};

/** Counts the brackets and the changed values a collection announces. */
class CCounter : public zan_MReceiver {
public:
    // Subscribes to exactly two codes. ReceiveNotification depends on this: its else branch counts
    // anything that is not a bracket begin as a value change, so a third subscription would need
    // its own case there.
    explicit CCounter(zo_CCollection& ioCollection) {
        ListenTo(ioCollection, zan_kBracketBeginCode);
        ListenTo(ioCollection, zo_kCaseValuesChanged);
    }
    ~CCounter() override { StopListeningToAllNotifiers(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() == zan_kBracketBeginCode)
            ++mBrackets;
        else
            ++mValueChanges;
    }
    int mBrackets = 0;
    int mValueChanges = 0;
};

// Compares one change followed through to the cells collection with two references: writing every
// cell's values, and the table's own recomputation without the collection.
void BM_CollectCellsRewritesAfterOneChange(benchmark::State& ioState) {
    Application();
    constexpr int kCategories = 100;
    // 100,000 cases over 100 x 100 combinations give about ten cases per cell.
    static SCases cases(100'000, kCategories);
    double updateSeconds = 0;
    double tableSeconds = 0;
    double fullSeconds = 0;
    double brackets = 0;
    double valueChanges = 0;
    double cellCount = 0;
    for (auto _ : ioState) {
        std::unique_ptr<zo_CMeasuresTableContent> content = MakeTable(cases);
        zo_CMTModel& model = content->GetModel();
        // Declared before the origin and the counter that refer to it, so it is destroyed after
        // both.
        zo_CCollection cells(0);
        zo_CCellAnalysisOrigin origin(&cells, zan_CComponentReference(), *model.GetAnalysis());
        // Fills the collection in full before anything is counted or timed; the change below then
        // meets an up-to-date collection.
        origin.Update();
        cellCount = cells.GetCaseCount();

        // One value changed: the table recomputes and the cells collection follows.
        CCounter counter(cells);
        auto start = Clock::now();
        // No explicit Update follows, so the timed span is this one call with whatever it sets
        // off. Application() installs a poster that declines calls, which makes deferred rebuilds
        // run at once and thus inside the span.
        cases.collection.SetCaseDouble(17, cases.x, 42.0);
        updateSeconds += Since(start);
        brackets += counter.mBrackets;
        valueChanges += counter.mValueChanges;

        // Every cell's values written into a collection of the same shape.
        std::vector<std::vector<zo_CAttributeValue>> values(static_cast<size_t>(cells.GetCaseCount()));
        std::vector<zo_CAttributeReference> attributes;
        for (const char* attribute : {"r", "c", "S1", "S2"}) {
            zo_CAttributeReference reference;
            // A name that is not found is skipped, and the full write then covers only the
            // attributes that were found.
            if (cells.FindAttribute(zan_CString(attribute), reference, false))
                attributes.push_back(reference);
        }
        // Values are read out beforehand so the timed loop only writes. Each inner vector follows
        // the order of attributes, which is also the order of own.
        for (int32_t i = 0; i < cells.GetCaseCount(); ++i)
            for (const zo_CAttributeReference& reference : attributes) {
                zo_CAttributeValue value;
                cells.GetCaseValue(i, reference, value);
                values[static_cast<size_t>(i)].push_back(value);
            }
        zo_CCollection copy(0);
        std::vector<zo_CAttributeReference> own(attributes.size());
        for (size_t k = 0; k < attributes.size(); ++k)
            copy.AddAttribute(own[k], attributes[k].Name(), 0);
        // The cases are appended before the clock starts, leaving only the value writes in the
        // measurement. With 10,000 cells and four attributes that is 40,000 SetCaseValue calls.
        copy.AppendCases(cells.GetCaseCount());
        start = Clock::now();
        for (int32_t i = 0; i < copy.GetCaseCount(); ++i)
            for (size_t k = 0; k < own.size(); ++k)
                copy.SetCaseValue(i, own[k], values[static_cast<size_t>(i)][k]);
        fullSeconds += Since(start);

        // The same change without the cells collection: the table recomputes and its cells are walked.
        origin.SetCollection(nullptr);
        cases.collection.SetCaseDouble(17, cases.x, cases.xs[17]);
        CReadCells read;
        // An untimed walk after the restore brings the cells up to date; otherwise the timed walk
        // could also pay for the restore.
        model.GetAnalysis()->DoToEachAnalysisCell(read);
        start = Clock::now();
        cases.collection.SetCaseDouble(17, cases.x, 42.0);
        // The walk belongs to the timed span, so recomputation left until the cells are asked for
        // is counted.
        model.GetAnalysis()->DoToEachAnalysisCell(read);
        tableSeconds += Since(start);

        cases.collection.SetCaseDouble(17, cases.x, cases.xs[17]);
    }
    const auto n = static_cast<double>(ioState.iterations());
    ioState.counters["table_walk_ms"] = tableSeconds * 1e3 / n;
    ioState.counters["change_ratio_to_full_rewrite"] = updateSeconds / fullSeconds;
    ioState.counters["brackets_per_change"] = brackets / n;
    ioState.counters["value_notices_per_change"] = valueChanges / n;
    // The cell count is a size taken from the last iteration, not a sum, so it is not divided by
    // n.
    ioState.counters["cells"] = cellCount;
    ioState.counters["change_ms"] = updateSeconds * 1e3 / n;
}
BENCHMARK(BM_CollectCellsRewritesAfterOneChange)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
