// The test kind "Goodness of Fit".
#include "zo_CChiSquareGoodness.h"

#include "zo_CChiSquareTableModel.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"
#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <algorithm>
#include <memory>

namespace {

// Tests one categorical attribute against equal or given probabilities, either from cases or from
// typed counts. With a data source, the nominal engine supplies the category count, df and
// statistic; without one, Compute shapes the typed table from the operands and the table supplies
// them. SetSlot keeps engine and table on the same attribute, and both reports show the operands
// that Compute fills. The likelihood choice operand is shared by the table and the reports.
constexpr int32_t kTextList = 844;
constexpr int32_t kValueList = 843;

} // namespace

zo_CChiSquareGoodness::zo_CChiSquareGoodness(uint32_t iContext) : zo_CChiSquare(iContext) {
    auto attribute = std::make_unique<zo_COperand>(kNameList, 3, kValueList, 1, 3, true);
    auto count = std::make_unique<zo_COperand>(kNameList, 63, 0.0, 1, true);
    zo_CAttributeValue equal;
    // The choice starts at integer 0.
    equal.SetInteger(0);
    auto choice = std::make_unique<zo_COperand>(kNameList, 76, equal, 4, true);
    // Released only after all three operands exist, so an exception while building one leaks none
    // of the others.
    mAttribute = attribute.release();
    AddOperand(mAttribute, true);
    mCategoryCount = count.release();
    AddOperand(mCategoryCount, true);
    mLikelihoodChoice = choice.release();
    AddOperand(mLikelihoodChoice, true);
}

zo_CChiSquareGoodness::~zo_CChiSquareGoodness() = default;

std::unique_ptr<zo_CStatTest> zo_CChiSquareGoodness::Create(uint32_t iContext) {
    return std::make_unique<zo_CChiSquareGoodness>(iContext);
}

zo_CChiSquareTableModel* zo_CChiSquareGoodness::GetChiSquareTable() const {
    // The cast holds because CreateTableModel makes this class; before the first reset the result
    // is null.
    return static_cast<zo_CChiSquareTableModel*>(GetTableModel());
}

zo_CNominalAnalysisEngine* zo_CChiSquareGoodness::PrivEngine() const {
    return static_cast<zo_CNominalAnalysisEngine*>(GetEngine());
}

void zo_CChiSquareGoodness::ResetEngine() {
    zo_CChiSquare::ResetEngine();
    // Has to follow the base call, which makes the table on the first reset.
    GetChiSquareTable()->FollowLikelihoodChoice(mLikelihoodChoice);
}

std::unique_ptr<zo_CMTModel> zo_CChiSquareGoodness::CreateTableModel() {
    return std::make_unique<zo_CChiSquareTableModel>(GetContext());
}

void zo_CChiSquareGoodness::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    if (IsOwnSlot(iSlot)) {
        // Engine and table are both given the attribute before the base records the slot, so they
        // do not work on different attributes.
        if (zo_CNominalAnalysisEngine* engine = PrivEngine())
            engine->SetCategoryAttribute(iReference);
        // An empty reference takes the attribute off axis 1 instead of being set there.
        if (zo_CMTModel* table = GetTableModel(); table != nullptr && !TakeEmptySlotOffTable(iReference, 1))
            table->SetAttributeAt(iReference, 1, 0, 1);
    }
    zo_CChiSquare::SetSlot(iSlot, iReference);
}

void zo_CChiSquareGoodness::GetSlotPrompt(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    oItem = 4;
}

int32_t zo_CChiSquareGoodness::CheckAttributes() {
    // Only a test with a data source needs a resolved slot; a typed one goes straight to the
    // base's check.
    if (HasDataSource() && (GetSlotCount() == 0 || !GetSlot(0).IsResolved()))
        return 1;
    return zo_CChiSquare::CheckAttributes();
}

void zo_CChiSquareGoodness::Compute() {
    if (HasDataSource()) {
        CopySlotNameTo(0, *mAttribute);
        // With data the count is a result, so it overwrites whatever was typed.
        if (zo_CNominalAnalysisEngine* engine = PrivEngine())
            mCategoryCount->SetIntegerValue(engine->GetCategoryCount());
    } else if (zo_CMTModel* table = GetTableModel()) {
        zan_CString name;
        mAttribute->GetValueText(name);
        table->SetRowAttributeName(name);
        // Text or a missing value gives 0 rows, and a typed 250 is held to 100.
        const int32_t rows = TypedCategoryCount(*mCategoryCount);
        // Called while the table still has its old rows, so listeners can keep entries about to be
        // lost. The -1 says the columns are not being changed.
        BeforeTypedTableShape(rows, -1);
        zo_CMeasuresAnalysis* analysis = table->GetAnalysis();
        // An entered table that already has this many rows is left alone, so a Compute for some
        // other reason does not reshape it.
        if (!analysis->IsEnteredTable() || analysis->GetCellCount(1) != rows)
            table->SetRowCategoryCount(rows);
    }
    // Last, because it reads the engine or table brought up to date above.
    ComputeStatistics();
}

