// The inspector over a million cases of twenty attributes, each measured beside the same work at a
// thousand cases (or with the inspector closed) in the same run: opening it, a Control step past every
// unselected case, and a value change while the Measures tab shows mean(x).
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_CThing.h"
#include "app/data/zo_MFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// With kLarge cases this makes twenty million stored numbers, so building the collections takes
// far longer than the work timed. The benchmarks therefore fill them once, before their loops.
constexpr int kAttributes = 20;
constexpr int kLarge = 1000000;
constexpr int kSmall = 1000;

// The static's initialiser runs on the first call only, so every Filled can call this without
// registering the libraries twice. The application is made before either registration.
void PrivApplication() {
    static const bool sRegistered = [] {
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterCollections();
        return true;
    }();
    static_cast<void>(sRegistered);
}

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

// Case i of attribute a holds i * 0.5 + a, so case 3 of the third attribute holds 3.5. The first
// attribute is named x, which the formula mean(x) and the lookup in the value-change benchmark
// depend on; the others are a1 to a19.
std::unique_ptr<zo_CCollection> Filled(int iCases) {
    PrivApplication();
    auto collection = std::make_unique<zo_CCollection>(1);
    std::vector<zo_CAttributeReference> attributes(kAttributes);
    for (int a = 0; a < kAttributes; ++a)
        collection->AddAttribute(attributes[a], zan_CString(a == 0 ? "x" : ("a" + std::to_string(a)).c_str()), 0);
    collection->InsertCases(0, iCases);
    for (int a = 0; a < kAttributes; ++a)
        for (int i = 0; i < iCases; ++i)
            collection->SetCaseDouble(i, attributes[a], i * 0.5 + a);
    return collection;
}

/// Builds an inspector frame over the collection (no window), as opening does.
std::unique_ptr<zo_CInspectorFrame> Open(zo_CCollection& ioCollection) {
    // The frame is handed the collection by pointer, so the collection has to outlive it.
    // FinishCreate comes before Inspect, and both are part of the measured opening.
    auto frame = std::make_unique<zo_CInspectorFrame>(nullptr, nullptr, &ioCollection, nullptr, nullptr,
                                                      zan_SRect(0, 0, 255, 245));
    frame->FinishCreate();
    frame->Inspect(&ioCollection, nullptr, nullptr);
    return frame;
}

void BM_OpenInspectorMillionAgainstThousand(benchmark::State& state) {
    std::unique_ptr<zo_CCollection> large = Filled(kLarge);
    std::unique_ptr<zo_CCollection> small = Filled(kSmall);
    // One selected case in the middle of each collection: 500,000 of the million and 500 of the
    // thousand.
    large->SetCasesSelected(kLarge / 2, true, 1);
    small->SetCasesSelected(kSmall / 2, true, 1);
    double atLarge = 0.0;
    double atSmall = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::unique_ptr<zo_CInspectorFrame> frame = Open(*large);
        atLarge = Seconds(start);
        benchmark::DoNotOptimize(frame.get());
        // The large frame is destroyed here, between the two timings. Left to the assignment
        // below, its destruction would be charged to the small collection.
        frame.reset();
        start = std::chrono::steady_clock::now();
        frame = Open(*small);
        atSmall = Seconds(start);
        benchmark::DoNotOptimize(frame.get());
    }
    // The times are assigned in the loop, not summed, so the counters show the last iteration
    // alone.
    state.counters["million_s"] = atLarge;
    state.counters["thousand_s"] = atSmall;
    state.counters["million_over_thousand"] = atLarge / atSmall;
}
BENCHMARK(BM_OpenInspectorMillionAgainstThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

// Times one step with the flag set, in a collection whose only selected case is the last. Opening
// the frame and the plain step back before it stay outside the clock.
double StepPast(zo_CCollection& ioCollection, int iCases) {
    // The collection is reused from one iteration to the next, so the old selection is cleared
    // before the last case is selected.
    ioCollection.ClearSelection();
    ioCollection.SetCasesSelected(iCases - 1, true, 1);
    std::unique_ptr<zo_CInspectorFrame> frame = Open(ioCollection);
    frame->GetCasesModel()->ShowPreviousCase(false);
    const auto start = std::chrono::steady_clock::now();
    frame->GetCasesModel()->ShowNextCase(true);
    const double seconds = Seconds(start);
    // A step that ended anywhere but on the selected case would make the time meaningless, so the
    // whole program stops rather than report it.
    if (frame->GetCasesModel()->GetCaseIndex() != iCases - 1)
        std::abort();
    return seconds;
}

void BM_ControlStepPastUnselectedCases(benchmark::State& state) {
    std::unique_ptr<zo_CCollection> large = Filled(kLarge);
    std::unique_ptr<zo_CCollection> small = Filled(kSmall);
    double atLarge = 0.0;
    double atSmall = 0.0;
    for (auto _ : state) {
        atLarge = StepPast(*large, kLarge);
        atSmall = StepPast(*small, kSmall);
    }
    state.counters["million_s"] = atLarge;
    state.counters["thousand_s"] = atSmall;
    state.counters["million_over_thousand"] = atLarge / atSmall;
}
BENCHMARK(BM_ControlStepPastUnselectedCases)->Unit(benchmark::kMicrosecond)->Iterations(5);

// Change i writes the value i into case i, so iChanges may not exceed the number of cases. Each
// change goes through a command of its own, built and destroyed inside the timing, and none is
// undone.
double ChangeValues(zo_CCollection& ioCollection, const zo_CAttributeReference& iX, int iChanges) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iChanges; ++i) {
        zo_CAttributeValue value;
        value.SetDouble(i);
        zo_CChangeValueCommand command(nullptr, ioCollection, iX, i, value);
        command.DoIt();
    }
    return Seconds(start);
}

void BM_ValueChangeWithMeasuresShownAgainstClosed(benchmark::State& state) {
    std::unique_ptr<zo_CCollection> collection = Filled(kLarge);
    zo_CAttributeReference x;
    collection->FindAttribute(zan_CString("x"), x, false);
    // The measure belongs to the collection's thing, not to its cases. AddAttribute fills in the
    // reference that SetAttributeFormula then needs, so the order matters.
    zo_CAttributeReference mean;
    collection->GetThing()->AddAttribute(mean, zan_CString("m"), 0);
    std::unique_ptr<zo_MFormula> formula = zo_MFormula::New();
    formula->SetFromKeystrokes(zan_CString("mean(x)"));
    collection->GetThing()->SetAttributeFormula(mean, std::move(formula));
    constexpr int kChanges = 2000;
    double open = 0.0;
    double closed = 0.0;
    for (auto _ : state) {
        // The closed run has to come before Open. The frame lives only to the end of the loop
        // body, so the next iteration again starts with no inspector on the collection.
        closed = ChangeValues(*collection, x, kChanges);
        std::unique_ptr<zo_CInspectorFrame> frame = Open(*collection);
        open = ChangeValues(*collection, x, kChanges);
        benchmark::DoNotOptimize(frame.get());
    }
    state.counters["open_s"] = open;
    state.counters["closed_s"] = closed;
    state.counters["open_over_closed"] = open / closed;
}
BENCHMARK(BM_ValueChangeWithMeasuresShownAgainstClosed)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
