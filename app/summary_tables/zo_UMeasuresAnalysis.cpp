// Small helpers of the summary-table analysis.
#include "zo_UMeasuresAnalysis.h"

#include "zo_CMeasuresAnalysis.h"

#include "platform/zan_UWindowHelpers.h"

// An axis other than 0 or 1 gives -1, so the result needs a check before it is used as an index.
int32_t zo_OtherAxisIndex(int32_t iAxis) {
    return iAxis == 0 ? 1 : iAxis == 1 ? 0 : -1;
}

int32_t zo_OppositeAxisKind(int32_t iKind) {
    return iKind == 1 ? 0 : iKind == 0 ? 1 : -1;
}

void zo_RunDeferredMeasuresRebuild(std::intptr_t iAnalysis) {
    // The analysis withdraws its call when it dies; the live check guards a call already taken.
    auto* analysis = reinterpret_cast<zo_CMeasuresAnalysis*>(iAnalysis);
    // IsLive gets the bare address first; nothing is read through the pointer until the analysis
    // is known to exist.
    if (zo_CMeasuresAnalysis::IsLive(analysis))
        analysis->RunDeferredRebuild();
}

namespace {

zo_SMeasuresCallPoster PrivDefaultPoster() {
    zo_SMeasuresCallPoster poster;
    poster.mPost = [](void (*iFunction)(std::intptr_t), std::intptr_t iArgument) {
        return zan_PostCall(nullptr, iFunction, iArgument);
    };
    // The function and argument together pick out the call to drop, so both must equal those given
    // to mPost.
    poster.mWithdraw = [](void (*iFunction)(std::intptr_t), std::intptr_t iArgument) {
        (void)zan_PrivTakePostedCall(zan_GetMainWindow(), iFunction, iArgument);
    };
    return poster;
}

} // namespace

zo_SMeasuresCallPoster& zo_GetMeasuresCallPoster() {
    static zo_SMeasuresCallPoster sPoster = PrivDefaultPoster();
    return sPoster;
}

void zo_ResetMeasuresCallPoster() {
    // Assigns into the shared object, so references obtained earlier see the defaults too.
    zo_GetMeasuresCallPoster() = PrivDefaultPoster();
}
