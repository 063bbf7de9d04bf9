// The estimate kind "Difference of Proportions": an interval for p1 - p2 by the normal approximation.
#pragma once

#include "zo_CProportionPair.h"
#include "zo_CStatEstimate.h"

/**
 * The two samples of zo_CProportionPair; with at least 5 in and out of the category on both sides the
 * interval p1 - p2 +/- z se (se unpooled), otherwise no interval and the too-few-observations warning.
 * Level 'Es2P': the pair's twelve operands.
 */
class zo_CEstimateDiffProps : public zo_CStatEstimate {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateDiffProps, zo_CStatEstimate, zan_FourCC("Es2P"))

    explicit zo_CEstimateDiffProps(uint32_t iContext);
    ~zo_CEstimateDiffProps() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    void SetSource(zo_CStatTestNode* iNode) override;
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 850 items 21 and 22, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 4; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 7; }

    [[nodiscard]] zo_CProportionPair& GetSamples() { return mSamples; }
    [[nodiscard]] zo_COperand* GetStatValue() const { return mStatValue; }
    [[nodiscard]] zo_COperand* GetUsingNormal() const { return mUsingNormal; }
    [[nodiscard]] zo_COperand* GetWarning() const { return mWarning; }

    [[nodiscard]] int32_t GetLevelSize() const { return mSamples.GetLevelSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mSamples.WriteLevel(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_CProportionPair mSamples;
    zo_COperand* mStatValue = nullptr;
    zo_COperand* mUsingNormal = nullptr;
    zo_COperand* mWarning = nullptr;
};
