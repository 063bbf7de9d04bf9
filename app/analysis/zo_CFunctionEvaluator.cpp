// The evaluator of a plotted formula in its free variable.
#include "zo_CFunctionEvaluator.h"

#include "zo_UAnalysis.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/evaluation/zo_MDummyBinding.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CString.h"

#include <cmath>

// Puts x into the binding that Prepare finds in the formula's namespace, then evaluates the
// formula; both evaluating methods depend on that binding, so without it neither computes
// anything.
double zo_CFunctionEvaluator::Evaluate(double iX) {
    if (!mFormula || !mBinding)
        return zo_UAnalysis::kMissing;
    mBinding->SetDummyValue(iX);
    return mFormula->EvaluateAsDouble(-1);
}

void zo_CFunctionEvaluator::Prepare() {
    // Cleared first, so that an early return leaves no binding from an earlier run.
    mBinding = nullptr;
    if (!mFormula || mFormula->IsEmpty())
        return;
    // The cast gives null when the namespace is no such binding.
    mBinding = dynamic_cast<zo_MDummyBinding*>(mFormula->GetNamespace());
    // Summary functions inside the formula are computed afresh once per run of evaluations.
    if (mBinding != nullptr && !mKeepSummaries)
        mFormula->InvalidateCachedResults();
}

void zo_CFunctionEvaluator::GetResultText(zan_CString& oText) {
    if (!mFormula)
        return;
    Prepare();
    if (!mBinding)
        return;
    // The zero stays bound afterwards; Evaluate sets its own x each time.
    mBinding->SetDummyValue(0.0);
    zo_CAttributeValue value;
    mFormula->Evaluate(value, -1);
    if (value.IsNumber() && std::isnan(value.GetDouble()))
        zo_ValueToTextDefault(value, oText);
    else if (value.IsString())
        value.GetText(oText);
}
