// The namespace of formulas that are also functions of one free variable: plots, tests, cells.
#include "zo_CFunctionNamespace.h"

#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/data/zo_DataCodes.h"

// Binds formula names to the case data, to the operands of an optional operand list and, while the
// dummy binding is in use, to a free variable. The Resolve methods choose the source when a name
// is bound, and Evaluate later reads from it. Neither the list nor its operands are owned, so the
// namespace listens for their dying notifications and binds the affected names anew. An operand
// has one value for all cases, which is why the case is ignored here.
void zo_CFunctionNamespace::COperand::Evaluate(int32_t /*iCase*/, zo_CAttributeValue& oResult)
{
    oResult = mOperand->GetValue();
}

zo_CFunctionNamespace::zo_CFunctionNamespace(uint32_t iDocumentKey, zo_CCaseDataNode* iCaseData,
                                             zo_COperandList* iOperands)
    : zo_CCaseDataNamespace(iDocumentKey, iCaseData)
{
    SetOperandList(iOperands);
}

zo_CFunctionNamespace::zo_CFunctionNamespace(const zo_CFunctionNamespace& iOther)
    : zo_CCaseDataNamespace(iOther), zo_MDummyBinding(iOther)
{
    // Going through SetOperandList makes the copy register its own listening. The member
    // initializers have already run, so the old list is null here and there is nothing to stop.
    SetOperandList(iOther.mOperandList);
}

zo_CFunctionNamespace::~zo_CFunctionNamespace()
{
    StopListeningToAllNotifiers();
    // Clear must run here, while virtual calls still reach this class's overrides; in the base
    // destructor they no longer would.
    Clear();
}

void zo_CFunctionNamespace::SetOperandList(zo_COperandList* iOperands)
{
    // Listening to the old list ends before its pointer is lost. Null detaches the list, and
    // identifiers already bound are not resolved again here.
    if (mOperandList)
        StopListeningTo(*mOperandList, zan_kNotifierDyingCode);
    mOperandList = iOperands;
    if (mOperandList)
        ListenTo(*mOperandList, zan_kNotifierDyingCode);
}

void zo_CFunctionNamespace::ForEachOperand(const std::function<void(const zan_CString& iName)>& iFunc) const
{
    if (mOperandList)
        mOperandList->ForEachOperand(iFunc);
}

void zo_CFunctionNamespace::Clear()
{
    zo_CCaseDataNamespace::Clear();
    ResetDummy();
}

void zo_CFunctionNamespace::Evaluate(zo_CAttributeValue& oResult, int32_t iIndex, int32_t iCase)
{
    // Case -1 means no case, so there is no row to read and the free variable's value stands in.
    // The index is checked first because GetIdentifier needs a valid one.
    if (IsValidIndex(iIndex) && GetIdentifier(iIndex).IsCaseDependent() && iCase == -1 && mUseDummyBinding) {
        oResult.SetDouble(GetDummyValue(iIndex));
        return;
    }
    zo_CCaseDataNamespace::Evaluate(oResult, iIndex, iCase);
}

bool zo_CFunctionNamespace::EvaluateBlock(int32_t iIndex, int32_t iFirstCase, int32_t iCount, double* oValues)
{
    // A dummy identifier's value depends on which index asks first: case by case only.
    if (!IsValidIndex(iIndex) || IsDummy(GetIdentifier(iIndex)))
        return false;
    return zo_CCaseDataNamespace::EvaluateBlock(iIndex, iFirstCase, iCount, oValues);
}

int32_t zo_CFunctionNamespace::CountEmptyCases(int32_t iIndex, int32_t iFirstCase, int32_t iCount)
{
    // The free variable has no stored cases to count, so the base is not asked about it.
    if (!IsValidIndex(iIndex) || IsDummy(GetIdentifier(iIndex)))
        return 0;
    return zo_CCaseDataNamespace::CountEmptyCases(iIndex, iFirstCase, iCount);
}

void zo_CFunctionNamespace::OnIdentifierAdded(CIdentifier& iIdentifier)
{
    zo_CCaseDataNamespace::OnIdentifierAdded(iIdentifier);
    if (auto* operand = dynamic_cast<COperand*>(&iIdentifier)) {
        // ReceiveNotification handles the dying code itself and passes a changed value on to the
        // base.
        ListenTo(*operand->GetOperand(), zan_kValueChangedCode);
        ListenTo(*operand->GetOperand(), zan_kNotifierDyingCode);
    }
}

void zo_CFunctionNamespace::OnIdentifierRemoved(CIdentifier& iIdentifier)
{
    if (IsDummy(iIdentifier))
        ResetDummy();
    if (auto* operand = dynamic_cast<COperand*>(&iIdentifier)) {
        // Several identifiers may share one operand, so listening stops only when the last of them
        // goes. With two on the same operand, removing one finds the other and keeps listening;
        // removing that one finds none and stops. The removed identifier may still be in the list,
        // hence the comparison with it.
        bool stillBound = false;
        for (int32_t i = 0; i < GetCount(); ++i) {
            auto* other = dynamic_cast<COperand*>(&GetIdentifier(i));
            stillBound |= other && other != operand && other->GetOperand() == operand->GetOperand();
        }
        if (!stillBound)
            StopListeningToAll(*operand->GetOperand());
    }
    zo_CCaseDataNamespace::OnIdentifierRemoved(iIdentifier);
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CFunctionNamespace::Resolve(const zan_CString& iName)
{
    if (auto identifier = zo_CCaseDataNamespace::Resolve(iName))
        return identifier;
    // The free variable comes last, so a name that the base can resolve never becomes the free
    // variable.
    return mUseDummyBinding ? MakeDummy(iName) : nullptr;
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CFunctionNamespace::ResolveLocal(const zan_CString& iName)
{
    if (auto identifier = zo_CCaseDataNamespace::ResolveLocal(iName))
        return identifier;
    return ResolveOperand(iName);
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CFunctionNamespace::ResolveOperand(const zan_CString& iName)
{
    zo_COperand* operand = mOperandList ? mOperandList->FindOperand(iName) : nullptr;
    return operand ? std::make_unique<COperand>(iName, operand) : nullptr;
}

void zo_CFunctionNamespace::ReceiveNotification(zan_CNotification& ioNotification)
{
    zan_MNotifier* sender = ioNotification.GetSender();
    const uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode && mOperandList && sender == static_cast<zan_MNotifier*>(mOperandList)) {
        // The pointer is cleared before the rebinding, since ResolveOperand would otherwise search
        // the dying list.
        mOperandList = nullptr;
        RebindAndNotify();
        return;
    }
    if (code == zan_kNotifierDyingCode) {
        // A dying operand: its identifiers are resolved again without it.
        bool bound = false;
        for (int32_t i = 0; i < GetCount(); ++i) {
            auto* operand = dynamic_cast<COperand*>(&GetIdentifier(i));
            if (operand && static_cast<zan_MNotifier*>(operand->GetOperand()) == sender) {
                // The placeholder keeps the name for the new lookup and lets go of the dying
                // operand before RebindIdentifiers runs. Without a list the name stays unbound.
                ReplaceIdentifier(i, std::make_unique<CUnbound>(operand->GetName()));
                bound = true;
            }
        }
        if (bound) {
            if (mOperandList)
                RebindIdentifiers();
            BroadcastCode(zo_kNamespaceDataChanged);
            return;
        }
    }
    zo_CCaseDataNamespace::ReceiveNotification(ioNotification);
}
