// The test kind "Test Proportion".
#include "zo_CTestProp.h"

#include "zo_CCategoryChoiceNugget.h"
#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"
#include "zo_UProportions.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"
#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/text/zan_CNotifyingStringNugget.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include "platform/zan_CMenuItemInstaller.h"
#include "app/data/zo_DataCodes.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Tests a population proportion against a hypothesized one, by the normal approximation for large
// samples and by exact binomial sums for small ones. With a data source, Compute first has the
// nominal engine count the chosen category, and otherwise it uses the typed counts. It then picks
// the method, and the chosen test method returns statistic, p-value and statistic name while
// setting the bounds of the shaded region itself. Compute stores the rest, including the standard
// deviation that GetYAxisDefaults later uses to scale the plot.
constexpr int32_t kDensityList = 837;
constexpr int32_t kTextList = 844;
constexpr int32_t kChoiceList = 843;
constexpr double kMissing = zo_CAttributeValue::kMissingDouble;

// Items 10 and 11 are the method texts for normal and exact; items 12, 13 and 14 name the
// statistic for the normal test, the exact test and a hypothesized proportion outside 0 to 1.
zan_CString WordOf(int32_t iItem) {
    zan_CString text;
    zan_CStringList(zo_CStatTest::kWordList).GetItem(iItem, text);
    return text;
}

void SetFlag(zo_COperand& ioOperand, bool iValue) {
    zo_CAttributeValue flag;
    flag.SetBoolean(iValue);
    ioOperand.SetValue(flag);
}

/** P(X <= x) for n trials with success probability p: 0 below 0, 1 at or above n. */
double BinomialAtMost(double iX, double iN, double iP) {
    // Reached in a two-sided test when the mirrored count falls below 0: with expected 4 and
    // observed 10 it is 4 - 6 = -2, which no sample can reach.
    if (iX < 0)
        return 0.0;
    if (iX >= iN)
        return 1.0;
    return zan_Bdtr(iX, iN, iP);
}

/** P(X > x), computed as itself: 1 below 0, 0 at or above n. */
double BinomialMoreThan(double iX, double iN, double iP) {
    // An observed count of 0 asks for P(X > -1), which is certain.
    if (iX < 0)
        return 1.0;
    // With n = 20, expected 16 and observed 10 the upper limit is 16 + 6 - 1 = 21, beyond every
    // possible count.
    if (iX >= iN)
        return 0.0;
    return zan_Bdtrc(iX, iN, iP);
}

} // namespace

zo_CTestProp::zo_CTestProp(uint32_t iContext) : zo_CStatTestHypothesis(iContext) {
    // The starting values agree with each other: 10 of 20 is the proportion 0.5, and 20 trials at
    // 0.5 select the normal method, hence the flag 1.0 and word 10.
    std::unique_ptr<zo_CFormulaValue> count(MakeFormulaValue(kNameList, 6, zan_CString("20"), 3));
    std::unique_ptr<zo_CFormulaValue> inCategory(MakeFormulaValue(kNameList, 60, zan_CString("10"), 2));
    auto attribute = std::make_unique<zo_COperand>(kNameList, 3, kChoiceList, 1, 4, true);
    auto category = std::make_unique<zo_COperand>(kNameList, 23, kChoiceList, 10, 3, true);
    auto index = std::make_unique<zo_COperand>(kNameList, 61, 0.0, 3, false);
    auto proportion = std::make_unique<zo_COperand>(kNameList, 26, 0.5, 1, true);
    std::unique_ptr<zo_CFormulaValue> nullProp(MakeFormulaValue(kNameList, 35, zan_CString("0.5"), 2));
    // Not an operand: the method text is owned by this object directly and is not passed to
    // AddOperand.
    mMethodText = std::make_unique<zan_LNotifyingValue<zan_CString>>(WordOf(10));
    auto which = std::make_unique<zo_COperand>(kNameList, 36, kWordList, 12, 2, true);
    auto statistic = std::make_unique<zo_COperand>(kNameList, 37, kMissing, 0, true);
    auto usingNormal = std::make_unique<zo_COperand>(kNameList, 62, 1.0, 2, true);
    auto sd = std::make_unique<zo_COperand>(kNameList, 13, kMissing, 3, true);
    // Generic because formula values and plain operands have different pointer types. The member
    // keeps a bare pointer once the unique_ptr has let go.
    const auto add = [this](auto& ioField, auto& ioMade, bool iListen) {
        ioField = ioMade.release();
        AddOperand(ioField, iListen);
    };
    add(mSampleCount, count, true);
    add(mCountInCategory, inCategory, true);
    add(mAttribute, attribute, true);
    add(mCategory, category, true);
    add(mCategoryIndex, index, true);
    add(mSampleProportion, proportion, true);
    add(mNullProp, nullProp, true);
    // This name, the method flag and the standard deviation are added without listening; all three
    // are written by Compute.
    add(mWhichStat, which, false);
    add(mStatValue, statistic, true);
    add(mUsingNormal, usingNormal, false);
    add(mSampleStdDev, sd, false);
}

