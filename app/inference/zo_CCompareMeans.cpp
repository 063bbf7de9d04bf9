// The test kind "Compare Means".
#include "zo_CCompareMeans.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

// Computes a two-sample Student t test and lays out its reports. Compute takes six sample
// summaries, follows the pooling choice to the pooled or the Welch arithmetic, stores the results
// in operands and then asks the base for the p-value. The report builders choose among four
// templates by mode and length, and tie numbered placeholders to those same operands, which are
// the state that arithmetic and reports share. Streaming is handed to the sample code of the base.
constexpr int32_t kTextList = 844;
constexpr int32_t kChoiceList = 843;

/** The alternative, tail, pooling, df remark and note choices: (list, first item). */
constexpr int32_t kAlternativeItem = 2;
// Alternatives and tails are runs of three items in kChoiceList, 2 to 4 and 5 to 7, while the next
// three constants start runs of two in kWordList: 24 and 25, 26 and 27, 28 and 29. Moving a start
// has to keep the runs apart.
constexpr int32_t kTailItem = 5;
constexpr int32_t kPoolingItem = 24;
constexpr int32_t kRemarkItem = 26;
constexpr int32_t kNoteItem = 28;

} // namespace

zo_CCompareMeans::zo_CCompareMeans(uint32_t iContext) : zo_LTwoMeansKind(iContext) {
    auto pooledSD = std::make_unique<zo_COperand>(kNameList, 19, zan_CString(), 2, true);
    // The member is a plain pointer and the destructor is defaulted, so once release() gives the
    // operand up nothing in this class deletes it.
    mPooledStdDev = pooledSD.release();
    AddOperand(mPooledStdDev, true);
}

zo_CCompareMeans::~zo_CCompareMeans() = default;

std::unique_ptr<zo_CStatTest> zo_CCompareMeans::Create(uint32_t iContext) {
    return std::make_unique<zo_CCompareMeans>(iContext);
}

// Slot 0 gives item 6 and slot 1 gives item 7. For a higher slot the list is still set but oItem
// keeps the caller's value, so callers need to initialise it.
void zo_CCompareMeans::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    if (iSlot <= 1)
        oItem = 6 + static_cast<int32_t>(iSlot);
}

void zo_CCompareMeans::Compute() {
    // The names bind by position: both means, both standard deviations, then both sizes. A change
    // in the order CollectSamples returns them would swap values here without a compile error.
    const auto [m1, m2, s1, s2, n1, n2] = CollectSamples();
    double df = zo_DomainErrorValue();
    double t = zo_DomainErrorValue();
    double sp = zo_CAttributeValue::kMissingDouble;
    // A choice other than 0 or 1 leaves t and df at the domain error value and sp missing.
    switch (mPoolingChoice->GetValue().GetInteger()) {
    case 0: {
        df = n1 + n2 - 2;
        // Each variance is weighted by its own degrees of freedom. With s1 = 2, n1 = 10, s2 = 3,
        // n2 = 12 this is (11 * 9 + 9 * 4) / 20 = 6.75, so sp is about 2.60. Two samples of one
        // value each give df = 0 and 0 / 0, a NaN that the test below turns into blank text.
        const double v = ((n2 - 1) * s2 * s2 + (n1 - 1) * s1 * s1) / df;
        sp = std::sqrt(v);
        t = (m1 - m2) / std::sqrt((1 / n2 + 1 / n1) * v);
        break;
    }
    case 1: {
        const double a = s1 * s1 / n1;
        const double b = s2 * s2 / n2;
        t = (m1 - m2) / std::sqrt(a + b);
        // Welch's degrees of freedom, kept fractional. For s1 = 2, n1 = 10, s2 = 3, n2 = 12, a is
        // 0.4 and b is 0.75, giving 1.3225 / (0.5625 / 11 + 0.16 / 9), about 19.19 against 20 when
        // pooled.
        df = (a + b) * (a + b) / (b * b / (n2 - 1) + a * a / (n1 - 1));
        break;
    }
    default:
        break;
    }
    mDF->SetDoubleValue(df);
    // The unpooled case never assigns sp, so the text is cleared there; otherwise a value from an
    // earlier pooled run would stay in the report.
    if (std::isnan(sp))
        mPooledStdDev->SetTextValue(zan_CString());
    else
        mPooledStdDev->SetDoubleValue(sp);
    mTValue->SetDoubleValue(t);
    // ComputePValue gets no arguments, so df and t must already be in their operands when it runs.
    ComputePValue();
}

void zo_CCompareMeans::BuildVerboseReport() {
    if (IsGroupMode())
        MakeVerboseGroupsText();
    else
        MakeVerboseAttributesText();
}

