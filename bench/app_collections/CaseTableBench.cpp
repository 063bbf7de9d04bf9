// A case table at a million cases: appending them one by one and in one batch, jumping to the last row,
// painting one screen of cells and one edit under a mean() formula, each beside its baseline measured in
// the same run.
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include "app/collections/case_table/zo_CCaseTableLayout.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_MFormula.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {


/// A collection of one attribute under a filter and a sorter, shown by a case table model.
struct STable {
    // Connects the chain from the data outwards: the filter reads the collection, the sorter the
    // filter, the model the sorter. It is complete before a benchmark inserts any case, so
    // insertions happen with the model already attached. The static initialiser runs the
    // registration once for the process, however many tables are built.
    STable() {
        static const bool registered = [] {
            zo_RegisterFunctionLibrary();
            zo_RegisterCollections();
            return true;
        }();
        static_cast<void>(registered);
        zo_CAttributeReference reference;
        collection.AddAttribute(reference, zan_CString("x"), 0);
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
        model.SetCaseDataNode(&sorter);
    }
    // Takes the chain apart from the model inwards, the reverse of how it was connected. The body
    // runs before any member is destroyed, so no node is destroyed while another is still
    // connected to it.
    ~STable() {
        model.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    // Members are declared from source to consumer; C++ destroys them in reverse, so the model
    // goes first and the collection last.
    zo_CCollection collection{1};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel model;
};

// The steady clock never runs backwards, so a change of the system time cannot distort a
// measurement.
double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

// Asks for the count anew in each round, so every case lands at the end: with 3 cases present the
// next goes in at index 3. Inlining is off, which keeps this loop a function of its own beside the
// single batch call.
[[gnu::noinline]] void AppendCasesOneByOne(STable& ioTable, int iCases) {
    for (int i = 0; i < iCases; ++i)
        ioTable.collection.InsertCases(ioTable.collection.GetCaseCount(), 1);
}

// Each way gets a fresh, empty table in a scope of its own, so the first table is gone before the
// second is built. Building and destroying them falls outside the two timed stretches but inside
// the time the library reports itself; compare the counters instead.
void BM_CaseTableAppendOneByOneAgainstBatch(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    double oneByOne = 0.0;
    double batch = 0.0;
    for (auto _ : state) {
        {
            STable table;
            const auto start = std::chrono::steady_clock::now();
            AppendCasesOneByOne(table, kCases);
            oneByOne = Seconds(start);
            // Read after the time is taken, so it costs the measurement nothing while still making
            // use of the model's result.
            benchmark::DoNotOptimize(table.model.GetBodyTable()->GetRowCount());
        }
        {
            STable table;
            const auto start = std::chrono::steady_clock::now();
            table.collection.InsertCases(0, kCases);
            batch = Seconds(start);
            benchmark::DoNotOptimize(table.model.GetBodyTable()->GetRowCount());
        }
    }
    state.counters["one_by_one_s"] = oneByOne;
    state.counters["batch_s"] = batch;
    // A plain ratio: 2 s one by one against 0.5 s in a batch would give 4. The times are those of
    // the last iteration, which is the sole one registered.
    state.counters["one_by_one_over_batch"] = oneByOne / batch;
}
BENCHMARK(BM_CaseTableAppendOneByOneAgainstBatch)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTableJumpToLastRow(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    STable table;
    table.collection.InsertCases(0, kCases);
    // Fetched after the cases are inserted, and the table does not change again while the pointer
    // is in use.
    const zan_CTableGeometry* geometry = table.model.GetBodyTable()->GetGeometry();
    std::vector<double> tops(static_cast<std::size_t>(kCases) + 1, 20.0);
    const int last = table.model.GetBodyTable()->GetRowCount() - 1;
    double top = 0.0;
    double bottom = 0.0;
    const auto start = std::chrono::steady_clock::now();
    std::int64_t jumps = 0;
    for (auto _ : state) {
        geometry->GetRowExtent(last, top, bottom);
        // One unit below the row's top is a point inside the row rather than on its border, so the
        // lookup goes back from position to the row whose extent was just read.
        benchmark::DoNotOptimize(geometry->GetRowAt(top + 1.0));
        ++jumps;
    }
    // The loop is timed by hand because the baseline below must repeat exactly as many times as
    // the library chose to iterate.
    const double perJump = Seconds(start) / static_cast<double>(jumps);
    // Baseline: reading one element of a plain vector of the same length.
    const auto baseStart = std::chrono::steady_clock::now();
    double sum = 0.0;
    for (std::int64_t i = 0; i < jumps; ++i) {
        // The mask walks the last 1,024 elements over and over: with last at 999,999 the index
        // runs from 999,999 down to 998,976 and starts again. The index stays valid only while
        // last is at least 1,023, so a much smaller argument needs another mask.
        sum += tops[static_cast<std::size_t>(last - (i & 1023))];
        benchmark::DoNotOptimize(sum);
    }
    const double perRead = Seconds(baseStart) / static_cast<double>(jumps);
    state.counters["jump_over_vector_read"] = perJump / perRead;
}
// No iteration count is fixed here: a single jump is too short to time alone, so the library picks
// how many to run.
BENCHMARK(BM_CaseTableJumpToLastRow)->Arg(1'000'000);

} // namespace

