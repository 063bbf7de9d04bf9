// The text nugget that shows one global value and keeps its binding across streaming.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/text/zan_CTextNugget.h"

#include <cstdint>
#include <memory>

class zo_CGlobalValue;

/**
 * A text nugget bound to a global value (not owned). It listens to the value for its destruction and
 * refreshes its text on every change it listens to, broadcasting 'NUcO' each time; a destroyed value
 * leaves the text "<deleted>" and the nugget unbound for good. Level 'GVNB': the bound value's name,
 * empty when unbound; a read name waits for ResolvePendingName. Editable and disabled when made.
 */
class zo_CGlobalValueNuggetBase : public zan_CTextNugget, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zo_CGlobalValueNuggetBase, zan_CTextNugget, zan_FourCC("GVNB"))
public:
    zo_CGlobalValueNuggetBase();
    ~zo_CGlobalValueNuggetBase() override;

    [[nodiscard]] zo_CGlobalValue* GetGlobalValue() const { return mGlobalValue; }
    /** Binds the value (null unbinds), listening for its destruction, and refreshes the text. */
    virtual void SetGlobalValue(zo_CGlobalValue* iValue);
    /**
     * When unbound with a name read from a stream: binds the document's global value of that name (none
     * when absent) and forgets the name.
     */
    virtual void ResolvePendingName(uint32_t iDocumentKey);
    [[nodiscard]] const zan_CString* GetPendingName() const { return mPendingName.get(); }

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    zo_CGlobalValue* mGlobalValue = nullptr;
    std::unique_ptr<zan_CString> mPendingName;
};
