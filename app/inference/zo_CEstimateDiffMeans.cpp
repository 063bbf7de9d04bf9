// The estimate kind "Difference of Means".
#include "zo_CEstimateDiffMeans.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

// Estimates the difference of two means with a Student t interval. Compute reads the sample
// summaries, the confidence and the pooling choice, and stores the difference, both bounds and the
// half width in operands. The report builders then pass those operands as ordered lists to
// PrivFill, which turns each into a nugget suited to its role. Streaming is handed to the sample
// code of the base.
constexpr int32_t kTextList = 850;

} // namespace

zo_CEstimateDiffMeans::zo_CEstimateDiffMeans(uint32_t iContext) : zo_LTwoMeansKind(iContext) {
    std::unique_ptr<zo_CFormulaValue> difference(MakeFormulaValue(kNameList, 12, zan_CString("95"), 3));
    // From here the class keeps a plain pointer for Compute and PrivFill; its defaulted destructor
    // doesn't delete the value.
    mDifference = difference.release();
    AddOperand(mDifference, true);
}

zo_CEstimateDiffMeans::~zo_CEstimateDiffMeans() = default;

std::unique_ptr<zo_CStatTest> zo_CEstimateDiffMeans::Create(uint32_t iContext) {
    return std::make_unique<zo_CEstimateDiffMeans>(iContext);
}

// Slot 0 gives item 5 and slot 1 gives item 6; for higher slots oItem is left as the caller set
// it.
void zo_CEstimateDiffMeans::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    if (iSlot <= 1)
        oItem = 5 + static_cast<int32_t>(iSlot);
}

void zo_CEstimateDiffMeans::Compute() {
    const auto [m1, m2, s1, s2, n1, n2] = CollectSamples();
    // The confidence is held as a percentage, so 95 becomes 0.95.
    const double level = mConfidence->GetValue().GetDouble() / 100.0;
    // Squared standard errors of the two means. With s1 = 2, n1 = 10, s2 = 3, n2 = 12 they are 0.4
    // and 0.75, and the Welch case below turns them into about 19.19 degrees of freedom. A pooling
    // choice other than 0 or 1 passes the domain error value on to CriticalT.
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
    // Half is the margin on either side of the difference. For variances 0.4 and 0.75 the root is
    // about 1.072, so a critical value of 2 gives 2.145; means of 10 and 8 then have the bounds
    // -0.145 and 4.145.
    const double half = CriticalT(df, level) * std::sqrt(v1 + v2);
    const double difference = m1 - m2;
    mDifference->SetDoubleValue(difference);
    mLowerBound->SetDoubleValue(difference - half);
    mUpperBound->SetDoubleValue(difference + half);
    // Despite its name this operand receives the half width, the number written after a plus-minus
    // sign, and not upper minus lower.
    mConfidenceWidth->SetDoubleValue(half);
}

// The position in the list is the placeholder number, so an operand named several times gets a
// nugget at each place, and adding or dropping one entry shifts all that follow. The lists must
// therefore match their templates entry for entry.
void zo_CEstimateDiffMeans::PrivFill(zo_CReportTemplate& ioReport,
                                     std::initializer_list<zo_COperand*> iOperands) {
    int32_t placeholder = 0;
    for (zo_COperand* operand : iOperands) {
        ++placeholder;
        // The tests run from special to general: confidence and pooling choice are picked out by
        // identity before the cast gathers the remaining formula values.
        if (operand == mConfidence) {
            AddFixedFormulaNugget(placeholder, mConfidence, ioReport);
        } else if (operand == mPoolingChoice) {
            ioReport.InsertNugget(placeholder, std::make_unique<zo_CResourceChoiceNugget>(
                                                   mPoolingChoice, kWordList, 24, 2, true));
        } else if (auto* value = dynamic_cast<zo_CFormulaValue*>(operand);
                   value != nullptr && value != mDifference) {
            AddFormulaNugget(placeholder, value, ioReport, true, false);
        } else {
            // Attribute and category names are flagged as input; whatever else gets this far, such
            // as the difference, is flagged as a result.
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
        // Fills 47 placeholders. The response a1, the grouping attribute a2 and a category
        // together name a sample, so these three recur before the means, deviations and errors;
        // the counts need just a2 and the category.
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
    // Fills 27 placeholders; each summary follows the name of its own attribute, as a sample is an
    // attribute here.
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
        // Fills 21 placeholders. The confidence comes before the pooling choice in the terse lists
        // and after it in the verbose ones, so the tails of the lists aren't interchangeable.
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
    // Fills 18 placeholders: four names, eight summaries, the two settings and four results.
    PrivFill(report,
             {a1, a2, a1, a2, mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2, mStdError1, mStdError2,
              mConfidence, mPoolingChoice, mDifference, mConfidenceWidth, mLowerBound, mUpperBound});
}

int32_t zo_CEstimateDiffMeans::GetLevelSize() const {
    return GetSamplesLevelSize();
}

// The difference isn't written at this level, since Compute sets it from the samples. GetLevelSize
// has to keep matching what is written here.
void zo_CEstimateDiffMeans::WriteLevel(zan_CWriteStream& ioStream) const {
    WriteSamples(ioStream);
}

void zo_CEstimateDiffMeans::ReadLevel(zan_CReadStream& ioStream) {
    zan_CNotifierBracketGuard guard(this);
    ReadSamples(ioStream);
}
