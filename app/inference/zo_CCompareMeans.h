// The test kind "Compare Means": the two-sample Student t test of equal population means.
#pragma once

#include "zo_CTTest.h"
#include "zo_LTwoMeansKind.h"

/**
 * Two samples from typed summaries, from two continuous attributes, or from a continuous response split
 * by a two-category grouping attribute (slot 1). Pooled (n1 + n2 - 2 df) or unpooled (Welch df, not
 * rounded) t; the p-value comes from the t base. Owns the categorical engine of the grouping attribute.
 * Level 'Tcpm': attribute1, attribute2, the six summary formula values, poolingChoice.
 */
class zo_CCompareMeans : public zo_LTwoMeansKind<zo_CTTest> {
    ZAN_ARCHIVABLE_CLASS(zo_CCompareMeans, zo_CTTest, zan_FourCC("Tcpm"))

    explicit zo_CCompareMeans(uint32_t iContext);
    ~zo_CCompareMeans() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 844 items 6, 7. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 2; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    /** Verbose and terse reports, naming two attributes or a response's two groups. */
    virtual void MakeVerboseAttributesText();
    virtual void MakeTerseAttributesText();
    virtual void MakeVerboseGroupsText();
    virtual void MakeTerseGroupsText();

    /** A resolved grouping attribute with exactly two categories. */
    [[nodiscard]] bool IsGroupMode() const { return IsGrouped(); }

    [[nodiscard]] zo_COperand* GetPooledStdDev() const { return mPooledStdDev; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivAddChoiceNugget(int32_t iPlaceholder, zo_COperand* iOperand, int32_t iList, int32_t iFirst,
                             zo_CReportTemplate& ioTemplate, bool iEditable);

    zo_COperand* mPooledStdDev = nullptr;
};
