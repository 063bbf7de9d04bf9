// Test Mean, Compare Means (a response grouped by a two-category attribute) and Linear Regression over a
// million cases, recomputed after one value change, against a plain two-pass loop over std::vector<double>
// (with an int32 group index for the grouped form) in the same run.
#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CEstimateRegression.h"
#include "app/inference/zo_CStatTestNode.h"
#include "app/inference/zo_CTestMean.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// The collection, the plain vectors and the modulo that picks the changed case share this size, so
// both sides keep the same shape.
constexpr int32_t kCases = 1000000;

void EnsureRegistered() {
    static int sArgc = 1;
    static char sName[] = "bench";
    static char* sArgv[] = {sName, nullptr};
    // The initialiser runs on the first call alone. It looks for an existing application because
    // Qt allows one per process, and a benchmark run earlier may have made it.
    static const bool sDone = [] {
        // The reports' texts need a GUI application; left alive, as the other benchmarks here leave theirs.
        if (QCoreApplication::instance() == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            (void)new QApplication(sArgc, sArgv);
        }
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterInference();
        return true;
    }();
    (void)sDone;
}

// Both the collection and the vectors are filled from here, so they hold equal numbers. Values run
// from 0 to 97: case 98 gives 1 + 0.25 * 3 = 1.75.
double ValueOfCase(int32_t iCase) {
    return static_cast<double>(iCase % 97) + 0.25 * static_cast<double>(iCase % 5);
}

/** A million cases of x, y and a two-category g, and a kind over them with slots x (and y or g). */
struct CKindOverCases {
    CKindOverCases(std::unique_ptr<zo_CStatTest> iKind, bool iSecondIsGroup) : mCollection(0), mNode(0) {
        mCollection.AddAttribute(mX, zan_CString("x"), 0);
        mCollection.AddAttribute(mY, zan_CString("y"), 0);
        mCollection.AddAttribute(mGroup, zan_CString("g"), 0);
        mCollection.AppendCases(kCases);
        zo_CAttributeValue value;
        // The two group texts are built once and reused, which spares a text conversion for each
        // of the million cases.
        zo_CAttributeValue a;
        a.SetText(zan_CString("a"));
        zo_CAttributeValue b;
        b.SetText(zan_CString("b"));
        for (int32_t i = 0; i < kCases; ++i) {
            value.SetDouble(ValueOfCase(i));
            mCollection.SetCaseValue(i, mX, value);
            // y follows 2x with an offset of 0, 1 or 2, so the regression has a clear slope but
            // also a scatter about the line. Case 98 has x = 1.75 and y = 3.5 + 2 = 5.5.
            value.SetDouble(2 * ValueOfCase(i) + (i % 3));
            mCollection.SetCaseValue(i, mY, value);
            // Even cases go to a and odd ones to b, 500000 in both. CPlainData uses i % 2 as the
            // index for the same split.
            mCollection.SetCaseValue(i, mGroup, i % 2 == 0 ? a : b);
        }
        mKind = std::move(iKind);
        // The links are made before the slots are set and before Recompute, so the first full
        // computation is done here and the timed loop sees the cost of a change alone.
        mNode.SetSource(&mCollection);
        mKind->ResetEngine();
        mNode.SetOperandList(mKind->GetOperandList());
        mKind->SetSource(&mNode);
        mKind->SetSlot(0, mX);
        // iSecondIsGroup matters just for kinds that need a second slot; a kind that needs one
        // slot is left with x.
        if (mKind->GetRequiredSlotCount() > 1)
            mKind->SetSlot(1, iSecondIsGroup ? mGroup : mY);
        mKind->Recompute();
    }
    ~CKindOverCases() {
        // Unlinks the kind and then the node while the members they point to still exist.
        mKind->SetSource(nullptr);
        mNode.SetSource(nullptr);
    }
    /** One value of x changed: the kind hears it and recomputes. */
    void ChangeOne(int iRound) {
        zo_CAttributeValue value;
        value.SetDouble(static_cast<double>(iRound % 101));
        // No bracket is opened, so this is a lone change. Round 127 writes 127 % 101 = 26 to case
        // 1005713 % 1000000 = 5713. The plain loops repeat the same two formulas, which keeps
        // their x in step with the collection.
        mCollection.SetCaseValue((iRound * 7919) % kCases, mX, value);
    }

    zo_CCollection mCollection;
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CAttributeReference mGroup;
    zo_CStatTestNode mNode;
    std::unique_ptr<zo_CStatTest> mKind;
};

/** The baseline: mean, then squared deviations, of x (per group when grouped); of x and y with their
 *  cross products for the regression. */
