// The kind "Empty Test": no slots, no operands, a help text for both reports.
#pragma once

#include "zo_CStatTest.h"

/** The kind a new hypothesis test starts with. Level 'TsNl', empty. */
class zo_CNullTest : public zo_CStatTest {
    ZAN_ARCHIVABLE_CLASS(zo_CNullTest, zo_CStatTest, zan_FourCC("TsNl"))

    explicit zo_CNullTest(uint32_t iContext) : zo_CStatTest(iContext) {}
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    [[nodiscard]] int32_t GetKindIndex() const override { return 0; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 0; }
    [[nodiscard]] bool HasAttributePanel() const override { return false; }
    void Compute() override {}
    /** List 839 items 2 and 3, one static nugget. */
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
