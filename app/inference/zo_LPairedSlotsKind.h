// The base of the three kinds over the pairs of two numeric attributes: "Test Slope", "Test
// Correlation" and "Linear Regression".
#pragma once

#include "zo_CPairedSums.h"
#include "zo_CStatEstimate.h"
#include "zo_CTTest.h"

#include "framework/core/zan_LNotifyingValue.h"

/**
 * Adds to a kind of base Base (the t test or the estimate base) x in slot 0 and y in slot 1, their
 * names' operands, the bivariate engine and the pairs' sums over the cases, and the texts of a fitted
 * line's intercept as a sign and a magnitude. Adds no streamed level: the kind stores what it keeps in
 * its own.
 */
template <class Base> class zo_LPairedSlotsKind : public Base {
public:
    /** List 850 items 29, 30. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    /** 1 unless a data source and both slots resolve. */
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 5; }
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    /** The names of x and y. */
    [[nodiscard]] zo_COperand* GetAttribute1() const { return mAttribute1; }
    [[nodiscard]] zo_COperand* GetAttribute2() const { return mAttribute2; }
    [[nodiscard]] const zan_CString& GetInterceptText() const { return mInterceptText.GetValue(); }
    [[nodiscard]] const zan_CString& GetInterceptSignText() const { return mInterceptSignText.GetValue(); }

    /** The sign ("+" or "-") and magnitude texts of an intercept; both empty when it is not finite. */
    static void SplitIntercept(double iIntercept, zan_CString& oSign, zan_CString& oMagnitude);

protected:
    explicit zo_LPairedSlotsKind(uint32_t iContext) : Base(iContext) {}

    /** Adds the names of x and y (items iFirstItem and the next of list iList), where the kind has them. */
    void AddAttributeOperands(int32_t iList, int32_t iFirstItem);
    /** Copies both slots' names and returns the sums of the pairs. */
    [[nodiscard]] zo_UAnalysis::CBivariateSums CollectPairs();
    /** The intercept's sign and magnitude texts. */
    void SetIntercept(double iIntercept);

    zo_COperand* mAttribute1 = nullptr;
    zo_COperand* mAttribute2 = nullptr;
    zan_LNotifyingValue<zan_CString> mInterceptText;
    zan_LNotifyingValue<zan_CString> mInterceptSignText;

private:
    zo_CPairedSums mPairs;
};

extern template class zo_LPairedSlotsKind<zo_CTTest>;
extern template class zo_LPairedSlotsKind<zo_CStatEstimate>;