namespace {

// SWideTable's constructor calls this before anything else, so the application exists before a
// table is painted; Qt needs it for fonts and text.
QApplication& PrivCaseTableApplication() {
    return veltrabench::Application();
}

constexpr int kScreenColumns = 50;
constexpr int kScreenRows = 30;

/// A collection of 50 number attributes and the given number of cases, shown by a case table model.
struct SWideTable {
    // Unlike STable, this fills the collection first and connects the chain last, so the model is
    // handed finished data and the filling does not pass through it.
    explicit SWideTable(std::int32_t iCases) {
        PrivCaseTableApplication();
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        for (int a = 0; a < kScreenColumns; ++a) {
            zo_CAttributeReference reference;
            const std::string name = "x" + std::to_string(a);
            collection.AddAttribute(reference, zan_CString(name.c_str()), 0);
            attributes.push_back(reference);
        }
        // The cases must exist before values can be set by index. With 1,000,000 cases the loop
        // below fills 999,970 to 999,999, starting at 250,992.5; the max keeps the start at 0 for
        // fewer than 30 cases.
        collection.InsertCases(0, iCases);
        // The cells of the last screen hold values; the rest stay empty.
        for (std::int32_t c = std::max(0, iCases - kScreenRows); c < iCases; ++c)
            for (const zo_CAttributeReference& attribute : attributes)
                collection.SetCaseDouble(c, attribute, 1000.0 + c * 0.25);
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
        model.SetCaseDataNode(&sorter);
    }
    ~SWideTable() {
        model.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    zo_CCollection collection{1};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel model;
    // Holds the references in column order, so attributes[0] is x0, the attribute that the mean
    // formula reads and the edit changes.
    std::vector<zo_CAttributeReference> attributes;
};

/// Draws the screen of 50 × 30 body cells that ends at the table's last case, as the body view draws it:
/// background, grid, then each cell.
void PaintLastScreen(SWideTable& ioTable, zan_CBitmapCanvas& ioCanvas) {
    zan_CTable& body = *ioTable.model.GetBodyTable();
    const std::int32_t lastCase = ioTable.collection.GetCaseCount() - 1;
    // Both ends are inclusive, as the loops below show: a million cases give rows 999,970 to
    // 999,999 and columns 0 to 49. The table needs at least 30 cases, or the top row would be
    // negative.
    const zan_CTableRange range(0, lastCase - kScreenRows + 1, kScreenColumns - 1, lastCase);
    double top = 0.0;
    double bottom = 0.0;
    body.GetGeometry()->GetRowExtent(range.top, top, bottom);
    zan_CGraphicsContext context(ioCanvas);
    // Moves the first painted row up to the bitmap's top edge; without it the last rows would lie
    // far below the surface and the drawing would miss it.
    context.GetTransform().Translate(0, -top);
    zo_CCaseTableLayout& layout = *ioTable.model.GetBodyLayout();
    layout.DrawBackground(context, range);
    layout.DrawGrid(context, range);
    for (std::int32_t r = range.top; r <= range.bottom; ++r)
        for (std::int32_t c = range.left; c <= range.right; ++c)
            layout.DrawCell(context, zan_CTableCell(c, r));
}

// Returns the mean over the repetitions, which must be more than zero. There is no warm-up here,
// so callers run the function once beforehand where the first call may cost more. The function is
// taken by value, but the lambdas passed in capture by reference and so keep changing the caller's
// state.
template <class Function> double SecondsPerCall(Function iFunction, int iRepetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iRepetitions; ++i)
        iFunction();
    return Seconds(start) / iRepetitions;
}

void BM_CaseTablePaintOneScreen(benchmark::State& state) {
    zan_win_CImageSurface surface(kScreenColumns * 60, kScreenRows * 20);
    zan_CBitmapCanvas canvas(nullptr, surface);
    double small = 0.0;
    {
        // The small table lives in its own scope and is gone before the large one is built. The
        // first paint is not timed, which leaves one-time costs such as loading fonts out of the
        // comparison.
        SWideTable table(1'000);
        PaintLastScreen(table, canvas);
        small = SecondsPerCall([&] { PaintLastScreen(table, canvas); }, 10);
    }
    SWideTable table(1'000'000);
    PaintLastScreen(table, canvas);
    for (auto _ : state)
        PaintLastScreen(table, canvas);
    // The loop above feeds the library's own time; the counters come from these ten further
    // paints, measured the same way as the small table's.
    const double large = SecondsPerCall([&] { PaintLastScreen(table, canvas); }, 10);
    // Baseline: the same texts and grid lines with raw QPainter on an image of the same size.
    QImage image(kScreenColumns * 60, kScreenRows * 20, QImage::Format_ARGB32_Premultiplied);
    // One text per row is enough because all columns of a case hold the same value. Row 0 gives
    // 250992.5 and row 29 gives 250999.75, both well within ten digits.
    std::vector<QString> texts;
    for (int r = 0; r < kScreenRows; ++r)
        texts.push_back(QString::number(1000.0 + (999'970 + r) * 0.25, 'g', 10));
    // The painter is created inside the function, so starting and ending the painting counts in
    // each repetition. Each text gets 54 of the 60 pixels, leaving 3 free on either side.
    const double raw = SecondsPerCall(
        [&] {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            for (int c = 0; c <= kScreenColumns; ++c)
                painter.drawLine(c * 60, 0, c * 60, kScreenRows * 20);
            for (int r = 0; r <= kScreenRows; ++r)
                painter.drawLine(0, r * 20, kScreenColumns * 60, r * 20);
            for (int r = 0; r < kScreenRows; ++r)
                for (int c = 0; c < kScreenColumns; ++c)
                    painter.drawText(QRect(c * 60 + 3, r * 20, 54, 20), Qt::AlignLeft | Qt::AlignVCenter,
                                     texts[static_cast<std::size_t>(r)]);
        },
        10);
    state.counters["paint_1M_ms"] = large * 1e3;
    state.counters["ratio_1M_vs_1k"] = large / small;
    state.counters["ratio_vs_raw_qpainter"] = large / raw;
}
BENCHMARK(BM_CaseTablePaintOneScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Counts the body cells the model asks views to redraw.
class CRedrawCounter : public zan_MReceiver {
public:
    // Does not look at the notification: the count is right because the benchmark subscribes it to
    // a single kind of notice from a single table.
    void ReceiveNotification(zan_CNotification& /*ioNotification*/) override { ++mNotices; }
    int mNotices = 0;
};

void BM_CaseTableEditWithMeanFormula(benchmark::State& state) {
    SWideTable table(1'000'000);
    zo_CAttributeReference mean;
    table.collection.AddAttribute(mean, zan_CString("m"), 0);
    // The text is set while the formula is still held here, since the move below hands ownership
    // to the collection and leaves this pointer null.
    std::unique_ptr<zo_MFormula> formula = zo_MFormula::New();
    formula->SetFromKeystrokes(zan_CString("mean(x0)"));
    table.collection.SetAttributeFormula(mean, std::move(formula));
    // Starts listening after the attribute and formula are in place, so setting them up is not
    // counted. Being declared after the table, it is also destroyed before it.
    CRedrawCounter redraws;
    redraws.ListenTo(table.model.GetBodyTable(), zan_kTableCellsChanged);
    zan_win_CImageSurface surface(kScreenColumns * 60, kScreenRows * 20);
    zan_CBitmapCanvas canvas(nullptr, surface);
    double value = 0.0;
    // Raising the value each time makes every edit a real change: 1, 2, 3 and so on. The mean is
    // read through the sorter because the table now has 51 attributes and the paint covers 50
    // columns; reading it puts delivery of the formula's result inside the measured time.
    const auto edit = [&] {
        // One typed value; the whole body is announced as changed, and the visible screen repainted
        // (a view clips the whole-body notice to what it shows).
        table.collection.SetCaseDouble(5, table.attributes[0], ++value);
        zo_CAttributeValue shown;
        table.sorter.GetCaseValue(0, mean, shown);
        benchmark::DoNotOptimize(shown);
        PaintLastScreen(table, canvas);
    };
    edit();
    for (auto _ : state)
        edit();
    const double perEdit = SecondsPerCall(edit, 10);
    // Baseline: the mean of a plain vector of a million doubles and one screen painted.
    std::vector<double> values(1'000'000, 1.5);
    // Changing one element before each pass keeps the sum from being reused between repetitions.
    // The same screen is painted here as in the edit, so the ratio compares like with like.
    const double perMean = SecondsPerCall(
        [&] {
            values[5] += 1.0;
            double sum = 0.0;
            for (double v : values)
                sum += v;
            benchmark::DoNotOptimize(sum / static_cast<double>(values.size()));
            PaintLastScreen(table, canvas);
        },
        10);
    state.counters["edit_ms"] = perEdit * 1e3;
    state.counters["edit_over_vector_mean_and_paint"] = perEdit / perMean;
    // A total, not a figure per edit: one edit up front, ten in the loop and ten timed make 21
    // edits, so one notice per edit would show as 21.
    state.counters["whole_body_notices"] = redraws.mNotices;
}
BENCHMARK(BM_CaseTableEditWithMeanFormula)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
