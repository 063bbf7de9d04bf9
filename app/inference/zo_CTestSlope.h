// The test kind "Test Slope": Student's t for the slope of the least-squares line.
#pragma once

#include "zo_CTTest.h"
#include "zo_LPairedSlotsKind.h"

/**
 * Fits y (slot 1) on x (slot 0) over the cases' numeric pairs: slope, intercept, t = b / se(b) with
 * n - 2 degrees of freedom; the equation's intercept shows as a sign and a magnitude. No summary mode.
 * Level 'TsSl', empty: every operand is a result.
 */
class zo_CTestSlope : public zo_LPairedSlotsKind<zo_CTTest> {
    ZAN_ARCHIVABLE_CLASS(zo_CTestSlope, zo_CTTest, zan_FourCC("TsSl"))

    explicit zo_CTestSlope(uint32_t iContext);
    ~zo_CTestSlope() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    [[nodiscard]] int32_t GetKindIndex() const override { return 10; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] zo_COperand* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_COperand* GetSlope() const { return mSlope; }
    [[nodiscard]] zo_COperand* GetIntercept() const { return mIntercept; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivFillEquation(zo_CReportTemplate& ioReport);

    zo_COperand* mSampleCount = nullptr;
    zo_COperand* mSlope = nullptr;
    zo_COperand* mIntercept = nullptr;
};
