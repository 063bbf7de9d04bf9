// The global values of one document by name, and the program-wide registry of document scopes.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class zo_CGlobalValue;

/**
 * A document's global values (not owned) in the byte order of the names they were entered under;
 * lookups ignore case and find the first match in that order. Follows renames and destruction of its
 * values and tells the document's global namespaces with 'GVva', 'GVvr' and 'GVnc'.
 */
class zo_CGlobalValueScope : public zan_MReceiver, public zan_MNotifier {
public:
    using GlobalFunc = std::function<void(const zan_CString& iName, zo_CGlobalValue& iValue)>;

    zo_CGlobalValueScope() = default;
    ~zo_CGlobalValueScope() override;

    /** The scope of a document; an unknown key answers the null scope (never null). */
    [[nodiscard]] static zo_CGlobalValueScope& FindForDocument(uint32_t iDocumentKey);
    /** A new empty scope for the key (replacing one that was there). */
    static zo_CGlobalValueScope& CreateForDocument(uint32_t iDocumentKey);
    /** Deletes the key's scope; the null scope of key 0 stays. */
    static void DestroyForDocument(uint32_t iDocumentKey);
    [[nodiscard]] static zo_CGlobalValueScope& GetNullScope();

    virtual void AddGlobal(zo_CGlobalValue& iValue);
    virtual void RemoveGlobal(zo_CGlobalValue& iValue);
    [[nodiscard]] bool HasName(const zan_CString& iName) const;
    [[nodiscard]] zo_CGlobalValue* Find(const zan_CString& iName) const;
    [[nodiscard]] bool IsNameFree(const zo_CGlobalValue& iValue, const zan_CString& iName) const;
    void ForEachGlobal(const GlobalFunc& iFunc) const;
    /** "V" and the first number from 1 whose name is not taken (ignoring case). */
    void MakeUniqueName(zan_CString& oName) const;

    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    using Registry = std::map<uint32_t, std::unique_ptr<zo_CGlobalValueScope>>;
    static Registry& PrivRegistry();

    std::map<zan_CString, zo_CGlobalValue*> mGlobals;
};

/** The scope of key 0: lists nothing. */
class zo_CNullGlobalScope : public zo_CGlobalValueScope {
public:
    void AddGlobal(zo_CGlobalValue& /*iValue*/) override {}
};
