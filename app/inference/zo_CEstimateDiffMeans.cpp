// The estimate kind "Difference of Means".
#include "zo_CEstimateDiffMeans.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

constexpr int32_t kTextList = 850;
constexpr int32_t kValueList = 843;

} // namespace

zo_CEstimateDiffMeans::zo_CEstimateDiffMeans(uint32_t iContext) : zo_CStatEstimate(iContext) {
    auto attribute1 = std::make_unique<zo_COperand>(kNameList, 4, kValueList, 8, 4, true);
    auto attribute2 = std::make_unique<zo_COperand>(kNameList, 5, kValueList, 9, 4, true);
    auto cat1 = std::make_unique<zo_COperand>(kNameList, 66, zan_CString(), 4, true);
    auto cat2 = std::make_unique<zo_COperand>(kNameList, 67, zan_CString(), 4, true);
    std::unique_ptr<zo_CFormulaValue> count1(MakeFormulaValue(kNameList, 7, zan_CString("20"), 3));
    std::unique_ptr<zo_CFormulaValue> count2(MakeFormulaValue(kNameList, 8, zan_CString("20"), 3));
    std::unique_ptr<zo_CFormulaValue> mean1(MakeFormulaValue(kNameList, 10, zan_CString("100"), 1));
    std::unique_ptr<zo_CFormulaValue> mean2(MakeFormulaValue(kNameList, 11, zan_CString("110"), 1));
    std::unique_ptr<zo_CFormulaValue> sd1(MakeFormulaValue(kNameList, 14, zan_CString("10"), 2));
    std::unique_ptr<zo_CFormulaValue> sd2(MakeFormulaValue(kNameList, 15, zan_CString("15"), 2));
    auto error1 = std::make_unique<zo_COperand>(kNameList, 17, zan_CString(), 2, true);
    auto error2 = std::make_unique<zo_COperand>(kNameList, 18, zan_CString(), 2, true);
    zo_CAttributeValue unpooled;
    unpooled.SetInteger(1);
    auto pooling = std::make_unique<zo_COperand>(kNameList, 75, unpooled, 4, true);
    std::unique_ptr<zo_CFormulaValue> difference(MakeFormulaValue(kNameList, 12, zan_CString("95"), 3));
    const auto add = [this](auto& ioField, auto& ioMade) {
        ioField = ioMade.release();
        AddOperand(ioField, true);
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
    add(mDifference, difference);
}

zo_CEstimateDiffMeans::~zo_CEstimateDiffMeans() = default;

std::unique_ptr<zo_CStatTest> zo_CEstimateDiffMeans::Create(uint32_t iContext) {
    return std::make_unique<zo_CEstimateDiffMeans>(iContext);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CEstimateDiffMeans::CreateEngine() {
    return mSamples.CreateEngine(GetContext(), GetSource());
}

void zo_CEstimateDiffMeans::SetSource(zo_CStatTestNode* iNode) {
    zo_CStatEstimate::SetSource(iNode);
    mSamples.SetSource(iNode);
}

void zo_CEstimateDiffMeans::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    if (iSlot == 1)
        mSamples.SetSecondAttribute(GetSource(), iReference);
    zo_CStatEstimate::SetSlot(iSlot, iReference);
}

void zo_CEstimateDiffMeans::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    if (iSlot <= 1)
        oItem = 5 + static_cast<int32_t>(iSlot);
}

void zo_CEstimateDiffMeans::GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    if (iSlot <= 1)
        oItem = iSlot == 0 ? 15 : 17;
}

int32_t zo_CEstimateDiffMeans::CheckAttributes() {
    const int32_t problem = mSamples.CheckSlots(*this);
    return problem != 0 ? problem : zo_CStatEstimate::CheckAttributes();
}

int32_t zo_CEstimateDiffMeans::GetAttributeMessageItem() const {
    const int32_t problem = GetProblem();
    return problem >= 1 && problem <= 3 ? problem - 1 : 0;
}

void zo_CEstimateDiffMeans::Compute() {
    if (HasDataSource()) {
        CopySlotNameTo(0, *mAttribute1);
        CopySlotNameTo(1, *mAttribute2);
        mSamples.Collect(*GetEngine(), *GetSource(), GetSlot(0),
                         {mCount1, mMean1, mStdDev1, mCount2, mMean2, mStdDev2}, *mCat1Name, *mCat2Name);
    }
    const double m1 = mMean1->GetValue().GetDouble();
    const double m2 = mMean2->GetValue().GetDouble();
    const double s1 = GuardNonNegative(mStdDev1->GetValue().GetDouble());
    const double s2 = GuardNonNegative(mStdDev2->GetValue().GetDouble());
    const double n1 = GuardCount(mCount1->GetValue().GetDouble());
    const double n2 = GuardCount(mCount2->GetValue().GetDouble());
    mStdError1->SetDoubleValue(StandardErrorOf(s1, n1));
    mStdError2->SetDoubleValue(StandardErrorOf(s2, n2));
    const double level = mConfidence->GetValue().GetDouble() / 100.0;
    const double v1 = s1 * s1 / n1;
    const double v2 = s2 * s2 / n2;
    double df = zo_DomainErrorValue();
    switch (mPoolingChoice->GetValue().GetInteger()) {
    case 0:
        df = n1 + n2 - 2.0;
        break;
    case 1:
        df = (v1 + v2) * (v1 + v2) / (v2 * v2 / (n2 - 1.0) + v1 * v1 / (n1 - 1.0));
        break;
    default:
        break;
    }
    const double half = CriticalT(df, level) * std::sqrt(v1 + v2);
    const double difference = m1 - m2;
    mDifference->SetDoubleValue(difference);
    mLowerBound->SetDoubleValue(difference - half);
    mUpperBound->SetDoubleValue(difference + half);
    mConfidenceWidth->SetDoubleValue(half);
}