zo_CTestProp::~zo_CTestProp() = default;

std::unique_ptr<zo_CStatTest> zo_CTestProp::Create(uint32_t iContext) {
    return std::make_unique<zo_CTestProp>(iContext);
}

bool zo_CTestProp::UseNormalApproximation(double iNullProportion, double iCount) {
    // Both expected counts must exceed 5 strictly: n = 20 with 0.5 gives 10 and 10 and is normal,
    // while 0.25 gives exactly 5 and goes to the exact test. A NaN fails the comparison and so
    // also selects the exact test.
    return iCount * iNullProportion > 5 && iCount * (1 - iNullProportion) > 5;
}

zo_CNominalAnalysisEngine* zo_CTestProp::PrivEngine() const {
    // The unchecked cast relies on CreateEngine making a nominal engine. A null engine stays null,
    // so callers test for it.
    return static_cast<zo_CNominalAnalysisEngine*>(GetEngine());
}

std::unique_ptr<zo_CAnalysisEngine> zo_CTestProp::CreateEngine() {
    return std::make_unique<zo_CNominalAnalysisEngine>(GetContext());
}

void zo_CTestProp::GetDensityFormula(zan_CString& oText) const {
    if (!zan_CStringList(kDensityList).TryGetItem(4, oText))
        oText = zan_CString();
}

void zo_CTestProp::ListenToFormulas(zan_MReceiver& ioReceiver) {
    for (zo_CFormulaValue* value : {mNullProp, mSampleCount, mCountInCategory})
        ioReceiver.ListenTo(value, zo_kNamespaceDataChanged);
}

void zo_CTestProp::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    zo_CNominalAnalysisEngine* engine = PrivEngine();
    // The engine learns the category attribute before the base class handles the slot; the base
    // call runs even without an engine.
    if (engine != nullptr && IsOwnSlot(iSlot))
        engine->SetCategoryAttribute(iReference);
    zo_CStatTestHypothesis::SetSlot(iSlot, iReference);
}

void zo_CTestProp::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    // For other slots only the list is set and oItem stays as the caller left it.
    if (iSlot == 0)
        oItem = 37;
}

void zo_CTestProp::GetSlotKindText(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    oItem = 16;
}

void zo_CTestProp::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    // A proportion lies between 0 and 1, so the base defaults are not asked for; all three outputs
    // are set here.
    oLower = 0.0;
    oUpper = 1.0;
    if (!zan_CStringList(kWordList).TryGetItem(0, oLabel))
        oLabel = zan_CString();
}

void zo_CTestProp::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    // The base fills the range first, so its upper limit remains when neither case below has
    // usable numbers.
    zo_CStatTestHypothesis::GetYAxisDefaults(oLower, oUpper, oLabel);
    const double n = mSampleCount->GetValue().GetDouble();
    const double p0 = mNullProp->GetValue().GetDouble();
    const double s = mSampleStdDev->GetValue().GetDouble();
    if (UseNormalApproximation(p0, n)) {
        if (std::isfinite(p0) && std::isfinite(s) && s > 0)
            oUpper = 1 / (s * std::sqrt(2 * std::numbers::pi));
    } else if (std::isfinite(n) && std::isfinite(p0) && p0 > 0 && n >= 1) {
        // The density is taken at the count nearest n * p0. The factor n converts from counts to
        // proportions, where neighbouring outcomes lie only 1 / n apart.
        oUpper = n * zan_BinomialDensity(std::round(n * p0), std::trunc(n), p0);
    }
    oLabel = zan_CString();
}

