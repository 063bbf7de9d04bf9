// Writing and reading a large record through a memory sink and a file, beside raw copies of its bytes.
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kDoubleCount = 1'000'000;
constexpr std::int32_t kStringCount = 100'000;

// A column of doubles and a column of short texts, as a document's case data holds them.
class CColumns : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(CColumns, zan_MStreamable, zan_FourCC("BnCl"))

    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteInt32(static_cast<std::int32_t>(mValues.size()));
        ioStream.WriteArray(mValues.data(), static_cast<std::int32_t>(mValues.size()));
        ioStream.WriteInt32(static_cast<std::int32_t>(mTexts.size()));
        for (const zan_CString& text : mTexts)
            text.WriteTo(ioStream);
    }

    void ReadLevel(zan_CReadStream& ioStream) {
        const std::int32_t valueCount = ioStream.ReadInt32();
        ioStream.CheckReadable(std::int64_t{valueCount} * 8);
        mValues.resize(static_cast<std::size_t>(valueCount));
        ioStream.ReadArray(mValues.data(), valueCount);
        const std::int32_t textCount = ioStream.ReadInt32();
        ioStream.CheckReadable(textCount); // at least one byte each
        mTexts.resize(static_cast<std::size_t>(textCount));
        for (zan_CString& text : mTexts)
            text.ReadFrom(ioStream);
    }

    std::vector<double> mValues;
    std::vector<zan_CString> mTexts;
};

const CColumns& Example() {
    static const CColumns sColumns = [] {
        CColumns columns;
        columns.mValues.resize(kDoubleCount);
        for (std::int32_t i = 0; i < kDoubleCount; ++i)
            columns.mValues[static_cast<std::size_t>(i)] = i * 0.37 - 1000.0;
        columns.mTexts.reserve(kStringCount);
        for (std::int32_t i = 0; i < kStringCount; ++i)
            columns.mTexts.emplace_back(("case " + std::to_string(i * 7919 % 100000)).c_str());
        return columns;
    }();
    return sColumns;
}

const std::vector<std::uint8_t>& ExampleBytes() {
    static const std::vector<std::uint8_t> sBytes = [] {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Example().GetStreamedSize()));
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()), 0);
        zan_CWriteStream stream(sink, true);
        Example().Write(stream);
        return bytes;
    }();
    return sBytes;
}

std::FILE* ScratchFile() {
    static std::FILE* sFile = [] {
        std::FILE* file = std::tmpfile();
        if (file == nullptr)
            throw std::runtime_error("no scratch file");
        return file;
    }();
    return sFile;
}

void SetBytes(benchmark::State& ioState) {
    ioState.SetBytesProcessed(static_cast<std::int64_t>(ioState.iterations()) *
                              static_cast<std::int64_t>(ExampleBytes().size()));
}

void BM_Memory_Memcpy(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    std::vector<std::uint8_t> target(bytes.size());
    for (auto _ : ioState) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    SetBytes(ioState);
}

void BM_Memory_WriteRecord(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    std::vector<std::uint8_t> target(bytes.size());
    for (auto _ : ioState) {
        zan_CMemorySink sink(target.data(), static_cast<std::int32_t>(target.size()), 0);
        zan_CWriteStream stream(sink, true);
        Example().Write(stream);
        benchmark::ClobberMemory();
    }
    if (target != bytes)
        ioState.SkipWithError("written bytes differ");
    SetBytes(ioState);
}

void BM_Memory_ReadRecord(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    CColumns columns;
    for (auto _ : ioState) {
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        columns.Read(stream);
        benchmark::DoNotOptimize(columns.mTexts.data());
    }
    if (columns.mValues != Example().mValues || columns.mTexts.size() != Example().mTexts.size())
        ioState.SkipWithError("read values differ");
    SetBytes(ioState);
}

// As a document is opened: into empty texts, the previous ones freed outside the timing.
void BM_Memory_ReadRecordIntoNew(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    CColumns columns;
    for (auto _ : ioState) {
        ioState.PauseTiming();
        for (zan_CString& text : columns.mTexts)
            text = zan_CString();
        ioState.ResumeTiming();
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        columns.Read(stream);
        benchmark::DoNotOptimize(columns.mTexts.data());
    }
    if (columns.mValues != Example().mValues || columns.mTexts.size() != Example().mTexts.size())
        ioState.SkipWithError("read values differ");
    SetBytes(ioState);
}

void BM_File_Fwrite(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    std::FILE* file = ScratchFile();
    for (auto _ : ioState) {
        std::rewind(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
    }
    SetBytes(ioState);
}

// A document is saved by writing its record into memory and the bytes to the file in one go.
void BM_File_WriteRecord(benchmark::State& ioState) {
    std::FILE* file = ScratchFile();
    std::vector<std::uint8_t> bytes;
    for (auto _ : ioState) {
        bytes.resize(static_cast<std::size_t>(Example().GetStreamedSize()));
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()), 0);
        zan_CWriteStream stream(sink, true);
        Example().Write(stream);
        std::rewind(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
    }
    SetBytes(ioState);
}

void PrepareFile() {
    const auto& bytes = ExampleBytes();
    std::FILE* file = ScratchFile();
    std::rewind(file);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
}

void BM_File_Fread(benchmark::State& ioState) {
    PrepareFile();
    std::vector<std::uint8_t> target(ExampleBytes().size());
    std::FILE* file = ScratchFile();
    for (auto _ : ioState) {
        std::rewind(file);
        if (std::fread(target.data(), 1, target.size(), file) != target.size())
            ioState.SkipWithError("short read");
        benchmark::ClobberMemory();
    }
    SetBytes(ioState);
}

// A document is opened by reading the whole file into memory and the record from there.
void BM_File_ReadRecord(benchmark::State& ioState) {
    PrepareFile();
    std::FILE* file = ScratchFile();
    std::vector<std::uint8_t> bytes;
    CColumns columns;
    for (auto _ : ioState) {
        std::fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(file)));
        std::rewind(file);
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            ioState.SkipWithError("short read");
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        columns.Read(stream);
        benchmark::DoNotOptimize(columns.mTexts.data());
    }
    if (columns.mValues != Example().mValues)
        ioState.SkipWithError("read values differ");
    SetBytes(ioState);
}

} // namespace

BENCHMARK(BM_Memory_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_WriteRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_ReadRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_ReadRecordIntoNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_Fwrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_WriteRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_Fread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_ReadRecord)->Unit(benchmark::kMillisecond);