void zo_CEstimateDiffMeans::PrivFill(zo_CReportTemplate& ioReport,
                                     std::initializer_list<zo_COperand*> iOperands) {
    int32_t placeholder = 0;
    for (zo_COperand* operand : iOperands) {
        ++placeholder;
        if (operand == mConfidence) {
            AddFixedFormulaNugget(placeholder, mConfidence, ioReport);
        } else if (operand == mPoolingChoice) {
            ioReport.InsertNugget(placeholder, std::make_unique<zo_CResourceChoiceNugget>(
                                                   mPoolingChoice, kWordList, 24, 2, true));
        } else if (auto* value = dynamic_cast<zo_CFormulaValue*>(operand);
                   value != nullptr && value != mDifference) {
            AddFormulaNugget(placeholder, value, ioReport, true, false);
        } else {
            const bool input = operand == mAttribute1 || operand == mAttribute2 || operand == mCat1Name ||
                               operand == mCat2Name;
            AddValueNugget(placeholder, operand, ioReport, input, !input, -1, false);
        }
    }
}

void zo_CEstimateDiffMeans::BuildVerboseReport() {
    zo_COperand* const a1 = mAttribute1;
    zo_COperand* const a2 = mAttribute2;
    if (IsGrouped()) {
        zo_COperand* const c1 = mCat1Name;
        zo_COperand* const c2 = mCat2Name;
        zo_CReportTemplate report(kTextList, 12, VerboseText());
        PrivFill(report, {a1,
                          a2,
                          c1,
                          c2,
                          a2,
                          c1,
                          mCount1,
                          a2,
                          c2,
                          mCount2,
                          a1,
                          a2,
                          c1,
                          mMean1,
                          a1,
                          a2,
                          c2,
                          mMean2,
                          a1,
                          a2,
                          c1,
                          mStdDev1,
                          a1,
                          a2,
                          c2,
                          mStdDev2,
                          a1,
                          a2,
                          c1,
                          mStdError1,
                          a1,
                          a2,
                          c2,
                          mStdError2,
                          mPoolingChoice,
                          mConfidence,
                          a1,
                          a2,
                          c1,
                          a1,
                          a2,
                          c2,
                          mDifference,
                          mConfidenceWidth,
                          mLowerBound,
                          mUpperBound,
                          mConfidence});
        return;
    }
    zo_CReportTemplate report(kTextList, 7, VerboseText());
    PrivFill(report, {a1,
                      a2,
                      a1,
                      mCount1,
                      a2,
                      mCount2,
                      a1,
                      mMean1,
                      a2,
                      mMean2,
                      a1,
                      mStdDev1,
                      a2,
                      mStdDev2,
                      a1,
                      mStdError1,
                      a2,
                      mStdError2,
                      mPoolingChoice,
                      mConfidence,
                      a1,
                      a2,
                      mDifference,
                      mConfidenceWidth,
                      mLowerBound,
                      mUpperBound,
                      mConfidence});
}

void zo_CEstimateDiffMeans::BuildTerseReport() {
    zo_COperand* const a1 = mAttribute1;
    zo_COperand* const a2 = mAttribute2;
    if (IsGrouped()) {
        zo_CReportTemplate report(kTextList, 16, TerseText());
        PrivFill(report, {a1,
                          a2,
                          mCat1Name,
                          a2,
                          mCat2Name,
                          mCat1Name,
                          mCat2Name,
                          mCount1,
                          mCount2,
                          mMean1,
                          mMean2,
                          mStdDev1,
                          mStdDev2,
                          mStdError1,
                          mStdError2,
                          mConfidence,
                          mPoolingChoice,
                          mDifference,
                          mConfidenceWidth,
                          mLowerBound,
                          mUpperBound});
        return;
    }
    zo_CReportTemplate report(kTextList, 10, TerseText());
    PrivFill(report,
             {a1, a2, a1, a2, mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2, mStdError1, mStdError2,
              mConfidence, mPoolingChoice, mDifference, mConfidenceWidth, mLowerBound, mUpperBound});
}

std::array<zo_COperand*, 9> zo_CEstimateDiffMeans::PrivStoredOperands() const {
    return {mAttribute1, mAttribute2, mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2, mPoolingChoice};
}

int32_t zo_CEstimateDiffMeans::GetLevelSize() const {
    int32_t size = 0;
    for (const zo_COperand* operand : PrivStoredOperands())
        size += operand->GetStreamedSize();
    return size;
}

void zo_CEstimateDiffMeans::WriteLevel(zan_CWriteStream& ioStream) const {
    for (const zo_COperand* operand : PrivStoredOperands())
        operand->WriteTo(ioStream);
}

void zo_CEstimateDiffMeans::ReadLevel(zan_CReadStream& ioStream) {
    zan_CNotifierBracketGuard guard(this);
    for (zo_COperand* operand : PrivStoredOperands()) {
        operand->ReadFrom(ioStream);
        if (auto* value = dynamic_cast<zo_CFormulaValue*>(operand))
            value->GetFormula().Check();
    }
}
