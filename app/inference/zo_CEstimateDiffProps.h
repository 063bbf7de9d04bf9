// The estimate kind "Difference of Proportions": an interval for p1 - p2 by the normal approximation.
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_LTwoProportionsKind.h"

/**
 * The two samples of zo_CProportionPair; with at least 5 in and out of the category on both sides the
 * interval p1 - p2 +/- z se (se unpooled), otherwise no interval and the too-few-observations warning.
 * Level 'Es2P': the pair's twelve operands.
 */
class zo_CEstimateDiffProps : public zo_LTwoProportionsKind<zo_CStatEstimate> {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateDiffProps, zo_CStatEstimate, zan_FourCC("Es2P"))

    explicit zo_CEstimateDiffProps(uint32_t iContext);
    ~zo_CEstimateDiffProps() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 850 items 21 and 22, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 4; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] int32_t GetLevelSize() const { return mSamples.GetLevelSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mSamples.WriteLevel(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream);
};
