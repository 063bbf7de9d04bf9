// The test kind "Test Correlation": Student's t for a population correlation of 0.
#pragma once

#include "zo_CTTest.h"
#include "zo_LPairedSlotsKind.h"

class zo_CFormulaValue;

/**
 * r and n from two numeric attributes' pairs (or typed), t = r sqrt(n - 2) / sqrt(1 - r^2) with n - 2
 * degrees of freedom. Level 'TsCo': attribute1, attribute2, sampleCount, correlationCoefficient.
 */
class zo_CTestCorrelation : public zo_LPairedSlotsKind<zo_CTTest> {
    ZAN_ARCHIVABLE_CLASS(zo_CTestCorrelation, zo_CTTest, zan_FourCC("TsCo"))

    explicit zo_CTestCorrelation(uint32_t iContext);
    ~zo_CTestCorrelation() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 844 items 62, 63. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 11; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    /** With a data source: 1 without slots, 2 with one or an unresolved one. */
    [[nodiscard]] int32_t CheckAttributes() override;

    [[nodiscard]] zo_CFormulaValue* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_CFormulaValue* GetCorrelation() const { return mCorrelation; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_CFormulaValue* mSampleCount = nullptr;
    zo_CFormulaValue* mCorrelation = nullptr;
};