void zo_CTestProp::AddPopupItems(zan_CMenuItemInstaller& ioInstaller) const {
    ioInstaller.AddSeparator();
    ioInstaller.AddItem(kShowDistributionCommand, kMenuList, 4);
}

int32_t zo_CTestProp::CheckAttributes() {
    // The slot count is tested before GetSlot(0), so an empty slot list is never indexed.
    if (HasDataSource() && (GetSlotCount() == 0 || !GetSlot(0).IsResolved()))
        return 1;
    return zo_CStatTestHypothesis::CheckAttributes();
}

void zo_CTestProp::PrivCountFromSource() {
    CopySlotNameTo(0, *mAttribute);
    double n = 0.0;
    double k = 0.0;
    zan_CString name;
    zo_CNominalAnalysisEngine* engine = PrivEngine();
    const double index = mCategoryIndex->GetValue().GetDouble();
    // An index that is not a number names no category: the sample is counted, none of it in the category.
    const int32_t category = std::isfinite(index) ? static_cast<int32_t>(std::trunc(index)) : -1;
    // The category name changes only when the count succeeds, but both counts are stored either
    // way; without an engine they are 0.
    if (engine != nullptr && zo_UProportions::CountCategory(*engine, category, n, k, name))
        mCategory->SetTextValue(name);
    mCountInCategory->SetDoubleValue(k);
    mSampleCount->SetDoubleValue(n);
}

void zo_CTestProp::Compute() {
    // Must precede the guarded reads, which take the counts from the operands written here.
    if (HasDataSource())
        PrivCountFromSource();
    const double k = GuardNonNegativeInteger(mCountInCategory->GetValue().GetDouble());
    const double n = GuardCount(mSampleCount->GetValue().GetDouble());
    const double proportion = GuardProportion(k, n);
    mSampleProportion->SetDoubleValue(proportion);
    const double p0 = mNullProp->GetValue().GetDouble();
    // Decided before p0 is checked: outside 0 to 1 one of the two expected counts is not positive,
    // so the method then reads as exact.
    const bool normal = UseNormalApproximation(p0, n);
    SetFlag(*mUsingNormal, normal);
    double statistic = kMissing;
    double p = kMissing;
    zan_CString name;
    const int32_t choice = GetChoice()->GetValue().GetInteger();
    // A NaN passes this test, because both comparisons are false, and is turned into a domain
    // error by the exact test.
    if (p0 < 0 || p0 > 1) {
        name = WordOf(14);
        statistic = p = zo_DomainErrorValue();
    } else if (normal)
        PrivNormalTest(choice, std::trunc(n), p0, proportion, statistic, p, name);
    else
        PrivExactBinomialTest(choice, std::trunc(n), p0, proportion, statistic, p, name);
    mMethodText->SetValue(WordOf(normal ? 10 : 11));
    mStatValue->SetDoubleValue(statistic);
    mWhichStat->SetTextValue(name);
    // Uses the hypothesized proportion, not the observed one: sqrt(0.5 * 0.5 / 20) is about
    // 0.1118.
    mSampleStdDev->SetDoubleValue(std::sqrt((1 - p0) * p0 / n));
    // Choice 0 shades the lower side, 2 the upper and 1 both. Any other choice leaves the flags as
    // they were.
    if (choice >= 0 && choice <= 2) {
        SetFlag(*GetShadeLower(), choice != 2);
        SetFlag(*GetShadeUpper(), choice != 0);
    }
    GetPValue()->SetDoubleValue(p);
}

