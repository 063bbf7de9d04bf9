// The axis model of a numeric attribute.
#include "zo_CCellLinearAxis.h"

#include "app/analysis/zo_UAxisSteps.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "platform/zan_USounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kSnapMargin = 0.05;
constexpr double kSpacingFraction = 0.2;
constexpr double kDefaultLower = 0.0;
constexpr double kDefaultUpper = 10.0;
constexpr double kEqualBoundsWidth = 10.0;
constexpr double kMaxTicks = 1000.0;
constexpr double kLargest = std::numeric_limits<double>::max();

std::int32_t gBoundEditDepth = 0;
std::int32_t gZeroClicks = 0;

/// A fraction of the span from lower to upper, also where the span itself passes the largest double.
double PartOfSpan(double iLower, double iUpper, double iFraction) {
    // From -1.7e308 to 1.7e308 the difference overflows to infinity, so each bound is scaled
    // before subtracting, and a fraction of 0.2 gives 6.8e307.
    const double part = (iUpper - iLower) * iFraction;
    return std::isinf(part) ? iUpper * iFraction - iLower * iFraction : part;
}

/// The tick spacing of a scale from lower to upper: a nice step near a fifth of its width.
double SpacingOfScale(double iLower, double iUpper, bool iIntegerOnly) {
    // The second case serves bounds that still coincide. At 1e18 the 10 that SetBoundsRounded adds
    // is lost in rounding, so the step comes from a fifth of the value instead of a zero width.
    const double spacing = zo_NiceStep(iLower < iUpper ? PartOfSpan(iLower, iUpper, kSpacingFraction)
                                                       : std::fabs(iLower) * kSpacingFraction);
    return iIntegerOnly && spacing < 1.0 ? 1.0 : spacing;
}
} // namespace

// Build the guard before the shown bounds change, as it compares them with their values at the end
// of its scope. It refers to the axis, which must outlive it.
zo_CCellLinearAxis::CZeroClickGuard::CZeroClickGuard(const zo_CCellLinearAxis& iAxis)
    : mAxis(iAxis), mLower(iAxis.GetLowerBound()), mUpper(iAxis.GetUpperBound()) {}

zo_CCellLinearAxis::CZeroClickGuard::~CZeroClickGuard() {
    // Only the passage to 0 counts: a bound that was 0 already stays silent, and two bounds
    // arriving together give one click.
    const bool lowerSnapped = mAxis.GetLowerBound() == 0.0 && mLower != 0.0;
    const bool upperSnapped = mAxis.GetUpperBound() == 0.0 && mUpper != 0.0;
    if (lowerSnapped || upperSnapped) {
        ++gZeroClicks;
        (void)zan_PlaySoundResource(kZeroClickSound, false, false, false);
    }
}

std::int32_t zo_CCellLinearAxis::GetZeroClickCount() {
    return gZeroClicks;
}

void zo_CCellLinearAxis::PrivMakeBoundValues() {
    mLowerBound = std::make_unique<zan_LNotifyingValue<double>>();
    mUpperBound = std::make_unique<zan_LNotifyingValue<double>>();
    // The axis listens to its own bounds, so an edit made directly on one of the values reaches
    // Receive and then PrivBoundChanged.
    ListenTo(*mLowerBound, zan_kValueChangedCode);
    ListenTo(*mUpperBound, zan_kValueChangedCode);
}

zo_CCellLinearAxis::~zo_CCellLinearAxis() {
    StopListeningToAll(mLowerBound.get());
    StopListeningToAll(mUpperBound.get());
}

void zo_CCellLinearAxis::ResetOptions() {
    zo_CCellAxis::ResetOptions();
    // The flags are cleared directly: bounds and spacing keep their values, and no code is sent
    // for the flags.
    mPinnedAtZero = false;
    mIntegerOnly = false;
}

void zo_CCellLinearAxis::ComputeTickSpacing(double iLower, double iUpper) {
    mTickSpacing = SpacingOfScale(iLower, iUpper, mIntegerOnly);
}

