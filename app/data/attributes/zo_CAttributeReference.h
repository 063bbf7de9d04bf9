// A reference to an attribute by name, list and object.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

class zo_CAttribute;
class zo_CAttributeList;

/**
 * Names an attribute by its name, the list that holds it and the attribute itself. Streamed as the name
 * alone ('AtRf' level) and resolved again by name through the owner after reading. Equality compares the
 * list and the attribute, never the names.
 */
class zo_CAttributeReference : public zan_MStreamable {
public:
    zo_CAttributeReference() = default;
    explicit zo_CAttributeReference(const zan_CString& iName) : mName(iName) {}
    /** Both pointers set; the name taken from the attribute when there is one. */
    zo_CAttributeReference(zo_CAttributeList* iList, zo_CAttribute* iAttribute);
    zo_CAttributeReference(const zo_CAttributeReference&) = default;
    zo_CAttributeReference& operator=(const zo_CAttributeReference&) = default;

    ZAN_STREAMABLE_CLASS(zo_CAttributeReference, zan_MStreamable, zan_FourCC("AtRf"))

    [[nodiscard]] zo_CAttribute* GetAttribute() const { return mAttribute; }
    [[nodiscard]] zo_CAttributeList* GetList() const { return mList; }
    [[nodiscard]] bool IsInList(const zo_CAttributeList* iList) const { return mList == iList; }
    [[nodiscard]] bool IsResolved() const { return mList != nullptr && mAttribute != nullptr; }
    void GetName(zan_CString& oName) const { oName = mName; }
    [[nodiscard]] const zan_CString& Name() const { return mName; }
    /** Takes the attribute's current name when the two are spelled differently, if only in case. */
    void SyncName();
    void Unresolve() {
        mList = nullptr;
        mAttribute = nullptr;
    }
    [[nodiscard]] bool operator==(const zo_CAttributeReference& iOther) const {
        return mList == iOther.mList && mAttribute == iOther.mAttribute;
    }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    zan_CString mName;
    zo_CAttributeList* mList = nullptr;
    zo_CAttribute* mAttribute = nullptr;
};
