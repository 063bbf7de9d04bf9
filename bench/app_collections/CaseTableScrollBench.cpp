// Scrolling a case table's body at a million cases: one screen down and a jump to the last row, painted
// through the table view, beside the same paints at a thousand cases.
#include "app/collections/case_table/zo_CCaseTableLayout.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_win_CImageSurface.h"

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Obtains the application before registering, and registers once even though it may be called
// again.
QApplication& Application() {
    QApplication& application = veltrabench::Application();
    static const bool registered = [] {
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        return true;
    }();
    static_cast<void>(registered);
    return application;
}

/// Five numeric attributes of the given number of cases, shown by a case table model and its body view.
struct STable {
    // The cases are inserted once, along with the first attribute; later attributes only fill in
    // values. The chain and view are connected afterwards, so the filling does not pass through
    // them.
    explicit STable(int iCases) {
        for (int a = 0; a < 5; ++a) {
            zo_CAttributeReference reference;
            const std::string attribute = "v" + std::to_string(a);
            collection.AddAttribute(reference, zan_CString(attribute.c_str()), 0);
            if (a == 0)
                collection.InsertCases(0, iCases);
            for (int i = 0; i < iCases; ++i)
                collection.SetCaseDouble(i, reference, i * 0.5 + a);
        }
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
        model.SetCaseDataNode(&sorter);
        // The view comes last because it takes its table and layout from the model.
        body = std::make_unique<zan_CTableView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
        body->SetTable(model.GetBodyTable());
        body->SetLayoutHelper(model.GetBodyLayout());
    }
    ~STable() {
        // The view goes first, as it was given the model's table and layout; then the chain is
        // undone from the model inwards.
        body.reset();
        model.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    /// Scrolls to the position and paints the screen.
    void PaintAt(zan_CCanvas& ioCanvas, double iTop) {
        // Sets the offset rather than adding to it, so calls do not build on each other: a top of
        // 600 moves the content up by 600.
        body->GetTransform().SetOffset(0, -iTop);
        body->Draw(ioCanvas);
    }
    [[nodiscard]] double LastScreenTop() const {
        // Puts the table's bottom edge at the view's bottom edge. The table must be at least as
        // tall as the view, or the result is negative.
        return model.GetBodyTable()->GetGeometry()->GetTotalHeight() - kHeight;
    }
    zo_CCollection collection{1};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel model;
    std::unique_ptr<zan_CTableView> body;
};

// Gives the mean time per call; the repetition count must not be zero.
template <class Function> double SecondsPer(Function iFunction, int iRepetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iRepetitions; ++i)
        iFunction();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / iRepetitions;
}

/// Seconds per screen scrolled down and per jump to the last row.
std::pair<double, double> Measure(STable& ioTable, zan_CCanvas& ioCanvas) {
    // An untimed first paint keeps one-time costs out of both figures.
    ioTable.PaintAt(ioCanvas, 0);
    int step = 0;
    // Twenty calls visit the tops 600, 1200 up to 5400 and then 0, twice over. Wrapping after ten
    // screens keeps small and large tables at the same positions.
    const double screen = SecondsPer([&] { ioTable.PaintAt(ioCanvas, (++step % 10) * kHeight); }, 20);
    const double jump = SecondsPer(
        [&] {
            ioTable.PaintAt(ioCanvas, 0);
            ioTable.PaintAt(ioCanvas, ioTable.LastScreenTop());
        },
        10);
    // Each jump repetition paints twice, at the top and at the end, so halving gives the mean per
    // paint.
    return {screen, jump / 2};
}

void BM_CaseTableScrollAndJumpAtAMillionCases(benchmark::State& state) {
    // The application must exist before anything is painted.
    Application();
    zan_win_CImageSurface surface(kWidth, kHeight);
    zan_CBitmapCanvas canvas(nullptr, surface);
    STable small(1'000);
    const auto [smallScreen, smallJump] = Measure(small, canvas);
    STable large(1'000'000);
    std::pair<double, double> big;
    for (auto _ : state)
        big = Measure(large, canvas);
    state.counters["screen_1M_ms"] = big.first * 1e3;
    state.counters["jump_1M_ms"] = big.second * 1e3;
    // Near 1 when the cost of a screen does not depend on the number of cases.
    state.counters["screen_1M_over_1k"] = big.first / smallScreen;
    state.counters["jump_1M_over_1k"] = big.second / smallJump;
}
BENCHMARK(BM_CaseTableScrollAndJumpAtAMillionCases)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
