// The namespace of a document's global values and the literals true and false.
#pragma once

#include "zo_CNamespace.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

class zo_CGlobalValue;
class zo_CGlobalValueScope;

/**
 * Resolves "true" and "false" (ignoring case) and the global values of the document's scope. Keeps
 * its identifiers bound as values come, go and get renamed: renames send 'IdNC' per identifier before
 * it takes the new name; a bound value's change and any rebinding send 'NSdc'.
 */
class zo_CGlobalNamespace : public zo_CNamespace, public zan_MNotifier, public zan_MReceiver {
public:
    /** The identifier of a global value (not owned). */
    class CGlobal : public CIdentifier {
    public:
        CGlobal(const zan_CString& iName, zo_CGlobalValue* iValue) : CIdentifier(iName), mValue(iValue) {}
        /** False while the identifier keeps its value under a name that resolves to something else. */
        [[nodiscard]] bool IsRebindable() const override { return !mKept; }
        [[nodiscard]] bool IsSameAs(const CIdentifier& iOther) const override;
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {255, 0, 255}; }
        [[nodiscard]] zo_CGlobalValue* GetValue() const { return mValue; }
        [[nodiscard]] bool IsKept() const { return mKept; }
        void SetKept(bool iKept) { mKept = iKept; }

    private:
        zo_CGlobalValue* mValue;
        bool mKept = false;
    };

    explicit zo_CGlobalNamespace(uint32_t iDocumentKey);
    zo_CGlobalNamespace(const zo_CGlobalNamespace& iOther);
    ~zo_CGlobalNamespace() override;

    [[nodiscard]] zo_CGlobalNamespace* Clone() const override { return new zo_CGlobalNamespace(*this); }
    [[nodiscard]] zan_MNotifier* AsNotifier() override { return this; }

    void OnIdentifierAdded(CIdentifier& iIdentifier) override;
    void OnIdentifierRemoved(CIdentifier& iIdentifier) override;
    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveConstant(const zan_CString& iName) override;
    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveGlobal(const zan_CString& iName) override;

    /**
     * The base's rebinding, except for identifiers that follow a renamed global value into a name that
     * something else resolves to here (an attribute, say): they stay bound to the value while the scope
     * lists it under their name.
     */
    bool RebindIdentifiers() override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /**
     * Sends 'IdNC' (with the entry's index) for, then renames, every global identifier whose value has
     * another name now; an identifier whose new name resolves to something else keeps its value.
     */
    virtual void PropagateRenames();

    /** The global value of a CGlobal identifier; null for any other. */
    [[nodiscard]] static zo_CGlobalValue* GetGlobalOf(const CIdentifier& iIdentifier);

protected:
    /** Rebinds and sends 'NSdc' when that changed something. */
    void RebindAndNotify();

private:
    void PrivListenToScope();
};
