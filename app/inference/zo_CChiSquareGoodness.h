// The test kind "Goodness of Fit": chi-square of one categorical attribute's counts.
#pragma once

#include "zo_CChiSquare.h"

class zo_CChiSquareTableModel;
class zo_CNominalAnalysisEngine;

/**
 * The categories of the attribute in slot 0 (or a typed table of up to 100 rows) against equal shares or
 * the probabilities typed into the table's "Probability" column, one of which balances the rest to 1.
 * Level 'Tcsg': attribute, numCategories, likelihoodChoice.
 */
class zo_CChiSquareGoodness : public zo_CChiSquare {
    ZAN_ARCHIVABLE_CLASS(zo_CChiSquareGoodness, zo_CChiSquare, zan_FourCC("Tcsg"))

    explicit zo_CChiSquareGoodness(uint32_t iContext);
    ~zo_CChiSquareGoodness() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** The base's, then the table hears the likelihood choice. */
    void ResetEngine() override;
    [[nodiscard]] std::unique_ptr<zo_CMTModel> CreateTableModel() override;
    /** The engine counts the attribute's categories and the table shows them down its rows. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 839 item 4, "Attribute: ". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 7; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 8; }
    void Compute() override;
    [[nodiscard]] int32_t GetDegreesOfFreedom() override;
    [[nodiscard]] double GetChiSquare() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] zo_COperand* GetAttribute() const { return mAttribute; }
    [[nodiscard]] zo_COperand* GetCategoryCount() const { return mCategoryCount; }
    [[nodiscard]] zo_COperand* GetLikelihoodChoice() const { return mLikelihoodChoice; }
    [[nodiscard]] zo_CChiSquareTableModel* GetChiSquareTable() const;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] zo_CNominalAnalysisEngine* PrivEngine() const;

    zo_COperand* mAttribute = nullptr;
    zo_COperand* mCategoryCount = nullptr;
    zo_COperand* mLikelihoodChoice = nullptr;
};
