// The estimate kind "Difference of Means": a Student t interval for mean1 - mean2.
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_LTwoMeansKind.h"

/**
 * Two samples from typed summaries, two numeric attributes or a response's two groups (as Compare Means);
 * the interval mean1 - mean2 +/- t sqrt(s1^2/n1 + s2^2/n2), t with n1 + n2 - 2 (pooled) or Welch's df.
 * Level 'EsDM': attribute1, attribute2, the six summary formula values, poolingChoice.
 */
class zo_CEstimateDiffMeans : public zo_LTwoMeansKind<zo_CStatEstimate> {
    ZAN_ARCHIVABLE_CLASS(zo_CEstimateDiffMeans, zo_CStatEstimate, zan_FourCC("EsDM"))

    explicit zo_CEstimateDiffMeans(uint32_t iContext);
    ~zo_CEstimateDiffMeans() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** List 850 items 5, 6. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 3; }
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;

    [[nodiscard]] zo_CFormulaValue* GetDifferenceOfMeans() const { return mDifference; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    /** One nugget per placeholder from 1 up, by the operand's role in the reports. */
    void PrivFill(zo_CReportTemplate& ioReport, std::initializer_list<zo_COperand*> iOperands);

    zo_CFormulaValue* mDifference = nullptr;
};
