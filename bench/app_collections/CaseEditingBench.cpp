// Copy and paste of a million cases of ten attributes as the program's cases item, beside a plain
// serialisation of the same doubles into a buffer and back, measured in the same run.
#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_CInsertCasesCommand.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kAttributes = 10;

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

/// A collection of ten numeric attributes and the cases, every case selected.
std::unique_ptr<zo_CCollection> Filled(int iCases) {
    static const bool registered = [] {
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        return true;
    }();
    static_cast<void>(registered);
    auto collection = std::make_unique<zo_CCollection>(1);
    std::vector<zo_CAttributeReference> attributes(kAttributes);
    for (int a = 0; a < kAttributes; ++a)
        collection->AddAttribute(attributes[a], zan_CString(("a" + std::to_string(a)).c_str()), 0);
    collection->InsertCases(0, iCases);
    for (int a = 0; a < kAttributes; ++a)
        for (int i = 0; i < iCases; ++i)
            collection->SetCaseDouble(i, attributes[a], i * 0.5 + a);
    collection->SetCasesSelected(0, true, iCases);
    return collection;
}

/// Copy and paste of the selected cases: all (range 1 is 0), or all but every range(1)-th case, whose
/// copy cannot be the collection's own holder.
void BM_CopyAndPasteCasesAgainstPlainDoubles(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    std::unique_ptr<zo_CCollection> source = Filled(kCases);
    const auto kEvery = static_cast<int>(state.range(1));
    for (int i = 0; kEvery > 0 && i < kCases; i += kEvery)
        source->SetCasesSelected(i, false, 1);
    double copy = 0.0;
    double paste = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        zo_CEditCasesHandler handler(nullptr, source.get());
        zan_CInterchangeSource clipboard;
        auto start = std::chrono::steady_clock::now();
        handler.AddCasesItem(clipboard);
        copy = Seconds(start);
        const std::vector<std::uint8_t>& bytes = clipboard.GetItems().front().medium.bytes;

        interchangetest::FakeClient client;
        client.Add(zo_CEditCasesHandler::kCasesFormat, std::string(bytes.begin(), bytes.end()));
        zo_CCollection target(2);
        start = std::chrono::steady_clock::now();
        zo_CInsertCasesCommand command(nullptr, target, client);
        command.DoIt();
        paste = Seconds(start);
        benchmark::DoNotOptimize(target.GetCaseCount());

        // Baseline: the same doubles written into a buffer and read back.
        start = std::chrono::steady_clock::now();
        std::vector<double> values(static_cast<std::size_t>(kCases) * kAttributes);
        for (int a = 0; a < kAttributes; ++a)
            for (int i = 0; i < kCases; ++i)
                values[static_cast<std::size_t>(i) * kAttributes + a] = i * 0.5 + a;
        std::vector<std::uint8_t> buffer(values.size() * sizeof(double));
        std::memcpy(buffer.data(), values.data(), buffer.size());
        std::vector<double> back(values.size());
        std::memcpy(back.data(), buffer.data(), buffer.size());
        plain = Seconds(start);
        benchmark::DoNotOptimize(back.data());
    }
    state.counters["copy_s"] = copy;
    state.counters["paste_s"] = paste;
    state.counters["plain_s"] = plain;
    state.counters["copy_and_paste_over_plain"] = (copy + paste) / plain;
}
BENCHMARK(BM_CopyAndPasteCasesAgainstPlainDoubles)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1'000'000})
    ->Args({1'000'000, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
