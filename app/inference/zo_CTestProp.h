// The test kind "Test Proportion": one category's population proportion against a null proportion.
#pragma once

#include "zo_CStatTestHypothesis.h"

#include "framework/core/zan_LNotifyingValue.h"

class zo_CFormulaValue;
class zo_CNominalAnalysisEngine;

/**
 * k of n in the chosen category (from the attribute in slot 0, or typed) against the typed null
 * proportion: a z statistic when n p0 > 5 and n (1 - p0) > 5, else p_hat - p0 with an exact binomial
 * p-value whose two-sided form adds the outcomes at least as far from round(n p0) as the count. Level
 * 'TstP': sampleCount, attribute, category, sampleProportion, nullProp, categoryIndex, countInCategory.
 */
class zo_CTestProp : public zo_CStatTestHypothesis {
    ZAN_ARCHIVABLE_CLASS(zo_CTestProp, zo_CStatTestHypothesis, zan_FourCC("TstP"))

    explicit zo_CTestProp(uint32_t iContext);
    ~zo_CTestProp() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** The normal approximation's rule: n p0 > 5 and n (1 - p0) > 5. */
    [[nodiscard]] static bool UseNormalApproximation(double iNullProportion, double iCount);

    /** List 837 item 4: the normal density or the scaled binomial bars. */
    void GetDensityFormula(zan_CString& oText) const override;
    /** The receiver hears nullProp, sampleCount and countInCategory for 'NSdc'. */
    void ListenToFormulas(zan_MReceiver& ioReceiver) override;
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 844 item 37, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 8; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    /** 0 to 1, "Test Statistic". */
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    /** The height of the normal peak or of the binomial bar at the expected count; no label. */
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    /** A separator and "Show p_hat Distribution" (42752). */
    void AddPopupItems(zan_CMenuItemInstaller& ioInstaller) const override;
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 7; }
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    [[nodiscard]] zo_CFormulaValue* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_CFormulaValue* GetCountInCategory() const { return mCountInCategory; }
    [[nodiscard]] zo_COperand* GetAttribute() const { return mAttribute; }
    [[nodiscard]] zo_COperand* GetCategory() const { return mCategory; }
    [[nodiscard]] zo_COperand* GetCategoryIndex() const { return mCategoryIndex; }
    [[nodiscard]] zo_COperand* GetSampleProportion() const { return mSampleProportion; }
    [[nodiscard]] zo_CFormulaValue* GetNullProp() const { return mNullProp; }
    [[nodiscard]] const zan_LNotifyingValue<zan_CString>& GetMethodText() const { return *mMethodText; }
    [[nodiscard]] zo_COperand* GetWhichStat() const { return mWhichStat; }
    [[nodiscard]] zo_COperand* GetStatValue() const { return mStatValue; }
    [[nodiscard]] zo_COperand* GetUsingNormal() const { return mUsingNormal; }
    [[nodiscard]] zo_COperand* GetSampleStdDev() const { return mSampleStdDev; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] zo_CNominalAnalysisEngine* PrivEngine() const;
    void PrivCountFromSource();
    void PrivNormalTest(int32_t iChoice, double iN, double iNull, double iProportion, double& oStatistic,
                        double& oP, zan_CString& oName);
    void PrivExactBinomialTest(int32_t iChoice, double iN, double iNull, double iProportion,
                               double& oStatistic, double& oP, zan_CString& oName);
    [[nodiscard]] std::unique_ptr<zan_CTextNugget> PrivCategoryNugget() const;

    zo_CFormulaValue* mSampleCount = nullptr;
    zo_CFormulaValue* mCountInCategory = nullptr;
    zo_COperand* mAttribute = nullptr;
    zo_COperand* mCategory = nullptr;
    zo_COperand* mCategoryIndex = nullptr;
    zo_COperand* mSampleProportion = nullptr;
    zo_CFormulaValue* mNullProp = nullptr;
    std::unique_ptr<zan_LNotifyingValue<zan_CString>> mMethodText;
    zo_COperand* mWhichStat = nullptr;
    zo_COperand* mStatValue = nullptr;
    zo_COperand* mUsingNormal = nullptr;
    zo_COperand* mSampleStdDev = nullptr;
};
