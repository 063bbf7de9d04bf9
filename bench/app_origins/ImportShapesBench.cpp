// Import of text in the shapes that make readers slow: tables nested a hundred thousand deep, the CSV that
// R's write.csv writes (quoted names and row names, 15 to 17 digits), and one line of many fields. Each is
// measured against a baseline taken in the same run: the smallest size of its own kind, or a plain C++
// parse of the same bytes.
#include "app/collections/zo_CCollectionContent.h"
#include "app/text_source/zo_CTextSource.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/import/zo_CImportResults.h"
#include "app/origins/import/zo_UFileImport.h"
#include "app/origins/import/zo_UTextParserRegistry.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CFileSpec.h"

#include "bench/BenchApplication.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

void Register() {
    static const bool sDone = [] {
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterOrigins();
        return true;
    }();
    (void)sDone;
}

class COwner : public zan_MCommandOwner {
public:
    ~COwner() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

double Seconds(const std::function<void()>& iWork) {
    const auto start = std::chrono::steady_clock::now();
    iWork();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Parses and imports text already in memory; the cases read.
int32_t ImportText(const std::string& iText) {
    zo_CImportResults results;
    zo_ImportTextWithBestParser(iText, results);
    return results.HasCases() ? results.GetCases()->GetCaseCount() : 0;
}

std::string NestedTables(int iLevels) {
    std::string page;
    page.reserve(static_cast<std::size_t>(iLevels) * 33 + 1);
    for (int i = 0; i < iLevels; ++i)
        page += "<table><tr><td>";
    page += "1";
    for (int i = 0; i < iLevels; ++i)
        page += "</td></tr></table>";
    return page;
}

/// Time per byte of the page nested n deep, against that of the page nested 1,000 deep in the same
/// iteration: the ratio stays near 1 when the reading is linear.
void BM_NestedHtmlTables(benchmark::State& ioState) {
    Register();
    const auto levels = static_cast<int>(ioState.range(0));
    const std::string page = NestedTables(levels);
    const std::string small = NestedTables(1000);
    double perByte = 0.0;
    double smallPerByte = 0.0;
    for (auto _ : ioState) {
        int32_t cases = 0;
        // The small page a few times over, for a time well above the clock's grain.
        constexpr int kSmallRounds = 20;
        const double smallSeconds = Seconds([&] {
            for (int r = 0; r < kSmallRounds; ++r)
                benchmark::DoNotOptimize(ImportText(small));
        });
        const double seconds = Seconds([&] { cases = ImportText(page); });
        if (cases != 1) {
            ioState.SkipWithError("the nested page did not give its one case");
            return;
        }
        perByte = seconds / static_cast<double>(page.size());
        smallPerByte = smallSeconds / kSmallRounds / static_cast<double>(small.size());
        ioState.SetIterationTime(seconds);
    }
    ioState.counters["page_KB"] = static_cast<double>(page.size()) / 1024.0;
    ioState.counters["ns_per_byte"] = perByte * 1e9;
    ioState.counters["depth1000_ns_per_byte"] = smallPerByte * 1e9;
    ioState.counters["ratio"] = perByte / smallPerByte;
}
BENCHMARK(BM_NestedHtmlTables)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

std::string SiblingTables(int iTables) {
    std::string page;
    for (int i = 0; i < iTables; ++i)
        page += "<p>t" + std::to_string(i) + "<table><tr><th>a</th><th>b</th></tr><tr><td>" +
                std::to_string(i) + "</td><td>x</td></tr></table>\n";
    return page;
}

/// A page of n small tables of the same attributes, each a block whose cases join the others': the time
/// per byte against that of 1,000 tables in the same iteration.
void BM_SiblingHtmlTables(benchmark::State& ioState) {
    Register();
    const auto tables = static_cast<int>(ioState.range(0));
    const std::string page = SiblingTables(tables);
    const std::string small = SiblingTables(1000);
    double perByte = 0.0;
    double smallPerByte = 0.0;
    for (auto _ : ioState) {
        int32_t cases = 0;
        const double smallSeconds = Seconds([&] { benchmark::DoNotOptimize(ImportText(small)); });
        const double seconds = Seconds([&] { cases = ImportText(page); });
        if (cases != tables) {
            ioState.SkipWithError("the page did not give a case a table");
            return;
        }
        perByte = seconds / static_cast<double>(page.size());
        smallPerByte = smallSeconds / static_cast<double>(small.size());
        ioState.SetIterationTime(seconds);
    }
    ioState.counters["ns_per_byte"] = perByte * 1e9;
    ioState.counters["tables1000_ns_per_byte"] = smallPerByte * 1e9;
    ioState.counters["ratio"] = perByte / smallPerByte;
}
BENCHMARK(BM_SiblingHtmlTables)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

/// The CSV as R's write.csv writes a data frame of n rows of ten numbers: a names line of quoted names
/// with an empty one for the row names, then the quoted row number and the numbers with 15 to 17
/// significant digits.
std::string RWriteCsv(int32_t iRows) {
    std::mt19937_64 random(20261228);
    std::normal_distribution<double> normal(0.0, 100.0);
    std::string text = "\"\"";
    for (int c = 1; c <= 10; ++c)
        text += ",\"V" + std::to_string(c) + "\"";
    text += "\n";
    text.reserve(static_cast<std::size_t>(iRows) * 200);
    char buffer[40];
    for (int32_t r = 1; r <= iRows; ++r) {
        text += "\"" + std::to_string(r) + "\"";
        for (int c = 0; c < 10; ++c) {
            const double x = normal(random);
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
            text.push_back(',');
            text.append(buffer, end);
        }
        text.push_back('\n');
    }
    return text;
}

const std::string& RCsvText() {
    static const std::string sText = RWriteCsv(1000000);
    return sText;
}

/// The file, named for this process and removed at exit.
const std::string& RCsvPath() {
    struct SFile {
        std::filesystem::path mPath;
        ~SFile() {
            std::error_code error;
            std::filesystem::remove(mPath, error);
        }
    };
    static const SFile sFile{[] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("veltra-rcsv-bench-" + std::to_string(getpid()) + ".csv");
        std::ofstream(path, std::ios::binary) << RCsvText();
        return path;
    }()};
    static const std::string sPath = sFile.mPath.string();
    return sPath;
}

/// One thread over the same bytes: memchr per line, the row name passed over, from_chars per number.
int64_t PlainRCsvPass(const std::string& iText) {
    std::vector<std::vector<double>> columns(10);
    const char* p = iText.data();
    const char* const end = p + iText.size();
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))) + 1;
    while (p < end) {
        const char* line = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (line == nullptr)
            line = end;
        p = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(line - p)));
        for (std::size_t c = 0; c < 10 && p != nullptr && p < line; ++c) {
            double x = 0;
            const auto result = std::from_chars(p + 1, line, x);
            columns[c].push_back(x);
            p = result.ptr;
        }
        p = line + 1;
    }
    return static_cast<int64_t>(columns[0].size());
}

