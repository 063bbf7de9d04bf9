// Benchmarks of zan_CString: copying, appending, and the stream form of 100,000 short strings.
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UTextUtilities.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Times the string class in copies, byte-by-byte appends, stream writes and reads, and case-blind
// comparison, with std::string and memcpy as yardsticks. The streaming and comparison cases share
// one fixed set of strings from ShortStrings, and Streamed turns that set into a packed byte
// buffer. Each case prepares its input before the timed loop, so the loop holds just the work to
// be measured. The packed buffer carries no string count, so a reader has to ask for exactly
// kStringCount strings.
constexpr int kStringCount = 100000;

// The texts run from "case 0" to "case 791892081", 6 to 14 characters. The largest product, 99999
// * 7919 = 791892081, still fits a 32-bit int; a much larger count or factor would overflow it.
std::vector<zan_CString> ShortStrings() {
    std::vector<zan_CString> strings;
    strings.reserve(kStringCount);
    for (int i = 0; i < kStringCount; ++i) {
        strings.emplace_back(std::string("case ") + std::to_string(i * 7919));
    }
    return strings;
}

// Works in two passes: the first adds up the streamed sizes, the second writes into a buffer of
// exactly that total. GetStreamedSize and operator<< must therefore agree byte for byte, since the
// buffer has no spare room.
std::vector<char> Streamed(const std::vector<zan_CString>& iStrings) {
    std::int32_t size = 0;
    for (const zan_CString& s : iStrings) {
        size += s.GetStreamedSize();
    }
    std::vector<char> buffer(static_cast<std::size_t>(size));
    zan_CMemorySink sink(buffer.data(), size, 0);
    zan_CWriteStream stream(sink, true);
    for (const zan_CString& s : iStrings) {
        stream << s;
    }
    return buffer;
}

void BM_CopyString(benchmark::State& state) {
    // The 100 characters match BM_CopyStdString below, so the two results can be compared
    // directly. That length is beyond the inline storage of the common std::string
    // implementations, so the std::string copy includes an allocation.
    const zan_CString text(std::string(100, 'x'));
    for (auto _ : state) {
        zan_CString copy(text);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyString);

void BM_CopyStdString(benchmark::State& state) {
    const std::string text(100, 'x');
    for (auto _ : state) {
        std::string copy(text);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyStdString);

void BM_AppendBytes(benchmark::State& state) {
    for (auto _ : state) {
        // A new string in each iteration makes the growth from empty part of the measurement.
        zan_CString text;
        for (int i = 0; i < 10000; ++i) {
            text.Append('a');
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_AppendBytes);

void BM_WriteShortStrings(benchmark::State& state) {
    const std::vector<zan_CString> strings = ShortStrings();
    // Streamed supplies a buffer of the right size; the loop then overwrites it with the same
    // bytes.
    std::vector<char> buffer = Streamed(strings);
    for (auto _ : state) {
        // A new sink in each iteration starts writing at the front of the buffer again.
        zan_CMemorySink sink(buffer.data(), static_cast<std::int32_t>(buffer.size()), 0);
        zan_CWriteStream stream(sink, true);
        for (const zan_CString& s : strings) {
            stream << s;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_WriteShortStrings)->Unit(benchmark::kMillisecond);

void BM_ReadShortStrings(benchmark::State& state) {
    const std::vector<char> buffer = Streamed(ShortStrings());
    // The targets outlive the iterations, so from the second pass on each string already holds the
    // text it is about to receive. BM_ReadShortStringsFresh starts from empty strings instead.
    std::vector<zan_CString> strings(kStringCount);
    for (auto _ : state) {
        zan_CMemorySink sink(buffer.data(), static_cast<std::int32_t>(buffer.size()));
        zan_CReadStream stream(sink, true);
        for (zan_CString& s : strings) {
            stream >> s;
        }
        benchmark::DoNotOptimize(strings.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_ReadShortStrings)->Unit(benchmark::kMillisecond);

// Reading into new strings, as a document reader does.
void BM_ReadShortStringsFresh(benchmark::State& state) {
    const std::vector<char> buffer = Streamed(ShortStrings());
    for (auto _ : state) {
        // Constructing and destroying the 100,000 strings happens inside the loop body and is
        // timed with the reading.
        std::vector<zan_CString> strings(kStringCount);
        zan_CMemorySink sink(buffer.data(), static_cast<std::int32_t>(buffer.size()));
        zan_CReadStream stream(sink, true);
        for (zan_CString& s : strings) {
            stream >> s;
        }
        benchmark::DoNotOptimize(strings.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_ReadShortStringsFresh)->Unit(benchmark::kMillisecond);

// The raw reference: the same bytes moved by memcpy in pieces of one string each.
void BM_MemcpyShortStrings(benchmark::State& state) {
    const std::vector<zan_CString> strings = ShortStrings();
    const std::vector<char> buffer = Streamed(strings);
    std::vector<char> target(buffer.size());
    for (auto _ : state) {
        std::size_t at = 0;
        for (const zan_CString& s : strings) {
            // The pieces follow the order in which Streamed wrote them, so the sizes add up to
            // buffer.size() and the last copy ends exactly at the end of both buffers.
            const auto n = static_cast<std::size_t>(s.GetStreamedSize());
            std::memcpy(target.data() + at, buffer.data() + at, n);
            at += n;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_MemcpyShortStrings)->Unit(benchmark::kMillisecond);

void BM_CompareNoCase(benchmark::State& state) {
    const std::vector<zan_CString> strings = ShortStrings();
    for (auto _ : state) {
        int less = 0;
        // Compares neighbours, which gives 99,999 comparisons for 100,000 strings, the count
        // reported below. Each pair shares the prefix "case ", so a comparison has to get past
        // five equal characters before the digits can decide.
        for (std::size_t i = 1; i < strings.size(); ++i) {
            less += zan_LessNoCase(strings[i - 1], strings[i]) ? 1 : 0;
        }
        benchmark::DoNotOptimize(less);
    }
    state.SetItemsProcessed(state.iterations() * (kStringCount - 1));
}
BENCHMARK(BM_CompareNoCase)->Unit(benchmark::kMillisecond);

} // namespace
