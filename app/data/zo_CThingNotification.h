// The notification of things and case data: a code, an attribute reference and a flag.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"

#include <optional>

/** A notification about an attribute (or none) with a yes/no payload; the sender is set on broadcast. */
class zo_CThingNotification : public zan_CNotification {
public:
    explicit zo_CThingNotification(uint32_t iCode) : zan_CNotification(iCode) {}
    zo_CThingNotification(uint32_t iCode, const zo_CAttributeReference& iAttribute)
        : zan_CNotification(iCode), mAttribute(iAttribute) {}
    zo_CThingNotification(uint32_t iCode, bool iFlag) : zan_CNotification(iCode), mFlag(iFlag) {}
    zo_CThingNotification(const zo_CThingNotification&) = default;

    /** The attribute the notification is about; the empty reference when it names none. */
    [[nodiscard]] const zo_CAttributeReference& GetAttribute() const {
        return mAttribute ? *mAttribute : PrivNoAttribute();
    }
    [[nodiscard]] bool GetFlag() const { return mFlag; }
    /** For a rename ('Tanc'), the name the attribute had before; empty otherwise. */
    [[nodiscard]] const zan_CString& GetOldName() const { return mOldName ? *mOldName : PrivNoName(); }
    void SetOldName(const zan_CString& iName) { mOldName = iName; }

private:
    static const zo_CAttributeReference& PrivNoAttribute() {
        static const zo_CAttributeReference sNone;
        return sNone;
    }
    static const zan_CString& PrivNoName() {
        static const zan_CString sNone;
        return sNone;
    }

    // Only an attribute notification holds one: range notices, made for every change of cases, make none.
    std::optional<zo_CAttributeReference> mAttribute;
    bool mFlag = false;
    // Only a rename holds one, so that the other notices make and destroy no string.
    std::optional<zan_CString> mOldName;
};
