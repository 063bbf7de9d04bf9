// Prescan of a 100 MB tab-separated text holding HTML keywords, beside a plain memchr count of its lines,
// measured in the same run.
#include "app/text_source/zo_CTextSource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

/// Lines of ten tab-separated fields, every hundredth line a table row in HTML, to about the size.
std::string TabText(std::size_t iBytes) {
    std::string text;
    text.reserve(iBytes + 256);
    for (int line = 0; text.size() < iBytes; ++line) {
        if (line % 100 == 0) {
            text += "<TR><td>row</td></tr>\n";
            continue;
        }
        for (int field = 0; field < 10; ++field) {
            text += std::to_string(line * 0.25 + field);
            text += field < 9 ? '\t' : '\n';
        }
    }
    return text;
}

void BM_PrescanAgainstMemchrLineCount(benchmark::State& state) {
    const std::string text = TabText(static_cast<std::size_t>(state.range(0)) << 20);
    double prescan = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        zo_CTextSource source(text, true);
        for (const char* keyword : {"<table", "<tr", "<td", "<html"})
            source.AddKeyword(keyword);
        auto start = std::chrono::steady_clock::now();
        source.Prescan();
        prescan = Seconds(start);
        benchmark::DoNotOptimize(source.GetLineCount());
        benchmark::DoNotOptimize(source.GetKeywordCount("<td"));

        start = std::chrono::steady_clock::now();
        std::size_t lines = 0;
        for (const char* at = text.data(), *end = text.data() + text.size();
             (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;
             ++at)
            ++lines;
        plain = Seconds(start);
        benchmark::DoNotOptimize(lines);
    }
    state.counters["prescan_s"] = prescan;
    state.counters["memchr_s"] = plain;
    state.counters["prescan_over_memchr"] = prescan / plain;
}
BENCHMARK(BM_PrescanAgainstMemchrLineCount)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
