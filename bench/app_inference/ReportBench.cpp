// A shown 50-placeholder report of a kind, through one computation that changes 15 operands inside the
// kind's bracket, against one full layout of the same text in the same run.
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CReportTemplate.h"
#include "app/inference/zo_CStatTest.h"
#include "app/inference/zo_CStatTestNode.h"
#include "app/inference/zo_RegisterInference.h"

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
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Fifty placeholders over fifteen operands means 50 = 3 * 15 + 5: the first five operands are
// shown four times and the other ten three times.
constexpr int kPlaceholders = 50;
constexpr int kOperands = 15;

void EnsureApplication()
{
    // Static because QApplication goes on using argc and argv after its constructor returns.
    static int sArgc = 1;
    static char sName[] = "bench";
    static char* sArgv[] = {sName, nullptr};
    // Left alive on purpose: destroying the application at exit is not what is measured.
    static QApplication* sApplication = [] {
        // Has to precede the construction of QApplication, which reads it. A value already set in
        // the environment is kept.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* application = new QApplication(sArgc, sArgv);
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterInference();
        return application;
    }();
    (void)sApplication;
}

/** Fifteen results, each shown by several of the report's fifty placeholders; Compute sets them all. */
class CWideReportKind : public zo_CStatTest {
    ZAN_ARCHIVABLE_CLASS(CWideReportKind, zo_CStatTest, zan_FourCC("Bwid"))

    CWideReportKind() : zo_CStatTest(0) {
        for (int i = 0; i < kOperands; ++i) {
            mResults[i] = new zo_COperand(832, i, 0.25 + i, i % 5, true);
            AddOperand(mResults[i], true);
        }
    }
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 0; }
    // Moves each operand by 0.5 when mRound goes up by one, so a computation changes all fifteen.
    // In round 3 operand 2 becomes 1.5 + 2 = 3.5.
    void Compute() override {
        for (int i = 0; i < kOperands; ++i)
            mResults[i]->SetDoubleValue(0.5 * static_cast<double>(mRound) + i);
    }
    void BuildVerboseReport() override {
        std::string text;
        // Builds the sentence pieces with placeholders <1> to <50>. A line ends after each fifth
        // one, which gives ten lines of text.
        for (int i = 1; i <= kPlaceholders; ++i)
            text += "The value " + std::to_string(i) + " is <" + std::to_string(i) + ">" +
                    (i % 5 == 0 ? ".\n" : ", ");
        zo_CReportTemplate report(zan_CString(text.c_str()), VerboseText());
        // Placeholder numbers start at 1 and operands at 0, hence the i - 1. Placeholders 1, 16,
        // 31 and 46 show operand 0. One call in three passes 4 and the others -1, so the report
        // mixes both forms.
        for (int i = 1; i <= kPlaceholders; ++i)
            AddValueNugget(i, mResults[(i - 1) % kOperands], report, false, true, i % 3 == 0 ? 4 : -1, false);
    }
    // Size 0 goes with the empty write and read below; the three have to change together.
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

    zo_COperand* mResults[kOperands] = {};
    // The benchmark raises this before a Recompute. Left alone, Compute would set the same values
    // again and the report would have nothing new to show.
    long mRound = 0;
};

// The history is a member, so the owner has to outlive the views that ask for it. The benchmark
// declares it before the window for that reason.
class CCommandOwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/** Counts its layouts of the whole text. */
class CCountingView : public zo_CControlTextView {
public:
    using zo_CControlTextView::zo_CControlTextView;
    // Being virtual, this also counts the layouts that a computation sets off inside the base
    // class.
    void RebuildText() override
    {
        ++mRebuilds;
        zo_CControlTextView::RebuildText();
    }
    long mRebuilds = 0;
};

using Clock = std::chrono::steady_clock;

void BM_ComputationAgainstOneLayout(benchmark::State& ioState)
{
    EnsureApplication();
    // A test of summary statistics: the node has no source collection.
    zo_CStatTestNode node(0);
    CWideReportKind kind;
    // The node gets the kind's operands and the kind gets the node before the first Recompute,
    // which fills the report that the view then shows.
    node.SetOperandList(kind.GetOperandList());
    kind.SetSource(&node);
    kind.Recompute();

    CCommandOwner owner;
    zan_test::TestWindow window;
    window.show();
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 600, 500));
    auto* ownerView = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 600, 500), &owner);
    auto* view = new CCountingView(ownerView, zan_SRect(10, 10, 590, 490), zan_CString(),
                                   zan_STextStyle("Arial", 12.0), zan_CTextAlignment(), zan_FourCC("STmp"), 0, 0);
    view->SetControlText(kind.GetVerboseText(), true);

    double computeSeconds = 0;
    double layoutSeconds = 0;
    long computations = 0;
    // Setting the text may lay it out, and that must not count towards the loop.
    view->mRebuilds = 0;
    for (auto _ : ioState) {
        ++kind.mRound;
        const Clock::time_point start = Clock::now();
        // The time up to the next reading holds the computation and whatever layout it sets off in
        // the view. The direct RebuildText after it is the yardstick.
        kind.Recompute();
        const Clock::time_point middle = Clock::now();
        ++computations;
        view->RebuildText();
        const Clock::time_point end = Clock::now();
        computeSeconds += std::chrono::duration<double>(middle - start).count();
        layoutSeconds += std::chrono::duration<double>(end - middle).count();
    }
    // Near 1 means that a computation with its fifteen changes costs about as much as a single
    // layout of the text.
    ioState.counters["ratio"] = layoutSeconds > 0 ? computeSeconds / layoutSeconds : 0;
    // Two per round: the computation's one and the baseline's.
    ioState.counters["layouts_per_computation"] =
        computations > 0 ? static_cast<double>(view->mRebuilds - computations) / static_cast<double>(computations) : 0;
    // The view lets go of the text and the kind of the node while the objects at both ends still
    // exist.
    view->SetControlText(nullptr, false);
    kind.SetSource(nullptr);
}
BENCHMARK(BM_ComputationAgainstOneLayout)->Unit(benchmark::kMillisecond);

} // namespace
