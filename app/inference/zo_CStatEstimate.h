// The base of the interval-estimate kinds: sample count, confidence and the interval's bounds.
#pragma once

#include "zo_CStatTest.h"

/**
 * Adds the formula values "sampleCount" (20) and "confidence" (95, percent) and the published results
 * "lowerConfidenceBound", "upperConfidenceBound" and "confidenceWidth". Level 'StEs': the two formula
 * values' records, read inside the kind's bracket, the confidence's formula checked after.
 */
class zo_CStatEstimate : public zo_CStatTest {
    ZAN_STREAMABLE_CLASS(zo_CStatEstimate, zo_CStatTest, zan_FourCC("StEs"))

    explicit zo_CStatEstimate(uint32_t iContext);
    ~zo_CStatEstimate() override;

    /** The receiver hears the confidence for 'NSdc'. */
    void ListenToFormulas(zan_MReceiver& ioReceiver) override;

    [[nodiscard]] zo_CFormulaValue* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_CFormulaValue* GetConfidence() const { return mConfidence; }
    [[nodiscard]] zo_COperand* GetLowerBound() const { return mLowerBound; }
    [[nodiscard]] zo_COperand* GetUpperBound() const { return mUpperBound; }
    [[nodiscard]] zo_COperand* GetConfidenceWidth() const { return mConfidenceWidth; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    zo_CFormulaValue* mSampleCount = nullptr;
    zo_CFormulaValue* mConfidence = nullptr;
    zo_COperand* mLowerBound = nullptr;
    zo_COperand* mUpperBound = nullptr;
    zo_COperand* mConfidenceWidth = nullptr;
};
