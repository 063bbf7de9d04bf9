// The namespace of a document's global values and the literals true and false.
#include "zo_CGlobalNamespace.h"

#include "zo_CGlobalValue.h"
#include "zo_CGlobalValueScope.h"
#include "zo_CNamespaceNotification.h"

#include "framework/core/zan_UTextUtilities.h"
#include "app/data/zo_DataCodes.h"

// Binds formula names to the global values listed in the document's scope and keeps those bindings
// right as the scope changes. It subscribes to the scope for additions, removals and renames, and
// to each bound value for its changes and destruction, through the hooks the base calls when
// identifiers enter or leave the table. ReceiveNotification turns these notices into rebinding,
// renaming or unbinding, and then tells the namespace's own listeners. Entries are replaced in
// place, so an identifier's index outlasts any change of what it is bound to.
bool zo_CGlobalNamespace::CGlobal::IsSameAs(const CIdentifier& iOther) const
{
    // The base check compares the dynamic types, so it must come first: the static_cast is valid
    // only once it has passed. Names play no part; two identifiers of one value are the same.
    return CIdentifier::IsSameAs(iOther) && static_cast<const CGlobal&>(iOther).mValue == mValue;
}

void zo_CGlobalNamespace::CGlobal::Evaluate(int32_t /*iCase*/, zo_CAttributeValue& oResult)
{
    oResult = mValue->GetValue();
}

zo_CGlobalNamespace::zo_CGlobalNamespace(uint32_t iDocumentKey) : zo_CNamespace(iDocumentKey) { PrivListenToScope(); }

zo_CGlobalNamespace::zo_CGlobalNamespace(const zo_CGlobalNamespace& iOther)
    : zo_CNamespace(iOther), zan_MNotifier(), zan_MReceiver()
{
    // The base copies the document key but no identifiers, and the notifier and receiver parts
    // start fresh, so the copy needs subscriptions of its own.
    PrivListenToScope();
}

zo_CGlobalNamespace::~zo_CGlobalNamespace()
{
    // The table goes before the receiver part, so identifiers never outlive their subscriptions.
    StopListeningToAllNotifiers();
    // Clearing here still reaches this class's OnIdentifierRemoved; the base destructor clears the
    // table without calling the hook.
    Clear();
}

void zo_CGlobalNamespace::PrivListenToScope()
{
    // The document's scope must be registered before the namespace is built: an unknown key yields
    // the null scope, and nothing here subscribes again later.
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(GetDocumentKey());
    ListenTo(scope, zo_kGlobalAddedCode);
    ListenTo(scope, zo_kGlobalRemovedCode);
    ListenTo(scope, zo_kGlobalRenamedCode);
}

zo_CGlobalValue* zo_CGlobalNamespace::GetGlobalOf(const CIdentifier& iIdentifier)
{
    const auto* global = dynamic_cast<const CGlobal*>(&iIdentifier);
    return global ? global->GetValue() : nullptr;
}

void zo_CGlobalNamespace::OnIdentifierAdded(CIdentifier& iIdentifier)
{
    if (zo_CGlobalValue* value = GetGlobalOf(iIdentifier)) {
        ListenTo(*value, zan_kNotifierDyingCode);
        ListenTo(*value, zan_kValueChangedCode);
    }
}

