// The base of the chi-square test kinds.
#include "zo_CChiSquare.h"

#include "zo_CStatContent.h"
#include "zo_CStatModel.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"
#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/summary_tables/zo_CBreakdownEntryEngine.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresAnalysis.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/table/zan_CTableNotification.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Gives chi-square kinds their shared results, plot defaults and summary table. ResetEngine
// creates the table through the derived class's CreateTableModel, and SetSource hands later nodes
// to both the base and the table. A derived Compute brings its inputs up to date and then calls
// ComputeStatistics, which asks the derived class for df and the statistic and turns them into the
// p-value and the shading limit. Streaming of this level is passed entirely to the table model.
constexpr int32_t kDensityList = 837;
constexpr int32_t kLabelList = 844;

} // namespace

zo_CChiSquare::zo_CChiSquare(uint32_t iContext) : zo_CStatTestHypothesis(iContext) {
    // Both operands are built before either is released, so if building the second throws, the
    // first is still freed.
    auto df = std::make_unique<zo_COperand>(kNameList, 0, -1.0, 3, true);
    auto statistic = std::make_unique<zo_COperand>(kNameList, 1, zo_CAttributeValue::kMissingDouble, 0, true);
    mDegreesOfFreedom = df.release();
    AddOperand(mDegreesOfFreedom, true);
    mChiSquareValue = statistic.release();
    AddOperand(mChiSquareValue, false);
    // The test is upper-tailed: there is no lower limit, and only the upper side is shaded. The
    // quiet setters are used while the object is still being built.
    GetLower()->SetDoubleQuietly(zo_CAttributeValue::kMissingDouble);
    zo_CAttributeValue flag;
    flag.SetBoolean(false);
    GetShadeLower()->SetValueQuietly(flag);
    flag.SetBoolean(true);
    GetShadeUpper()->SetValueQuietly(flag);
}

zo_CChiSquare::~zo_CChiSquare() = default;

void zo_CChiSquare::ResetEngine() {
    zo_CStatTestHypothesis::ResetEngine();
    // Later resets keep the existing table, so its contents and the pointers to it survive, and it
    // is not listened to twice.
    if (mTableModel)
        return;
    mTableModel = CreateTableModel();
    mTableModel->InitAnalysis();
    ListenTo(*mTableModel, zan_kTableCellsChanged);
    // A node set before the table existed is passed on here, because SetSource could not reach the
    // table then.
    if (GetSource() != nullptr)
        mTableModel->SetSourceNode(GetSource());
}

void zo_CChiSquare::ClearReports() {
    if (mTableModel)
        mTableModel->RebuildTables();
    zo_CStatTestHypothesis::ClearReports();
}

void zo_CChiSquare::RebuildAfterRestore() {
    if (mTableModel)
        mTableModel->Refresh();
}

bool zo_CChiSquare::TakeEmptySlotOffTable(const zo_CAttributeReference& iReference, int32_t iAxis) {
    // The return value tells the caller whether the slot has been dealt with: true even if the
    // axis had nothing to remove, false when the caller still has to set the attribute.
    if (!iReference.Name().IsEmpty())
        return false;
    if (mTableModel && mTableModel->HasAttributes(iAxis))
        mTableModel->RemoveAttributeAt(iAxis, 0);
    return true;
}

zo_CMTModel* zo_CChiSquare::TableOfContent(zo_CStatContent* iContent) {
    auto* kind = iContent != nullptr ? dynamic_cast<zo_CChiSquare*>(iContent->GetModel().GetKind()) : nullptr;
    return kind != nullptr ? kind->GetTableModel() : nullptr;
}

void zo_CChiSquare::BeforeTypedTableShape(int32_t iRows, int32_t iColumns) {
    const zo_CMeasuresAnalysis* analysis = mTableModel ? mTableModel->GetAnalysis() : nullptr;
    if (analysis == nullptr || !analysis->IsEnteredTable())
        return;
    // Axis 1 counts rows and axis 0 columns. A 4-row entered table asked for 3 rows and -1 columns
    // broadcasts; asked for 5 rows and -1 columns it does not.
    if (analysis->GetCellCount(1) > iRows || (iColumns >= 0 && analysis->GetCellCount(0) > iColumns))
        BroadcastCode(kTypedTableShrinkingCode);
}