void zo_CCellLinearAxis::SetBoundsRounded(double iLower, double iUpper) {
    // NaN needs its own tests, because every ordered comparison with it is false and would let it
    // through.
    if (std::isnan(iLower) || std::isnan(iUpper) || iUpper < iLower) {
        iLower = kDefaultLower;
        iUpper = kDefaultUpper;
    } else if (iLower == iUpper) {
        iUpper = iLower + kEqualBoundsWidth;
    }
    // The spacing comes first, since both half steps below are measured with it.
    ComputeTickSpacing(iLower, iUpper);
    mRequestedLower = zo_HalfStepBelow(iLower, mTickSpacing);
    mRequestedUpper = zo_HalfStepAbove(iUpper, mTickSpacing);
}

bool zo_CCellLinearAxis::ApplyRequestedBounds() {
    // The bracket makes Receive ignore the two SetValue calls below, which would otherwise count
    // as edits and have the requested bounds rounded again.
    zan_CNotifierBracketGuard bracket(*this);
    const double oldLower = GetLowerBound();
    const double oldUpper = GetUpperBound();
    // Bounds stay finite: a shift or zoom of an axis that reaches the largest doubles stops there.
    mRequestedLower = std::clamp(mRequestedLower, -kLargest, kLargest);
    mRequestedUpper = std::clamp(mRequestedUpper, -kLargest, kLargest);
    // Requested bounds 2 to 100 give a margin of 4.9, so the lower one is shown as 0; with 6 to
    // 100 the margin is 4.7 and 6 stays.
    const double margin = PartOfSpan(mRequestedLower, mRequestedUpper, kSnapMargin);
    // The snap affects only the shown bound. The requested one keeps its true place, so a drag
    // made of small shifts can move out of the snap zone again.
    double lower = mRequestedLower;
    if (mPinnedAtZero || (mRequestedLower > 0.0 && mRequestedLower - margin < 0.0))
        lower = 0.0;
    const double upper = mRequestedUpper < 0.0 && mRequestedUpper + margin > 0.0 ? 0.0 : mRequestedUpper;
    mLowerBound->SetValue(lower);
    mUpperBound->SetValue(upper);
    return GetLowerBound() != oldLower || GetUpperBound() != oldUpper;
}

void zo_CCellLinearAxis::SetBounds(double iLower, double iUpper) {
    // SetBoundsRounded overwrites the spacing before it is known whether a shown bound changes, so
    // the old one is kept for the other branch. The new requested bounds stay in either case.
    const double spacing = mTickSpacing;
    SetBoundsRounded(iLower, iUpper);
    if (ApplyRequestedBounds()) {
        // Rounding and snapping can make the shown range differ from the one asked for, so the
        // spacing is computed again from what is shown.
        ComputeTickSpacing(GetLowerBound(), GetUpperBound());
        BroadcastCode(zo_kAxisChangedCode);
        BroadcastCode(zo_kAxisScaledCode);
    } else {
        // The shown bounds stay, and so does their scale: the spacing of the requested range would change
        // the ticks unannounced (the same fit asked twice halved them).
        mTickSpacing = spacing;
    }
}

void zo_CCellLinearAxis::Shift(double iDistance) {
    if (mPinnedAtZero)
        return;
    // Both requested bounds move equally, so the spacing is kept. Requested 2 to 100, shown from
    // 0, becomes 12 to 110 after a shift by 10, and the lower bound is then shown at 12.
    mRequestedLower += iDistance;
    mRequestedUpper += iDistance;
    CZeroClickGuard click(*this);
    if (ApplyRequestedBounds())
        BroadcastCode(zo_kAxisChangedCode);
}

void zo_CCellLinearAxis::Dilate(double iCentre, double iFactor) {
    // A factor below 1 narrows the range: 0 to 100 about 50 with 0.5 gives 25 to 75. A factor of 0
    // puts both requested bounds on the centre.
    if (!(mPinnedAtZero && mRequestedLower == 0.0))
        mRequestedLower = iCentre + (mRequestedLower - iCentre) * iFactor;
    if (!(mPinnedAtZero && mRequestedUpper == 0.0))
        mRequestedUpper = iCentre + (mRequestedUpper - iCentre) * iFactor;
    CZeroClickGuard click(*this);
    if (ApplyRequestedBounds()) {
        ComputeTickSpacing(GetLowerBound(), GetUpperBound());
        BroadcastCode(zo_kAxisChangedCode);
    }
}

