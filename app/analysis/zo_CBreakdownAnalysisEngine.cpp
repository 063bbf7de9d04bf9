// The engine that splits cases into a grid of cells by up to two categorical attributes.
#include "zo_CBreakdownAnalysisEngine.h"

#include "zo_CNominalAnalysisEngine.h"
#include "zo_AnalysisCodes.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CCaseReadStamp.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/cases/zo_CParallelCaseIterator.h"
#include "app/data/zo_ErrorValues.h"
#include "app/formula/zo_UAttributeRename.h"
#include "app/formula/evaluation/zo_RunFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/functions/zo_CCountFunction.h"
#include "app/formula/functions/zo_CMeanFunction.h"
#include "app/formula/functions/zo_CProportionFunction.h"
#include "app/formula/functions/zo_UFunctionLibrary.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor_library/ME_Program.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/table/zan_CTableRange.h"
#include "app/formula/zo_FormulaCodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace {

/** Sorts the values and drops repeats; one edit's single entry is left as it is, without the sort's code. */
template <class T> [[gnu::hot]] void SortUnique(std::vector<T>& ioValues) {
    if (ioValues.size() < 2)
        return;
    std::sort(ioValues.begin(), ioValues.end());
    ioValues.erase(std::unique(ioValues.begin(), ioValues.end()), ioValues.end());
}

int32_t CategoryOf(zo_CNominalAnalysisEngine* iEngine, int32_t iCase) {
    return iEngine ? iEngine->GetCaseCategory(iCase) : 0;
}

/** The registered function of an id a program pushes; null for an id that names none. */
zo_CFormulaFunction* FunctionOfId(double iId) {
    const zo_CFunctionRegistry& registry = zo_CFunctionRegistry::Instance();
    if (!(iId >= 0 && iId < static_cast<double>(registry.GetEntries().size()) && iId == std::trunc(iId)))
        return nullptr;
    return registry.GetFunction(static_cast<int32_t>(iId));
}

/** The function of a program that is one aggregate call of iArgCount (0 or 1) arguments, the argument's
    sub-program first: its pushes, the count, the cache slot, the id; null for any other program. */
zo_CFormulaFunction* SoleAggregateCall(const ME_Program& iProgram, int32_t iArgCount) {
    const std::vector<ME_Instruction>& code = iProgram.mInstructions;
    const auto at = static_cast<size_t>(iArgCount);
    if (code.size() != at + 5 ||
        (iArgCount == 1 && (code[0].mOpcode != OP_PUSH || code[0].mOperand != 0.0)) ||
        code[at].mOpcode != OP_PUSH || code[at].mOperand != iArgCount || code[at + 1].mOpcode != OP_PUSH ||
        code[at + 2].mOpcode != OP_PUSH || code[at + 3].mOpcode != OP_CALL_AGGREGATE ||
        code[at + 4].mOpcode != OP_END)
        return nullptr;
    return FunctionOfId(code[at + 2].mOperand);
}

/** Whether the program or one of its arguments calls proportion(), which divides by all the cells' cases. */
bool CallsProportion(const ME_Program& iProgram) {
    const std::vector<ME_Instruction>& code = iProgram.mInstructions;
    for (size_t i = 1; i < code.size(); ++i)
        if (code[i].mOpcode == OP_CALL_AGGREGATE && code[i - 1].mOpcode == OP_PUSH &&
            dynamic_cast<zo_CProportionFunction*>(FunctionOfId(code[i - 1].mOperand)))
            return true;
    return std::any_of(iProgram.mSubprograms.begin(), iProgram.mSubprograms.end(),
                       [](const std::unique_ptr<ME_Program>& iArgument) {
                           return iArgument && CallsProportion(*iArgument);
                       });
}

/** An empty vector with the room of the kept one, which is left without any. */
template <class T> std::vector<T> TakeRoom(std::vector<T>& ioKept) {
    std::vector<T> room;
    room.swap(ioKept);
    room.clear();
    return room;
}

/** Gives the vector's room back to the kept one, unless a call within gave its own meanwhile. */
template <class T> void GiveRoomBack(std::vector<T>& ioKept, std::vector<T>& ioRoom) {
    if (ioKept.capacity() != 0)
        return;
    ioRoom.clear();
    ioKept.swap(ioRoom);
}

} // namespace

template <class Func> void zo_CBreakdownAnalysisEngine::PrivWithCaseCells(Func iFunc) {
    if (mCaseCellBytes == 1)
        iFunc(mCaseCellByte.data());
    else if (mCaseCellBytes == 2)
        iFunc(mCaseCellNarrow.data());
    else
        iFunc(mCaseCellWide.data());
}

zo_CBreakdownAnalysisEngine::zo_CBreakdownAnalysisEngine(uint32_t iDocumentKey)
    : zo_CAnalysisEngine(iDocumentKey), mRootCellNode(std::make_unique<zo_CBreakdownCellNode>(*this, true)) {
    // Global values coming, going or renamed change what the formulas' names mean.
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(iDocumentKey);
    ListenTo(scope, zo_kGlobalAddedCode);
    ListenTo(scope, zo_kGlobalRemovedCode);
    ListenTo(scope, zo_kGlobalRenamedCode);
}

zo_CBreakdownAnalysisEngine::~zo_CBreakdownAnalysisEngine() {
    mFormulaGrid.reset();
    mRetiredGrids.clear();
    mFormulas.clear();
    for (zo_CNominalAnalysisEngine* engine : {mCategoryEngine0, mCategoryEngine1, mCategoryEngine2})
        if (engine)
            StopListeningToAll(engine);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CBreakdownAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CBreakdownAnalysisEngine>(iDocumentKey);
}

int32_t zo_CBreakdownAnalysisEngine::GetCaseCount() const {
    // The cells are built lazily by every query, this one included.
    return const_cast<zo_CBreakdownAnalysisEngine*>(this)->GetTotalCount();
}

void zo_CBreakdownAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                                const std::vector<bool>& iCategorical) {
    PrivClearFlags();
    zo_CAnalysisEngine::SetAttributes(iReferences, iCategorical);
}

void zo_CBreakdownAnalysisEngine::SetRoleAttributeRef(int32_t iRole,
                                                      const zo_CAttributeReference& iReference) {
    zo_CAnalysisEngine::SetRoleAttributeRef(iRole, iReference);
    PrivClearFlags();
}

void zo_CBreakdownAnalysisEngine::SetAttributeRef(const zo_CAttributeReference& iReference,
                                                  int32_t iPosition) {
    PrivClearFlags();
    zo_CAnalysisEngine::SetAttributeRef(iReference, iPosition);
}

void zo_CBreakdownAnalysisEngine::SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) {
    zo_CNominalAnalysisEngine** slot = iPosition == 0   ? &mCategoryEngine0
                                       : iPosition == 1 ? &mCategoryEngine1
                                       : iPosition == 2 ? &mCategoryEngine2
                                                        : nullptr;
    if (!slot || *slot == iEngine)
        return;
    zo_CNominalAnalysisEngine* previous = *slot;
    *slot = iEngine;
    // Cases waiting to be placed are placed by the engines now at hand.
    mPendingMayMove = true;
    // A replaced engine is no longer heard unless another position still holds it.
    if (previous && previous != mCategoryEngine0 && previous != mCategoryEngine1 &&
        previous != mCategoryEngine2)
        StopListeningToAll(previous);
    PrivListenTo(iEngine);
}

bool zo_CBreakdownAnalysisEngine::IsReady() {
    return zo_CAnalysisEngine::IsReady() && (mCategoryEngine0 || mCategoryEngine1 || mCategoryEngine2);
}

bool zo_CBreakdownAnalysisEngine::HasLegendCategories() {
    return mCategoryEngine2 && !mCategoryEngine2->HasNoCategories();
}

void zo_CBreakdownAnalysisEngine::SetSource(zo_CCaseDataNode* iSource) {
    const bool changed = iSource != GetSource();
    zo_CAnalysisEngine::SetSource(iSource);
    PrivFollowSourceThing();
    // Inserted or removed cases make the grid again, whatever their runs.
    if (changed && GetSource())
        ListenToCaseRuns();
}

void zo_CBreakdownAnalysisEngine::PrivRenameInFormulas(const zan_CNotification& iRename) {
    zan_CString oldName;
    zan_CString newName;
    if (zo_GetRename(iRename, oldName, newName))
        for (const std::unique_ptr<zo_CFormula>& formula : mFormulas)
            (void)zo_RenameIdentifierIn(*formula, oldName, newName);
}

void zo_CBreakdownAnalysisEngine::PrivFollowSourceThing() {
    mSourceThing = zo_FollowSourceThing(*this, mSourceThing, GetSource());
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CBreakdownAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    // No namespace of a grid let go is heard, so none is notifying when a notification first comes.
    if (mReceiveDepth == 0 && !mRetiredGrids.empty())
        mRetiredGrids.clear();
    ++mReceiveDepth;
    struct SDepthGuard {
        int32_t& mDepth;
        ~SDepthGuard() { --mDepth; }
    } guard{mReceiveDepth};
    if (ReceiveCaseRunsAsOne(ioNotification))
        return;
    const uint32_t code = ioNotification.GetCode();
    bool globalsRebound = false;
    zan_MNotifier* sender = ioNotification.GetSender();
    if (sender != nullptr && sender == mSourceThing) {
        // A renamed measure is this engine's alone to hear: passed on, it would make its holder build
        // engines that hear the same notification again.
        if (code == zan_kNotifierDyingCode) {
            mSourceThing = nullptr;
            return;
        }
        PrivRenameInFormulas(ioNotification);
        PrivClearFlags();
        mFormulaTableValid = false;
        PrivRebindFormulaTable();
        return;
    }
    if (code == zo_kSourceAttached || code == zo_kSourceChanged || code == zo_kSourceRemoved)
        PrivFollowSourceThing();
    switch (code) {
    case zo_kCaseValuesChanged: {
        // The root's own report of a change the client source passes on (or, for a case it does not
        // show, answers with a filter change) matters only when an aggregate changes every value.
        if (IsFromRootOnly(ioNotification) && !IsWholeColumnChange())
            break;
        // A few changed cases move between cells in place; anything else rebuilds the grid.
        const auto* change = zo_CCaseDataNotification::From(ioNotification);
        const int64_t limit = std::max<int64_t>(64, static_cast<int64_t>(mCaseCellCount) / 100);
        if (mCellsValid && change && !IsWholeColumnChange() && !IsFromRootOnly(ioNotification) &&
            change->GetFirst() >= 0 && change->GetCount() >= 0 &&
            static_cast<int64_t>(mPending.size()) + change->GetCount() <= limit) {
            for (int32_t i = 0; i < change->GetCount(); ++i)
                mPending.push_back(change->GetFirst() + i);
            mPendingMayMove = mPendingMayMove || PrivMayMoveCases(ioNotification);
        } else {
            PrivClearFlags();
            mFormulaTableValid = false;
        }
        break;
    }
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kFilterChanged:
        PrivClearFlags();
        mFormulaTableValid = false;
        break;
    case zo_kSelectionChanged:
        mSelectionValid = false;
        break;
    case zo_kGlobalRenamedCode:
    case zo_kAttributeNameChanged:
        PrivRenameInFormulas(ioNotification);
        [[fallthrough]];
    case zo_kAttributesReplaced:
    // A changed source (the undo of a delete brings back a whole case storage) leaves the formulas bound
    // to columns that went.
    case zo_kSourceChanged:
    case zo_kAttributeRemoved:
    case zo_kAttributeInserted:
    case zo_kGlobalAddedCode:
    case zo_kGlobalRemovedCode:
        PrivClearFlags();
        mFormulaTableValid = false;
        if (GetSource())
            for (zo_CAttributeReference& reference : mPlaceholderAttributes) {
                zo_CAttributeReference resolved;
                if (ResolveCopy(zo_CAttributeReference(reference.Name()), resolved))
                    reference = resolved;
                else
                    reference = zo_CAttributeReference(reference.Name());
            }
        globalsRebound =
            PrivRebindFormulaTable() && (code == zo_kGlobalAddedCode || code == zo_kGlobalRemovedCode);
        break;
    case zo_kNamespaceDataChanged:
        // A namespace bound its names again: what its formula reads may be another identifier.
        mGridShapes.clear();
        PrivForgetFoundColumns();
        mValuesValid = false;
        mChangesKnown = false;
        break;
    case zan_kNotifierDyingCode:
        PrivClearFlags();
        PrivRebindFormulaTable();
        for (zo_CNominalAnalysisEngine** slot : {&mCategoryEngine1, &mCategoryEngine0, &mCategoryEngine2})
            if (*slot && sender == static_cast<zan_MNotifier*>(*slot)) {
                StopListeningToAll(*slot);
                *slot = nullptr;
                BroadcastCode(zo_kEngineChangedCode);
                return;
            }
        // Only the source's end is the base's to hear; passing another on would announce this engine's.
        if (!GetSource() || sender != static_cast<zan_MNotifier*>(GetSource()))
            return;
        break;
    case zo_CNominalAnalysisEngine::kCategoriesChanged:
        // The categories of a row or column changed: the cases move between cells.
        PrivClearFlags();
        break;
    default:
        break;
    }
    zo_CAnalysisEngine::Receive(ioNotification);
    // A global value the formulas name came or went: their holders read the cells again.
    if (globalsRebound)
        BroadcastCode(zo_kNamespaceDataChanged);
}

