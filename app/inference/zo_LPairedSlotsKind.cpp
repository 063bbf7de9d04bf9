// The base of the three kinds over the pairs of two numeric attributes.
#include "zo_LPairedSlotsKind.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_UNumberText.h"

#include <cmath>
#include <memory>

namespace {

// Serves the kinds that work on pairs of x and y: it makes the two name operands and the bivariate
// engine, checks the slots, sums the pairs and formats a line's intercept. CheckAttributes is the
// gate for CollectPairs, which makes no test of its own for a source or for slots 0 and 1.
constexpr int32_t kEstimateList = 850;

} // namespace

template <class Base>
void zo_LPairedSlotsKind<Base>::AddAttributeOperands(int32_t iList, int32_t iFirstItem) {
    // Both names come from neighbouring items of the caller's list: iFirstItem 8 gives 8 for x and
    // 9 for y.
    auto attribute1 = std::make_unique<zo_COperand>(Base::kNameList, 4, iList, iFirstItem, 4, true);
    auto attribute2 = std::make_unique<zo_COperand>(Base::kNameList, 5, iList, iFirstItem + 1, 4, true);
    mAttribute1 = attribute1.release();
    this->AddOperand(mAttribute1, true);
    mAttribute2 = attribute2.release();
    this->AddOperand(mAttribute2, true);
}

template <class Base> std::unique_ptr<zo_CAnalysisEngine> zo_LPairedSlotsKind<Base>::CreateEngine() {
    return std::make_unique<zo_CBivariateAE>(this->GetContext());
}

template <class Base>
void zo_LPairedSlotsKind<Base>::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kEstimateList);
    // A slot above 1 leaves oItem as the caller set it, though oList is written in every case.
    if (iSlot <= 1)
        oItem = 29 + static_cast<int32_t>(iSlot);
}

template <class Base> int32_t zo_LPairedSlotsKind<Base>::CheckAttributes() {
    // The slot count is tested before either slot is read, so GetSlot(1) is not reached with fewer
    // than two slots.
    if (!this->HasDataSource() || this->GetSlotCount() != 2 || !this->GetSlot(0).IsResolved() ||
        !this->GetSlot(1).IsResolved())
        return 1;
    return Base::CheckAttributes();
}

template <class Base>
void zo_LPairedSlotsKind<Base>::SplitIntercept(double iIntercept, zan_CString& oSign,
                                               zan_CString& oMagnitude) {
    // NaN and both infinities end here, before a sign is chosen. Otherwise -2.5 gives "-" and the
    // text of 2.5, while zero, negative zero included, gives "+".
    if (!std::isfinite(iIntercept)) {
        oSign = zan_CString();
        oMagnitude = zan_CString();
        return;
    }
    oSign = zan_CString(iIntercept < 0.0 ? "-" : "+");
    zan_NumberToText(std::fabs(iIntercept), 5, oMagnitude);
}

template <class Base> zo_UAnalysis::CBivariateSums zo_LPairedSlotsKind<Base>::CollectPairs() {
    this->CopySlotNameTo(0, *mAttribute1);
    this->CopySlotNameTo(1, *mAttribute2);
    zo_UAnalysis::CBivariateSums sums;
    mPairs.Compute(*this, sums);
    return sums;
}

template <class Base> void zo_LPairedSlotsKind<Base>::SetIntercept(double iIntercept) {
    zan_CString sign;
    zan_CString magnitude;
    SplitIntercept(iIntercept, sign, magnitude);
    // The two texts are separate values set one after the other, so until the second call the new
    // magnitude stands beside the old sign.
    mInterceptText.SetValue(magnitude);
    mInterceptSignText.SetValue(sign);
}

template class zo_LPairedSlotsKind<zo_CTTest>;
template class zo_LPairedSlotsKind<zo_CStatEstimate>;
