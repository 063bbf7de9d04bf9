// zo_CTitleBarButtonView: the collection frame's title bar, with a text button at its right end.
#include "zo_CTitleBarButtonView.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/text/zan_CTextButtonView.h"

// Adds a text button to the title bar and keeps it against the right end. CreateSubViews makes the
// button empty and hidden and connects it to the receiver, if there is one; SetButtonTitle later
// names and shows it. A refresh, move or resize runs the base class first and then places the
// button again.
zo_CTitleBarButtonView::zo_CTitleBarButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               zan_MReceiver* iReceiver, std::uint32_t iId,
                                               zan_CComponent* iComponent)
    : zo_CTitleBarView(iSuperView, iBounds, iId, iComponent), mReceiver(iReceiver) {}

zo_CTitleBarButtonView::~zo_CTitleBarButtonView() = default;

void zo_CTitleBarButtonView::CreateSubViews() {
    zo_CTitleBarView::CreateSubViews();
    // The base class runs on every call, but the button is made and connected only once.
    if (mButton != nullptr)
        return;
    mButton = new zan_CTextButtonView(this, zan_SRect(0, 0, 0, 0), 0, zan_CString());
    mButton->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindWidthFixed | zan_kBindHeightFixed);
    mButton->SetShown(false);
    if (mReceiver != nullptr)
        mReceiver->ListenTo(mButton, zan_kViewChangedCode);
    LayoutButton();
}

void zo_CTitleBarButtonView::SetButtonTitle(const zan_CString& iTitle) {
    // A title set before CreateSubViews is dropped, not kept for later.
    if (mButton == nullptr)
        return;
    mButton->SetTitle(iTitle);
    mButton->SetShown(!iTitle.IsEmpty());
    // The width follows the title, so a new title also moves the left edge.
    LayoutButton();
}

void zo_CTitleBarButtonView::LayoutButton() {
    if (mButton == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    // In a bar of 200 by 20, a title 50 wide puts the button at (149, 1) with a size of 50 by 18,
    // ending at 199.
    const double width = mButton->GetTitleWidth();
    (void)mButton->SetOrigin(zan_SPoint(size.h - width - 1.0, 1.0));
    mButton->SetSize(zan_SPoint(width, size.v - 2.0));
}

void zo_CTitleBarButtonView::RefreshDataSource() {
    zo_CTitleBarView::RefreshDataSource();
    LayoutButton();
}

void zo_CTitleBarButtonView::OriginChanged(const zan_SPoint& iOldOrigin) {
    zo_CTitleBarView::OriginChanged(iOldOrigin);
    LayoutButton();
}

void zo_CTitleBarButtonView::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CTitleBarView::SizeChanged(iOldSize);
    LayoutButton();
}
