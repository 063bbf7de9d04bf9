// zo_CTitleBarPopupView: a title bar with a pop-up menu view at its right end.
#include "zo_CTitleBarPopupView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"

// Adds a pop-up to the plain title bar, built once in CreateSubViews and placed by LayoutPopup.
// The first rectangle is provisional: a refresh of the data source, or the pop-up's own
// text-changed notification, measures the pop-up again and moves it against the right edge.
zo_CTitleBarPopupView::zo_CTitleBarPopupView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                             std::uint32_t iId, zan_CComponent* iComponent)
    : zo_CTitleBarView(iSuperView, iBounds, iId, iComponent) {}

zo_CTitleBarPopupView::~zo_CTitleBarPopupView() = default;

void zo_CTitleBarPopupView::CreateSubViews() {
    zo_CTitleBarView::CreateSubViews();
    if (mPopup != nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    mPopup = new zan_CPopupMenuView(this, zan_SRect(size.h - 100.0, 0.0, size.h, GetTitleBarHeight() - 1.0),
                                    0, zan_CString(), 100);
    mPopup->SetBinding(zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindBottomFollows |
                       zan_kBindWidthFixed);
    ListenTo(mPopup, zan_kPopupMenuTextChanged);
}

void zo_CTitleBarPopupView::LayoutPopup() {
    if (mPopup == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    zan_SPoint preferred;
    // The preferred width follows the current text, so it is asked for on each layout. In a bar
    // 300 wide and 22 high, a preferred width of 80 gives origin (219, 1) and size 80 by 20.
    mPopup->GetPreferredSize(preferred);
    (void)mPopup->SetOrigin(zan_SPoint(size.h - preferred.h - 1.0, 1.0));
    mPopup->SetSize(zan_SPoint(preferred.h, size.v - 2.0));
}

void zo_CTitleBarPopupView::RefreshDataSource() {
    zo_CTitleBarView::RefreshDataSource();
    LayoutPopup();
}

void zo_CTitleBarPopupView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kPopupMenuTextChanged)
        LayoutPopup();
}