void zo_CCellLinearAxis::SetIntegerOnly(bool iFlag) {
    if (iFlag == mIntegerOnly)
        return;
    mIntegerOnly = iFlag;
    // The bounds stay as they are; only the spacing depends on this flag, and the ticks change
    // with it.
    ComputeTickSpacing(GetLowerBound(), GetUpperBound());
    BroadcastCode(zo_kAxisChangedCode);
}

void zo_CCellLinearAxis::SetPinnedAtZero(bool iFlag) {
    if (iFlag == mPinnedAtZero)
        return;
    mPinnedAtZero = iFlag;
    // Unpinning fits the axis again from the requested bounds. Pinning sets the bound through its
    // notifying value, so PrivBoundChanged does the rest: with -50 to -10 shown and a requested
    // width of 40, the upper bound moves to 40.
    if (!iFlag)
        SetBounds(mRequestedLower, mRequestedUpper);
    else
        SetLowerBound(0.0);
}

void zo_CCellLinearAxis::Receive(zan_CNotification& ioNotification) {
    // Inside a bracket every notification is dropped, including those the base class would handle.
    if (IsInBracket())
        return;
    zan_MNotifier* sender = ioNotification.GetSender();
    if (ioNotification.GetCode() == zan_kValueChangedCode &&
        (sender == mLowerBound.get() || sender == mUpperBound.get()))
        PrivBoundChanged(ioNotification);
    else
        zo_CCellAxis::Receive(ioNotification);
}

void zo_CCellLinearAxis::PrivBoundChanged(const zan_CNotification& iNotification) {
    // Moving the opposite bound below notifies this axis again, and the depth stops that second
    // round. The counter is shared by all numeric axes, so an edit of another axis during this one
    // is passed over too.
    if (gBoundEditDepth > 0)
        return;
    ++gBoundEditDepth;
    // The edit has already altered the shown width, so the former one is taken from the requested
    // bounds.
    double width = mRequestedUpper - mRequestedLower;
    // After a dilation by 0 the requested bounds coincide; any positive width keeps the rule.
    if (!(width > 0.0))
        width = kEqualBoundsWidth;
    const double lo = GetLowerBound();
    const double hi = GetUpperBound();
    // The negated test also catches NaN. With requested bounds 0 to 10, typing 20 as the lower
    // bound moves the upper one to 30.
    if (!(lo < hi)) {
        if (iNotification.GetSender() == mLowerBound.get()) {
            double upper = lo + width;
            // At 1e18 neighbouring doubles lie 128 apart, so adding 10 changes nothing; the width
            // doubles to 80 before the sum differs. The loop also ends once the width overflows.
            while (upper == lo && std::isfinite(width)) {
                width *= 2.0;
                upper = lo + width;
            }
            SetUpperBound(std::isfinite(upper) ? upper : kLargest);
        } else if (!mPinnedAtZero) {
            // A pinned lower bound stays at 0 under any upper bound typed, so that undoing the edit gives
            // the axis back.
            double lower = hi - width;
            while (lower == hi && std::isfinite(width)) {
                width *= 2.0;
                lower = hi - width;
            }
            SetLowerBound(std::isfinite(lower) ? lower : -kLargest);
        }
    }
    // Only the requested bounds and the spacing are rounded here. ApplyRequestedBounds is not
    // called, so the shown bounds stay exactly as typed.
    SetBoundsRounded(GetLowerBound(), GetUpperBound());
    BroadcastCode(zo_kAxisChangedCode);
    // The depth falls after the broadcast, so a bound set by a receiver in the meantime is not
    // handled as a new edit.
    --gBoundEditDepth;
}

void zo_CCellLinearAxis::Read(zan_CReadStream& ioStream) {
    // ReadLevel stores the bounds without notification, so the old ones are kept here to find
    // which values must be announced afterwards.
    const double lower = GetLowerBound();
    const double upper = GetUpperBound();
    zan_MStreamable::Read(ioStream);
    PrivAnnounceBounds(lower, upper);
    BroadcastCode(zo_kAxisChangedCode);
    BroadcastCode(zo_kAxisScaledCode);
}

