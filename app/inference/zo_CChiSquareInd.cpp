// The test kind "Test for Independence".
#include "zo_CChiSquareInd.h"

#include "zo_CReportTemplate.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/summary_tables/zo_CMTModel.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <memory>
#include <string>

namespace {

// Tests whether two categorical attributes are independent, on counts taken from a data source or
// on a typed table. With a source, SetSlot gives each slot its own categorical engine and hands it
// to the breakdown engine that crosses them; without one, Compute shapes the summary table from
// the typed category counts. HasDataSource picks the branch in Compute, in both statistic getters
// and in UpdateWarning. Compute fills the operands first, then the statistics, then the warning,
// and the reports show what those operands hold.
constexpr int32_t kTextList = 844;
constexpr int32_t kValueList = 843;
constexpr int32_t kSmallExpected = 5;

} // namespace

zo_CChiSquareInd::zo_CChiSquareInd(uint32_t iContext) : zo_CChiSquare(iContext) {
    // All five operands are built under unique_ptr before the first is released, so a constructor
    // that throws leaks none of them. Afterwards the members are plain pointers which this class
    // never deletes.
    auto attribute1 = std::make_unique<zo_COperand>(kNameList, 4, kValueList, 8, 3, true);
    auto attribute2 = std::make_unique<zo_COperand>(kNameList, 5, kValueList, 9, 3, true);
    auto count1 = std::make_unique<zo_COperand>(kNameList, 64, 0.0, 1, true);
    auto count2 = std::make_unique<zo_COperand>(kNameList, 65, 0.0, 1, true);
    auto warning = std::make_unique<zo_COperand>(kNameList, 74, zan_CString(), 4, true);
    mAttribute1 = attribute1.release();
    AddOperand(mAttribute1, true);
    mAttribute2 = attribute2.release();
    AddOperand(mAttribute2, true);
    mCategoryCount1 = count1.release();
    AddOperand(mCategoryCount1, true);
    mCategoryCount2 = count2.release();
    AddOperand(mCategoryCount2, true);
    mWarning = warning.release();
    // Added with false where the other four have true. The warning is worked out by UpdateWarning
    // and is not part of the streamed level.
    AddOperand(mWarning, false);
}

zo_CChiSquareInd::~zo_CChiSquareInd() = default;

std::unique_ptr<zo_CStatTest> zo_CChiSquareInd::Create(uint32_t iContext) {
    return std::make_unique<zo_CChiSquareInd>(iContext);
}

zo_CBreakdownAnalysisEngine* zo_CChiSquareInd::GetBreakdownEngine() const {
    // The cast relies on CreateEngine, which makes this engine type. A null engine stays null, so
    // callers test the result.
    return static_cast<zo_CBreakdownAnalysisEngine*>(GetEngine());
}

std::unique_ptr<zo_CAnalysisEngine> zo_CChiSquareInd::CreateEngine() {
    return std::make_unique<zo_CBreakdownAnalysisEngine>(GetContext());
}

std::unique_ptr<zo_CMTModel> zo_CChiSquareInd::CreateTableModel() {
    return std::make_unique<zo_CMTModel>(GetContext());
}

void zo_CChiSquareInd::ResetEngine() {
    // The base must run first, as the lines below need its table and engine. The category engines
    // outlive the reset in mCategoryEngines, so each is attached again under its slot number.
    zo_CChiSquare::ResetEngine();
    GetTableModel()->SetShowsExpectedCounts(true);
    for (size_t i = 0; i < mCategoryEngines.size(); ++i)
        GetBreakdownEngine()->SetCategoryEngine(static_cast<int32_t>(i), mCategoryEngines[i].get());
}

void zo_CChiSquareInd::SetSource(zo_CStatTestNode* iNode) {
    zo_CChiSquare::SetSource(iNode);
    for (const auto& engine : mCategoryEngines)
        engine->SetSource(iNode);
    // Called once the base and all category engines have the source; SetSlot repeats the call when
    // it adds engines.
    HearSourceAfterEngines();
}

