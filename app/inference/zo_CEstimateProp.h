// The estimate kind "Estimate Proportion": an interval for one category's population proportion.
#pragma once

#include "zo_CStatEstimate.h"

class zo_CNominalAnalysisEngine;

/**
 * k of n in the chosen category (from the attribute in slot 0, or typed) at the typed confidence: the
 * normal interval when n p_hat and n (1 - p_hat) are at least 5, else the inverse binomial one. The
 * interval has its two ends only (no confidenceWidth). Level 'EstP': attribute, category,
 * sampleProportion, categoryIndex, countInCategory.
 */
class zo_CEstimateProp : public zo_CStatEstimate {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateProp, zo_CStatEstimate, zan_FourCC("EstP"))

    explicit zo_CEstimateProp(uint32_t iContext);
    ~zo_CEstimateProp() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    void ClearSlot(uint32_t iSlot) override;
    /** List 850 item 1, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 2; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 9; }
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    [[nodiscard]] zo_COperand* GetAttribute() const { return mAttribute; }
    [[nodiscard]] zo_COperand* GetCategory() const { return mCategory; }
    [[nodiscard]] zo_COperand* GetSampleProportion() const { return mSampleProportion; }
    [[nodiscard]] zo_COperand* GetCategoryIndex() const { return mCategoryIndex; }
    [[nodiscard]] zo_CFormulaValue* GetCountInCategory() const { return mCountInCategory; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] zo_CNominalAnalysisEngine* PrivEngine() const;
    [[nodiscard]] std::unique_ptr<zan_CTextNugget> PrivCategoryNugget() const;

    zo_COperand* mAttribute = nullptr;
    zo_COperand* mCategory = nullptr;
    zo_COperand* mSampleProportion = nullptr;
    zo_COperand* mCategoryIndex = nullptr;
    zo_CFormulaValue* mCountInCategory = nullptr;
};
