// The engine that splits cases into a grid of cells by up to two categorical attributes.
#pragma once

#include "zo_CAnalysisEngine.h"
#include "zo_CBreakdownCellNode.h"
#include "zo_CCellBlockSums.h"
#include "zo_CCellCaseList.h"
#include "zo_CCellFormulaGrid.h"
#include "zo_LUnsetAllocator.h"
#include "zo_UBreakdown.h"

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_MFormulaList.h"

#include <memory>
#include <vector>

class zan_CTableRange;
class zo_CCaseIterator;
class zo_CFormula;
class zo_CFunctionNamespace;

/**
 * Rows come from the categories of role 1 and columns from role 0 (position 2 when role 0 has none); a
 * single categorical attribute at position 0 gives rows, because the role swap is on exactly when position
 * 1 is unresolved. Without any category engine every case of the source is in one cell. Each cell keeps
 * its cases in case order with their selected flags; cells made from the two category tables only count
 * their cases, and the selected ones, until a list of them is read. Notifications only clear flags: the next
 * query rebuilds the cells, or after a selection change only the flags. Answers counts, totals, k-th cases,
 * selection by cells and the chi-square statistics of the counts. Evaluates its formulas, once per
 * placeholder attribute, in every cell through a root cell node that stands for the cell, and caches the
 * values per cell (never inside a notification bracket). The formula list and its placeholder attributes
 * are streamed as 'anbd' (counts checked against the bytes left).
 */
