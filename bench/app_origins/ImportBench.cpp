// Import at a million cases: CSV and tab text into an empty collection, a 100,000-row HTML table, one
// line of 10,000 fields, the case text writer and the export of a collection as a text file, each beside
// a baseline measured in the same run.
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/import/zo_CCaseTextWriter.h"
#include "app/origins/import/zo_CImportCasesCommand.h"
#include "app/origins/import/zo_CImportResults.h"
#include "app/origins/import/zo_CTextParser.h"
#include "app/origins/import/zo_UFileImport.h"
#include "app/origins/import/zo_UTextParserRegistry.h"
#include "app/text_source/zo_CTextSource.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CFileSpec.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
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

/// The command owner of the imports: an undo history that keeps nothing.
class COwner : public zan_MCommandOwner {
public:
    ~COwner() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Rows of numbers with a names line, from a fixed seed; the delimiter between fields.
std::string NumberTable(int32_t iRows, int32_t iColumns, char iDelimiter) {
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> uniform(-1000.0, 1000.0);
    std::string text;
    text.reserve(static_cast<std::size_t>(iRows) * static_cast<std::size_t>(iColumns) * 7);
    // Names without digits, so that the importers take the first line for names.
    for (int32_t c = 0; c < iColumns; ++c) {
        text.push_back('v');
        text.push_back(static_cast<char>('a' + c % 26));
        text.append(static_cast<std::size_t>(c / 26), 'z');
        text.push_back(c + 1 < iColumns ? iDelimiter : '\n');
    }
    char buffer[32];
    for (int32_t r = 0; r < iRows; ++r) {
        for (int32_t c = 0; c < iColumns; ++c) {
            const double x = std::round(uniform(random) * 100.0) / 100.0;
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
            text.append(buffer, result.ptr);
            text.push_back(c + 1 < iColumns ? iDelimiter : '\n');
        }
    }
    return text;
}

const std::string& CsvFile() {
    static const std::string sText = NumberTable(1000000, 10, ',');
    return sText;
}

/// The CSV file, named for this process so that benchmarks running at once never read each other's file
/// half written; removed at exit.
std::string CsvPath() {
    struct SFile {
        std::filesystem::path mPath;
        ~SFile() {
            std::error_code error;
            std::filesystem::remove(mPath, error);
        }
    };
    static const SFile sFile{[] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("veltra-import-bench-" + std::to_string(getpid()) + ".csv");
        std::ofstream(path, std::ios::binary) << CsvFile();
        return path;
    }()};
    return sFile.mPath.string();
}

/// Imports the file into an empty collection through the routine of the import menu command.
int32_t ImportFileIntoCollection(const std::string& iPath) {
    COwner owner;
    zo_CCollectionContent content(7);
    zo_CCollection& collection = content.GetCollection();
    (void)zo_ImportTextFileNow(nullptr, &owner, collection, zan_CFileSpec(iPath.c_str()), false);
    return collection.GetCaseCount();
}

/// The plain pass over the same bytes: memchr per line, from_chars into ten vectors.
int64_t PlainCsvPass(const std::string& iText) {
    std::vector<std::vector<double>> columns(10);
    const char* p = iText.data();
    const char* end = p + iText.size();
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))) + 1; // names
    while (p < end) {
        const char* line = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (line == nullptr)
            line = end;
        for (std::size_t c = 0; c < 10 && p < line; ++c) {
            double x = 0;
            const auto result = std::from_chars(p, line, x);
            columns[c].push_back(x);
            p = result.ptr + 1;
        }
        p = line + 1;
    }
    return static_cast<int64_t>(columns[0].size());
}

