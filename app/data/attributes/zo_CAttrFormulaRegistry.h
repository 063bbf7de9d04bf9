// The registry of a collection's formula attributes.
#pragma once

#include "framework/core/zan_MReceiver.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "framework/core/zan_CString.h"

class zan_MNotifier;
class zo_CAttribute;
class zo_CCaseDataNode;
class zo_MAttributeOwner;

/**
 * Knows the case attributes and own thing attributes of a collection whose formulas are in force and keeps
 * them current: a case change marks that row stale in the formula columns of the case's holder; a column whose
 * formula reads the changed attribute within an aggregate (directly or through other formulas), or reads such
 * a column, goes wholly stale instead (every column with an aggregate when the collection did not name the
 * changed attributes, as for insertions and removals); a formula change marks everything
 * stale and announces one 'Ccvl' over all cases (at the end of an open bracket). Columns compute stale rows
 * when read. Listens to the collection ahead of every later subscriber.
 */
class zo_CAttrFormulaRegistry : public zan_MReceiver {
public:
    /** A registry with no collection: it keeps entries only. */
    zo_CAttrFormulaRegistry() = default;
    /** Listens to the collection for 'NSen', 'Tafc', 'Ccin', 'Ccrm' and 'Ccvl', and to its own-attributes
     * thing. */
    zo_CAttrFormulaRegistry(int32_t iDocumentKey, zo_CCaseDataNode* iCollection,
                            zan_MNotifier* iOwnAttributes);
    zo_CAttrFormulaRegistry(const zo_CAttrFormulaRegistry&) = delete;
    zo_CAttrFormulaRegistry& operator=(const zo_CAttrFormulaRegistry&) = delete;
    ~zo_CAttrFormulaRegistry() override;

    /** Enters a case or thing attribute once, when its formula exists and is not empty. */
    virtual void Register(zo_CAttribute* iAttribute);
    /** Removes the attribute's entry; nothing when it has none. */
    virtual void Unregister(zo_CAttribute* iAttribute);
    [[nodiscard]] bool IsRegistered(const zo_CAttribute* iAttribute) const;
    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mEntries.size()); }
    [[nodiscard]] bool HasAnyAggregate() const { return mAnyAggregate; }
    [[nodiscard]] int32_t GetDocumentKey() const { return mDocumentKey; }

    /** Every formula column goes stale and drops its cached aggregate results. */
    void RecomputeAll();
    /** The collection's cases first .. first + count - 1 go stale in their holders' formula columns. */
    void RecomputeRange(int32_t iFirst, int32_t iCount);
    /** Every formula compiles again, then RecomputeAll, then the collection announces 'Ccvl' over all its
     * cases. */
    void RecompileAll();
    /**
     * Names the attributes whose values the collection's next 'Ccvl' announces as changed (null ones are
     * left out); with none, that announcement counts as a change of any attribute. The first 'Ccvl' heard
     * forgets them.
     */
    void SetChangedAttributes(const zo_CAttribute* iFirst, const zo_CAttribute* iSecond = nullptr);

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** ReceiveNotification of a 'Ccin' the collection tells it of directly; none without formulas. */
    void HearCasesInserted(zan_CNotification& ioNotification) {
        if (!mEntries.empty() || mAnyAggregate)
            ReceiveNotification(ioNotification);
    }
    /** ReceiveNotification of a 'Ccvl' the collection tells it of directly; without formulas and with no
        announcement due, only the changed attributes named are forgotten. */
    void HearValuesChanged(zan_CNotification& ioNotification) {
        if (!mEntries.empty() || mAnyAggregate || mPending)
            ReceiveNotification(ioNotification);
        else
            mChanged = {nullptr, nullptr};
    }

private:
    struct SEntry {
        zo_CAttribute* mAttribute;
        bool mHasAggregate;
    };
    void PrivAnnounce();
    /** After a change of the attributes named (of any when empty) in cases first .. first + count - 1. */
    void PrivRecomputeAfterChange(const std::vector<zan_CString>& iChanged, int32_t iFirst, int32_t iCount);

    int32_t mDocumentKey = 0;
    zo_CCaseDataNode* mCollection = nullptr;
    zan_MNotifier* mOwnAttributes = nullptr;
    std::multimap<const zo_MAttributeOwner*, SEntry> mEntries;
    // The attributes the next 'Ccvl' changes, as SetChangedAttributes named them; alive until it is heard.
    std::array<const zo_CAttribute*, 2> mChanged = {nullptr, nullptr};
    bool mAnyAggregate = false;
    bool mPending = false;
    bool mAnnouncing = false;
};
