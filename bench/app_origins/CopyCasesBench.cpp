// Copy Cases of every case of a collection of ten numeric attributes and one categorical one, through the
// filter and sorter a case table shows (both its items, the cases record and the text), beside the export's
// writing of the same cases as text into a buffer, measured in the same run.
#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/import/zo_CCaseTextWriter.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CWriteStream.h"

#include "bench/BenchApplication.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace {

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

/// Tab text of the cases: ten columns of numbers with three decimals, one of four colours, about one
/// value in a hundred left empty.
std::string CasesText(int iCases) {
    static const char* const kColours[] = {"red", "green", "blue", "gold"};
    std::mt19937 random(7);
    std::normal_distribution<double> normal;
    std::uniform_int_distribution<int> hundred(0, 99);
    std::string text = "a0\ta1\ta2\ta3\ta4\ta5\ta6\ta7\ta8\ta9\tcol\n";
    char number[32];
    for (int i = 0; i < iCases; ++i) {
        for (int a = 0; a < 10; ++a) {
            if (hundred(random) != 0) {
                const int size =
                    std::snprintf(number, sizeof number, "%.3f", 10.0 * a + (1 + a) * normal(random));
                text.append(number, static_cast<std::size_t>(size));
            }
            text += '\t';
        }
        if (hundred(random) != 0)
            text += kColours[hundred(random) % 4];
        text += '\n';
    }
    return text;
}

void BM_CopyCasesAgainstExportText(benchmark::State& state) {
    static const bool registered = [] {
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        zo_RegisterOrigins();
        return true;
    }();
    static_cast<void>(registered);
    const auto kCases = static_cast<int>(state.range(0));
    zo_CCollection collection(1);
    {
        const std::string text = CasesText(kCases);
        std::unique_ptr<zan_CCommand> command = zo_GetCaseEditSteps().mMakeTextImport(
            nullptr, collection, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        if (command != nullptr)
            command->DoIt();
    }
    if (collection.GetCaseCount() != kCases) {
        state.SkipWithError("the cases were not imported");
        return;
    }
    // The nodes a case table shows.
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    filter.SetSource(&collection);
    sorter.SetSource(&filter);
    sorter.SetCasesSelected(0, true, kCases);
    double cases = 0.0;
    double text = 0.0;
    double copy = 0.0;
    double exported = 0.0;
    for (auto _ : state) {
        zo_CEditCasesHandler handler(nullptr, &sorter);
        zan_CInterchangeSource clipboard;
        auto start = std::chrono::steady_clock::now();
        handler.AddCasesItem(clipboard);
        cases = Seconds(start);
        start = std::chrono::steady_clock::now();
        handler.AddTextItem(clipboard);
        text = Seconds(start);
        copy = cases + text;
        if (clipboard.GetItems().size() != 2)
            state.SkipWithError("the copy did not give both items");

        // Baseline: the export's writing of the same cases as text into a buffer.
        start = std::chrono::steady_clock::now();
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, false);
        zo_CCaseTextWriter writer;
        writer.SetFullPrecision(true);
        writer.SetQuoting(true);
        writer.CollectColumns(collection);
        writer.WriteTable(collection, stream);
        exported = Seconds(start);
        benchmark::DoNotOptimize(sink.GetBytes().data());
    }
    state.counters["cases_item_s"] = cases;
    state.counters["text_item_s"] = text;
    state.counters["copy_s"] = copy;
    state.counters["export_s"] = exported;
    state.counters["copy_over_export"] = copy / exported;
    sorter.SetSource(nullptr);
    filter.SetSource(nullptr);
}
BENCHMARK(BM_CopyCasesAgainstExportText)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
