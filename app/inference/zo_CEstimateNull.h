// The kind "Empty Estimate": no slots, no operands, a help text for both reports.
#pragma once

#include "zo_CStatTest.h"

/** The kind a new estimate starts with. Level 'EsNl', empty. */
class zo_CEstimateNull : public zo_CStatTest {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateNull, zo_CStatTest, zan_FourCC("EsNl"))

    explicit zo_CEstimateNull(uint32_t iContext) : zo_CStatTest(iContext) {}
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    [[nodiscard]] int32_t GetKindIndex() const override { return 0; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 0; }
    [[nodiscard]] bool HasAttributePanel() const override { return false; }
    void Compute() override {}
    /** List 839 items 8 and 9, one static nugget. */
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
