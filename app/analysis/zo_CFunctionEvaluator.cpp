// The evaluator of a plotted formula in its free variable.
#include "zo_CFunctionEvaluator.h"

#include "zo_UAnalysis.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MDummyBinding.h"

double zo_CFunctionEvaluator::Evaluate(double iX) {
    if (!mFormula || !mBinding)
        return zo_UAnalysis::kMissing;
    mBinding->SetDummyValue(iX);
    return mFormula->EvaluateAsDouble(-1);
}

void zo_CFunctionEvaluator::Prepare() {
    mBinding = nullptr;
    if (!mFormula || mFormula->IsEmpty())
        return;
    mBinding = dynamic_cast<zo_MDummyBinding*>(mFormula->GetNamespace());
    // Summary functions inside the formula are computed afresh once per run of evaluations.
    if (mBinding != nullptr)
        mFormula->InvalidateCachedResults();
}
