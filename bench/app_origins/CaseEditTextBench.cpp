// Copy and paste of a million cases of ten attributes as tab text through the program's text steps, beside
// a plain std::to_chars text of the same values and its parse back, measured in the same run.
#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "app/collections/zo_RegisterCollections.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CRunSet.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kAttributes = 10;

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

// Steps of a half are exact in binary, so the numbers have short decimal texts and read back
// unchanged. Case 3 of attribute 2 is 1.5 + 2 = 3.5. The collection and the plain text both draw
// on this.
double ValueOf(int iCase, int iAttribute) {
    return iCase * 0.5 + iAttribute;
}

// Times three steps over the same values: writing the collection as text, importing that text into
// a new collection, and a bare write and parse as the yardstick. The one-off registrations and the
// filling of the source stay outside the readings.
void BM_CopyAndPasteCasesAsTextAgainstToChars(benchmark::State& state) {
    static const bool registered = [] {
        // The text steps make pictures, which need the application object.
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        zo_RegisterOrigins();
        return true;
    }();
    static_cast<void>(registered);
    const auto kCases = static_cast<int>(state.range(0));
    zo_CCollection source(1);
    std::vector<zo_CAttributeReference> attributes(kAttributes);
    for (int a = 0; a < kAttributes; ++a)
        source.AddAttribute(attributes[a], zan_CString(("a" + std::to_string(a)).c_str()), 0);
    // The cases must exist before the loops below can set values in them.
    source.InsertCases(0, kCases);
    for (int a = 0; a < kAttributes; ++a)
        for (int i = 0; i < kCases; ++i)
            source.SetCaseDouble(i, attributes[a], ValueOf(i, a));
    zan_CRunSet all;
    all.AddRange(0, kCases - 1);
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    double copy = 0.0;
    double paste = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const std::string text = steps.mWriteAttributesText(source, attributes);
        copy = Seconds(start);

        // A new, empty collection for the paste, so the case count checked afterwards comes from
        // the pasted text alone.
        zo_CCollection target(2);
        start = std::chrono::steady_clock::now();
        // The import is given a pointer into text, which stays in scope until after the command
        // has run.
        std::unique_ptr<zan_CCommand> command = steps.mMakeTextImport(
            nullptr, target, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        // With no command nothing is pasted, the target stays empty, and the count check below
        // turns that into an error.
        if (command != nullptr)
            command->DoIt();
        paste = Seconds(start);
        if (target.GetCaseCount() != kCases)
            state.SkipWithError("the pasted text did not give every case");

        // Baseline: the same values as text with std::to_chars, and read back with std::from_chars.
        start = std::chrono::steady_clock::now();
        std::string plainText;
        // The program's text gives a size estimate, which spares most of the regrowth while
        // appending.
        plainText.reserve(text.size());
        // The shortest form of a double takes at most 24 characters, so 32 are enough and the
        // error code of to_chars need not be read.
        char number[32];
        for (int i = 0; i < kCases; ++i)
            for (int a = 0; a < kAttributes; ++a) {
                const auto written = std::to_chars(number, number + sizeof number, ValueOf(i, a));
                // to_chars writes no terminating null, so the end comes from the pointer it
                // returns.
                plainText.append(number, written.ptr);
                // One separator follows each number, the last one included. The parse below relies
                // on that.
                plainText += a + 1 < kAttributes ? '\t' : '\n';
            }
        std::vector<double> back(static_cast<std::size_t>(kCases) * kAttributes);
        const char* at = plainText.data();
        const char* end = plainText.data() + plainText.size();
        for (double& value : back) {
            // from_chars stops at the separator and would not skip a leading tab or newline
            // itself, so the + 1 steps over it. After the last number it lands exactly on the end
            // of the text.
            at = std::from_chars(at, end, value).ptr + 1;
        }
        plain = Seconds(start);
        benchmark::DoNotOptimize(back.data());
    }
    // The three times are overwritten by each pass of the loop, so they stand for the last one;
    // the registration below asks for a single iteration.
    state.counters["copy_s"] = copy;
    state.counters["paste_s"] = paste;
    state.counters["plain_s"] = plain;
    state.counters["copy_and_paste_over_plain"] = (copy + paste) / plain;
}
BENCHMARK(BM_CopyAndPasteCasesAsTextAgainstToChars)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
