// The analysis behind a summary table.
#include "zo_CMeasuresAnalysis.h"

#include "zo_UMeasuresAnalysis.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCase.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/zo_ValueText.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UAttributeRename.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/shell/components/zo_SComponentDialogs.h"

#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/zan_UiCodes.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <unordered_set>

// Keeps the attributes on a summary table's two axes, its formulas and a grid of cell engines, and
// turns them into values and texts for cells, margins and headers. Placing or removing an
// attribute ends in RebuildWorlds, which makes an engine for each pair of row entry and column
// entry and hands it the source and the formulas. Reads find the engine through LocateCell and
// keep results under stamps, so a change of values costs only the cells and margins it touches.
// Notifications go through Receive, which acts and passes them on, or collects them while a
// bracket is open. With mEnteredTable set, mEntryTable answers instead of the engines. Axis 0 is
// the columns and axis 1 the rows.
static_assert(zan_UsesStringItems(768, 10, 14));
// FormatLine loads item 16 and the refusals in SetFormula and InsertFormula show item 17. Items 10
// to 14 are reached by arithmetic, as 10 + k for k from 0 to 4 in AddBasicStatistics, so a search
// for the numbers alone does not find every use.
static_assert(zan_UsesStringItems(768, 16, 17));
static_assert(zan_UsesStringItems(772, 3, 4));
static_assert(zan_UsesStringItems(772, 7, 9));

namespace {

// Codes of cell engine (0, 0) the analysis hears.
constexpr uint32_t kEngineCodes[] = {
    zo_kSelectionChanged,   zo_kAttributeInserted, zan_kTableColumnsInserted, zan_kTableRowsInserted,
    zo_kSourceAttached,     zo_kAttributeRemoved,  zo_kAttributeNameChanged,  zo_kCasesRemoved,
    zo_kAttributesReplaced, zo_kCasesInserted,     zo_kCaseValuesChanged,     zan_kBracketBeginCode,
    zan_kBracketEndCode};

// A static inside a function is made at its first use, so the set exists for the first analysis
// constructed, whatever the order of static initialisation.
std::unordered_set<const zo_CMeasuresAnalysis*>& LiveAnalyses() {
    static std::unordered_set<const zo_CMeasuresAnalysis*> sLive;
    return sLive;
}

/** The first position at or past the end appends; a negative one counts as appending too. */
bool IsPastEnd(int32_t iPosition, int32_t iCount) {
    return iPosition < 0 || iPosition >= iCount;
}

} // namespace

// The grid starts as a single engine because GetFormulaNamespace asks engine (0, 0), so a formula
// can be made before an attribute is placed. The two lists are found by position, columns at 0 and
// rows at 1, and much of the code indexes them without checking that they exist. No cell engine is
// listened to here; that starts with the first RebuildWorlds.
zo_CMeasuresAnalysis::zo_CMeasuresAnalysis(uint32_t iDocumentKey)
    : mDocumentKey(iDocumentKey), mWorlds(std::make_unique<zo_CBreakdownWorlds>(1, 1, iDocumentKey)) {
    mLists.push_back(std::make_unique<zo_CMeasuresAttributeList>(iDocumentKey));
    mLists.push_back(std::make_unique<zo_CMeasuresAttributeList>(iDocumentKey));
    ListenTo(*mWorlds, zo_kNamespaceDataChanged);
    // A renamed global value's new name is written into the formulas' texts.
    ListenTo(zo_CGlobalValueScope::FindForDocument(iDocumentKey), zo_kGlobalRenamedCode);
    LiveAnalyses().insert(this);
}

// The posted rebuild carries this object's address as its argument, so it is withdrawn before
// anything is torn down. Listening stops next, so that the dying lists and engines cannot call
// back into a half-destroyed analysis. The formulas go before the worlds because their namespaces
// come from an engine of the grid.
zo_CMeasuresAnalysis::~zo_CMeasuresAnalysis() {
    LiveAnalyses().erase(this);
    PrivWithdrawPostedRebuild();
    StopListeningToAllNotifiers();
    // The lists' engines go before the worlds, whose engines hear them die.
    mLists.clear();
    mFormulas.clear();
    mBasicStats.fill(-1);
    mEntryTable.reset();
    mWorlds.reset();
}

// Only the address is looked up and nothing is read through it, so a caller holding a pointer kept
// from earlier can ask before using it.
bool zo_CMeasuresAnalysis::IsLive(const zo_CMeasuresAnalysis* iAnalysis) {
    return LiveAnalyses().count(iAnalysis) != 0;
}

// Source ---------------------------------------------------------------------------------------------

void zo_CMeasuresAnalysis::SetSource(zo_CCaseDataNode* iSource) {
    // The same source again does nothing at all, not even for the lists. RefreshSource therefore
    // gives the lists their source directly instead of calling this.
    if (iSource == mSource)
        return;
    // Must happen while mSource still names the old node; after the assignment there would be
    // nothing left to stop listening to.
    if (mSource)
        StopListeningToAll(mSource);
    mSource = iSource;
    // Before the engines: a renamed attribute's new name is in the formulas' texts when the engines
    // announce the rename and are made again from them.
    if (iSource && !IsListeningTo(iSource, zo_kAttributeNameChanged))
        ListenTo(*iSource, zo_kAttributeNameChanged);
    PrivFollowSourceThing();
    for (auto& list : mLists)
        list->SetSource(iSource);
    mWorlds->SetSource(iSource);
    if (iSource && !IsListeningTo(iSource, zo_kSourceRemoved)) {
        ListenTo(*iSource, zo_kSourceRemoved);
        ListenTo(*iSource, zo_kSourceChanged);
        ListenTo(*iSource, zan_kNotifierDyingCode);
    }
    // Only the source of the existing engines is replaced. The grid keeps its shape and its
    // engines until RebuildWorlds runs, which is why SetSourceAndRebuild exists beside this
    // method.
    PrivInvalidateSummaries();
}

void zo_CMeasuresAnalysis::PrivFollowSourceThing() {
    mSourceThing = zo_FollowSourceThing(*this, mSourceThing, mSource);
}

void zo_CMeasuresAnalysis::SetSourceAndRebuild(zo_CCaseDataNode* iSource) {
    SetSource(iSource);
    RebuildWorlds();
}

void zo_CMeasuresAnalysis::RefreshSource() {
    for (auto& list : mLists)
        list->SetSource(mSource);
    RebuildWorlds();
    AdoptFormulaNamespaces();
    // The cells are made again, as after a change of the cases: whoever reads them reads them again.
    BroadcastCode(zo_kCaseValuesChanged);
}

// Attributes -----------------------------------------------------------------------------------------

void zo_CMeasuresAnalysis::SetAxisMode(int32_t iAxis, int32_t iMode) {
    // Putting an attribute on an axis ends the entered table for good: its counts are deleted, not
    // just hidden. The Add, Set and Insert methods all come through here first.
    DropEnteredTable();
    zo_CMeasuresAttributeList& list = PrivList(iAxis);
    // An axis holds one kind of entry at a time, so a switch between categorical and numeric
    // empties it before the new entry arrives.
    if (list.GetAxisMode() == zo_OppositeAxisKind(iMode))
        list.RemoveAll();
    const int32_t other = zo_OtherAxisIndex(iAxis);
    // At most one axis may be numeric, so making this one numeric empties the other if it was
    // numeric too. GetNumericAttributeName relies on this when it takes the first numeric axis it
    // finds, and so does the single ioNumeric index of LocateCell.
    if (iMode == 0 && other >= 0 && PrivList(other).GetAxisMode() == 0)
        PrivList(other).RemoveAll();
    list.SetAxisMode(iMode);
}

void zo_CMeasuresAnalysis::AddCategoricalAttribute(const zo_CAttributeReference& iReference, int32_t iAxis) {
    SetAxisMode(iAxis, 1);
    auto* engine = new zo_CNominalAnalysisEngine(mDocumentKey);
    engine->SetSource(mSource);
    PrivList(iAxis).Append(iReference, engine, true);
    PrivPlaced(zo_kAttributeInserted);
}

void zo_CMeasuresAnalysis::AddNumericAttribute(const zo_CAttributeReference& iReference, int32_t iAxis) {
    SetAxisMode(iAxis, 0);
    PrivList(iAxis).Append(iReference, nullptr, true);
    PrivPlaced(zo_kAttributeInserted);
}

// Expects the caller to have set the axis mode already, since that can empty the list and change
// what counts as past the end. A numeric entry is stored with a null engine, because only
// categorical entries have categories to list. The caller also has to call PrivPlaced afterwards.
void zo_CMeasuresAnalysis::PrivSetAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                              int32_t iPosition, bool iCategorical) {
    zo_CMeasuresAttributeList& list = PrivList(iAxis);
    zo_CNominalAnalysisEngine* engine = nullptr;
    if (iCategorical) {
        engine = new zo_CNominalAnalysisEngine(mDocumentKey);
        engine->SetSource(mSource);
    }
    if (IsPastEnd(iPosition, list.GetCount()))
        list.Append(iReference, engine, true);
    else
        list.SetAt(iPosition, iReference, engine, true);
}

void zo_CMeasuresAnalysis::SetCategoricalAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                                     int32_t iPosition) {
    SetAxisMode(iAxis, 1);
    PrivSetAttributeAt(iReference, iAxis, iPosition, true);
    PrivPlaced(zo_kAttributeInserted);
}

void zo_CMeasuresAnalysis::SetNumericAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                                 int32_t iPosition) {
    SetAxisMode(iAxis, 0);
    PrivSetAttributeAt(iReference, iAxis, iPosition, false);
    PrivPlaced(zo_kAttributeInserted);
}

// Opens a gap with an unresolved, engineless entry and then lets SetCategoricalAttributeAt
// overwrite it. The mode is set before the position is checked because the switch may empty the
// list: inserting at 1 into two numeric entries finds a count of 0, so no gap is made and the
// attribute is appended. Nothing is rebuilt while the gap is open.
void zo_CMeasuresAnalysis::InsertCategoricalAttributeAt(const zo_CAttributeReference& iReference,
                                                        int32_t iAxis, int32_t iPosition) {
    SetAxisMode(iAxis, 1);
    zo_CMeasuresAttributeList& list = PrivList(iAxis);
    if (!IsPastEnd(iPosition, list.GetCount()))
        list.InsertAt(iPosition, zo_CAttributeReference(), nullptr, false);
    SetCategoricalAttributeAt(iReference, iAxis, iPosition);
}

// Works like InsertCategoricalAttributeAt, by a placeholder entry that the Set method then
// replaces. A position past the end, or a negative one, makes no placeholder, because the Set
// method appends in that case.
void zo_CMeasuresAnalysis::InsertNumericAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                                    int32_t iPosition) {
    SetAxisMode(iAxis, 0);
    zo_CMeasuresAttributeList& list = PrivList(iAxis);
    if (!IsPastEnd(iPosition, list.GetCount()))
        list.InsertAt(iPosition, zo_CAttributeReference(), nullptr, false);
    SetNumericAttributeAt(iReference, iAxis, iPosition);
    PrivPlaced(zo_kAttributeInserted);
}