void zo_CTestProp::PrivNormalTest(int32_t iChoice, double iN, double iNull, double iProportion,
                                  double& oStatistic, double& oP, zan_CString& oName) {
    // Cannot be 0 for a finite n: both expected counts exceed 5 here, so p0 lies strictly between
    // 0 and 1. For n = 20, p0 = 0.5 and an observed 0.6, the statistic is 0.1 / 0.1118, about
    // 0.894.
    const double sd = std::sqrt((1 - iNull) * iNull / iN);
    const double d = iProportion - iNull;
    oStatistic = d / sd;
    // Each tail computed as itself: no 1 - P loses the far tail.
    const bool valid = std::isfinite(iNull) && std::isfinite(sd) && std::isfinite(iProportion);
    const double lowerTail = valid ? zan_Ndtr(oStatistic) : zo_DomainErrorValue();
    const double upperTail = valid ? zan_Ndtr(-oStatistic) : zo_DomainErrorValue();
    oName = WordOf(12);
    switch (iChoice) {
    case 0:
        oP = lowerTail;
        GetLower()->SetDoubleValue(iProportion);
        GetUpper()->SetDoubleValue(kMissing);
        break;
    case 1:
        // Doubles the smaller tail, whichever side the sample is on: 0.894 gives about 0.371, and
        // the shaded region lies outside 0.4 to 0.6.
        oP = valid ? 2 * zan_Ndtr(-std::fabs(oStatistic)) : zo_DomainErrorValue();
        GetLower()->SetDoubleValue(iNull - std::fabs(d));
        GetUpper()->SetDoubleValue(iNull + std::fabs(d));
        break;
    case 2:
        oP = upperTail;
        GetLower()->SetDoubleValue(kMissing);
        GetUpper()->SetDoubleValue(iProportion);
        break;
    default:
        break;
    }
}

void zo_CTestProp::PrivExactBinomialTest(int32_t iChoice, double iN, double iNull, double iProportion,
                                         double& oStatistic, double& oP, zan_CString& oName) {
    // The statistic here is the plain difference of proportions, not divided by a standard
    // deviation.
    oStatistic = iProportion - iNull;
    oName = WordOf(13);
    // Returns before the rounding and the sums below, which need finite numbers.
    if (!std::isfinite(iNull) || !std::isfinite(iProportion)) {
        GetLower()->SetDoubleValue(zo_DomainErrorValue());
        GetUpper()->SetDoubleValue(zo_DomainErrorValue());
        oP = zo_DomainErrorValue();
        return;
    }
    // Rounded to a whole count so that the two-sided case can mirror around it. In the default
    // rounding mode a half goes to the even number: 5 * 0.5 = 2.5 becomes 2.
    const double expected = std::nearbyint(iN * iNull);
    // Turns the proportion back into a count; rounding removes the small error left by dividing
    // and multiplying.
    const double observed = std::nearbyint(iN * iProportion);
    switch (iChoice) {
    case 0:
        oP = BinomialAtMost(observed, iN, iNull);
        // Half a step past the observed value, so its own bar is shaded too: 2 of 20 puts the
        // bound at 0.125, midway between 2 and 3.
        GetLower()->SetDoubleValue(iProportion + 0.5 / iN);
        GetUpper()->SetDoubleValue(kMissing);
        break;
    case 1: {
        const double d = std::fabs(observed - expected);
        // Needs its own case: the sum below would count the expected value in both tails and
        // exceed 1. Both counts are whole, so comparing with 0 is exact. The bounds go to 1.0, the
        // right end of the x axis.
        if (d == 0) {
            oP = 1.0;
            GetLower()->SetDoubleValue(1.0);
            GetUpper()->SetDoubleValue(1.0);
            break;
        }
        // Adds all counts at least d away from the expected one. With n = 20, p0 = 0.2 and 7
        // observed, expected is 4 and d is 3, so P(X <= 1) + P(X > 6) gives about 0.156, with
        // bounds 0.075 and 0.325.
        oP = BinomialAtMost(expected - d, iN, iNull) + BinomialMoreThan(expected + d - 1, iN, iNull);
        GetLower()->SetDoubleValue((expected - d + 0.5) / iN);
        GetUpper()->SetDoubleValue((expected + d - 0.5) / iN);
        break;
    }
    case 2:
        // Subtracting 1 includes the observed count itself: P(X > 6) is P(X >= 7).
        oP = BinomialMoreThan(observed - 1, iN, iNull);
        GetLower()->SetDoubleValue(kMissing);
        GetUpper()->SetDoubleValue(iProportion - 0.5 / iN);
        break;
    // Leaves the p-value that Compute passed in, which is missing, and the bounds untouched.
    default:
        break;
    }
}

std::unique_ptr<zan_CTextNugget> zo_CTestProp::PrivCategoryNugget() const {
    // Builds a new nugget on each call, since every place in a report takes ownership of its own.
    // It gets the engine present at that moment, which may be null.
    return std::make_unique<zo_CCategoryChoiceNugget>(mCategoryIndex, PrivEngine(), mCategory, true);
}

