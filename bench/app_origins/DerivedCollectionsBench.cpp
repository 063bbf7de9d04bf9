// Derived collections at a million cases: Collect Measures of 1,000 samples of 100 through the real
// sampler and measures models, a scramble of 1,000,000 cases, and a stack of 1,000,000 × 5 values, each
// beside a plain loop doing the same work, measured in the same run.
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CScramblerModel.h"
#include "app/origins/derived/zo_UStackAttributes.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CDefContainerInterface.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/cdc_CContainerInterface.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The population size, the length of the loops' vectors and the bound of the random draws below
// all follow this constant, so the models and their baselines change size together. Five times it
// must still fit a 32-bit integer for the stack's count check.
constexpr std::int32_t kPopulation = 1000000;

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

void Register() {
    // The static's initializer runs once per process, so each benchmark can call Register first
    // whatever the order or filter they run under.
    static const bool sDone = [] {
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        zo_RegisterOrigins();
        return true;
    }();
    (void)sDone;
}

/// A document whose components resolve through the container interface.
class CDocument : public cdc_CComponentContainer, public zan_MCommandOwner {
public:
    CDocument() : cdc_CComponentContainer(7) {}
    // The destructor's body runs before the members and bases are destroyed, so the undo steps are
    // disposed of while the container part of the document still exists.
    ~CDocument() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

class CInterface : public cdc_CDefContainerInterface {
public:
    // Only a reference is kept, so the document must outlive its use through the interface. The
    // benchmarks declare the document first and unset the interface before returning.
    explicit CInterface(cdc_CComponentContainer& ioDocument) : mDocument(ioDocument) {}
    cdc_CComponentContainer* GetComponentContainer(std::uint32_t iKey) override {
        // Just the one document resolves; any other key gives null.
        return iKey == mDocument.GetDocumentKey() ? &mDocument : nullptr;
    }
    // The benchmarks have no windows, so the window queries answer with null, a default point or
    // key 0.
    cdc_CFrameContainer* GetFrameContainer(zan_HWND) override { return nullptr; }
    void GetScrollPosition(zan_HWND, zan_SPoint& oPoint) override { oPoint = zan_SPoint(); }
    std::uint32_t GetDocumentKeyOfWindow(zan_HWND) override { return 0; }
    zan_HWND GetDocumentWindow(std::uint32_t) override { return nullptr; }

private:
    cdc_CComponentContainer& mDocument;
};

zo_CCollectionComponent& AddCollection(CDocument& ioDocument) {
    std::unique_ptr<zan_CComponent> made =
        zo_CCollectionComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &ioDocument));
    auto& component = static_cast<zo_CCollectionComponent&>(*made);
    ioDocument.AddComponent(std::move(made));
    // The reference was taken before the pointer was moved away, as made can no longer be used to
    // reach the component here.
    return component;
}

/// A collection of n cases with attributes x0 .. x(k-1), x_a of case i being i + a / 10.
zo_CCollection& Fill(zo_CCollectionComponent& ioComponent, std::int32_t iCases, std::int32_t iAttributes) {
    zo_CCollection& cases = ioComponent.GetCollectionContent()->GetCollection();
    cases.SetName(zan_CString("Population"));
    std::vector<zo_CAttributeReference> attributes(static_cast<std::size_t>(iAttributes));
    for (std::int32_t a = 0; a < iAttributes; ++a)
        cases.AddAttribute(attributes[static_cast<std::size_t>(a)],
                           zan_CString(("x" + std::to_string(a)).c_str()), 0);
    cases.InsertCases(0, iCases);
    // Dividing by 10.0 keeps the fraction: x1 of case 12 is 12.1, where an integer division would
    // make it equal to x0.
    for (std::int32_t a = 0; a < iAttributes; ++a)
        for (std::int32_t i = 0; i < iCases; ++i)
            cases.SetCaseDouble(i, attributes[static_cast<std::size_t>(a)], i + a / 10.0);
    return cases;
}

