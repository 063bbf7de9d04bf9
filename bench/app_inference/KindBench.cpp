// A test over a million cases: a bracket of value changes computes once; a batch of new cases lays the
// report out once.
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CReportTemplate.h"
#include "app/inference/zo_CStatTestHypothesis.h"
#include "app/inference/zo_CStatTestNode.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Both benchmarks of this file call this first, and the library may enter a benchmark function
// several times while it settles the iteration count. The work hangs on the initialiser of a local
// static, so it runs on the first call and later calls fall straight through.
void EnsureRegistered()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
    // be statics rather than locals. The array ends in a null pointer, as argv of main does.
    static int sArgc = 1;
    static char sName[] = "bench";
    static char* sArgv[] = {sName, nullptr};
    // Left alive on purpose: destroying the application at exit is not what is measured.
    static QApplication* sApplication = [] {
        // Qt picks its platform plugin while QApplication is constructed, so the variable has to
        // be set before that. The last argument 0 leaves a value already in the environment alone,
        // so a run can still be sent to a real display.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* application = new QApplication(sArgc, sArgv);
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterInference();
        return application;
    }();
    (void)sApplication;
}

/** The mean of slot 0 and its t against 0, as a t test computes them. */
class CMeanKind : public zo_CStatTestHypothesis {
    ZAN_ARCHIVABLE_CLASS(CMeanKind, zo_CStatTestHypothesis, zan_FourCC("Bmea"))

    CMeanKind() : zo_CStatTestHypothesis(0)
    {
        // The kind keeps these pointers because Compute writes its results through them and
        // BuildVerboseReport ties the same two operands to placeholders.
        mMean = new zo_COperand(832, 9, 0.0, 3, true);
        mT = new zo_COperand(832, 1, 0.0, 1, true);
        AddOperand(mMean, true);
        AddOperand(mT, true);
    }
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    // Takes the sums of slot 0 from the engine and turns them into the two results. The engine and
    // the slot must therefore be set before a Recompute. The count goes up first, so the
    // benchmarks can tell how many computations a change caused.
    void Compute() override
    {
        ++mComputes;
        zo_UAnalysis::CUnivariateSums sums;
        GetEngine()->ComputeAttributeStats(0, sums);
        const double mean = sums.mSum / sums.mCount;
        mMean->SetDoubleValue(mean);
        // The deviation handed over is the root of mSumOfSquares over the count less one: sums of
        // 36 over 5 cases give sqrt(36 / 4) = 3. This needs at least two cases; the tested
        // collections here hold 1000 or more.
        mT->SetDoubleValue(mean / StandardErrorOf(std::sqrt(sums.mSumOfSquares / (sums.mCount - 1)), sums.mCount));
    }
    void BuildVerboseReport() override
    {
        // The numbers in angle brackets are the placeholders, and the first argument of the calls
        // below names the one to fill. A new placeholder needs a matching call.
        zo_CReportTemplate report(zan_CString("mean <1>, t <2>, p <3>"), VerboseText());
        AddValueNugget(1, mMean, report, false, true, 4, false);
        AddValueNugget(2, mT, report, false, true, 4, false);
        AddPValueNugget(3, GetPValue(), report, false, true);
    }
    // The size of 0 agrees with the empty WriteLevel and ReadLevel below. A field added to the
    // archive has to change the three together.
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

    zo_COperand* mMean;
    zo_COperand* mT;
    long mComputes = 0;
};

/** A collection of n cases of "x", with a test over it when asked. */
struct CTestedData {
    explicit CTestedData(int32_t iCases, bool iTested) : mCollection(0), mNode(0)
    {
        mCollection.AddAttribute(mX, zan_CString("x"), 0);
        mCollection.AppendCases(iCases);
        zo_CAttributeValue value;
        for (int32_t i = 0; i < iCases; ++i) {
            // Untested collections start 50 higher, so cases copied from one into a tested
            // collection move its mean. Case 98 is 1 in a tested collection and 51 in an untested
            // one.
            value.SetDouble(static_cast<double>(i % 97) + (iTested ? 0.0 : 50.0));
            mCollection.SetCaseValue(i, mX, value);
        }
        // Without a source set on the node, nothing listens to this collection, which makes it the
        // plain baseline.
        if (!iTested)
            return;
        // Links the chain from collection to node to kind. Compute reads the engine's sums for
        // slot 0, so the engine and the slot come before Recompute, which gives the first results
        // before a benchmark starts its clock.
        mNode.SetSource(&mCollection);
        mKind.ResetEngine();
        mNode.SetOperandList(mKind.GetOperandList());
        mKind.SetSource(&mNode);
        mKind.SetSlot(0, mX);
        mKind.Recompute();
    }
    ~CTestedData()
    {
        // Unhooks in the reverse order of the linking, the kind from the node and then the node
        // from the collection, while the three objects are still whole.
        mKind.SetSource(nullptr);
        mNode.SetSource(nullptr);
    }
    /** iChanges values changed inside one bracket of the collection. */
    void ChangeValues(int iChanges, int iRound)
    {
        mCollection.BeginBracket();
        zo_CAttributeValue value;
        for (int i = 0; i < iChanges; ++i) {
            // The values shift by one with the round, so a round does not write back what the last
            // one left: round 1 writes 1, 2, 3 and round 2 writes 2, 3, 4 to the same cases.
            value.SetDouble(static_cast<double>(iRound + i));
            // Spreads the changes over the collection. With a million cases, i = 126 hits case
            // 997794 and i = 127 wraps to case 5713. As 7919 shares no factor with a million, the
            // thousand changes hit different cases. The collection must not be empty, because of
            // the modulo.
            mCollection.SetCaseValue((i * 7919) % mCollection.GetCaseCount(), mX, value);
        }
        mCollection.EndBracket();
    }

