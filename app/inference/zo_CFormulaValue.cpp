// An operand whose value is the result of a formula over global values and other operands.
#include "zo_CFormulaValue.h"

#include "app/formula/namespaces/zo_CNamespace.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"

#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CNotification.h"
#include "app/data/zo_DataCodes.h"

// Keeps an operand's value equal to the result of its own formula. Construction, SetFormula and
// the data-changed notice of the formula's namespace all lead to RecomputeValue, which evaluates
// and passes the result to SetValue. A flag stops it from re-entering itself, so a formula that
// depends on its own value ends in an error value and not in endless recursion.
zo_CFormulaValue::zo_CFormulaValue(int32_t iNameList, int32_t iNameItem, const zo_CFormula& iFormula,
                                   int32_t iOrderKey)
    : zo_COperand(iNameList, iNameItem, 0.0, iOrderKey, true), mFormula(iFormula)
{
    PrivListenToNamespace();
    RecomputeValue();
}

zo_CFormulaValue::~zo_CFormulaValue() { StopListeningToAllNotifiers(); }

void zo_CFormulaValue::PrivListenToNamespace()
{
    zo_CNamespace* space = mFormula.GetNamespace();
    if (zan_MNotifier* notifier = space ? space->AsNotifier() : nullptr)
        ListenTo(*notifier, zo_kNamespaceDataChanged);
}

void zo_CFormulaValue::SetFormula(const zo_CFormula& iFormula)
{
    mFormula.CopyExpressionFrom(iFormula);
    RecomputeValue();
}

void zo_CFormulaValue::RecomputeValue()
{
    // Reached when evaluating or setting the value led back here, as when A uses B and B uses A.
    // The inner call only leaves a mark for the outer one.
    if (mRecomputing) {
        mCircular = true;
        return;
    }
    mRecomputing = true;
    mCircular = false;
    zo_CAttributeValue result;
    mFormula.Evaluate(result, 0);
    SetValue(result);
    // Tested after SetValue because the circle may close only while others react to the new value.
    // mRecomputing is still set, so storing the error cannot start another round.
    if (mCircular) {
        zo_CAttributeValue circular;
        circular.SetDouble(zo_MakeErrorValue(kCircularReferenceError));
        SetValue(circular);
    }
    mRecomputing = false;
}

void zo_CFormulaValue::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (ioNotification.GetCode() == zo_kNamespaceDataChanged)
        RecomputeValue();
}

int32_t zo_CFormulaValue::GetStreamedSize() const
{
    return zo_COperand::GetStreamedSize() + mFormula.GetStreamSize();
}

void zo_CFormulaValue::WriteTo(zan_CWriteStream& iStream) const
{
    zo_COperand::WriteTo(iStream);
    mFormula.WriteTo(iStream);
}

void zo_CFormulaValue::ReadFrom(zan_CReadStream& iStream)
{
    zo_COperand::ReadFrom(iStream);
    mFormula.ReadFrom(iStream);
}
