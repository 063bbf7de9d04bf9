// The analysis behind a summary table: axis attributes, summary formulas, cell engines and texts.
#pragma once

#include "zo_CBreakdownEntryEngine.h"
#include "zo_CBreakdownWorlds.h"
#include "zo_CMeasuresAttributeList.h"
#include "zo_SummaryTablesCodes.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/formula/zo_MFormulaList.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/table/zan_CTableCell.h"
#include "framework/ui/zan_UiCodes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

class zo_CCase;
class zo_CCaseDataNode;
class zo_CFormula;
class zo_CFunctionNamespace;

/**
 * Breaks the cases of one case-data node (not owned) down by the attributes placed on the columns (axis 0)
 * and rows (axis 1), or lists numeric attributes on one axis, and evaluates every summary formula in every
 * body cell, row and column summary and the grand total, through one breakdown engine per pair of a row
 * attribute and a column attribute. Or holds a contingency table typed in by the user. Between 'NSbg' and
 * 'NSen' it holds back the case-data codes it passes on and replays each once, in ascending code order; a
 * rebuild that a batch needs is posted to run from the message loop and withdrawn when the analysis dies.
 * Summaries and the grand total are kept until the data, the formulas or the attributes change.
 * Streamed as the 'Mean' level; counts are checked against the bytes left.
 */