void zo_CTestProp::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 38, VerboseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(2, mCountInCategory, report, true, false);
    AddFormulaNugget(3, mSampleCount, report, true, false);
    AddValueNugget(4, mSampleProportion, report, false, true, -1, false);
    // The category stands at places 5, 6 and 11, all three over the same index operand.
    report.InsertNugget(5, PrivCategoryNugget());
    report.InsertNugget(6, PrivCategoryNugget());
    report.InsertNugget(7, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(8, mNullProp, report, false, false);
    AddValueNugget(9, mWhichStat, report, false, true, -1, false);
    AddValueNugget(10, mStatValue, report, false, true, 4, false);
    report.InsertNugget(11, PrivCategoryNugget());
    AddFormulaNugget(12, mNullProp, report, false, false);
    AddValueNugget(13, mWhichStat, report, false, true, -1, false);
    report.InsertNugget(14, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 5, 3, true));
    AddPValueNugget(15, GetPValue(), report, false, true);
    // The nugget receives a bare pointer while mMethodText keeps ownership, so Compute changes the
    // text through SetValue instead of replacing the object.
    report.InsertNugget(16, std::make_unique<zan_CNotifyingStringNugget>(mMethodText.get(), false));
}

void zo_CTestProp::BuildTerseReport() {
    // Has its own numbering of places, with the category at 1, 4 and 11, and does not show the
    // method text.
    zo_CReportTemplate report(kTextList, 40, TerseText());
    report.InsertNugget(1, PrivCategoryNugget());
    AddValueNugget(2, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(3, mNullProp, report, false, false);
    report.InsertNugget(4, PrivCategoryNugget());
    AddValueNugget(5, mAttribute, report, true, false, -1, false);
    report.InsertNugget(6, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(7, mNullProp, report, false, false);
    AddFormulaNugget(8, mCountInCategory, report, true, false);
    AddFormulaNugget(9, mSampleCount, report, true, false);
    AddValueNugget(10, mSampleProportion, report, false, true, -1, false);
    report.InsertNugget(11, PrivCategoryNugget());
    AddValueNugget(12, mWhichStat, report, false, true, -1, false);
    AddValueNugget(13, mStatValue, report, false, true, 4, false);
    AddPValueNugget(14, GetPValue(), report, false, true);
}

int32_t zo_CTestProp::GetLevelSize() const {
    // Covers the seven values of WriteLevel; the order of the sum is free, but the set must be the
    // same. Statistic, method flag and standard deviation are left out because Compute sets them.
    return mSampleCount->GetStreamedSize() + mAttribute->GetStreamedSize() + mCategory->GetStreamedSize() +
           mSampleProportion->GetStreamedSize() + mNullProp->GetStreamedSize() +
           mCategoryIndex->GetStreamedSize() + mCountInCategory->GetStreamedSize();
}

void zo_CTestProp::WriteLevel(zan_CWriteStream& ioStream) const {
    // The stream order differs from the order of the AddOperand calls, so neither may be
    // rearranged to match the other; ReadLevel depends on this one.
    mSampleCount->WriteTo(ioStream);
    mAttribute->WriteTo(ioStream);
    mCategory->WriteTo(ioStream);
    mSampleProportion->WriteTo(ioStream);
    mNullProp->WriteTo(ioStream);
    mCategoryIndex->WriteTo(ioStream);
    mCountInCategory->WriteTo(ioStream);
}

void zo_CTestProp::ReadLevel(zan_CReadStream& ioStream) {
    // Declared first so that its bracket covers every read and check up to the return.
    zan_CNotifierBracketGuard guard(this);
    mSampleCount->ReadFrom(ioStream);
    // The three formula values have their formula checked right after being read; the four plain
    // operands have no such step.
    mSampleCount->GetFormula().Check();
    mAttribute->ReadFrom(ioStream);
    mCategory->ReadFrom(ioStream);
    mSampleProportion->ReadFrom(ioStream);
    mNullProp->ReadFrom(ioStream);
    mNullProp->GetFormula().Check();
    mCategoryIndex->ReadFrom(ioStream);
    mCountInCategory->ReadFrom(ioStream);
    mCountInCategory->GetFormula().Check();
}