double PandasSeconds(const std::string& iPath) {
    const std::string command =
        "/usr/bin/python3 -c \"import time,pandas;t=time.perf_counter();pandas.read_csv('" + iPath +
        "');print(time.perf_counter()-t)\" 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return 0.0;
    double seconds = 0.0;
    if (std::fscanf(pipe, "%lf", &seconds) != 1)
        seconds = 0.0;
    pclose(pipe);
    return seconds;
}

/// Import From File of R's CSV into an empty collection, against the plain parse of the same bytes.
void BM_RWriteCsvImport(benchmark::State& ioState) {
    Register();
    const std::string& path = RCsvPath();
    double plain = 0.0;
    double veltra = 0.0;
    for (auto _ : ioState) {
        int32_t cases = 0;
        veltra = Seconds([&] {
            COwner owner;
            zo_CCollectionContent content(7);
            (void)zo_ImportTextFileNow(nullptr, &owner, content.GetCollection(), zan_CFileSpec(path.c_str()),
                                       false);
            cases = content.GetCollection().GetCaseCount();
        });
        if (cases != 1000000) {
            ioState.SkipWithError("the import did not read every case");
            return;
        }
        int64_t rows = 0;
        plain = Seconds([&] { rows = PlainRCsvPass(RCsvText()); });
        benchmark::DoNotOptimize(rows);
        ioState.SetIterationTime(veltra);
        ioState.counters["veltra_s"] = veltra;
        ioState.counters["plain_s"] = plain;
        ioState.counters["ratio_to_plain"] = veltra / plain;
    }
    if (std::getenv("VELTRA_BENCH_NO_PANDAS") == nullptr) {
        const double pandas = PandasSeconds(path);
        ioState.counters["pandas_s"] = pandas;
        ioState.counters["ratio_to_pandas"] = pandas > 0 ? veltra / pandas : 0.0;
    }
    ioState.counters["file_MB"] = static_cast<double>(RCsvText().size()) / (1 << 20);
}
BENCHMARK(BM_RWriteCsvImport)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

