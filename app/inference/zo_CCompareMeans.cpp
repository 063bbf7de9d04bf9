// The test kind "Compare Means".
#include "zo_CCompareMeans.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int32_t kTextList = 844;
constexpr int32_t kChoiceList = 843;

/** The alternative, tail, pooling, df remark and note choices: (list, first item). */
constexpr int32_t kAlternativeItem = 2;
constexpr int32_t kTailItem = 5;
constexpr int32_t kPoolingItem = 24;
constexpr int32_t kRemarkItem = 26;
constexpr int32_t kNoteItem = 28;

} // namespace

zo_CCompareMeans::zo_CCompareMeans(uint32_t iContext) : zo_CTTest(iContext) {
    auto attribute1 = std::make_unique<zo_COperand>(kNameList, 4, kChoiceList, 8, 4, true);
    auto attribute2 = std::make_unique<zo_COperand>(kNameList, 5, kChoiceList, 9, 4, true);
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
    auto pooledSD = std::make_unique<zo_COperand>(kNameList, 19, zan_CString(), 2, true);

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
    add(mPooledStdDev, pooledSD);
}

zo_CCompareMeans::~zo_CCompareMeans() = default;

std::unique_ptr<zo_CStatTest> zo_CCompareMeans::Create(uint32_t iContext) {
    return std::make_unique<zo_CCompareMeans>(iContext);
}

void zo_CCompareMeans::SetSource(zo_CStatTestNode* iNode) {
    zo_CTTest::SetSource(iNode);
    mSamples.SetSource(iNode);
}

void zo_CCompareMeans::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    if (iSlot == 1)
        mSamples.SetSecondAttribute(GetSource(), iReference);
    zo_CTTest::SetSlot(iSlot, iReference);
}

void zo_CCompareMeans::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    if (iSlot <= 1)
        oItem = 6 + static_cast<int32_t>(iSlot);
}

void zo_CCompareMeans::GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    if (iSlot == 0)
        oItem = 15;
    else if (iSlot == 1)
        oItem = 17;
}

std::unique_ptr<zo_CAnalysisEngine> zo_CCompareMeans::CreateEngine() {
    return mSamples.CreateEngine(GetContext(), GetSource());
}

int32_t zo_CCompareMeans::CheckAttributes() {
    const int32_t problem = mSamples.CheckSlots(*this);
    return problem != 0 ? problem : zo_CTTest::CheckAttributes();
}

int32_t zo_CCompareMeans::GetAttributeMessageItem() const {
    const int32_t problem = GetProblem();
    return problem >= 1 && problem <= 3 ? problem - 1 : 0;
}

void zo_CCompareMeans::Compute() {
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

    double df = zo_DomainErrorValue();
    double t = zo_DomainErrorValue();
    double sp = zo_CAttributeValue::kMissingDouble;
    switch (mPoolingChoice->GetValue().GetInteger()) {
    case 0: {
        df = n1 + n2 - 2;
        const double v = ((n2 - 1) * s2 * s2 + (n1 - 1) * s1 * s1) / df;
        sp = std::sqrt(v);
        t = (m1 - m2) / std::sqrt((1 / n2 + 1 / n1) * v);
        break;
    }
    case 1: {
        const double a = s1 * s1 / n1;
        const double b = s2 * s2 / n2;
        t = (m1 - m2) / std::sqrt(a + b);
        df = (a + b) * (a + b) / (b * b / (n2 - 1) + a * a / (n1 - 1));
        break;
    }
    default:
        break;
    }
    mDF->SetDoubleValue(df);
    if (std::isnan(sp))
        mPooledStdDev->SetTextValue(zan_CString());
    else
        mPooledStdDev->SetDoubleValue(sp);
    mTValue->SetDoubleValue(t);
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
    const int32_t count = iList == kChoiceList ? 3 : 2;
    auto nugget = std::make_unique<zo_CResourceChoiceNugget>(iOperand, iList, iFirst, count, iEditable);
    if (!iEditable)
        nugget->SetTableCell(false);
    ioTemplate.InsertNugget(iPlaceholder, std::move(nugget));
}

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
    PrivAddChoiceNugget(23, mPoolingChoice, kWordList, kRemarkItem, report, false);
    PrivAddChoiceNugget(26, GetChoice(), kChoiceList, kTailItem, report, true);
    AddPValueNugget(27, GetPValue(), report, false, true);
    PrivAddChoiceNugget(28, mPoolingChoice, kWordList, kNoteItem, report, false);
    AddValueNugget(29, mPooledStdDev, report, false, true, -1, false);
}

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

std::array<zo_COperand*, 9> zo_CCompareMeans::PrivStoredOperands() const {
    return {mAttribute1, mAttribute2, mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2, mPoolingChoice};
}

int32_t zo_CCompareMeans::GetLevelSize() const {
    int32_t size = 0;
    for (const zo_COperand* operand : PrivStoredOperands())
        size += operand->GetStreamedSize();
    return size;
}

void zo_CCompareMeans::WriteLevel(zan_CWriteStream& ioStream) const {
    for (const zo_COperand* operand : PrivStoredOperands())
        operand->WriteTo(ioStream);
}

void zo_CCompareMeans::ReadLevel(zan_CReadStream& ioStream) {
    zan_CNotifierBracketGuard guard(this);
    mPoolingChoice->SetIntegerValue(0);
    mAttribute1->ReadFrom(ioStream);
    mAttribute2->ReadFrom(ioStream);
    for (zo_CFormulaValue* value : {mCount1, mCount2, mMean1, mMean2, mStdDev1, mStdDev2}) {
        value->ReadFrom(ioStream);
        value->GetFormula().Check();
    }
    mPoolingChoice->ReadFrom(ioStream);
}
