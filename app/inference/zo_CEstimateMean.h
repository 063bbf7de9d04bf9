// The estimate kind "Estimate Mean": the Student t confidence interval for a population mean.
#pragma once

#include "zo_CStatEstimate.h"

/**
 * From an attribute in slot 0 (or typed summaries) and the confidence in percent: the standard error,
 * df = n - 1 and the interval mean +/- t* se. A confidence outside [0, 100) makes the interval the domain
 * error value. Level 'EstM': attribute, then the formula values sampleMean and sampleStdDev.
 */
class zo_CEstimateMean : public zo_CStatEstimate {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateMean, zo_CStatEstimate, zan_FourCC("EstM"))

    explicit zo_CEstimateMean(uint32_t iContext);
    ~zo_CEstimateMean() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 837 item 1, "tDensity((x-sampleMean)/stdError,df)"; empty when it cannot be read. */
    void GetDensityFormula(zan_CString& oText) const override;
    /** List 844 item 0, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    /** The mean +/- 4 standard errors, labelled with the attribute's name. */
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void Compute() override;
    /** List 850 items 2 and 3. */
    void BuildVerboseReport() override;
    /** List 850 item 4. */
    void BuildTerseReport() override;
    /** 1 with a data source but no resolved attribute in slot 0. */
    [[nodiscard]] int32_t CheckAttributes() override;

    [[nodiscard]] zo_COperand* GetDF() const { return mDF; }
    [[nodiscard]] zo_COperand* GetAttribute() const { return mAttribute; }
    [[nodiscard]] zo_CFormulaValue* GetSampleMean() const { return mSampleMean; }
    [[nodiscard]] zo_CFormulaValue* GetSampleStdDev() const { return mSampleStdDev; }
    [[nodiscard]] zo_COperand* GetStdError() const { return mStdError; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_COperand* mDF = nullptr;
    zo_COperand* mAttribute = nullptr;
    zo_CFormulaValue* mSampleMean = nullptr;
    zo_CFormulaValue* mSampleStdDev = nullptr;
    zo_COperand* mStdError = nullptr;
};