struct CPlainData {
    CPlainData() {
        for (int32_t i = 0; i < kCases; ++i) {
            mX.push_back(ValueOfCase(i));
            mY.push_back(2 * ValueOfCase(i) + (i % 3));
            mGroup.push_back(i % 2);
        }
    }
    // Applies the round's change, then reads x twice, because the deviations need the finished
    // mean. The result is returned so the caller can keep the loops from being optimised away.
    double TwoPass(int iRound) {
        mX[static_cast<size_t>((iRound * 7919) % kCases)] = static_cast<double>(iRound % 101);
        double sum = 0;
        for (double x : mX)
            sum += x;
        const double mean = sum / kCases;
        double squares = 0;
        for (double x : mX)
            squares += (x - mean) * (x - mean);
        return squares;
    }
    // Works as TwoPass does but keeps a sum, count and mean per group, with the group index
    // picking the array entry. Both groups hold half a million cases, so the divisions by the
    // counts are sound.
    double GroupedTwoPass(int iRound) {
        mX[static_cast<size_t>((iRound * 7919) % kCases)] = static_cast<double>(iRound % 101);
        double sums[2] = {0, 0};
        double counts[2] = {0, 0};
        for (size_t i = 0; i < mX.size(); ++i) {
            sums[mGroup[i]] += mX[i];
            counts[mGroup[i]] += 1;
        }
        const double means[2] = {sums[0] / counts[0], sums[1] / counts[1]};
        double squares[2] = {0, 0};
        for (size_t i = 0; i < mX.size(); ++i) {
            const double d = mX[i] - means[mGroup[i]];
            squares[mGroup[i]] += d * d;
        }
        return squares[0] + squares[1];
    }
    // The first pass gives the two means, the second the squares and the cross product around
    // them. Adding the three into the return value makes each of them count as used.
    double PairedTwoPass(int iRound) {
        mX[static_cast<size_t>((iRound * 7919) % kCases)] = static_cast<double>(iRound % 101);
        double sx = 0;
        double sy = 0;
        for (size_t i = 0; i < mX.size(); ++i) {
            sx += mX[i];
            sy += mY[i];
        }
        const double mx = sx / kCases;
        const double my = sy / kCases;
        double sxx = 0;
        double syy = 0;
        double sxy = 0;
        for (size_t i = 0; i < mX.size(); ++i) {
            const double dx = mX[i] - mx;
            const double dy = mY[i] - my;
            sxx += dx * dx;
            syy += dy * dy;
            sxy += dx * dy;
        }
        return sxx + syy + sxy;
    }

    std::vector<double> mX;
    std::vector<double> mY;
    std::vector<int32_t> mGroup;
};

// Runs one kind against one plain loop. iBaseline is called with the plain data and the round
// number; it must make the same change as ChangeOne and return a value. Building the million cases
// on both sides happens before the loop and stays out of the readings.
template <class Baseline>
void RunOneChange(benchmark::State& ioState, std::unique_ptr<zo_CStatTest> iKind, bool iGrouped,
                  Baseline iBaseline) {
    EnsureRegistered();
    CKindOverCases tested(std::move(iKind), iGrouped);
    CPlainData plain;
    double testedSeconds = 0;
    double baselineSeconds = 0;
    int round = 0;
    for (auto _ : ioState) {
        ++round;
        const Clock::time_point start = Clock::now();
        // The kind recomputes in answer to the changed value, so the time up to the next clock
        // reading covers the change and the new results.
        tested.ChangeOne(round);
        const Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(iBaseline(plain, round));
        const Clock::time_point end = Clock::now();
        testedSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    ioState.counters["ratio"] = baselineSeconds > 0 ? testedSeconds / baselineSeconds : 0;
    // Seconds over the whole loop become milliseconds a round: 0.5 seconds over 20 rounds gives
    // 1000 * 0.5 / 20 = 25.
    ioState.counters["kind_ms"] = round > 0 ? 1000 * testedSeconds / round : 0;
    ioState.counters["loop_ms"] = round > 0 ? 1000 * baselineSeconds / round : 0;
}

void BM_TestMeanAfterOneChange(benchmark::State& ioState) {
    RunOneChange(ioState, zo_CTestMean::Create(0), false,
                 [](CPlainData& ioPlain, int iRound) { return ioPlain.TwoPass(iRound); });
}
BENCHMARK(BM_TestMeanAfterOneChange)->Unit(benchmark::kMillisecond);

void BM_CompareMeansGroupedAfterOneChange(benchmark::State& ioState) {
    // Passing true puts g in the second slot, so the response is grouped; the grouped loop is its
    // counterpart.
    RunOneChange(ioState, zo_CCompareMeans::Create(0), true,
                 [](CPlainData& ioPlain, int iRound) { return ioPlain.GroupedTwoPass(iRound); });
}
BENCHMARK(BM_CompareMeansGroupedAfterOneChange)->Unit(benchmark::kMillisecond);

void BM_LinearRegressionAfterOneChange(benchmark::State& ioState) {
    // Passing false puts y in the second slot, which gives the regression a pair of numeric
    // attributes like the ones PairedTwoPass reads.
    RunOneChange(ioState, zo_CEstimateRegression::Create(0), false,
                 [](CPlainData& ioPlain, int iRound) { return ioPlain.PairedTwoPass(iRound); });
}
BENCHMARK(BM_LinearRegressionAfterOneChange)->Unit(benchmark::kMillisecond);

} // namespace