class zo_CMeasuresAnalysis : public zo_MFormulaList,
                             public zan_MStreamable,
                             public zan_MReceiver,
                             public zan_MNotifier {
public:
    ZAN_STREAMABLE_CLASS(zo_CMeasuresAnalysis, zan_MStreamable, zan_FourCC("Mean"))

    static constexpr int32_t kLastPosition = INT32_MIN;
    static constexpr uint32_t kAttributesLost = zo_kMeasuresAttributesLostCode;
    static constexpr uint32_t kEnteredColumnsInserted = zan_kTableColumnsInserted;
    static constexpr uint32_t kEnteredColumnsRemoved = zan_kTableColumnsRemoved;
    static constexpr uint32_t kEnteredRowsInserted = zan_kTableRowsInserted;
    static constexpr uint32_t kEnteredRowsRemoved = zan_kTableRowsRemoved;
    static constexpr uint32_t kEnteredCellChanged = zan_kTableCellsChanged;

    /** Applied to one temporary case per body cell by DoToEachAnalysisCell. */
    class CDoToEachAnalysisCellFunc {
    public:
        virtual ~CDoToEachAnalysisCellFunc() = default;
        virtual void operator()(zo_CCase& iCase) = 0;
        /** A cell DoToChangedAnalysisCells leaves out: its values are those of the walk before. */
        virtual void Skip() {}
    };
    /** What DoToChangedAnalysisCells compares with: each cell's stamp at the last walk (0 when unknown),
        rows outer, and that walk's header values and cell attribute names. */
    struct SCellMarks {
        std::vector<uint64_t> mStamps;
        std::vector<zo_CAttributeValue> mRows;
        std::vector<zo_CAttributeValue> mColumns;
        std::vector<zan_CString> mNames;
    };

    explicit zo_CMeasuresAnalysis(uint32_t iDocumentKey);
    zo_CMeasuresAnalysis(const zo_CMeasuresAnalysis&) = delete;
    zo_CMeasuresAnalysis& operator=(const zo_CMeasuresAnalysis&) = delete;
    ~zo_CMeasuresAnalysis() override;

    /** Whether the pointer is a live analysis (the posted rebuild asks). */
    [[nodiscard]] static bool IsLive(const zo_CMeasuresAnalysis* iAnalysis);

    // Source.
    void SetSource(zo_CCaseDataNode* iSource);
    void SetSourceAndRebuild(zo_CCaseDataNode* iSource);
    void RefreshSource();
    [[nodiscard]] zo_CCaseDataNode* GetSource() const { return mSource; }

    // Attributes.
    void AddCategoricalAttribute(const zo_CAttributeReference& iReference, int32_t iAxis);
    void AddNumericAttribute(const zo_CAttributeReference& iReference, int32_t iAxis);
    void SetCategoricalAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                   int32_t iPosition);
    void SetNumericAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iPosition);
    void InsertCategoricalAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                      int32_t iPosition);
    void InsertNumericAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iPosition);
    /** kLastPosition is the last entry; other negative positions and positions past the end do nothing. */
    void RemoveAttributeAt(int32_t iAxis, int32_t iPosition);
    [[nodiscard]] bool IsAttributeOnAxis(const zo_CAttributeReference& iReference, int32_t iAxis) const;
    [[nodiscard]] bool HasAttributes(int32_t iAxis) const;
    /** kLastPosition is the last entry; the reference is untouched when nothing is there. */
    void GetAttributeRefAt(int32_t iAxis, int32_t iPosition, zo_CAttributeReference& oReference) const;
    [[nodiscard]] bool HasOneColumnAttribute() const;
    [[nodiscard]] bool HasOneRowAttribute() const;
    /** Ends the entered table, empties an axis of the other mode and a second numeric axis, sets the mode. */
    void SetAxisMode(int32_t iAxis, int32_t iMode);
    [[nodiscard]] const zo_CMeasuresAttributeList& GetAxisList(int32_t iAxis) const {
        return *mLists[PrivAxis(iAxis)];
    }

    // Counts and positions.
    [[nodiscard]] int32_t GetAxisMode(int32_t iAxis) const;
    [[nodiscard]] int32_t GetCellCount(int32_t iAxis) const;
    [[nodiscard]] virtual int32_t GetColumnCount() const { return std::max(1, GetCellCount(0)); }
    [[nodiscard]] int32_t GetRowCount() const { return std::max(1, GetCellCount(1)); }
    [[nodiscard]] int32_t GetHeaderLevels(int32_t iAxis) const;
    /** Entry, category (-1 when none) and numeric-attribute index of a position; in mode -1 the numeric
        index is left as the caller set it. */
    virtual void LocatePosition(int32_t iAxis, int32_t iPosition, int32_t& oEntry, int32_t& oCategory,
                                int32_t& ioNumeric) const;
    /** The row on axis 1, then the column on axis 0, into one numeric-attribute index. */
    void LocateCell(const zan_CTableCell& iCell, zan_CTableCell& oEntries, zan_CTableCell& oCategories,
                    int32_t& ioNumeric) const;
    [[nodiscard]] int32_t GetEntryIndexAt(int32_t iAxis, const zan_CTableCell& iCell) const;
    [[nodiscard]] int32_t GetCategoryCount(int32_t iAxis, int32_t iEntry) const;
    [[nodiscard]] int32_t GetFirstPositionOfEntry(int32_t iAxis, int32_t iEntry) const;
    void GetAttributeName(int32_t iAxis, int32_t iEntry, zan_CString& oName) const;
    void GetCategoryName(int32_t iAxis, int32_t iEntry, int32_t iCategory, zan_CString& oName) const;
    /** The name of numeric attribute i (the column axis first); cleared for a negative index. */
    void GetNumericAttributeName(int32_t iIndex, zan_CString& oName) const;
    [[nodiscard]] zo_CBreakdownWorlds& GetWorlds() const { return *mWorlds; }

    // Formulas.
    /** A namespace for summary formulas, from cell engine (0, 0); the caller owns it. */
    [[nodiscard]] std::unique_ptr<zo_CFunctionNamespace> GetFormulaNamespace();
    void AdoptFormulaNamespaces();
    [[nodiscard]] int16_t CountFormulas() const override { return static_cast<int16_t>(mFormulas.size()); }
    [[nodiscard]] zo_CFormula* GetFormula(int16_t iIndex) override;
    /** Appends an empty formula here and in every cell engine; 'FLfi'. */
    zo_CFormula* AddFormula(int16_t& oIndex) override;
    /** Refuses, with the alert of list 768 item 17, a formula whose names do not resolve in a cell. */
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) override;
    /** A refused formula changes nothing: the list and the engines are left as they were. */
    void InsertFormula(int16_t iIndex, const zo_CFormula& iFormula) override;
    bool RemoveEmptyFormulas();
    /** Appends a formula typed from item i of list L; broadcasts nothing. */
    void AddFormulaFromList(int32_t iList, int32_t iItem);
    void EnsureDefaultFormulas();
    /// The statistics are count, mean, median, stdDev and iqr, bits 0 to 4 of a set.
    static constexpr std::uint8_t kAllBasicStatistics = 0x1F;
    /** Appends the basic statistics the table lacks; answers the set of those appended. */
    std::uint8_t AddBasicStatistics();
    /** Removes the basic statistics of the set that the table has, then adds the default formulas. */
    void RemoveBasicStatistics(std::uint8_t iWhich = kAllBasicStatistics);
    [[nodiscard]] bool HasAllBasicStatistics() const;
    [[nodiscard]] int32_t GetBasicStatisticIndex(int32_t iStatistic) const {
        return mBasicStats[static_cast<size_t>(iStatistic)];
    }
    /** The 'S1 = ' labels in front of the cell lines. */
    void SetLabelLines(bool iLabels) {
        mLabelLines = iLabels;
        mAllStamp = PrivNextStamp();
    }
    [[nodiscard]] bool HasLabelLines() const { return mLabelLines; }

    // Values and texts.
    [[nodiscard]] int32_t GetCellLineCount() const { return mEnteredTable ? 1 : CountFormulas(); }
    virtual void GetCellLineText(const zan_CTableCell& iCell, int32_t iFormula, zan_CString& oText);
    /** Axis 1: the summary of the cell's row; axis 0: of its column. */
    virtual void GetSummaryLineText(const zan_CTableCell& iCell, int32_t iFormula, int32_t iAxis,
                                    zan_CString& oText);
    void GetGrandTotalLineText(int32_t iFormula, zan_CString& oText);
    virtual void GetHeaderText(int32_t iAxis, const zan_CTableCell& iHeaderCell, zan_CString& oText) const;
    void GetHeaderValue(int32_t iAxis, int32_t iPosition, zo_CAttributeValue& oValue) const;
    void EvaluateCell(zo_CAttributeValue& oValue, int32_t iFormula, const zan_CTableCell& iCell);
    void EvaluateSummary(int32_t iAxis, zo_CAttributeValue& oValue, int32_t iFormula, int32_t iPosition);
    void FormatLine(int32_t iFormula, const zo_CAttributeValue& iValue, zan_CString& oText) const;
    /**
     * A number that stays the same while the body cell's texts stay the same, so that what is measured from
     * them can be kept; 0 when the analysis cannot tell (every read then counts as changed).
     */
    [[nodiscard]] virtual uint64_t GetCellStamp(const zan_CTableCell& iCell);
    /** How many margins and grand totals were evaluated from their cases so far. */
    [[nodiscard]] int32_t GetSummaryEvaluationCount() const { return mSummaryEvaluations; }
    void SetShowExpected(bool iShow) {
        mShowExpected = iShow;
        mAllStamp = PrivNextStamp();
    }
    [[nodiscard]] bool GetShowExpected() const { return mShowExpected; }
    /** One temporary case per body cell, rows outer: its row and column header values and S1, S2, ... */
    void DoToEachAnalysisCell(CDoToEachAnalysisCellFunc& iFunc);
    /** As DoToEachAnalysisCell, but a cell whose stamp is the one in ioMarks, in a table of the same
        headers and formulas, is skipped; ioMarks then holds this walk's stamps. */
    void DoToChangedAnalysisCells(CDoToEachAnalysisCellFunc& iFunc, SCellMarks& ioMarks);

    // The entered table.
    void EnsureEnteredTable();
    void DropEnteredTable();
    [[nodiscard]] bool IsEnteredTable() const { return mEnteredTable; }
    [[nodiscard]] const zo_CBreakdownEntryEngine* GetEntryTable() const { return mEntryTable.get(); }
    void SetEnteredRowCount(int32_t iCount);
    void SetEnteredColumnCount(int32_t iCount);
    void SetEnteredRowName(const zan_CString& iName);
    void SetEnteredColumnName(const zan_CString& iName);
    /** The integer part (toward zero) of the value. */
    virtual void SetEnteredCount(const zan_CTableCell& iCell, double iValue);
    void SetEnteredCategoryName(int32_t iAxis, int32_t iCategory, const zan_CString& iName);
    [[nodiscard]] bool HasEnteredCategoryName(int32_t iAxis, const zan_CString& iName) const;
    [[nodiscard]] virtual double GetEnteredCount(const zan_CTableCell& iCell) const;
    /** What a cell's in-place editor starts with: one line per formula, each the count's integer part. */
    virtual void GetEnteredCellText(const zan_CTableCell& iCell, zan_CString& ioText) const;
    [[nodiscard]] virtual bool IsTwoWayEnteredTable() const;
    /** Whether the user may type into the body cell: here, a two-way entered table's cells. */
    [[nodiscard]] virtual bool IsBodyCellEditable(const zan_CTableCell& /*iCell*/) const {
        return IsTwoWayEnteredTable();
    }
    [[nodiscard]] bool IsEnteredCategoryNameCell(int32_t iAxis, const zan_CTableCell& iHeaderCell) const;
    [[nodiscard]] virtual int32_t GetDegreesOfFreedom() const;
    [[nodiscard]] virtual double GetEnteredChiSquare() const;
    void CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall, int32_t& oCells) const;

    // Notifications and the deferred rebuild.
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    virtual void Receive(zan_CNotification& ioNotification);
    void RunDeferredRebuild();
    [[nodiscard]] bool IsDeferring() const { return mDeferring; }
    void RebuildWorlds();

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] static size_t PrivAxis(int32_t iAxis) { return iAxis == 0 ? 0 : 1; }
    [[nodiscard]] zo_CMeasuresAttributeList& PrivList(int32_t iAxis) { return *mLists[PrivAxis(iAxis)]; }
    void PrivPlaced(uint32_t iCode);
    void PrivSetAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iPosition,
                            bool iCategorical);
    [[nodiscard]] std::unique_ptr<zo_CFormula> PrivNewFormula();
    void PrivForgetDefaultFormula(int32_t iIndex);
    void PrivInvalidateSummaries() {
        mSummaries.clear();
        mGrandTotals.clear();
        mSummariesToCheck = false;
        mChangesTracked = false;
        mAllStamp = PrivNextStamp();
        mCellStamps.clear();
    }
    /** After case values changed: drops the kept margins over the cells whose values changed. */
    void PrivCheckSummaries();
    /** A stamp no analysis gave before. */
    [[nodiscard]] static uint64_t PrivNextStamp() {
        static uint64_t sStamps = 0;
        return ++sStamps;
    }
    /** Before the first margin is kept: the engines start telling which cells change from now on. */
    void PrivRenameInFormulas(const zan_CNotification& iNotification);
    void PrivFollowSourceThing();
    void PrivTrackChanges();
    void PrivBeginDeferral() { mDeferring = true; }
    void PrivFlushDeferred();
    void PrivRebuildAndFlush();
    void PrivUnresolveAttributes();
    void PrivDropUnresolvableAttributes();
    [[nodiscard]] bool PrivReresolveAttributes();
    void PrivAppendExpectedCount(zo_CAttributeValue& ioValue, const zan_CTableCell& iCategories,
                                 zo_CBreakdownAnalysisEngine& iEngine) const;
    void PrivDoToCells(CDoToEachAnalysisCellFunc& iFunc, SCellMarks* ioMarks);
    void PrivMakeCellCaseAttributes(zo_CCaseDataNode& ioHolder, zo_CAttributeReference& oRow,
                                    zo_CAttributeReference& oColumn,
                                    std::vector<zo_CAttributeReference>& oFormulas) const;
    void PrivWithdrawPostedRebuild();
    void PrivReadLevel(zan_CReadStream& ioStream);
    /** A body line's text with the cell's stamp when it was made, and the value and labels it shows. */
    struct SKeptText {
        uint64_t mStamp = 0;
        zan_CString mText;
        zo_CAttributeValue mValue;
        bool mLabels = false;
    };
    /** Where a body cell lies (as LocateCell tells) and where its stamp is kept: world and engine cell, or
        none (the world past every one). */
    struct SKeptPlace {
        bool mFound = false;
        zan_CTableCell mEntries;
        zan_CTableCell mCategories;
        int32_t mNumeric = -1;
        size_t mWorld = SIZE_MAX;
        size_t mCell = 0;
    };
    /** Where the body cell lies and where its stamp is kept (LocateCell, then the world and engine cell). */
    void PrivLocatePlace(const zan_CTableCell& iCell, SKeptPlace& oPlace);
    /** The world and engine cell of a place whose entries and categories are set. */
    void PrivPlaceStamp(SKeptPlace& ioPlace) const;
    /** The stamp of a cell at the place: its own since the last change of every cell, or that one. */
    [[nodiscard]] uint64_t PrivStampAt(const SKeptPlace& iPlace) const;
    /** EvaluateCell of a cell located, outside an entered table. */
    void PrivEvaluateAt(zo_CAttributeValue& oValue, int32_t iFormula, const SKeptPlace& iPlace);
    /** The kept text of a body line of the table as it is now, and the cell's stamp; null outside the
        table or without engines. */
    [[nodiscard]] SKeptText* PrivKeptText(const zan_CTableCell& iCell, int32_t iFormula, uint64_t& oStamp);

    std::array<int32_t, 5> mBasicStats{-1, -1, -1, -1, -1};
    uint32_t mDocumentKey;
    zo_CCaseDataNode* mSource = nullptr;
    // The own attributes (measures) of the source's collection, whose renames the formulas follow.
    zan_MNotifier* mSourceThing = nullptr;
    bool mLabelLines = false;
    std::vector<std::unique_ptr<zo_CMeasuresAttributeList>> mLists;
    std::vector<std::unique_ptr<zo_CFormula>> mFormulas;
    std::unique_ptr<zo_CBreakdownWorlds> mWorlds;
    /// Worlds replaced while one of their engines was notifying: they live until the next rebuild made
    /// outside a notification, or the analysis's end, so that no notifier is deleted inside its own
    /// broadcast.
    std::vector<std::unique_ptr<zo_CBreakdownWorlds>> mRetiredWorlds;
    int32_t mReceiveDepth = 0;
    bool mDeferring = false;
    std::set<uint32_t> mDeferred;
    bool mRebuildPending = false;
    bool mRebuildPosted = false;
    bool mEnteredTable = false;
    std::unique_ptr<zo_CBreakdownEntryEngine> mEntryTable;
    bool mShowExpected = false;
    // Row (axis 1) and column (axis 0) summaries by (axis, formula, position), and grand totals by formula.
    std::map<std::tuple<int32_t, int32_t, int32_t>, zo_CAttributeValue> mSummaries;
    std::map<int32_t, zo_CAttributeValue> mGrandTotals;
    // Case values changed since the margins were kept: the engines tell which cells.
    bool mSummariesToCheck = false;
    // Every engine's changed cells are known from the time the first kept margin was evaluated.
    bool mChangesTracked = false;
    int32_t mSummaryEvaluations = 0;
    // Stamps of changes, increasing: every cell's texts changed at mAllStamp, the cells of world w's engine
    // cell k at mCellStamps[w][k] (0 for none since).
    uint64_t mAllStamp = PrivNextStamp();
    std::vector<std::vector<uint64_t>> mCellStamps;
    // Body lines by (row, column, formula) and the places of the cells, of the table as it was at
    // mKeptTextsStamp (a new mAllStamp drops the places, and the lines when the shape changed).
    uint64_t mKeptTextsStamp = 0;
    bool mKeepsTexts = false;
    std::vector<SKeptPlace> mKeptPlaces;
    std::vector<SKeptText> mKeptTexts;
    int32_t mKeptTextRows = 0;
    int32_t mKeptTextColumns = 0;
    int32_t mKeptTextLines = 0;
};
