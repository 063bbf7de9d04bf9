// The base of the two kinds over two samples' means.
#include "zo_LTwoMeansKind.h"

#include "zo_CFormulaValue.h"
#include "zo_CStatEstimate.h"
#include "zo_CStatTestNode.h"
#include "zo_CTTest.h"

#include "app/analysis/zo_CAnalysisEngine.h"

#include <memory>

namespace {

// Runs the two-sample part of a mean kind: it builds thirteen operands, passes source and slot
// changes on to mSamples, and gathers the summaries the kind computes with. mSamples decides
// whether slot 1 is a second sample or a grouping attribute, so it has to hear of each source and
// of slot 1. CollectSamples then fills the operands from the cases, or leaves typed values alone,
// and returns guarded copies. Nine of the operands are stored, in an order that writing and
// reading must share.
constexpr int32_t kChoiceList = 843;

} // namespace

template <class Base> zo_LTwoMeansKind<Base>::zo_LTwoMeansKind(uint32_t iContext) : Base(iContext) {
    constexpr int32_t kNames = Base::kNameList;
    auto attribute1 = std::make_unique<zo_COperand>(kNames, 4, kChoiceList, 8, 4, true);
    auto attribute2 = std::make_unique<zo_COperand>(kNames, 5, kChoiceList, 9, 4, true);
    auto cat1 = std::make_unique<zo_COperand>(kNames, 66, zan_CString(), 4, true);
    auto cat2 = std::make_unique<zo_COperand>(kNames, 67, zan_CString(), 4, true);
    // The last argument is the order key: 1 for the means, 2 for the standard deviations, 3 for
    // the counts. It differs from the order in which the operands are added below.
    std::unique_ptr<zo_CFormulaValue> count1(this->MakeFormulaValue(kNames, 7, zan_CString("20"), 3));
    std::unique_ptr<zo_CFormulaValue> count2(this->MakeFormulaValue(kNames, 8, zan_CString("20"), 3));
    std::unique_ptr<zo_CFormulaValue> mean1(this->MakeFormulaValue(kNames, 10, zan_CString("100"), 1));
    std::unique_ptr<zo_CFormulaValue> mean2(this->MakeFormulaValue(kNames, 11, zan_CString("110"), 1));
    std::unique_ptr<zo_CFormulaValue> sd1(this->MakeFormulaValue(kNames, 14, zan_CString("10"), 2));
    std::unique_ptr<zo_CFormulaValue> sd2(this->MakeFormulaValue(kNames, 15, zan_CString("15"), 2));
    // Both standard errors start empty and are filled by CollectSamples.
    auto error1 = std::make_unique<zo_COperand>(kNames, 17, zan_CString(), 2, true);
    auto error2 = std::make_unique<zo_COperand>(kNames, 18, zan_CString(), 2, true);
    zo_CAttributeValue unpooled;
    unpooled.SetInteger(1);
    auto pooling = std::make_unique<zo_COperand>(kNames, 75, unpooled, 4, true);

    // Generic parameters let one lambda serve plain operands and formula values. The unique_ptr is
    // empty afterwards, and the order of the calls below is the order of the operands.
    const auto add = [this](auto& ioField, auto& ioMade) {
        ioField = ioMade.release();
        this->AddOperand(ioField, true);
    };
    add(mAttribute1, attribute1);
    add(mAttribute2, attribute2);
    add(mCat1Name, cat1);
    add(mCat2Name, cat2);
    add(mCount1, count1);
    add(mCount2, count2);
    add(mMean1, mean1);
    add(mMean2, mean2);
    add(mStdDev1, sd1);
    add(mStdDev2, sd2);
    add(mStdError1, error1);
    add(mStdError2, error2);
    add(mPoolingChoice, pooling);
}

template <class Base> zo_LTwoMeansKind<Base>::~zo_LTwoMeansKind() = default;

template <class Base> void zo_LTwoMeansKind<Base>::SetSource(zo_CStatTestNode* iNode) {
    // The base and mSamples both have the new node before HearSourceAfterEngines runs, so that
    // call has to stay last.
    Base::SetSource(iNode);
    mSamples.SetSource(iNode);
    this->HearSourceAfterEngines();
}

template <class Base>
void zo_LTwoMeansKind<Base>::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    // The choice between sample and group looks the attribute up in the current source, so the
    // source should be set before slot 1. It is made before the base is given the slot.
    if (iSlot == 1)
        mSamples.SetSecondAttribute(this->GetSource(), iReference);
    Base::SetSlot(iSlot, iReference);
}

