// The base of the two kinds over one sample's mean: "Test Mean" and "Estimate Mean".
#pragma once

#include "zo_CStatEstimate.h"
#include "zo_CTTest.h"

/**
 * Adds to a kind of base Base (the t test or the estimate base) one sample, from an attribute in slot 0
 * or typed summaries: the operands attribute, sampleMean, sampleStdDev and stdError (the count is the
 * kind's), their slot and its check, and the summaries' collection from the cases. Adds no streamed
 * level: the kind stores what it keeps in its own.
 */
template <class Base> class zo_LOneMeanKind : public Base {
public:
    /** List 844 item 0, "Attribute". */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    /** 1 with a data source but no resolved attribute in slot 0. */
    [[nodiscard]] int32_t CheckAttributes() override;

    [[nodiscard]] zo_COperand* GetAttribute() const { return mAttribute; }
    [[nodiscard]] zo_CFormulaValue* GetSampleMean() const { return mSampleMean; }
    [[nodiscard]] zo_CFormulaValue* GetSampleStdDev() const { return mSampleStdDev; }
    [[nodiscard]] zo_COperand* GetStdError() const { return mStdError; }

protected:
    /** The sample's summaries, guarded (count by GuardCount, standard deviation non-negative). */
    struct SSample {
        double mMean = 0.0;
        double mStdDev = 0.0;
        double mCount = 0.0;
        double mStdError = 0.0;
    };

    explicit zo_LOneMeanKind(uint32_t iContext) : Base(iContext) {}

    /**
     * Adds attribute, sampleMean ("0.5"), sampleStdDev ("1") and stdError (iStdError), in that order, where
     * the kind's operand list has them, the formula values with the given order keys.
     */
    void AddSampleOperands(int32_t iMeanOrderKey, int32_t iStdDevOrderKey, double iStdError);
    /**
     * With a data source, copies slot 0's name and sets ioCount (a whole number when iWholeCount, else a
     * double), the mean and the standard deviation from the cases; returns the summaries with the standard
     * error, which the kind sets.
     */
    [[nodiscard]] SSample CollectSample(zo_CFormulaValue& ioCount, bool iWholeCount);
    /** The count, mean and standard deviation (typed) and the standard error, from placeholder iFirst on. */
    void AddSampleNuggets(zo_CReportTemplate& ioReport, int32_t iFirst, zo_CFormulaValue* iCount);

    zo_COperand* mAttribute = nullptr;
    zo_CFormulaValue* mSampleMean = nullptr;
    zo_CFormulaValue* mSampleStdDev = nullptr;
    zo_COperand* mStdError = nullptr;
};

extern template class zo_LOneMeanKind<zo_CTTest>;
extern template class zo_LOneMeanKind<zo_CStatEstimate>;