void zo_CMeasuresAnalysis::RemoveAttributeAt(int32_t iAxis, int32_t iPosition) {
    zo_CMeasuresAttributeList& list = PrivList(iAxis);
    // For an empty list kLastPosition becomes -1, which the range check below turns into no action
    // and no broadcast.
    const int32_t position = iPosition == kLastPosition ? list.GetCount() - 1 : iPosition;
    if (position < 0 || position >= list.GetCount())
        return;
    // The cells are rebuilt before the entry's engine goes: they may use it.
    std::unique_ptr<zo_CNominalAnalysisEngine> kept = list.TakeEngine(position);
    list.RemoveAt(position);
    RebuildWorlds();
    kept.reset();
    BroadcastCode(zo_kAttributeRemoved);
}

// The order matters. The grid is rebuilt first so that default formulas are added to engines of
// the new shape, and the broadcast comes last so that listeners who read the table at once find
// cells, headers and lines that agree.
void zo_CMeasuresAnalysis::PrivPlaced(uint32_t iCode) {
    RebuildWorlds();
    EnsureDefaultFormulas();
    BroadcastCode(iCode);
}

bool zo_CMeasuresAnalysis::IsAttributeOnAxis(const zo_CAttributeReference& iReference, int32_t iAxis) const {
    return GetAxisList(iAxis).Contains(iReference);
}

bool zo_CMeasuresAnalysis::HasAttributes(int32_t iAxis) const {
    return GetAxisList(iAxis).GetCount() > 0;
}

void zo_CMeasuresAnalysis::GetAttributeRefAt(int32_t iAxis, int32_t iPosition,
                                             zo_CAttributeReference& oReference) const {
    const zo_CMeasuresAttributeList& list = GetAxisList(iAxis);
    const int32_t position = iPosition == kLastPosition ? list.GetCount() - 1 : iPosition;
    list.GetReference(position, oReference);
}

bool zo_CMeasuresAnalysis::HasOneColumnAttribute() const {
    // An entered table has no attribute list, so having more than one category on the axis stands
    // in for having one attribute there.
    if (mEnteredTable)
        return mEntryTable && mEntryTable->GetCategoryCount(0) > 1;
    return GetAxisList(0).GetAxisMode() == 1 && GetAxisList(0).GetCount() == 1;
}

bool zo_CMeasuresAnalysis::HasOneRowAttribute() const {
    if (mEnteredTable)
        return mEntryTable && mEntryTable->GetCategoryCount(1) > 1;
    return GetAxisList(1).GetAxisMode() == 1 && GetAxisList(1).GetCount() == 1;
}

// Counts and positions -------------------------------------------------------------------------------

int32_t zo_CMeasuresAnalysis::GetAxisMode(int32_t iAxis) const {
    // An entered axis counts as categorical as soon as it has one category, whereas
    // GetHeaderLevels and HasOneColumnAttribute want more than one. A single entered category
    // therefore gives mode 1 with one header level.
    if (mEnteredTable)
        return mEntryTable && mEntryTable->GetCategoryCount(iAxis) >= 1 ? 1 : 0;
    return GetAxisList(iAxis).GetAxisMode();
}

// Counts table positions along the axis, not attributes. An axis without attributes still has 1
// position, so an empty table has one cell. A numeric axis has one position per attribute, and a
// categorical one has the positions of all its entries' categories in a row.
int32_t zo_CMeasuresAnalysis::GetCellCount(int32_t iAxis) const {
    if (mEnteredTable)
        return mEntryTable ? mEntryTable->GetCategoryCount(iAxis) : 0;
    const zo_CMeasuresAttributeList& list = GetAxisList(iAxis);
    if (list.GetCount() == 0)
        return 1;
    switch (list.GetAxisMode()) {
    case 0:
        return list.GetCount();
    case 1:
        return list.GetTotalCategoryCount();
    default:
        return 0;
    }
}

int32_t zo_CMeasuresAnalysis::GetHeaderLevels(int32_t iAxis) const {
    if (mEnteredTable)
        return mEntryTable && mEntryTable->GetCategoryCount(iAxis) > 1 ? 2 : 1;
    return GetAxisList(iAxis).GetAxisMode() == 1 ? 2 : 1;
}

void zo_CMeasuresAnalysis::LocatePosition(int32_t iAxis, int32_t iPosition, int32_t& oEntry,
                                          int32_t& oCategory, int32_t& ioNumeric) const {
    // A category of -1 means that the position names no category, and PrivEvaluateAt,
    // EvaluateSummary and GetHeaderValue treat it as nothing to show. It is set first so that it
    // stands unless a branch below finds better.
    oCategory = -1;
    if (mEnteredTable) {
        oEntry = 0;
        oCategory = iPosition;
        ioNumeric = -1;
        return;
    }
    const zo_CMeasuresAttributeList& list = GetAxisList(iAxis);
    switch (list.GetAxisMode()) {
    case 1: {
        int32_t unused = 0;
        // The categorical branch leaves ioNumeric alone. LocateCell depends on that: it passes the
        // same variable for the row and the column, and whichever axis is numeric fills it in.
        list.MapPosition(iPosition, oEntry, oCategory, unused);
        break;
    }
    case 0:
        // All attributes of a numeric axis share one engine and one category, 0, and differ only
        // in ioNumeric. Position 2 of a numeric axis gives entry 0, category 0 and numeric index
        // 2.
        oEntry = 0;
        oCategory = 0;
        ioNumeric = iPosition;
        break;
    default:
        oEntry = 0;
        oCategory = 0;
        break;
    }
}

// Splits a table cell into the engine's place in the grid (entries), the cell inside that engine
// (categories) and the numeric attribute that fills the placeholders. Set ioNumeric to -1 before
// calling, because it is written only when an axis is numeric or the table is entered.
void zo_CMeasuresAnalysis::LocateCell(const zan_CTableCell& iCell, zan_CTableCell& oEntries,
                                      zan_CTableCell& oCategories, int32_t& ioNumeric) const {
    LocatePosition(1, iCell.row, oEntries.row, oCategories.row, ioNumeric);
    LocatePosition(0, iCell.column, oEntries.column, oCategories.column, ioNumeric);
}

// Gives the attribute's index in its list, as the list's own methods want it. On a numeric axis
// this is the position itself, while LocatePosition gives 0 there, because that entry means the
// engine's place in the grid.
int32_t zo_CMeasuresAnalysis::GetEntryIndexAt(int32_t iAxis, const zan_CTableCell& iCell) const {
    const int32_t position = iAxis == 0 ? iCell.column : iCell.row;
    const int32_t mode = GetAxisList(iAxis).GetAxisMode();
    if (mEnteredTable || (mode != 0 && mode != 1))
        return 0;
    if (mode == 0)
        return position;
    int32_t entry = 0;
    int32_t category = -1;
    int32_t numeric = -1;
    LocatePosition(iAxis, position, entry, category, numeric);
    return entry;
}

int32_t zo_CMeasuresAnalysis::GetCategoryCount(int32_t iAxis, int32_t iEntry) const {
    if (mEnteredTable)
        return mEntryTable ? mEntryTable->GetCategoryCount(iAxis) : 0;
    return GetAxisList(iAxis).GetCategoryCount(iEntry);
}

int32_t zo_CMeasuresAnalysis::GetFirstPositionOfEntry(int32_t iAxis, int32_t iEntry) const {
    return GetAxisList(iAxis).SumCategoryCounts(iEntry);
}

void zo_CMeasuresAnalysis::GetAttributeName(int32_t iAxis, int32_t iEntry, zan_CString& oName) const {
    if (mEnteredTable) {
        if (mEntryTable)
            mEntryTable->GetAttributeName(iAxis, oName);
        return;
    }
    GetAxisList(iAxis).GetAttributeName(iEntry, oName);
}

void zo_CMeasuresAnalysis::GetCategoryName(int32_t iAxis, int32_t iEntry, int32_t iCategory,
                                           zan_CString& oName) const {
    if (mEnteredTable) {
        if (mEntryTable)
            mEntryTable->GetCategoryName(iAxis, iCategory, oName);
        return;
    }
    GetAxisList(iAxis).GetCategoryName(iEntry, iCategory, oName);
}

void zo_CMeasuresAnalysis::GetNumericAttributeName(int32_t iIndex, zan_CString& oName) const {
    oName = zan_CString();
    if (iIndex < 0)
        return;
    // Columns are tried before rows, but the order has no effect while SetAxisMode keeps at most
    // one axis numeric. The name stays empty if neither axis is.
    for (int32_t axis : {0, 1})
        if (GetAxisList(axis).GetAxisMode() == 0) {
            GetAxisList(axis).GetAttributeName(iIndex, oName);
            return;
        }
}

// Cell engines ---------------------------------------------------------------------------------------

