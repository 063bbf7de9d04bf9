// The estimate kind "Linear Regression": the least-squares line with slope and prediction intervals.
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_LPairedSlotsKind.h"

/**
 * Fits y (slot 1) on x (slot 0) over the cases' numeric pairs: slope, intercept, r and r-squared, the
 * slope's half width and the prediction interval of one new observation at the typed x0, both at the
 * typed confidence level. No summary mode; the interval operands of the estimate base are not used (the
 * base's confidence is kept out of the operand list but still stored by its level). Level 'LnRg':
 * slopeConfidenceLevel and independentValue.
 */
class zo_CEstimateRegression : public zo_LPairedSlotsKind<zo_CStatEstimate> {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateRegression, zo_CStatEstimate, zan_FourCC("LnRg"))

    explicit zo_CEstimateRegression(uint32_t iContext);
    ~zo_CEstimateRegression() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    [[nodiscard]] int32_t GetKindIndex() const override { return 5; }
    /** The results, then 'CTac' on the verbose text and then on the terse one. */
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] zo_COperand* GetIndependentName() const { return mAttribute1; }
    [[nodiscard]] zo_COperand* GetDependentName() const { return mAttribute2; }
    [[nodiscard]] zo_COperand* GetSlope() const { return mSlope; }
    [[nodiscard]] zo_COperand* GetIntercept() const { return mIntercept; }
    [[nodiscard]] zo_COperand* GetCorrelation() const { return mCorrelation; }
    [[nodiscard]] zo_CFormulaValue* GetSlopeConfidenceLevel() const { return mSlopeConfidenceLevel; }
    [[nodiscard]] zo_COperand* GetSlopeHalfWidth() const { return mSlopeHalfWidth; }
    [[nodiscard]] zo_CFormulaValue* GetIndependentValue() const { return mIndependentValue; }
    [[nodiscard]] zo_COperand* GetPredictedValue() const { return mPredictedValue; }
    [[nodiscard]] zo_COperand* GetPredictedHalfWidth() const { return mPredictedHalfWidth; }
    [[nodiscard]] const zan_CString& GetRSquaredText() const { return mRSquaredText.GetValue(); }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::unique_ptr<zo_COperand> mOwnedConfidence;
    zo_COperand* mSlope = nullptr;
    zo_COperand* mIntercept = nullptr;
    zo_COperand* mCorrelation = nullptr;
    zo_CFormulaValue* mSlopeConfidenceLevel = nullptr;
    zo_COperand* mSlopeHalfWidth = nullptr;
    zo_CFormulaValue* mIndependentValue = nullptr;
    zo_COperand* mPredictedValue = nullptr;
    zo_COperand* mPredictedHalfWidth = nullptr;
    zan_LNotifyingValue<zan_CString> mRSquaredText;
    zan_LNotifyingValue<zan_CString> mRSquaredPercentText;
};
