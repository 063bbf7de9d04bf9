// The origins' speed: a 50 MB download from 127.0.0.1 with the progress window pumping, the menu's file
// import of a million-case CSV, and the export of 1,000,000 x 10 cases, each beside a baseline measured in
// the same run (libcurl into a vector, the import pipeline without origin and undo group, fwrite).
#include "app/origins/tests/LocalHttpServer.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/import/zan_CInternetDownloadTask.h"
#include "app/origins/import/zo_CImportCasesCommand.h"
#include "app/origins/import/zo_CImportResults.h"
#include "app/origins/import/zo_UFileImport.h"
#include "app/origins/import/zo_UTextParserRegistry.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_CUrl.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The work sits in the initialiser of a function-local static, so it happens on the first call and
// later calls do nothing. That lets each benchmark begin with this call, whichever of them a
// filter selects.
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
    // Empties the history in the destructor body, while the owner and mHistory still exist;
    // members are destroyed after the body ends.
    ~COwner() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

// Times a single run, with no best-of or averaging. Whatever the callable creates is also
// destroyed inside the measured span, so clean-up counts as part of the work.
double Seconds(const std::function<void()>& iWork) {
    const auto start = std::chrono::steady_clock::now();
    iWork();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Rows of numbers with a names line, from a fixed seed.
std::string NumberTable(std::int32_t iRows, std::int32_t iColumns) {
    // The constant seed gives the same engine sequence in each run, so timings from different runs
    // concern the same numbers.
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> uniform(-1000.0, 1000.0);
    std::string text;
    // Seven bytes per cell is an estimate, not a bound: "123.45," takes 7 but "-123.45," takes 8.
    // The string grows by itself when the estimate falls short.
    text.reserve(static_cast<std::size_t>(iRows) * static_cast<std::size_t>(iColumns) * 7);
    // Names without digits, so that the importers take the first line for names.
    for (std::int32_t c = 0; c < iColumns; ++c) {
        // The letter cycles through 26 and one z is added per full cycle, which keeps names
        // distinct: column 0 is "va", 25 is "vz", 26 is "vaz".
        text.push_back('v');
        text.push_back(static_cast<char>('a' + c % 26));
        text.append(static_cast<std::size_t>(c / 26), 'z');
        text.push_back(c + 1 < iColumns ? ',' : '\n');
    }
    char buffer[32];
    for (std::int32_t r = 0; r < iRows; ++r)
        for (std::int32_t c = 0; c < iColumns; ++c) {
            // Rounds to two decimals, so 123.456 becomes 12346 / 100 = 123.46.
            const double x = std::round(uniform(random) * 100.0) / 100.0;
            // to_chars ignores the locale, so the decimal sign cannot turn into the comma that
            // separates cells. It writes no terminating zero, hence the append up to result.ptr.
            // The longest value, "-1000.00", has 8 characters and fits the buffer easily.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
            text.append(buffer, result.ptr);
            text.push_back(c + 1 < iColumns ? ',' : '\n');
        }
    return text;
}

std::string TempPath(const char* iName) {
    return (std::filesystem::temp_directory_path() / iName).string();
}

// The file is written on the first call and shared by the import and export benchmarks. Call this
// outside a timed span, or the making of the table is measured too.
const std::string& CsvPath() {
    static const std::string sPath = [] {
        const std::string path = TempPath("veltra-origins-bench.csv");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anyone gets the path.
        std::ofstream(path, std::ios::binary) << NumberTable(1000000, 10);
        return path;
    }();
    return sPath;
}

// Write callback for libcurl. It must return the number of bytes it took; another count makes
// libcurl abort the transfer. The data has no terminating zero, so the length comes from the two
// sizes.
std::size_t CurlToVector(char* iData, std::size_t iSize, std::size_t iCount, void* iTarget) {
    auto* bytes = static_cast<std::vector<char>*>(iTarget);
    bytes->insert(bytes->end(), iData, iData + iSize * iCount);
    return iSize * iCount;
}

void BM_Download50MB(benchmark::State& ioState) {
    Register();
    // 50 << 20 is 52,428,800 bytes, built once before the loop.
    const std::string body(50u << 20, 'x');
    origintest::CLocalHttpServer server;
    server.Answer("/big.txt", {200, "", body});
    server.Start();
    const std::string url = server.Url("/big.txt");
    double task = 0.0;
    double plain = 0.0;
    for (auto _ : ioState) {
        // A new sink per iteration, so that the size check below sees the bytes of one download.
        zan_CDequeSink sink;
        task = Seconds([&] {
            zan_CInternetDownloadTask download(nullptr, zan_CUrl(zan_CString(url)), &sink);
            benchmark::DoNotOptimize(download.RunToCompletion());
        });
        // This check is what notices a failed download, as the result of RunToCompletion is not
        // examined. SkipWithError marks the run but does not leave the loop body.
        if (sink.GetBytes().size() != body.size())
            ioState.SkipWithError("the download is incomplete");
        std::vector<char> bytes;
        // The handle is created and freed inside the span, so the baseline pays for set-up and a
        // new connection each time.
        plain = Seconds([&] {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            // libcurl takes proxy settings from the environment; this keeps the local request away
            // from them.
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlToVector);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bytes);
            curl_easy_perform(easy);
            curl_easy_cleanup(easy);
        });
        benchmark::DoNotOptimize(bytes.size());
        // With UseManualTime the reported time is what is set here, so the libcurl baseline stays
        // out of it.
        ioState.SetIterationTime(task);
    }
    server.Stop();
    // Both figures are overwritten in each iteration, so the counters describe the last one.
    ioState.counters["task_s"] = task;
    ioState.counters["curl_s"] = plain;
    ioState.counters["ratio"] = task / plain;
}
BENCHMARK(BM_Download50MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MenuFileImport(benchmark::State& ioState) {
    Register();
    const std::string& path = CsvPath();
    double menu = 0.0;
    double pipeline = 0.0;
    for (auto _ : ioState) {
        {
            // The block destroys this owner and collection before the second import starts, so the
            // two million-case collections are never in memory together.
            COwner owner;
            zo_CCollectionContent content(7);
            menu = Seconds([&] {
                (void)zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &owner, content);
            });
            ioState.counters["cases"] = content.GetCollection().GetCaseCount();
        }
        {
            COwner owner;
            zo_CCollectionContent content(7);
            // The same import done by hand: read the file, let the best parser fill the results,
            // post the command that takes them over. The text outlives the parser's view of it,
            // since it lives until the lambda ends.
            pipeline = Seconds([&] {
                std::string text;
                (void)zo_ReadImportFile(zan_CFileSpec(path.c_str()), text);
                auto results = std::make_unique<zo_CImportResults>();
                zo_ImportTextWithBestParser(std::string_view(text), *results);
                (new zo_CImportCasesCommand(&owner, content.GetCollection(), std::move(results)))->Post(true);
            });
        }
        ioState.SetIterationTime(menu);
    }
    ioState.counters["menu_s"] = menu;
    ioState.counters["pipeline_s"] = pipeline;
    ioState.counters["ratio"] = menu / pipeline;
}
BENCHMARK(BM_MenuFileImport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& ioState) {
    Register();
    COwner owner;
    zo_CCollectionContent content(7);
    (void)zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(CsvPath().c_str()), &owner, content);
    const std::string out = TempPath("veltra-origins-export.txt");
    const std::string copy = TempPath("veltra-origins-fwrite.txt");
    double exported = 0.0;
    double plain = 0.0;
    double plainSynced = 0.0;
    std::size_t bytes = 0;
    for (auto _ : ioState) {
        exported = Seconds([&] { zo_WriteCasesTextFile(content.GetCollection(), out); });
        // Reads the export back so that the baseline writes exactly the same bytes.
        std::ifstream in(out, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes = text.size();
        // Runs the write twice; the address of the figure being filled tells the plain pass from
        // the synced one.
        for (double* figure : {&plain, &plainSynced})
            *figure = Seconds([&] {
                FILE* file = std::fopen(copy.c_str(), "wb");
                std::fwrite(text.data(), 1, text.size(), file);
                if (figure == &plainSynced) {
                    // fflush has to come first: fsync only reaches data the kernel already has,
                    // not what is still in the stdio buffer.
                    std::fflush(file);
                    (void)fsync(fileno(file));
                }
                std::fclose(file);
            });
        ioState.SetIterationTime(exported);
    }
    std::filesystem::remove(out);
    std::filesystem::remove(copy);
    ioState.counters["export_s"] = exported;
    ioState.counters["fwrite_s"] = plain;
    ioState.counters["fwrite_fsync_s"] = plainSynced;
    ioState.counters["ratio"] = exported / plain;
    ioState.counters["ratio_synced"] = exported / plainSynced;
    ioState.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_Export)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