void zo_CMeasuresAnalysis::RebuildWorlds() {
    // The source may reach another collection than when it was set.
    PrivFollowSourceThing();
    const zo_CMeasuresAttributeList& rows = GetAxisList(1);
    const zo_CMeasuresAttributeList& columns = GetAxisList(0);
    const bool rowsCategorical = rows.GetAxisMode() == 1;
    const bool columnsCategorical = columns.GetAxisMode() == 1;
    // Only categorical entries multiply the grid. Two categorical row attributes against three
    // numeric column attributes give a = 2 and b = 1, with the three numeric ones handed to both
    // engines as placeholders. The minimum of 1 keeps engine (0, 0) in existence for an empty
    // axis.
    const int32_t a = rowsCategorical ? std::max(1, rows.GetCount()) : 1;
    const int32_t b = columnsCategorical ? std::max(1, columns.GetCount()) : 1;
    // Engines retired during an earlier notification can go only when none is being handled, since
    // an outer call may still be inside one of them.
    if (mReceiveDepth == 0)
        mRetiredWorlds.clear();
    // The old engines live until the formulas have namespaces of the new ones.
    std::unique_ptr<zo_CBreakdownWorlds> old = std::move(mWorlds);
    // The new grid must be in mWorlds before AdoptFormulaNamespaces, which takes its namespaces
    // from engine (0, 0) of whatever mWorlds holds. Run the other way round, the formulas would
    // keep namespaces of engines that are deleted at the end of this method.
    mWorlds = std::make_unique<zo_CBreakdownWorlds>(a, b, mDocumentKey);
    AdoptFormulaNamespaces();
    ListenTo(*mWorlds, zo_kNamespaceDataChanged);
    // Plain pointers to the formulas in mFormulas, gathered in list order, so that formula index k
    // means the same formula here and in an engine's GetCellValue.
    std::vector<const zo_CFormula*> formulas;
    for (const auto& formula : mFormulas)
        formulas.push_back(formula.get());
    std::vector<zo_CAttributeReference> numeric;
    const zo_CMeasuresAttributeList* numericList = rows.GetAxisMode() == 0      ? &rows
                                                   : columns.GetAxisMode() == 0 ? &columns
                                                                                : nullptr;
    if (numericList)
        for (int32_t i = 0; i < numericList->GetCount(); ++i) {
            zo_CAttributeReference reference;
            numericList->GetReference(i, reference);
            numeric.push_back(reference);
        }
    for (int32_t i = 0; i < a; ++i)
        for (int32_t j = 0; j < b; ++j) {
            zo_CBreakdownAnalysisEngine& engine = *mWorlds->GetEngine(i, j);
            engine.SetSource(mSource);
            engine.SetFormulas(formulas);
            engine.SetPlaceholderAttributes(numeric);
            // The last engine hears the source last: when it passes a change on, every cell engine knows
            // of it, and the table fits itself to their cells.
            if (i == a - 1 && j == b - 1)
                for (uint32_t code : kEngineCodes)
                    ListenTo(engine, code);
            // The bound on i matters for a categorical axis whose list is empty: a is then 1
            // although there is no entry 0, and the engine is left without a row attribute. The
            // column test below does the same for b.
            if (rowsCategorical && i < rows.GetCount()) {
                zo_CAttributeReference reference;
                rows.GetReference(i, reference);
                engine.SetRoleAttributeRef(1, reference);
                engine.SetCategoryEngine(1, rows.GetEngine(i));
            }
            // The category engines belong to the lists and are shared: each engine in column j of
            // the grid is given the same one. This is why RemoveAttributeAt and
            // PrivDropUnresolvableAttributes delete a category engine only after a rebuild.
            if (columnsCategorical && j < columns.GetCount()) {
                zo_CAttributeReference reference;
                columns.GetReference(j, reference);
                engine.SetRoleAttributeRef(0, reference);
                engine.SetCategoryEngine(0, columns.GetEngine(j));
            }
        }
    if (old && mReceiveDepth > 0) {
        // One of the old engines may be the notifier whose broadcast is running: keep it, unheard.
        StopListeningToAll(*old);
        // The last engine is the one whose codes this analysis hears, so it has to be silenced
        // separately from the grid object. Otherwise a retired engine could still trigger another
        // rebuild.
        if (zo_CBreakdownAnalysisEngine* last =
                old->GetEngine(old->GetRowCount() - 1, old->GetColumnCount() - 1))
            StopListeningToAll(*last);
        mRetiredWorlds.push_back(std::move(old));
    }
    old.reset();
    // Kept margins, totals and stamps are addressed by engine and cell, and those numbers mean
    // something else in the new grid.
    PrivInvalidateSummaries();
}

// Formulas -------------------------------------------------------------------------------------------

std::unique_ptr<zo_CFunctionNamespace> zo_CMeasuresAnalysis::GetFormulaNamespace() {
    // Any engine's namespace would do for checking and renaming, and engine (0, 0) is the one that
    // exists in every grid. The analysis listens to each namespace it hands out, and Receive turns
    // its data change into zo_kCaseValuesChanged for the table.
    std::unique_ptr<zo_CFunctionNamespace> space = mWorlds->GetEngine(0, 0)->GetNamespace();
    ListenTo(*space, zo_kNamespaceDataChanged);
    return space;
}

void zo_CMeasuresAnalysis::AdoptFormulaNamespaces() {
    for (auto& formula : mFormulas)
        formula->AdoptNamespace(GetFormulaNamespace());
}

// Formulas get their namespace before any text, so that text set from a list item or read from a
// stream is met by a formula that can resolve names.
std::unique_ptr<zo_CFormula> zo_CMeasuresAnalysis::PrivNewFormula() {
    auto formula = std::make_unique<zo_CFormula>();
    formula->AdoptNamespace(GetFormulaNamespace());
    return formula;
}

// Null for an index outside the list. SetFormula depends on this for its own range check,
// including the -1 it computes when there are no formulas.
zo_CFormula* zo_CMeasuresAnalysis::GetFormula(int16_t iIndex) {
    return IsInRange(iIndex, CountFormulas()) ? mFormulas[static_cast<size_t>(iIndex)].get() : nullptr;
}

