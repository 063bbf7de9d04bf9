// The test kind "Compare Proportions": two populations' proportions of a category by a pooled z.
#pragma once

#include "zo_CStatTestHypothesis.h"
#include "zo_LTwoProportionsKind.h"

/**
 * x1 of N1 in category1 of the first sample against x2 of N2 in category2 of the second (each from a
 * categorical attribute in its slot, counted by an owned categorical engine, or typed), by the pooled z
 * statistic when every sample has at least 5 cases in and out of its category; otherwise no statistic
 * and the too-few-observations warning. Level 'Ts2P': count1, count2, attribute1, attribute2, category1,
 * cat1Index, cat2Index, sample1Proportion, sample2Proportion, countInCategory1, countInCategory2,
 * category2.
 */
class zo_CTestTwoProp : public zo_LTwoProportionsKind<zo_CStatTestHypothesis> {
    ZAN_ARCHIVABLE_CLASS(zo_CTestTwoProp, zo_CStatTestHypothesis, zan_FourCC("Ts2P"))

    explicit zo_CTestTwoProp(uint32_t iContext);
    ~zo_CTestTwoProp() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** "normalDensity(z,0,1)". */
    void GetDensityFormula(zan_CString& oText) const override;
    /** The receiver hears count1, count2, countInCategory1 and countInCategory2 for 'NSdc'. */
    void ListenToFormulas(zan_MReceiver& ioReceiver) override;
    /** List 844 item 37, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 9; }
    /** -4 to 4, "z". */
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    /** 0 to 0.4, "Probability Density". */
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] zo_COperand* GetWhichStat() const { return mWhichStat; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_COperand* mWhichStat = nullptr;
};