    // Declared first and so destroyed last, after the node and the kind that were linked to it.
    zo_CCollection mCollection;
    zo_CAttributeReference mX;
    zo_CStatTestNode mNode;
    CMeanKind mKind;
};

void BM_BracketOfChangesComputesOnce(benchmark::State& ioState)
{
    EnsureRegistered();
    constexpr int32_t kCases = 1000000;
    constexpr int kChanges = 1000;
    CTestedData tested(kCases, true);
    CTestedData plain(kCases, false);
    double testedSeconds = 0;
    double baselineSeconds = 0;
    long rounds = 0;
    // The constructor has already computed once, so the count is taken as a difference from here.
    const long computesBefore = tested.mKind.mComputes;
    for (auto _ : ioState) {
        ++rounds;
        const Clock::time_point start = Clock::now();
        tested.ChangeValues(kChanges, static_cast<int>(rounds));
        const Clock::time_point middle = Clock::now();
        // The baseline: the same changes on a collection nothing watches, and one recomputation from scratch.
        plain.ChangeValues(kChanges, static_cast<int>(rounds));
        tested.mKind.SetSlot(0, tested.mX);
        const long computes = tested.mKind.mComputes;
        tested.mKind.Recompute();
        benchmark::DoNotOptimize(computes);
        const Clock::time_point end = Clock::now();
        testedSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    // Near 1 means that watching the collection costs no more than the bare changes plus one
    // computation.
    ioState.counters["ratio"] = baselineSeconds > 0 ? testedSeconds / baselineSeconds : 0;
    // Two per round: the bracket's and the baseline's.
    ioState.counters["computes_per_bracket"] =
        rounds > 0 ? static_cast<double>(tested.mKind.mComputes - computesBefore - rounds) / static_cast<double>(rounds) : 0;
}
BENCHMARK(BM_BracketOfChangesComputesOnce)->Unit(benchmark::kMillisecond);

// Gives the views under the owner view an undo history. The pointer handed out is to a member, so
// it is good for as long as the owner lives.
class CTextOwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/** Counts its layouts of the whole text. */
class CCountingView : public zo_CControlTextView {
public:
    using zo_CControlTextView::zo_CControlTextView;
    // Counting in the virtual override catches the layouts started by the base class as well as
    // the direct calls from the benchmark.
    void RebuildText() override
    {
        ++mRebuilds;
        zo_CControlTextView::RebuildText();
    }
    long mRebuilds = 0;
};

void BM_BatchOfNewCasesLaysTheReportOutOnce(benchmark::State& ioState)
{
    EnsureRegistered();
    constexpr int32_t kNewCases = 10000;
    CTestedData tested(1000, true);
    CTestedData plain(1000, false);
    // The new cases come with values, as a paste brings them, so the results change.
    CTestedData source(kNewCases, false);
    CTextOwner owner;
    zan_test::TestWindow window;
    window.show();
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 600, 500));
    auto* ownerView = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 600, 500), &owner);
    auto* view = new CCountingView(ownerView, zan_SRect(10, 10, 590, 490), zan_CString(),
                                   zan_STextStyle("Arial", 12.0), zan_CTextAlignment(), zan_FourCC("STmp"), 0, 0);
    view->SetControlText(tested.mKind.GetVerboseText(), true);
    double testedSeconds = 0;
    double baselineSeconds = 0;
    long rounds = 0;
    // Drops the layouts made while the view was set up, so the counter covers the loop alone.
    view->mRebuilds = 0;
    for (auto _ : ioState) {
        ++rounds;
        const Clock::time_point start = Clock::now();
        tested.mCollection.BeginBracket();
        // The mean of the 1000 old cases is about 47.0 and that of the new ones about 98.0, so the
        // shown mean moves to about 93.3 and the text really changes.
        tested.mCollection.InsertCasesFrom(source.mCollection, 0, 0, kNewCases);
        tested.mCollection.EndBracket();
        const Clock::time_point middle = Clock::now();
        plain.mCollection.BeginBracket();
        plain.mCollection.InsertCasesFrom(source.mCollection, 0, 0, kNewCases);
        plain.mCollection.EndBracket();
        view->RebuildText();
        const Clock::time_point end = Clock::now();
        testedSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
        ioState.PauseTiming();
        // Brings both collections back to 1000 cases, so the rounds start alike. The removal
        // changes the results again and costs a layout, but it lies outside the clock readings and
        // the paused benchmark time.
        tested.mCollection.RemoveCases(0, kNewCases);
        plain.mCollection.RemoveCases(0, kNewCases);
        ioState.ResumeTiming();
    }
    ioState.counters["ratio"] = baselineSeconds > 0 ? testedSeconds / baselineSeconds : 0;
    // The batch's own layouts: the baseline's and the removal's one a round taken away.
    ioState.counters["layouts_per_batch"] =
        rounds > 0 ? static_cast<double>(view->mRebuilds - 2 * rounds) / static_cast<double>(rounds) : 0;
    // Takes the report's text out of the view while the kind that supplied it is still alive.
    view->SetControlText(nullptr, false);
}
BENCHMARK(BM_BatchOfNewCasesLaysTheReportOutOnce)->Unit(benchmark::kMillisecond);

} // namespace
