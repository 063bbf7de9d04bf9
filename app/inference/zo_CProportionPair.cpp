// The two samples of the two-proportion kinds.
#include "zo_CProportionPair.h"

#include "zo_CCategoryChoiceNugget.h"
#include "zo_CFormulaValue.h"
#include "zo_CStatTest.h"
#include "zo_UProportions.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/formula/evaluation/zo_COperand.h"

#include <cmath>

namespace {

// Holds the operands of two samples and reduces them to a count, a sample size and a proportion
// for each. With a data source, Count first has the two engines fill the count operands; without
// one it takes the values already there, so both cases go through the same guards. The operands
// are registered with the kind and kept here as plain pointers, and one fixed list of them sets
// the stream layout.
constexpr int32_t kNames = zo_CStatTest::kNameList;
constexpr int32_t kValueList = 843;

} // namespace

bool zo_CProportionPair::SCounts::AllowsNormal() const {
    // A NaN proportion in either sample rules the approximation out before the counts are looked
    // at.
    return !std::isnan(mP1) && !std::isnan(mP2) && zo_CStatTest::NormalApproximationHolds(mX1, mN1, mX2, mN2);
}

zo_CProportionPair::zo_CProportionPair(zo_CStatTest& ioKind, uint32_t iContext)
    : mKind(ioKind), mEngine1(std::make_unique<zo_CNominalAnalysisEngine>(iContext)),
      mEngine2(std::make_unique<zo_CNominalAnalysisEngine>(iContext)) {
    // Each operand stays in a unique_ptr until all twelve exist, so if making one throws, those
    // made before it are freed.
    std::unique_ptr<zo_CFormulaValue> count1(ioKind.MakeFormulaValue(kNames, 7, zan_CString("20"), 2));
    std::unique_ptr<zo_CFormulaValue> count2(ioKind.MakeFormulaValue(kNames, 8, zan_CString("20"), 2));
    std::unique_ptr<zo_CFormulaValue> in1(ioKind.MakeFormulaValue(kNames, 72, zan_CString("10"), 1));
    std::unique_ptr<zo_CFormulaValue> in2(ioKind.MakeFormulaValue(kNames, 73, zan_CString("10"), 1));
    auto attribute1 = std::make_unique<zo_COperand>(kNames, 4, kValueList, 8, 4, true);
    auto attribute2 = std::make_unique<zo_COperand>(kNames, 5, kValueList, 9, 4, true);
    auto category1 = std::make_unique<zo_COperand>(kNames, 24, kValueList, 10, 2, true);
    auto category2 = std::make_unique<zo_COperand>(kNames, 25, kValueList, 10, 2, true);
    auto index1 = std::make_unique<zo_COperand>(kNames, 68, 0.0, 3, false);
    auto index2 = std::make_unique<zo_COperand>(kNames, 69, 0.0, 3, false);
    auto proportion1 = std::make_unique<zo_COperand>(kNames, 70, 0.5, 1, true);
    auto proportion2 = std::make_unique<zo_COperand>(kNames, 71, 0.4, 1, true);
    const auto add = [&ioKind](auto& ioField, auto& ioMade) {
        // From here on this class no longer frees the operand; it only keeps the pointer for its
        // own use.
        ioField = ioMade.release();
        ioKind.AddOperand(ioField, true);
    };
    add(mCount1, count1);
    add(mCount2, count2);
    add(mCountInCategory1, in1);
    add(mCountInCategory2, in2);
    add(mAttribute1, attribute1);
    add(mAttribute2, attribute2);
    add(mCategory1, category1);
    add(mCategory2, category2);
    add(mCat1Index, index1);
    add(mCat2Index, index2);
    add(mSample1Proportion, proportion1);
    add(mSample2Proportion, proportion2);
}

zo_CProportionPair::~zo_CProportionPair() = default;

void zo_CProportionPair::SetSource(zo_CCaseDataNode* iNode) {
    mEngine1->SetSource(iNode);
    mEngine2->SetSource(iNode);
}

void zo_CProportionPair::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    // Slot 0 feeds the first sample's engine and slot 1 the second's; other slots are ignored.
    if (iSlot == 0)
        mEngine1->SetCategoryAttribute(iReference);
    else if (iSlot == 1)
        mEngine2->SetCategoryAttribute(iReference);
}

