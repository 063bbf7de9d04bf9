// The base of the two kinds over two samples' means: "Compare Means" and "Difference of Means".
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_CTTest.h"
#include "zo_CTwoSampleSource.h"

#include <array>

class zo_CFormulaValue;
class zo_COperand;
class zo_CStatTestNode;
class zan_CReadStream;
class zan_CWriteStream;

/**
 * Adds to a kind of base Base (the t test or the estimate base) the operands of two samples, in this
 * order: attribute1, attribute2, cat1Name, cat2Name, count1, count2, mean1, mean2, stdDev1, stdDev2,
 * stdError1, stdError2 and poolingChoice (1, unpooled), and the source of the samples: typed summaries,
 * two continuous attributes, or a continuous response split by a two-category grouping attribute in
 * slot 1, whose categorical engine it owns. The kind stores attribute1, attribute2, the six summary
 * formula values and poolingChoice in its level, in that order; the base adds no streamed level of its
 * own, so the kind's records keep the levels of Base and the kind.
 */
template <class Base> class zo_LTwoMeansKind : public Base {
public:
    /** The base's, then the grouping engine follows the same node. */
    void SetSource(zo_CStatTestNode* iNode) override;
    /** Slot 1 first decides whether its attribute groups the response (not all numeric) or is a sample. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** "continuous" for slot 0, "continuous or categorical" for slot 1. */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    /** 1 no slot, 2 a slot missing or unresolved, 3 a grouping attribute without exactly two categories. */
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override;
    /** A univariate engine split by a new grouping engine (position 1). */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    /** A resolved grouping attribute with exactly two categories. */
    [[nodiscard]] bool IsGrouped() const { return mSamples.IsGrouped(); }

    [[nodiscard]] zo_COperand* GetAttribute1() const { return mAttribute1; }
    [[nodiscard]] zo_COperand* GetAttribute2() const { return mAttribute2; }
    [[nodiscard]] zo_COperand* GetCat1Name() const { return mCat1Name; }
    [[nodiscard]] zo_COperand* GetCat2Name() const { return mCat2Name; }
    [[nodiscard]] zo_CFormulaValue* GetCount1() const { return mCount1; }
    [[nodiscard]] zo_CFormulaValue* GetCount2() const { return mCount2; }
    [[nodiscard]] zo_CFormulaValue* GetMean1() const { return mMean1; }
    [[nodiscard]] zo_CFormulaValue* GetMean2() const { return mMean2; }
    [[nodiscard]] zo_CFormulaValue* GetStdDev1() const { return mStdDev1; }
    [[nodiscard]] zo_CFormulaValue* GetStdDev2() const { return mStdDev2; }
    [[nodiscard]] zo_COperand* GetStdError1() const { return mStdError1; }
    [[nodiscard]] zo_COperand* GetStdError2() const { return mStdError2; }
    [[nodiscard]] zo_COperand* GetPoolingChoice() const { return mPoolingChoice; }
    [[nodiscard]] zo_CNominalAnalysisEngine* GetGroupEngine() const { return mSamples.GetGroupEngine(); }

protected:
    /** The two samples' summaries, guarded: counts by GuardCount, standard deviations non-negative. */
    struct SSamples {
        double mMean1 = 0.0;
        double mMean2 = 0.0;
        double mStdDev1 = 0.0;
        double mStdDev2 = 0.0;
        double mCount1 = 0.0;
        double mCount2 = 0.0;
    };

    explicit zo_LTwoMeansKind(uint32_t iContext);
    ~zo_LTwoMeansKind() override;

    /**
     * With a data source, copies the slots' names and gathers the summaries (and the groups' names) from
     * the cases; then sets both standard errors and returns the summaries.
     */
    [[nodiscard]] SSamples CollectSamples();

    /** The stored operands' size, writing and reading (each formula value checked after it is read). */
    [[nodiscard]] int32_t GetSamplesLevelSize() const;
    void WriteSamples(zan_CWriteStream& ioStream) const;
    void ReadSamples(zan_CReadStream& ioStream);

    zo_COperand* mAttribute1 = nullptr;
    zo_COperand* mAttribute2 = nullptr;
    zo_COperand* mCat1Name = nullptr;
    zo_COperand* mCat2Name = nullptr;
    zo_CFormulaValue* mCount1 = nullptr;
    zo_CFormulaValue* mCount2 = nullptr;
    zo_CFormulaValue* mMean1 = nullptr;
    zo_CFormulaValue* mMean2 = nullptr;
    zo_CFormulaValue* mStdDev1 = nullptr;
    zo_CFormulaValue* mStdDev2 = nullptr;
    zo_COperand* mStdError1 = nullptr;
    zo_COperand* mStdError2 = nullptr;
    zo_COperand* mPoolingChoice = nullptr;

private:
    [[nodiscard]] std::array<zo_COperand*, 9> PrivStoredOperands() const;

    zo_CTwoSampleSource mSamples;
};

extern template class zo_LTwoMeansKind<zo_CTTest>;
extern template class zo_LTwoMeansKind<zo_CStatEstimate>;