void zo_CGlobalNamespace::OnIdentifierRemoved(CIdentifier& iIdentifier)
{
    zo_CGlobalValue* value = GetGlobalOf(iIdentifier);
    if (!value)
        return;
    // Another identifier may still be bound to the same value.
    for (int32_t i = 0; i < GetCount(); ++i) {
        CIdentifier& other = GetIdentifier(i);
        // The hook runs while the leaving identifier is still in the table, so it has to skip
        // itself or it would count as another user of the value.
        if (&other != &iIdentifier && GetGlobalOf(other) == value)
            return;
    }
    StopListeningToAll(*value);
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CGlobalNamespace::ResolveConstant(const zan_CString& iName)
{
    static const zan_CString kTrue("true");
    static const zan_CString kFalse("false");
    const bool isTrue = zan_EqualNoCase(iName, kTrue);
    if (!isTrue && !zan_EqualNoCase(iName, kFalse))
        return nullptr;
    zo_CAttributeValue value;
    value.SetBoolean(isTrue);
    // The constant keeps the spelling asked for: "TRUE" gives an identifier named "TRUE" that
    // holds true.
    return std::make_unique<CConstant>(iName, value);
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CGlobalNamespace::ResolveGlobal(const zan_CString& iName)
{
    zo_CGlobalValue* value = zo_CGlobalValueScope::FindForDocument(GetDocumentKey()).Find(iName);
    return value ? std::make_unique<CGlobal>(iName, value) : nullptr;
}

void zo_CGlobalNamespace::RebindAndNotify()
{
    if (RebindIdentifiers())
        BroadcastCode(zo_kNamespaceDataChanged);
}

void zo_CGlobalNamespace::ReceiveNotification(zan_CNotification& ioNotification)
{
    switch (ioNotification.GetCode()) {
    case zan_kValueChangedCode:
        BroadcastCode(zo_kNamespaceDataChanged);
        break;
    case zo_kGlobalRenamedCode:
        // Names must follow their values before rebinding. If V1 became Speed and rebinding ran
        // first, the scope would no longer find V1 and its identifier would turn unbound instead
        // of taking the new name.
        PropagateRenames();
        RebindAndNotify();
        break;
    case zan_kNotifierDyingCode: {
        // A dying value may still be listed in the scope, so rebinding could find it again: its
        // identifiers become unbound, and later rebinding binds them to whatever the name means then.
        zan_MNotifier* sender = ioNotification.GetSender();
        bool changed = false;
        for (int32_t i = 0; i < GetCount(); ++i) {
            zo_CGlobalValue* value = GetGlobalOf(GetIdentifier(i));
            if (value && static_cast<zan_MNotifier*>(value) == sender) {
                // The index stays valid for formulas already using it; they read the name error
                // until the name resolves again.
                ReplaceIdentifier(i, std::make_unique<CUnbound>(GetIdentifier(i).GetName()));
                changed = true;
            }
        }
        if (changed)
            BroadcastCode(zo_kNamespaceDataChanged);
        break;
    }
    case zo_kGlobalAddedCode:
    case zo_kGlobalRemovedCode:
        // An addition can bind a name that was unbound until now, and a removal can unbind one, so
        // both go through the same full pass.
        RebindAndNotify();
        break;
    default:
        break;
    }
}

bool zo_CGlobalNamespace::RebindIdentifiers()
{
    const zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(GetDocumentKey());
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* global = dynamic_cast<CGlobal*>(&GetIdentifier(i));
        // Drops the kept mark once the scope no longer finds this value under this name, so that
        // the base pass below may rebind it. A value kept as Width beside an attribute Width gives
        // way to the attribute when it is removed from the scope.
        if (global && global->IsKept() && scope.Find(global->GetName()) != global->GetValue())
            global->SetKept(false);
    }
    return zo_CNamespace::RebindIdentifiers();
}

void zo_CGlobalNamespace::PropagateRenames()
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* global = dynamic_cast<CGlobal*>(&GetIdentifier(i));
        zo_CGlobalValue* value = global ? global->GetValue() : nullptr;
        if (!value || global->GetName() == value->GetName())
            continue;
        const zan_CString oldName = global->GetName();
        const zan_CString newName = value->GetName();
        zo_CNamespaceNotification notification(oldName.CStr(), newName.CStr(), i);
        Notify(notification);
        global->SetName(newName);
        // The formulas' texts now name the value as they name whatever else the new name resolves to (an
        // attribute, say); their programs keep reading the value.
        const std::unique_ptr<CIdentifier> fresh = Resolve(newName);
        // Resolve asks for constants and local names before globals, so a value now named "True"
        // meets a CConstant here, which differs in type, and the identifier is kept. Without the
        // mark the rebinding that follows would swap the value for the constant.
        global->SetKept(!fresh || !global->IsSameAs(*fresh));
    }
}
