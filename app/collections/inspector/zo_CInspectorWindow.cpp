// zo_CInspectorWindow: the inspector window of one collection component, and the registry of them.
#include "zo_CInspectorWindow.h"

#include "zo_CInspectorFrame.h"
#include "zo_CInspectorTabView.h"
#include "zo_UInspectorPlacement.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/components/zo_CComponent.h"
#include "app/shell/windows/zo_SFloatingWindowHooks.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CTabView.h"
#include "platform/zan_UWindowHelpers.h"

#include <cmath>
#include <vector>

// Keeps at most one open inspector per component in a map, and builds, places, finds and closes
// those windows. OpenInspector either brings forward the window already in the map or places a new
// one, gives it its frame and registers it. Close deletes the object, and the destructor then
// takes the entry out of the map and hands the window's rectangle to the inspector model. The
// document side reaches the windows through hooks that look them up by handle, by active state or
// by component.
static_assert(zan_UsesStringItems(1088, 0, 0));

namespace {

/// Ordered by the component's address, one entry per open inspector.
std::map<const zan_CComponent*, zo_CInspectorWindow*>& PrivWindows() {
    // Made on first use. The pointers do not own: a window deletes itself in Close and its
    // destructor erases the entry.
    static std::map<const zan_CComponent*, zo_CInspectorWindow*> sWindows;
    return sWindows;
}

/// The document view that holds the window: a frame in a component's own window asks with that window,
/// but the inspector is the collection's and belongs to the document's view. The window itself when no
/// document holds it.
zan_HWND PrivDocumentViewOf(zan_HWND iWindow) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    // A null window is not passed to the interface and comes back as null.
    const zan_HWND view =
        face != nullptr && iWindow != nullptr ? face->GetDocumentWindowOfWindow(iWindow) : nullptr;
    return view != nullptr ? view : iWindow;
}

} // namespace

// The base constructor has already made the owner's top-level window the parent, which
// InstallMainWindowShortcuts needs, as it takes the shortcuts from there. mComponent stays null
// until OpenInspector sets it.
zo_CInspectorWindow::zo_CInspectorWindow(zan_HWND iViewWindow, const zan_CString& iTitle)
    : zo_mfc_CInspectorWindow(iViewWindow) {
    SetTitle(iTitle);
    InstallMainWindowShortcuts();
}

zo_CInspectorWindow::~zo_CInspectorWindow() {
    // The component may be dying here, so its address serves only as a key. The entry is erased
    // only when it names this very window.
    if (mComponent != nullptr) {
        const auto found = PrivWindows().find(mComponent);
        if (found != PrivWindows().end() && found->second == this)
            PrivWindows().erase(found);
    }
    // Must come before the frame is reset, since the model is reached through the frame. With the
    // frame already gone nothing is stored.
    SaveWindowRect();
    StopListeningToAllNotifiers();
    mRootView.reset();
}

zo_CInspectorWindow* zo_CInspectorWindow::InspectComponent(zan_HWND iViewWindow,
                                                           zan_CComponent& ioComponent) {
    // Content of another kind ends here with null, and no window is made.
    auto* content = dynamic_cast<zo_CCollectionContent*>(ioComponent.GetContent());
    if (content == nullptr)
        return nullptr;
    return OpenInspector(iViewWindow, content->GetCollection(), ioComponent, &content->GetInspectorModel(),
                         &content->GetOrigin());
}

zo_CInspectorWindow* zo_CInspectorWindow::OpenInspector(zan_HWND iWindow, zo_CCollection& ioCollection,
                                                        zan_CComponent& ioComponent,
                                                        zo_CInspectorModel* iModel,
                                                        zo_CCollectionOrigin* iOrigin) {
    // The open window keeps its place and its model: iWindow and iModel are not used on this path.
    // FinishCreate raises and activates it, and the frame is told of the collection and origin
    // again.
    if (zo_CInspectorWindow* open = Find(&ioComponent)) {
        open->FinishCreate();
        if (zo_CInspectorFrame* frame = open->GetInspectorFrame())
            frame->InspectSelectedCase(&ioCollection, &ioComponent, iOrigin);
        return open;
    }
    const zan_HWND viewWindow = PrivDocumentViewOf(iWindow);
    // A rectangle with a coordinate that is not finite counts as not remembered, so a missing
    // model and a model without a usable rectangle both lead to the default place.
    zan_SRect rect = iModel != nullptr ? iModel->GetWindowRect() : zan_SRect(NAN, NAN, NAN, NAN);
    const bool remembered = zo_IsFiniteRect(rect);
    if (!remembered)
        rect = CalcDefaultRect(viewWindow, ioComponent);
    (void)zo_KeepRectOnDesktop(rect, GetDesktopRect());

    zan_CString title;
    {
        zan_CStringList list(1088);
        (void)list.TryGetItem(0, title);
    }
    zan_CString name;
    ioCollection.GetName(name);
    title.Append(name);

    // No owner is kept for the window: it lives until Close deletes it.
    auto* window = new zo_CInspectorWindow(viewWindow, title);
    // Sized before the frame is built, because the frame takes the client size read below as its
    // first bounds.
    window->SetWindowBounds(rect);
    window->mComponent = &ioComponent;
    window->ListenTo(&ioComponent, zan_kNotifierDyingCode);
    const zan_SPoint client = window->GetClientSize();
    auto frame =
        std::make_unique<zo_CInspectorFrame>(window->GetHandle(), viewWindow, &ioCollection, &ioComponent,
                                             iModel, zan_SRect(0, 0, client.h, client.v));
    zo_CInspectorFrame* built = frame.get();
    // The sink may hold the plain window pointer, as the window owns the frame and destroys it in
    // its own destructor.
    built->SetTitleSink([window](const zan_CString& iTitle) { window->SetTitle(iTitle); });
    window->SetRootView(std::move(frame));
    built->Inspect(&ioCollection, &ioComponent, iOrigin);
    // Only now, after SetRootView and Inspect, can the strip's tabs be measured. A remembered
    // rectangle keeps the width it was stored with.
    if (!remembered)
        window->PrivWidenToTabs(rect, PrivFrameScreenLeft(viewWindow, ioComponent));
    // Registered before FinishCreate shows and activates the window, so that the hooks find it as
    // soon as it is active.
    PrivWindows()[&ioComponent] = window;
    window->FinishCreate();
    window->Show();
    return window;
}

