// zo_CComponentFrame: the application's base of the frames of components that deal with cases.
#include "zo_CComponentFrame.h"

#include "app/shell/windows/zo_CCollapsedView.h"
#include "zo_CComponent.h"
#include "app/shell/menus/zo_CRenameDataSourceHandler.h"
#include "app/shell/menus/zo_CUpdateDynamItemHandler.h"

#include "framework/ui/zan_CMenuItemHandler.h"

#include <utility>

// Gives a frame the menu handlers that act on its component's case data and keeps them on the
// right node. The first BuildTree leads through FinishFrame to attaching them, and
// FollowDataSource later replaces the set when the component answers another node. Makers held in
// static storage, shared by the frames, supply some of the handlers, so a maker has to be
// installed before a frame attaches its set.
zo_CComponentFrame::zo_CComponentFrame(zan_HWND iWindow) : zan_COffscreenFrame(iWindow) {}

zo_CComponentFrame::zo_CComponentFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zan_COffscreenFrame(iComponent, iWindow, iBounds) {}

zo_CComponentFrame::~zo_CComponentFrame() = default;

void zo_CComponentFrame::BuildTree() {
    zan_COffscreenFrame::BuildTree();
    if (mFinished)
        return;
    // Set before the call, so that a BuildTree reached from inside FinishFrame does not attach the
    // handlers twice.
    mFinished = true;
    FinishFrame();
}

void zo_CComponentFrame::FinishFrame() {
    const auto* component = dynamic_cast<const zo_CComponent*>(GetContainerEntry());
    // Without case data at this point mHasCaseDataHandlers stays false, and FollowDataSource then
    // leaves the frame alone.
    if (component != nullptr && component->HasCaseData())
        PrivAttachCaseDataHandlers(component->GetDataSource());
    ShowThenHide();
}

void zo_CComponentFrame::FollowDataSource() {
    const auto* component = dynamic_cast<const zo_CComponent*>(GetContainerEntry());
    if (!mHasCaseDataHandlers || component == nullptr)
        return;
    zo_CCaseDataNode* node = component->GetDataSource();
    if (node == mCaseDataHandlersNode)
        return;
    // A handler is deleted only when DetachHandler reports that it was taken off. Otherwise its
    // pointer is merely forgotten here.
    for (zan_MEventHandler* handler : mCaseDataHandlers)
        if (DetachHandler(handler))
            delete handler;
    mCaseDataHandlers.clear();
    PrivAttachCaseDataHandlers(node);
}

void zo_CComponentFrame::PrivAttachCaseDataHandlers(zo_CCaseDataNode* iNode) {
    mHasCaseDataHandlers = true;
    // The node is recorded even when null: a frame finished without a source compares null with
    // the new node later and rebuilds its handlers.
    mCaseDataHandlersNode = iNode;
    zan_MCommandOwner* owner = GetCommandOwner();
    const zan_HWND window = GetWindowHandle();
    const auto attach = [this](zan_MEventHandler* iHandler) {
        mCaseDataHandlers.push_back(iHandler);
        AttachHandler(iHandler);
    };
    attach(new zo_CRenameDataSourceHandler(window, owner, iNode));
    // Made before the dynamic item's handler but attached after it, so the order of attachment is
    // rename, dynamic item, new cases, lock.
    std::unique_ptr<zan_CMenuItemHandler> newCases = MakeNewCasesHandler(window, owner, iNode);
    attach(new zo_CUpdateDynamItemHandler(iNode, this));
    if (newCases)
        attach(newCases.release());
    // An empty maker is skipped, since calling an empty std::function throws. A maker may also
    // answer null, which attaches nothing.
    if (const LockHandlerMaker& maker = PrivLockHandlerMaker())
        if (std::unique_ptr<zan_CMenuItemHandler> lock = maker(owner, iNode))
            attach(lock.release());
}

zo_CComponentFrame::LockHandlerMaker& zo_CComponentFrame::PrivLockHandlerMaker() {
    // Constructed on the first call, so a maker can be installed before any frame exists.
    static LockHandlerMaker sMaker;
    return sMaker;
}

void zo_CComponentFrame::SetLockHandlerMaker(LockHandlerMaker iMaker) {
    PrivLockHandlerMaker() = std::move(iMaker);
}

std::unique_ptr<zan_CMenuItemHandler> zo_CComponentFrame::MakeNewCasesHandler(zan_HWND iWindow,
                                                                              zan_MCommandOwner* iOwner,
                                                                              zo_CCaseDataNode* iNode) {
    const NewCasesHandlerMaker& maker = PrivNewCasesHandlerMaker();
    return maker ? maker(iWindow, iOwner, iNode) : nullptr;
}

zo_CComponentFrame::NewCasesHandlerMaker& zo_CComponentFrame::PrivNewCasesHandlerMaker() {
    static NewCasesHandlerMaker sMaker;
    return sMaker;
}

void zo_CComponentFrame::SetNewCasesHandlerMaker(NewCasesHandlerMaker iMaker) {
    PrivNewCasesHandlerMaker() = std::move(iMaker);
}

zan_CCollapsedView* zo_CComponentFrame::CreateCollapsedView() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    auto* view = new zo_CCollapsedView(this, bounds, 0, GetCollapsedIconId(), GetContainerEntry());
    view->BuildTree();
    return view;
}
