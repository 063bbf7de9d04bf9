// NumberTextBench.cpp - number formats and number scanning over a million mixed doubles, each beside the
// std::to_chars / std::from_chars call that does the nearest job.
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_UNumberText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Times the library's number formatting and scanning over the same million doubles, with
// std::to_chars and std::from_chars runs to set them against. The values and their texts are built
// once, on first use and outside the timed loops. Shared loops do most of the work, and thin
// wrappers pick the format or the text set; lengths or values are added up so that the compiler
// can't drop the calls. A separate benchmark scans one very long number to see how the time grows
// with its length.
constexpr int kValues = 1000000;

// Whole numbers, money-like values, measurements from 1e-8 to 1e12, both signs; fixed seed.
const std::vector<double>& MixedValues() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(20261219);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-8, 12);
        std::uniform_int_distribution<int> kind(0, 9);
        std::vector<double> result;
        result.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            // A mantissa times a random power of ten spreads the values over 21 magnitudes; a
            // plain uniform draw up to the same limit would give nearly nothing but large numbers.
            double x = mantissa(random) * std::pow(10.0, exponent(random));
            int k = kind(random);
            // Of the ten kinds, 0 and 1 become whole numbers, 2 and 3 are rounded, and 4 to 9 stay
            // as drawn. The floor turns 3.5e8 into 350 and anything below 1e6 into 0.
            if (k < 2) {
                x = std::floor(x / 1e6); // whole numbers
            } else if (k < 4) {
                x = std::round(x * 100.0) / 100.0 / 1e4; // two decimals
            }
            // Even kinds stay positive and odd ones turn negative, which splits each group about
            // in half.
            result.push_back(k % 2 == 0 ? x : -x);
        }
        return result;
    }();
    return values;
}

// The values as shortest round-trip texts, and every fourth with comma grouping of its integer part.
const std::vector<zan_CString>& ValueTexts(bool iGrouped) {
    static const auto make = [](bool grouped) {
        std::vector<zan_CString> texts;
        texts.reserve(kValues);
        int i = 0;
        for (double x : MixedValues()) {
            char buffer[64];
            // Without a precision, to_chars gives the shortest text that reads back as the same
            // double; the fixed format keeps exponents out, so the integer part can be grouped.
            char* end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr;
            std::string text(buffer, end);
            if (grouped && i++ % 4 == 0) {
                // A comma before every third digit of the integer part, counted from the point.
                std::size_t digitsStart = text[0] == '-' ? 1 : 0;
                // A whole number has no point: find gives npos, and min turns that into the text's
                // length.
                std::size_t digitsEnd = std::min(text.find('.'), text.size());
                std::string withCommas = text.substr(0, digitsStart);
                for (std::size_t p = digitsStart; p < digitsEnd; ++p) {
                    // "1234567.5" has its point at 7, so commas go before positions 1 and 4:
                    // "1,234,567.5". The first test keeps a comma from landing right after the
                    // sign in "-123456".
                    if (p > digitsStart && (digitsEnd - p) % 3 == 0) {
                        withCommas += ',';
                    }
                    withCommas += text[p];
                }
                text = withCommas + text.substr(digitsEnd);
            }
            texts.emplace_back(text);
        }
        return texts;
    };
    // Both sets are built on the first call, whichever is asked for.
    static const std::vector<zan_CString> plain = make(false);
    static const std::vector<zan_CString> grouped = make(true);
    return iGrouped ? grouped : plain;
}

zan_CSimplePropertyList ListFor(std::uint32_t iBase, std::int32_t iDigits) {
    zan_CSimplePropertyList list;
    // With a base of 0 no base format is put in the list; just the digits are set.
    if (iBase != 0) {
        zan_CGeneralFormat::SetBaseFormat(list, iBase);
    }
    zan_CGeneralFormat::SetDigits(list, iDigits);
    return list;
}

void FormatAll(benchmark::State& ioState, std::uint32_t iBase, std::int32_t iDigits) {
    const auto& values = MixedValues();
    zan_CSimplePropertyList list = ListFor(iBase, iDigits);
    zan_CString text;
    for (auto _ : ioState) {
        std::size_t bytes = 0;
        for (double x : values) {
            zan_CNumericFormat::FormatWithList(list, x, text);
            bytes += static_cast<std::size_t>(text.GetLength());
        }
        benchmark::DoNotOptimize(bytes);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kValues);
}

void ToCharsAll(benchmark::State& ioState, std::chars_format iFormat, int iPrecision) {
    const auto& values = MixedValues();
    char buffer[512];
    for (auto _ : ioState) {
        std::size_t bytes = 0;
        for (double x : values) {
            bytes += static_cast<std::size_t>(
                std::to_chars(buffer, buffer + sizeof buffer, x, iFormat, iPrecision).ptr - buffer);
        }
        benchmark::DoNotOptimize(bytes);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kValues);
}