// Indices are int16_t, hence the limit of 32767 formulas; at the limit the result is null and
// oIndex is not written. The empty formula is added to the engines as well, because both sides
// find a formula by its index.
zo_CFormula* zo_CMeasuresAnalysis::AddFormula(int16_t& oIndex) {
    if (mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return nullptr;
    mFormulas.push_back(PrivNewFormula());
    mWorlds->AddFormula(*mFormulas.back());
    oIndex = static_cast<int16_t>(mFormulas.size() - 1);
    PrivInvalidateSummaries();
    BroadcastCode(zo_kFormulaInsertedCode);
    return mFormulas.back().get();
}

// Unlike AddFormula this sends no notification, since its callers may add several formulas and
// announce them together. The engines get the formula after its text is set.
void zo_CMeasuresAnalysis::AddFormulaFromList(int32_t iList, int32_t iItem) {
    if (mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return;
    std::unique_ptr<zo_CFormula> formula = PrivNewFormula();
    formula->SetFromListItem(iList, iItem);
    mWorlds->AddFormula(*formula);
    mFormulas.push_back(std::move(formula));
    PrivInvalidateSummaries();
}

// Replaces the text of one formula; an index of -1 means the last one. The new formula is tried on
// a copy bound to the grid's namespace, so a refused formula leaves the stored one, the engines
// and the kept values untouched. An empty formula is accepted without a validity check, because
// that is how a formula is cleared.
void zo_CMeasuresAnalysis::SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) {
    const int16_t index = iIndex == -1 ? static_cast<int16_t>(CountFormulas() - 1) : iIndex;
    zo_CFormula* stored = GetFormula(index);
    if (!stored)
        return;
    zo_CFormula copy(iFormula);
    copy.AdoptNamespace(GetFormulaNamespace());
    if (!copy.IsEmpty() && !copy.IsValid()) {
        zo_GetComponentDialogs().mAlertInfoFromList(768, 17);
        return;
    }
    // Only the expression is copied. The stored formula keeps its own namespace, whichever one
    // iFormula came with.
    stored->CopyExpressionFrom(iFormula);
    mWorlds->SetFormula(index, copy, iRemoveEmpty);
    // Set before the removal below, because RemoveEmptyFormulas resets it to kNoFormula: after a
    // removal the index may name another formula or none.
    SetLastSetIndex(index);
    PrivInvalidateSummaries();
    // RemoveEmptyFormulas touches only the list kept here; the engines were given the same
    // iRemoveEmpty flag above. If something was removed, listeners hear of that before they hear
    // of the change.
    if (iRemoveEmpty && RemoveEmptyFormulas())
        BroadcastCode(zo_kFormulaRemovedCode);
    BroadcastCode(zo_kFormulaChangedCode);
}

void zo_CMeasuresAnalysis::InsertFormula(int16_t iIndex, const zo_CFormula& iFormula) {
    if (mFormulas.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return;
    // Refused before anything changes, so the list and the engines stay alike.
    zo_CFormula copy(iFormula);
    copy.AdoptNamespace(GetFormulaNamespace());
    if (!copy.IsEmpty() && !copy.IsValid()) {
        zo_GetComponentDialogs().mAlertInfoFromList(768, 17);
        return;
    }
    // Taken before the list grows, so for an appended formula it is the new formula's own index.
    // An index outside the list, negative ones included, appends.
    const int16_t count = CountFormulas();
    int16_t index = iIndex;
    if (iIndex >= 0 && iIndex < count) {
        mFormulas.insert(mFormulas.begin() + iIndex, PrivNewFormula());
        mWorlds->InsertFormula(iIndex, iFormula);
        // The basic statistics are remembered by formula index and have to move with their
        // formulas. Inserting at 1 turns an index of 1 into 2 and leaves 0 alone; a missing
        // statistic, -1, is never moved because iIndex is at least 0 here.
        for (int32_t& statistic : mBasicStats)
            if (statistic >= iIndex)
                ++statistic;
    } else {
        mFormulas.push_back(PrivNewFormula());
        mWorlds->InsertFormula(-1, iFormula);
        index = count;
    }
    PrivInvalidateSummaries();
    BroadcastCode(zo_kFormulaInsertedCode);
    // Up to here the new entry is empty, and SetFormula gives it its text. It is called with
    // removal on, so inserting an empty formula leaves no empty line behind.
    SetFormula(index, iFormula, true);
}

bool zo_CMeasuresAnalysis::RemoveEmptyFormulas() {
    bool removed = false;
    // Runs from the end so that an erase does not shift the entries still to be looked at, and so
    // that the index given to PrivForgetDefaultFormula is right at that moment.
    for (size_t i = mFormulas.size(); i-- > 0;)
        if (mFormulas[i]->IsEmpty()) {
            mFormulas.erase(mFormulas.begin() + static_cast<std::ptrdiff_t>(i));
            PrivForgetDefaultFormula(static_cast<int32_t>(i));
            removed = true;
        }
    if (removed) {
        SetLastSetIndex(kNoFormula);
        PrivInvalidateSummaries();
    }
    return removed;
}

// Keeps the remembered indices in step with one erased formula. Erasing index 2 turns 0, 2, 3, -1,
// -1 into 0, -1, 2, -1, -1: the erased one is forgotten, later ones move down, and -1 is neither
// equal nor greater.
void zo_CMeasuresAnalysis::PrivForgetDefaultFormula(int32_t iIndex) {
    for (int32_t& statistic : mBasicStats) {
        if (statistic == iIndex)
            statistic = -1;
        else if (statistic > iIndex)
            --statistic;
    }
}

// Adds a default formula only where none is remembered, so repeated calls do not pile up
// duplicates. Once the user removes a default its index is -1 again, and the next placed attribute
// brings it back.
void zo_CMeasuresAnalysis::EnsureDefaultFormulas() {
    const int32_t rows = GetAxisList(1).GetAxisMode();
    const int32_t columns = GetAxisList(0).GetAxisMode();
    bool added = false;
    const bool bothEmpty = GetAxisList(0).GetCount() == 0 && GetAxisList(1).GetCount() == 0;
    // The first statistic goes with a categorical axis, or with a table that has a source but no
    // attributes yet. The second goes with a numeric axis. A table with one axis of each kind gets
    // both.
    if ((rows == 1 || columns == 1 || (bothEmpty && mSource && mSource->HasRootSource())) &&
        mBasicStats[0] == -1) {
        // The index is noted before the formula is added, because the current count is the index
        // the new formula will get.
        mBasicStats[0] = CountFormulas();
        AddFormulaFromList(768, 10);
        added = true;
    }
    if ((rows == 0 || columns == 0) && mBasicStats[1] == -1) {
        mBasicStats[1] = CountFormulas();
        AddFormulaFromList(768, 11);
        added = true;
    }
    if (added)
        BroadcastCode(zo_kFormulaInsertedCode);
}

// Adds the missing ones of the five and returns a bit for each that was added, in the form
// RemoveBasicStatistics takes, so that an undo leaves those that were there before. With
// statistics 0 and 2 present, it adds 1, 3 and 4 and returns 2 + 8 + 16 = 26.
std::uint8_t zo_CMeasuresAnalysis::AddBasicStatistics() {
    std::uint8_t added = 0;
    for (int32_t k = 0; k < 5; ++k)
        if (mBasicStats[static_cast<size_t>(k)] == -1) {
            mBasicStats[static_cast<size_t>(k)] = CountFormulas();
            AddFormulaFromList(768, 10 + k);
            added = static_cast<std::uint8_t>(added | (1U << k));
        }
    BroadcastCode(zo_kFormulaInsertedCode);
    return added;
}

void zo_CMeasuresAnalysis::RemoveBasicStatistics(std::uint8_t iWhich) {
    // Each SetFormula below sends its own notifications. The bracket tells listeners that they
    // belong to one change, and it closes by itself when the method returns.
    zan_CNotifierBracketGuard bracket(*this);
    // mBasicStats is read afresh on each turn because each removal shifts it. From 0, 1, 2, 3, 4
    // with bits 1 and 2 set, the first removal leaves 0, -1, 1, 2, 3, so statistic 2 is then
    // removed at index 1.
    for (size_t k = 0; k < 5; ++k)
        if ((iWhich & (1U << k)) != 0 && mBasicStats[k] >= 0)
            SetFormula(static_cast<int16_t>(mBasicStats[k]), zo_CFormula(), true);
    BroadcastCode(zo_kFormulaRemovedCode);
    // The table must not be left without the formula its axes call for, so a default that was
    // among those removed may be added again at the end of the list.
    EnsureDefaultFormulas();
}

bool zo_CMeasuresAnalysis::HasAllBasicStatistics() const {
    for (int32_t statistic : mBasicStats)
        if (statistic < 0)
            return false;
    return true;
}

// Values and texts -----------------------------------------------------------------------------------

void zo_CMeasuresAnalysis::GetCellLineText(const zan_CTableCell& iCell, int32_t iFormula,
                                           zan_CString& oText) {
    // A line made since its cell's stamp last changed is given again as it was.
    uint64_t stamp = 0;
    // Null means that this line cannot be kept, and it is then made afresh on each call. Otherwise
    // stamp is the cell's present one, and a line made under that stamp is still good.
    SKeptText* kept = PrivKeptText(iCell, iFormula, stamp);
    if (kept && kept->mStamp == stamp) {
        oText = kept->mText;
        return;
    }
    zo_CAttributeValue value;
    if (!kept) {
        EvaluateCell(value, iFormula, iCell);
        FormatLine(iFormula, value, oText);
        return;
    }
    const SKeptPlace& place =
        mKeptPlaces[static_cast<size_t>(kept - mKeptTexts.data()) / static_cast<size_t>(mKeptTextLines)];
    PrivEvaluateAt(value, iFormula, place);
    // The line is made from the value and the labels alone: a value that stayed the same, as a reader can
    // tell, keeps its text.
    if (kept->mStamp != 0 && kept->mLabels == mLabelLines && !value.IsExternal() &&
        value.IsSameAs(kept->mValue))
        oText = kept->mText;
    else
        FormatLine(iFormula, value, oText);
    // Inside a bracket the engine gives the values it had: such a line is not kept.
    const zo_CBreakdownAnalysisEngine* engine =
        place.mWorld != SIZE_MAX ? mWorlds->GetEngine(place.mEntries.row, place.mEntries.column) : nullptr;
    // Leaving the old stamp in place makes the next call evaluate again. Storing the new one would
    // fix the old value as current for as long as the stamp stands.
    if (mDeferring || (engine && engine->IsInBracket()))
        return;
    kept->mStamp = stamp;
    kept->mText = oText;
    kept->mValue = value;
    kept->mLabels = mLabelLines;
}

// Gives the slot for one line of one cell, with the cell's stamp, or null if the table keeps no
// lines or the cell or formula is out of range. The pointer is into a vector that may be
// reassigned by the next call, so it must not be held beyond that.
zo_CMeasuresAnalysis::SKeptText* zo_CMeasuresAnalysis::PrivKeptText(const zan_CTableCell& iCell,
                                                                    int32_t iFormula, uint64_t& oStamp) {
    if (mEnteredTable || !mWorlds)
        return nullptr;
    // As GetCellStamp, with each cell's place among the engines found once while no change moves it.
    PrivCheckSummaries();
    // Pending changes are turned into stamps and tracking is on before a stamp is read; otherwise
    // a changed cell could still show the stamp under which its old text was made.
    PrivTrackChanges();
    if (mKeptTextsStamp != mAllStamp) {
        // The places are found again; the lines, of a table of the same shape, stay for their values.
        mKeptTextsStamp = mAllStamp;
        const int32_t rows = GetRowCount();
        const int32_t columns = GetColumnCount();
        const int32_t lines = CountFormulas();
        mKeptPlaces.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), SKeptPlace());
        // Lines survive a change that leaves the shape as it was, with their old stamps.
        // GetCellLineText then evaluates each one again and reuses its text if the value is the
        // same, which saves the formatting.
        if (rows != mKeptTextRows || columns != mKeptTextColumns || lines != mKeptTextLines)
            mKeptTexts.assign(mKeptPlaces.size() * static_cast<size_t>(lines), SKeptText());
        mKeptTextRows = rows;
        mKeptTextColumns = columns;
        mKeptTextLines = lines;
        // A kind of table whose stamps cannot tell keeps no line.
        mKeepsTexts = GetCellStamp(zan_CTableCell(0, 0)) != 0;
    }
    if (!mKeepsTexts)
        return nullptr;
    // Checked against the kept sizes rather than the present counts, since these are the sizes the
    // two vectors were made with.
    if (iCell.row < 0 || iCell.row >= mKeptTextRows || iCell.column < 0 || iCell.column >= mKeptTextColumns ||
        iFormula < 0 || iFormula >= mKeptTextLines)
        return nullptr;
    const size_t at = static_cast<size_t>(iCell.row) * static_cast<size_t>(mKeptTextColumns) +
                      static_cast<size_t>(iCell.column);
    SKeptPlace& place = mKeptPlaces[at];
    // Places are looked up on first use, so a large table pays only for the cells that are read.
    if (!place.mFound)
        PrivLocatePlace(iCell, place);
    oStamp = PrivStampAt(place);
    return &mKeptTexts[at * static_cast<size_t>(mKeptTextLines) + static_cast<size_t>(iFormula)];
}

// The margin along axis 1 belongs to a row and the one along axis 0 to a column, so only that
// coordinate of iCell is used.
void zo_CMeasuresAnalysis::GetSummaryLineText(const zan_CTableCell& iCell, int32_t iFormula, int32_t iAxis,
                                              zan_CString& oText) {
    zo_CAttributeValue value;
    EvaluateSummary(iAxis, value, iFormula, iAxis == 1 ? iCell.row : iCell.column);
    FormatLine(iFormula, value, oText);
}

void zo_CMeasuresAnalysis::GetGrandTotalLineText(int32_t iFormula, zan_CString& oText) {
    if (mEnteredTable) {
        oText = zan_CString();
        if (mEntryTable)
            mEntryTable->GetGrandTotalText(oText);
        return;
    }
    PrivCheckSummaries();
    auto found = mGrandTotals.find(iFormula);
    if (found == mGrandTotals.end()) {
        // Tracking must be on before a total is kept. Without it PrivCheckSummaries would have no
        // record of which cells changed since.
        PrivTrackChanges();
        zo_CAttributeValue value;
        // The error value is what remains if the engine writes nothing. The category pair -1, -1
        // asks for the value over all cases instead of one cell, and engine (0, 0) can give it
        // because all engines have the same source.
        value.SetDouble(zo_MakeErrorValue(0));
        mWorlds->GetEngine(0, 0)->GetCellValue(value, iFormula, -1, -1, 0);
        ++mSummaryEvaluations;
        found = mGrandTotals.emplace(iFormula, value).first;
    }
    FormatLine(iFormula, found->second, oText);
}

void zo_CMeasuresAnalysis::EvaluateCell(zo_CAttributeValue& oValue, int32_t iFormula,
                                        const zan_CTableCell& iCell) {
    oValue = zo_CAttributeValue();
    if (mEnteredTable) {
        if (mEntryTable)
            mEntryTable->GetCellValue(oValue, iFormula, iCell.row, iCell.column);
        return;
    }
    // Does its own lookup and keeps nothing. GetCellLineText calls PrivEvaluateAt directly with a
    // place it already has.
    SKeptPlace place;
    LocateCell(iCell, place.mEntries, place.mCategories, place.mNumeric);
    PrivEvaluateAt(oValue, iFormula, place);
}

// Leaves oValue as it is for a cell without a category or outside the grid, so callers pass in a
// fresh, empty value and get an empty line.
void zo_CMeasuresAnalysis::PrivEvaluateAt(zo_CAttributeValue& oValue, int32_t iFormula,
                                          const SKeptPlace& iPlace) {
    const zan_CTableCell& entries = iPlace.mEntries;
    const zan_CTableCell& categories = iPlace.mCategories;
    if (categories.row == -1 || categories.column == -1)
        return;
    if (entries.row < 0 || entries.row >= mWorlds->GetRowCount() || entries.column < 0 ||
        entries.column >= mWorlds->GetColumnCount())
        return;
    zo_CBreakdownAnalysisEngine& engine = *mWorlds->GetEngine(entries.row, entries.column);
    engine.GetCellValue(oValue, iFormula, categories.row, categories.column, iPlace.mNumeric);
    if (mShowExpected)
        PrivAppendExpectedCount(oValue, categories, engine);
}

void zo_CMeasuresAnalysis::PrivAppendExpectedCount(zo_CAttributeValue& ioValue,
                                                   const zan_CTableCell& iCategories,
                                                   zo_CBreakdownAnalysisEngine& iEngine) const {
    int32_t n = -1;
    if (ioValue.IsNumber()) {
        const double number = ioValue.GetDouble();
        // The range has to be checked before the cast, because converting a double outside the
        // range of int32_t is undefined in C++.
        if (std::isfinite(number) && number >= 0.0 && number < 2147483648.0)
            n = static_cast<int32_t>(number);
    }
    if (n < 0) {
        ioValue = zo_CAttributeValue();
        return;
    }
    const double e = iEngine.GetExpectedCount(iCategories.row, iCategories.column);
    zan_CString text;
    zan_IntegerToText(n, text);
    if (!std::isnan(e)) {
        zan_CString expected;
        zan_RealToFixedText(e, 1, expected);
        text.Append(" (");
        text.Append(expected);
        text.Append(")");
    }
    ioValue.SetText(text);
}