double PandasSeconds(const std::string& iPath) {
    const std::string command = "/usr/bin/python3 -c \"import time,pandas;t=time.perf_counter();pandas.read_csv('" + iPath +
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

double Seconds(const std::function<void()>& iWork) {
    const auto start = std::chrono::steady_clock::now();
    iWork();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CsvImport(benchmark::State& ioState) {
    Register();
    const std::string path = CsvPath();
    double plain = 0.0;
    double veltra = 0.0;
    for (auto _ : ioState) {
        int32_t cases = 0;
        veltra = Seconds([&] { cases = ImportFileIntoCollection(path); });
        if (cases != 1000000) {
            ioState.SkipWithError("the import did not read every case");
            return;
        }
        int64_t rows = 0;
        plain = Seconds([&] { rows = PlainCsvPass(CsvFile()); });
        benchmark::DoNotOptimize(rows);
        ioState.SetIterationTime(veltra);
    }
    const double pandas = PandasSeconds(path);
    ioState.counters["veltra_s"] = veltra;
    ioState.counters["plain_s"] = plain;
    ioState.counters["ratio_to_plain"] = veltra / plain;
    ioState.counters["pandas_s"] = pandas;
    ioState.counters["ratio_to_pandas"] = pandas > 0 ? veltra / pandas : 0.0;
    ioState.counters["peak_MB"] = PeakMegabytes();
    ioState.counters["file_MB"] = static_cast<double>(CsvFile().size()) / (1 << 20);
}
BENCHMARK(BM_CsvImport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// Import From File of n cases of ten numbers at 10^5, 10^6 and 10^7 cases: the time per case, which stays
/// flat while the import grows linearly, beside the plain pass over the same bytes.
void BM_CsvImportGrowth(benchmark::State& ioState) {
    Register();
    const auto rows = static_cast<int32_t>(ioState.range(0));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltra-import-growth-" + std::to_string(getpid()) + ".csv"))
                                 .string();
    double plain = 0.0;
    double veltra = 0.0;
    double megabytes = 0.0;
    {
        const std::string text = NumberTable(rows, 10, ',');
        megabytes = static_cast<double>(text.size()) / (1 << 20);
        std::ofstream(path, std::ios::binary) << text;
        int64_t parsed = 0;
        plain = Seconds([&] { parsed = PlainCsvPass(text); });
        benchmark::DoNotOptimize(parsed);
    }
    for (auto _ : ioState) {
        int32_t cases = 0;
        veltra = Seconds([&] { cases = ImportFileIntoCollection(path); });
        if (cases != rows) {
            ioState.SkipWithError("the import did not read every case");
            break;
        }
        ioState.SetIterationTime(veltra);
    }
    std::error_code error;
    std::filesystem::remove(path, error);
    ioState.counters["veltra_s"] = veltra;
    ioState.counters["ns_per_case"] = 1e9 * veltra / rows;
    ioState.counters["ratio_to_plain"] = veltra / plain;
    ioState.counters["file_MB"] = megabytes;
}
BENCHMARK(BM_CsvImportGrowth)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The CSV import in its steps: the text source taking the bytes, the pre-scan with the parser and
/// importer choice, the reading, the command that fills the collection, and the collection's destruction.
void BM_CsvImportSteps(benchmark::State& ioState) {
    Register();
    const std::string& text = CsvFile();
    for (auto _ : ioState) {
        std::unique_ptr<zo_CTextSource> source;
        zo_CTextParser* parser = nullptr;
        auto results = std::make_unique<zo_CImportResults>();
        ioState.counters["source_s"] =
            Seconds([&] { source = std::make_unique<zo_CTextSource>(text, true); });
        ioState.counters["choose_s"] = Seconds([&] { parser = zo_ChooseBestTextParser(*source); });
        ioState.counters["read_s"] = Seconds([&] {
            source->Rewind();
            parser->Parse(*source, *results);
        });
        COwner owner;
        auto content = std::make_unique<zo_CCollectionContent>(7);
        ioState.counters["command_s"] = Seconds([&] {
            (new zo_CImportCasesCommand(&owner, content->GetCollection(), std::move(results)))->Post(true);
        });
        ioState.counters["destroy_s"] = Seconds([&] {
            owner.mHistory.DisposeAll();
            content.reset();
        });
    }
}
BENCHMARK(BM_CsvImportSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Parses and imports text already in memory; the cases read.
int32_t ImportText(const std::string& iText) {
    zo_CImportResults results;
    zo_ImportTextWithBestParser(iText, results);
    return results.HasCases() ? results.GetCases()->GetCaseCount() : 0;
}

void BM_TabText(benchmark::State& ioState) {
    Register();
    static const std::string sText = NumberTable(1000000, 5, '\t');
    double plain = 0.0;
    for (auto _ : ioState) {
        benchmark::DoNotOptimize(ImportText(sText));
        plain = Seconds([&] {
            int64_t tabs = 0;
            for (const char* p = sText.data(); (p = static_cast<const char*>(std::memchr(p, '\t', sText.data() + sText.size() - p))) != nullptr; ++p)
                ++tabs;
            benchmark::DoNotOptimize(tabs);
        });
    }
    ioState.counters["memchr_tabs_s"] = plain;
}
BENCHMARK(BM_TabText)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HtmlTable(benchmark::State& ioState) {
    Register();
    static const std::string sPage = [] {
        std::string page = "<html><body><table><tr><th>a</th><th>b</th><th>c</th></tr>\n";
        for (int i = 0; i < 100000; ++i)
            page += "<tr><td>" + std::to_string(i) + "</td><td>" + std::to_string(i * 3 % 1000) + ".5</td><td>x" +
                    std::to_string(i % 7) + "</td></tr>\n";
        return page + "</table></body></html>\n";
    }();
    for (auto _ : ioState)
        benchmark::DoNotOptimize(ImportText(sPage));
    ioState.counters["page_MB"] = static_cast<double>(sPage.size()) / (1 << 20);
}
BENCHMARK(BM_HtmlTable)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One line of n comma-separated fields: the time per field should not grow with n.
void BM_WideLine(benchmark::State& ioState) {
    Register();
    const auto fields = static_cast<int32_t>(ioState.range(0));
    std::string line;
    for (int32_t i = 0; i < fields; ++i)
        line += std::to_string(i % 97) + ",";
    line += "\n";
    for (auto _ : ioState)
        benchmark::DoNotOptimize(ImportText(line));
    ioState.counters["per_field"] =
        benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WideLine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// A million cases of five number attributes.
zo_CHomoCaseArray& WriterCases() {
    static zo_CHomoCaseArray* sArray = [] {
        auto* array = new zo_CHomoCaseArray;
        std::vector<zo_CAttributeReference> columns(5);
        for (int c = 0; c < 5; ++c)
            array->AddAttribute(columns[static_cast<std::size_t>(c)], zan_CString("v" + std::to_string(c)), 0);
        array->InsertCases(0, 1000000);
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> uniform(0.0, 100.0);
        zo_CAttributeValue value;
        for (int32_t i = 0; i < 1000000; ++i)
            for (auto& column : columns) {
                value.SetDouble(uniform(random));
                array->SetCaseValue(i, column, value);
            }
        return array;
    }();
    return *sArray;
}

void BM_CaseTextWriter(benchmark::State& ioState) {
    Register();
    zo_CHomoCaseArray& cases = WriterCases();
    std::vector<char> buffer(static_cast<std::size_t>(120) << 20);
    double plain = 0.0;
    double writer = 0.0;
    for (auto _ : ioState) {
        zan_CMemorySink sink(buffer.data(), static_cast<int32_t>(buffer.size()), 0);
        zan_CWriteStream stream(sink, false);
        zo_CCaseTextWriter text;
        writer = Seconds([&] { text.WriteSelectedCases(cases, [] {
                                  zan_CRunSet all;
                                  all.AddRange(0, 999999);
                                  return all;
                              }(), stream); });
        plain = Seconds([&] {
            char* out = buffer.data();
            const std::vector<zo_CAttributeReference>& columns = text.GetColumns();
            std::vector<const double*> packed;
            for (const auto& column : columns)
                packed.push_back(column.GetAttribute()->AsCaseAttribute()->GetPackedDoubles());
            for (int32_t i = 0; i < 1000000; ++i) {
                for (std::size_t c = 0; c < packed.size(); ++c) {
                    const double x = packed[c] != nullptr ? packed[c][i] : 0.0;
                    out = std::to_chars(out, out + 64, x, std::chars_format::general, 6).ptr;
                    *out++ = c + 1 < packed.size() ? '\t' : '\r';
                }
                *out++ = '\n';
            }
            benchmark::DoNotOptimize(out);
        });
        ioState.SetIterationTime(writer);
    }
    ioState.counters["writer_s"] = writer;
    ioState.counters["to_chars_s"] = plain;
    ioState.counters["ratio"] = writer / plain;
}
BENCHMARK(BM_CaseTextWriter)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTextWriterTenSelected(benchmark::State& ioState) {
    Register();
    zo_CHomoCaseArray& cases = WriterCases();
    zan_CRunSet selected;
    for (int32_t i = 0; i < 10; ++i)
        selected.Add(i * 99991);
    std::vector<char> buffer(1 << 16);
    for (auto _ : ioState) {
        zan_CMemorySink sink(buffer.data(), static_cast<int32_t>(buffer.size()), 0);
        zan_CWriteStream stream(sink, false);
        zo_CCaseTextWriter text;
        text.WriteSelectedCases(cases, selected, stream);
        benchmark::DoNotOptimize(sink.GetPosition());
    }
}
BENCHMARK(BM_CaseTextWriterTenSelected)->Unit(benchmark::kMicrosecond);

/// A collection of cases of ten attributes of full-precision numbers, imported from their shortest
/// texts, and the same doubles in case order.
struct SExportData {
    zo_CCollectionContent* mContent = nullptr;
    std::vector<double> mValues;
};

constexpr int32_t kExportColumns = 10;

/// The data of the row count, made once for the run; the numbers of another count are released first
/// (its collection stays, as the import's undo step refers to it).
const SExportData& ExportData(int32_t iRows) {
    static int32_t sRows = 0;
    static SExportData sData;
    if (sRows == iRows)
        return sData;
    sData = [iRows] {
        SExportData data;
        std::mt19937_64 random(20261228);
        std::uniform_real_distribution<double> uniform(-1000.0, 1000.0);
        data.mValues.resize(static_cast<std::size_t>(iRows) * kExportColumns);
        if (iRows > 1'000'000) {
            // The text of more cases is larger than an import reads: the collection is filled directly.
            data.mContent = new zo_CCollectionContent(7);
            zo_CCollection& collection = data.mContent->GetCollection();
            std::vector<zo_CAttributeReference> attributes(kExportColumns);
            for (int32_t c = 0; c < kExportColumns; ++c)
                collection.AddAttribute(attributes[static_cast<std::size_t>(c)],
                                        zan_CString(std::string{'v', static_cast<char>('a' + c)}.c_str()), 0);
            collection.AppendCases(iRows);
            for (std::size_t i = 0; i < data.mValues.size(); ++i) {
                data.mValues[i] = uniform(random);
                collection.SetCaseDouble(static_cast<int32_t>(i / kExportColumns),
                                         attributes[i % kExportColumns], data.mValues[i]);
            }
            return data;
        }
        std::string text;
        text.reserve(data.mValues.size() * 20);
        for (int32_t c = 0; c < kExportColumns; ++c) {
            text += "v";
            text.push_back(static_cast<char>('a' + c));
            text.push_back(c + 1 < kExportColumns ? ',' : '\n');
        }
        char buffer[32];
        for (std::size_t i = 0; i < data.mValues.size(); ++i) {
            const double x = uniform(random);
            data.mValues[i] = x;
            text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
            text.push_back((i + 1) % kExportColumns != 0 ? ',' : '\n');
        }
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("veltra-export-source-" + std::to_string(getpid()) + ".csv");
        std::ofstream(path, std::ios::binary) << text;
        static COwner sOwner;
        data.mContent = new zo_CCollectionContent(7);
        (void)zo_ImportTextFileNow(nullptr, &sOwner, data.mContent->GetCollection(),
                                   zan_CFileSpec(path.string().c_str()), false);
        std::error_code error;
        std::filesystem::remove(path, error);
        // The export syncs its file: the setup's own writes are flushed first, not charged to it.
        ::sync();
        return data;
    }();
    sRows = iRows;
    return sData;
}

/// The baseline of the export: the header and every number's shortest text, tab-separated with CR LF
/// line ends, made with to_chars into one buffer and written with fwrite. oSyncSeconds is the time of
/// the fsync that follows, outside the baseline (the export syncs its file before renaming it).
void PlainExport(const std::vector<double>& iValues, std::vector<char>& ioBuffer, const std::string& iPath,
                 double& oSyncSeconds) {
    char* out = ioBuffer.data();
    for (int32_t c = 0; c < kExportColumns; ++c) {
        *out++ = 'v';
        *out++ = static_cast<char>('a' + c);
        *out++ = c + 1 < kExportColumns ? '\t' : '\r';
    }
    *out++ = '\n';
    for (std::size_t i = 0; i < iValues.size(); ++i) {
        out = std::to_chars(out, out + 32, iValues[i]).ptr;
        if ((i + 1) % kExportColumns != 0) {
            *out++ = '\t';
        } else {
            *out++ = '\r';
            *out++ = '\n';
        }
    }
    FILE* file = std::fopen(iPath.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fwrite(ioBuffer.data(), 1, static_cast<std::size_t>(out - ioBuffer.data()), file);
    std::fflush(file);
    const auto start = std::chrono::steady_clock::now();
    (void)::fsync(fileno(file));
    oSyncSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fclose(file);
}

std::string FileBytes(const std::string& iPath) {
    std::ifstream file(iPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// File > Export of n cases of ten full-precision numbers, against to_chars and fwrite of the same
/// numbers; the two files must hold the same bytes.
void BM_ExportText(benchmark::State& ioState) {
    Register();
    const auto rows = static_cast<int32_t>(ioState.range(0));
    const SExportData& data = ExportData(rows);
    zo_CCollection& collection = data.mContent->GetCollection();
    if (collection.GetCaseCount() != rows) {
        ioState.SkipWithError("the collection did not import every case");
        return;
    }
    const std::string stem =
        (std::filesystem::temp_directory_path() / ("veltra-export-bench-" + std::to_string(getpid())))
            .string();
    const std::string exported = stem + ".txt";
    const std::string plainPath = stem + "-plain.txt";
    double veltra = 0.0;
    double plain = 0.0;
    double sync = 0.0;
    // The baseline's buffer is made and touched outside its time.
    std::vector<char> buffer(data.mValues.size() * 26 + 4096);
    for (auto _ : ioState) {
        veltra = Seconds([&] { zo_WriteCasesTextFile(collection, exported); });
        plain = Seconds([&] { PlainExport(data.mValues, buffer, plainPath, sync); }) - sync;
        ioState.SetIterationTime(veltra);
    }
    const std::string bytes = FileBytes(exported);
    if (bytes != FileBytes(plainPath))
        ioState.SkipWithError("the export differs from the shortest texts of the numbers");
    std::error_code error;
    std::filesystem::remove(exported, error);
    std::filesystem::remove(plainPath, error);
    ioState.counters["export_s"] = veltra;
    ioState.counters["to_chars_fwrite_s"] = plain;
    ioState.counters["ratio"] = veltra / plain;
    ioState.counters["fsync_s"] = sync;
    ioState.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_ExportText)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
