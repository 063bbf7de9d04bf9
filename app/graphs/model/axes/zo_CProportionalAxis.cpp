// The axis model of a ribbon chart's shares.
#include "zo_CProportionalAxis.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_UAxisSteps.h"

#include "framework/core/zan_CNotification.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kEqualBoundsWidth = 10.0;
constexpr double kUpperFactor = 1.05;
} // namespace

void zo_CProportionalAxis::SetNominalEngine(zo_CNominalAnalysisEngine* iEngine, bool /*iRebuild*/) {
    mEngine = iEngine;
    // Setting the same engine again must not register twice. Both codes are registered together,
    // so testing one is enough.
    if (mEngine != nullptr && !mEngine->IsRegistered(this, zo_CNominalAnalysisEngine::kCategoriesChanged)) {
        ListenTo(mEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
        ListenTo(mEngine, zan_kNotifierDyingCode);
    }
}

void zo_CProportionalAxis::Receive(zan_CNotification& ioNotification) {
    // The sender is compared so that the end of some other notifier does not clear the engine.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && mEngine != nullptr &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mEngine))
        mEngine = nullptr;
    zo_CCellLinearAxis::Receive(ioNotification);
}

void zo_CProportionalAxis::SetBoundsRounded(double iLower, double iUpper) {
    if (std::isnan(iLower) || std::isnan(iUpper) || iUpper < iLower) {
        iLower = 0.0;
        iUpper = kMaxPercent;
    } else if (iLower == iUpper) {
        iUpper = iLower + kEqualBoundsWidth;
    }
    ComputeTickSpacing(iLower, iUpper);
    StoreRequestedBounds(zo_HalfStepBelow(iLower, GetTickSpacing()),
                         zo_HalfStepAbove(iUpper, GetTickSpacing()));
}

bool zo_CProportionalAxis::ApplyRequestedBounds() {
    const double oldLower = GetLowerBound();
    const double oldUpper = GetUpperBound();
    // Requested bounds -10 to 130 become 0 to 105. Only requested bounds that are themselves
    // reversed get exchanged: 60 and 40 become 40 to 60.
    double lower = IsPinnedAtZero() ? 0.0 : std::min(kMaxPercent, std::max(GetRequestedLower(), 0.0));
    double upper = std::min(kUpperFactor * kMaxPercent, std::max(GetRequestedUpper(), 0.0));
    if (lower > upper)
        std::swap(lower, upper);
    // Unlike in the base class, the limited bounds replace the requested ones. From 10 to 90, a
    // shift by -20 leaves 0 to 70, and a shift back by 20 gives 20 to 90.
    StoreRequestedBounds(lower, upper);
    // Assigning sends no notification, so no bracket is needed; the calling method broadcasts the
    // change.
    AssignLowerBound(lower);
    AssignUpperBound(upper);
    return lower != oldLower || upper != oldUpper;
}

std::int32_t zo_CProportionalAxis::GetTotalCount() const {
    // Receive clears the engine when it dies, so it can be null here even after one was set.
    return mEngine != nullptr ? mEngine->GetCaseCount() : 0;
}

void zo_CProportionalAxis::DoToEachCategory(zo_UNominal::CDoToEachCategoryFunc& ioFunc) const {
    if (mEngine != nullptr)
        mEngine->DoToEachCategory(ioFunc);
}