class zo_CBreakdownAnalysisEngine : public zo_CAnalysisEngine, public zo_MFormulaList {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CBreakdownAnalysisEngine, zo_CAnalysisEngine, zan_FourCC("anbd"))

    explicit zo_CBreakdownAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CBreakdownAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    /** The number of cases in cells. */
    [[nodiscard]] int32_t GetCaseCount() const override;
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    void SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference) override;
    void SetAttributeRef(const zo_CAttributeReference& iReference, int32_t iPosition) override;
    /** Positions 0, 1 and 2 (not owned); setting one does not rebuild the cells. */
    void SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) override;
    /** The base's, and at least one category engine. */
    [[nodiscard]] bool IsReady() override;
    [[nodiscard]] bool HasLegendCategories() override;
    void Receive(zan_CNotification& ioNotification) override;
    /** Also follows the source's inserted and removed runs as one notification each. */
    void SetSource(zo_CCaseDataNode* iSource) override;
    void UpdateRoleSwap() override;

    virtual void SelectCell(int32_t iRow, int32_t iColumn);
    virtual void DeselectCell(int32_t iRow, int32_t iColumn);
    virtual void ToggleCell(int32_t iRow, int32_t iColumn);
    virtual void SelectCells(const zan_CTableRange& iRange);
    virtual void DeselectCells(const zan_CTableRange& iRange);
    virtual void ToggleCells(const zan_CTableRange& iRange);

    [[nodiscard]] zo_CNominalAnalysisEngine* GetCategoryEngine(int32_t iPosition) const;
    [[nodiscard]] int32_t GetRowCount();
    [[nodiscard]] int32_t GetColumnCount();
    /** 0 outside the grid; -1 for a row or column is taken as 0. */
    [[nodiscard]] int32_t GetCellCaseCount(int32_t iRow, int32_t iColumn);
    [[nodiscard]] int32_t GetMaxCellCount();
    [[nodiscard]] int32_t GetRowTotal(int32_t iRow);
    [[nodiscard]] int32_t GetColumnTotal(int32_t iColumn);
    [[nodiscard]] int32_t GetMaxRowTotal();
    [[nodiscard]] int32_t GetTotalCount();
    /** Row -1: the column's; column -1: the row's; 0 outside the grid. */
    [[nodiscard]] int32_t GetSelectedCount(int32_t iRow, int32_t iColumn);
    [[nodiscard]] int32_t GetRowSelectedCount(int32_t iRow);
    [[nodiscard]] int32_t GetColumnSelectedCount(int32_t iColumn);
    /** The k-th case of the cell, row or column; -1 past its cases or outside the grid. */
    [[nodiscard]] int32_t GetCellCase(int32_t iRow, int32_t iColumn, int32_t iK);
    [[nodiscard]] int32_t GetRowCase(int32_t iRow, int32_t iK);
    [[nodiscard]] int32_t GetColumnCase(int32_t iColumn, int32_t iK);
    /** The engine keeps no per-cell value counts: always 0. */
    [[nodiscard]] int32_t CountCellValues(int32_t iRow, int32_t iColumn,
                                          const zo_CAttributeReference& iReference);
    /** The engine offers no per-cell case iterator: always none. */
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewCellCaseIterator(int32_t iRow, int32_t iColumn, const zo_CAttributeReference& iReference);
    /** The name of category i of the position's engine; unchanged past its categories or without one. */
    void GetAttr0CategoryName(int32_t iIndex, zan_CString& oName);
    void GetAttr1CategoryName(int32_t iIndex, zan_CString& oName);
    void GetAttr2CategoryName(int32_t iIndex, zan_CString& oName);

    void DoToEachCase(zo_UBreakdown::zo_CDoToEachCaseFunc& iFunc);
    void DoToEachCell(zo_UBreakdown::zo_CDoToCellFunc& iFunc);
    int32_t TestEachCell(zo_UBreakdown::CTestCellFunc& iFunc, int32_t& oRow, int32_t& oColumn);
    void DoToEachRow(zo_UBreakdown::zo_CDoToRowFunc& iFunc);
    bool TestEachRow(zo_UBreakdown::zo_CTestRowFunc& iFunc);

    // Contingency statistics of the cell counts.
    [[nodiscard]] int32_t GetDegreesOfFreedom();
    /** Goodness of fit along the one row or column, else independence; NaN for a grid of one cell. */
    [[nodiscard]] double GetChiSquare(const std::vector<double>* iProportions = nullptr);
    /** Expected counts are the line's total times the proportion, or shared equally without proportions. */
    [[nodiscard]] double GetRowChiSquare(int32_t iRow, const std::vector<double>* iProportions = nullptr);
    [[nodiscard]] double GetColumnChiSquare(int32_t iColumn,
                                            const std::vector<double>* iProportions = nullptr);
    [[nodiscard]] double GetIndependenceChiSquare();
    [[nodiscard]] double GetExpectedCount(int32_t iRow, int32_t iColumn);
    void CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall, int32_t& oCells);

    // The formula list: the formulas belong to the engine, each with a namespace of the root cell node.
    [[nodiscard]] int16_t CountFormulas() const override { return static_cast<int16_t>(mFormulas.size()); }
    [[nodiscard]] zo_CFormula* GetFormula(int16_t iIndex) override;
    /** Appends a new empty formula and writes its index; sends 'FLfi'. */
    zo_CFormula* AddFormula(int16_t& oIndex) override;
    /** Index -1 is the last; with iRemoveEmpty the empty formulas go ('FLfr'); sends 'FLfc'. */
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) override;
    /** Inserts at the index (appends when out of range), then sets it, removing empty formulas; the
        inserted formula becomes the one last set. */
    void InsertFormula(int16_t iIndex, const zo_CFormula& iFormula) override;
    /** Appends a copy of the formula; sends 'FLfc'. */
    void AppendFormulaCopy(const zo_CFormula& iFormula);
    void SetFormulas(const std::vector<const zo_CFormula*>& iFormulas);
    /** Deletes the empty formulas, last first; true when any went. */
    bool RemoveEmptyFormulas();
    void SetPlaceholderAttributes(const std::vector<zo_CAttributeReference>& iReferences);
    void ClearPlaceholderAttributes() { SetPlaceholderAttributes({}); }
    void AddPlaceholderAttribute(const zo_CAttributeReference& iReference);
    /** A new namespace over the root cell node, its free variable unbound; the caller owns it. */
    [[nodiscard]] std::unique_ptr<zo_CFunctionNamespace> GetNamespace();

    // Values of the formulas.
    /** Cell (row, column), or with both -1 the engine's own formula over all cells; exactly one -1, or
        a formula outside the list over all cells, leaves the value as it was. */
    void GetCellValue(zo_CAttributeValue& oValue, int32_t iFormula, int32_t iRow, int32_t iColumn,
                      int32_t iAttribute);
    /** The caller's formula (with a namespace of this engine) over one row or column; outside the grid
        the error value. */
    void GetRowSummaryValue(zo_CAttributeValue& oValue, zo_CFormula& iFormula, int32_t iRow, int32_t iUnused);
    void GetColumnSummaryValue(zo_CAttributeValue& oValue, zo_CFormula& iFormula, int32_t iColumn,
                               int32_t iUnused);
    /** The finite cell values' range; (largest double, its negative) without one. */
    void GetFormulaValueRange(int32_t iFormula, int32_t iAttribute, double& oMin, double& oMax);
    /** The cell made current; null outside the grid. Valid until the engine's next query. */
    [[nodiscard]] const zo_CCellCaseList* FindCell(int32_t iRow, int32_t iColumn);
    /** The source indices of the cell, row (column -1), column (row -1) or all cells, ascending. */
    void CollectCases(int32_t iRow, int32_t iColumn, std::vector<int32_t>& oCases);
    /**
     * Makes the cells current, then gives the cells (row * column count + column) whose cases' values
     * changed since the last call while every case stayed in its cell; false when the grid, a line's total
     * or the formulas changed meanwhile, so that any value may differ.
     */
    [[nodiscard]] bool TakeChangedCells(std::vector<int32_t>& oCells);
    /** How many times cell values were computed. */
    [[nodiscard]] int32_t GetValueComputeCount() const { return mValueComputes; }
    [[nodiscard]] const std::vector<zo_CAttributeReference>& GetPlaceholderAttributes() const {
        return mPlaceholderAttributes;
    }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    struct SBreakdown {
        zo_CAttributeReference mRow;
        zo_CAttributeReference mColumn;
        zo_CNominalAnalysisEngine* mRowEngine = nullptr;
        zo_CNominalAnalysisEngine* mColumnEngine = nullptr;
    };
    void PrivGetBreakdownAttributes(SBreakdown& oBreakdown);
    void PrivEnsureCells();
    /** DoToEachCase's walk with the visit inlined: (row, column, case, selected). */
    template <class Visit> void PrivForEachCase(Visit iVisit);
    void PrivComputeSingleCell();
    /** Files every case by the two engines' category tables; false when the walk must do it. */
    bool PrivFileByCategoryTables(const SBreakdown& iBreakdown, size_t iCaseCount);
    /** Files the cases of the case-cell table, in case order, into cells sized from their counts; without
        iListCases the cells only count them. */
    void PrivFileCases(bool iListCases);
    /** Lists the cells' cases where the cells only count them. */
    void PrivEnsureCellCases();
    /** Takes the case out of cell iFrom into cell iTo (either -1 for none), in the lists, or in the counts
        of cells that only count their cases; false when iFrom does not hold it. */
    bool PrivMoveCase(int32_t iCase, int32_t iFrom, int32_t iTo, bool iSelected);
    /** Makes the case-cell table hold iCount entries for the current grid, all in no cell with iClear,
        else unset. */
    void PrivResetCaseCells(size_t iCount, bool iClear);
    /** Notes the largest cell's count and the count of all cells, once the cells are made or moved. */
    void PrivNoteCellSizes();
    /** Calls iFunc with the case-cell table's entries (uint8_t*, uint16_t* or int32_t*), one place up. */
    template <class Func> void PrivWithCaseCells(Func iFunc);
    /** The case's cell, -1 in none; 0 <= iCase < the table's count. */
    [[nodiscard]] int32_t PrivCaseCellOf(size_t iCase) const {
        return (mCaseCellBytes == 1   ? int32_t{mCaseCellByte[iCase]}
                : mCaseCellBytes == 2 ? int32_t{mCaseCellNarrow[iCase]}
                                      : mCaseCellWide[iCase]) -
               1;
    }
    void PrivSetCaseCell(size_t iCase, int32_t iCell);
    void PrivUpdateCellSelection();
    void PrivApplyToCellCases(int32_t iLeft, int32_t iTop, int32_t iRight, int32_t iBottom, int32_t iMode);
    void PrivClearFlags();
    void PrivListenTo(zo_CNominalAnalysisEngine* iEngine);
    void PrivFollowSourceThing();
    // The formulas' namespaces stand on the cell node, which passes no rename on: their texts take the
    // attribute's, global value's or measure's new name before they are bound again by name.
    void PrivRenameInFormulas(const zan_CNotification& iRename);
    [[nodiscard]] zo_CCellCaseList* PrivCell(int32_t iRow, int32_t iColumn);
    [[nodiscard]] double PrivLineChiSquare(bool iRow, int32_t iLine, const std::vector<double>* iProportions);
    [[nodiscard]] std::vector<double> PrivColumnProportions();
    void PrivFormulasChanged();
    void PrivReadLevel(zan_CReadStream& ioStream);
    /** Moves the cases of changed values between cells in place; false when the grid must be rebuilt. */
    bool PrivApplyPending();
    /** Once the cells are filed afresh: no case waits to be placed, nor may move. */
    void PrivForgetPending();
    /** Whether the change of values may move cases between cells, as the category engines tell. */
    [[nodiscard]] bool PrivMayMoveCases(const zan_CNotification& iChange) const;
    void PrivNoteChangedCell(int32_t iCell);
    /** The cell index of the case by the walk's rules; -1 for none, -2 when only a full walk can tell. */
    [[nodiscard]] int32_t PrivCellOfCase(const SBreakdown& iBreakdown, int32_t iCase);
    void PrivEnsureFormulaTable();
    /** Lets the grid go; inside a notification it is kept, unheard, as one of its namespaces may be the
        notifier whose broadcast is running. */
    void PrivRetireFormulaGrid();
    void PrivEnsureCellValues();
    /** Brings in the values an edit of values alone made stale, when every formula value is count() or a
        stored column's mean with its sums kept; false, the general computing due, otherwise. */
    [[nodiscard]] bool PrivStoreEditedValues();
    /** What a formula's compiled program is: count(), the mean of one identifier, or neither. */
    struct SFormulaShape {
        const zo_CFormula* mFormula = nullptr;
        int32_t mCompiles = -1;
        const zo_CNamespace* mNamespace = nullptr;
        uint64_t mGeneration = 0;
        bool mCounts = false;
        // The mean's argument: its index, the identifier there, and that identifier as a case attribute
        // (null for any other); -1 and null for other formulas.
        int32_t mIdentifier = -1;
        const zo_CNamespace::CIdentifier* mEntry = nullptr;
        const zo_CCaseDataNamespace::CCaseAttribute* mAttribute = nullptr;
    };
    /** The formula's shape, read from its program (compiled first when due). */
    [[nodiscard]] static SFormulaShape PrivShapeOf(zo_CFormula& iFormula);
    /** Whether the shape is the formula's as it now stands: compiled alike, its argument the same identifier.
     */
    [[nodiscard]] static bool PrivIsShapeCurrent(const SFormulaShape& iShape, zo_CFormula& iFormula);
    /** The shape of the formula grid's slot, kept while it is current. */
    [[nodiscard]] const SFormulaShape& PrivGridShapeAt(size_t iSlot);
    /** The stored column of packed doubles whose mean over a cell's cases the formula is; null for any
        other formula, or while a cell's cases may not ascend. */
    [[nodiscard]] const double* PrivMeanColumn(zo_CFormula& iFormula);
    [[nodiscard]] const double* PrivMeanColumnOf(const SFormulaShape& iShape);
    void PrivForgetFoundColumns();
    /** Whether a formula reads more than its cell's cases: proportion(), or a figure of the cell's lines. */
    [[nodiscard]] bool PrivFormulasReadTotals();
    /** Whether the formula is count() of the cell's cases. */
    [[nodiscard]] bool PrivCountsCases(zo_CFormula& iFormula);
    [[nodiscard]] bool PrivCountsCasesOf(const SFormulaShape& iShape) const;
    void PrivMarkValuesStale(int32_t iCell);
    /** Notes that the values of the cell's cases in a block may have changed. */
    void PrivNoteChangedBlock(int32_t iCell, int32_t iCase);
    /** The kept sums of the parts of blocks the edits changed (mChangedBlocks, sorted) summed again. */
    void PrivRefreshChangedBlocks(zo_CCellBlockSums& ioKept);
    /** Stores value iSlot of every due cell whose values in the column are all finite numbers: the sum of
        their block sums over their count; marks those cells known. With iSumsCurrent the slot's kept sums
        differ from the column's at most in the changed blocks. */
    void PrivStoreMeans(const double* iColumn, size_t iSlot, const std::vector<size_t>& iDueCells,
                        int64_t iDueCases, std::vector<uint8_t>& ioKnown, bool iSumsCurrent);
    /** Whether a name of the grid's formulas came to mean another thing. */
    bool PrivRebindFormulaTable();
    void PrivEvaluate(zo_CFormula& iFormula, int32_t iRow, int32_t iColumn, zo_CAttributeValue& oValue);
    /** The formula's value over row iRow, column iColumn (the other -1) or every cell (both -1) from the
        cells' case counts, when it is count(); false when it must be evaluated. */
    [[nodiscard]] bool PrivLineCountFromTotals(zo_CFormula& iFormula, int32_t iRow, int32_t iColumn,
                                               zo_CAttributeValue& oValue);
    /** The formula's value over row iRow, column iColumn (the other -1) or every cell (both -1) from the
        kept block sums, when it is a stored column's mean whose sums are current and finite; false when it
        must be evaluated. */
    [[nodiscard]] bool PrivLineMeanFromSums(zo_CFormula& iFormula, int32_t iRow, int32_t iColumn,
                                            zo_CAttributeValue& oValue);
    [[nodiscard]] std::unique_ptr<zo_CFormula> PrivNewFormula();

    // Declared first, destroyed last: the formulas' namespaces read it.
    std::unique_ptr<zo_CBreakdownCellNode> mRootCellNode;
    std::vector<zo_CCellCaseList> mCells;
    int32_t mRowCount = 0;
    int32_t mColumnCount = 0;
    int32_t mMaxCellCount = 0;
    // The cases in all cells, and in each row and each column, while the cells are valid.
    int32_t mTotalCount = 0;
    std::vector<int32_t> mRowTotals;
    std::vector<int32_t> mColumnTotals;
    bool mCellsValid = false;
    bool mSelectionValid = false;
    bool mValuesValid = false;
    bool mFormulaTableValid = false;
    zo_CNominalAnalysisEngine* mCategoryEngine1 = nullptr;
    zo_CNominalAnalysisEngine* mCategoryEngine0 = nullptr;
    zo_CNominalAnalysisEngine* mCategoryEngine2 = nullptr;
    // The measures of the source's collection, whose renames the formulas' texts follow.
    zan_MNotifier* mSourceThing = nullptr;
    std::vector<std::unique_ptr<zo_CFormula>> mFormulas;
    std::vector<zo_CAttributeReference> mPlaceholderAttributes;
    std::unique_ptr<zo_CCellFormulaGrid> mFormulaGrid;
    // Grids let go while a notification was heard, until the next one comes or a rebuild outside one.
    std::vector<std::unique_ptr<zo_CCellFormulaGrid>> mRetiredGrids;
    int32_t mReceiveDepth = 0;
    // The shapes of the grid's formulas by slot; forgotten with the grid and whenever names are bound again.
    std::vector<SFormulaShape> mGridShapes;
    int32_t mValueComputes = 0;
    // The cell of every source case one place up (0 in none), in the fewest bytes of 1, 2 or 4 that hold
    // every place of the grid; one of the three is used. Entries made for filing are left unset until
    // written.
    std::vector<uint8_t, zo_LUnsetAllocator<uint8_t>> mCaseCellByte;
    std::vector<uint16_t, zo_LUnsetAllocator<uint16_t>> mCaseCellNarrow;
    std::vector<int32_t, zo_LUnsetAllocator<int32_t>> mCaseCellWide;
    size_t mCaseCellCount = 0;
    int32_t mCaseCellBytes = 4;
    // The cases whose values changed since the cells were made.
    // Whether each cell lists its cases in ascending order.
    bool mCasesAscend = false;
    // Whether the cells list their cases, not only count them; the case-cell table then tells their cases.
    bool mCasesFiled = true;
    std::vector<int32_t> mPending;
    // Whether a change of mPending may have moved its cases between categories.
    bool mPendingMayMove = false;
    bool mSomeValuesStale = false;
    // A case entered, left or changed cells since the values were computed: totals of lines changed.
    bool mTotalsChanged = false;
    // The cells marked stale since the values were last computed, with repeats, at most one entry a cell.
    std::vector<int32_t> mStaleCells;
    // The cells whose values changed since TakeChangedCells, while mChangesKnown.
    std::vector<int32_t> mChangedCells;
    bool mChangesKnown = false;
    // Per formula value, the block sums of the stored column it is the mean of; empty for other values.
    std::vector<zo_CCellBlockSums> mBlockSums;
    // Per formula value, whether it was last computed as a stored column's mean.
    std::vector<uint8_t> mSummedSlots;
    // The (cell << 32 | first case of the part of a block) whose cases' values changed since the block sums
    // were last brought up to date, with repeats; past a limit mManyBlocksChanged stands for them all.
    std::vector<uint64_t> mChangedBlocks;
    bool mManyBlocksChanged = false;
    // The stored columns PrivMeanColumnOf found, by the reference read (its list and attribute), while the
    // source, its case count and the case read and structure stamps are those they were found under;
    // forgotten whenever the flags are.
    struct SFoundColumn {
        const zo_CAttributeList* mList = nullptr;
        const zo_CAttribute* mAttribute = nullptr;
        const double* mColumn = nullptr;
    };
    std::vector<SFoundColumn> mFoundColumns;
    const zo_CCaseDataNode* mFoundColumnsSource = nullptr;
    size_t mFoundColumnsCount = 0;
    uint64_t mFoundColumnsReadStamp = 0;
    uint64_t mFoundColumnsStructureStamp = 0;
    // The room of the vectors each computing of the values makes, kept so that an edit allocates nothing.
    std::vector<const double*> mMeanColumnsRoom;
    std::vector<size_t> mDueCellsRoom;
    std::vector<uint8_t> mKnownRoom;
};
