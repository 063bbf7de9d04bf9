// The operand nugget that shows a P-value, writing tiny ones as "< 0.0001".
#include "zo_CPValueNugget.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_UNumberText.h"

namespace {

// Shows very small non-negative numbers as an upper bound and leaves every other value to the base
// class's display.
constexpr double kSmallest = 0.0001;

} // namespace

zo_CPValueNugget::zo_CPValueNugget(zo_COperand* iOperand, bool iDisabled) : zo_COperandNugget(iOperand, iDisabled)
{
    // The base constructor ran its own version of this method, so the text is set again here with
    // the bound applied.
    UpdateTextFromValue();
}

void zo_CPValueNugget::UpdateTextFromValue()
{
    const zo_COperand* operand = GetOperand();
    if (operand && operand->GetValue().IsNumber() && !operand->GetValue().IsExternal()) {
        const double x = operand->GetValue().GetDouble();
        // 0.00003 shows the bound; 0.0001 itself, negative numbers and NaN fall through to the
        // base.
        if (x >= 0 && x < kSmallest) {
            zan_CString bound;
            zan_RealToSignificantText(kSmallest, 1, bound);
            SetText(zan_CString(std::string("< ") + bound.ToStdString()));
            return;
        }
    }
    zo_COperandNugget::UpdateTextFromValue();
}