// Works out the margin for one row (iAxis 1) or one column (iAxis 0) and keeps it until a cell it
// depends on changes. An empty formula or a position without a category gives the error value, and
// that is kept as well.
void zo_CMeasuresAnalysis::EvaluateSummary(int32_t iAxis, zo_CAttributeValue& oValue, int32_t iFormula,
                                           int32_t iPosition) {
    if (mEnteredTable) {
        oValue = zo_CAttributeValue();
        if (mEntryTable)
            mEntryTable->GetMarginValue(iAxis, oValue, iPosition);
        return;
    }
    PrivCheckSummaries();
    const auto key = std::make_tuple(iAxis, iFormula, iPosition);
    if (const auto found = mSummaries.find(key); found != mSummaries.end()) {
        oValue = found->second;
        return;
    }
    PrivTrackChanges();
    ++mSummaryEvaluations;
    oValue = zo_CAttributeValue();
    oValue.SetDouble(zo_MakeErrorValue(0));
    const zo_CFormula* formula = GetFormula(static_cast<int16_t>(iFormula));
    if (formula && !formula->IsEmpty()) {
        // The margin is found through the first cell of its row or column, so the engine that
        // answers is the first one along the other axis. PrivCheckSummaries locates kept margins
        // the same way, and the two have to stay alike.
        const zan_CTableCell cell = iAxis == 1 ? zan_CTableCell(0, iPosition) : zan_CTableCell(iPosition, 0);
        zan_CTableCell entries;
        zan_CTableCell categories;
        int32_t numeric = -1;
        LocateCell(cell, entries, categories, numeric);
        if (categories.row != -1 && categories.column != -1 && entries.row >= 0 &&
            entries.row < mWorlds->GetRowCount() && entries.column >= 0 &&
            entries.column < mWorlds->GetColumnCount()) {
            zo_CBreakdownAnalysisEngine& engine = *mWorlds->GetEngine(entries.row, entries.column);
            // Works on a copy because the namespace and the filled placeholders belong to this one
            // engine and attribute. The stored formula must keep its placeholders for the other
            // numeric attributes.
            zo_CFormula copy(*formula);
            copy.AdoptNamespace(engine.GetNamespace());
            zan_CString name;
            GetNumericAttributeName(numeric, name);
            if (!name.IsEmpty())
                copy.FillPlaceholders(name);
            if (iAxis == 1)
                engine.GetRowSummaryValue(oValue, copy, categories.row, 0);
            else
                engine.GetColumnSummaryValue(oValue, copy, categories.column, 0);
        }
    }
    mSummaries.emplace(key, oValue);
}

void zo_CMeasuresAnalysis::PrivRenameInFormulas(const zan_CNotification& iNotification) {
    // The formulas are texts for the engines, whose namespaces stand on cell nodes that pass no rename on:
    // the texts are renamed here.
    zan_CString oldName;
    zan_CString newName;
    if (!zo_GetRename(iNotification, oldName, newName))
        return;
    bool renamed = false;
    // The call stands left of the || so that it runs for each formula. With the operands swapped,
    // the first formula renamed would stop the others from being renamed.
    for (auto& formula : mFormulas)
        renamed = zo_RenameIdentifierIn(*formula, oldName, newName) || renamed;
    if (!renamed)
        return;
    // A renamed case attribute's engines announce it and are made again, and a renamed measure's engines
    // rename their own formulas; for a global value they are made again here, from the renamed texts.
    if (iNotification.GetCode() == zo_kGlobalRenamedCode) {
        // Inside a bracket the rebuild is only noted and happens once at the bracket's end.
        if (mDeferring) {
            mRebuildPending = true;
        } else {
            RebuildWorlds();
            BroadcastCode(zo_kCaseValuesChanged);
        }
    }
    // The formula views fit the new texts.
    BroadcastCode(zo_kFormulaChangedCode);
}

// From here on, the engines' lists of changed cells are what decides which margins are still good.
// It has to be called before the first value or stamp is kept.
void zo_CMeasuresAnalysis::PrivTrackChanges() {
    if (mChangesTracked)
        return;
    // The lists are taken and thrown away, because taking them empties them. Changes from before
    // tracking would otherwise drop margins that were made after them.
    mChangesTracked = true;
    // Nothing is kept yet: what the engines noted so far concerns no kept margin.
    std::vector<int32_t> cells;
    for (int32_t r = 0; r < mWorlds->GetRowCount(); ++r)
        for (int32_t c = 0; c < mWorlds->GetColumnCount(); ++c)
            (void)mWorlds->GetEngine(r, c)->TakeChangedCells(cells);
}

// Receive only sets a flag when values change, and the work is done here at the next read, so many
// changes in a row cost one pass. It finds the changed cells, stamps them and drops the margins of
// their rows and columns.
void zo_CMeasuresAnalysis::PrivCheckSummaries() {
    if (!mSummariesToCheck)
        return;
    mSummariesToCheck = false;
    // Nothing kept follows the engines' changes: everything counts as changed.
    if (!mChangesTracked) {
        PrivInvalidateSummaries();
        return;
    }
    // Per engine, the rows and columns of its cells whose values changed.
    const int32_t worldRows = mWorlds->GetRowCount();
    const int32_t worldColumns = mWorlds->GetColumnCount();
    std::vector<std::set<int32_t>> changedRows(static_cast<size_t>(worldRows * worldColumns));
    std::vector<std::set<int32_t>> changedColumns(changedRows.size());
    bool anyChanged = false;
    std::vector<int32_t> cells;
    mCellStamps.resize(changedRows.size());
    // One stamp serves the whole pass. It is newer than any given before, so each text or mark
    // made under an earlier stamp no longer matches for these cells.
    const uint64_t stamp = PrivNextStamp();
    for (int32_t r = 0; r < worldRows; ++r)
        for (int32_t c = 0; c < worldColumns; ++c) {
            zo_CBreakdownAnalysisEngine& engine = *mWorlds->GetEngine(r, c);
            // An engine that cannot name its changed cells makes everything count as changed.
            // Returning at once is fine, since nothing gathered so far matters after that.
            if (!engine.TakeChangedCells(cells)) {
                PrivInvalidateSummaries();
                return;
            }
            const int32_t columns = std::max(engine.GetColumnCount(), 1);
            const auto world = static_cast<size_t>(r * worldColumns + c);
            for (int32_t cell : cells) {
                // Engine cells are numbered row by row, so division gives them back: with 4
                // columns, cell 6 is row 1 and column 2. PrivPlaceStamp numbers cells by the same
                // rule, including the minimum of 1 column, and both must change together.
                changedRows[world].insert(cell / columns);
                changedColumns[world].insert(cell % columns);
                if (cell >= 0) {
                    std::vector<uint64_t>& stamps = mCellStamps[world];
                    // The stamp list grows to the highest cell that has changed. The zeros filled
                    // in mean no stamp of its own, and PrivStampAt then falls back to mAllStamp.
                    if (static_cast<size_t>(cell) >= stamps.size())
                        stamps.resize(static_cast<size_t>(cell) + 1, 0);
                    stamps[static_cast<size_t>(cell)] = stamp;
                }
                anyChanged = true;
            }
        }
    if (!anyChanged)
        return;
    // A grand total covers all cells, so any change drops it. Margins are checked one by one.
    mGrandTotals.clear();
    for (auto it = mSummaries.begin(); it != mSummaries.end();) {
        const auto [axis, formula, position] = it->first;
        const zan_CTableCell cell = axis == 1 ? zan_CTableCell(0, position) : zan_CTableCell(position, 0);
        zan_CTableCell entries;
        zan_CTableCell categories;
        int32_t numeric = -1;
        LocateCell(cell, entries, categories, numeric);
        // A margin that no longer falls inside the grid is dropped, so the doubtful case costs a
        // new evaluation and not an old value.
        bool stale = true;
        if (entries.row >= 0 && entries.row < worldRows && entries.column >= 0 &&
            entries.column < worldColumns) {
            const auto world = static_cast<size_t>(entries.row * worldColumns + entries.column);
            stale = axis == 1 ? changedRows[world].count(categories.row) != 0
                              : changedColumns[world].count(categories.column) != 0;
        }
        it = stale ? mSummaries.erase(it) : std::next(it);
    }
}

// A number that changes when the cell's values may have changed, so that a caller can compare it
// with an earlier one. An entered table gives 0, which PrivKeptText and PrivDoToCells read as no
// stamp.
uint64_t zo_CMeasuresAnalysis::GetCellStamp(const zan_CTableCell& iCell) {
    if (mEnteredTable)
        return 0;
    PrivCheckSummaries();
    PrivTrackChanges();
    SKeptPlace place;
    PrivLocatePlace(iCell, place);
    return PrivStampAt(place);
}

void zo_CMeasuresAnalysis::PrivLocatePlace(const zan_CTableCell& iCell, SKeptPlace& oPlace) {
    oPlace.mFound = true;
    LocateCell(iCell, oPlace.mEntries, oPlace.mCategories, oPlace.mNumeric);
    PrivPlaceStamp(oPlace);
}

// Works out the flat engine and cell numbers under which mCellStamps is addressed. The numeric
// attribute is no part of them, so cells that differ only in it share a stamp and are renewed
// together. A place outside the grid or without a category keeps the mWorld it came with.
void zo_CMeasuresAnalysis::PrivPlaceStamp(SKeptPlace& ioPlace) const {
    const zan_CTableCell& entries = ioPlace.mEntries;
    const zan_CTableCell& categories = ioPlace.mCategories;
    const int32_t worldRows = mWorlds->GetRowCount();
    const int32_t worldColumns = mWorlds->GetColumnCount();
    if (entries.row < 0 || entries.row >= worldRows || entries.column < 0 || entries.column >= worldColumns ||
        categories.row < 0 || categories.column < 0)
        return;
    const int32_t columns = std::max(mWorlds->GetEngine(entries.row, entries.column)->GetColumnCount(), 1);
    ioPlace.mWorld = static_cast<size_t>(entries.row * worldColumns + entries.column);
    ioPlace.mCell = static_cast<size_t>(categories.row) * static_cast<size_t>(columns) +
                    static_cast<size_t>(categories.column);
}

uint64_t zo_CMeasuresAnalysis::PrivStampAt(const SKeptPlace& iPlace) const {
    // Covers a place that belongs to no engine as well as an engine that has had no change stamped
    // yet. Both change only when the whole table does.
    if (iPlace.mWorld >= mCellStamps.size())
        return mAllStamp;
    const std::vector<uint64_t>& stamps = mCellStamps[iPlace.mWorld];
    // The newer of the two wins: a change of the whole table outdates older stamps of single cells
    // without having to visit them.
    return std::max(mAllStamp, iPlace.mCell < stamps.size() ? stamps[iPlace.mCell] : 0);
}