// Without a frame on the page both points keep their defaults. From (0, 0) and size (0, 0) on a
// desktop of 1920 by 1080, the left place fails (-255 is not over 0) and the one below fits,
// giving (0, 20, 255, 265).
zan_SRect zo_CInspectorWindow::CalcDefaultRect(zan_HWND iViewWindow, const zan_CComponent& iComponent) {
    zan_SPoint position;
    zan_SPoint size;
    PrivFindFrameOnScreen(iViewWindow, iComponent, position, size);
    return zo_CalcInspectorRect(position, size, GetDesktopRect());
}

void zo_CInspectorWindow::PrivFindFrameOnScreen(zan_HWND iViewWindow, const zan_CComponent& iComponent,
                                                zan_SPoint& oPosition, zan_SPoint& oSize) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    zan_CComponentFrame* frame =
        face != nullptr ? face->FindFrameOfComponent(iViewWindow, &iComponent) : nullptr;
    if (frame != nullptr && iViewWindow != nullptr) {
        // The frame's origin is relative to the view window, so the client area's screen corner is
        // added: a client area at (100, 80) and an origin of (300, 50) give (400, 130).
        zan_win_SIntRect client = zan_GetClientRect(iViewWindow);
        zan_ClientToScreenRect(iViewWindow, client);
        zan_SPoint origin;
        frame->GetOriginInWindow(origin);
        oPosition = zan_SPoint(origin.h + client.left, origin.v + client.top);
        frame->GetSize(oSize);
    }
}

double zo_CInspectorWindow::PrivFrameScreenLeft(zan_HWND iViewWindow, const zan_CComponent& iComponent) {
    zan_SPoint position;
    zan_SPoint size;
    PrivFindFrameOnScreen(iViewWindow, iComponent, position, size);
    return position.h;
}

// Measures the last tab of the strip and does nothing when the frame has no strip, the strip has
// no tabs or they already fit. ioRect must be the outer rectangle the window was given.
void zo_CInspectorWindow::PrivWidenToTabs(zan_SRect& ioRect, double iFrameLeft) {
    zan_CTabView* strip = mRootView != nullptr && mRootView->GetTabView() != nullptr
                              ? mRootView->GetTabView()->GetTabView()
                              : nullptr;
    if (strip == nullptr || strip->GetTabCount() == 0)
        return;
    // The tabs are as wide as their texts in the screen's font: the window takes them all.
    const double needed = std::ceil(strip->GetTabRect(strip->GetTabCount() - 1).right) + 1.0;
    // A last tab ending at 300.2 needs 301 + 1 = 302; in a client area 249 wide, 53 are missing.
    const double extra = needed - GetClientSize().h;
    if (extra <= 0.0)
        return;
    // The shortage is measured in the client area but added to the outer rectangle, which works
    // because caption and border keep their size.
    ioRect = zo_WidenInspectorRect(ioRect, extra, iFrameLeft, GetDesktopRect());
    (void)zo_KeepRectOnDesktop(ioRect, GetDesktopRect());
    SetWindowBounds(ioRect);
}

void zo_CInspectorWindow::CloseInspectorsOf(const zan_CComponent& iComponent) {
    const zan_CComponentReference reference = iComponent.GetReference();
    // The keys are gathered first, since closing a window erases its map entry and would break a
    // loop running over the map.
    std::vector<const zan_CComponent*> closing;
    for (const auto& [key, window] : PrivWindows()) {
        if (key == &iComponent) {
            closing.push_back(key);
        } else if (const auto* app = dynamic_cast<const zo_CComponent*>(key)) {
            if (app->RefersTo(reference))
                closing.push_back(key);
        }
    }
    // Each key is looked up again, so a window that went while an earlier one closed is passed
    // over.
    for (const zan_CComponent* key : closing)
        CloseInspector(key);
}