void zo_CChiSquareInd::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    bool made = false;
    // Fills the vector up to the slot asked for: slot 1 on an empty vector makes engines 0 and 1.
    // The size before push_back is the new engine's index, which keeps index and slot equal. The
    // breakdown engine gets a plain pointer, which stays good after the move because only the
    // ownership moves.
    while (mCategoryEngines.size() <= iSlot) {
        auto engine = std::make_unique<zo_CNominalAnalysisEngine>(GetContext());
        engine->SetSource(GetSource());
        if (zo_CBreakdownAnalysisEngine* breakdown = GetBreakdownEngine())
            breakdown->SetCategoryEngine(static_cast<int32_t>(mCategoryEngines.size()), engine.get());
        mCategoryEngines.push_back(std::move(engine));
        made = true;
    }
    if (made)
        HearSourceAfterEngines();
    mCategoryEngines[iSlot]->SetCategoryAttribute(iReference);
    if (zo_CMTModel* table = GetTableModel()) {
        const int32_t axis = iSlot == 0 ? 0 : 1;
        // The attribute is placed only if the slot was not an empty one that was just taken off,
        // and only if the axis does not hold it already, so setting the same attribute again adds
        // no second copy.
        if (!TakeEmptySlotOffTable(iReference, axis) && !table->HasAttribute(iReference, axis))
            table->SetAttributeAt(iReference, axis, 0, 1);
    }
    zo_CChiSquare::SetSlot(iSlot, iReference);
}

void zo_CChiSquareInd::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    oItem = iSlot == 0 ? 19 : 20;
}

int32_t zo_CChiSquareInd::CheckAttributes() {
    if (!HasDataSource())
        return zo_CChiSquare::CheckAttributes();
    // The slot count is tested first, so GetSlot is not asked for a slot that does not exist. The
    // result 1 means that an attribute is missing or unresolved, and 0 that both are usable.
    if (GetSlotCount() < 2 || !GetSlot(0).IsResolved() || !GetSlot(1).IsResolved())
        return 1;
    return 0;
}

void zo_CChiSquareInd::Compute() {
    if (HasDataSource()) {
        zo_COperand* names[] = {mAttribute1, mAttribute2};
        zo_COperand* counts[] = {mCategoryCount1, mCategoryCount2};
        // Stops at the shortest of the two operand arrays, the slots and the engines, so a test
        // with one filled slot updates only the first name and count.
        for (uint32_t slot = 0; slot < 2 && slot < GetSlotCount() && slot < mCategoryEngines.size(); ++slot) {
            CopySlotNameTo(slot, *names[slot]);
            counts[slot]->SetIntegerValue(mCategoryEngines[slot]->GetCategoryCount());
        }
    } else if (zo_CMTModel* table = GetTableModel()) {
        zan_CString name;
        mAttribute1->GetValueText(name);
        table->SetRowAttributeName(name);
        mAttribute2->GetValueText(name);
        table->SetColumnAttributeName(name);
        const int32_t rows = TypedCategoryCount(*mCategoryCount1);
        const int32_t columns = TypedCategoryCount(*mCategoryCount2);
        BeforeTypedTableShape(rows, columns);
        zo_CMeasuresAnalysis* analysis = table->GetAnalysis();
        // Axis 1 counts rows and axis 0 columns. The rows are also set when the table is not yet
        // an entered one, even if the number agrees. For a typed 3 by 4 over an entered 3 by 2,
        // only the columns are set.
        if (!analysis->IsEnteredTable() || analysis->GetCellCount(1) != rows)
            table->SetRowCategoryCount(rows);
        if (analysis->GetCellCount(0) != columns)
            table->SetColumnCategoryCount(columns);
    }
    // The statistics and the warning come last because both depend on the counts and table shape
    // settled above.
    ComputeStatistics();
    UpdateWarning();
}

int32_t zo_CChiSquareInd::GetDegreesOfFreedom() {
    // Without the engine or table that the branch needs, the answer is -1; GetChiSquare gives the
    // missing value with a source but no engine.
    if (HasDataSource())
        return GetBreakdownEngine() != nullptr ? GetBreakdownEngine()->GetDegreesOfFreedom() : -1;
    return GetTableModel() != nullptr ? GetTableModel()->GetDegreesOfFreedom() : -1;
}

double zo_CChiSquareInd::GetChiSquare() {
    const double missing = zo_CAttributeValue::kMissingDouble;
    if (HasDataSource())
        return GetBreakdownEngine() != nullptr ? GetBreakdownEngine()->GetChiSquare() : missing;
    return GetTypedChiSquare();
}

