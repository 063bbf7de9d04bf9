// Reading every results attribute of a test, against reading the operands directly.
#include "app/inference/zo_CStatThing.h"

#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// One pass over a handful of results is too short to time well, so both loops repeat it this often
// between clock readings.
constexpr int kReads = 100000;

void AddOperands(zo_COperandList& ioList)
{
    // Fourteen operands. The value follows from the item, so item 2 holds 2.5, and the fourth
    // argument runs 0 to 4 and starts again at the sixth item.
    const int items[] = {2, 31, 9, 13, 16, 27, 28, 0, 34, 6, 3, 32, 29, 30};
    int key = 0;
    for (const int item : items)
        ioList.AddOperand(new zo_COperand(832, item, 0.5 + item, key++ % 5, true));
}

/** The results loop of a measures collection, with the operand loop timed in the same run as its baseline. */
void BM_ReadAllResults(benchmark::State& ioState)
{
    zo_COperandList list;
    AddOperands(list);
    // The thing works from a pointer to the list, so the list is declared first and outlives it.
    zo_CStatThing thing(&list);
    std::vector<zo_CAttributeReference> references;
    // References are made before the clock starts, leaving the lookup through GetValue as the
    // thing being timed. The const_cast is needed because a reference is built from a non-const
    // list pointer.
    for (int32_t i = 0; i < thing.GetAttributeList().GetCount(); ++i)
        references.emplace_back(const_cast<zo_CAttributeList*>(&thing.GetAttributeList()),
                                thing.GetAttributeList().GetAt(i));
    double thingSeconds = 0;
    double directSeconds = 0;
    for (auto _ : ioState) {
        zo_CAttributeValue value;
        double sum = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int read = 0; read < kReads; ++read)
            for (const zo_CAttributeReference& reference : references) {
                thing.GetValue(reference, value);
                sum += value.GetDouble();
            }
        const auto middle = std::chrono::steady_clock::now();
        for (int read = 0; read < kReads; ++read)
            for (int32_t i = 0; i < list.CountOperands(); ++i)
                if (const zo_COperand* operand = list.GetOperand(i); operand->mPublished) {
                    // The operand's value goes into the same variable as in the first loop, so
                    // both sides pay for filling an attribute value and reading a double from it.
                    // Unpublished operands are passed over.
                    value = operand->GetValue();
                    sum += value.GetDouble();
                }
        const auto end = std::chrono::steady_clock::now();
        // Uses the sum of both loops, so the compiler cannot drop the reads.
        benchmark::DoNotOptimize(sum);
        thingSeconds += std::chrono::duration<double>(middle - start).count();
        directSeconds += std::chrono::duration<double>(end - middle).count();
    }
    ioState.counters["ratio"] = directSeconds > 0 ? thingSeconds / directSeconds : 0;
}
BENCHMARK(BM_ReadAllResults)->Unit(benchmark::kMillisecond);

} // namespace
