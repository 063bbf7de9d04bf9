// The evaluator of a plotted formula in its free variable.
#pragma once

#include "zo_CEvaluator.h"

class zan_CString;
class zo_CFormula;
class zo_MDummyBinding;

/**
 * The formula's value with x bound to its free variable (not owned). NaN without a formula, before
 * Prepare, for a formula whose namespace binds no free variable, or where the value is not a number.
 */
class zo_CFunctionEvaluator : public zo_CEvaluator {
public:
    explicit zo_CFunctionEvaluator(zo_CFormula* iFormula) : mFormula(iFormula) {}
    /** The same, keeping the formula's cached summary results when iKeepSummaries: for a caller that knows
     *  they are those of the data as it stands. */
    zo_CFunctionEvaluator(zo_CFormula* iFormula, bool iKeepSummaries)
        : mFormula(iFormula), mKeepSummaries(iKeepSummaries) {}
    [[nodiscard]] double Evaluate(double iX) override;
    /** Finds the binding of the formula's free variable and drops its cached summary results (unless kept);
     *  the formula compiles at its first evaluation. */
    void Prepare() override;
    /** The text of the formula's value at x = 0 when it is an error ("#Name not recognized#") or a string;
     *  oText is left alone for a number, any other value, without a formula or without a binding. */
    void GetResultText(zan_CString& oText);

private:
    zo_CFormula* mFormula;
    zo_MDummyBinding* mBinding = nullptr;
    bool mKeepSummaries = false;
};
