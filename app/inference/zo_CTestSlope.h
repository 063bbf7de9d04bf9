// The test kind "Test Slope": Student's t for the slope of the least-squares line.
#pragma once

#include "zo_CTTest.h"

#include "framework/core/zan_LNotifyingValue.h"

/**
 * Fits y (slot 1) on x (slot 0) over the cases' numeric pairs: slope, intercept, t = b / se(b) with
 * n - 2 degrees of freedom; the equation's intercept shows as a sign and a magnitude. No summary mode.
 * Level 'TsSl', empty: every operand is a result.
 */
class zo_CTestSlope : public zo_CTTest {
    ZAN_ARCHIVABLE_CLASS(zo_CTestSlope, zo_CTTest, zan_FourCC("TsSl"))

    explicit zo_CTestSlope(uint32_t iContext);
    ~zo_CTestSlope() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 850 items 29, 30. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 10; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    /** 1 unless a data source and both slots resolve. */
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 5; }
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    [[nodiscard]] zo_COperand* GetAttribute1() const { return mAttribute1; }
    [[nodiscard]] zo_COperand* GetAttribute2() const { return mAttribute2; }
    [[nodiscard]] zo_COperand* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_COperand* GetSlope() const { return mSlope; }
    [[nodiscard]] zo_COperand* GetIntercept() const { return mIntercept; }
    [[nodiscard]] const zan_CString& GetInterceptText() const { return mInterceptText.GetValue(); }
    [[nodiscard]] const zan_CString& GetInterceptSignText() const { return mInterceptSignText.GetValue(); }

    /** The sign ("+" or "-") and magnitude texts of an intercept; both empty when it is not finite. */
    static void SplitIntercept(double iIntercept, zan_CString& oSign, zan_CString& oMagnitude);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivFillEquation(zo_CReportTemplate& ioReport);

    zo_COperand* mAttribute1 = nullptr;
    zo_COperand* mAttribute2 = nullptr;
    zo_COperand* mSampleCount = nullptr;
    zo_COperand* mSlope = nullptr;
    zo_COperand* mIntercept = nullptr;
    zan_LNotifyingValue<zan_CString> mInterceptText;
    zan_LNotifyingValue<zan_CString> mInterceptSignText;
};
