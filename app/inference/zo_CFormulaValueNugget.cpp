// The report nugget of a formula value: shows the value, and in mode 0 offers to change the formula.
#include "zo_CFormulaValueNugget.h"

#include "zo_CFormulaValue.h"

zo_CFormulaValueNugget::zo_CFormulaValueNugget(zo_CFormulaValue* iValue, bool iEditable)
    : zo_COperandNugget(iValue, iEditable)
{
}

zo_CFormulaValue* zo_CFormulaValueNugget::GetFormulaValue() const
{
    return dynamic_cast<zo_CFormulaValue*>(GetOperand());
}

zo_CFormula* zo_CFormulaValueNugget::GetFormula() const
{
    zo_CFormulaValue* value = GetFormulaValue();
    return value ? &value->GetFormula() : nullptr;
}

void zo_CFormulaValueNugget::SetFormula(const zo_CFormula& iFormula)
{
    zo_CFormulaValue* value = GetFormulaValue();
    if (!value)
        return;
    if (&iFormula == &value->GetFormula())
        value->RecomputeValue();
    else
        value->SetFormula(iFormula);
}
