// The base of the two kinds over two samples' proportions.
#include "zo_LTwoProportionsKind.h"

#include "zo_CStatTestNode.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

#include <memory>

// Joins a kind over two proportions to its zo_CProportionPair, which is built with a reference to
// the kind right after the base. Source and slot changes go to both the base and the pair, and the
// pair's slot check comes before the base's. The kind calls AddNormalResults itself, and
// SetUsingNormal needs that to have happened, as mUsingNormal is null before.
template <class Base>
zo_LTwoProportionsKind<Base>::zo_LTwoProportionsKind(uint32_t iContext)
    : Base(iContext), mSamples(*this, iContext) {}

template <class Base> zo_LTwoProportionsKind<Base>::~zo_LTwoProportionsKind() = default;

template <class Base> void zo_LTwoProportionsKind<Base>::AddNormalResults() {
    constexpr double kMissing = zo_CAttributeValue::kMissingDouble;
    // The statistic starts missing and usingNormal starts as the number 1; SetUsingNormal later
    // replaces that with a boolean.
    auto statistic = std::make_unique<zo_COperand>(Base::kNameList, 37, kMissing, 0, true);
    auto usingNormal = std::make_unique<zo_COperand>(Base::kNameList, 62, 1.0, 2, true);
    auto warning = std::make_unique<zo_COperand>(Base::kNameList, 74, zan_CString(), 2, true);
    mStatValue = statistic.release();
    this->AddOperand(mStatValue, true);
    mUsingNormal = usingNormal.release();
    this->AddOperand(mUsingNormal, false);
    mWarning = warning.release();
    this->AddOperand(mWarning, false);
}

template <class Base> void zo_LTwoProportionsKind<Base>::SetSource(zo_CStatTestNode* iNode) {
    Base::SetSource(iNode);
    mSamples.SetSource(iNode);
    // Comes last, once the base and the pair both have the new node.
    this->HearSourceAfterEngines();
}

template <class Base>
void zo_LTwoProportionsKind<Base>::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    // The pair gets each slot, whatever its number, before the base does.
    mSamples.SetSlot(iSlot, iReference);
    Base::SetSlot(iSlot, iReference);
}

template <class Base>
void zo_LTwoProportionsKind<Base>::GetSlotKindText(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(Base::kWordList);
    oItem = 16;
}

template <class Base> int32_t zo_LTwoProportionsKind<Base>::CheckAttributes() {
    // The base is asked only when the pair reports 0.
    const int32_t problem = mSamples.CheckSlots();
    return problem != 0 ? problem : Base::CheckAttributes();
}

template <class Base> void zo_LTwoProportionsKind<Base>::SetUsingNormal(const zo_CProportionPair::SCounts& iCounts) {
    zo_CAttributeValue flag;
    flag.SetBoolean(iCounts.AllowsNormal());
    mUsingNormal->SetValue(flag);
}

template <class Base> void zo_LTwoProportionsKind<Base>::ReadSamples(zan_CReadStream& ioStream) {
    // The guard is declared before the read so that its bracket spans all of it and closes on
    // return, even if reading throws.
    zan_CNotifierBracketGuard guard(this);
    mSamples.ReadLevel(ioStream);
}

template class zo_LTwoProportionsKind<zo_CStatTestHypothesis>;
template class zo_LTwoProportionsKind<zo_CStatEstimate>;
