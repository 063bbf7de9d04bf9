// The notification that carries a change of case data, and the codes of the case-data vocabulary.
#pragma once

#include "app/data/zo_CThingNotification.h"
#include "app/data/zo_DataCodes.h"

#include "framework/core/zan_UFourCC.h"

#include <typeinfo>

/**
 * A range (first, count, extra 0), attribute (first -1, count 0, extra -1) or flag notification of the
 * case-data graph, in the sender's case indices.
 */
class zo_CCaseDataNotification : public zo_CThingNotification {
public:
    zo_CCaseDataNotification(uint32_t iCode, int32_t iFirst, int32_t iCount, int32_t iExtra = 0)
        : zo_CThingNotification(iCode), mFirst(iFirst), mCount(iCount), mExtra(iExtra) {}
    zo_CCaseDataNotification(uint32_t iCode, const zo_CAttributeReference& iAttribute)
        : zo_CThingNotification(iCode, iAttribute), mFirst(-1), mCount(0), mExtra(-1) {}
    zo_CCaseDataNotification(uint32_t iCode, bool iFlag)
        : zo_CThingNotification(iCode, iFlag), mFirst(iFlag ? 1 : 0), mCount(0), mExtra(-1) {}
    zo_CCaseDataNotification(const zo_CCaseDataNotification&) = default;

    /** The notification as a case-data one, or null: this exact class is told without a cast's search. */
    [[nodiscard]] static zo_CCaseDataNotification* From(zan_CNotification& iNotification) {
        if (typeid(iNotification) == typeid(zo_CCaseDataNotification))
            return static_cast<zo_CCaseDataNotification*>(&iNotification);
        return dynamic_cast<zo_CCaseDataNotification*>(&iNotification);
    }
    [[nodiscard]] static const zo_CCaseDataNotification* From(const zan_CNotification& iNotification) {
        return From(const_cast<zan_CNotification&>(iNotification));
    }

    [[nodiscard]] int32_t GetFirst() const { return mFirst; }
    [[nodiscard]] int32_t GetCount() const { return mCount; }
    [[nodiscard]] int32_t GetExtra() const { return mExtra; }
    void SetFirstAndExtra(int32_t iFirst, int32_t iExtra) {
        mFirst = iFirst;
        mExtra = iExtra;
    }

    /**
     * For a change of values, the attributes whose stored values changed (null ones left out); a change
     * naming none may be of any attribute. Formula columns reading them are not named.
     */
    void SetChangedAttributes(const zo_CAttribute* iFirst, const zo_CAttribute* iSecond = nullptr) {
        mChanged[0] = iFirst;
        mChanged[1] = iSecond;
    }
    /** Takes over the attributes the other notification names as changed. */
    void SetChangedAttributesOf(const zo_CCaseDataNotification& iOther) {
        mChanged[0] = iOther.mChanged[0];
        mChanged[1] = iOther.mChanged[1];
    }
    [[nodiscard]] bool NamesChangedAttributes() const { return mChanged[0] || mChanged[1]; }
    [[nodiscard]] const zo_CAttribute* GetChangedAttribute(int32_t iWhich) const {
        return iWhich == 0 || iWhich == 1 ? mChanged[iWhich] : nullptr;
    }

private:
    int32_t mFirst;
    int32_t mCount;
    int32_t mExtra;
    const zo_CAttribute* mChanged[2] = {nullptr, nullptr};
};