void zo_CCellLinearAxis::PrivAnnounceBounds(double iOldLower, double iOldUpper) {
    // Inside the bracket the axis does not take the announcement for an edit of the bound.
    zan_CNotifierBracketGuard bracket(*this);
    if (GetLowerBound() != iOldLower)
        mLowerBound->BroadcastCode(mLowerBound->GetValueChangeCode());
    if (GetUpperBound() != iOldUpper)
        mUpperBound->BroadcastCode(mUpperBound->GetValueChangeCode());
}

std::int32_t zo_CCellLinearAxis::GetLevelSize() const {
    // Five doubles take 40 bytes, two flags 2 and the integer 4, which makes 46; the empty string
    // is added. This must change together with WriteLevel and ReadLevel.
    return 46 + zan_CString().GetStreamedSize();
}

void zo_CCellLinearAxis::WriteLevel(zan_CWriteStream& ioStream) const {
    // Bounds that reading would replace (an axis not yet fitted holds 0.0 in all of them) are written as
    // reading makes them, so that a document saves again to the same bytes.
    SStoredBounds stored{GetLowerBound(), GetUpperBound(), mTickSpacing, mRequestedLower, mRequestedUpper};
    PrivMakeReadable(stored);
    ioStream.WriteDouble(stored.mLower);
    ioStream.WriteDouble(stored.mUpper);
    ioStream.WriteDouble(stored.mTickSpacing);
    ioStream.WriteBool(mPinnedAtZero);
    ioStream.WriteBool(mIntegerOnly);
    ioStream.WriteDouble(stored.mRequestedLower);
    ioStream.WriteDouble(stored.mRequestedUpper);
    // ReadLevel reads this integer and the string after it and discards both, but they must be
    // written to keep the stream aligned.
    ioStream.WriteInt32(0);
    zan_CString().WriteTo(ioStream);
}

void zo_CCellLinearAxis::PrivMakeReadable(SStoredBounds& ioBounds) const {
    // The order of the three repairs matters: requested bounds fall back on the repaired bounds,
    // and the spacing is checked against them. An axis holding only zeros becomes 0 to 10 in both
    // pairs.
    if (!std::isfinite(ioBounds.mLower) || !std::isfinite(ioBounds.mUpper) ||
        !(ioBounds.mLower < ioBounds.mUpper)) {
        ioBounds.mLower = kDefaultLower;
        ioBounds.mUpper = kDefaultUpper;
    }
    if (!std::isfinite(ioBounds.mRequestedLower) || !std::isfinite(ioBounds.mRequestedUpper) ||
        !(ioBounds.mRequestedLower < ioBounds.mRequestedUpper)) {
        ioBounds.mRequestedLower = ioBounds.mLower;
        ioBounds.mRequestedUpper = ioBounds.mUpper;
    }
    // Half the span is divided and then doubled so that the widest axes do not overflow. For 0 to
    // 100 a spacing of 0.05 would give 2000 ticks, so it is replaced.
    if (!std::isfinite(ioBounds.mTickSpacing) || !(ioBounds.mTickSpacing > 0.0) ||
        PartOfSpan(ioBounds.mLower, ioBounds.mUpper, 0.5) / ioBounds.mTickSpacing * 2.0 > kMaxTicks)
        ioBounds.mTickSpacing = SpacingOfScale(ioBounds.mLower, ioBounds.mUpper, mIntegerOnly);
}

void zo_CCellLinearAxis::ReadLevel(zan_CReadStream& ioStream) {
    SStoredBounds stored;
    stored.mLower = ioStream.ReadDouble();
    stored.mUpper = ioStream.ReadDouble();
    stored.mTickSpacing = ioStream.ReadDouble();
    mPinnedAtZero = ioStream.ReadBool();
    mIntegerOnly = ioStream.ReadBool();
    stored.mRequestedLower = ioStream.ReadDouble();
    stored.mRequestedUpper = ioStream.ReadDouble();
    (void)ioStream.ReadInt32();
    zan_CString reserved;
    reserved.ReadFrom(ioStream);
    // The integer flag must have been read by now, as a replaced spacing depends on it.
    PrivMakeReadable(stored);
    mTickSpacing = stored.mTickSpacing;
    mRequestedLower = stored.mRequestedLower;
    mRequestedUpper = stored.mRequestedUpper;
    mLowerBound->StoreValue(stored.mLower);
    mUpperBound->StoreValue(stored.mUpper);
}
