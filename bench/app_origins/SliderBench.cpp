// A slider driving y = V1 * x over 1,000,000 cases: one value change then every y read, beside a plain
// loop of a*x into a vector; one animation step with a case table showing y at 10^6 cases, beside the same
// step at 10^4; and the frames per second of an animation step split into model, formulas and drawing.
#include "app/collections/case_table/zo_CCaseTableLayout.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MFormula.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/slider/zo_CPacedValueAnimator.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::uint32_t kDocument = 4747;

void Register() {
    static const bool sDone = [] {
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterOrigins();
        zo_CGlobalValueScope::CreateForDocument(kDocument);
        return true;
    }();
    (void)sDone;
}

/// The fastest of a few runs, in seconds.
double Seconds(const std::function<void()>& iWork, int iRuns = 5) {
    double best = 1e30;
    for (int run = 0; run < iRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        iWork();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// x = 0, 0.5, 1, ... and y = V1 * x, the slider's value V1 in the collection's document; optionally a case
/// table model and its body view showing the collection.
struct SSliderData {
    explicit SSliderData(int iCases, bool iTable) : model(kDocument) {
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.InsertCases(0, iCases);
        for (int i = 0; i < iCases; ++i)
            collection.SetCaseDouble(i, x, i * 0.5);
        collection.AddAttribute(y, zan_CString("y"), 0);
        std::unique_ptr<zo_MFormula> formula = zo_MFormula::New();
        formula->SetFromKeystrokes(zan_CString("V1*x"));
        collection.SetAttributeFormula(y, std::move(formula));
        if (iTable) {
            filter.SetSource(&collection);
            sorter.SetSource(&filter);
            table.SetCaseDataNode(&sorter);
            body = std::make_unique<zan_CTableView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
            body->SetTable(table.GetBodyTable());
            body->SetLayoutHelper(table.GetBodyLayout());
        }
        animator = std::make_unique<zo_CPacedValueAnimator>(
            &model.GetGlobalValue(), [this] { return now += std::chrono::milliseconds(20); });
        animator->Configure(0.0, 10.0, 0.05);
    }
    ~SSliderData() {
        body.reset();
        table.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    /// The rows a screen of the table shows, read as the table reads them.
    double ReadVisibleRows() {
        double sum = 0;
        for (int i = 0; i < 30 && i < collection.GetCaseCount(); ++i)
            sum += collection.GetCaseDouble(i, y);
        return sum;
    }

    zo_CSliderModel model;
    zo_CCollection collection{kDocument};
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel table;
    std::unique_ptr<zan_CTableView> body;
    std::chrono::steady_clock::time_point now{};
    std::unique_ptr<zo_CPacedValueAnimator> animator;
};

// A slider change then every y read, against y = a * x over vectors: rounds of each in turn, every timed pass
// after an untimed one of its own (as in a drag, which changes the value again and again); the quotient of
// the mean times is the ratio.
void BM_SliderValueChangeThenEveryYRead(benchmark::State& ioState) {
    Register();
    constexpr int kCases = 1'000'000;
    constexpr int kRounds = 10;
    SSliderData data(kCases, false);
    std::vector<double> xs(kCases);
    data.collection.GetCaseDoubles(0, kCases, data.x, xs.data());
    std::vector<double> ys(kCases);
    std::vector<double> plain(kCases);
    double a = 5.0;
    const auto loop = [&] {
        a += 0.25;
        for (std::size_t i = 0; i < xs.size(); ++i)
            plain[i] = a * xs[i];
        benchmark::DoNotOptimize(plain.data());
    };
    double value = 5.0;
    const auto change = [&] {
        value = value == 5.0 ? 6.0 : 5.0;
        data.model.SetValue(value);
        data.collection.GetCaseDoubles(0, kCases, data.y, ys.data());
        benchmark::DoNotOptimize(ys.data());
    };
    double seconds = 0;
    double baseline = 0;
    for (auto _ : ioState) {
        for (int round = 0; round < kRounds; ++round) {
            change();
            seconds += Seconds(change, 1);
            loop();
            baseline += Seconds(loop, 1);
        }
    }
    if (ys[kCases - 1] != value * xs[kCases - 1])
        ioState.SkipWithError("y does not follow V1");
    // The same column made stale without the slider, then read: what the column itself costs.
    const double stale = Seconds([&] {
        data.collection.GetFormulaRegistry()->RecomputeAll();
        data.collection.GetCaseDoubles(0, kCases, data.y, ys.data());
        benchmark::DoNotOptimize(ys.data());
    });
    const double rounds = static_cast<double>(kRounds * ioState.iterations());
    ioState.counters["all_stale_read_ms"] = stale * 1e3;
    ioState.counters["change_and_read_ms"] = seconds / rounds * 1e3;
    ioState.counters["plain_loop_ms"] = baseline / rounds * 1e3;
    ioState.counters["ratio_to_plain_loop"] = seconds / baseline;
}
BENCHMARK(BM_SliderValueChangeThenEveryYRead)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Seconds of one animation step with the table's screen painted again: step, visible rows read, paint.
struct SStepTimes {
    double mModel = 0;
    double mFormulas = 0;
    double mDrawing = 0;
    [[nodiscard]] double Total() const { return mModel + mFormulas + mDrawing; }
};

SStepTimes TimeSteps(SSliderData& ioData, zan_CCanvas& ioCanvas, int iSteps) {
    ioData.body->Draw(ioCanvas);
    SStepTimes best{1e30, 1e30, 1e30};
    for (int i = 0; i < iSteps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ioData.animator->Step();
        const auto stepped = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ioData.ReadVisibleRows());
        const auto read = std::chrono::steady_clock::now();
        ioData.body->Draw(ioCanvas);
        const auto drawn = std::chrono::steady_clock::now();
        const SStepTimes times{std::chrono::duration<double>(stepped - start).count(),
                               std::chrono::duration<double>(read - stepped).count(),
                               std::chrono::duration<double>(drawn - read).count()};
        if (times.Total() < best.Total())
            best = times;
    }
    return best;
}

void BM_SliderAnimationStepWithAVisibleTable(benchmark::State& ioState) {
    Register();
    zan_win_CImageSurface surface(kWidth, kHeight);
    zan_CBitmapCanvas canvas(nullptr, surface);
    SSliderData small(10'000, true);
    const SStepTimes smallStep = TimeSteps(small, canvas, 40);
    SSliderData large(1'000'000, true);
    SStepTimes largeStep;
    for (auto _ : ioState)
        largeStep = TimeSteps(large, canvas, 40);
    ioState.counters["step_1M_ms"] = largeStep.Total() * 1e3;
    ioState.counters["step_10k_ms"] = smallStep.Total() * 1e3;
    ioState.counters["ratio_1M_to_10k"] = largeStep.Total() / smallStep.Total();
}
BENCHMARK(BM_SliderAnimationStepWithAVisibleTable)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SliderAnimationFrameRate(benchmark::State& ioState) {
    Register();
    zan_win_CImageSurface surface(kWidth, kHeight);
    zan_CBitmapCanvas canvas(nullptr, surface);
    SSliderData data(1'000'000, true);
    // The baseline: the same screen painted with no value change.
    const double paintOnly = Seconds([&] { data.body->Draw(canvas); }, 20);
    SStepTimes step;
    for (auto _ : ioState)
        step = TimeSteps(data, canvas, 60);
    ioState.counters["frames_per_second"] = 1.0 / step.Total();
    ioState.counters["model_ms"] = step.mModel * 1e3;
    ioState.counters["formulas_ms"] = step.mFormulas * 1e3;
    ioState.counters["drawing_ms"] = step.mDrawing * 1e3;
    ioState.counters["ratio_to_paint_only"] = step.Total() / paintOnly;
}
BENCHMARK(BM_SliderAnimationFrameRate)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
