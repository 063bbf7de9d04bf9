// Reading a 100 MB file through the file sink, beside plain read(2) of the same file.
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSink.h"
#include "framework/graphics/zan_CFileSpec.h"

#include "framework/core/zan_CReadStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Compares ways of getting the same bytes off disk: raw system calls, block reads through the
// sink, and typed reads of single integers. The benchmarks share one file, which FilePath creates
// on its first call and BenchFile deletes when the program ends. Each iteration opens the file
// anew and reads from the start, so opening and closing are part of the time. The size,
// 104,857,600 bytes, is a multiple of the write block, of both chunk sizes and of 4, and the loops
// rely on that.
constexpr std::int32_t kFileSize = 100 * 1024 * 1024;

/// The test file, written once in a fresh temporary folder and removed with the folder at exit.
class BenchFile {
public:
    BenchFile() {
        // A writable array is needed because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/veltra-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            std::abort();
        }
        mDir = pattern;
        mPath = mDir + "/data.bin";
        std::vector<char> block(1 << 20);
        for (std::size_t i = 0; i < block.size(); ++i) {
            // The cast keeps the low byte, so the values start 7, 38, 69 and the pattern repeats
            // after 256 bytes.
            block[i] = static_cast<char>(i * 31 + 7);
        }
        const int handle = ::open(mPath.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
        // Writes 100 blocks of 1 MiB. A size that is not a multiple of the block would make the
        // file longer than kFileSize. A failed open is caught here too: write on handle -1 returns
        // -1, which leads to abort.
        for (std::int32_t done = 0; done < kFileSize; done += static_cast<std::int32_t>(block.size())) {
            if (::write(handle, block.data(), block.size()) != static_cast<ssize_t>(block.size())) {
                std::abort();
            }
        }
        ::close(handle);
    }
    ~BenchFile() { std::filesystem::remove_all(mDir); }
    const std::string& Path() const { return mPath; }

private:
    std::string mDir;
    std::string mPath;
};

const std::string& FilePath() {
    // The local static is built once, on the first call, so a run that uses none of these
    // benchmarks writes no file.
    static BenchFile file;
    return file.Path();
}

void BM_ReadSystemCall(benchmark::State& ioState) {
    const auto chunk = static_cast<std::size_t>(ioState.range(0));
    std::vector<char> buffer(chunk);
    for (auto _ : ioState) {
        const int handle = ::open(FilePath().c_str(), O_RDONLY | O_CLOEXEC);
        std::int64_t total = 0;
        ssize_t count = 0;
        // Both end of file (0) and an error (-1) stop the loop. Full chunks of 4096 bytes take
        // 25,600 reads, chunks of 65536 take 1600, plus the final one that returns 0.
        while ((count = ::read(handle, buffer.data(), chunk)) > 0) {
            total += count;
        }
        ::close(handle);
        benchmark::DoNotOptimize(total);
    }
    ioState.SetBytesProcessed(ioState.iterations() * kFileSize);
}
BENCHMARK(BM_ReadSystemCall)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_ReadFileSink(benchmark::State& ioState) {
    const auto chunk = static_cast<std::int32_t>(ioState.range(0));
    std::vector<char> buffer(static_cast<std::size_t>(chunk));
    for (auto _ : ioState) {
        zan_CFile file(zan_CFileSpec(FilePath().c_str()), zan_CFile::kAccessRead, 1, false);
        zan_CFileSink sink(file);
        // Asks for whole chunks, so a remainder smaller than a chunk would stay unread. Both
        // registered sizes divide the file evenly and leave none.
        while (sink.GetReadableCount() >= chunk) {
            sink.Read(buffer.data(), chunk);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    ioState.SetBytesProcessed(ioState.iterations() * kFileSize);
}
BENCHMARK(BM_ReadFileSink)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

/// A typed stream reading the file as 32-bit integers: one sink call per value.
void BM_ReadFileSinkInt32(benchmark::State& ioState) {
    for (auto _ : ioState) {
        zan_CFile file(zan_CFileSpec(FilePath().c_str()), zan_CFile::kAccessRead, 1, false);
        zan_CFileSink sink(file);
        zan_CReadStream stream(sink, true);
        // Unsigned, so the sum of 26,214,400 values may wrap without undefined behaviour; it
        // exists to keep the reads from being optimised away.
        std::uint32_t sum = 0;
        for (std::int32_t i = 0; i < kFileSize / 4; ++i) {
            sum += stream.ReadUInt32();
        }
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetBytesProcessed(ioState.iterations() * kFileSize);
}
BENCHMARK(BM_ReadFileSinkInt32)->Unit(benchmark::kMillisecond);

} // namespace
