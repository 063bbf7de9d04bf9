// The estimate kind "Difference of Proportions".
#include "zo_CEstimateDiffProps.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"

#include "app/data/zo_ErrorValues.h"
#include "app/distributions/zan_USpecialFunctions.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Estimates the difference of two proportions with a normal approximation interval. Compute counts
// both samples, records whether the approximation is allowed, and stores the difference, the
// bounds and half width, and a warning text in operands. The report builders place those operands
// with the sample names, categories and counts from mSamples. Counts go in as formula nuggets,
// proportions and results as plain value nuggets.
constexpr int32_t kTextList = 850;
constexpr double kMissing = zo_CAttributeValue::kMissingDouble;

} // namespace

zo_CEstimateDiffProps::zo_CEstimateDiffProps(uint32_t iContext) : zo_LTwoProportionsKind(iContext) {
    AddNormalResults();
}

zo_CEstimateDiffProps::~zo_CEstimateDiffProps() = default;

std::unique_ptr<zo_CStatTest> zo_CEstimateDiffProps::Create(uint32_t iContext) {
    return std::make_unique<zo_CEstimateDiffProps>(iContext);
}

// Slot 0 gives item 21 and slot 1 gives item 22; higher slots leave oItem untouched.
void zo_CEstimateDiffProps::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    if (iSlot <= 1)
        oItem = 21 + static_cast<int32_t>(iSlot);
}

void zo_CEstimateDiffProps::Compute() {
    const zo_CProportionPair::SCounts counts = CountSamples();
    // The confidence is read before usingNormal is set: a formula of it that reads the flag sees the last one.
    const double level = mConfidence->GetValue().GetDouble() * 0.01;
    SetUsingNormal(counts);
    const bool normal = counts.AllowsNormal();
    // Both bounds stay missing when the normal approximation isn't allowed, while the difference
    // itself is still reported.
    double lower = kMissing;
    double upper = kMissing;
    zan_CString warning;
    if (normal) {
        // The quantile's probability (1 + level) / 2 lies in [0, 1] for a confidence in [-100, 100]: a
        // negative one gives a lower bound above the upper, and -100 the whole support the other way round.
        if (level >= -1 && level <= 1) {
            // The standard error uses each sample's own proportion, not a common one. For 0.6 and
            // 0.5 with 100 cases each it is sqrt(0.0024 + 0.0025) = 0.07.
            const double se = std::sqrt(counts.mP1 * (1 - counts.mP1) / counts.mN1 +
                                        counts.mP2 * (1 - counts.mP2) / counts.mN2);
            // A level of 0.95 leaves 0.025 in each tail, so z is about 1.96; with a difference of
            // 0.1 and an error of 0.07 the bounds are about -0.037 and 0.237.
            const double tail = (1 - level) * 0.5;
            // The ends are handled apart because the normal quantile is infinite there. A
            // confidence of 100 has tail 0 and z = +infinity; one of -100 has tail 1 and z =
            // -infinity.
            const double z = tail <= 0   ? std::numeric_limits<double>::infinity()
                             : tail >= 1 ? -std::numeric_limits<double>::infinity()
                                         : -zan_Ndtri(tail);
            const double difference = counts.mP1 - counts.mP2;
            // At level 0 the interval shrinks to the difference itself, so both bounds are set to
            // it directly and no rounding in z can part them.
            lower = level == 0 ? difference : difference - z * se;
            upper = level == 0 ? difference : difference + z * se;
        } else {
            // A confidence outside [-100, 100] has no interval.
            lower = zo_DomainErrorValue();
            upper = lower;
        }
    } else {
        zan_CStringList(kWordList).GetItem(20, warning);
    }
    // Set on every run: when the approximation is allowed the text is empty, which clears a
    // warning left by an earlier run.
    mWarning->SetTextValue(warning);
    mStatValue->SetDoubleValue(counts.mP1 - counts.mP2);
    // Half the distance between the bounds, about 0.137 in the example above. It turns negative
    // along with the confidence, since the bounds then change places.
    mConfidenceWidth->SetDoubleValue((upper - lower) * 0.5);
    mLowerBound->SetDoubleValue(lower);
    mUpperBound->SetDoubleValue(upper);
}