// Population, sampler, sample and measures form a chain: the sampler draws 100 cases into the
// sample, the formula m takes their mean, and the measures model gathers 1,000 such means. The
// baseline draws and averages the same number of values from plain vectors.
void BM_CollectMeasuresOf1000SamplesOf100(benchmark::State& ioState) {
    Register();
    CDocument document;
    // The models below are given references to their source components, not pointers, so the
    // interface has to be in place before any of them runs.
    cdc_SetContainerInterface(std::make_unique<CInterface>(document));
    zo_CCollectionComponent& population = AddCollection(document);
    Fill(population, kPopulation, 1);
    zo_CCollectionComponent& sampleComponent = AddCollection(document);
    zo_CCollection& sample = sampleComponent.GetCollectionContent()->GetCollection();
    auto sampler = std::make_unique<zo_CSamplerModel>(&sample, population.GetReference());
    sampler->SetAnimate(false);
    sampler->SetWithReplacement(false);
    sampler->SetSampleSize(100);
    (void)sampleComponent.GetCollectionContent()->SetOrigin(std::move(sampler));
    sampleComponent.GetCollectionContent()->SetSourceRef(population.GetReference());
    // The sample gets no attributes of its own in this function. This first run comes before the
    // formula below, which names the population's x0.
    sampleComponent.GetCollectionContent()->RunOrigin(nullptr, nullptr);
    zo_CAttributeReference mean;
    // The attribute is added to the collection's thing and not to its cases, so m is one value for
    // the whole sample.
    sample.GetThing()->AddAttribute(mean, zan_CString("m"), 0);
    auto formula = std::make_unique<zo_CFormula>();
    formula->SetFromKeystrokes(zan_CString("mean(x0)"));
    sample.GetThing()->SetAttributeFormula(mean, std::move(formula));
    zo_CCollectionComponent& measuresComponent = AddCollection(document);
    zo_CCollection& measures = measuresComponent.GetCollectionContent()->GetCollection();
    zo_CMeasuresModel model(&measures, sampleComponent.GetReference());
    model.SetAnimate(false);
    model.SetCount(1000);

    // With one attribute, x0 of case i is i, so this vector holds the same numbers as the
    // population.
    std::vector<double> values(static_cast<std::size_t>(kPopulation));
    std::iota(values.begin(), values.end(), 0.0);
    // These indexes are never put back in order between samples. Swaps keep them a permutation of
    // all cases, so each later sample still draws from the whole population.
    std::vector<std::int32_t> indexes(static_cast<std::size_t>(kPopulation));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<double> means(1000);
    zan_CRandomGenerator& random = zan_GetRandomGenerator();
    double real = 0.0;
    double plain = 0.0;
    for (auto _ : ioState) {
        auto start = std::chrono::steady_clock::now();
        model.Run(nullptr, nullptr);
        real = Seconds(start);
        if (measures.GetCaseCount() != 1000)
            ioState.SkipWithError("the run did not collect 1,000 measures");
        start = std::chrono::steady_clock::now();
        for (double& m : means) {
            double sum = 0.0;
            for (std::int32_t p = 0; p < 100; ++p) {
                // A partial shuffle draws without replacement, as the sampler is set to do. With p
                // = 2 and a draw of 5, j is 7 and places 2 and 7 swap; places 0 and 1 are out of
                // reach, so no case comes twice. Only 100 swaps are made per sample, not a
                // million.
                const std::int32_t j = p + random.NextBelow(kPopulation - p);
                std::swap(indexes[static_cast<std::size_t>(p)], indexes[static_cast<std::size_t>(j)]);
                sum += values[static_cast<std::size_t>(indexes[static_cast<std::size_t>(p)])];
            }
            m = sum / 100;
        }
        plain = Seconds(start);
        benchmark::DoNotOptimize(means.data());
        // Only the models' run counts as the benchmark's time; the baseline shows in the counters
        // alone.
        ioState.SetIterationTime(real);
    }
    // Both times are overwritten in each iteration, so the counters describe the last one, while
    // the reported time covers all three.
    ioState.counters["models_s"] = real;
    ioState.counters["loop_s"] = plain;
    ioState.counters["ratio"] = real / plain;
    // Unset while the document is still alive, because CInterface refers to it.
    cdc_SetContainerInterface(nullptr);
}
BENCHMARK(BM_CollectMeasuresOf1000SamplesOf100)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_Scramble1MCases(benchmark::State& ioState) {
    Register();
    CDocument document;
    cdc_SetContainerInterface(std::make_unique<CInterface>(document));
    zo_CCollectionComponent& population = AddCollection(document);
    Fill(population, kPopulation, 2);
    zo_CCollectionComponent& target = AddCollection(document);
    zo_CScramblerModel model(&target.GetCollectionContent()->GetCollection(), population.GetReference());
    std::vector<double> values(static_cast<std::size_t>(kPopulation));
    std::iota(values.begin(), values.end(), 0.0);
    // The seed is fixed but the engine runs on between iterations, so each iteration shuffles
    // differently.
    std::mt19937 engine(5);
    double real = 0.0;
    double plain = 0.0;
    for (auto _ : ioState) {
        auto start = std::chrono::steady_clock::now();
        model.Run(nullptr, nullptr);
        real = Seconds(start);
        start = std::chrono::steady_clock::now();
        // The population has two attributes, so the baseline copies two columns and shuffles one.
        // The allocations are part of its time.
        std::vector<double> copy = values;
        std::vector<double> other = values;
        std::shuffle(copy.begin(), copy.end(), engine);
        plain = Seconds(start);
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(other.data());
        ioState.SetIterationTime(real);
    }
    ioState.counters["models_s"] = real;
    ioState.counters["loop_s"] = plain;
    ioState.counters["ratio"] = real / plain;
    cdc_SetContainerInterface(nullptr);
}
BENCHMARK(BM_Scramble1MCases)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The stacking routine takes the source collection directly, so this benchmark needs neither a
// document nor a container interface.
void BM_Stack1MCasesOf5(benchmark::State& ioState) {
    Register();
    zo_CCollection source(1);
    std::vector<zo_CAttributeReference> attributes(5);
    for (std::int32_t a = 0; a < 5; ++a)
        source.AddAttribute(attributes[static_cast<std::size_t>(a)],
                            zan_CString(("x" + std::to_string(a)).c_str()), 0);
    source.InsertCases(0, kPopulation);
    std::vector<std::vector<double>> columns(5, std::vector<double>(static_cast<std::size_t>(kPopulation)));
    for (std::int32_t a = 0; a < 5; ++a)
        for (std::int32_t i = 0; i < kPopulation; ++i) {
            source.SetCaseDouble(i, attributes[static_cast<std::size_t>(a)], i + a / 10.0);
            // The same value goes into the plain column, so both sides stack identical numbers.
            columns[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)] = i + a / 10.0;
        }
    double real = 0.0;
    double plain = 0.0;
    for (auto _ : ioState) {
        // A new target for each iteration keeps the count at 5,000,000 instead of starting from an
        // already filled collection. Its construction and destruction lie outside the measured
        // span.
        zo_CCollection target(1);
        auto start = std::chrono::steady_clock::now();
        (void)zo_StackAttributes(&source, target, zan_CString(), zan_CString());
        real = Seconds(start);
        if (target.GetCaseCount() != 5 * kPopulation)
            ioState.SkipWithError("the stack did not give 5,000,000 cases");
        start = std::chrono::steady_clock::now();
        // Nothing is reserved, so the vectors' regrowth is included in the baseline.
        std::vector<std::int32_t> groups;
        std::vector<double> stacked;
        // Whole columns follow one another: 7.2, case 7 of x2, lands at index 2,000,007 with group
        // 2.
        for (std::int32_t a = 0; a < 5; ++a)
            for (const double v : columns[static_cast<std::size_t>(a)]) {
                // No value here is NaN, so the test skips nothing and only adds its cost to the
                // loop.
                if (std::isnan(v))
                    continue;
                groups.push_back(a);
                stacked.push_back(v);
            }
        plain = Seconds(start);
        benchmark::DoNotOptimize(groups.data());
        benchmark::DoNotOptimize(stacked.data());
        ioState.SetIterationTime(real);
    }
    ioState.counters["models_s"] = real;
    ioState.counters["loop_s"] = plain;
    ioState.counters["ratio"] = real / plain;
}
BENCHMARK(BM_Stack1MCasesOf5)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
