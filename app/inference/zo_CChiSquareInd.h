// The test kind "Test for Independence": chi-square of two categorical attributes' contingency table.
#pragma once

#include "zo_CChiSquare.h"

#include <vector>

class zo_CBreakdownAnalysisEngine;
class zo_CNominalAnalysisEngine;

/**
 * The counts of the two slots' categories crossed by a breakdown engine (or a typed table of up to
 * 100 x 100), the independence statistic, and a warning when expected counts are below 5. Owns one
 * categorical engine per slot. Level 'Tcsi': attribute1, attribute2, numCategories1, numCategories2.
 */
class zo_CChiSquareInd : public zo_CChiSquare {
    ZAN_ARCHIVABLE_CLASS(zo_CChiSquareInd, zo_CChiSquare, zan_FourCC("Tcsi"))

    explicit zo_CChiSquareInd(uint32_t iContext);
    ~zo_CChiSquareInd() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** The base's; the table shows expected counts, and the slots' engines break the new engine down. */
    void ResetEngine() override;
    /** A breakdown engine. */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;
    [[nodiscard]] std::unique_ptr<zo_CMTModel> CreateTableModel() override;
    void SetSource(zo_CStatTestNode* iNode) override;
    /** Engines up to the slot's; the slot's takes the attribute; slot 0 the table's columns, 1 its rows. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 844 items 19, 20. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 6; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 4; }
    void Compute() override;
    [[nodiscard]] int32_t GetDegreesOfFreedom() override;
    [[nodiscard]] double GetChiSquare() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    /** "warning" names the cells whose expected count is below 5, or is empty. */
    void UpdateWarning();

    [[nodiscard]] zo_CBreakdownAnalysisEngine* GetBreakdownEngine() const;
    [[nodiscard]] zo_COperand* GetAttribute1() const { return mAttribute1; }
    [[nodiscard]] zo_COperand* GetAttribute2() const { return mAttribute2; }
    [[nodiscard]] zo_COperand* GetCategoryCount1() const { return mCategoryCount1; }
    [[nodiscard]] zo_COperand* GetCategoryCount2() const { return mCategoryCount2; }
    [[nodiscard]] zo_COperand* GetWarning() const { return mWarning; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_COperand* mAttribute1 = nullptr;
    zo_COperand* mAttribute2 = nullptr;
    zo_COperand* mCategoryCount1 = nullptr;
    zo_COperand* mCategoryCount2 = nullptr;
    zo_COperand* mWarning = nullptr;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> mCategoryEngines;
};
