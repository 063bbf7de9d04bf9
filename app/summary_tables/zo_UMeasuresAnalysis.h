// Small helpers of the summary-table analysis: the other axis, the conflicting axis kind, the posted rebuild.
#pragma once

#include <cstdint>
#include <functional>

/** 1 for 0, 0 for 1, -1 for any other axis. */
[[nodiscard]] int32_t zo_OtherAxisIndex(int32_t iAxis);
/** 0 for 1, 1 for 0, -1 for any other kind: the kind that conflicts with the given one. */
[[nodiscard]] int32_t zo_OppositeAxisKind(int32_t iKind);
/** The posted call of a summary-table analysis: runs its deferred rebuild when it still exists. */
void zo_RunDeferredMeasuresRebuild(std::intptr_t iAnalysis);

/** How posted calls leave the analysis: the platform's main window unless replaced (tests run them by
    hand). Post answers false when nothing could be posted; Withdraw drops a call that has not run. */
struct zo_SMeasuresCallPoster {
    std::function<bool(void (*)(std::intptr_t), std::intptr_t)> mPost;
    std::function<void(void (*)(std::intptr_t), std::intptr_t)> mWithdraw;
};
/** The shared poster, with the platform's defaults until replaced. */
[[nodiscard]] zo_SMeasuresCallPoster& zo_GetMeasuresCallPoster();
void zo_ResetMeasuresCallPoster();