void zo_CInspectorWindow::CloseInspector(const zan_CComponent* iComponent) {
    if (zo_CInspectorWindow* window = Find(iComponent))
        window->Close();
}

zo_CInspectorWindow* zo_CInspectorWindow::FindActiveInspector() {
    for (const auto& [component, window] : PrivWindows())
        if (window->IsActiveWindow())
            return window;
    return nullptr;
}

zo_CInspectorWindow* zo_CInspectorWindow::Find(const zan_CComponent* iComponent) {
    const auto found = PrivWindows().find(iComponent);
    return found != PrivWindows().end() ? found->second : nullptr;
}

zo_CInspectorWindow* zo_CInspectorWindow::FromHandle(zan_HWND iWindow) {
    // Handles are only compared, so one left from a deleted window can be asked for and normally
    // finds nothing.
    for (const auto& [component, window] : PrivWindows())
        if (window->GetHandle() == iWindow)
            return window;
    return nullptr;
}

int zo_CInspectorWindow::CountOpen() noexcept {
    return static_cast<int>(PrivWindows().size());
}

// The hooks capture nothing and search the map at each call, so they hold no window that could go
// away. Calling this again just sets the same hooks.
void zo_CInspectorWindow::InstallDocumentHooks() {
    zo_SFloatingWindowHooks& hooks = zo_GetFloatingWindowHooks();
    hooks.mActiveWindow = []() -> zan_HWND {
        zo_CInspectorWindow* window = FindActiveInspector();
        return window != nullptr ? window->GetHandle() : nullptr;
    };
    hooks.mDispatch = [](int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                         zan_CMenuBar* ioMenuBar) {
        zo_CInspectorWindow* window = FromHandle(iWindow);
        return window != nullptr && window->DispatchMenuEvent(iKind, iMessage, ioMenuBar);
    };
    hooks.mComponentRemoved = [](const zan_CComponent& iComponent) { CloseInspectorsOf(iComponent); };
    // Zero stands for a window that is no inspector or has no component.
    hooks.mDocumentKeyOf = [](zan_HWND iWindow) -> std::uint32_t {
        const zo_CInspectorWindow* window = FromHandle(iWindow);
        return window != nullptr && window->mComponent != nullptr
                   ? window->mComponent->GetReference().GetDocumentKey()
                   : 0;
    };
}

zan_CView* zo_CInspectorWindow::GetRootView() const {
    return mRootView.get();
}

// The same object as GetRootView gives, and null once the component's end has reset it, so callers
// must test it.
zo_CInspectorFrame* zo_CInspectorWindow::GetInspectorFrame() const {
    return mRootView.get();
}

void zo_CInspectorWindow::SetRootView(std::unique_ptr<zo_CInspectorFrame> iView) {
    // Stored before it is completed, so GetRootView already answers with the new frame during
    // FinishCreate. A frame set earlier is destroyed here.
    mRootView = std::move(iView);
    if (mRootView != nullptr)
        mRootView->FinishCreate();
}

void zo_CInspectorWindow::SaveWindowRect() {
    // The outer bounds are stored, the same kind of rectangle that SetWindowBounds takes at the
    // next opening.
    if (mRootView != nullptr && mRootView->GetInspectorModel() != nullptr)
        mRootView->GetInspectorModel()->SetWindowRect(GetWindowBounds());
}

void zo_CInspectorWindow::Close() {
    // Deactivating or hiding may lead back here; the flag keeps the window from being deleted
    // twice.
    if (mClosing)
        return;
    mClosing = true;
    if (mRootView != nullptr && mRootView->IsActive())
        mRootView->Deactivate();
    ForgetOwner();
    hide();
    // No member may be touched after this, by callers either.
    delete this;
}

void zo_CInspectorWindow::ReceiveNotification(zan_CNotification& ioNotification) {
    // The sender is compared as well, so another notifier's end leaves the window open. Resetting
    // the frame first makes Close skip Deactivate and the destructor skip the model. The object is
    // deleted when Close returns.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() == mComponent) {
        // The component and its content go: the model with them.
        if (mRootView != nullptr)
            mRootView.reset();
        Close();
    }
}

void zo_CInspectorWindow::PrivCloseLater(zan_HWND iHandle) {
    // A nested loop (a run polling for Escape, a dialog) may have been started by a view of the window:
    // its close waits for the outermost nested loop to end.
    zan_CallLaterOutsideNestedLoops([iHandle] {
        if (zo_CInspectorWindow* window = FromHandle(iHandle))
            window->Close();
    });
}

bool zo_CInspectorWindow::OnCloseRequest() {
    // Hidden at once, as the quit that closing the main window makes closes every window and gives up while
    // one stays open; deleted once the event is over, and a window already gone by then is not found by
    // its handle.
    PrivCloseLater(GetHandle());
    return true;
}