void zo_CCompareMeans::BuildTerseReport() {
    if (IsGroupMode())
        MakeTerseGroupsText();
    else
        MakeTerseAttributesText();
}

void zo_CCompareMeans::PrivAddChoiceNugget(int32_t iPlaceholder, zo_COperand* iOperand, int32_t iList,
                                           int32_t iFirst, zo_CReportTemplate& ioTemplate, bool iEditable) {
    // The run length follows from the list alone: three items for kChoiceList, two for any other.
    // A choice of another length, or from a new list, needs a change here as well.
    const int32_t count = iList == kChoiceList ? 3 : 2;
    auto nugget = std::make_unique<zo_CResourceChoiceNugget>(iOperand, iList, iFirst, count, iEditable);
    if (!iEditable)
        nugget->SetTableCell(false);
    ioTemplate.InsertNugget(iPlaceholder, std::move(nugget));
}

// Fills placeholders 1 to 29, each once. The number ties a nugget to its place in the template,
// which is why both attribute names can be added in loops ahead of the values between them.
void zo_CCompareMeans::MakeVerboseAttributesText() {
    zo_CReportTemplate report(kTextList, 8, VerboseText());
    for (int32_t at : {1, 5, 9, 13, 17, 24})
        AddValueNugget(at, mAttribute1, report, true, false, -1, false);
    for (int32_t at : {3, 7, 11, 15, 19, 25})
        AddValueNugget(at, mAttribute2, report, true, false, -1, false);
    AddFormulaNugget(2, mCount1, report, true, false);
    AddFormulaNugget(4, mCount2, report, true, false);
    AddFormulaNugget(6, mMean1, report, true, false);
    AddFormulaNugget(8, mMean2, report, true, false);
    AddFormulaNugget(10, mStdDev1, report, true, false);
    AddFormulaNugget(12, mStdDev2, report, true, false);
    AddValueNugget(14, mStdError1, report, false, true, -1, false);
    AddValueNugget(16, mStdError2, report, false, true, -1, false);
    PrivAddChoiceNugget(18, GetChoice(), kChoiceList, kAlternativeItem, report, true);
    PrivAddChoiceNugget(20, mPoolingChoice, kWordList, kPoolingItem, report, true);
    AddValueNugget(21, mTValue, report, false, true, 4, false);
    AddValueNugget(22, mDF, report, false, true, -1, false);
    // Remark and note are bound to the same operand as the editable pooling choice at 20, so their
    // wording follows it, but they are added as not editable.
    PrivAddChoiceNugget(23, mPoolingChoice, kWordList, kRemarkItem, report, false);
    PrivAddChoiceNugget(26, GetChoice(), kChoiceList, kTailItem, report, true);
    AddPValueNugget(27, GetPValue(), report, false, true);
    PrivAddChoiceNugget(28, mPoolingChoice, kWordList, kNoteItem, report, false);
    AddValueNugget(29, mPooledStdDev, report, false, true, -1, false);
}

// Uses placeholders 1 to 21. Unlike the verbose text it has neither the remark nor the tail
// choice, so numbers can't be carried over from one report to the other.
void zo_CCompareMeans::MakeTerseAttributesText() {
    zo_CReportTemplate report(kTextList, 11, TerseText());
    for (int32_t at : {1, 3, 6})
        AddValueNugget(at, mAttribute1, report, true, false, -1, false);
    for (int32_t at : {2, 5, 7})
        AddValueNugget(at, mAttribute2, report, true, false, -1, false);
    AddFormulaNugget(8, mCount1, report, true, false);
    AddFormulaNugget(9, mCount2, report, true, false);
    AddFormulaNugget(10, mMean1, report, true, false);
    AddFormulaNugget(11, mMean2, report, true, false);
    AddFormulaNugget(12, mStdDev1, report, true, false);
    AddFormulaNugget(13, mStdDev2, report, true, false);
    AddValueNugget(14, mStdError1, report, false, true, -1, false);
    AddValueNugget(15, mStdError2, report, false, true, -1, false);
    PrivAddChoiceNugget(4, GetChoice(), kChoiceList, kAlternativeItem, report, true);
    PrivAddChoiceNugget(16, mPoolingChoice, kWordList, kPoolingItem, report, true);
    AddValueNugget(17, mTValue, report, false, true, 4, false);
    AddValueNugget(18, mDF, report, false, true, -1, false);
    AddPValueNugget(19, GetPValue(), report, false, true);
    PrivAddChoiceNugget(20, mPoolingChoice, kWordList, kNoteItem, report, false);
    AddValueNugget(21, mPooledStdDev, report, false, true, -1, false);
}

