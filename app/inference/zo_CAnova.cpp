// The test kind "Analysis of Variance".
#include "zo_CAnova.h"

#include "zo_CReportTemplate.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <memory>

namespace {

constexpr int32_t kDensityList = 837;
constexpr int32_t kTextList = 847;
constexpr int32_t kValueList = 843;
constexpr double kMissing = zo_CAttributeValue::kMissingDouble;

} // namespace

zo_CAnova::zo_CAnova(uint32_t iContext)
    : zo_CStatTestHypothesis(iContext), mGroupEngine(std::make_unique<zo_CNominalAnalysisEngine>(iContext)) {
    auto response = std::make_unique<zo_COperand>(kNameList, 39, kValueList, 11, 4, true);
    auto group = std::make_unique<zo_COperand>(kNameList, 38, kValueList, 12, 4, true);
    // From here on this class keeps a plain pointer for reading and writing the value and does not
    // delete it; the operand is handed to the base through AddOperand.
    mResponse = response.release();
    AddOperand(mResponse, true);
    mGroup = group.release();
    AddOperand(mGroup, true);
    // sampleCount, the three df, three sums of squares, two mean squares and F: missing at first.
    const std::pair<zo_COperand**, std::pair<int32_t, int32_t>> results[] = {
        {&mSampleCount, {6, 2}}, {&mDfTreatments, {40, 3}}, {&mDfError, {41, 1}},
        {&mDfTotal, {42, 1}},    {&mSsTreatments, {43, 1}}, {&mSsError, {44, 1}},
        {&mSsTotal, {45, 1}},    {&mMsTreatments, {46, 1}}, {&mMsError, {47, 1}},
        {&mF, {48, 0}}};
    // Each row names the member to fill, the item of its name and its key: {&mF, {48, 0}} creates
    // the operand with name item 48 and key 0 and stores it in mF. Rows are added in table order.
    for (const auto& [field, nameAndKey] : results) {
        auto operand =
            std::make_unique<zo_COperand>(kNameList, nameAndKey.first, kMissing, nameAndKey.second, true);
        *field = operand.release();
        AddOperand(*field, true);
    }
}

// Defined here because the header just forward-declares the grouping engine, and unique_ptr needs
// the complete type to delete it.
zo_CAnova::~zo_CAnova() = default;

std::unique_ptr<zo_CStatTest> zo_CAnova::Create(uint32_t iContext) {
    return std::make_unique<zo_CAnova>(iContext);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CAnova::CreateEngine() {
    auto engine = std::make_unique<zo_CDescAnalysisEngine>(GetContext());
    engine->SetCellPosition(1);
    // The engine gets a plain pointer while this object keeps ownership, so mGroupEngine must not
    // be replaced as long as the returned engine is in use.
    engine->SetCategoryEngine(1, mGroupEngine.get());
    return engine;
}

void zo_CAnova::SetSource(zo_CStatTestNode* iNode) {
    zo_CStatTestHypothesis::SetSource(iNode);
    mGroupEngine->SetSource(iNode);
    // Comes last, once the base and the grouping engine have both been given the node.
    HearSourceAfterEngines();
}

void zo_CAnova::GetDensityFormula(zan_CString& oText) const {
    // If the item can't be read the text is emptied, so the caller does not go on with what it
    // held before.
    if (!zan_CStringList(kDensityList).TryGetItem(6, oText))
        oText = zan_CString();
}

// The engine is updated before the base records the slot, so whatever the base does in response
// meets the new attribute. Without a descriptive engine, slot 0 is just passed to the base.
void zo_CAnova::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    if (iSlot != 0)
        mGroupEngine->SetCategoryAttribute(iReference);
    else if (auto* engine = dynamic_cast<zo_CDescAnalysisEngine*>(GetEngine()))
        engine->SetAttribute(iReference);
    zo_CStatTestHypothesis::SetSlot(iSlot, iReference);
}

void zo_CAnova::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    // Slot 0 gives item 2 and slot 1 item 3. For a higher slot oItem keeps the caller's value,
    // though oList has been set; GetSlotKindText does the same.
    if (iSlot <= 1)
        oItem = 2 + static_cast<int32_t>(iSlot);
}

