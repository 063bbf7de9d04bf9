// The global values of one document by name, and the program-wide registry of document scopes.
#include "zo_CGlobalValueScope.h"
#include "zo_CNamespaceNotification.h"

#include "zo_CGlobalValue.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UTextUtilities.h"

#include <string>

// Lists a document's global values by name and keeps that list in step with them by listening for
// renames and destruction. The static part is a registry of scopes by document key, in which key 0
// holds the null scope that answers for unknown keys. Each change updates the map first and
// notifies afterwards, because namespaces look names up again while they handle the notice. Values
// are held by plain pointer, and the dying notice is what removes a destroyed one.
zo_CGlobalValueScope::~zo_CGlobalValueScope() = default;

zo_CGlobalValueScope::Registry& zo_CGlobalValueScope::PrivRegistry()
{
    static Registry sRegistry = [] {
        Registry registry;
        // Built once, on first use, so GetNullScope can rely on this entry existing.
        registry[0] = std::make_unique<zo_CNullGlobalScope>();
        return registry;
    }();
    return sRegistry;
}

zo_CGlobalValueScope& zo_CGlobalValueScope::GetNullScope() { return *PrivRegistry()[0]; }

zo_CGlobalValueScope& zo_CGlobalValueScope::FindForDocument(uint32_t iDocumentKey)
{
    Registry& registry = PrivRegistry();
    const auto found = registry.find(iDocumentKey);
    return found != registry.end() && found->second ? *found->second : GetNullScope();
}

zo_CGlobalValueScope& zo_CGlobalValueScope::CreateForDocument(uint32_t iDocumentKey)
{
    auto& slot = PrivRegistry()[iDocumentKey];
    if (iDocumentKey == 0 && slot)
        return *slot;
    // Assigning over an existing entry destroys the old scope, so no reference to a key's scope
    // may be kept across this call.
    slot = std::make_unique<zo_CGlobalValueScope>();
    return *slot;
}

void zo_CGlobalValueScope::DestroyForDocument(uint32_t iDocumentKey)
{
    if (iDocumentKey != 0)
        PrivRegistry().erase(iDocumentKey);
}

void zo_CGlobalValueScope::AddGlobal(zo_CGlobalValue& iValue)
{
    ListenTo(iValue, zan_kNotifierDyingCode);
    ListenTo(iValue, zan_kNameChangedCode);
    // Keys match exactly, so Speed and speed get separate entries, while an equal name has its
    // pointer replaced.
    mGlobals[iValue.GetName()] = &iValue;
    BroadcastCode(zo_kGlobalAddedCode);
}

void zo_CGlobalValueScope::RemoveGlobal(zo_CGlobalValue& iValue)
{
    StopListeningToAll(iValue);
    // Searches by pointer, not by name, so the right entry goes even when another value's name
    // differs only in case.
    for (auto entry = mGlobals.begin(); entry != mGlobals.end(); ++entry) {
        if (entry->second == &iValue) {
            mGlobals.erase(entry);
            break;
        }
    }
    BroadcastCode(zo_kGlobalRemovedCode);
}

bool zo_CGlobalValueScope::HasName(const zan_CString& iName) const { return Find(iName) != nullptr; }

zo_CGlobalValue* zo_CGlobalValueScope::Find(const zan_CString& iName) const
{
    // Since case is ignored, the map's own find can't serve and the scan is linear. With Speed and
    // speed both listed, either spelling finds Speed, which sorts first.
    for (const auto& [name, value] : mGlobals)
        if (zan_EqualNoCase(name, iName))
            return value;
    return nullptr;
}

bool zo_CGlobalValueScope::IsNameFree(const zo_CGlobalValue& iValue, const zan_CString& iName) const
{
    const zo_CGlobalValue* found = Find(iName);
    // A value may keep its own name or change just its case: Speed may become SPEED.
    return !found || found == &iValue;
}

void zo_CGlobalValueScope::ForEachGlobal(const GlobalFunc& iFunc) const
{
    for (const auto& [name, value] : mGlobals)
        iFunc(name, *value);
}

void zo_CGlobalValueScope::MakeUniqueName(zan_CString& oName) const
{
    // With V1 and v2 taken the result is V3. The first gap is used, so a number freed by a removal
    // comes back.
    for (int n = 1;; ++n) {
        const zan_CString name("V" + std::to_string(n));
        if (!HasName(name)) {
            oName = name;
            return;
        }
    }
}

void zo_CGlobalValueScope::ReceiveNotification(zan_CNotification& ioNotification)
{
    zan_MNotifier* sender = ioNotification.GetSender();
    auto held = mGlobals.begin();
    while (held != mGlobals.end() && static_cast<zan_MNotifier*>(held->second) != sender)
        ++held;
    if (held == mGlobals.end())
        return;
    if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        // Nothing is broadcast here: a namespace bound to the value listens for its destruction
        // itself.
        mGlobals.erase(held);
        return;
    }
    if (ioNotification.GetCode() != zan_kNameChangedCode)
        return;
    zo_CGlobalValue* value = held->second;
    // Copied because erasing the entry below destroys the key it comes from.
    const zan_CString oldName = held->first;
    // The name may be unchanged, as when a value refuses an entry and only announces its current
    // name. The map then stays as it is, and the notice goes out with equal old and new names.
    if (!(held->first == value->GetName())) {
        mGlobals.erase(held);
        mGlobals[value->GetName()] = value;
    }
    // The names go with the notice, for formula texts that no namespace of theirs renames.
    const zan_CString newName = value->GetName();
    zo_CNamespaceNotification renamed(zo_kGlobalRenamedCode, oldName.CStr(), newName.CStr());
    Notify(renamed);
}