// Fills placeholders 1 to 50. Here mAttribute1 is the response and mAttribute2 the grouping
// attribute, and a sample is named by both together with its category, hence the long position
// lists.
void zo_CCompareMeans::MakeVerboseGroupsText() {
    zo_CReportTemplate report(kTextList, 13, VerboseText());
    for (int32_t at : {7, 11, 15, 19, 23, 27, 31, 41, 44})
        AddValueNugget(at, mAttribute1, report, true, false, -1, false);
    for (int32_t at : {1, 4, 8, 12, 16, 20, 24, 28, 32, 35, 42, 45})
        AddValueNugget(at, mAttribute2, report, true, false, -1, false);
    for (int32_t at : {2, 9, 17, 25, 33, 43})
        AddValueNugget(at, mCat1Name, report, true, false, -1, false);
    for (int32_t at : {5, 13, 21, 29, 36, 46})
        AddValueNugget(at, mCat2Name, report, true, false, -1, false);
    AddFormulaNugget(3, mCount1, report, true, false);
    AddFormulaNugget(6, mCount2, report, true, false);
    AddFormulaNugget(10, mMean1, report, true, false);
    AddFormulaNugget(14, mMean2, report, true, false);
    AddFormulaNugget(18, mStdDev1, report, true, false);
    AddFormulaNugget(22, mStdDev2, report, true, false);
    AddValueNugget(26, mStdError1, report, false, true, -1, false);
    AddValueNugget(30, mStdError2, report, false, true, -1, false);
    PrivAddChoiceNugget(34, GetChoice(), kChoiceList, kAlternativeItem, report, true);
    PrivAddChoiceNugget(37, mPoolingChoice, kWordList, kPoolingItem, report, true);
    AddValueNugget(38, mTValue, report, false, true, 4, false);
    AddValueNugget(39, mDF, report, false, true, -1, false);
    PrivAddChoiceNugget(40, mPoolingChoice, kWordList, kRemarkItem, report, false);
    PrivAddChoiceNugget(47, GetChoice(), kChoiceList, kTailItem, report, true);
    AddPValueNugget(48, GetPValue(), report, false, true);
    PrivAddChoiceNugget(49, mPoolingChoice, kWordList, kNoteItem, report, false);
    AddValueNugget(50, mPooledStdDev, report, false, true, -1, false);
}

// Fills placeholders 1 to 23. The groups are named by response and category; the grouping
// attribute itself gets no nugget.
void zo_CCompareMeans::MakeTerseGroupsText() {
    zo_CReportTemplate report(kTextList, 17, TerseText());
    for (int32_t at : {1, 4})
        AddValueNugget(at, mAttribute1, report, true, false, -1, false);
    for (int32_t at : {2, 5, 8})
        AddValueNugget(at, mCat1Name, report, true, false, -1, false);
    for (int32_t at : {3, 7, 9})
        AddValueNugget(at, mCat2Name, report, true, false, -1, false);
    AddFormulaNugget(10, mCount1, report, true, false);
    AddFormulaNugget(11, mCount2, report, true, false);
    AddFormulaNugget(12, mMean1, report, true, false);
    AddFormulaNugget(13, mMean2, report, true, false);
    AddFormulaNugget(14, mStdDev1, report, true, false);
    AddFormulaNugget(15, mStdDev2, report, true, false);
    AddValueNugget(16, mStdError1, report, false, true, -1, false);
    AddValueNugget(17, mStdError2, report, false, true, -1, false);
    PrivAddChoiceNugget(6, GetChoice(), kChoiceList, kAlternativeItem, report, true);
    PrivAddChoiceNugget(18, mPoolingChoice, kWordList, kPoolingItem, report, true);
    AddValueNugget(19, mTValue, report, false, true, 4, false);
    AddValueNugget(20, mDF, report, false, true, -1, false);
    AddPValueNugget(21, GetPValue(), report, false, true);
    PrivAddChoiceNugget(22, mPoolingChoice, kWordList, kNoteItem, report, false);
    AddValueNugget(23, mPooledStdDev, report, false, true, -1, false);
}

// Size, writing and reading all delegate to the samples, so a field added to this level has to be
// added to the three of them together. The pooled standard deviation isn't written here, as
// Compute derives it.
int32_t zo_CCompareMeans::GetLevelSize() const {
    return GetSamplesLevelSize();
}

void zo_CCompareMeans::WriteLevel(zan_CWriteStream& ioStream) const {
    WriteSamples(ioStream);
}

void zo_CCompareMeans::ReadLevel(zan_CReadStream& ioStream) {
    // Declared first so that the bracket spans both the reset and the reading, until the method
    // returns.
    zan_CNotifierBracketGuard guard(this);
    // Should ReadSamples leave the choice alone, it stands at 0, the pooled case of Compute, and
    // not at whatever was chosen before.
    mPoolingChoice->SetIntegerValue(0);
    ReadSamples(ioStream);
}