int32_t zo_CChiSquareGoodness::GetDegreesOfFreedom() {
    // The -1 for a missing engine or table makes ComputeStatistics leave the p-value missing.
    if (HasDataSource())
        return PrivEngine() != nullptr ? PrivEngine()->GetDegreesOfFreedom() : -1;
    return GetTableModel() != nullptr ? GetTableModel()->GetDegreesOfFreedom() : -1;
}

double zo_CChiSquareGoodness::GetChiSquare() {
    const double missing = zo_CAttributeValue::kMissingDouble;
    zo_CChiSquareTableModel* table = GetChiSquareTable();
    // Null probabilities skip the range check and are passed to the engine as null. The negated
    // test below also rejects NaN. Probabilities of 0.7 and 0.6 with a balancing -0.3 give the
    // domain error, though the first two are in range.
    const std::vector<double>* probabilities = table != nullptr ? table->GetProbabilities() : nullptr;
    // A probability outside [0, 1], the balancing one included, has no expected count.
    if (probabilities != nullptr && std::any_of(probabilities->begin(), probabilities->end(),
                                                [](double p) { return !(p >= 0 && p <= 1); }))
        return zo_DomainErrorValue();
    if (HasDataSource())
        return PrivEngine() != nullptr ? PrivEngine()->GetChiSquare(probabilities) : missing;
    return GetTypedChiSquare();
}

void zo_CChiSquareGoodness::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 34, VerboseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    AddValueNugget(2, mCategoryCount, report, true, false, -1, false);
    AddValueNugget(3, mAttribute, report, true, false, -1, false);
    // Places 4 and 8 show the same choice operand with wording from different list items, so a
    // change made at one applies to both.
    report.InsertNugget(
        4, std::make_unique<zo_CResourceChoiceNugget>(mLikelihoodChoice, kTextList, 32, 2, true));
    AddValueNugget(5, mChiSquareValue, report, false, true, 4, false);
    AddValueNugget(6, mDegreesOfFreedom, report, false, true, -1, false);
    AddValueNugget(7, mAttribute, report, true, false, -1, false);
    report.InsertNugget(
        8, std::make_unique<zo_CResourceChoiceNugget>(mLikelihoodChoice, kTextList, 30, 2, true));
    AddPValueNugget(9, GetPValue(), report, false, true);
}

void zo_CChiSquareGoodness::BuildTerseReport() {
    // The same operands as in the verbose report, in another order, with the choice appearing
    // once.
    zo_CReportTemplate report(kTextList, 36, TerseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    report.InsertNugget(
        2, std::make_unique<zo_CResourceChoiceNugget>(mLikelihoodChoice, kTextList, 30, 2, true));
    AddValueNugget(3, mCategoryCount, report, true, false, -1, false);
    AddValueNugget(4, mChiSquareValue, report, false, true, 4, false);
    AddValueNugget(5, mDegreesOfFreedom, report, false, true, -1, false);
    AddPValueNugget(6, GetPValue(), report, false, true);
}

int32_t zo_CChiSquareGoodness::GetLevelSize() const {
    // Has to add up exactly the operands that WriteLevel writes.
    return mAttribute->GetStreamedSize() + mCategoryCount->GetStreamedSize() +
           mLikelihoodChoice->GetStreamedSize();
}

void zo_CChiSquareGoodness::WriteLevel(zan_CWriteStream& ioStream) const {
    // ReadLevel reads in this same order; changing one without the other would put values into the
    // wrong operands.
    mAttribute->WriteTo(ioStream);
    mCategoryCount->WriteTo(ioStream);
    mLikelihoodChoice->WriteTo(ioStream);
}

void zo_CChiSquareGoodness::ReadLevel(zan_CReadStream& ioStream) {
    // Lives until all three operands are read, so the bracket on this notifier spans the whole
    // restore and not each operand separately.
    zan_CNotifierBracketGuard guard(this);
    mAttribute->ReadFrom(ioStream);
    mCategoryCount->ReadFrom(ioStream);
    mLikelihoodChoice->ReadFrom(ioStream);
}
