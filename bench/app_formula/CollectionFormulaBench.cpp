// Formula attributes of a million-case collection of the data model, through the case-data namespace.
#include "app/formula/tests/FormulaTestSupport.h"

#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "app/data/zo_CAttribute.h"
#include "app/data/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace formula_test;

namespace {

constexpr int32_t kCases = 1'000'000;

struct SCollection {
    SCollection() : collection(0)
    {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        (void)TestFunctions();
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AppendCases(kCases);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> uniform(0, 100);
        for (int32_t i = 0; i < kCases; ++i)
            collection.SetCaseDouble(i, x, uniform(random));
    }
    void AddFormula(zo_CAttributeReference& oReference, const char* iName, const std::string& iText)
    {
        collection.AddAttribute(oReference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        collection.SetAttributeFormula(oReference, std::move(formula));
    }
    zo_CCollection collection;
    zo_CAttributeReference x;
};

SCollection& Collection()
{
    static SCollection sCollection;
    return sCollection;
}

// One typed x, then every case of the formula column read again.
void ReadAfterEdit(benchmark::State& ioState, const zo_CAttributeReference& iColumn)
{
    SCollection& data = Collection();
    double sum = 0;
    int32_t edit = 0;
    for (auto _ : ioState) {
        data.collection.SetCaseDouble(edit++ % kCases, data.x, 50);
        for (int32_t i = 0; i < kCases; ++i)
            sum += data.collection.GetCaseDouble(i, iColumn);
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}

void BM_Collection_TimesTwoPlusOne_Column(benchmark::State& ioState)
{
    static zo_CAttributeReference y;
    if (!y.IsResolved())
        Collection().AddFormula(y, "y", Node("plus", {Node("times", {Id("x"), N(2)}), N(1)}));
    ReadAfterEdit(ioState, y);
}
BENCHMARK(BM_Collection_TimesTwoPlusOne_Column)->Unit(benchmark::kMillisecond);

void BM_Collection_XMinusMean_Column(benchmark::State& ioState)
{
    static zo_CAttributeReference centred;
    if (!centred.IsResolved())
        Collection().AddFormula(centred, "centred",
                                Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    ReadAfterEdit(ioState, centred);
}
BENCHMARK(BM_Collection_XMinusMean_Column)->Unit(benchmark::kMillisecond);

} // namespace