void zo_CBreakdownAnalysisEngine::UpdateRoleSwap() {
    zo_CAttributeReference second;
    GetAttributeRefAt(1, second);
    SetRolesSwapped(!second.IsResolved());
}

void zo_CBreakdownAnalysisEngine::SelectCell(int32_t iRow, int32_t iColumn) {
    PrivApplyToCellCases(iColumn, iRow, iColumn, iRow, 0);
}

void zo_CBreakdownAnalysisEngine::DeselectCell(int32_t iRow, int32_t iColumn) {
    PrivApplyToCellCases(iColumn, iRow, iColumn, iRow, 1);
}

void zo_CBreakdownAnalysisEngine::ToggleCell(int32_t iRow, int32_t iColumn) {
    PrivApplyToCellCases(iColumn, iRow, iColumn, iRow, 2);
}

void zo_CBreakdownAnalysisEngine::SelectCells(const zan_CTableRange& iRange) {
    PrivApplyToCellCases(iRange.left, iRange.top, iRange.right, iRange.bottom, 0);
}

void zo_CBreakdownAnalysisEngine::DeselectCells(const zan_CTableRange& iRange) {
    PrivApplyToCellCases(iRange.left, iRange.top, iRange.right, iRange.bottom, 1);
}

void zo_CBreakdownAnalysisEngine::ToggleCells(const zan_CTableRange& iRange) {
    PrivApplyToCellCases(iRange.left, iRange.top, iRange.right, iRange.bottom, 2);
}

zo_CNominalAnalysisEngine* zo_CBreakdownAnalysisEngine::GetCategoryEngine(int32_t iPosition) const {
    return iPosition == 0   ? mCategoryEngine0
           : iPosition == 1 ? mCategoryEngine1
           : iPosition == 2 ? mCategoryEngine2
                            : nullptr;
}

int32_t zo_CBreakdownAnalysisEngine::GetRowCount() {
    PrivEnsureCells();
    return mRowCount;
}

int32_t zo_CBreakdownAnalysisEngine::GetColumnCount() {
    PrivEnsureCells();
    return mColumnCount;
}

int32_t zo_CBreakdownAnalysisEngine::GetCellCaseCount(int32_t iRow, int32_t iColumn) {
    PrivEnsureCells();
    const zo_CCellCaseList* cell = PrivCell(std::max(iRow, 0), std::max(iColumn, 0));
    return cell ? cell->GetCaseCount() : 0;
}

int32_t zo_CBreakdownAnalysisEngine::GetMaxCellCount() {
    PrivEnsureCells();
    return mMaxCellCount;
}

int32_t zo_CBreakdownAnalysisEngine::GetRowTotal(int32_t iRow) {
    PrivEnsureCells();
    // Every cell's node asks for its lines' totals: kept while the cells are.
    if (mCellsValid && iRow >= 0 && static_cast<size_t>(iRow) < mRowTotals.size())
        return mRowTotals[static_cast<size_t>(iRow)];
    int32_t total = 0;
    for (int32_t c = 0; c < mColumnCount; ++c)
        if (const zo_CCellCaseList* cell = PrivCell(iRow, c))
            total += cell->GetCaseCount();
    return total;
}

int32_t zo_CBreakdownAnalysisEngine::GetColumnTotal(int32_t iColumn) {
    PrivEnsureCells();
    if (mCellsValid && iColumn >= 0 && static_cast<size_t>(iColumn) < mColumnTotals.size())
        return mColumnTotals[static_cast<size_t>(iColumn)];
    int32_t total = 0;
    for (int32_t r = 0; r < mRowCount; ++r)
        if (const zo_CCellCaseList* cell = PrivCell(r, iColumn))
            total += cell->GetCaseCount();
    return total;
}

int32_t zo_CBreakdownAnalysisEngine::GetMaxRowTotal() {
    PrivEnsureCells();
    int32_t most = 0;
    for (int32_t r = 0; r < mRowCount; ++r)
        most = std::max(most, GetRowTotal(r));
    return most;
}

int32_t zo_CBreakdownAnalysisEngine::GetTotalCount() {
    PrivEnsureCells();
    // Every cell's node asks for it: kept while the cells are.
    if (mCellsValid)
        return mTotalCount;
    int32_t total = 0;
    for (const zo_CCellCaseList& cell : mCells)
        total += cell.GetCaseCount();
    return total;
}

int32_t zo_CBreakdownAnalysisEngine::GetSelectedCount(int32_t iRow, int32_t iColumn) {
    PrivEnsureCells();
    if (iRow == -1)
        return GetColumnSelectedCount(iColumn);
    if (iColumn == -1)
        return GetRowSelectedCount(iRow);
    const zo_CCellCaseList* cell = PrivCell(iRow, iColumn);
    return cell ? cell->GetSelectedCount() : 0;
}

int32_t zo_CBreakdownAnalysisEngine::GetRowSelectedCount(int32_t iRow) {
    if (iRow == -1)
        return 0;
    PrivEnsureCells();
    int32_t total = 0;
    for (int32_t c = 0; c < mColumnCount; ++c)
        if (const zo_CCellCaseList* cell = PrivCell(iRow, c))
            total += cell->GetSelectedCount();
    return total;
}

int32_t zo_CBreakdownAnalysisEngine::GetColumnSelectedCount(int32_t iColumn) {
    if (iColumn == -1)
        return 0;
    PrivEnsureCells();
    int32_t total = 0;
    for (int32_t r = 0; r < mRowCount; ++r)
        if (const zo_CCellCaseList* cell = PrivCell(r, iColumn))
            total += cell->GetSelectedCount();
    return total;
}

int32_t zo_CBreakdownAnalysisEngine::CountCellValues(int32_t, int32_t, const zo_CAttributeReference&) {
    return 0;
}

std::unique_ptr<zo_CCaseIterator>
zo_CBreakdownAnalysisEngine::NewCellCaseIterator(int32_t, int32_t, const zo_CAttributeReference&) {
    return nullptr;
}

int32_t zo_CBreakdownAnalysisEngine::GetCellCase(int32_t iRow, int32_t iColumn, int32_t iK) {
    // The cells are ensured here too: an index into a grid that is not built would read stale lists.
    PrivEnsureCells();
    PrivEnsureCellCases();
    const zo_CCellCaseList* cell = PrivCell(iRow, iColumn);
    return cell && iK >= 0 && iK < cell->GetCaseCount() ? cell->GetCase(iK) : -1;
}

int32_t zo_CBreakdownAnalysisEngine::GetRowCase(int32_t iRow, int32_t iK) {
    PrivEnsureCells();
    PrivEnsureCellCases();
    if (iK < 0)
        return -1;
    for (int32_t c = 0; c < mColumnCount; ++c) {
        const zo_CCellCaseList* cell = PrivCell(iRow, c);
        if (!cell)
            return -1;
        if (iK < cell->GetCaseCount())
            return cell->GetCase(iK);
        iK -= cell->GetCaseCount();
    }
    return -1;
}

int32_t zo_CBreakdownAnalysisEngine::GetColumnCase(int32_t iColumn, int32_t iK) {
    PrivEnsureCells();
    PrivEnsureCellCases();
    if (iK < 0)
        return -1;
    for (int32_t r = 0; r < mRowCount; ++r) {
        const zo_CCellCaseList* cell = PrivCell(r, iColumn);
        if (!cell)
            return -1;
        if (iK < cell->GetCaseCount())
            return cell->GetCase(iK);
        iK -= cell->GetCaseCount();
    }
    return -1;
}

void zo_CBreakdownAnalysisEngine::GetAttr0CategoryName(int32_t iIndex, zan_CString& oName) {
    if (mCategoryEngine0 && iIndex >= 0 && iIndex < mCategoryEngine0->GetCategoryCount())
        mCategoryEngine0->GetCategoryName(iIndex, oName);
}

void zo_CBreakdownAnalysisEngine::GetAttr1CategoryName(int32_t iIndex, zan_CString& oName) {
    if (mCategoryEngine1 && iIndex >= 0 && iIndex < mCategoryEngine1->GetCategoryCount())
        mCategoryEngine1->GetCategoryName(iIndex, oName);
}

void zo_CBreakdownAnalysisEngine::GetAttr2CategoryName(int32_t iIndex, zan_CString& oName) {
    if (mCategoryEngine2 && iIndex >= 0 && iIndex < mCategoryEngine2->GetCategoryCount())
        mCategoryEngine2->GetCategoryName(iIndex, oName);
}

void zo_CBreakdownAnalysisEngine::DoToEachCase(zo_UBreakdown::zo_CDoToEachCaseFunc& iFunc) {
    PrivForEachCase([&](int32_t iRow, int32_t iColumn, int32_t iCase, bool iSelected) {
        iFunc(iRow, iColumn, iCase, iSelected);
    });
}

template <class Visit> void zo_CBreakdownAnalysisEngine::PrivForEachCase(Visit iFunc) {
    ResolveReferences();
    zo_CCaseDataNode* source = GetSource();
    if (!IsReady() || !source || source->GetCaseCount() <= 0)
        return;
    SBreakdown breakdown;
    PrivGetBreakdownAttributes(breakdown);
    const zan_CRunSet* selection = source->GetSelection();
    const bool anySelected = selection && !selection->IsEmpty();
    const bool rows = breakdown.mRow.IsResolved();
    const bool columns = breakdown.mColumn.IsResolved();
    if (rows && columns && breakdown.mRowEngine && breakdown.mColumnEngine) {
        // A case without a value of either attribute has no category there (-1). The engines' case tables
        // are read as GetCaseCategory reads them: none means category 0, a case past the table none.
        const zo_CNominalAnalysisEngine::CCaseTable& rowTable = breakdown.mRowEngine->GetCaseCategories();
        const zo_CNominalAnalysisEngine::CCaseTable& columnTable =
            breakdown.mColumnEngine->GetCaseCategories();
        const auto categoryOf = [](const zo_CNominalAnalysisEngine::CCaseTable& iTable, int32_t iCase) {
            if (iTable.empty())
                return 0;
            return static_cast<size_t>(iCase) < iTable.size() ? iTable[static_cast<size_t>(iCase)] : -1;
        };
        const int32_t count = source->GetCaseCount();
        for (int32_t c = 0; c < count; ++c) {
            const int32_t row = categoryOf(rowTable, c);
            const int32_t column = row == -1 ? -1 : categoryOf(columnTable, c);
            if (row != -1 && column != -1)
                iFunc(row, column, c, anySelected && selection->Contains(c));
        }
    } else if (rows && columns) {
        zo_CParallelCaseIterator cursor(*source);
        if (!cursor.AddAttribute(breakdown.mRow) || !cursor.AddAttribute(breakdown.mColumn))
            return;
        for (cursor.First(); !cursor.IsDone(); cursor.Next()) {
            if (!cursor.IsActive(0) || !cursor.IsActive(1))
                continue;
            const int32_t c = cursor.GetCaseIndex();
            const int32_t row = CategoryOf(breakdown.mRowEngine, c);
            const int32_t column = CategoryOf(breakdown.mColumnEngine, c);
            if (row != -1 && column != -1)
                iFunc(row, column, c, anySelected && selection->Contains(c));
        }
    } else if (rows || columns) {
        std::unique_ptr<zo_CCaseIterator> iterator =
            source->NewValueIterator(rows ? breakdown.mRow : breakdown.mColumn);
        if (!iterator)
            return;
        zo_CNominalAnalysisEngine* engine = rows ? breakdown.mRowEngine : breakdown.mColumnEngine;
        for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
            const int32_t c = iterator->GetIndex();
            const int32_t category = CategoryOf(engine, c);
            if (category == -1)
                continue;
            iFunc(rows ? category : 0, rows ? 0 : category, c, anySelected && selection->Contains(c));
        }
    }
}

