// The selected cases of a collection.
#pragma once

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>

/**
 * The set of a collection's selected cases, in collection case indices. Every change is announced as one
 * 'Tslc' over the span it may touch; insertions, removals and replaced attributes announced by the
 * collection move or drop selected indices silently. Not streamed.
 */
class zo_CCollectionSelection : public zan_MNotifier, public zan_MReceiver {
public:
    /** Empty; listens to the collection for 'Ccin', 'Ccrm', 'Ccmv' and 'Cacr'. */
    explicit zo_CCollectionSelection(zan_MNotifier& iCollection);
    zo_CCollectionSelection(const zo_CCollectionSelection&) = delete;
    zo_CCollectionSelection& operator=(const zo_CCollectionSelection&) = delete;
    ~zo_CCollectionSelection() override;

    [[nodiscard]] bool IsEmpty() const { return mSelected.IsEmpty(); }
    [[nodiscard]] int32_t GetCount() const { return mSelected.Count(); }
    [[nodiscard]] bool Contains(int32_t iCase) const { return mSelected.Contains(iCase); }
    /** The smallest selected index; -1 when none. */
    [[nodiscard]] int32_t GetFirst() const { return IsEmpty() ? -1 : mSelected.First(); }
    /** Adds first..last and announces 'Tslc'(first, last - first + 1), also when nothing changed. */
    void Select(int32_t iFirst, int32_t iLast);
    void Deselect(int32_t iFirst, int32_t iLast);
    /** Announces the old span; nothing when nothing was selected. */
    void Clear();
    /** Replaces the selection and announces the span of the old and the new one. The end value stays -1. */
    void SetSelection(const zan_CRunSet& iRuns);
    [[nodiscard]] const zan_CRunSet& GetRunSet() const { return mSelected; }

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** ReceiveNotification of a 'Ccin' the collection tells it of directly; an empty selection has nothing
     * to move. */
    void HearCasesInserted(zan_CNotification& ioNotification) {
        if (!mSelected.IsEmpty())
            ReceiveNotification(ioNotification);
    }

private:
    void PrivNotify(uint32_t iCode, int32_t iFirst, int32_t iCount);

    zan_CRunSet mSelected;
};