std::string WideLine(int32_t iFields) {
    std::string line;
    for (int32_t i = 0; i < iFields; ++i)
        line += std::to_string(i % 97) + ",";
    return line + "\n";
}

/// One line of n comma-separated fields: the time per field against that of a line of 1,000 fields in
/// the same iteration. The import makes at most 10,000 attributes and passes over the fields beyond them
/// ("attributes" counts those made).
void BM_WideLineFields(benchmark::State& ioState) {
    Register();
    const auto fields = static_cast<int32_t>(ioState.range(0));
    const std::string line = WideLine(fields);
    const std::string small = WideLine(1000);
    double perField = 0.0;
    double smallPerField = 0.0;
    int32_t attributes = 0;
    for (auto _ : ioState) {
        constexpr int kSmallRounds = 20;
        const double smallSeconds = Seconds([&] {
            for (int r = 0; r < kSmallRounds; ++r)
                benchmark::DoNotOptimize(ImportText(small));
        });
        const double seconds = Seconds([&] {
            zo_CImportResults results;
            zo_ImportTextWithBestParser(line, results);
            attributes = results.HasCases() ? results.GetCases()->GetAttributeCount() : 0;
        });
        perField = seconds / fields;
        smallPerField = smallSeconds / kSmallRounds / 1000.0;
        ioState.SetIterationTime(seconds);
    }
    ioState.counters["ns_per_field"] = perField * 1e9;
    ioState.counters["fields1000_ns_per_field"] = smallPerField * 1e9;
    ioState.counters["ratio"] = perField / smallPerField;
    ioState.counters["attributes"] = attributes;
}
BENCHMARK(BM_WideLineFields)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long CurrentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

/// Import From File of a CSV of one line of n megabytes: the memory the import's peak takes beyond what
/// the process held before it, against the file's size. Run it on its own, as the peak is the process's.
void BM_OneHugeLineMemory(benchmark::State& ioState) {
    Register();
    const auto bytes = static_cast<std::size_t>(ioState.range(0)) << 20;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("veltra-line-bench-" + std::to_string(getpid()) + ".csv");
    {
        std::ofstream out(path, std::ios::binary);
        const std::string piece = [] {
            std::string text;
            for (int i = 0; i < 1 << 16; ++i)
                text += std::to_string(i % 10) + ",";
            return text;
        }();
        for (std::size_t written = 0; written < bytes; written += piece.size())
            out << piece;
        out << "\n";
    }
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    // The alert that fields were dropped is noted, not shown.
    zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
    const auto alert = dialogs.mAlertInfo;
    bool dropped = false;
    dialogs.mAlertInfo = [&](const zan_CString&) { dropped = true; };
    for (auto _ : ioState) {
        const long before = CurrentKilobytes();
        int32_t attributes = 0;
        const double seconds = Seconds([&] {
            COwner owner;
            zo_CCollectionContent content(7);
            (void)zo_ImportTextFileNow(nullptr, &owner, content.GetCollection(),
                                       zan_CFileSpec(path.string().c_str()), false);
            attributes = content.GetCollection().GetCaseCount();
        });
        ioState.SetIterationTime(seconds);
        benchmark::DoNotOptimize(attributes);
        ioState.counters["peak_over_file"] = static_cast<double>(PeakKilobytes() - before) * 1024.0 / size;
    }
    dialogs.mAlertInfo = alert;
    if (!dropped)
        ioState.SkipWithError("the import kept every field of the line");
    ioState.counters["file_MB"] = size / (1 << 20);
    std::error_code error;
    std::filesystem::remove(path, error);
}
BENCHMARK(BM_OneHugeLineMemory)->Arg(256)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