// Makes a line from the value and, if labels are on, the formula's number counted from 1, so index
// 0 is labelled 1. GetCellLineText reuses old texts on the grounds that nothing else enters the
// line; a new influence here has to be added to its comparison.
void zo_CMeasuresAnalysis::FormatLine(int32_t iFormula, const zo_CAttributeValue& iValue,
                                      zan_CString& oText) const {
    oText = zan_CString();
    if (mLabelLines) {
        oText = zan_CString::LoadListItem(768, 16);
        zan_CString number;
        zan_IntegerToText(iFormula + 1, number);
        oText.Append(number);
        oText.Append(" = ");
    }
    // Every line in the general format of 8 digits, made once.
    static const zan_CSimplePropertyList kFormat = [] {
        zan_CSimplePropertyList format;
        zan_CGeneralFormat::SetDigits(format, 8);
        return format;
    }();
    zan_CString text;
    zo_ValueToText(kFormat, iValue, text);
    oText.Append(text);
}

void zo_CMeasuresAnalysis::GetHeaderText(int32_t iAxis, const zan_CTableCell& iHeaderCell,
                                         zan_CString& oText) const {
    // The header of the columns lies in rows above the table and that of the rows in columns
    // beside it. Position and level therefore swap coordinates with the axis.
    const int32_t position = iAxis == 0 ? iHeaderCell.column : iHeaderCell.row;
    const int32_t level = iAxis == 0 ? iHeaderCell.row : iHeaderCell.column;
    switch (GetAxisMode(iAxis)) {
    case 0:
        if (mEnteredTable) {
            GetAttributeName(iAxis, 0, oText);
            return;
        }
        oText = zan_CString();
        GetAttributeName(iAxis, position, oText);
        return;
    case 1: {
        int32_t entry = 0;
        int32_t category = -1;
        int32_t numeric = -1;
        LocatePosition(iAxis, position, entry, category, numeric);
        // Level 0 names the attribute and level 1 the category. A deeper level leaves oText as the
        // caller passed it.
        if (level == 0) {
            oText = zan_CString();
            GetAttributeName(iAxis, entry, oText);
        } else if (level == 1) {
            oText = zan_CString();
            if (category != -1)
                GetCategoryName(iAxis, entry, category, oText);
        }
        return;
    }
    default:
        oText = zan_CString();
        return;
    }
}

// Gives the header as a single value for use in a case. With several attributes on the axis the
// category alone would be ambiguous, so the attribute's name goes before it: category "F" of "Sex"
// becomes "Sex.F". With one attribute it stays "F".
void zo_CMeasuresAnalysis::GetHeaderValue(int32_t iAxis, int32_t iPosition,
                                          zo_CAttributeValue& oValue) const {
    int32_t entry = 0;
    int32_t category = -1;
    int32_t numeric = -1;
    LocatePosition(iAxis, iPosition, entry, category, numeric);
    // A numeric axis passes this test, since LocatePosition gives it category 0; its value is the
    // attribute's name, from the branch below.
    if (category == -1) {
        oValue = zo_CAttributeValue();
        return;
    }
    zan_CString text;
    if (GetAxisMode(iAxis) == 1) {
        zan_CString categoryName;
        GetCategoryName(iAxis, entry, category, categoryName);
        if (!mEnteredTable && GetAxisList(iAxis).GetCount() > 1) {
            GetAttributeName(iAxis, entry, text);
            text.Append(".");
        }
        text.Append(categoryName);
    } else {
        GetNumericAttributeName(iPosition, text);
    }
    oValue.SetText(text);
}

// Sets up the attributes of the case that stands for a table cell: one per axis in use and one per
// formula, numbered from 1. For an axis without attributes the reference stays unresolved, which
// PrivDoToCells uses to leave that value out.
void zo_CMeasuresAnalysis::PrivMakeCellCaseAttributes(zo_CCaseDataNode& ioHolder,
                                                      zo_CAttributeReference& oRow,
                                                      zo_CAttributeReference& oColumn,
                                                      std::vector<zo_CAttributeReference>& oFormulas) const {
    auto axisName = [this](int32_t iAxis, int32_t iWord, zan_CString& oName) {
        const zo_CMeasuresAttributeList& list = GetAxisList(iAxis);
        // Only a single categorical attribute can lend the axis its own name. With several, or
        // with numeric ones, the header values are a mixture, and a general name is put together
        // from list 772.
        if (list.GetAxisMode() == 1 && list.GetCount() == 1) {
            list.GetAttributeName(0, oName);
            return;
        }
        oName = zan_CString::LoadListItem(772, iWord);
        oName.Append(zan_CString::LoadListItem(772, list.GetAxisMode() == 1 ? 9 : 4));
    };
    zan_CString name;
    if (HasAttributes(1)) {
        axisName(1, 7, name);
        ioHolder.AddAttributeForCase(0, oRow, name, 0);
    }
    if (HasAttributes(0)) {
        axisName(0, 8, name);
        ioHolder.AddAttributeForCase(0, oColumn, name, 0);
    }
    oFormulas.assign(mFormulas.size(), zo_CAttributeReference());
    for (size_t k = 0; k < mFormulas.size(); ++k) {
        name = zan_CString::LoadListItem(772, 3);
        zan_CString number;
        zan_IntegerToText(static_cast<int32_t>(k) + 1, number);
        name.Append(number);
        ioHolder.AddAttributeForCase(0, oFormulas[k], name, 0);
    }
}

void zo_CMeasuresAnalysis::DoToEachAnalysisCell(CDoToEachAnalysisCellFunc& iFunc) {
    PrivDoToCells(iFunc, nullptr);
}

void zo_CMeasuresAnalysis::DoToChangedAnalysisCells(CDoToEachAnalysisCellFunc& iFunc, SCellMarks& ioMarks) {
    PrivDoToCells(iFunc, &ioMarks);
}

// Walks the table row by row and gives iFunc one case per cell. With ioMarks, a cell whose stamp
// equals the one marked at the last walk is reported by Skip instead, so iFunc can still count
// cells and keep its place.
void zo_CMeasuresAnalysis::PrivDoToCells(CDoToEachAnalysisCellFunc& iFunc, SCellMarks* ioMarks) {
    const int32_t rows = GetRowCount();
    const int32_t columns = GetColumnCount();
    zo_CHomoCaseArray holder;
    zo_CAttributeReference row;
    zo_CAttributeReference column;
    std::vector<zo_CAttributeReference> formulas;
    PrivMakeCellCaseAttributes(holder, row, column, formulas);
    holder.InsertCases(0, 1);
    // The same case is filled again for each cell. iFunc has to take what it needs before it
    // returns, since the next cell overwrites the values.
    zo_CCase cellCase(&holder, 0, false);
    // The header values, read once for every cell.
    std::vector<zo_CAttributeValue> columnValues(column.IsResolved() ? static_cast<size_t>(columns) : 0);
    for (size_t j = 0; j < columnValues.size(); ++j)
        GetHeaderValue(0, static_cast<int32_t>(j), columnValues[j]);
    std::vector<zo_CAttributeValue> rowValues(row.IsResolved() ? static_cast<size_t>(rows) : 0);
    for (size_t i = 0; i < rowValues.size(); ++i)
        GetHeaderValue(1, static_cast<int32_t>(i), rowValues[i]);
    // Stamps tell a cell's values only in a table of engines, outside a deferral; an expected count hangs on
    // every cell of its engine.
    const bool stamped = ioMarks != nullptr && !mEnteredTable && mWorlds && !mDeferring && !mShowExpected;
    if (stamped) {
        PrivCheckSummaries();
        PrivTrackChanges();
    }
    if (ioMarks != nullptr) {
        std::vector<zan_CString> names;
        for (const zo_CAttributeReference* reference : {&row, &column})
            if (reference->IsResolved())
                names.push_back(reference->Name());
        for (const zo_CAttributeReference& reference : formulas)
            names.push_back(reference.Name());
        const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(columns);
        // The marks hold only while names, headers and size are as they were, because a case
        // carries header values too and a cell's stamp says nothing of them. Zeros match no stamp,
        // so each cell is then walked. An unstamped walk also clears them, so the next stamped one
        // starts in full.
        if (!stamped || ioMarks->mStamps.size() != cells || ioMarks->mNames != names ||
            ioMarks->mRows != rowValues || ioMarks->mColumns != columnValues)
            ioMarks->mStamps.assign(cells, 0);
        ioMarks->mNames = std::move(names);
        ioMarks->mRows = rowValues;
        ioMarks->mColumns = columnValues;
    }
    // A cell's place among the engines, from its row's and its column's, each located once.
    std::vector<std::pair<int32_t, int32_t>> rowPlaces(stamped ? static_cast<size_t>(rows) : 0);
    std::vector<std::pair<int32_t, int32_t>> columnPlaces(stamped ? static_cast<size_t>(columns) : 0);
    // Needed only to make the calls; stamps do not depend on the numeric attribute, and
    // EvaluateCell finds it again for itself.
    int32_t numeric = -1;
    for (size_t i = 0; i < rowPlaces.size(); ++i)
        LocatePosition(1, static_cast<int32_t>(i), rowPlaces[i].first, rowPlaces[i].second, numeric);
    for (size_t j = 0; j < columnPlaces.size(); ++j)
        LocatePosition(0, static_cast<int32_t>(j), columnPlaces[j].first, columnPlaces[j].second, numeric);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            uint64_t stamp = 0;
            if (stamped) {
                SKeptPlace place;
                place.mEntries = zan_CTableCell(columnPlaces[static_cast<size_t>(j)].first,
                                                rowPlaces[static_cast<size_t>(i)].first);
                place.mCategories = zan_CTableCell(columnPlaces[static_cast<size_t>(j)].second,
                                                   rowPlaces[static_cast<size_t>(i)].second);
                PrivPlaceStamp(place);
                stamp = PrivStampAt(place);
                const zo_CBreakdownAnalysisEngine* engine =
                    place.mWorld != SIZE_MAX ? mWorlds->GetEngine(place.mEntries.row, place.mEntries.column)
                                             : nullptr;
                // Inside a bracket the engine gives the values it had: such a cell is walked next time.
                if (engine != nullptr && engine->IsInBracket())
                    stamp = 0;
                uint64_t& marked = ioMarks->mStamps[static_cast<size_t>(i) * static_cast<size_t>(columns) +
                                                    static_cast<size_t>(j)];
                if (stamp != 0 && stamp == marked) {
                    iFunc.Skip();
                    continue;
                }
                // Marked before iFunc runs. A stamp of 0 is stored as well, and since 0 never
                // counts as a match, that cell is walked again next time.
                marked = stamp;
            }
            zo_CAttributeValue value;
            if (row.IsResolved())
                cellCase.SetValue(row, rowValues[static_cast<size_t>(i)]);
            if (column.IsResolved())
                cellCase.SetValue(column, columnValues[static_cast<size_t>(j)]);
            for (size_t k = 0; k < formulas.size(); ++k) {
                EvaluateCell(value, static_cast<int32_t>(k), zan_CTableCell(j, i));
                cellCase.SetValue(formulas[k], value);
            }
            iFunc(cellCase);
        }
    }
}