void zo_CBreakdownAnalysisEngine::DoToEachCell(zo_UBreakdown::zo_CDoToCellFunc& iFunc) {
    PrivEnsureCells();
    PrivEnsureCellValues();
    PrivEnsureCellCases();
    for (int32_t r = 0; r < mRowCount; ++r)
        for (int32_t c = 0; c < mColumnCount; ++c)
            iFunc(r, c, *PrivCell(r, c));
}

int32_t zo_CBreakdownAnalysisEngine::TestEachCell(zo_UBreakdown::CTestCellFunc& iFunc, int32_t& oRow,
                                                  int32_t& oColumn) {
    PrivEnsureCells();
    // Tests see the values the cells are drawn with, also before the first drawing after a change.
    PrivEnsureCellValues();
    PrivEnsureCellCases();
    oRow = -1;
    oColumn = -1;
    int32_t result = -1;
    for (int32_t r = 0; r < mRowCount; ++r)
        for (int32_t c = 0; c < mColumnCount; ++c)
            if (iFunc(r, c, *PrivCell(r, c), &result)) {
                oRow = r;
                oColumn = c;
                return result;
            }
    return result;
}

void zo_CBreakdownAnalysisEngine::DoToEachRow(zo_UBreakdown::zo_CDoToRowFunc& iFunc) {
    PrivEnsureCells();
    PrivEnsureCellCases();
    std::vector<const zo_CCellCaseList*> cells(static_cast<size_t>(mColumnCount));
    for (int32_t r = 0; r < mRowCount; ++r) {
        for (int32_t c = 0; c < mColumnCount; ++c)
            cells[static_cast<size_t>(c)] = PrivCell(r, c);
        iFunc(r, cells);
    }
}

bool zo_CBreakdownAnalysisEngine::TestEachRow(zo_UBreakdown::zo_CTestRowFunc& iFunc) {
    PrivEnsureCells();
    PrivEnsureCellCases();
    std::vector<const zo_CCellCaseList*> cells(static_cast<size_t>(mColumnCount));
    for (int32_t r = 0; r < mRowCount; ++r) {
        for (int32_t c = 0; c < mColumnCount; ++c)
            cells[static_cast<size_t>(c)] = PrivCell(r, c);
        if (iFunc(r, cells))
            return true;
    }
    return false;
}

int32_t zo_CBreakdownAnalysisEngine::GetDegreesOfFreedom() {
    PrivEnsureCells();
    if (mRowCount < 2 && mColumnCount < 2)
        return 0;
    if (mRowCount < 2)
        return mColumnCount - 1;
    if (mColumnCount < 2)
        return mRowCount - 1;
    return (mRowCount - 1) * (mColumnCount - 1);
}

double zo_CBreakdownAnalysisEngine::GetChiSquare(const std::vector<double>* iProportions) {
    PrivEnsureCells();
    if (mRowCount < 2 && mColumnCount < 2)
        return std::numeric_limits<double>::quiet_NaN();
    if (mRowCount < 2)
        return GetRowChiSquare(0, iProportions);
    if (mColumnCount < 2)
        return GetColumnChiSquare(0, iProportions);
    return GetIndependenceChiSquare();
}

double zo_CBreakdownAnalysisEngine::GetRowChiSquare(int32_t iRow, const std::vector<double>* iProportions) {
    return PrivLineChiSquare(true, iRow, iProportions);
}

double zo_CBreakdownAnalysisEngine::GetColumnChiSquare(int32_t iColumn,
                                                       const std::vector<double>* iProportions) {
    return PrivLineChiSquare(false, iColumn, iProportions);
}

double zo_CBreakdownAnalysisEngine::GetIndependenceChiSquare() {
    const std::vector<double> proportions = PrivColumnProportions();
    double statistic = 0.0;
    for (int32_t r = 0; r < mRowCount; ++r) {
        const double rowTotal = GetRowTotal(r);
        for (int32_t c = 0; c < mColumnCount; ++c) {
            const double expected = rowTotal * proportions[static_cast<size_t>(c)];
            const double d = PrivCell(r, c)->GetCaseCount() - expected;
            statistic += d * d / expected;
        }
    }
    return statistic;
}

double zo_CBreakdownAnalysisEngine::GetExpectedCount(int32_t iRow, int32_t iColumn) {
    const double total = GetCaseCount();
    return static_cast<double>(GetRowTotal(iRow)) * GetColumnTotal(iColumn) / total;
}

void zo_CBreakdownAnalysisEngine::CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall,
                                                          int32_t& oCells) {
    oSmall = 0;
    oCells = 0;
    const std::vector<double> proportions = PrivColumnProportions();
    for (int32_t r = 0; r < mRowCount; ++r) {
        const double rowTotal = GetRowTotal(r);
        for (int32_t c = 0; c < mColumnCount; ++c) {
            if (rowTotal * proportions[static_cast<size_t>(c)] < iThreshold)
                ++oSmall;
            ++oCells;
        }
    }
}

zo_CFormula* zo_CBreakdownAnalysisEngine::GetFormula(int16_t iIndex) {
    return IsInRange(iIndex, CountFormulas()) ? mFormulas[static_cast<size_t>(iIndex)].get() : nullptr;
}

zo_CFormula* zo_CBreakdownAnalysisEngine::AddFormula(int16_t& oIndex) {
    if (mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return nullptr;
    mFormulas.push_back(PrivNewFormula());
    oIndex = static_cast<int16_t>(mFormulas.size() - 1);
    PrivFormulasChanged();
    BroadcastCode(zo_kFormulaInsertedCode);
    return mFormulas.back().get();
}

void zo_CBreakdownAnalysisEngine::SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) {
    const int16_t index = iIndex == -1 ? static_cast<int16_t>(CountFormulas() - 1) : iIndex;
    zo_CFormula* formula = GetFormula(index);
    if (!formula)
        return;
    formula->CopyExpressionFrom(iFormula);
    formula->AdoptNamespace(GetNamespace());
    PrivFormulasChanged();
    if (iRemoveEmpty && RemoveEmptyFormulas()) {
        // The formula set may have moved, or gone when it was empty.
        const auto at =
            std::find_if(mFormulas.begin(), mFormulas.end(),
                         [&](const std::unique_ptr<zo_CFormula>& iEntry) { return iEntry.get() == formula; });
        SetLastSetIndex(at == mFormulas.end() ? kNoFormula : static_cast<int16_t>(at - mFormulas.begin()));
        BroadcastCode(zo_kFormulaRemovedCode);
    } else {
        SetLastSetIndex(index);
    }
    BroadcastCode(zo_kFormulaChangedCode);
}

