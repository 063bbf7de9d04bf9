// The test kind "Compare Proportions": two populations' proportions of a category by a pooled z.
#pragma once

#include "zo_CProportionPair.h"
#include "zo_CStatTestHypothesis.h"

/**
 * x1 of N1 in category1 of the first sample against x2 of N2 in category2 of the second (each from a
 * categorical attribute in its slot, counted by an owned categorical engine, or typed), by the pooled z
 * statistic when every sample has at least 5 cases in and out of its category; otherwise no statistic
 * and the too-few-observations warning. Level 'Ts2P': count1, count2, attribute1, attribute2, category1,
 * cat1Index, cat2Index, sample1Proportion, sample2Proportion, countInCategory1, countInCategory2,
 * category2.
 */
class zo_CTestTwoProp : public zo_CStatTestHypothesis {
    ZAN_ARCHIVABLE_CLASS(zo_CTestTwoProp, zo_CStatTestHypothesis, zan_FourCC("Ts2P"))

    explicit zo_CTestTwoProp(uint32_t iContext);
    ~zo_CTestTwoProp() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    void SetSource(zo_CStatTestNode* iNode) override;
    /** "normalDensity(z,0,1)". */
    void GetDensityFormula(zan_CString& oText) const override;
    /** The receiver hears count1, count2, countInCategory1 and countInCategory2 for 'NSdc'. */
    void ListenToFormulas(zan_MReceiver& ioReceiver) override;
    /** Slot 0 feeds the first engine, slot 1 the second. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 844 item 37, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 9; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    /** -4 to 4, "z". */
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    /** 0 to 0.4, "Probability Density". */
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 7; }

    [[nodiscard]] zo_CProportionPair& GetSamples() { return mSamples; }
    [[nodiscard]] zo_COperand* GetWhichStat() const { return mWhichStat; }
    [[nodiscard]] zo_COperand* GetStatValue() const { return mStatValue; }
    [[nodiscard]] zo_COperand* GetUsingNormal() const { return mUsingNormal; }
    [[nodiscard]] zo_COperand* GetWarning() const { return mWarning; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_CProportionPair mSamples;
    zo_COperand* mWhichStat = nullptr;
    zo_COperand* mStatValue = nullptr;
    zo_COperand* mUsingNormal = nullptr;
    zo_COperand* mWarning = nullptr;
};