// The entered table ----------------------------------------------------------------------------------

void zo_CMeasuresAnalysis::EnsureEnteredTable() {
    // Safe to repeat: counts already entered are kept. The setters for counts of rows and columns
    // and for attribute names come through here, so the first of them switches the table over.
    mEnteredTable = true;
    if (!mEntryTable)
        mEntryTable = std::make_unique<zo_CBreakdownEntryEngine>();
}

void zo_CMeasuresAnalysis::DropEnteredTable() {
    mEnteredTable = false;
    mEntryTable.reset();
}

void zo_CMeasuresAnalysis::SetEnteredRowCount(int32_t iCount) {
    EnsureEnteredTable();
    const int32_t rows = mEntryTable->GetCategoryCount(1);
    const int32_t columns = mEntryTable->GetCategoryCount(0);
    // A table with rows needs at least one column, so setting 3 rows in an empty table gives 3
    // rows and 1 column. Only 0 rows with no columns stays at 0.
    const int32_t newColumns = iCount != 0 || columns != 0 ? std::max(1, columns) : 0;
    mEntryTable->SetCategoryCount(0, newColumns);
    // Sent right after the columns change and before the rows do, so that a listener fitting its
    // table finds the counts that this code speaks of. An unchanged count is sent as an insertion.
    BroadcastCode(newColumns < columns ? kEnteredColumnsRemoved : kEnteredColumnsInserted);
    mEntryTable->SetCategoryCount(1, iCount);
    BroadcastCode(iCount < rows ? kEnteredRowsRemoved : kEnteredRowsInserted);
}

void zo_CMeasuresAnalysis::SetEnteredColumnCount(int32_t iCount) {
    EnsureEnteredTable();
    const int32_t rows = mEntryTable->GetCategoryCount(1);
    const int32_t columns = mEntryTable->GetCategoryCount(0);
    mEntryTable->SetCategoryCount(0, iCount);
    BroadcastCode(iCount < columns ? kEnteredColumnsRemoved : kEnteredColumnsInserted);
    // The same rule as in SetEnteredRowCount with the axes swapped: as soon as there is a column
    // there is at least one row.
    const int32_t newRows = iCount != 0 || rows != 0 ? std::max(1, rows) : 0;
    mEntryTable->SetCategoryCount(1, newRows);
    BroadcastCode(newRows < rows ? kEnteredRowsRemoved : kEnteredRowsInserted);
}

void zo_CMeasuresAnalysis::SetEnteredRowName(const zan_CString& iName) {
    EnsureEnteredTable();
    mEntryTable->SetAttributeName(1, iName);
    BroadcastCode(zo_kAttributeNameChanged);
}

void zo_CMeasuresAnalysis::SetEnteredColumnName(const zan_CString& iName) {
    EnsureEnteredTable();
    mEntryTable->SetAttributeName(0, iName);
    BroadcastCode(zo_kAttributeNameChanged);
}

void zo_CMeasuresAnalysis::SetEnteredCount(const zan_CTableCell& iCell, double iValue) {
    // Only the setters that shape the table create it. A count or a category name for a table that
    // does not exist is ignored, without a broadcast.
    if (!mEntryTable)
        return;
    // Truncated toward zero; outside the 32-bit range the nearest end.
    const double truncated = std::trunc(iValue);
    // The ends are handled before the cast, which would be undefined for them. So 3.9 becomes 3,
    // -2.7 becomes -2, 3000000000 becomes 2147483647 and NaN becomes 0.
    const int32_t count = std::isnan(truncated)        ? 0
                          : truncated >= 2147483647.0  ? INT32_MAX
                          : truncated <= -2147483648.0 ? INT32_MIN
                                                       : static_cast<int32_t>(truncated);
    mEntryTable->SetFrequency(iCell.row, iCell.column, count);
    BroadcastCode(kEnteredCellChanged);
}

void zo_CMeasuresAnalysis::SetEnteredCategoryName(int32_t iAxis, int32_t iCategory,
                                                  const zan_CString& iName) {
    if (!mEntryTable)
        return;
    mEntryTable->SetCategoryName(iAxis, iCategory, iName);
    BroadcastCode(kEnteredCellChanged);
}

bool zo_CMeasuresAnalysis::HasEnteredCategoryName(int32_t iAxis, const zan_CString& iName) const {
    return mEnteredTable && mEntryTable && mEntryTable->HasCategoryName(iAxis, iName);
}

double zo_CMeasuresAnalysis::GetEnteredCount(const zan_CTableCell& iCell) const {
    if (!mEnteredTable || !mEntryTable)
        return 0.0;
    return static_cast<double>(mEntryTable->GetFrequency(iCell.row, iCell.column));
}

// Adds to what ioText already holds, with a line break between, so texts of several cells can be
// gathered in one string.
void zo_CMeasuresAnalysis::GetEnteredCellText(const zan_CTableCell& iCell, zan_CString& ioText) const {
    const int32_t lines = mEnteredTable ? 1 : CountFormulas();
    for (int32_t i = 0; i < lines; ++i) {
        if (!ioText.IsEmpty())
            ioText.Append("\r\n");
        const double count = std::trunc(GetEnteredCount(iCell));
        zan_CString number;
        zan_IntegerToText(static_cast<int32_t>(count), number);
        ioText.Append(number);
    }
}

bool zo_CMeasuresAnalysis::IsTwoWayEnteredTable() const {
    return mEnteredTable && mEntryTable && mEntryTable->GetCategoryCount(1) > 1 &&
           mEntryTable->GetCategoryCount(0) > 1;
}

bool zo_CMeasuresAnalysis::IsEnteredCategoryNameCell(int32_t iAxis, const zan_CTableCell& iHeaderCell) const {
    // With one category or none the axis has a single header level (see GetHeaderLevels), so there
    // is no cell that shows a category name.
    if (!mEnteredTable || !mEntryTable || mEntryTable->GetCategoryCount(iAxis) <= 1)
        return false;
    // Category names stand on header level 1, which is a row for the column axis and a column for
    // the row axis.
    return iAxis == 0 ? iHeaderCell.row == 1 : iHeaderCell.column == 1;
}

int32_t zo_CMeasuresAnalysis::GetDegreesOfFreedom() const {
    return mEntryTable ? mEntryTable->GetDegreesOfFreedom() : 0;
}

double zo_CMeasuresAnalysis::GetEnteredChiSquare() const {
    // NaN, not 0, because 0 is a possible result for a real table.
    return mEntryTable ? mEntryTable->GetChiSquare() : std::numeric_limits<double>::quiet_NaN();
}

void zo_CMeasuresAnalysis::CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall,
                                                   int32_t& oCells) const {
    oSmall = 0;
    oCells = 0;
    if (mEntryTable)
        mEntryTable->CountSmallExpectedCells(iThreshold, oSmall, oCells);
}

// Notifications --------------------------------------------------------------------------------------

void zo_CMeasuresAnalysis::ReceiveNotification(zan_CNotification& ioNotification) {
    // Counts nested notifications for RebuildWorlds, which must not delete an engine whose
    // broadcast is still on the call stack. The guard takes the count back on each way out,
    // exceptions included.
    ++mReceiveDepth;
    struct SDepthGuard {
        int32_t& mDepth;
        ~SDepthGuard() { --mDepth; }
    } guard{mReceiveDepth};
    Receive(ioNotification);
}

// Handles a notification in a fixed order: renames and deaths return early, then kept values are
// marked or dropped, then attributes that may be gone are resolved anew, and last the code is
// acted on and passed on. PrivFlushDeferred calls it too, with notifications made from a code
// alone.
void zo_CMeasuresAnalysis::Receive(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    const zan_MNotifier* sender = ioNotification.GetSender();
    // The same code means two things. From the source or what it follows it is the rename itself,
    // to be written into the formulas; from the last cell engine it means that the engines know of
    // it, and it goes on to the switch, where they are made again.
    if (code == zo_kGlobalRenamedCode ||
        (code == zo_kAttributeNameChanged && sender != nullptr &&
         (sender == static_cast<zan_MNotifier*>(mSource) || sender == mSourceThing))) {
        PrivRenameInFormulas(ioNotification);
        return;
    }
    if (code == zan_kNotifierDyingCode) {
        // Only the pointers are cleared. The kept values and the grid stay until the next change
        // or rebuild, and later calls see a null source.
        if (mSource && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mSource))
            mSource = nullptr;
        if (ioNotification.GetSender() == mSourceThing)
            mSourceThing = nullptr;
        return;
    }
    // A change or removal of the source makes the engines again, which follows the source's collection; an
    // engine's new source does not.
    if (code == zo_kSourceAttached)
        PrivFollowSourceThing();
    // Changed values leave the margins over other cells as they are; anything else drops them all.
    if (code == zo_kCaseValuesChanged && !mEnteredTable)
        mSummariesToCheck = true;
    else
        PrivInvalidateSummaries();
    if (code == zo_kCasesRemoved || code == zo_kAttributesReplaced || code == zo_kAttributeRemoved ||
        code == zo_kSourceRemoved || code == zo_kSourceChanged) {
        PrivUnresolveAttributes();
        if (!mDeferring)
            PrivDropUnresolvableAttributes();
    }
    switch (code) {
    case zan_kBracketBeginCode:
        // Deferral begins before listeners hear of the bracket, so that anything they set off is
        // already collected.
        PrivBeginDeferral();
        BroadcastCode(code);
        break;
    case zan_kBracketEndCode:
        // The cell engine closes a batch with two 'NSen's; only the first one ends it here.
        if (!mDeferring)
            break;
        // The rebuild is posted so that it runs after the present broadcast has returned.
        // mRebuildPending is cleared first, and the closing bracket is not sent yet:
        // PrivFlushDeferred does that once the rebuild is done.
        if (mRebuildPending) {
            mRebuildPending = false;
            if (!mRebuildPosted) {
                mRebuildPosted = zo_GetMeasuresCallPoster().mPost(&zo_RunDeferredMeasuresRebuild,
                                                                  reinterpret_cast<std::intptr_t>(this));
                // Nowhere to post to: the rebuild runs now.
                if (!mRebuildPosted)
                    PrivRebuildAndFlush();
            }
        } else if (!mRebuildPosted) {
            PrivFlushDeferred();
        }
        break;
    case zo_kAttributesReplaced:
    case zo_kCasesInserted:
    case zo_kCasesMoved:
    case zo_kCasesRemoved:
    case zo_kCaseValuesChanged:
    case zo_kSourceAttached:
    case zo_kAttributeInserted:
    case zo_kSelectionChanged:
        // mDeferred is a set, so a code that comes a hundred times in one bracket is passed on
        // once. What is kept is the code alone, without its sender or details.
        if (mDeferring)
            mDeferred.insert(code);
        else
            BroadcastCode(code);
        break;
    case zo_kAttributeRemoved:
        // Listeners hear kAttributesLost if an attribute on either axis cannot be found in the
        // source any more.
        if (!PrivReresolveAttributes())
            BroadcastCode(kAttributesLost);
        PrivUnresolveAttributes();
        if (mDeferring)
            mRebuildPending = true;
        else
            PrivDropUnresolvableAttributes();
        break;
    case zo_kAttributeNameChanged:
        for (auto& list : mLists)
            (void)list->ResolveAll(mSource);
        // The cell engines know their attributes by name: they are made again under the new names.
        if (mDeferring) {
            mRebuildPending = true;
        } else {
            RebuildWorlds();
            BroadcastCode(zo_kCaseValuesChanged);
        }
        break;
    case zo_kSourceChanged:
    case zo_kSourceRemoved:
        // During a deferral nothing is done here; the resolving above has run, but neither a
        // rebuild nor a broadcast follows from this code.
        if (!mDeferring) {
            RebuildWorlds();
            BroadcastCode(code);
        }
        break;
    case zo_kNamespaceDataChanged:
        BroadcastCode(zo_kCaseValuesChanged);
        break;
    default:
        break;
    }
}