void zo_CEstimateDiffProps::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 23, VerboseText());
    // Made in this order, the live list holds both names first, then each sample's name and counts.
    report.InsertNugget(2, mSamples.MakeCategoryNugget(1));
    // The placeholder number decides where a nugget appears and the call order decides its place
    // in the live list, so sorting these calls by number would change that list.
    AddValueNugget(1, mSamples.mAttribute1, report, true, false, -1, false);
    report.InsertNugget(4, mSamples.MakeCategoryNugget(2));
    AddValueNugget(3, mSamples.mAttribute2, report, true, false, -1, false);
    AddValueNugget(8, mSamples.mAttribute1, report, true, false, -1, false);
    AddFormulaNugget(5, mSamples.mCountInCategory1, report, true, false);
    AddFormulaNugget(6, mSamples.mCount1, report, true, false);
    AddValueNugget(7, mSamples.mSample1Proportion, report, false, true, -1, false);
    report.InsertNugget(9, mSamples.MakeCategoryNugget(1));
    AddValueNugget(13, mSamples.mAttribute2, report, true, false, -1, false);
    AddFormulaNugget(10, mSamples.mCountInCategory2, report, true, false);
    AddFormulaNugget(11, mSamples.mCount2, report, true, false);
    AddValueNugget(12, mSamples.mSample2Proportion, report, false, true, -1, false);
    report.InsertNugget(14, mSamples.MakeCategoryNugget(2));
    AddFixedFormulaNugget(16, mConfidence, report);
    AddValueNugget(17, mStatValue, report, false, true, -1, false);
    AddValueNugget(18, mConfidenceWidth, report, false, true, -1, false);
    AddValueNugget(19, mLowerBound, report, false, true, -1, false);
    AddValueNugget(20, mUpperBound, report, false, true, -1, false);
    AddFixedFormulaNugget(21, mConfidence, report);
    // The warning stands at 15, ahead of the confidence and the results in the numbering, yet is
    // added last and so comes last in the live list.
    AddValueNugget(15, mWarning, report, false, true, -1, false);
}

// Here the calls run in placeholder order from 1 to 16, with the counts ahead of the names and the
// warning at the end.
void zo_CEstimateDiffProps::BuildTerseReport() {
    zo_CReportTemplate report(kTextList, 26, TerseText());
    AddFormulaNugget(1, mSamples.mCountInCategory1, report, true, false);
    AddFormulaNugget(2, mSamples.mCount1, report, true, false);
    AddValueNugget(3, mSamples.mSample1Proportion, report, false, true, -1, false);
    AddValueNugget(4, mSamples.mAttribute1, report, true, false, -1, false);
    report.InsertNugget(5, mSamples.MakeCategoryNugget(1));
    AddFormulaNugget(6, mSamples.mCountInCategory2, report, true, false);
    AddFormulaNugget(7, mSamples.mCount2, report, true, false);
    AddValueNugget(8, mSamples.mSample2Proportion, report, false, true, -1, false);
    AddValueNugget(9, mSamples.mAttribute2, report, true, false, -1, false);
    report.InsertNugget(10, mSamples.MakeCategoryNugget(2));
    AddFixedFormulaNugget(11, mConfidence, report);
    AddValueNugget(12, mStatValue, report, false, true, -1, false);
    AddValueNugget(13, mConfidenceWidth, report, false, true, -1, false);
    AddValueNugget(14, mLowerBound, report, false, true, -1, false);
    AddValueNugget(15, mUpperBound, report, false, true, -1, false);
    AddValueNugget(16, mWarning, report, false, true, -1, false);
}

// This kind reads no fields of its own after the samples; Compute sets the results from them.
void zo_CEstimateDiffProps::ReadLevel(zan_CReadStream& ioStream) {
    ReadSamples(ioStream);
}
