// The estimate kind "Difference of Means": a Student t interval for mean1 - mean2.
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_CTwoSampleSource.h"

#include <array>

/**
 * Two samples from typed summaries, two numeric attributes or a response's two groups (as Compare Means);
 * the interval mean1 - mean2 +/- t sqrt(s1^2/n1 + s2^2/n2), t with n1 + n2 - 2 (pooled) or Welch's df.
 * Level 'EsDM': attribute1, attribute2, the six summary formula values, poolingChoice.
 */
class zo_CEstimateDiffMeans : public zo_CStatEstimate {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateDiffMeans, zo_CStatEstimate, zan_FourCC("EsDM"))

    explicit zo_CEstimateDiffMeans(uint32_t iContext);
    ~zo_CEstimateDiffMeans() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    void SetSource(zo_CStatTestNode* iNode) override;
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 850 items 5, 6. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "continuous" for slot 0, "continuous or categorical" for slot 1. */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 3; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override;
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    [[nodiscard]] bool IsGrouped() const { return mSamples.IsGrouped(); }
    [[nodiscard]] zo_COperand* GetAttribute1() const { return mAttribute1; }
    [[nodiscard]] zo_COperand* GetAttribute2() const { return mAttribute2; }
    [[nodiscard]] zo_COperand* GetCat1Name() const { return mCat1Name; }
    [[nodiscard]] zo_COperand* GetCat2Name() const { return mCat2Name; }
    [[nodiscard]] zo_CFormulaValue* GetCount1() const { return mCount1; }
    [[nodiscard]] zo_CFormulaValue* GetCount2() const { return mCount2; }
    [[nodiscard]] zo_CFormulaValue* GetMean1() const { return mMean1; }
    [[nodiscard]] zo_CFormulaValue* GetMean2() const { return mMean2; }
    [[nodiscard]] zo_CFormulaValue* GetStdDev1() const { return mStdDev1; }
    [[nodiscard]] zo_CFormulaValue* GetStdDev2() const { return mStdDev2; }
    [[nodiscard]] zo_COperand* GetStdError1() const { return mStdError1; }
    [[nodiscard]] zo_COperand* GetStdError2() const { return mStdError2; }
    [[nodiscard]] zo_COperand* GetPoolingChoice() const { return mPoolingChoice; }
    [[nodiscard]] zo_CFormulaValue* GetDifferenceOfMeans() const { return mDifference; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] std::array<zo_COperand*, 9> PrivStoredOperands() const;
    /** One nugget per placeholder from 1 up, by the operand's role in the reports. */
    void PrivFill(zo_CReportTemplate& ioReport, std::initializer_list<zo_COperand*> iOperands);

    zo_COperand* mAttribute1 = nullptr;
    zo_COperand* mAttribute2 = nullptr;
    zo_COperand* mCat1Name = nullptr;
    zo_COperand* mCat2Name = nullptr;
    zo_CFormulaValue* mCount1 = nullptr;
    zo_CFormulaValue* mCount2 = nullptr;
    zo_CFormulaValue* mMean1 = nullptr;
    zo_CFormulaValue* mMean2 = nullptr;
    zo_CFormulaValue* mStdDev1 = nullptr;
    zo_CFormulaValue* mStdDev2 = nullptr;
    zo_COperand* mStdError1 = nullptr;
    zo_COperand* mStdError2 = nullptr;
    zo_COperand* mPoolingChoice = nullptr;
    zo_CFormulaValue* mDifference = nullptr;
    zo_CTwoSampleSource mSamples;
};