// Ends a deferral: drops attributes that are gone, replays the collected codes and then sends the
// closing bracket, so that listeners get the contents of the batch before its end.
void zo_CMeasuresAnalysis::PrivFlushDeferred() {
    if (mDeferring) {
        PrivDropUnresolvableAttributes();
        // Must be off before the replay, or Receive would collect the codes again instead of
        // passing them on.
        mDeferring = false;
        // The codes are moved to a local set because a replay may broadcast and lead back to
        // mDeferred while the loop runs. They are replayed in the order of their numeric values,
        // not of their arrival.
        const std::set<uint32_t> codes = std::move(mDeferred);
        mDeferred.clear();
        for (uint32_t code : codes) {
            zan_CNotification replay(code);
            Receive(replay);
        }
    }
    mDeferred.clear();
    BroadcastCode(zan_kBracketEndCode);
}

// The grid is rebuilt before the replay, so listeners who answer a replayed code by reading cells
// are given the new engines' values.
void zo_CMeasuresAnalysis::PrivRebuildAndFlush() {
    RebuildWorlds();
    PrivFlushDeferred();
}

void zo_CMeasuresAnalysis::RunDeferredRebuild() {
    // Cleared first, since the posted call has now been used up. If a new bracket ends during the
    // flush, it can then post again.
    mRebuildPosted = false;
    PrivRebuildAndFlush();
}

void zo_CMeasuresAnalysis::PrivWithdrawPostedRebuild() {
    if (!mRebuildPosted)
        return;
    mRebuildPosted = false;
    // Function and argument have to be the same pair as in the post, because they identify the
    // call.
    zo_GetMeasuresCallPoster().mWithdraw(&zo_RunDeferredMeasuresRebuild,
                                         reinterpret_cast<std::intptr_t>(this));
}

void zo_CMeasuresAnalysis::PrivUnresolveAttributes() {
    for (auto& list : mLists)
        list->UnresolveAll();
}

// Removes entries whose attribute the source no longer has. Their engines are only retired by the
// lists at first and are deleted after the rebuild, when no cell engine refers to them. The grid
// is rebuilt only if a list became shorter.
void zo_CMeasuresAnalysis::PrivDropUnresolvableAttributes() {
    bool dropped = false;
    bool changed = false;
    for (auto& list : mLists) {
        const int32_t before = list->GetCount();
        // RemoveUnresolvable stands left of the || so that the second list is worked through even
        // if the first one dropped something.
        dropped = list->RemoveUnresolvable(mSource) || dropped;
        changed = changed || list->GetCount() != before;
    }
    if (changed)
        RebuildWorlds();
    // The dropped entries' engines go once no cell engine uses them.
    for (auto& list : mLists)
        list->DeleteRetiredEngines();
    if (dropped)
        BroadcastCode(zo_kAttributeRemoved);
}

bool zo_CMeasuresAnalysis::PrivReresolveAttributes() {
    bool all = true;
    // As above, the call comes first so that both lists are resolved even after one has failed.
    // The result is true only if all were found.
    for (auto& list : mLists)
        all = list->ResolveAll(mSource) && all;
    return all;
}

// Stream ---------------------------------------------------------------------------------------------

int32_t zo_CMeasuresAnalysis::GetLevelSize() const {
    // The fixed part of WriteLevel: 1 for labels, 4 + 4 for the two counts, 1 + 1 marker bytes, 1
    // + 1 for the entered-table flags, 1 more marker byte, 5 * 4 for the statistics and 1 for
    // expected counts, 35 in all. A field added to WriteLevel has to be added here.
    int32_t size = 35;
    for (const auto& list : mLists)
        size += list->GetStreamedSize();
    for (const auto& formula : mFormulas)
        size += formula->GetStreamSize();
    if (mEntryTable)
        size += mEntryTable->GetStreamedSize();
    return size;
}

// PrivReadLevel reads the same fields in the same order, so neither can change alone. The three
// constant bytes are read back and ignored, but they have to be there to keep the positions.
void zo_CMeasuresAnalysis::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteBool(mLabelLines);
    ioStream.WriteUInt32(static_cast<uint32_t>(mLists.size()));
    for (const auto& list : mLists)
        list->Write(ioStream);
    ioStream.WriteUInt32(static_cast<uint32_t>(mFormulas.size()));
    for (const auto& formula : mFormulas)
        formula->WriteTo(ioStream);
    ioStream.WriteUInt8(1);
    ioStream.WriteUInt8(1);
    ioStream.WriteBool(mEnteredTable);
    ioStream.WriteBool(mEntryTable != nullptr);
    if (mEntryTable)
        mEntryTable->Write(ioStream);
    ioStream.WriteUInt8(1);
    for (int32_t statistic : mBasicStats)
        ioStream.WriteInt32(statistic);
    ioStream.WriteBool(mShowExpected);
}

// A stream that ends too early shows up as an underflow_error. It is turned into the format error
// that the other checks throw, so callers have one kind of failure to handle.
void zo_CMeasuresAnalysis::ReadLevel(zan_CReadStream& ioStream) {
    try {
        PrivReadLevel(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CMeasuresAnalysis: short level");
    }
}

void zo_CMeasuresAnalysis::PrivReadLevel(zan_CReadStream& ioStream) {
    // Kept to tell listeners at the end whether the number of formulas rose or fell.
    const int16_t before = CountFormulas();
    // Everything is read aside first, so a damaged record leaves the analysis as it was.
    ioStream.CheckReadable(5);
    const bool labelLines = ioStream.ReadBool();
    const uint32_t listCount = ioStream.ReadUInt32();
    // A list record takes at least its header and its mode and count.
    if (listCount > static_cast<uint32_t>(std::max(ioStream.GetSink().GetReadableCount(), 0)) / 18)
        throw zan_XFormatError("zo_CMeasuresAnalysis: bad list count");
    std::vector<std::unique_ptr<zo_CMeasuresAttributeList>> lists;
    for (uint32_t i = 0; i < listCount; ++i) {
        lists.push_back(std::make_unique<zo_CMeasuresAttributeList>(mDocumentKey));
        lists.back()->Read(ioStream);
    }
    // The analysis has exactly a column list and a row list.
    lists.resize(2);
    for (auto& list : lists)
        if (!list)
            list = std::make_unique<zo_CMeasuresAttributeList>(mDocumentKey);
    ioStream.CheckReadable(4);
    const uint32_t formulaCount = ioStream.ReadUInt32();
    // A formula takes at least its kind word and its text's length byte.
    if (formulaCount > static_cast<uint32_t>(std::max(ioStream.GetSink().GetReadableCount(), 0)) / 5 ||
        formulaCount > static_cast<uint32_t>(std::numeric_limits<int16_t>::max()))
        throw zan_XFormatError("zo_CMeasuresAnalysis: bad formula count");
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    for (uint32_t i = 0; i < formulaCount; ++i) {
        // These formulas take their namespace from the present grid, since the new one does not
        // exist yet. RebuildWorlds gives them the new engines' namespaces later.
        formulas.push_back(PrivNewFormula());
        formulas.back()->ReadFrom(ioStream);
    }
    ioStream.CheckReadable(4);
    (void)ioStream.ReadUInt8();
    (void)ioStream.ReadUInt8();
    const bool entered = ioStream.ReadBool();
    const bool hasEntryTable = ioStream.ReadBool();
    std::unique_ptr<zo_CBreakdownEntryEngine> entryTable;
    if (hasEntryTable) {
        entryTable = std::make_unique<zo_CBreakdownEntryEngine>();
        entryTable->Read(ioStream);
    }
    // 22 bytes are left to read: 1 marker, 5 * 4 for the statistics and 1 flag.
    ioStream.CheckReadable(22);
    (void)ioStream.ReadUInt8();
    std::array<int32_t, 5> statistics{};
    for (int32_t& statistic : statistics) {
        statistic = ioStream.ReadInt32();
        // An index names a formula of the list, or none.
        if (statistic < -1 || statistic >= static_cast<int32_t>(formulaCount))
            statistic = -1;
    }
    const bool showExpected = ioStream.ReadBool();

    // A categorical entry read without an engine gets one, so its categories can be listed.
    for (auto& list : lists)
        if (list->GetAxisMode() == 1)
            for (int32_t i = 0; i < list->GetCount(); ++i)
                if (!list->GetEngine(i)) {
                    zo_CAttributeReference reference;
                    list->GetReference(i, reference);
                    list->SetAt(i, reference, new zo_CNominalAnalysisEngine(mDocumentKey), true);
                }
    // Nothing below reads the stream any more. The grid is not rebuilt here: the engines take up
    // the new lists and formulas at the next RebuildWorlds, which RefreshSource and
    // SetSourceAndRebuild run.
    mLabelLines = labelLines;
    mLists = std::move(lists);
    mFormulas = std::move(formulas);
    mBasicStats = statistics;
    mEnteredTable = entered;
    if (entryTable)
        mEntryTable = std::move(entryTable);
    mShowExpected = showExpected;
    // An index from before the reading would point into the old list of formulas.
    SetLastSetIndex(kNoFormula);
    PrivInvalidateSummaries();
    // Only a changed number of formulas is announced. With an equal number no notification is
    // sent, even if the texts differ.
    if (CountFormulas() > before)
        BroadcastCode(zo_kFormulaInsertedCode);
    else if (CountFormulas() < before)
        BroadcastCode(zo_kFormulaRemovedCode);
}
