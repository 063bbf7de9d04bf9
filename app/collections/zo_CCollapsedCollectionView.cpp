// zo_CCollapsedCollectionView: the collapsed form of a collection frame.
#include "zo_CCollapsedCollectionView.h"

#include "zo_CCollectionContent.h"
#include "zo_CCollectionOrigin.h"
#include "zo_CCorralView.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/shell/windows/zo_CThingAppearanceView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CIcon.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_UWindowHelpers.h"

// Shows a collapsed collection as an icon that follows its cases and origin, and passes drops on
// to the corral. The constructor registers for case changes at the filter and for origin changes
// at the content, and ReceiveNotification answers both with UpdateIcon. The three pointers are
// borrowed: a dying notice clears them, and the other methods test for null before using them. The
// view starts with the empty icon, and UpdateIcon sets the fitting one.
zo_CCollapsedCollectionView::zo_CCollapsedCollectionView(zan_CSuperView* iFrame, const zan_SRect& iBounds,
                                                         zan_CComponent* iComponent, zo_CCorralView* iCorral,
                                                         zo_CCaseDataFilter* iFilter,
                                                         zo_CCollectionContent* iContent)
    : zo_CCollapsedView(iFrame, iBounds, 0, kEmptyIcon, iComponent), mCorral(iCorral), mFilter(iFilter),
      mContent(iContent) {
    if (mFilter != nullptr) {
        // 'Csch' too: a wholesale change (an undo giving other cases back) can fill or empty the box.
        for (std::uint32_t code :
             {zo_kCasesInserted, zo_kCasesRemoved, zo_kAttributesReplaced, zo_kSourceChanged})
            ListenTo(mFilter, code);
        ListenTo(mFilter, zan_kNotifierDyingCode);
    }
    if (mContent != nullptr) {
        ListenTo(mContent, zo_kOriginChanged);
        ListenTo(mContent, zan_kNotifierDyingCode);
    }
}

zo_CCollapsedCollectionView::~zo_CCollapsedCollectionView() {
    StopListeningToAllNotifiers();
}

// Counts the collection's cases, not the filter's, so a filter that hides all of 5 cases still
// gives the full icon. Without a content the result is the empty icon.
std::int32_t zo_CCollapsedCollectionView::GetIconId() const {
    return mContent != nullptr && mContent->GetCollection().GetCaseCount() > 0 ? kFullIcon : kEmptyIcon;
}

void zo_CCollapsedCollectionView::UpdateIcon() {
    zo_CThingAppearanceView* view = GetAppearanceView();
    if (view == nullptr)
        return;
    // With no content there is no origin to ask, so the registry supplies the icon; otherwise the
    // origin alone decides and GetIconId is not used.
    if (mContent == nullptr) {
        view->SetIcon(zo_CIconRegistry::Instance().GetIcon(GetIconId(), 0));
        return;
    }
    zan_CIcon icon;
    mContent->GetOrigin().GetCollectionIcon(icon);
    view->SetIcon(icon);
}

bool zo_CCollapsedCollectionView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // A third quick click counted as 3 also lands here and sends the command again.
    if (iEvent.GetClickCount() >= 2) {
        zan_SendCommand(GetWindowHandle(), zo_CCorralView::kInspectCommand);
        return true;
    }
    return zo_CCollapsedView::DoMouseDown(iEvent);
}

void zo_CCollapsedCollectionView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zan_kNotifierDyingCode:
        // The cast selects the content's notifier base, whose address can differ from that of the
        // whole object, so that like is compared with like.
        if (ioNotification.GetSender() == static_cast<zan_MNotifier*>(mContent)) {
            mContent = nullptr;
            // This view does not listen to the corral, so its pointer is dropped together with the
            // content's; from then on drops are refused.
            mCorral = nullptr;
        }
        if (ioNotification.GetSender() == static_cast<zan_MNotifier*>(mFilter))
            mFilter = nullptr;
        // Dying notices end here and do not reach the base class; codes not listed in this switch
        // do.
        return;
    case zo_kOriginChanged:
    case zo_kAttributesReplaced:
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kSourceChanged:
        UpdateIcon();
        return;
    default:
        zo_CCollapsedView::ReceiveNotification(ioNotification);
    }
}

void zo_CCollapsedCollectionView::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    if (mCorral != nullptr)
        mCorral->GetAcceptedFormats(oFormats);
}

bool zo_CCollapsedCollectionView::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                               std::uint32_t& oCode) {
    return mCorral != nullptr && mCorral->CanAcceptAny(ioClient, iIndex, oCode);
}

std::uint32_t zo_CCollapsedCollectionView::GetDropEffect(zan_CDragClient& ioClient,
                                                         const zan_SPoint& iPoint) {
    return mCorral != nullptr ? mCorral->GetDropEffect(ioClient, iPoint) : 0;
}

std::uint32_t zo_CCollapsedCollectionView::Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    if (mCorral == nullptr)
        return 0;
    // The point is a window point already; the corral converts it to its own coordinates.
    return mCorral->Drop(ioClient, iPoint);
}