void zo_CChiSquare::SetSource(zo_CStatTestNode* iNode) {
    zo_CStatTestHypothesis::SetSource(iNode);
    if (mTableModel)
        mTableModel->SetSourceNode(iNode);
    HearSourceAfterEngines();
}

void zo_CChiSquare::GetDensityFormula(zan_CString& oText) const {
    if (!zan_CStringList(kDensityList).TryGetItem(0, oText))
        oText = zan_CString();
}

void zo_CChiSquare::GetSlotKindText(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    oItem = 16;
}

void zo_CChiSquare::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    zo_CStatTestHypothesis::GetXAxisDefaults(oLower, oUpper, oLabel);
    oLower = 0.0;
    oUpper = 15.0;
    zan_CStringList(kLabelList).GetItem(21, oLabel);
}

void zo_CChiSquare::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    zo_CStatTestHypothesis::GetYAxisDefaults(oLower, oUpper, oLabel);
    oUpper = 0.35;
}

zo_MSpecPanelModel* zo_CChiSquare::GetSpecPanelModel() const {
    return mTableModel.get();
}

std::unique_ptr<zo_CAnalysisEngine> zo_CChiSquare::CreateEngine() {
    return std::make_unique<zo_CNominalAnalysisEngine>(GetContext());
}

double zo_CChiSquare::GetTypedChiSquare() const {
    if (!mTableModel)
        return zo_CAttributeValue::kMissingDouble;
    // Only an entered table is searched. One negative entry is enough to make the whole statistic
    // a domain error.
    if (const zo_CBreakdownEntryEngine* entries = mTableModel->GetAnalysis()->GetEntryTable()) {
        for (int32_t row = 0; row < entries->GetCategoryCount(1); ++row)
            for (int32_t column = 0; column < entries->GetCategoryCount(0); ++column)
                if (entries->GetFrequency(row, column) < 0)
                    return zo_DomainErrorValue();
    }
    return mTableModel->GetChiSquare();
}

int32_t zo_CChiSquare::TypedCategoryCount(const zo_COperand& iCount) {
    const zo_CAttributeValue& value = iCount.GetValue();
    const double x = value.GetDouble();
    // NaN has to be caught first, since clamp would let it through and its conversion to an
    // integer is undefined. Otherwise 2.5 gives 2, 3.5 gives 4, -4 gives 0 and 250 gives 100.
    if (std::isnan(x))
        return 0;
    // Rounded to the nearest count as an int32 value would be, ties to even.
    return static_cast<int32_t>(std::clamp(std::nearbyint(x), 0.0, static_cast<double>(kMaxTypedCategories)));
}

void zo_CChiSquare::ComputeStatistics() {
    const int32_t df = GetDegreesOfFreedom();
    mDegreesOfFreedom->SetDoubleValue(df);
    const double x = GetChiSquare();
    mChiSquareValue->SetDoubleValue(x);
    double p = zo_CAttributeValue::kMissingDouble;
    // The upper tail is the regularized incomplete gamma function at df/2 and x/2: df 2 and x 6
    // give Igamc(1, 3), about 0.0498. A statistic of 0 or less gives 1 without the call. When x is
    // NaN and df is positive, p takes x itself, so an error value such as the domain error reaches
    // the p-value too; with df below 1, p stays missing.
    if (df > 0 && !std::isnan(x))
        p = x <= 0 ? 1.0 : zan_Igamc(df * 0.5, x * 0.5);
    else if (df > 0)
        p = x;
    GetPValue()->SetDoubleValue(p);
    GetUpper()->SetDoubleValue(x);
}

int32_t zo_CChiSquare::GetLevelSize() const {
    return mTableModel->GetStreamedSize();
}

void zo_CChiSquare::WriteLevel(zan_CWriteStream& ioStream) const {
    mTableModel->Write(ioStream);
}

void zo_CChiSquare::ReadLevel(zan_CReadStream& ioStream) {
    // The record is read into an existing table model, so one is made first if no reset has run
    // yet.
    if (!mTableModel)
        ResetEngine();
    mTableModel->Read(ioStream);
}