void BM_Format_General6(benchmark::State& s) {
    FormatAll(s, 0, 6);
}
void BM_ToChars_General6(benchmark::State& s) {
    ToCharsAll(s, std::chars_format::general, 6);
}
void BM_Format_Fixed2(benchmark::State& s) {
    FormatAll(s, zan_CGeneralFormat::kFixed, 2);
}
void BM_ToChars_Fixed2(benchmark::State& s) {
    ToCharsAll(s, std::chars_format::fixed, 2);
}
void BM_Format_Engineering3(benchmark::State& s) {
    FormatAll(s, zan_CGeneralFormat::kEngineering, 3);
}
// to_chars has no engineering form, so the scientific one stands beside it. Its precision counts
// digits after the point: 2 gives three significant digits, 1234.5 becoming "1.23e+03".
void BM_ToChars_Scientific2(benchmark::State& s) {
    ToCharsAll(s, std::chars_format::scientific, 2);
}

void BM_SignificantText6(benchmark::State& ioState) {
    const auto& values = MixedValues();
    zan_CString text;
    for (auto _ : ioState) {
        std::size_t bytes = 0;
        for (double x : values) {
            zan_RealToSignificantText(x, 6, text);
            bytes += static_cast<std::size_t>(text.GetLength());
        }
        benchmark::DoNotOptimize(bytes);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kValues);
}

void ScanAll(benchmark::State& ioState, bool iGrouped) {
    const auto& texts = ValueTexts(iGrouped);
    for (auto _ : ioState) {
        double sum = 0;
        for (const zan_CString& text : texts) {
            // Position and value start at 0 for each text, so nothing carries over from the one
            // before. A text that fails to scan adds nothing to the sum but still counts as an
            // item.
            std::int32_t position = 0;
            double value = 0;
            if (zan_ScanNumber(text, &position, &value)) {
                sum += value;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kValues);
}

void BM_ScanNumber(benchmark::State& s) {
    ScanAll(s, false);
}
void BM_ScanNumber_Grouped(benchmark::State& s) {
    ScanAll(s, true);
}

void BM_TextToReal(benchmark::State& ioState) {
    const auto& texts = ValueTexts(false);
    for (auto _ : ioState) {
        double sum = 0;
        for (const zan_CString& text : texts) {
            double value = 0;
            if (zan_TextToReal(text, &value)) {
                sum += value;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kValues);
}

// Runs on the plain texts because from_chars stops at a comma: "1,234" would give 1.
void BM_FromChars(benchmark::State& ioState) {
    const auto& texts = ValueTexts(false);
    for (auto _ : ioState) {
        double sum = 0;
        for (const zan_CString& text : texts) {
            double value = 0;
            std::from_chars(text.CStr(), text.CStr() + text.GetLength(), value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kValues);
}

/// One grouped number of n digits ("1,000,000,..."): the time per digit should not grow with n. The
/// baseline is from_chars of the same digits without commas, in the same run.
void BM_ScanLongGroupedNumber(benchmark::State& ioState) {
    const auto digits = static_cast<std::size_t>(ioState.range(0));
    std::string grouped = "1";
    std::string plain = "1";
    // Three zeros at a time join the leading 1, so the registered sizes are met exactly: 333
    // rounds make 1,000 digits.
    while (plain.size() < digits) {
        grouped += ",000";
        plain += "000";
    }
    const zan_CString text(grouped);
    double scanSeconds = 0.0;
    double plainSeconds = 0.0;
    // Both calls are timed by hand inside one iteration, so the benchmark's own time covers the
    // two together and the counters tell them apart.
    for (auto _ : ioState) {
        std::int32_t position = 0;
        double value = 0;
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(zan_ScanNumber(text, &position, &value));
        benchmark::DoNotOptimize(value);
        scanSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        // At 1,000 digits and up the number is beyond the largest double, so from_chars reports
        // out of range and leaves value alone; just the time counts here.
        benchmark::DoNotOptimize(std::from_chars(plain.data(), plain.data() + plain.size(), value));
        plainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Commas are not counted, so both per-digit figures divide by the same number.
    const double perDigit = static_cast<double>(ioState.iterations()) * static_cast<double>(plain.size());
    ioState.counters["per_digit"] = scanSeconds / perDigit;
    ioState.counters["from_chars_per_digit"] = plainSeconds / perDigit;
    // Above 1 when the scan takes longer than from_chars.
    ioState.counters["ratio"] = scanSeconds / plainSeconds;
}

BENCHMARK(BM_Format_General6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToChars_General6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Format_Fixed2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToChars_Fixed2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Format_Engineering3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToChars_Scientific2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignificantText6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNumber_Grouped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextToReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLongGroupedNumber)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