void zo_CAnova::GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    if (iSlot <= 1)
        oItem = iSlot == 0 ? 15 : 16;
}

void zo_CAnova::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    oLower = 0.0;
    oUpper = 5.0;
    zan_CStringList(kTextList).GetItem(4, oLabel);
}

void zo_CAnova::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    // The base fills in all three values; the upper end alone is then replaced.
    zo_CStatTestHypothesis::GetYAxisDefaults(oLower, oUpper, oLabel);
    oUpper = 2.0;
}

int32_t zo_CAnova::CheckAttributes() {
    // The slot count is tested before the slots are read, so slot 1 is not asked for unless there
    // are exactly two. The base's own check runs once all this holds.
    if (!HasDataSource() || GetSlotCount() != 2 || !GetSlot(0).IsResolved() || !GetSlot(1).IsResolved())
        return 1;
    return zo_CStatTestHypothesis::CheckAttributes();
}

void zo_CAnova::Compute() {
    CopySlotNameTo(0, *mResponse);
    CopySlotNameTo(1, *mGroup);
    auto* engine = dynamic_cast<zo_CDescAnalysisEngine*>(GetEngine());
    mSampleCount->SetIntegerValue(engine != nullptr ? engine->GetCaseCount() : 0);
    // Without a descriptive engine the case count is 0 and the rest is worked out from a default
    // table, so the operands are still all set.
    const zo_CDescAnalysisEngine::CAnova table =
        engine != nullptr ? engine->ComputeAnova() : zo_CDescAnalysisEngine::CAnova{};
    mDfTreatments->SetIntegerValue(table.mDFBetween);
    mDfError->SetIntegerValue(table.mDFWithin);
    // The totals are sums of the two parts: 2 degrees of freedom between and 27 within give 29.
    mDfTotal->SetIntegerValue(table.mDFBetween + table.mDFWithin);
    mSsTreatments->SetDoubleValue(table.mSSBetween);
    mSsError->SetDoubleValue(table.mSSWithin);
    mSsTotal->SetDoubleValue(table.mSSBetween + table.mSSWithin);
    // A mean square is the sum of squares over its degrees of freedom: 20 over 2 gives 10. F and p
    // below come from the engine's table and are not worked out again from these.
    mMsTreatments->SetDoubleValue(table.mSSBetween / table.mDFBetween);
    mMsError->SetDoubleValue(table.mSSWithin / table.mDFWithin);
    mF->SetDoubleValue(table.mF);
    GetPValue()->SetDoubleValue(table.mP);
    // Shading starts at F and is switched on for the upper side, so the shaded tail matches the p
    // value.
    GetUpper()->SetDoubleValue(table.mF);
    zo_CAttributeValue shade;
    shade.SetBoolean(true);
    GetShadeUpper()->SetValue(shade);
}

void zo_CAnova::PrivFillTable(zo_CReportTemplate& ioReport) {
    // The position in this array is the placeholder number in both templates: response 1, group 2,
    // treatments 3 to 5, error 6 to 8, total 9 and 10, F 11. Adding or moving a cell shifts the
    // numbers, and with them the 12 and 13 that the two report builders use next.
    zo_COperand* const cells[] = {mResponse, mGroup,   mDfTreatments, mSsTreatments, mMsTreatments,
                                  mDfError,  mSsError, mMsError,      mDfTotal,      mSsTotal,
                                  mF};
    int32_t placeholder = 0;
    for (zo_COperand* operand : cells)
        AddValueNugget(++placeholder, operand, ioReport, true, false, -1, false);
}

void zo_CAnova::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 5, VerboseText());
    PrivFillTable(report);
    // The verbose text names the response a second time at 12, which moves p to 13; in the terse
    // text p is at 12.
    AddValueNugget(12, mResponse, report, true, false, -1, false);
    AddPValueNugget(13, GetPValue(), report, true, false);
}

void zo_CAnova::BuildTerseReport() {
    zo_CReportTemplate report(kTextList, 8, TerseText());
    PrivFillTable(report);
    AddPValueNugget(12, GetPValue(), report, true, false);
}
