// The frame base of table-shaped analysis components.
#include "zo_CAnalysisTableFrame.h"

#include "zo_CAnalysisTableComponent.h"
#include "zo_CAnalysisTableContent.h"
#include "zo_CMTNode.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/shell/windows/zo_CTextTitleBarView.h"
#include "app/shell/windows/zo_CTitleBarView.h"

// Ties a window frame to its table component and content, builds the title bar and table views,
// and keeps the title bar on the node's current source. The link is made on first need by
// PrivAttach(), which the getters and CreateSubViews() call, and which also starts the listening.
// Notifications then either clear the link when the content dies or move the title bar to another
// source.
zo_CAnalysisTableFrame::zo_CAnalysisTableFrame(zan_HWND iWindow) : zo_CFilteredFrame(iWindow) {}

zo_CAnalysisTableFrame::zo_CAnalysisTableFrame(zan_CComponent& iComponent, zan_HWND iWindow,
                                               const zan_SRect& iBounds)
    : zo_CFilteredFrame(iComponent, iWindow, iBounds) {}

zo_CAnalysisTableFrame::~zo_CAnalysisTableFrame() {
    StopListeningToAllNotifiers();
}

void zo_CAnalysisTableFrame::PrivAttach() const {
    if (mComponent != nullptr)
        return;
    mComponent = dynamic_cast<zo_CAnalysisTableComponent*>(GetContainerEntry());
    mContent = mComponent ? mComponent->GetTableContent() : nullptr;
    // Both pointers are set or both are null, so a set mComponent implies a content. After a
    // failure the next call tries again.
    if (mContent == nullptr) {
        mComponent = nullptr;
        return;
    }
    // The getters that attach are const, but registering as a listener changes the frame.
    auto* self = const_cast<zo_CAnalysisTableFrame*>(this);
    self->ListenTo(mContent, zan_kBracketEndCode);
    self->ListenTo(mContent, zan_kNotifierDyingCode);
    // The title bar's icon names the collection the node reads: it follows the node to a new one.
    self->ListenTo(&mContent->GetTableNode(), zo_kSourceAttached);
    self->ListenTo(&mContent->GetTableNode(), zo_kSourceRemoved);
}

void zo_CAnalysisTableFrame::PrivFollowSource() {
    // A source may change before CreateSubViews() has made the title bar; there is nothing to
    // update then.
    if (mTitleView != nullptr && mComponent != nullptr)
        mTitleView->FollowDataSource(mComponent, mComponent->GetDataSource());
}

zo_CAnalysisTableComponent* zo_CAnalysisTableFrame::GetTableComponent() const {
    PrivAttach();
    return mComponent;
}

zo_CAnalysisTableContent* zo_CAnalysisTableFrame::GetTableContent() const {
    PrivAttach();
    return mContent;
}

zo_CCaseDataFilter* zo_CAnalysisTableFrame::GetFilter() const {
    zo_CAnalysisTableContent* content = GetTableContent();
    return content ? &content->GetTableNode() : nullptr;
}

void zo_CAnalysisTableFrame::CreateSubViews() {
    // Attaching comes first because the title bar below is given mComponent.
    PrivAttach();
    zo_CFilteredFrame::CreateSubViews();
    if (mTitleView == nullptr) {
        zan_SPoint size;
        GetSize(size);
        zan_CString kind;
        if (zan_CComponent* component = GetContainerEntry())
            component->GetKindName(kind);
        mTitleView =
            new zo_CTextTitleBarView(this, zan_SRect(0, 0, size.h, zo_CTitleBarView::GetTitleBarHeight()),
                                     kTitleViewId, mComponent, kind);
        mTitleView->SetBinding(0x35);
    }
    MakeTableViews();
}

void zo_CAnalysisTableFrame::DrawSubViews(zan_CCanvas& ioCanvas) {
    // While the content is inside a bracket its changes are unfinished, so the subviews are not
    // drawn.
    if (zo_CAnalysisTableContent* content = GetTableContent(); content && content->IsInBracket())
        return;
    zo_CFilteredFrame::DrawSubViews(ioCanvas);
}

void zo_CAnalysisTableFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    if (mContent && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mContent)) {
        if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
            // Both pointers are cleared together, so PrivAttach() will look the component up
            // afresh and no getter returns the dying content.
            mContent = nullptr;
            mComponent = nullptr;
        }
        return;
    }
    const std::uint32_t code = ioNotification.GetCode();
    if (mContent && (code == zo_kSourceAttached || code == zo_kSourceRemoved) &&
        ioNotification.GetSender() == static_cast<const zan_MNotifier*>(&mContent->GetTableNode()))
        PrivFollowSource();
    // Source changes of the node also go on to the base class, after the title bar has followed
    // them.
    zo_CFilteredFrame::ReceiveNotification(ioNotification);
}