void zo_CChiSquareInd::UpdateWarning() {
    // Both start at 0, so without an engine or table the warning comes out empty.
    int32_t low = 0;
    int32_t cells = 0;
    if (HasDataSource()) {
        if (zo_CBreakdownAnalysisEngine* breakdown = GetBreakdownEngine())
            breakdown->CountSmallExpectedCells(kSmallExpected, low, cells);
    } else if (zo_CMTModel* table = GetTableModel()) {
        table->CountSmallExpectedCells(kSmallExpected, low, cells);
    }
    zan_CString text;
    if (low != 0) {
        zan_CStringList(kTextList).GetItem(27, text);
        text.ReplacePlaceholder(1, std::to_string(low).c_str());
        text.ReplacePlaceholder(2, std::to_string(cells).c_str());
    }
    // Set even when the text is empty, which clears a warning left by an earlier computation.
    mWarning->SetTextValue(text);
}

void zo_CChiSquareInd::BuildVerboseReport() {
    // The template names each attribute three times, so each has three nuggets: 1, 6 and 10 for
    // the first, 3, 7 and 11 for the second.
    zo_CReportTemplate report(kTextList, 22, VerboseText());
    AddValueNugget(1, mAttribute1, report, true, false, -1, false);
    AddValueNugget(2, mCategoryCount1, report, true, false, -1, false);
    AddValueNugget(3, mAttribute2, report, true, false, -1, false);
    AddValueNugget(4, mCategoryCount2, report, true, false, -1, false);
    AddValueNugget(5, mWarning, report, false, true, -1, false);
    AddValueNugget(6, mAttribute1, report, true, false, -1, false);
    AddValueNugget(7, mAttribute2, report, true, false, -1, false);
    AddValueNugget(8, mChiSquareValue, report, false, true, 4, false);
    AddValueNugget(9, mDegreesOfFreedom, report, false, true, -1, false);
    AddValueNugget(10, mAttribute1, report, true, false, -1, false);
    AddValueNugget(11, mAttribute2, report, true, false, -1, false);
    AddPValueNugget(12, GetPValue(), report, false, true);
}

void zo_CChiSquareInd::BuildTerseReport() {
    // Each attribute appears twice here, not three times, so the p-value is nugget 10 instead of
    // 12.
    zo_CReportTemplate report(kTextList, 25, TerseText());
    AddValueNugget(1, mAttribute1, report, true, false, -1, false);
    AddValueNugget(2, mCategoryCount1, report, true, false, -1, false);
    AddValueNugget(3, mAttribute2, report, true, false, -1, false);
    AddValueNugget(4, mCategoryCount2, report, true, false, -1, false);
    AddValueNugget(6, mAttribute1, report, true, false, -1, false);
    AddValueNugget(7, mAttribute2, report, true, false, -1, false);
    AddValueNugget(5, mWarning, report, false, true, -1, false);
    AddValueNugget(8, mChiSquareValue, report, false, true, 4, false);
    AddValueNugget(9, mDegreesOfFreedom, report, false, true, -1, false);
    AddPValueNugget(10, GetPValue(), report, false, true);
}

int32_t zo_CChiSquareInd::GetLevelSize() const {
    // Must cover the same four operands that WriteLevel writes.
    return mAttribute1->GetStreamedSize() + mAttribute2->GetStreamedSize() +
           mCategoryCount1->GetStreamedSize() + mCategoryCount2->GetStreamedSize();
}

void zo_CChiSquareInd::WriteLevel(zan_CWriteStream& ioStream) const {
    for (const zo_COperand* operand : {mAttribute1, mAttribute2, mCategoryCount1, mCategoryCount2})
        operand->WriteTo(ioStream);
}

void zo_CChiSquareInd::ReadLevel(zan_CReadStream& ioStream) {
    zan_CNotifierBracketGuard guard(this);
    // The order must match WriteLevel, since nothing in this loop tells one operand from another.
    for (zo_COperand* operand : {mAttribute1, mAttribute2, mCategoryCount1, mCategoryCount2})
        operand->ReadFrom(ioStream);
}
