// A shown 50-placeholder report through one computation that changes 15 operands inside the text's
// bracket, against one full layout of the same text in the same run.
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CReportTemplate.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/formula/zo_COperand.h"
#include "app/formula/zo_COperandList.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/zan_CTableControlText.h"
#include "framework/ui/zan_MControlTextOwner.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kPlaceholders = 50;
constexpr int kOperands = 15;

void EnsureApplication()
{
    static int sArgc = 1;
    static char sName[] = "bench";
    static char* sArgv[] = {sName, nullptr};
    // Left alive on purpose: destroying the application at exit is not what is measured.
    static QApplication* sApplication = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* application = new QApplication(sArgc, sArgv);
        zo_RegisterInference();
        return application;
    }();
    (void)sApplication;
}

class CTextOwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CTableControlText mText;
};

/** Counts its layouts of the whole text. */
class CCountingView : public zo_CControlTextView {
public:
    using zo_CControlTextView::zo_CControlTextView;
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
    zo_COperandList list;
    zo_COperand* operands[kOperands];
    for (int i = 0; i < kOperands; ++i) {
        operands[i] = new zo_COperand(832, i, 0.25 + i, i % 5, true);
        list.AddOperand(operands[i]);
    }
    std::string report;
    for (int i = 1; i <= kPlaceholders; ++i)
        report += "The value " + std::to_string(i) + " is <" + std::to_string(i) + ">" + (i % 5 == 0 ? ".\n" : ", ");
    CTextOwner owner;
    zo_CReportTemplate layout(zan_CString(report.c_str()), owner.mText);
    for (int i = 1; i <= kPlaceholders; ++i)
        layout.InsertNugget(i, std::make_unique<zo_COperandNugget>(operands[(i - 1) % kOperands], i % 3 == 0));

    zan_test::TestWindow window;
    window.show();
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 600, 500));
    auto* ownerView = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 600, 500), &owner);
    auto* view = new CCountingView(ownerView, zan_SRect(10, 10, 590, 490), zan_CString(),
                                   zan_STextStyle("Arial", 12.0), zan_CTextAlignment(), zan_FourCC("STmp"), 0, 0);
    view->SetControlText(&owner.mText, true);

    double computeSeconds = 0;
    double layoutSeconds = 0;
    long round = 0;
    long computations = 0;
    view->mRebuilds = 0;
    for (auto _ : ioState) {
        ++round;
        const Clock::time_point start = Clock::now();
        {
            zan_CNotifierBracketGuard bracket(owner.mText);
            for (int i = 0; i < kOperands; ++i)
                operands[i]->SetDoubleValue(0.5 * static_cast<double>(round) + i);
        }
        const Clock::time_point middle = Clock::now();
        ++computations;
        view->RebuildText();
        const Clock::time_point end = Clock::now();
        computeSeconds += std::chrono::duration<double>(middle - start).count();
        layoutSeconds += std::chrono::duration<double>(end - middle).count();
    }
    ioState.counters["ratio"] = layoutSeconds > 0 ? computeSeconds / layoutSeconds : 0;
    // Two per round: the computation's one and the baseline's.
    ioState.counters["layouts_per_computation"] =
        computations > 0 ? static_cast<double>(view->mRebuilds - computations) / static_cast<double>(computations) : 0;
    view->SetControlText(nullptr, false);
}
BENCHMARK(BM_ComputationAgainstOneLayout)->Unit(benchmark::kMillisecond);

} // namespace
