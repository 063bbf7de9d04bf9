// The estimate kind "Estimate Mean": the Student t confidence interval for a population mean.
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_LOneMeanKind.h"

/**
 * From an attribute in slot 0 (or typed summaries) and the confidence in percent: the standard error,
 * df = n - 1 and the interval mean +/- t* se. A confidence outside [0, 100) makes the interval the domain
 * error value. Level 'EstM': attribute, then the formula values sampleMean and sampleStdDev.
 */
class zo_CEstimateMean : public zo_LOneMeanKind<zo_CStatEstimate> {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateMean, zo_CStatEstimate, zan_FourCC("EstM"))

    explicit zo_CEstimateMean(uint32_t iContext);
    ~zo_CEstimateMean() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 837 item 1, "tDensity((x-sampleMean)/stdError,df)"; empty when it cannot be read. */
    void GetDensityFormula(zan_CString& oText) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    /** The mean +/- 4 standard errors, labelled with the attribute's name. */
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void Compute() override;
    /** List 850 items 2 and 3. */
    void BuildVerboseReport() override;
    /** List 850 item 4. */
    void BuildTerseReport() override;

    [[nodiscard]] zo_COperand* GetDF() const { return mDF; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_COperand* mDF = nullptr;
};
