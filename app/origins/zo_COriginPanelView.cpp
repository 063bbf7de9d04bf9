// zo_COriginPanelView: the base of the inspector tabs an origin adds.
#include "zo_COriginPanelView.h"

#include "app/collections/zo_CCollectionOrigin.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_MCommandOwner.h"

// Links an inspector tab to its origin and, through that origin, to the collection. The lock test
// goes through the virtual GetOrigin, so a subclass that overrides it decides which collection
// counts, while changed settings are reported to the command owner instead. The host is only
// stored here.
zo_COriginPanelView::zo_COriginPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         zo_CCollectionOrigin* iOrigin, void* iHost)
    : zan_CSuperView(iSuperView, iBounds, 0), mHost(iHost), mOrigin(iOrigin) {}

zo_COriginPanelView::~zo_COriginPanelView() = default;

bool zo_COriginPanelView::IsCollectionLocked() const {
    const zo_CCollectionOrigin* origin = GetOrigin();
    if (origin == nullptr || origin->GetCollection() == nullptr)
        return true;
    return origin->GetCollection()->IsLocked();
}

void zo_COriginPanelView::MarkSettingChanged() const {
    if (zan_MCommandOwner* owner = GetCommandOwner())
        owner->SetChanged();
}
