// The model behind one summary table: its analysis and the six tables the views show.
#pragma once

#include "zo_CMTColHeaderLayout.h"
#include "zo_CMTGrandTotalLayout.h"
#include "zo_CMTLayout.h"
#include "zo_CMTRowHeaderLayout.h"
#include "zo_CMTSharedLayout.h"
#include "zo_CMTSummaryLayout.h"
#include "zo_CMeasuresAnalysis.h"
#include "zo_MSpecPanelModel.h"

#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/table/zan_CTable.h"

#include <cstdint>
#include <memory>

class zan_CMenuItemInstaller;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CFunctionNamespace;

/**
 * Owns a summary table's analysis and turns its shape into six tables: column header, row header, body,
 * column-summary row, row-summary column and grand-total cell, each with its layout. Counts, widths and
 * heights follow the analysis's notifications; the body's widths follow the column header and its heights
 * the row header. Relays the analysis's codes to the views. Streamed as the 'MTmd' level: the analysis and
 * the six tables' records, read into the objects that exist.
 */
class zo_CMTModel : public zo_MFormulaListOwner,
                    public zo_MSpecPanelModel,
                    public zan_MReceiver,
                    public zan_MNotifier,
                    public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CMTModel, zan_MStreamable, zan_FourCC("MTmd"))

    explicit zo_CMTModel(uint32_t iDocumentKey);
    zo_CMTModel(const zo_CMTModel&) = delete;
    zo_CMTModel& operator=(const zo_CMTModel&) = delete;
    ~zo_CMTModel() override;

    /** Second construction step: makes the analysis and fits the tables' counts and sizes to it. */
    void InitAnalysis();
    [[nodiscard]] virtual std::unique_ptr<zo_CMeasuresAnalysis> MakeAnalysis(uint32_t iDocumentKey);
    [[nodiscard]] virtual zo_CMeasuresAnalysis* GetAnalysis() const { return mAnalysis.get(); }
    /** Nothing for the node already set; otherwise listens to it for 'Tanc' and gives it to the analysis. */
    void SetSourceNode(zo_CCaseDataNode* iNode);
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const { return mSourceNode; }
    void SourceChanged(zo_CCaseDataNode* iNode);
    /** After a read or a restore: the analysis passes on its source again, then the tables are rebuilt. */
    void Refresh();

    [[nodiscard]] zo_MFormulaList* GetFormulaList(int32_t iKey) override;
    [[nodiscard]] std::unique_ptr<zo_CFunctionNamespace> MakeNamespace();
    [[nodiscard]] int32_t GetRowCount() const { return mAnalysis->GetRowCount(); }
    [[nodiscard]] bool HasColumnSummary() const;
    [[nodiscard]] bool HasRowSummary() const;
    [[nodiscard]] bool HasGrandTotal() const { return HasColumnSummary() && HasRowSummary(); }
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference, int32_t iAxis) const;
    [[nodiscard]] bool HasAttributes(int32_t iAxis) const { return mAnalysis->HasAttributes(iAxis); }
    void GetAttributeAt(int32_t iAxis, int32_t iPosition, zo_CAttributeReference& oReference) const;
    void GetAxisMode(int32_t iAxis, int32_t& oMode) const;
    void GetSelectedAttribute(int32_t& oAxis, int32_t& oPosition) const;
    [[nodiscard]] bool IsHeaderSelectionEmpty() const { return mSharedLayout->IsNothingSelected(); }
    [[nodiscard]] virtual bool HasBasicStatistics() const { return mAnalysis->HasAllBasicStatistics(); }
    [[nodiscard]] virtual double GetChiSquare() const { return mAnalysis->GetEnteredChiSquare(); }
    [[nodiscard]] virtual int32_t GetDegreesOfFreedom() const { return mAnalysis->GetDegreesOfFreedom(); }

    /** Mode -1 chooses 0 for an attribute whose values are all numbers or missing, else 1. */
    void AddAttribute(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iMode);
    void SetAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iPosition,
                        int32_t iMode);
    void InsertAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iPosition,
                           int32_t iMode);
    void RemoveAttributeAt(int32_t iAxis, int32_t iPosition) {
        mAnalysis->RemoveAttributeAt(iAxis, iPosition);
    }
    void RemoveSelectedAttribute();
    void ClearHeaderSelection() { mSharedLayout->ClearHeaderSelection(); }
    std::uint8_t AddBasicStatistics() { return mAnalysis->AddBasicStatistics(); }
    void RemoveBasicStatistics(std::uint8_t iWhich = zo_CMeasuresAnalysis::kAllBasicStatistics) {
        mAnalysis->RemoveBasicStatistics(iWhich);
    }

    // Entered tables.
    void SetRowAttributeName(const zan_CString& iName) { mAnalysis->SetEnteredRowName(iName); }
    void SetColumnAttributeName(const zan_CString& iName) { mAnalysis->SetEnteredColumnName(iName); }
    void SetRowCategoryCount(int32_t iCount) { mAnalysis->SetEnteredRowCount(iCount); }
    void SetColumnCategoryCount(int32_t iCount) { mAnalysis->SetEnteredColumnCount(iCount); }
    void CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall, int32_t& oCells) const {
        mAnalysis->CountSmallExpectedCells(iThreshold, oSmall, oCells);
    }
    /** The sizes are fitted again when the choice changes. */
    void SetShowsExpectedCounts(bool iShow);

    // Keeping the tables in step.
    void FitTableCounts();
    void RebuildTables();
    void FitColumnWidths();
    void FitBodyColumnWidth(int32_t iColumn);
    void FitRowHeaderColumnWidth(int32_t iColumn, double iMinimum);
    void FitRowHeights();
    void SetRowHeight(int32_t iRow, double iHeight);

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zan_CTable& GetColumnHeaderTable() const { return *mColumnHeaderTable; }
    [[nodiscard]] zan_CTable& GetRowHeaderTable() const { return *mRowHeaderTable; }
    [[nodiscard]] zan_CTable& GetBodyTable() const { return *mBodyTable; }
    [[nodiscard]] zan_CTable& GetColumnSummaryTable() const { return *mColumnSummaryTable; }
    [[nodiscard]] zan_CTable& GetRowSummaryTable() const { return *mRowSummaryTable; }
    [[nodiscard]] zan_CTable& GetGrandTotalTable() const { return *mGrandTotalTable; }
    [[nodiscard]] zo_CMTSharedLayout& GetSharedLayout() const { return *mSharedLayout; }
    [[nodiscard]] zo_CMTColHeaderLayout& GetColumnHeaderLayout() const { return *mColumnHeaderLayout; }
    [[nodiscard]] zo_CMTRowHeaderLayout& GetRowHeaderLayout() const { return *mRowHeaderLayout; }
    [[nodiscard]] zo_CMTLayout& GetBodyLayout() const { return *mBodyLayout; }
    [[nodiscard]] zo_CMTSummaryLayout& GetColumnSummaryLayout() const { return *mColumnSummaryLayout; }
    [[nodiscard]] zo_CMTSummaryLayout& GetRowSummaryLayout() const { return *mRowSummaryLayout; }
    [[nodiscard]] zo_CMTGrandTotalLayout& GetGrandTotalLayout() const { return *mGrandTotalLayout; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] int32_t PrivChooseMode(const zo_CAttributeReference& iReference, int32_t iMode) const;
    void PrivMarkChanged(zan_CTable& ioTable);
    /** The width that shows a summary caption (list 768, the item) on one line, whole. */
    [[nodiscard]] static double PrivCaptionWidth(int32_t iItem);

    uint32_t mDocument;
    std::unique_ptr<zo_CMeasuresAnalysis> mAnalysis;
    std::unique_ptr<zan_CTable> mColumnHeaderTable;
    std::unique_ptr<zan_CTable> mRowHeaderTable;
    std::unique_ptr<zan_CTable> mBodyTable;
    std::unique_ptr<zan_CTable> mColumnSummaryTable;
    std::unique_ptr<zan_CTable> mRowSummaryTable;
    std::unique_ptr<zan_CTable> mGrandTotalTable;
    std::unique_ptr<zo_CMTSharedLayout> mSharedLayout;
    std::unique_ptr<zo_CMTColHeaderLayout> mColumnHeaderLayout;
    std::unique_ptr<zo_CMTRowHeaderLayout> mRowHeaderLayout;
    std::unique_ptr<zo_CMTLayout> mBodyLayout;
    std::unique_ptr<zo_CMTSummaryLayout> mColumnSummaryLayout;
    std::unique_ptr<zo_CMTSummaryLayout> mRowSummaryLayout;
    std::unique_ptr<zo_CMTGrandTotalLayout> mGrandTotalLayout;
    zo_CCaseDataNode* mSourceNode = nullptr;
};
