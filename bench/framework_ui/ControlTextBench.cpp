// Benchmarks of control text layout: measuring tab columns and joining the text of N lines.
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNewLineNugget.h"
#include "framework/ui/text/zan_CTabNugget.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/text/zan_UTextNuggets.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

static void BM_ControlTextLayout(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    zan_CControlText text;
    for (int line = 0; line < lines; ++line) {
        text.AppendStaticText(zan_CString("Mean"));
        text.AppendNugget(std::make_unique<zan_CTabNugget>());
        text.AppendStaticText(zan_CString("12.345"));
        text.AppendNugget(std::make_unique<zan_CTabNugget>());
        text.AppendStaticText(zan_CString("standard error"));
        text.AppendNugget(std::make_unique<zan_CNewLineNugget>());
    }
    for (auto _ : state) {
        std::vector<zan_CTextNugget*> starts;
        std::vector<std::int32_t> widths;
        MeasureTabColumns(text.GetNuggets(), 0, text.GetNuggetCount(), starts, widths);
        zan_CString joined;
        text.GetText(joined);
        benchmark::DoNotOptimize(joined);
    }
    state.SetComplexityN(lines);
}
BENCHMARK(BM_ControlTextLayout)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

// A table control text of N lines given as one fixed text: splitting it at tabs and line feeds, finding its
// block and padding its columns.
static void BM_TableControlTextLayout(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    std::string source;
    for (int line = 0; line < lines; ++line)
        source += "Mean\t12.345\tstandard error\t0.5\n";
    const zan_CString report(source);
    for (auto _ : state) {
        zan_CTableControlText text;
        text.AppendStaticText(report);
        zan_CString joined;
        text.GetText(joined);
        benchmark::DoNotOptimize(joined);
    }
    state.SetComplexityN(lines);
}
BENCHMARK(BM_TableControlTextLayout)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);