template <class Base>
void zo_LTwoMeansKind<Base>::GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(Base::kWordList);
    if (iSlot <= 1)
        oItem = iSlot == 0 ? 15 : 17;
}

template <class Base> std::unique_ptr<zo_CAnalysisEngine> zo_LTwoMeansKind<Base>::CreateEngine() {
    // Each call replaces the grouping engine, so a pointer taken earlier from GetGroupEngine must
    // not be kept across it.
    return mSamples.CreateEngine(this->GetContext(), this->GetSource());
}

template <class Base> int32_t zo_LTwoMeansKind<Base>::CheckAttributes() {
    const int32_t problem = mSamples.CheckSlots(*this);
    // A slot problem hides the base's check: code 3 from the samples is returned without asking
    // the base.
    return problem != 0 ? problem : Base::CheckAttributes();
}

template <class Base> int32_t zo_LTwoMeansKind<Base>::GetAttributeMessageItem() const {
    const int32_t problem = this->GetProblem();
    // Codes 1, 2 and 3 become items 0, 1 and 2. Any other code, such as one from the base's check,
    // falls back to item 0.
    return problem >= 1 && problem <= 3 ? problem - 1 : 0;
}

template <class Base> typename zo_LTwoMeansKind<Base>::SSamples zo_LTwoMeansKind<Base>::CollectSamples() {
    if (this->HasDataSource()) {
        this->CopySlotNameTo(0, *mAttribute1);
        this->CopySlotNameTo(1, *mAttribute2);
        // The braces fill SSummaries by position, all of sample 1 and then all of sample 2, unlike
        // the paired order of the operands. All six pointers have one type, so a swap would
        // compile and mix the samples.
        mSamples.Collect(*this->GetEngine(), *this->GetSource(), this->GetSlot(0),
                         {mCount1, mMean1, mStdDev1, mCount2, mMean2, mStdDev2}, *mCat1Name, *mCat2Name);
    }
    SSamples samples;
    samples.mMean1 = mMean1->GetValue().GetDouble();
    samples.mMean2 = mMean2->GetValue().GetDouble();
    // Only the copies are guarded; the summary operands keep what was typed or collected.
    samples.mStdDev1 = Base::GuardNonNegative(mStdDev1->GetValue().GetDouble());
    samples.mStdDev2 = Base::GuardNonNegative(mStdDev2->GetValue().GetDouble());
    samples.mCount1 = Base::GuardCount(mCount1->GetValue().GetDouble());
    samples.mCount2 = Base::GuardCount(mCount2->GetValue().GetDouble());
    // This runs with or without a data source, so the standard errors also follow typed summaries.
    mStdError1->SetDoubleValue(Base::StandardErrorOf(samples.mStdDev1, samples.mCount1));
    mStdError2->SetDoubleValue(Base::StandardErrorOf(samples.mStdDev2, samples.mCount2));
    return samples;
}

template <class Base> std::array<zo_COperand*, 9> zo_LTwoMeansKind<Base>::PrivStoredOperands() const {
    // This order is the record's layout, so changing it breaks the reading of stored records. The
    // category names and standard errors are left out; CollectSamples sets the errors again.
    return {mAttribute1, mAttribute2, mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2, mPoolingChoice};
}

template <class Base> int32_t zo_LTwoMeansKind<Base>::GetSamplesLevelSize() const {
    int32_t size = 0;
    // Walks the same list as WriteSamples, so an operand added there is both counted and written.
    for (const zo_COperand* operand : PrivStoredOperands())
        size += operand->GetStreamedSize();
    return size;
}

template <class Base> void zo_LTwoMeansKind<Base>::WriteSamples(zan_CWriteStream& ioStream) const {
    for (const zo_COperand* operand : PrivStoredOperands())
        operand->WriteTo(ioStream);
}

template <class Base> void zo_LTwoMeansKind<Base>::ReadSamples(zan_CReadStream& ioStream) {
    mAttribute1->ReadFrom(ioStream);
    mAttribute2->ReadFrom(ioStream);
    // Repeats the order of PrivStoredOperands by hand, since the formula is reached through
    // zo_CFormulaValue and not the plain operand. A change to one must be made in the other.
    for (zo_CFormulaValue* value : {mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2}) {
        value->ReadFrom(ioStream);
        value->GetFormula().Check();
    }
    mPoolingChoice->ReadFrom(ioStream);
}

// The member bodies are visible only here, so a further base needs a line here and its extern twin
// in the header.
template class zo_LTwoMeansKind<zo_CTTest>;
template class zo_LTwoMeansKind<zo_CStatEstimate>;