int32_t zo_CProportionPair::CheckSlots() const {
    const bool missing =
        mKind.GetSlotCount() < 2 || !mKind.GetSlot(0).IsResolved() || !mKind.GetSlot(1).IsResolved();
    // Gives 1 only when there is a data source and one of the two slots is absent or unresolved.
    // Without a data source the counts come from the operands, so empty slots are no obstacle and
    // the result is 0.
    return mKind.HasDataSource() && missing ? 1 : 0;
}

zo_CProportionPair::SCounts zo_CProportionPair::Count() {
    if (mKind.HasDataSource()) {
        mKind.CopySlotNameTo(0, *mAttribute1);
        mKind.CopySlotNameTo(1, *mAttribute2);
        // Has to come before the reads below, which take the sizes and counts from these same
        // operands.
        zo_UProportions::CountSample(mEngine1.get(), *mCat1Index, *mCategory1, *mCount1, *mCountInCategory1);
        zo_UProportions::CountSample(mEngine2.get(), *mCat2Index, *mCategory2, *mCount2, *mCountInCategory2);
    }
    SCounts counts{};
    counts.mX1 = zo_CStatTest::GuardNonNegativeInteger(mCountInCategory1->GetValue().GetDouble());
    counts.mN1 = zo_CStatTest::GuardCount(mCount1->GetValue().GetDouble());
    counts.mX2 = zo_CStatTest::GuardNonNegativeInteger(mCountInCategory2->GetValue().GetDouble());
    counts.mN2 = zo_CStatTest::GuardCount(mCount2->GetValue().GetDouble());
    // Computed from the guarded counts, not from the raw operand values, so the proportion always
    // belongs to the x and n returned with it.
    counts.mP1 = zo_CStatTest::GuardProportion(counts.mX1, counts.mN1);
    counts.mP2 = zo_CStatTest::GuardProportion(counts.mX2, counts.mN2);
    // The starting values 0.5 and 0.4 from the constructor last only until here, where both
    // operands are overwritten.
    mSample1Proportion->SetDoubleValue(counts.mP1);
    mSample2Proportion->SetDoubleValue(counts.mP2);
    return counts;
}

std::unique_ptr<zan_CTextNugget> zo_CProportionPair::MakeCategoryNugget(int32_t iSample) const {
    // Any number other than 1 gives the second sample's nugget.
    if (iSample == 1)
        return std::make_unique<zo_CCategoryChoiceNugget>(mCat1Index, mEngine1.get(), mCategory1, true);
    return std::make_unique<zo_CCategoryChoiceNugget>(mCat2Index, mEngine2.get(), mCategory2, true);
}

std::array<zo_COperand*, 12> zo_CProportionPair::PrivStored() const {
    // This order is the stream layout: size, writing and reading all walk this list, so moving an
    // entry makes data written earlier read into the wrong operands. It differs from the order in
    // which the constructor registers them, with mCategory2 at the very end.
    return {mCount1,           mCount2,    mAttribute1,        mAttribute2,        mCategory1,
            mCat1Index,        mCat2Index, mSample1Proportion, mSample2Proportion, mCountInCategory1,
            mCountInCategory2, mCategory2};
}

int32_t zo_CProportionPair::GetLevelSize() const {
    int32_t size = 0;
    for (const zo_COperand* operand : PrivStored())
        size += operand->GetStreamedSize();
    return size;
}

void zo_CProportionPair::WriteLevel(zan_CWriteStream& ioStream) const {
    for (const zo_COperand* operand : PrivStored())
        operand->WriteTo(ioStream);
}

void zo_CProportionPair::ReadLevel(zan_CReadStream& ioStream) {
    for (zo_COperand* operand : PrivStored()) {
        operand->ReadFrom(ioStream);
        // The four count operands are the formula values here; the others fail the cast and need
        // no check.
        if (auto* value = dynamic_cast<zo_CFormulaValue*>(operand))
            value->GetFormula().Check();
        // mCategory2 is last in the list, so it takes the first sample's category here before its
        // own record is read.
        if (operand == mCategory1)
            mCategory2->SetValue(mCategory1->GetValue());
    }
}
