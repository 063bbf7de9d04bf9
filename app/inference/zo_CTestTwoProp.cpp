// The test kind "Compare Proportions".
#include "zo_CTestTwoProp.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "app/data/zo_DataCodes.h"

#include <cmath>
#include <memory>

namespace {

constexpr int32_t kDensityList = 837;
constexpr int32_t kTextList = 844;
constexpr int32_t kChoiceList = 843;
constexpr double kMissing = zo_CAttributeValue::kMissingDouble;

// Wraps the boolean in an attribute value, the form in which an operand takes it.
void SetFlag(zo_COperand& ioOperand, bool iValue) {
    zo_CAttributeValue flag;
    flag.SetBoolean(iValue);
    ioOperand.SetValue(flag);
}

} // namespace

// mWhichStat holds the statistic's displayed name; Compute writes it again on every run.
zo_CTestTwoProp::zo_CTestTwoProp(uint32_t iContext) : zo_LTwoProportionsKind(iContext) {
    auto which = std::make_unique<zo_COperand>(kNameList, 36, kWordList, 12, 2, true);
    mWhichStat = which.release();
    AddOperand(mWhichStat, false);
    AddNormalResults();
}

zo_CTestTwoProp::~zo_CTestTwoProp() = default;

std::unique_ptr<zo_CStatTest> zo_CTestTwoProp::Create(uint32_t iContext) {
    return std::make_unique<zo_CTestTwoProp>(iContext);
}

// A failed lookup yields an empty string, so the caller never keeps stale text.
void zo_CTestTwoProp::GetDensityFormula(zan_CString& oText) const {
    if (!zan_CStringList(kDensityList).TryGetItem(7, oText))
        oText = zan_CString();
}

// Only the four counts are listened to here, since they are the formula values that the samples
// can have typed in.
void zo_CTestTwoProp::ListenToFormulas(zan_MReceiver& ioReceiver) {
    for (zo_CFormulaValue* value :
         {mSamples.mCount1, mSamples.mCount2, mSamples.mCountInCategory1, mSamples.mCountInCategory2})
        ioReceiver.ListenTo(value, zo_kNamespaceDataChanged);
}

// Both slots share one prompt. For a slot above 1 the list is still set, but oItem stays as the
// caller passed it.
void zo_CTestTwoProp::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    if (iSlot <= 1)
        oItem = 37;
}

// The range suits a standard normal curve: less than 0.0001 of its area lies beyond 4 on either
// side together.
void zo_CTestTwoProp::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    oLower = -4.0;
    oUpper = 4.0;
    zan_CStringList(kWordList).GetItem(12, oLabel);
}

void zo_CTestTwoProp::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    zo_CStatTestHypothesis::GetYAxisDefaults(oLower, oUpper, oLabel);
    // Must follow the base call, which receives the same reference. The standard normal peak is
    // about 0.399, so 0.4 just holds the curve.
    oUpper = 0.4;
}

// Counts the samples, decides whether the normal approximation holds, then publishes the
// statistic, p-value, tail bounds, shading flags and warning together. z and p start as missing
// and stay so when the approximation is refused.
void zo_CTestTwoProp::Compute() {
    const zo_CProportionPair::SCounts counts = CountSamples();
    SetUsingNormal(counts);
    const bool normal = counts.AllowsNormal();
    double z = kMissing;
    double p = kMissing;
    const int32_t choice = GetChoice()->GetValue().GetInteger();
    zan_CString text;
    if (normal) {
        // Clears the warning that an earlier run with smaller samples may have left.
        mWarning->SetTextValue(zan_CString());
        // The null hypothesis gives both populations one proportion, so the samples are merged to
        // estimate it. For 40 of 100 against 30 of 100, pooled is 0.35, the standard error is
        // 0.0675 and z is 1.48.
        const double pooled = (counts.mX1 + counts.mX2) / (counts.mN1 + counts.mN2);
        z = (counts.mP1 - counts.mP2) / std::sqrt(pooled * (1 - pooled) * (1 / counts.mN1 + 1 / counts.mN2));
        // Each tail computed as itself: no 1 - P loses the far tail.
        switch (choice) {
        // Choice 0 takes the area below z, and the missing upper bound marks that there is no
        // region on that side.
        case 0:
            p = zan_Ndtr(z);
            GetLower()->SetDoubleValue(z);
            GetUpper()->SetDoubleValue(kMissing);
            break;
        case 1:
            // Doubling the tail at -|z| gives the same result for either sign: z = 1.48 and z =
            // -1.48 both give about 0.14. The bounds use |z| too, which keeps the lower one below
            // the upper one.
            p = 2 * zan_Ndtr(-std::fabs(z));
            GetLower()->SetDoubleValue(-std::fabs(z));
            GetUpper()->SetDoubleValue(std::fabs(z));
            break;
        case 2:
            // By symmetry the area above z equals the area below -z. At z = 9 this still gives
            // about 1e-19, where subtracting from 1 would round to 0.
            p = zan_Ndtr(-z);
            GetLower()->SetDoubleValue(kMissing);
            GetUpper()->SetDoubleValue(z);
            break;
        default:
            break;
        }
    } else {
        // Without a statistic there is no tail region, so bounds from an earlier run are removed.
        GetLower()->SetDoubleValue(kMissing);
        GetUpper()->SetDoubleValue(kMissing);
        zan_CStringList(kWordList).GetItem(19, text);
        mWarning->SetTextValue(text);
    }
    // The string may still hold the warning text, so the statistic's name is fetched only after
    // the warning has been stored.
    zan_CStringList(kWordList).GetItem(12, text);
    mStatValue->SetDoubleValue(z);
    mWhichStat->SetTextValue(text);
    // Choice 0 shades only the lower tail, 2 only the upper and 1 both. Any other value leaves the
    // flags as they were.
    if (choice >= 0 && choice <= 2) {
        SetFlag(*GetShadeLower(), choice != 2);
        SetFlag(*GetShadeUpper(), choice != 0);
    }
    GetPValue()->SetDoubleValue(p);
}

