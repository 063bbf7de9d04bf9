// The test kind "Compare Means": the two-sample Student t test of equal population means.
#pragma once

#include "zo_CTTest.h"
#include "zo_CTwoSampleSource.h"

#include <array>

class zo_CFormulaValue;
class zo_CNominalAnalysisEngine;

/**
 * Two samples from typed summaries, from two continuous attributes, or from a continuous response split
 * by a two-category grouping attribute (slot 1). Pooled (n1 + n2 - 2 df) or unpooled (Welch df, not
 * rounded) t; the p-value comes from the t base. Owns the categorical engine of the grouping attribute.
 * Level 'Tcpm': attribute1, attribute2, the six summary formula values, poolingChoice.
 */
class zo_CCompareMeans : public zo_CTTest {
    ZAN_ARCHIVABLE_CLASS(zo_CCompareMeans, zo_CTTest, zan_FourCC("Tcpm"))

    explicit zo_CCompareMeans(uint32_t iContext);
    ~zo_CCompareMeans() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** The base's, then the grouping engine follows the same node. */
    void SetSource(zo_CStatTestNode* iNode) override;
    /** Slot 1 first decides whether its attribute groups the response (not all numeric) or is a sample. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 844 items 6, 7. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "continuous" for slot 0, "continuous or categorical" for slot 1. */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 2; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    /** 1 no slot, 2 a slot missing or unresolved, 3 a grouping attribute without exactly two categories. */
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override;
    /** A univariate engine split by a new grouping engine (position 1). */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    /** Verbose and terse reports, naming two attributes or a response's two groups. */
    virtual void MakeVerboseAttributesText();
    virtual void MakeTerseAttributesText();
    virtual void MakeVerboseGroupsText();
    virtual void MakeTerseGroupsText();

    /** A resolved grouping attribute with exactly two categories. */
    [[nodiscard]] bool IsGroupMode() const { return mSamples.IsGrouped(); }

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
    [[nodiscard]] zo_COperand* GetPooledStdDev() const { return mPooledStdDev; }
    [[nodiscard]] zo_CNominalAnalysisEngine* GetGroupEngine() const { return mSamples.GetGroupEngine(); }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] std::array<zo_COperand*, 9> PrivStoredOperands() const;
    void PrivAddChoiceNugget(int32_t iPlaceholder, zo_COperand* iOperand, int32_t iList, int32_t iFirst,
                             zo_CReportTemplate& ioTemplate, bool iEditable);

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
    zo_COperand* mPooledStdDev = nullptr;
    zo_CTwoSampleSource mSamples;
};
