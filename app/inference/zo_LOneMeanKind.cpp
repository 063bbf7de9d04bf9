// The base of the two kinds over one sample's mean.
#include "zo_LOneMeanKind.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_UAnalysis.h"

#include <memory>

namespace {

// Supplies a kind over one sample's mean with its operands, slot check, summaries and report
// values. AddSampleOperands has to run first, because the other steps go through the four operand
// pointers it sets, which are null until then. CollectSample refills the summary operands from the
// cases when there is a data source and otherwise takes what they already hold, then hands back
// guarded copies for the kind's arithmetic.
constexpr int32_t kPromptList = 844;
constexpr int32_t kChoiceList = 843;

} // namespace

template <class Base>
void zo_LOneMeanKind<Base>::AddSampleOperands(int32_t iMeanOrderKey, int32_t iStdDevOrderKey,
                                              double iStdError) {
    constexpr int32_t kNames = Base::kNameList;
    auto attribute = std::make_unique<zo_COperand>(kNames, 3, kChoiceList, 1, 4, true);
    std::unique_ptr<zo_CFormulaValue> mean(
        this->MakeFormulaValue(kNames, 9, zan_CString("0.5"), iMeanOrderKey));
    std::unique_ptr<zo_CFormulaValue> sd(
        this->MakeFormulaValue(kNames, 13, zan_CString("1"), iStdDevOrderKey));
    auto error = std::make_unique<zo_COperand>(kNames, 16, iStdError, 2, true);
    // All four operands exist before the first is added, so a throw while making one frees the
    // others. After release the members are plain pointers that free nothing.
    mAttribute = attribute.release();
    this->AddOperand(mAttribute, true);
    mSampleMean = mean.release();
    this->AddOperand(mSampleMean, true);
    mSampleStdDev = sd.release();
    this->AddOperand(mSampleStdDev, true);
    mStdError = error.release();
    this->AddOperand(mStdError, true);
}

template <class Base>
void zo_LOneMeanKind<Base>::GetSlotPrompt(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kPromptList);
    oItem = 0;
}

template <class Base> int32_t zo_LOneMeanKind<Base>::CheckAttributes() {
    // The count is tested first so that GetSlot(0) is not asked for when there is no slot. Without
    // a data source typed summaries serve, and the base alone decides.
    if (this->HasDataSource() && (this->GetSlotCount() == 0 || !this->GetSlot(0).IsResolved()))
        return 1;
    return Base::CheckAttributes();
}

template <class Base>
typename zo_LOneMeanKind<Base>::SSample zo_LOneMeanKind<Base>::CollectSample(zo_CFormulaValue& ioCount,
                                                                             bool iWholeCount) {
    if (this->HasDataSource()) {
        this->CopySlotNameTo(0, *mAttribute);
        zo_UAnalysis::CUnivariateSums sums;
        sums.Clear();
        this->GetEngine()->ComputeAttributeStats(0, sums);
        if (iWholeCount)
            ioCount.SetIntegerValue(sums.mCount);
        else
            ioCount.SetDoubleValue(sums.mCount);
        const double missing = zo_CAttributeValue::kMissingDouble;
        // A sum of 30 over 5 cases gives 6; with no cases the mean is missing rather than 0 / 0.
        mSampleMean->SetDoubleValue(sums.mCount != 0 ? sums.mSum / sums.mCount : missing);
        mSampleStdDev->SetDoubleValue(sums.GetStdDev());
    }
    SSample sample;
    sample.mMean = mSampleMean->GetValue().GetDouble();
    // The guards act on the returned copy, so the operand keeps its own value. The standard error
    // is worked out from the guarded figures.
    sample.mStdDev = Base::GuardNonNegative(mSampleStdDev->GetValue().GetDouble());
    sample.mCount = Base::GuardCount(ioCount.GetValue().GetDouble());
    sample.mStdError = Base::StandardErrorOf(sample.mStdDev, sample.mCount);
    return sample;
}

template <class Base>
void zo_LOneMeanKind<Base>::AddSampleNuggets(zo_CReportTemplate& ioReport, int32_t iFirst,
                                             zo_CFormulaValue* iCount) {
    // With iFirst 3 the count fills placeholder 3, the mean 4, the standard deviation 5 and the
    // standard error 6.
    this->AddFormulaNugget(iFirst, iCount, ioReport, true, false);
    this->AddFormulaNugget(iFirst + 1, mSampleMean, ioReport, true, false);
    this->AddFormulaNugget(iFirst + 2, mSampleStdDev, ioReport, true, false);
    this->AddValueNugget(iFirst + 3, mStdError, ioReport, false, true, -1, false);
}

template class zo_LOneMeanKind<zo_CTTest>;
template class zo_LOneMeanKind<zo_CStatEstimate>;
