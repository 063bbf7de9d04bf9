// The base of the interval-estimate kinds.
#include "zo_CStatEstimate.h"

#include "zo_CFormulaValue.h"

#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "app/data/zo_DataCodes.h"

#include <memory>

// Builds the five operands that the interval estimates share, two formula values and three
// results, and adds them to the operand list kept by the base. The bounds and the width start as
// missing values and are not part of this level's record. Size, write and read all go through the
// sample count first and the confidence second, so a change to one of the three has to be made in
// the other two.
zo_CStatEstimate::zo_CStatEstimate(uint32_t iContext) : zo_CStatTest(iContext)
{
    const double missing = zo_CAttributeValue::kMissingDouble;
    std::unique_ptr<zo_CFormulaValue> count(MakeFormulaValue(kNameList, 6, zan_CString("20"), 4));
    std::unique_ptr<zo_CFormulaValue> confidence(MakeFormulaValue(kNameList, 33, zan_CString("95"), 4));
    auto lower = std::make_unique<zo_COperand>(kNameList, 20, missing, 1, true);
    auto upper = std::make_unique<zo_COperand>(kNameList, 21, missing, 1, true);
    auto width = std::make_unique<zo_COperand>(kNameList, 22, missing, 2, true);
    // All five operands exist before the first release, so an exception while making one of them
    // still frees the others.
    mSampleCount = count.release();
    AddOperand(mSampleCount, true);
    mConfidence = confidence.release();
    AddOperand(mConfidence, true);
    mUpperBound = upper.release();
    AddOperand(mUpperBound, true);
    mLowerBound = lower.release();
    AddOperand(mLowerBound, true);
    mConfidenceWidth = width.release();
    AddOperand(mConfidenceWidth, true);
}

// Deletes none of the operand members, which are plain pointers given up to AddOperand.
zo_CStatEstimate::~zo_CStatEstimate() = default;

void zo_CStatEstimate::ListenToFormulas(zan_MReceiver& ioReceiver)
{
    ioReceiver.ListenTo(mConfidence, zo_kNamespaceDataChanged);
}

int32_t zo_CStatEstimate::GetLevelSize() const
{
    return mSampleCount->GetStreamedSize() + mConfidence->GetStreamedSize();
}

void zo_CStatEstimate::WriteLevel(zan_CWriteStream& ioStream) const
{
    mSampleCount->WriteTo(ioStream);
    mConfidence->WriteTo(ioStream);
}

void zo_CStatEstimate::ReadLevel(zan_CReadStream& ioStream)
{
    // Declared first, the guard closes last, after both reads and the formula check.
    zan_CNotifierBracketGuard guard(this);
    mSampleCount->ReadFrom(ioStream);
    mConfidence->ReadFrom(ioStream);
    mConfidence->GetFormula().Check();
}
