// The base of the chi-square test kinds: df, the statistic, the p-value and the test's table.
#pragma once

#include "zo_CStatTestHypothesis.h"

class zo_CStatContent;

class zo_CMTModel;

/**
 * Adds the results "df" (listened to) and "chiSquareValue", owns the summary-table model shown with the
 * test (made at the first ResetEngine by CreateTableModel, kept in step with the node and heard for
 * 'TBcc'), and derives the upper-tail p-value (ComputeStatistics, the last step of each Compute). The
 * distribution plot is "chiSquaredensity(x,df)" over 0 to 15 by 0 to 0.35, shaded above the statistic.
 * Level 'Tchi': the table model's whole record. Before a typed table loses rows or columns it broadcasts
 * 'STtr'.
 */
class zo_CChiSquare : public zo_CStatTestHypothesis {
    ZAN_STREAMABLE_CLASS(zo_CChiSquare, zo_CStatTestHypothesis, zan_FourCC("Tchi"))

    static constexpr uint32_t kSpecPanelID = zan_FourCC("csSP");
    static constexpr uint32_t kTypedTableShrinkingCode = zo_kStatTypedTableShrinkingCode;
    /** The most rows or columns a typed table takes. */
    static constexpr int32_t kMaxTypedCategories = 100;

    explicit zo_CChiSquare(uint32_t iContext);
    ~zo_CChiSquare() override;

    /** The base's; the table model is made, initialised and heard the first time. */
    void ResetEngine() override;
    /** Rebuilds the table, then empties the reports. */
    void ClearReports() override;
    /** The table read back has no cells yet: they are made over the node's cases. */
    void RebuildAfterRestore() override;
    void SetSource(zo_CStatTestNode* iNode) override;
    [[nodiscard]] uint32_t GetSpecPanelID() const override { return kSpecPanelID; }
    void GetDensityFormula(zan_CString& oText) const override;
    /** "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    /** The table model, the panel's model. */
    [[nodiscard]] zo_MSpecPanelModel* GetSpecPanelModel() const override;
    /** A categorical engine. */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    [[nodiscard]] virtual std::unique_ptr<zo_CMTModel> CreateTableModel() = 0;
    [[nodiscard]] virtual int32_t GetDegreesOfFreedom() = 0;
    [[nodiscard]] virtual double GetChiSquare() = 0;

    /** df and chiSquareValue from the kind, then the p-value P(chi-square >= x) and the shaded limit x.
     *  Fewer than one degree of freedom gives a NaN p-value. */
    void ComputeStatistics();
    /** The typed table's statistic: NaN without a table, the domain error when an entry is no count (kept
     *  negative: a typed -3 has no expected count to compare with). */
    [[nodiscard]] double GetTypedChiSquare() const;
    /** The number of rows or columns a typed category count gives: 0 for no number, rounded, clamped to
     * 0-100. */
    [[nodiscard]] static int32_t TypedCategoryCount(const zo_COperand& iCount);

    [[nodiscard]] zo_COperand* GetDF() const { return mDegreesOfFreedom; }
    [[nodiscard]] zo_COperand* GetChiSquareValue() const { return mChiSquareValue; }
    [[nodiscard]] zo_CMTModel* GetTableModel() const { return mTableModel.get(); }
    /// The table of the content's kind when it is a chi-square test; null otherwise. An undo that reads the
    /// test back makes it anew, so holders of a table ask again.
    [[nodiscard]] static zo_CMTModel* TableOfContent(zo_CStatContent* iContent);

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /** Before the typed table takes iRows rows and, unless iColumns is negative, iColumns columns:
     *  'STtr' when it has more of either, so that the entries it loses can come back with an undo. */
    void BeforeTypedTableShape(int32_t iRows, int32_t iColumns);
    /** An empty reference (a slot emptied by an undone drop) takes the axis's attribute off the table, so
     *  that no unnamed one stays there: true. A named one leaves the table to the kind: false. */
    bool TakeEmptySlotOffTable(const zo_CAttributeReference& iReference, int32_t iAxis);

    zo_COperand* mDegreesOfFreedom = nullptr;
    zo_COperand* mChiSquareValue = nullptr;

private:
    std::unique_ptr<zo_CMTModel> mTableModel;
};