void zo_CBreakdownAnalysisEngine::InsertFormula(int16_t iIndex, const zo_CFormula& iFormula) {
    if (mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return;
    const int16_t at = IsInRange(iIndex, CountFormulas()) ? iIndex : CountFormulas();
    mFormulas.insert(mFormulas.begin() + at, std::make_unique<zo_CFormula>());
    SetFormula(at, iFormula, true);
}

void zo_CBreakdownAnalysisEngine::AppendFormulaCopy(const zo_CFormula& iFormula) {
    if (mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return;
    auto copy = std::make_unique<zo_CFormula>(iFormula);
    copy->AdoptNamespace(GetNamespace());
    mFormulas.push_back(std::move(copy));
    PrivFormulasChanged();
    BroadcastCode(zo_kFormulaChangedCode);
}

void zo_CBreakdownAnalysisEngine::SetFormulas(const std::vector<const zo_CFormula*>& iFormulas) {
    mFormulaGrid.reset();
    mFormulas.clear();
    for (const zo_CFormula* formula : iFormulas) {
        if (!formula || mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
            continue;
        auto copy = std::make_unique<zo_CFormula>(*formula);
        copy->AdoptNamespace(GetNamespace());
        mFormulas.push_back(std::move(copy));
    }
    PrivFormulasChanged();
    BroadcastCode(zo_kFormulaChangedCode);
}

bool zo_CBreakdownAnalysisEngine::RemoveEmptyFormulas() {
    bool removed = false;
    for (size_t i = mFormulas.size(); i-- > 0;)
        if (mFormulas[i]->IsEmpty()) {
            mFormulas.erase(mFormulas.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    if (removed)
        PrivFormulasChanged();
    return removed;
}

void zo_CBreakdownAnalysisEngine::SetPlaceholderAttributes(
    const std::vector<zo_CAttributeReference>& iReferences) {
    mPlaceholderAttributes = iReferences;
    PrivFormulasChanged();
}

void zo_CBreakdownAnalysisEngine::AddPlaceholderAttribute(const zo_CAttributeReference& iReference) {
    mPlaceholderAttributes.push_back(iReference);
    PrivFormulasChanged();
}

std::unique_ptr<zo_CFunctionNamespace> zo_CBreakdownAnalysisEngine::GetNamespace() {
    std::unique_ptr<zo_CFunctionNamespace> space = mRootCellNode->CreateFunctionNamespace();
    space->SetUseDummyBinding(false);
    ListenTo(*space, zo_kNamespaceDataChanged);
    return space;
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::GetCellValue(zo_CAttributeValue& oValue, int32_t iFormula,
                                                            int32_t iRow, int32_t iColumn,
                                                            int32_t iAttribute) {
    if ((iRow == -1) != (iColumn == -1))
        return;
    PrivEnsureCellValues();
    if (const zo_CCellCaseList* cell = PrivCell(iRow, iColumn)) {
        cell->GetCellValue(iFormula, iAttribute, oValue);
        return;
    }
    if (iFormula < 0 || iFormula >= CountFormulas())
        return;
    zo_CFormula& formula = *mFormulas[static_cast<size_t>(iFormula)];
    if (!PrivLineCountFromTotals(formula, -1, -1, oValue) && !PrivLineMeanFromSums(formula, -1, -1, oValue))
        PrivEvaluate(formula, -1, -1, oValue);
}

void zo_CBreakdownAnalysisEngine::GetRowSummaryValue(zo_CAttributeValue& oValue, zo_CFormula& iFormula,
                                                     int32_t iRow, int32_t /*iUnused*/) {
    if (iRow == -1)
        return;
    PrivEnsureCells();
    if (iRow >= 0 && iRow < mRowCount) {
        if (!PrivLineCountFromTotals(iFormula, iRow, -1, oValue) &&
            !PrivLineMeanFromSums(iFormula, iRow, -1, oValue))
            PrivEvaluate(iFormula, iRow, -1, oValue);
    } else {
        oValue.SetDouble(zo_MakeErrorValue(0));
    }
}

void zo_CBreakdownAnalysisEngine::GetColumnSummaryValue(zo_CAttributeValue& oValue, zo_CFormula& iFormula,
                                                        int32_t iColumn, int32_t /*iUnused*/) {
    if (iColumn == -1)
        return;
    PrivEnsureCells();
    if (iColumn >= 0 && iColumn < mColumnCount) {
        if (!PrivLineCountFromTotals(iFormula, -1, iColumn, oValue) &&
            !PrivLineMeanFromSums(iFormula, -1, iColumn, oValue))
            PrivEvaluate(iFormula, -1, iColumn, oValue);
    } else {
        oValue.SetDouble(zo_MakeErrorValue(0));
    }
}

void zo_CBreakdownAnalysisEngine::GetFormulaValueRange(int32_t iFormula, int32_t iAttribute, double& oMin,
                                                       double& oMax) {
    PrivEnsureCellValues();
    oMin = std::numeric_limits<double>::max();
    oMax = -std::numeric_limits<double>::max();
    for (const zo_CCellCaseList& cell : mCells) {
        zo_CAttributeValue value;
        cell.GetCellValue(iFormula, iAttribute, value);
        const double number = value.IsNumber() ? value.GetDouble() : zo_UAnalysis::kMissing;
        if (!std::isfinite(number))
            continue;
        oMin = std::min(oMin, number);
        oMax = std::max(oMax, number);
    }
}

const zo_CCellCaseList* zo_CBreakdownAnalysisEngine::FindCell(int32_t iRow, int32_t iColumn) {
    PrivEnsureCells();
    PrivEnsureCellCases();
    return mCellsValid ? PrivCell(iRow, iColumn) : nullptr;
}

void zo_CBreakdownAnalysisEngine::CollectCases(int32_t iRow, int32_t iColumn, std::vector<int32_t>& oCases) {
    oCases.clear();
    PrivEnsureCells();
    if (!mCellsValid)
        return;
    if (iRow != -1 && iColumn != -1) {
        PrivEnsureCellCases();
        if (const zo_CCellCaseList* cell = PrivCell(iRow, iColumn))
            cell->AppendCasesTo(oCases);
        return;
    }
    if ((iRow != -1 && (iRow < 0 || iRow >= mRowCount)) ||
        (iColumn != -1 && (iColumn < 0 || iColumn >= mColumnCount)))
        return;
    const auto n = static_cast<int32_t>(mCaseCellCount);
    if (iRow == -1 && iColumn == -1) {
        // Every cell: the source cases in order that lie in one; all of them when the cells hold them all.
        if (GetTotalCount() == n) {
            oCases.resize(static_cast<size_t>(n));
            std::iota(oCases.begin(), oCases.end(), 0);
            return;
        }
        // Otherwise written without a branch per case.
        oCases.resize(static_cast<size_t>(n));
        int32_t* out = oCases.data();
        size_t count = 0;
        PrivWithCaseCells([&](const auto* iCellOf) {
            for (int32_t i = 0; i < n; ++i) {
                out[count] = i;
                count += iCellOf[i] != 0 ? 1 : 0;
            }
        });
        oCases.resize(count);
        return;
    }
    // A row or a column: only its own cells are visited, so that a line costs what it holds, not the grid.
    PrivEnsureCellCases();
    const int32_t lineCells = iRow != -1 ? mColumnCount : mRowCount;
    const auto forEachCell = [&](auto&& iVisit) {
        for (int32_t k = 0; k < lineCells; ++k)
            if (const zo_CCellCaseList* cell = iRow != -1 ? PrivCell(iRow, k) : PrivCell(k, iColumn))
                iVisit(*cell);
    };
    size_t count = 0;
    forEachCell([&](const zo_CCellCaseList& iCell) { count += static_cast<size_t>(iCell.GetCaseCount()); });
    // Few cases are gathered and sorted; many are marked in a bit per source case, then read in order.
    if (count * 16 < static_cast<size_t>(n) / 64) {
        oCases.reserve(count);
        forEachCell([&](const zo_CCellCaseList& iCell) {
            iCell.ForEachCase([&](int32_t, int32_t iCase) {
                if (iCase >= 0 && iCase < n)
                    oCases.push_back(iCase);
            });
        });
        // A case lies in one cell at most: sorting is all.
        std::sort(oCases.begin(), oCases.end());
        return;
    }
    std::vector<uint64_t> marks((static_cast<size_t>(n) + 63) / 64);
    forEachCell([&](const zo_CCellCaseList& iCell) {
        iCell.ForEachCase([&](int32_t, int32_t iCase) {
            if (iCase >= 0 && iCase < n)
                marks[static_cast<size_t>(iCase) / 64] |= uint64_t{1} << (static_cast<unsigned>(iCase) % 64);
        });
    });
    oCases.reserve(count);
    for (size_t word = 0; word < marks.size(); ++word)
        for (uint64_t bits = marks[word]; bits != 0; bits &= bits - 1)
            oCases.push_back(static_cast<int32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits))));
}

bool zo_CBreakdownAnalysisEngine::TakeChangedCells(std::vector<int32_t>& oCells) {
    oCells.clear();
    PrivEnsureCells();
    const bool known = mChangesKnown && mCellsValid;
    if (known)
        oCells.swap(mChangedCells);
    mChangedCells.clear();
    mChangesKnown = mCellsValid;
    return known;
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivNoteChangedCell(int32_t iCell) {
    if (!mChangesKnown)
        return;
    if (std::find(mChangedCells.begin(), mChangedCells.end(), iCell) != mChangedCells.end())
        return;
    // Past a few cells nobody gains from the list.
    if (mChangedCells.size() >= 64) {
        mChangesKnown = false;
        mChangedCells.clear();
        return;
    }
    mChangedCells.push_back(iCell);
}

int32_t zo_CBreakdownAnalysisEngine::GetLevelSize() const {
    int32_t size = 8;
    for (const std::unique_ptr<zo_CFormula>& formula : mFormulas)
        size += formula->GetStreamSize();
    for (const zo_CAttributeReference& reference : mPlaceholderAttributes)
        size += reference.GetStreamedSize();
    return size;
}

void zo_CBreakdownAnalysisEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt32(static_cast<uint32_t>(mFormulas.size()));
    for (const std::unique_ptr<zo_CFormula>& formula : mFormulas)
        formula->WriteTo(ioStream);
    ioStream.WriteUInt32(static_cast<uint32_t>(mPlaceholderAttributes.size()));
    for (const zo_CAttributeReference& reference : mPlaceholderAttributes)
        reference.Write(ioStream);
}

void zo_CBreakdownAnalysisEngine::ReadLevel(zan_CReadStream& ioStream) {
    try {
        PrivReadLevel(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CBreakdownAnalysisEngine: short formula level");
    }
}

void zo_CBreakdownAnalysisEngine::PrivReadLevel(zan_CReadStream& ioStream) {
    if (ioStream.GetSink().GetReadableCount() < 4)
        throw zan_XFormatError("zo_CBreakdownAnalysisEngine: short formula level");
    // A formula takes at least its kind word and a reference at least its record header.
    const uint32_t formulaCount = ioStream.ReadUInt32();
    if (formulaCount > static_cast<uint32_t>(std::max(ioStream.GetSink().GetReadableCount(), 0)) / 4 ||
        formulaCount > static_cast<uint32_t>(std::numeric_limits<int16_t>::max()))
        throw zan_XFormatError("zo_CBreakdownAnalysisEngine: bad formula count");
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    for (uint32_t i = 0; i < formulaCount; ++i) {
        auto formula = std::make_unique<zo_CFormula>();
        formula->ReadFrom(ioStream);
        formula->AdoptNamespace(GetNamespace());
        formulas.push_back(std::move(formula));
    }
    const uint32_t referenceCount = ioStream.ReadUInt32();
    if (referenceCount > static_cast<uint32_t>(std::max(ioStream.GetSink().GetReadableCount(), 0)) / 4)
        throw zan_XFormatError("zo_CBreakdownAnalysisEngine: bad placeholder count");
    std::vector<zo_CAttributeReference> references(referenceCount);
    for (zo_CAttributeReference& reference : references)
        reference.Read(ioStream);
    mFormulaGrid.reset();
    mFormulas = std::move(formulas);
    mPlaceholderAttributes = std::move(references);
    mFormulaTableValid = false;
    mValuesValid = false;
    mChangesKnown = false;
}

void zo_CBreakdownAnalysisEngine::PrivGetBreakdownAttributes(SBreakdown& oBreakdown) {
    zo_CAttributeReference row;
    zo_CAttributeReference column;
    GetRoleAttributeRef(1, row);
    GetRoleAttributeRef(0, column);
    oBreakdown.mRowEngine = IsRoleSwapped() ? mCategoryEngine0 : mCategoryEngine1;
    oBreakdown.mColumnEngine = IsRoleSwapped() ? mCategoryEngine1 : mCategoryEngine0;
    if (!column.IsResolved()) {
        GetAttributeRefAt(2, column);
        oBreakdown.mColumnEngine = mCategoryEngine2;
    }
    if (!ResolveCopy(row, oBreakdown.mRow))
        oBreakdown.mRow = zo_CAttributeReference(row.Name());
    if (!ResolveCopy(column, oBreakdown.mColumn))
        oBreakdown.mColumn = zo_CAttributeReference(column.Name());
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivEnsureCells() {
    if (mCellsValid && mSelectionValid && mPending.empty())
        return;
    if (mCellsValid && !mPending.empty() && !PrivApplyPending())
        PrivClearFlags();
    if (mCellsValid && mSelectionValid)
        return;
    // The root node may read a cell's cases where they are kept: the cells are made anew.
    if (!mCellsValid) {
        mRootCellNode->KeepOwnCases();
        mCasesAscend = true;
    }
    if (!mCategoryEngine0 && !mCategoryEngine1 && !mCategoryEngine2) {
        PrivComputeSingleCell();
        return;
    }
    if (!mCellsValid) {
        for (zo_CCellCaseList& cell : mCells)
            cell.Clear();
        mCasesFiled = true;
        ResolveReferences();
        if (!IsReady())
            return;
        const int32_t previousRows = mRowCount;
        const int32_t previousColumns = mColumnCount;
        mRowCount = 0;
        mColumnCount = 0;
        SBreakdown breakdown;
        PrivGetBreakdownAttributes(breakdown);
        const int32_t rows = breakdown.mRowEngine ? std::max(breakdown.mRowEngine->GetCategoryCount(), 1) : 1;
        const int32_t columns =
            breakdown.mColumnEngine ? std::max(breakdown.mColumnEngine->GetCategoryCount(), 1) : 1;
        // A grid of the same shape keeps its cells, their room for cases and their last values (which the
        // next computing replaces): memory given back and asked for again costs a page fault per page.
        if (rows != previousRows || columns != previousColumns)
            mCells.clear();
        mCells.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
        mRowCount = rows;
        mColumnCount = columns;
        // Two category tables give each case's cell at once. Else the walk notes each case's cell and
        // counts the cells; the cases are then filed, in the walk's order, into cells that have room for
        // them all. A walk out of case order is walked again, filing each case as it comes.
        const size_t caseCount = static_cast<size_t>(std::max(GetSource()->GetCaseCount(), 0));
        if (PrivFileByCategoryTables(breakdown, caseCount)) {
            PrivForgetPending();
            PrivNoteCellSizes();
            mCellsValid = true;
            mSelectionValid = true;
            return;
        }
        PrivResetCaseCells(caseCount, true);
        std::vector<uint8_t> selected;
        bool inCaseOrder = true;
        int64_t previous = -1;
        PrivForEachCase([&](int32_t iRow, int32_t iColumn, int32_t iCase, bool iSelected) {
            if (iRow < 0 || iRow >= rows || iColumn < 0 || iColumn >= columns)
                return;
            if (iCase <= previous || static_cast<size_t>(iCase) >= caseCount) {
                inCaseOrder = false;
                return;
            }
            previous = iCase;
            const int32_t cell = iRow * columns + iColumn;
            PrivSetCaseCell(static_cast<size_t>(iCase), cell);
            if (iSelected) {
                if (selected.empty())
                    selected.assign(caseCount, 0);
                selected[static_cast<size_t>(iCase)] = 1;
            }
        });
        if (inCaseOrder) {
            PrivFileCases(true);
            if (!selected.empty())
                for (zo_CCellCaseList& cell : mCells)
                    cell.ForEachCase([&](int32_t iEntry, int32_t iCase) {
                        if (selected[static_cast<size_t>(iCase)])
                            cell.SetCaseSelected(iEntry, true);
                    });
        } else {
            mCasesAscend = false;
            PrivResetCaseCells(caseCount, true);
            PrivForEachCase([this](int32_t iRow, int32_t iColumn, int32_t iCase, bool iSelected) {
                if (zo_CCellCaseList* cell = PrivCell(iRow, iColumn)) {
                    cell->AddCase(iCase, iSelected);
                    if (iCase >= 0 && static_cast<size_t>(iCase) < mCaseCellCount)
                        PrivSetCaseCell(static_cast<size_t>(iCase),
                                        static_cast<int32_t>(cell - mCells.data()));
                }
            });
        }
        PrivForgetPending();
        PrivNoteCellSizes();
        mCellsValid = true;
        mSelectionValid = true;
        return;
    }
    PrivUpdateCellSelection();
    mSelectionValid = true;
}

bool zo_CBreakdownAnalysisEngine::PrivFileByCategoryTables(const SBreakdown& iBreakdown, size_t iCaseCount) {
    zo_CCaseDataNode* source = GetSource();
    if (!iBreakdown.mRow.IsResolved() || !iBreakdown.mColumn.IsResolved() || !iBreakdown.mRowEngine ||
        !iBreakdown.mColumnEngine || !source)
        return false;
    // An empty table puts every case in category 0: the walk's case.
    const zo_CNominalAnalysisEngine::CCaseTable& rowTable = iBreakdown.mRowEngine->GetCaseCategories();
    const zo_CNominalAnalysisEngine::CCaseTable& columnTable = iBreakdown.mColumnEngine->GetCaseCategories();
    if (rowTable.empty() || columnTable.empty())
        return false;
    // A case past either table, or with no category in either, is in no cell.
    PrivResetCaseCells(iCaseCount, false);
    const size_t tabled = std::min({iCaseCount, rowTable.size(), columnTable.size()});
    const auto rows = static_cast<uint32_t>(mRowCount);
    const auto columns = static_cast<uint32_t>(mColumnCount);
    PrivWithCaseCells([&](auto* iCellOf) {
        using TEntry = std::remove_pointer_t<decltype(iCellOf)>;
        // Without branches, so that the compiler may take several cases at a time; -1 in either table
        // is no category there.
        rowTable.Visit([&](const auto* iRowOf) {
            columnTable.Visit([&](const auto* iColumnOf) {
                // Locals, which a store of a byte cannot change.
                TEntry* const cellOf = iCellOf;
                const size_t count = tabled;
                const uint32_t rowCount = rows;
                const uint32_t columnCount = columns;
                using TRow = std::remove_cv_t<std::remove_pointer_t<decltype(iRowOf)>>;
                using TColumn = std::remove_cv_t<std::remove_pointer_t<decltype(iColumnOf)>>;
                if constexpr (std::is_same_v<TEntry, uint8_t> && std::is_same_v<TRow, int8_t> &&
                              std::is_same_v<TColumn, int8_t>) {
                    // Bytes throughout, 16 cases to a step: a grid of fewer than 255 places has fewer than
                    // 255 rows and columns, and -1 is 255 as a byte, past either count.
                    const auto rowCount8 = static_cast<uint8_t>(rowCount);
                    const auto columnCount8 = static_cast<uint8_t>(columnCount);
                    for (size_t c = 0; c < count; ++c) {
                        const auto row = static_cast<uint8_t>(iRowOf[c]);
                        const auto column = static_cast<uint8_t>(iColumnOf[c]);
                        const auto in =
                            static_cast<uint8_t>(0 - ((row < rowCount8) & (column < columnCount8)));
                        cellOf[c] =
                            static_cast<uint8_t>(in & static_cast<uint8_t>(row * columnCount8 + column + 1));
                    }
                    return;
                }
                for (size_t c = 0; c < count; ++c) {
                    const auto row = static_cast<uint32_t>(iRowOf[c]);
                    const auto column = static_cast<uint32_t>(iColumnOf[c]);
                    const uint32_t in = static_cast<uint32_t>((row < rowCount) & (column < columnCount));
                    cellOf[c] = static_cast<TEntry>(in * (row * columnCount + column + 1));
                }
            });
        });
        std::fill(iCellOf + tabled, iCellOf + iCaseCount, TEntry{0});
    });
    // The cells only count their cases, and the selected ones, until a list of them is read.
    PrivFileCases(false);
    const zan_CRunSet* selection = source->GetSelection();
    if (selection && !selection->IsEmpty())
        PrivUpdateCellSelection();
    return true;
}

void zo_CBreakdownAnalysisEngine::PrivFileCases(bool iListCases) {
    // Place 0 stands for no cell and is never written. Each cell takes its cases in order, two bytes each,
    // with where each block of cases starts among them.
    constexpr int32_t kBits = zo_CCellCaseList::kBlockBits;
    constexpr size_t kBlock = size_t{1} << kBits;
    const size_t n = mCaseCellCount;
    const size_t blocks = (n + kBlock - 1) >> kBits;
    const size_t places = mCells.size() + 1;
    // counts[b * places + p]: the cases of block b in place p. Four blocks are counted side by side, so that
    // a place met twice in a row does not wait for its own count.
    std::vector<int32_t> counts(blocks * places, 0);
    PrivWithCaseCells([&](const auto* iCellOf) {
        const size_t full = n >> kBits;
        size_t b = 0;
        for (; b + 4 <= full; b += 4) {
            const auto* const cellOf = iCellOf + (b << kBits);
            int32_t* const tallies[4] = {counts.data() + b * places, counts.data() + (b + 1) * places,
                                         counts.data() + (b + 2) * places, counts.data() + (b + 3) * places};
            for (size_t c = 0; c < kBlock; ++c) {
                ++tallies[0][cellOf[c]];
                ++tallies[1][cellOf[c + kBlock]];
                ++tallies[2][cellOf[c + 2 * kBlock]];
                ++tallies[3][cellOf[c + 3 * kBlock]];
            }
        }
        for (; b < blocks; ++b) {
            int32_t* const tally = counts.data() + b * places;
            for (size_t c = b << kBits, end = std::min(n, (b + 1) << kBits); c < end; ++c)
                ++tally[iCellOf[c]];
        }
    });
    if (!iListCases) {
        for (size_t i = 0; i < mCells.size(); ++i) {
            int32_t count = 0;
            for (size_t b = 0; b < blocks; ++b)
                count += counts[b * places + i + 1];
            mCells[i].SetUnfiledCount(count);
        }
        mCasesFiled = false;
        return;
    }
    mCasesFiled = true;
    std::vector<uint16_t*> low(places, nullptr);
    std::vector<int32_t*> starts(places, nullptr);
    for (size_t i = 0; i < mCells.size(); ++i) {
        int32_t count = 0;
        for (size_t b = 0; b < blocks; ++b)
            count += counts[b * places + i + 1];
        const zo_CCellCaseList::SNarrowFiling filing = mCells[i].ResetNarrowCases(count, blocks);
        low[i + 1] = filing.mLow;
        starts[i + 1] = filing.mStarts;
        for (size_t b = 0; b < blocks; ++b)
            filing.mStarts[b + 1] = filing.mStarts[b] + counts[b * places + i + 1];
    }
    // The blocks are cut into up to four runs, filed side by side, each with write places of its own: a
    // single run's next write to a place waits on its last one far more often, as the processor cannot
    // tell the places apart ahead of time. Each cell's line a few ahead of its writes is asked for first:
    // the processor's own prefetching follows far fewer streams of writes than there are cells.
    const size_t runs = std::min<size_t>(4, blocks);
    std::array<size_t, 5> from{};
    std::vector<uint16_t*> out(runs * places, nullptr);
    for (size_t r = 0; r <= runs; ++r)
        from[r] = std::min(n, ((blocks * r / std::max<size_t>(runs, 1)) << kBits));
    for (size_t r = 0; r < runs; ++r) {
        const size_t firstBlock = blocks * r / runs;
        for (size_t i = 1; i < places; ++i)
            out[r * places + i] = low[i] + starts[i][firstBlock];
    }
    PrivWithCaseCells([&](const auto* iCellOf) {
        const auto put = [iCellOf](uint16_t** ioOut, size_t iCase) {
            if (const size_t cell = iCellOf[iCase]; cell != 0) {
                uint16_t* at = ioOut[cell];
                __builtin_prefetch(at + 128, 1);
                *at = static_cast<uint16_t>(iCase);
                ioOut[cell] = at + 1;
            }
        };
        size_t length = 0;
        if (runs == 4) {
            length = std::min({from[1] - from[0], from[2] - from[1], from[3] - from[2], from[4] - from[3]});
            uint16_t** const outs[4] = {out.data(), out.data() + places, out.data() + 2 * places,
                                        out.data() + 3 * places};
            for (size_t j = 0; j < length; ++j) {
                put(outs[0], from[0] + j);
                put(outs[1], from[1] + j);
                put(outs[2], from[2] + j);
                put(outs[3], from[3] + j);
            }
        }
        for (size_t r = 0; r < runs; ++r)
            for (size_t c = from[r] + length; c < from[r + 1]; ++c)
                put(out.data() + r * places, c);
    });
}

void zo_CBreakdownAnalysisEngine::PrivEnsureCellCases() {
    // The case-cell table holds each case where the cells count it, the moves since they were counted
    // included.
    if (mCasesFiled || !mCellsValid)
        return;
    PrivFileCases(true);
    // The flags of the selected cases, which the cells only counted.
    PrivUpdateCellSelection();
}

bool zo_CBreakdownAnalysisEngine::PrivMoveCase(int32_t iCase, int32_t iFrom, int32_t iTo, bool iSelected) {
    if (!mCasesFiled) {
        if (iFrom >= 0) {
            zo_CCellCaseList& from = mCells[static_cast<size_t>(iFrom)];
            if (from.GetCaseCount() == 0)
                return false;
            from.AddToUnfiledCount(-1, iSelected);
        }
        if (iTo >= 0)
            mCells[static_cast<size_t>(iTo)].AddToUnfiledCount(1, iSelected);
        return true;
    }
    if (iFrom >= 0 && !mCells[static_cast<size_t>(iFrom)].RemoveCase(iCase))
        return false;
    if (iTo >= 0)
        mCells[static_cast<size_t>(iTo)].InsertCaseInOrder(iCase, iSelected);
    return true;
}

void zo_CBreakdownAnalysisEngine::PrivNoteCellSizes() {
    mMaxCellCount = 0;
    mTotalCount = 0;
    mRowTotals.clear();
    mColumnTotals.clear();
    const auto rows = static_cast<size_t>(std::max(mRowCount, 0));
    const auto columns = static_cast<size_t>(std::max(mColumnCount, 0));
    if (mCells.size() != rows * columns) {
        for (const zo_CCellCaseList& cell : mCells) {
            mMaxCellCount = std::max(mMaxCellCount, cell.GetCaseCount());
            mTotalCount += cell.GetCaseCount();
        }
        return;
    }
    mRowTotals.assign(rows, 0);
    mColumnTotals.assign(columns, 0);
    const zo_CCellCaseList* cell = mCells.data();
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < columns; ++c, ++cell) {
            const int32_t count = cell->GetCaseCount();
            mMaxCellCount = std::max(mMaxCellCount, count);
            mTotalCount += count;
            mRowTotals[r] += count;
            mColumnTotals[c] += count;
        }
}

void zo_CBreakdownAnalysisEngine::PrivResetCaseCells(size_t iCount, bool iClear) {
    const int32_t bytes = mCells.size() < 255 ? 1 : mCells.size() < 65535 ? 2 : 4;
    if (bytes != mCaseCellBytes || iCount == 0) {
        // The other widths' memory goes back.
        decltype(mCaseCellByte)().swap(mCaseCellByte);
        decltype(mCaseCellNarrow)().swap(mCaseCellNarrow);
        decltype(mCaseCellWide)().swap(mCaseCellWide);
    }
    mCaseCellBytes = bytes;
    mCaseCellCount = iCount;
    if (bytes == 1)
        mCaseCellByte.resize(iCount);
    else if (bytes == 2)
        mCaseCellNarrow.resize(iCount);
    else
        mCaseCellWide.resize(iCount);
    if (iClear)
        PrivWithCaseCells([&](auto* iCellOf) {
            std::fill(iCellOf, iCellOf + iCount, std::remove_pointer_t<decltype(iCellOf)>{0});
        });
}

void zo_CBreakdownAnalysisEngine::PrivSetCaseCell(size_t iCase, int32_t iCell) {
    PrivWithCaseCells([&](auto* iCellOf) {
        iCellOf[iCase] = static_cast<std::remove_pointer_t<decltype(iCellOf)>>(iCell + 1);
    });
}

void zo_CBreakdownAnalysisEngine::PrivComputeSingleCell() {
    if (!mCellsValid) {
        for (zo_CCellCaseList& cell : mCells)
            cell.Clear();
        zo_CCaseDataNode* source = GetSource();
        if (!source || !source->HasRootSource())
            return;
        mCells.assign(1, zo_CCellCaseList());
        mCasesFiled = true;
        mRowCount = 1;
        mColumnCount = 1;
        const zan_CRunSet* selection = source->GetSelection();
        const bool anySelected = selection && !selection->IsEmpty();
        const int32_t n = source->GetCaseCount();
        int32_t* cases = mCells.front().ResetCases(n);
        for (int32_t c = 0; c < n; ++c)
            cases[c] = c;
        if (anySelected)
            PrivUpdateCellSelection();
        PrivForgetPending();
        PrivResetCaseCells(static_cast<size_t>(std::max(n, 0)), false);
        PrivWithCaseCells([&](auto* iCellOf) {
            std::fill(iCellOf, iCellOf + mCaseCellCount, std::remove_pointer_t<decltype(iCellOf)>{1});
        });
        PrivNoteCellSizes();
        mCellsValid = true;
        mSelectionValid = true;
        return;
    }
    if (!mSelectionValid) {
        PrivUpdateCellSelection();
        mSelectionValid = true;
    }
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivUpdateCellSelection() {
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source ? source->GetSelection() : nullptr;
    const bool anySelected = selection && !selection->IsEmpty();
    if (!mCasesFiled && !anySelected) {
        // Nothing selected: no case to count, and no room to count in.
        for (zo_CCellCaseList& cell : mCells)
            cell.SetUnfiledSelectedCount(0);
        return;
    }
    if (!mCasesFiled) {
        // Cells that only count their cases count the selected ones by the case-cell table, run by run.
        std::vector<int32_t> selected(mCells.size() + 1, 0);
        selection->ForEachRunStretch(
            [&](const zan_CRunSet::SRun* iRuns, size_t iCount) {
                for (size_t k = 0; k < iCount; ++k) {
                    const auto first = static_cast<size_t>(std::max(iRuns[k].mFirst, 0));
                    const auto end = static_cast<size_t>(std::clamp<int64_t>(
                        int64_t{iRuns[k].mFirst} + iRuns[k].mCount, 0, static_cast<int64_t>(mCaseCellCount)));
                    PrivWithCaseCells([&](const auto* iCellOf) {
                        for (size_t c = first; c < end; ++c)
                            ++selected[iCellOf[c]];
                    });
                }
            });
        for (size_t i = 0; i < mCells.size(); ++i)
            mCells[i].SetUnfiledSelectedCount(selected[i + 1]);
        return;
    }
    for (zo_CCellCaseList& cell : mCells) {
        if (!anySelected) {
            cell.ClearSelection();
            continue;
        }
        cell.ForEachCase(
            [&](int32_t iEntry, int32_t iCase) { cell.SetCaseSelected(iEntry, selection->Contains(iCase)); });
    }
}

void zo_CBreakdownAnalysisEngine::PrivApplyToCellCases(int32_t iLeft, int32_t iTop, int32_t iRight,
                                                       int32_t iBottom, int32_t iMode) {
    zo_CCaseDataNode* source = GetSource();
    if (!source || !source->HasRootSource())
        return;
    // A stale grid would select the cases the cells held before the last change.
    PrivEnsureCells();
    PrivEnsureCellCases();
    const zan_CRunSet* current = source->GetSelection();
    zan_CRunSet selection = current ? *current : zan_CRunSet();
    for (int32_t r = std::max(iTop, 0); r <= iBottom; ++r)
        for (int32_t c = std::max(iLeft, 0); c <= iRight; ++c) {
            const zo_CCellCaseList* cell = PrivCell(r, c);
            if (!cell)
                continue;
            cell->ForEachCase([&](int32_t, int32_t iCase) {
                if (iMode == 0)
                    selection.Add(iCase);
                else if (iMode == 1)
                    selection.Remove(iCase);
                else
                    selection.Toggle(iCase);
            });
        }
    source->SetSelection(selection);
}

void zo_CBreakdownAnalysisEngine::PrivClearFlags() {
    mCellsValid = false;
    mSelectionValid = false;
    mValuesValid = false;
    mChangesKnown = false;
    PrivForgetFoundColumns();
}

void zo_CBreakdownAnalysisEngine::PrivListenTo(zo_CNominalAnalysisEngine* iEngine) {
    if (!iEngine || IsListeningTo(iEngine, zo_kEngineChangedCode))
        return;
    ListenTo(*iEngine, zo_kEngineChangedCode);
    ListenTo(*iEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
    ListenTo(*iEngine, zan_kNotifierDyingCode);
}

[[gnu::hot]] zo_CCellCaseList* zo_CBreakdownAnalysisEngine::PrivCell(int32_t iRow, int32_t iColumn) {
    if (iRow < 0 || iRow >= mRowCount || iColumn < 0 || iColumn >= mColumnCount)
        return nullptr;
    return &mCells[static_cast<size_t>(iRow) * static_cast<size_t>(mColumnCount) +
                   static_cast<size_t>(iColumn)];
}

double zo_CBreakdownAnalysisEngine::PrivLineChiSquare(bool iRow, int32_t iLine,
                                                      const std::vector<double>* iProportions) {
    PrivEnsureCells();
    const double total = iRow ? GetRowTotal(iLine) : GetColumnTotal(iLine);
    const int32_t k = iRow ? mColumnCount : mRowCount;
    if (iProportions && static_cast<int32_t>(iProportions->size()) < k)
        return std::numeric_limits<double>::quiet_NaN();
    double statistic = 0.0;
    for (int32_t m = 0; m < k; ++m) {
        const zo_CCellCaseList* cell = iRow ? PrivCell(iLine, m) : PrivCell(m, iLine);
        if (!cell)
            return std::numeric_limits<double>::quiet_NaN();
        const double expected = iProportions ? total * (*iProportions)[static_cast<size_t>(m)] : total / k;
        const double d = cell->GetCaseCount() - expected;
        statistic += d * d / expected;
    }
    return statistic;
}

std::vector<double> zo_CBreakdownAnalysisEngine::PrivColumnProportions() {
    PrivEnsureCells();
    const double total = GetTotalCount();
    std::vector<double> proportions(static_cast<size_t>(mColumnCount));
    for (int32_t c = 0; c < mColumnCount; ++c)
        proportions[static_cast<size_t>(c)] = GetColumnTotal(c) / total;
    return proportions;
}

void zo_CBreakdownAnalysisEngine::PrivFormulasChanged() {
    mValuesValid = false;
    mChangesKnown = false;
    mFormulaTableValid = false;
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivEnsureFormulaTable() {
    if (mFormulaTableValid && mFormulaGrid)
        return;
    PrivRetireFormulaGrid();
    mGridShapes.clear();
    mFormulaGrid = std::make_unique<zo_CCellFormulaGrid>(
        mFormulas, mPlaceholderAttributes, [this] { return std::unique_ptr<zo_MNamespace>(GetNamespace()); });
    mFormulaTableValid = true;
}

void zo_CBreakdownAnalysisEngine::PrivRetireFormulaGrid() {
    if (mReceiveDepth == 0) {
        mRetiredGrids.clear();
        mFormulaGrid.reset();
        return;
    }
    if (!mFormulaGrid)
        return;
    mFormulaGrid->StopBeingHeardBy(*this);
    mRetiredGrids.push_back(std::move(mFormulaGrid));
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivEnsureCellValues() {
    if (IsInBracket())
        return;
    PrivEnsureCells();
    if (!mCellsValid || (mValuesValid && !mSomeValuesStale))
        return;
    if (PrivStoreEditedValues())
        return;
    PrivEnsureFormulaTable();
    // Values that read the totals of lines or of all cells are due in every cell once a case changed cells.
    if (mTotalsChanged && mValuesValid && PrivFormulasReadTotals())
        mValuesValid = false;
    mTotalsChanged = false;
    const int32_t rows = mFormulaGrid->GetRowCount();
    const int32_t columns = mFormulaGrid->GetColumnCount();
    const size_t slots = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    // A mean summed by blocks may differ from the function's fold in the last bits: once a value is found
    // the other way (a text came into the column, say), it is due in every cell.
    std::vector<const double*> meanColumns = TakeRoom(mMeanColumnsRoom);
    meanColumns.assign(slots, nullptr);
    for (size_t slot = 0; slot < slots; ++slot)
        meanColumns[slot] = PrivMeanColumnOf(PrivGridShapeAt(slot));
    // Values already invalid (formulas added, taken away or changed among them) are due in every cell, and
    // whatever made them so told the changes were not known.
    bool sameWays = mSummedSlots.size() == slots;
    for (size_t slot = 0; slot < slots && sameWays; ++slot)
        sameWays = (meanColumns[slot] != nullptr) == (mSummedSlots[slot] != 0);
    if (!sameWays && mValuesValid) {
        mValuesValid = false;
        mChangesKnown = false;
    }
    mSummedSlots.resize(slots);
    for (size_t slot = 0; slot < slots; ++slot)
        mSummedSlots[slot] = meanColumns[slot] != nullptr ? 1 : 0;
    // Only values valid since the last computing leave the kept block sums behind by the changed blocks.
    const bool sumsCurrent = mValuesValid && !mManyBlocksChanged;
    // With the values valid, only the cells an edit marked are due: an edit costs what it touched.
    std::vector<size_t> dueCells = TakeRoom(mDueCellsRoom);
    if (mValuesValid && mStaleCells.size() < mCells.size()) {
        for (const int32_t stale : mStaleCells)
            if (static_cast<size_t>(stale) < mCells.size() &&
                mCells[static_cast<size_t>(stale)].AreValuesStale())
                dueCells.push_back(static_cast<size_t>(stale));
        SortUnique(dueCells);
    } else if (mValuesValid) {
        // The list stopped growing at one entry a cell: the cells' own marks tell.
        for (size_t i = 0; i < mCells.size(); ++i)
            if (mCells[i].AreValuesStale())
                dueCells.push_back(i);
    } else {
        dueCells.resize(mCells.size());
        std::iota(dueCells.begin(), dueCells.end(), size_t{0});
    }
    mStaleCells.clear();
    int64_t dueCases = 0;
    for (const size_t i : dueCells) {
        zo_CCellCaseList& cell = mCells[i];
        dueCases += cell.GetCaseCount();
        cell.SetValuesStale(false);
        cell.GetValues().Resize(rows, columns);
        cell.GetValues().SetSource(&mFormulaGrid);
    }
    // A mean of a stored column is summed straight from it; known[cell * slots + slot] marks such values.
    std::vector<uint8_t> known = TakeRoom(mKnownRoom);
    known.assign(mCells.size() * slots, 0);
    if (mBlockSums.size() != slots)
        mBlockSums.assign(slots, zo_CCellBlockSums());
    for (size_t slot = 0; slot < slots; ++slot) {
        if (const double* column = meanColumns[slot]) {
            PrivStoreMeans(column, slot, dueCells, dueCases, known, sumsCurrent);
            continue;
        }
        // Sums not brought up to date now would miss the changes noted so far.
        mBlockSums[slot].Clear();
        if (PrivCountsCasesOf(PrivGridShapeAt(slot))) {
            // count() gives the number of the cell's cases.
            for (const size_t i : dueCells) {
                mCells[i].GetValues().Set(static_cast<int32_t>(slot) / columns,
                                          static_cast<int32_t>(slot) % columns,
                                          zo_UFunctionLibrary::MakeNumber(mCells[i].GetCaseCount()));
                known[i * slots + slot] = 1;
            }
        }
    }
    // The rest is evaluated cell by cell. A case read on its own costs some 500 times a case of a block
    // read: unless the cells to evaluate hold very few cases, one block read of each source column serves
    // them all.
    int64_t pending = 0;
    for (const size_t i : dueCells)
        if (std::find(known.begin() + static_cast<std::ptrdiff_t>(i * slots),
                      known.begin() + static_cast<std::ptrdiff_t>((i + 1) * slots),
                      uint8_t{0}) != known.begin() + static_cast<std::ptrdiff_t>((i + 1) * slots))
            pending += mCells[i].GetCaseCount();
    struct SColumnCache {
        SColumnCache(zo_CBreakdownCellNode& iNode, bool iOn) : mNode(iNode) { mNode.SetColumnCache(iOn); }
        ~SColumnCache() { mNode.SetColumnCache(false); }
        zo_CBreakdownCellNode& mNode;
    } cache(*mRootCellNode, pending * 512 > static_cast<int64_t>(mCaseCellCount));
    if (slots != 0)
        for (const size_t at : dueCells) {
            const auto r = static_cast<int32_t>(at / static_cast<size_t>(mColumnCount));
            const auto c = static_cast<int32_t>(at % static_cast<size_t>(mColumnCount));
            const uint8_t* cellKnown = known.data() + at * slots;
            if (std::find(cellKnown, cellKnown + slots, uint8_t{0}) == cellKnown + slots)
                continue;
            zo_CCellValueTable& values = mCells[at].GetValues();
            mRootCellNode->SetCell(r, c);
            // As the table's Recompute, formula by formula, for the values not known yet.
            for (size_t slot = 0; slot < slots; ++slot) {
                if (cellKnown[slot])
                    continue;
                const auto row = static_cast<int32_t>(slot) / columns;
                const auto column = static_cast<int32_t>(slot) % columns;
                zo_CFormula& formula = mFormulaGrid->GetAt(row, column);
                formula.InvalidateCachedResults();
                zo_CAttributeValue value;
                formula.Evaluate(value, 0);
                values.Set(row, column, value);
            }
        }
    mChangedBlocks.clear();
    mManyBlocksChanged = false;
    ++mValueComputes;
    mValuesValid = true;
    mSomeValuesStale = false;
    GiveRoomBack(mMeanColumnsRoom, meanColumns);
    GiveRoomBack(mDueCellsRoom, dueCells);
    GiveRoomBack(mKnownRoom, known);
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivRefreshChangedBlocks(zo_CCellBlockSums& ioKept) {
    for (const uint64_t changed : mChangedBlocks) {
        const auto cell = static_cast<size_t>(changed >> 32);
        const auto first = static_cast<int32_t>(changed & 0xffffffffu);
        if (cell >= mCells.size())
            continue;
        if (mCasesFiled)
            ioKept.Refresh(cell, first, mCells[cell]);
        else
            PrivWithCaseCells([&](const auto* iCellOf) { ioKept.RefreshFromPlaces(cell, first, iCellOf); });
    }
}

// An edit that changed values alone, in a grid of count() and stored columns' means whose sums are kept, is
// brought in here: the changed parts summed again and the stale cells' means stored, the ways and steps of
// the general computing left cold.
[[gnu::hot]] bool zo_CBreakdownAnalysisEngine::PrivStoreEditedValues() {
    if (!mValuesValid || mTotalsChanged || mManyBlocksChanged || !mFormulaTableValid || !mFormulaGrid ||
        mStaleCells.size() >= mCells.size())
        return false;
    const int32_t columns = mFormulaGrid->GetColumnCount();
    const size_t slots = static_cast<size_t>(mFormulaGrid->GetRowCount()) * static_cast<size_t>(columns);
    if (mSummedSlots.size() != slots || mBlockSums.size() != slots)
        return false;
    for (const int32_t stale : mStaleCells)
        if (stale < 0 || static_cast<size_t>(stale) >= mCells.size())
            return false;
    const size_t n = mCaseCellCount;
    const size_t places = mCells.size() + 1;
    // Every slot as the last computing found it: count() (whose values stand while no case moved) or the
    // mean of the stored column its kept sums are of.
    for (size_t slot = 0; slot < slots; ++slot) {
        const SFormulaShape& shape = PrivGridShapeAt(slot);
        const double* column = PrivMeanColumnOf(shape);
        if (mSummedSlots[slot] != (column != nullptr ? 1 : 0) ||
            (column ? !mBlockSums[slot].Holds(column, n, places) : !PrivCountsCasesOf(shape)))
            return false;
    }
    SortUnique(mChangedBlocks);
    for (size_t slot = 0; slot < slots; ++slot) {
        if (!mSummedSlots[slot])
            continue;
        zo_CCellBlockSums& kept = mBlockSums[slot];
        PrivRefreshChangedBlocks(kept);
        // A cell without cases, or with a value that is no finite number, is the general computing's.
        for (const int32_t stale : mStaleCells) {
            zo_CCellCaseList& cell = mCells[static_cast<size_t>(stale)];
            if (!cell.AreValuesStale())
                continue;
            const int32_t count = cell.GetCaseCount();
            const double sum = count > 0 ? kept.GetCellSum(static_cast<size_t>(stale)) : 0.0;
            if (count == 0 || !std::isfinite(sum))
                return false;
            zo_CAttributeValue value;
            value.SetDouble(sum / count);
            cell.GetValues().Set(static_cast<int32_t>(slot) / columns, static_cast<int32_t>(slot) % columns,
                                 value);
        }
    }
    for (const int32_t stale : mStaleCells)
        mCells[static_cast<size_t>(stale)].SetValuesStale(false);
    mStaleCells.clear();
    mChangedBlocks.clear();
    ++mValueComputes;
    mSomeValuesStale = false;
    return true;
}

zo_CBreakdownAnalysisEngine::SFormulaShape zo_CBreakdownAnalysisEngine::PrivShapeOf(zo_CFormula& iFormula) {
    iFormula.Check();
    SFormulaShape shape;
    shape.mFormula = &iFormula;
    shape.mCompiles = iFormula.GetCompileCount();
    shape.mNamespace = iFormula.GetNamespace();
    shape.mGeneration = shape.mNamespace ? shape.mNamespace->GetGeneration() : 0;
    const ME_Program* program = iFormula.GetProgram();
    if (!program || !shape.mNamespace)
        return shape;
    // count() itself: proportion() is a count too, divided by the cell's base.
    const zo_CFormulaFunction* call = SoleAggregateCall(*program, 0);
    shape.mCounts = call && typeid(*call) == typeid(zo_CCountFunction);
    if (!dynamic_cast<zo_CMeanFunction*>(SoleAggregateCall(*program, 1)))
        return shape;
    const int32_t identifier = zo_PlainIdentifierOf(program->GetSubprogram(0));
    if (!shape.mNamespace->IsValidIndex(identifier))
        return shape;
    shape.mIdentifier = identifier;
    shape.mEntry = &shape.mNamespace->GetIdentifier(identifier);
    shape.mAttribute = dynamic_cast<const zo_CCaseDataNamespace::CCaseAttribute*>(shape.mEntry);
    return shape;
}

[[gnu::hot]] bool zo_CBreakdownAnalysisEngine::PrivIsShapeCurrent(const SFormulaShape& iShape,
                                                                  zo_CFormula& iFormula) {
    // A formula checked already is tested inline: the check's code is not on an edit's path.
    if (!iFormula.IsChecked())
        iFormula.Check();
    const zo_CNamespace* space = iFormula.GetNamespace();
    return iShape.mFormula == &iFormula && iShape.mCompiles == iFormula.GetCompileCount() &&
           iShape.mNamespace == space && (!space || iShape.mGeneration == space->GetGeneration()) &&
           (iShape.mIdentifier < 0 || (iShape.mIdentifier < space->GetCount() &&
                                       &space->GetIdentifier(iShape.mIdentifier) == iShape.mEntry));
}

[[gnu::hot]] const zo_CBreakdownAnalysisEngine::SFormulaShape&
zo_CBreakdownAnalysisEngine::PrivGridShapeAt(size_t iSlot) {
    const auto columns = static_cast<size_t>(mFormulaGrid->GetColumnCount());
    zo_CFormula& formula =
        mFormulaGrid->GetAt(static_cast<int32_t>(iSlot / columns), static_cast<int32_t>(iSlot % columns));
    if (mGridShapes.size() <= iSlot)
        mGridShapes.resize(iSlot + 1);
    if (!PrivIsShapeCurrent(mGridShapes[iSlot], formula))
        mGridShapes[iSlot] = PrivShapeOf(formula);
    return mGridShapes[iSlot];
}

const double* zo_CBreakdownAnalysisEngine::PrivMeanColumn(zo_CFormula& iFormula) {
    return PrivMeanColumnOf(PrivShapeOf(iFormula));
}

[[gnu::hot]] const double* zo_CBreakdownAnalysisEngine::PrivMeanColumnOf(const SFormulaShape& iShape) {
    const zo_CCaseDataNamespace::CCaseAttribute* attribute = iShape.mAttribute;
    if (!attribute)
        return nullptr;
    zo_CCaseDataNode* source = mRootCellNode->GetSource();
    const size_t n = mCaseCellCount;
    // Inside another aggregate's evaluation the call may give the circular-reference error instead.
    if (!mCasesAscend || !source || n == 0 || zo_CFunctionRegistry::sNestingCount != 0 ||
        !attribute->GetReference().IsResolved())
        return nullptr;
    // What was found stands while no case may be read from another place and the attributes are the same.
    const zo_CAttributeReference& reference = attribute->GetReference();
    const uint64_t readStamp = zo_CCaseReadStamp::Get();
    const uint64_t structureStamp = zo_CAttribute::GetStructureStamp();
    if (source != mFoundColumnsSource || n != mFoundColumnsCount || readStamp != mFoundColumnsReadStamp ||
        structureStamp != mFoundColumnsStructureStamp) {
        PrivForgetFoundColumns();
        mFoundColumnsSource = source;
        mFoundColumnsCount = n;
        mFoundColumnsReadStamp = readStamp;
        mFoundColumnsStructureStamp = structureStamp;
    }
    for (const SFoundColumn& found : mFoundColumns)
        if (found.mList == reference.GetList() && found.mAttribute == reference.GetAttribute())
            return found.mColumn;
    // The argument only reads an attribute of the cells' cases that no formula computes.
    const double* column = nullptr;
    if (static_cast<size_t>(source->GetCaseCount()) == n && !mRootCellNode->HasAttributeFormula(reference))
        column = source->GetCaseDoublesInPlace(0, static_cast<int32_t>(n), reference);
    mFoundColumns.push_back({reference.GetList(), reference.GetAttribute(), column});
    return column;
}

void zo_CBreakdownAnalysisEngine::PrivForgetFoundColumns() {
    mFoundColumns.clear();
    mFoundColumnsSource = nullptr;
    mFoundColumnsCount = 0;
    mFoundColumnsReadStamp = 0;
    mFoundColumnsStructureStamp = 0;
}

bool zo_CBreakdownAnalysisEngine::PrivFormulasReadTotals() {
    for (int32_t row = 0; row < mFormulaGrid->GetRowCount(); ++row)
        for (int32_t column = 0; column < mFormulaGrid->GetColumnCount(); ++column) {
            zo_CFormula& formula = mFormulaGrid->GetAt(row, column);
            formula.Check();
            const ME_Program* program = formula.GetProgram();
            if (program && CallsProportion(*program))
                return true;
            // The cell node's figures (row total, expected count and the like) are its operands.
            if (const zo_CNamespace* space = formula.GetNamespace())
                for (int32_t i = 0; i < space->GetCount(); ++i)
                    if (dynamic_cast<const zo_CFunctionNamespace::COperand*>(&space->GetIdentifier(i)))
                        return true;
        }
    return false;
}

bool zo_CBreakdownAnalysisEngine::PrivCountsCases(zo_CFormula& iFormula) {
    return PrivCountsCasesOf(PrivShapeOf(iFormula));
}

[[gnu::hot]] bool zo_CBreakdownAnalysisEngine::PrivCountsCasesOf(const SFormulaShape& iShape) const {
    return iShape.mCounts && mRootCellNode->GetSource() && zo_CFunctionRegistry::sNestingCount == 0;
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivStoreMeans(const double* iColumn, size_t iSlot,
                                                              const std::vector<size_t>& iDueCells,
                                                              int64_t iDueCases,
                                                              std::vector<uint8_t>& ioKnown,
                                                              bool iSumsCurrent) {
    const size_t n = mCaseCellCount;
    const size_t places = mCells.size() + 1;
    zo_CCellBlockSums& kept = mBlockSums[iSlot];
    if (iSumsCurrent && kept.Holds(iColumn, n, places)) {
        // Only the changed parts of their cells' blocks are summed again.
        SortUnique(mChangedBlocks);
        PrivRefreshChangedBlocks(kept);
    } else if (iDueCases * 8 > static_cast<int64_t>(n) || kept.Holds(iColumn, n, places)) {
        // One pass in case order sums every block of every cell.
        PrivWithCaseCells([&](const auto* iCellOf) { kept.Fill(iColumn, iCellOf, n, places); });
    } else {
        kept.Clear();
    }
    const bool fromKept = kept.Holds(iColumn, n, places);
    if (!fromKept)
        PrivEnsureCellCases();
    const size_t slots = ioKnown.size() / std::max<size_t>(mCells.size(), 1);
    const auto columns = static_cast<size_t>(mFormulaGrid->GetColumnCount());
    for (const size_t i : iDueCells) {
        const int32_t count = mCells[i].GetCaseCount();
        if (count == 0)
            continue;
        const double sum =
            fromKept ? kept.GetCellSum(i) : zo_CCellBlockSums::SumCell(mCells[i], iColumn, n, places);
        // A sum of finite numbers only stays finite (unless it overflows): a cell with a missing value, a
        // text or an error (each a NaN in the column) is left to the function.
        if (!std::isfinite(sum))
            continue;
        zo_CAttributeValue value;
        value.SetDouble(sum / count);
        mCells[i].GetValues().Set(static_cast<int32_t>(iSlot / columns),
                                  static_cast<int32_t>(iSlot % columns), value);
        ioKnown[i * slots + iSlot] = 1;
    }
}

int32_t zo_CBreakdownAnalysisEngine::PrivCellOfCase(const SBreakdown& iBreakdown, int32_t iCase) {
    const bool rows = iBreakdown.mRow.IsResolved();
    const bool columns = iBreakdown.mColumn.IsResolved();
    int32_t row = 0;
    int32_t column = 0;
    if (rows && columns && !(iBreakdown.mRowEngine && iBreakdown.mColumnEngine))
        return -2;
    if (rows) {
        row = CategoryOf(iBreakdown.mRowEngine, iCase);
        if (row == -1)
            return -1;
    }
    if (columns) {
        column = CategoryOf(iBreakdown.mColumnEngine, iCase);
        if (column == -1)
            return -1;
    }
    if (!rows && !columns)
        return -1;
    if (row < 0 || row >= mRowCount || column < 0 || column >= mColumnCount)
        return -2;
    return row * mColumnCount + column;
}

[[gnu::hot]] bool zo_CBreakdownAnalysisEngine::PrivMayMoveCases(const zan_CNotification& iChange) const {
    // Both category engines at hand, and none of them hears a change of its attribute: every case stays
    // in its cell.
    if (!mCategoryEngine0 || !mCategoryEngine1)
        return true;
    for (const zo_CNominalAnalysisEngine* engine : {mCategoryEngine0, mCategoryEngine1, mCategoryEngine2})
        if (engine && engine->MayChangeCategories(iChange))
            return true;
    return false;
}

[[gnu::hot]] bool zo_CBreakdownAnalysisEngine::PrivApplyPending() {
    SortUnique(mPending);
    std::vector<int32_t> pending;
    pending.swap(mPending);
    // Whatever the way out, the list keeps its room for the next edits.
    struct SRoomBack {
        SRoomBack(std::vector<int32_t>& ioKept, std::vector<int32_t>& ioRoom)
            : mKept(ioKept), mRoom(ioRoom) {}
        SRoomBack(const SRoomBack&) = delete;
        SRoomBack& operator=(const SRoomBack&) = delete;
        ~SRoomBack() { GiveRoomBack(mKept, mRoom); }
        std::vector<int32_t>& mKept;
        std::vector<int32_t>& mRoom;
    } roomBack(mPending, pending);
    const bool mayMove = std::exchange(mPendingMayMove, false);
    zo_CCaseDataNode* source = GetSource();
    if (!source || mCaseCellCount != static_cast<size_t>(std::max(source->GetCaseCount(), 0)))
        return false;
    if (!mayMove) {
        // Only values the cells read changed: each case's cell and the grid stay as they are.
        for (int32_t c : pending) {
            if (c < 0 || static_cast<size_t>(c) >= mCaseCellCount)
                continue;
            if (const int32_t cell = PrivCaseCellOf(static_cast<size_t>(c)); cell >= 0) {
                PrivMarkValuesStale(cell);
                PrivNoteChangedCell(cell);
                PrivNoteChangedBlock(cell, c);
            }
        }
        return true;
    }
    const bool single = !mCategoryEngine0 && !mCategoryEngine1 && !mCategoryEngine2;
    SBreakdown breakdown;
    if (!single) {
        ResolveReferences();
        if (!IsReady())
            return false;
        PrivGetBreakdownAttributes(breakdown);
        // A category that came or went changes the grid.
        const int32_t rows = breakdown.mRowEngine ? std::max(breakdown.mRowEngine->GetCategoryCount(), 1) : 1;
        const int32_t columns =
            breakdown.mColumnEngine ? std::max(breakdown.mColumnEngine->GetCategoryCount(), 1) : 1;
        if (rows != mRowCount || columns != mColumnCount)
            return false;
    }
    const zan_CRunSet* selection = source->GetSelection();
    const bool anySelected = selection && !selection->IsEmpty();
    bool moved = false;
    for (int32_t c : pending) {
        if (c < 0 || static_cast<size_t>(c) >= mCaseCellCount)
            continue;
        const int32_t before = PrivCaseCellOf(static_cast<size_t>(c));
        const int32_t after = single ? 0 : PrivCellOfCase(breakdown, c);
        if (after == -2)
            return false;
        if (before >= 0) {
            PrivMarkValuesStale(before);
            PrivNoteChangedCell(before);
            PrivNoteChangedBlock(before, c);
        }
        if (before == after)
            continue;
        moved = true;
        // Totals of lines changed too: whatever reads them may have changed anywhere.
        mChangesKnown = false;
        mTotalsChanged = true;
        mRootCellNode->KeepOwnCases();
        if (!PrivMoveCase(c, before, after, anySelected && selection->Contains(c)))
            return false;
        if (after >= 0) {
            PrivMarkValuesStale(after);
            PrivNoteChangedBlock(after, c);
        }
        PrivSetCaseCell(static_cast<size_t>(c), after);
    }
    // Changed values alone leave every cell's count as it was.
    if (moved)
        PrivNoteCellSizes();
    return true;
}

void zo_CBreakdownAnalysisEngine::PrivForgetPending() {
    // Cells just filed hold every case where the engines at hand put it: none waits to be placed.
    mPending.clear();
    mPendingMayMove = false;
    // The lists an edit writes get their room now, so that the first edit allocates nothing either.
    constexpr size_t kEditRoom = 16;
    mPending.reserve(kEditRoom);
    mStaleCells.reserve(kEditRoom);
    mChangedCells.reserve(kEditRoom);
    mChangedBlocks.reserve(kEditRoom);
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivNoteChangedBlock(int32_t iCell, int32_t iCase) {
    // Past this many, one pass over the column costs less than summing each part of its cell.
    constexpr size_t kMostChangedBlocks = 256;
    if (mManyBlocksChanged)
        return;
    if (mChangedBlocks.size() >= kMostChangedBlocks) {
        mManyBlocksChanged = true;
        mChangedBlocks.clear();
        return;
    }
    mChangedBlocks.push_back(static_cast<uint64_t>(iCell) << 32 |
                             static_cast<uint32_t>(iCase) >> zo_CCellBlockSums::kPartBits
                                                                 << zo_CCellBlockSums::kPartBits);
}

[[gnu::hot]] void zo_CBreakdownAnalysisEngine::PrivMarkValuesStale(int32_t iCell) {
    mCells[static_cast<size_t>(iCell)].SetValuesStale(true);
    if (mStaleCells.size() < mCells.size())
        mStaleCells.push_back(iCell);
    mSomeValuesStale = true;
}

bool zo_CBreakdownAnalysisEngine::PrivRebindFormulaTable() {
    mGridShapes.clear();
    PrivForgetFoundColumns();
    const bool changed = mFormulaGrid && mFormulaGrid->RebindNames();
    mValuesValid = false;
    mChangesKnown = false;
    return changed;
}

std::unique_ptr<zo_CFormula> zo_CBreakdownAnalysisEngine::PrivNewFormula() {
    auto formula = std::make_unique<zo_CFormula>();
    formula->AdoptNamespace(GetNamespace());
    return formula;
}

bool zo_CBreakdownAnalysisEngine::PrivLineCountFromTotals(zo_CFormula& iFormula, int32_t iRow,
                                                          int32_t iColumn, zo_CAttributeValue& oValue) {
    if (IsInBracket() || !PrivCountsCases(iFormula))
        return false;
    PrivEnsureCells();
    if (!mCellsValid)
        return false;
    // count() of a line is the number of its cells' cases, as for a cell.
    const int32_t cases = iRow >= 0      ? GetRowTotal(iRow)
                          : iColumn >= 0 ? GetColumnTotal(iColumn)
                                         : GetTotalCount();
    oValue = zo_UFunctionLibrary::MakeNumber(cases);
    return true;
}

bool zo_CBreakdownAnalysisEngine::PrivLineMeanFromSums(zo_CFormula& iFormula, int32_t iRow, int32_t iColumn,
                                                       zo_CAttributeValue& oValue) {
    if (IsInBracket() || !mCellsValid || zo_CFunctionRegistry::sNestingCount != 0)
        return false;
    const double* column = PrivMeanColumn(iFormula);
    if (!column)
        return false;
    // The sums are current once the values are, with no edit waiting.
    PrivEnsureCellValues();
    if (!mCellsValid || !mValuesValid || !mPending.empty() || !mChangedBlocks.empty() || mManyBlocksChanged ||
        mCells.size() != static_cast<size_t>(mRowCount) * static_cast<size_t>(mColumnCount) ||
        column != PrivMeanColumn(iFormula))
        return false;
    const size_t n = mCaseCellCount;
    const size_t places = mCells.size() + 1;
    const zo_CCellBlockSums* kept = nullptr;
    for (size_t slot = 0; slot < mBlockSums.size() && !kept; ++slot)
        if (slot < mSummedSlots.size() && mSummedSlots[slot] && mBlockSums[slot].Holds(column, n, places))
            kept = &mBlockSums[slot];
    if (!kept)
        return false;
    const auto columns = static_cast<size_t>(mColumnCount);
    size_t first = 0;
    size_t count = mCells.size();
    size_t stride = 1;
    int32_t cases = GetTotalCount();
    if (iRow >= 0) {
        first = static_cast<size_t>(iRow) * columns;
        count = columns;
        cases = GetRowTotal(iRow);
    } else if (iColumn >= 0) {
        first = static_cast<size_t>(iColumn);
        count = static_cast<size_t>(mRowCount);
        stride = columns;
        cases = GetColumnTotal(iColumn);
    }
    if (cases <= 0)
        return false;
    // As for a cell, a missing value, a text or an error (each a NaN in the column) is left to the function.
    const double sum = kept->GetLineSum(first, count, stride);
    if (!std::isfinite(sum))
        return false;
    oValue.SetDouble(sum / cases);
    return true;
}

void zo_CBreakdownAnalysisEngine::PrivEvaluate(zo_CFormula& iFormula, int32_t iRow, int32_t iColumn,
                                               zo_CAttributeValue& oValue) {
    mRootCellNode->SetCell(iRow, iColumn);
    // A line or the whole grid holding many cases reads them from one block read of each column.
    const bool cache =
        !mRootCellNode->CachesColumns() &&
        static_cast<int64_t>(mRootCellNode->GetCaseCount()) * 512 > static_cast<int64_t>(mCaseCellCount);
    struct SCacheGuard {
        zo_CBreakdownCellNode& mNode;
        bool mOn;
        ~SCacheGuard() {
            if (mOn)
                mNode.SetColumnCache(false);
        }
    } guard{*mRootCellNode, cache};
    if (cache)
        mRootCellNode->SetColumnCache(true);
    iFormula.InvalidateCachedResults();
    iFormula.Evaluate(oValue, 0);
}