// The first number in each call is the position in the template text, so it has to match list 844
// item 45. Attributes and categories recur because the text names each sample more than once.
void zo_CTestTwoProp::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 45, VerboseText());
    AddValueNugget(1, mSamples.mAttribute1, report, true, false, -1, false);
    AddFormulaNugget(2, mSamples.mCountInCategory1, report, true, false);
    AddFormulaNugget(3, mSamples.mCount1, report, true, false);
    AddValueNugget(4, mSamples.mSample1Proportion, report, false, true, -1, false);
    report.InsertNugget(5, mSamples.MakeCategoryNugget(1));
    AddValueNugget(6, mSamples.mAttribute2, report, true, false, -1, false);
    AddFormulaNugget(7, mSamples.mCountInCategory2, report, true, false);
    AddFormulaNugget(8, mSamples.mCount2, report, true, false);
    AddValueNugget(9, mSamples.mSample2Proportion, report, false, true, -1, false);
    report.InsertNugget(10, mSamples.MakeCategoryNugget(2));
    report.InsertNugget(11, mSamples.MakeCategoryNugget(1));
    AddValueNugget(12, mSamples.mAttribute1, report, true, false, -1, false);
    report.InsertNugget(13, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    report.InsertNugget(14, mSamples.MakeCategoryNugget(2));
    AddValueNugget(15, mSamples.mAttribute2, report, true, false, -1, false);
    AddValueNugget(16, mWhichStat, report, false, true, -1, false);
    AddValueNugget(17, mStatValue, report, false, true, 4, false);
    AddValueNugget(18, mWhichStat, report, false, true, -1, false);
    report.InsertNugget(19, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 5, 3, true));
    AddPValueNugget(20, GetPValue(), report, false, true);
    // Empty after a normal run, so this position then adds no text.
    AddValueNugget(21, mWarning, report, false, true, -1, false);
}

// Draws on the same operands as the verbose report but in another order: the hypothesis takes
// positions 1 to 9, the samples 10 to 19 and the results the rest.
void zo_CTestTwoProp::BuildTerseReport() {
    zo_CReportTemplate report(kTextList, 48, TerseText());
    report.InsertNugget(1, mSamples.MakeCategoryNugget(1));
    AddValueNugget(2, mSamples.mAttribute1, report, true, false, -1, false);
    report.InsertNugget(3, mSamples.MakeCategoryNugget(2));
    AddValueNugget(4, mSamples.mAttribute2, report, true, false, -1, false);
    report.InsertNugget(5, mSamples.MakeCategoryNugget(1));
    AddValueNugget(6, mSamples.mAttribute1, report, true, false, -1, false);
    report.InsertNugget(7, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    report.InsertNugget(8, mSamples.MakeCategoryNugget(2));
    AddValueNugget(9, mSamples.mAttribute2, report, true, false, -1, false);
    AddFormulaNugget(10, mSamples.mCountInCategory1, report, true, false);
    AddFormulaNugget(11, mSamples.mCount1, report, true, false);
    AddValueNugget(12, mSamples.mSample1Proportion, report, false, true, -1, false);
    AddValueNugget(13, mSamples.mAttribute1, report, true, false, -1, false);
    report.InsertNugget(14, mSamples.MakeCategoryNugget(1));
    AddFormulaNugget(15, mSamples.mCountInCategory2, report, true, false);
    AddFormulaNugget(16, mSamples.mCount2, report, true, false);
    AddValueNugget(17, mSamples.mSample2Proportion, report, false, true, -1, false);
    AddValueNugget(18, mSamples.mAttribute2, report, true, false, -1, false);
    report.InsertNugget(19, mSamples.MakeCategoryNugget(2));
    AddValueNugget(20, mWhichStat, report, false, true, -1, false);
    AddValueNugget(21, mStatValue, report, false, true, 4, false);
    AddPValueNugget(22, GetPValue(), report, false, true);
    AddValueNugget(23, mWarning, report, false, true, -1, false);
}

int32_t zo_CTestTwoProp::GetLevelSize() const {
    return mSamples.GetLevelSize();
}

void zo_CTestTwoProp::WriteLevel(zan_CWriteStream& ioStream) const {
    mSamples.WriteLevel(ioStream);
}

// Reads through the base's ReadSamples, while size and writing go straight to mSamples; all three
// must agree on the same layout. The statistic's name is not part of this level, as Compute sets
// it.
void zo_CTestTwoProp::ReadLevel(zan_CReadStream& ioStream) {
    ReadSamples(ioStream);
}
