// The base of the two kinds over two samples' proportions: "Compare Proportions" and "Difference of
// Proportions".
#pragma once

#include "zo_CProportionPair.h"
#include "zo_CStatEstimate.h"
#include "zo_CStatTestHypothesis.h"

class zo_CStatTestNode;

/**
 * Adds to a kind of base Base (the hypothesis-test or the estimate base) the two samples of
 * zo_CProportionPair, two categorical attributes in slots 0 and 1, and the results the normal
 * approximation gives: statValue, usingNormal and warning. The kind's level is the pair's; the base adds
 * no streamed level of its own.
 */
template <class Base> class zo_LTwoProportionsKind : public Base {
public:
    /** The base's, then both category engines follow the same node. */
    void SetSource(zo_CStatTestNode* iNode) override;
    /** Slot 0 feeds the first engine, slot 1 the second. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    /** The pair's slot check, then the base's. */
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 7; }

    [[nodiscard]] zo_CProportionPair& GetSamples() { return mSamples; }
    [[nodiscard]] zo_COperand* GetStatValue() const { return mStatValue; }
    [[nodiscard]] zo_COperand* GetUsingNormal() const { return mUsingNormal; }
    [[nodiscard]] zo_COperand* GetWarning() const { return mWarning; }

protected:
    /** The pair's twelve operands come first. */
    explicit zo_LTwoProportionsKind(uint32_t iContext);
    ~zo_LTwoProportionsKind() override;

    /** Adds statValue, usingNormal and warning, in that order, where the kind's operand list has them. */
    void AddNormalResults();
    /** The pair's counts. */
    [[nodiscard]] zo_CProportionPair::SCounts CountSamples() { return mSamples.Count(); }
    /** usingNormal says whether the counts allow the normal approximation. */
    void SetUsingNormal(const zo_CProportionPair::SCounts& iCounts);
    /** The pair's level, read inside the kind's bracket. */
    void ReadSamples(zan_CReadStream& ioStream);

    zo_CProportionPair mSamples;
    zo_COperand* mStatValue = nullptr;
    zo_COperand* mUsingNormal = nullptr;
    zo_COperand* mWarning = nullptr;
};

extern template class zo_LTwoProportionsKind<zo_CStatTestHypothesis>;
extern template class zo_LTwoProportionsKind<zo_CStatEstimate>;
