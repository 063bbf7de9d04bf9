// zan_CComponentWindow: a component shown in a window of its own.
#include "zan_CComponentWindow.h"

#include "zan_mfc_CComponentWindowWnd.h"

#include "app/shell/container/cdc_CSingleFrameContainer.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>
#include <map>

namespace {

// The one state that all windows share. The constructor enters a window and the destructor takes
// it out, and the component as key is what limits each component to one window. The map owns
// neither side: a window is deleted by its own Close.
std::map<const zan_CComponent*, zan_CComponentWindow*>& PrivRegistry() {
    static std::map<const zan_CComponent*, zan_CComponentWindow*> sWindows;
    return sWindows;
}

constexpr int kMenuUpdateKind = 10;

/// The window's container: a size asked of the frame becomes the window's client size.
class CWindowContainer : public cdc_CSingleFrameContainer {
public:
    CWindowContainer(zan_mfc_CComponentWindowWnd& ioWindow, const zan_SRect& iBounds)
        : cdc_CSingleFrameContainer(ioWindow.GetHandle(), iBounds), mWindow(ioWindow) {}

protected:
    void ResizeHostWindow(const zan_SPoint& iFrameSize) override {
        const zan_win_SIntRect whole = zan_SRect(0.0, 0.0, iFrameSize.h, iFrameSize.v).ToIntRect();
        const zan_win_SIntPoint client = mWindow.GetClientSize();
        // A request for the size the client area already has, in whole units, ends here without
        // another resize.
        if (client.x != whole.right || client.y != whole.bottom)
            mWindow.Resize(zan_win_SIntPoint{whole.right, whole.bottom});
    }

private:
    zan_mfc_CComponentWindowWnd& mWindow;
};

} // namespace

zan_win_SIntPoint zan_CComponentWindow::ComputeClientSize(const zan_CComponentFrame& iFrame,
                                                          const zan_SPoint& iScreenSize) {
    zan_SPoint size;
    iFrame.GetSize(size);
    zan_SRect rect(0.0, 0.0, size.h, size.v);
    if (iFrame.IsCollapsedPending())
        rect = zan_SRect(0.0, 0.0, 300.0, 245.0);
    const double width = rect.right - rect.left;
    const double height = rect.bottom - rect.top;
    // Negative insets move each side outward by a quarter, so both dimensions grow by half: a
    // collapsed frame's 300 by 245 becomes 450 by 367.5.
    rect.Inset(-0.25 * width, -0.25 * height);
    zan_SRect limits;
    iFrame.GetSizeLimits(limits);
    // The limits are not a position: left and top hold the smallest width and height, right and
    // bottom the largest.
    const double contentWidth = std::min(std::max(rect.right - rect.left, limits.left), limits.right);
    const double contentHeight = std::min(std::max(rect.bottom - rect.top, limits.top), limits.bottom);
    const zan_win_SIntRect whole = zan_SRect(0.0, 0.0, contentWidth, contentHeight).ToIntRect();
    // The screen bound is applied last and so wins over the frame's minimum. On a screen of 800 by
    // 600 the result is at most 768 by 568.
    return {std::min(whole.right, static_cast<std::int32_t>(iScreenSize.h) - 32),
            std::min(whole.bottom, static_cast<std::int32_t>(iScreenSize.v) - 32)};
}

// Answers null when the frame has no component. The caller does not own the result and must not
// keep it past Close, which deletes the object.
zan_CComponentWindow* zan_CComponentWindow::Open(zan_HWND iParent, zan_CComponentFrame& iFrame) {
    zan_CComponent* component = iFrame.GetContainerEntry();
    if (component == nullptr)
        return nullptr;
    if (zan_CComponentWindow* existing = Find(component)) {
        existing->mWindow->BringToFront();
        return existing;
    }
    const zan_win_SIntPoint size = ComputeClientSize(iFrame, zan_mfc_CComponentWindowWnd::GetScreenSize());
    auto* window = new zan_CComponentWindow(*component, iParent, size);
    window->PrivShow();
    return window;
}

zan_CComponentWindow* zan_CComponentWindow::Find(const zan_CComponent* iComponent) {
    const auto found = PrivRegistry().find(iComponent);
    return found != PrivRegistry().end() ? found->second : nullptr;
}

zan_CComponentWindow* zan_CComponentWindow::FromHandle(zan_HWND iWindow) {
    for (const auto& [component, window] : PrivRegistry())
        if (window->GetHandle() == iWindow)
            return window;
    return nullptr;
}

zan_CComponentWindow* zan_CComponentWindow::GetActive() {
    // Two passes, so that a window that is really active wins over one served by the menu bar,
    // whatever their order in the registry.
    for (const auto& [component, window] : PrivRegistry())
        if (window->IsActive())
            return window;
    // The main window took the activation by a press on its menu bar, which serves the window still.
    for (const auto& [component, window] : PrivRegistry())
        if (window->mWindow != nullptr && window->mWindow->UsesMenuBar())
            return window;
    return nullptr;
}

zan_CComponentWindow* zan_CComponentWindow::GetMenuBarKeeper() {
    for (const auto& [component, window] : PrivRegistry())
        if (window->KeepsMenuBar())
            return window;
    return nullptr;
}

zan_CComponentWindow::zan_CComponentWindow(zan_CComponent& ioComponent, zan_HWND iParent,
                                           const zan_win_SIntPoint& iClientSize)
    : mComponent(&ioComponent),
      mWindow(std::make_unique<zan_mfc_CComponentWindowWnd>(*this, iParent)) {
    PrivRegistry()[mComponent] = this;
    // The component may be destroyed without being removed from a document first; this notice then
    // leads to Close through ReceiveNotification.
    ListenTo(mComponent, zan_kNotifierDyingCode);
    zan_CString title;
    mComponent->GetKindName(title);
    mWindow->SetTitle(title);
    mWindow->Place(iClientSize);
}

zan_CComponentWindow::~zan_CComponentWindow() {
    // The component pointer serves only as a key here. It is not followed, as the component may
    // itself be going away.
    PrivRegistry().erase(mComponent);
}

zan_HWND zan_CComponentWindow::GetHandle() const {
    return mWindow->GetHandle();
}

// Runs after the constructor because the container needs the platform window and its client size.
// If the component makes no frame, the window is shown empty, and the event, resize and activation
// methods return early on the null mFrame.
void zan_CComponentWindow::PrivShow() {
    const zan_win_SIntPoint client = mWindow->GetClientSize();
    const zan_SRect bounds(0.0, 0.0, client.x, client.y);
    mContainer = std::make_unique<CWindowContainer>(*mWindow, bounds);
    std::unique_ptr<zan_CComponentFrame> frame(mComponent->CreateFrame(GetHandle(), bounds));
    if (frame) {
        frame->SetOwnWindow(true);
        frame->SetShown(true);
        // The plain pointer is taken before the move, which passes ownership to the container and
        // leaves the local pointer null.
        mFrame = frame.get();
        mContainer->SetFrame(std::move(frame));
        mContainer->SetCurrentFrame(mFrame);
    }
    mWindow->BringToFront();
    mWindow->RegisterDropTarget();
}

// The order matters: the frame gives up target and activation while it still exists, then the
// container goes with the frame, and the platform window goes last, since the container holds a
// reference to it. The object then deletes itself, so no member may be touched after the call.
void zan_CComponentWindow::Close() {
    // Tearing down the frame or the window may lead back here; the flag keeps the second call from
    // deleting the object twice.
    if (mClosing)
        return;
    mClosing = true;
    if (mFrame != nullptr) {
        (void)mFrame->BecomeTarget(false);
        if (mFrame->IsActive())
            mFrame->Deactivate();
    }
    mContainer.reset();
    mFrame = nullptr;
    mWindow.reset();
    delete this;
}

bool zan_CComponentWindow::IsActive() const {
    // The pointer is already null while Close destroys the platform window, yet the registry still
    // lists this object until its destructor runs.
    return mWindow != nullptr && mWindow->IsActiveWindow();
}

bool zan_CComponentWindow::KeepsMenuBar() const {
    return mWindow != nullptr && mWindow->KeepsMenuBar();
}

bool zan_CComponentWindow::DispatchEvent(int iKind, const zan_win_SMessage& iMessage,
                                         zan_CMenuBar* ioMenuBar) {
    if (mFrame == nullptr || mContainer == nullptr)
        return false;
    if (iKind == kMenuUpdateKind) {
        // The program's bar was already updated by the document (its Undo, its Insert items): the frame's
        // handlers add their items to it rather than greying it first.
        if (ioMenuBar != nullptr)
            return zan_UpdateMenuAlongChain(mFrame->GetTarget(), ioMenuBar, true);
        // Without a menu bar the update goes through the frame's own dispatcher, and a frame that
        // has none leaves it unhandled.
        zan_CEventDispatcher* dispatcher = mFrame->GetEventDispatcher();
        return dispatcher != nullptr &&
               dispatcher->DispatchMenuUpdate(iKind, iMessage, GetHandle(), mFrame, nullptr);
    }
    return mContainer->DispatchToCurrentFrame(iKind, iMessage, GetHandle());
}

void zan_CComponentWindow::ClientResized(const zan_SPoint& iClientSize) {
    if (mFrame == nullptr || mContainer == nullptr)
        return;
    zan_SRect limits;
    mFrame->GetSizeLimits(limits);
    // With a width limit of 200 to 600, a client area 700 wide gives a container of 700 and a
    // frame of 600.
    const zan_SPoint size(std::min(std::max(iClientSize.h, limits.left), limits.right),
                          std::min(std::max(iClientSize.v, limits.top), limits.bottom));
    // The container takes the client area (and gives the frame its size), then the frame keeps within its
    // limits: the window may be dragged beyond them.
    mContainer->SetBounds(zan_SRect(0.0, 0.0, iClientSize.h, iClientSize.v));
    mFrame->SetSize(size);
}

void zan_CComponentWindow::ActivateFrames(bool iActive) {
    if (mFrame == nullptr)
        return;
    // Comparing with the frame's present state makes a repeated notice harmless: an active frame
    // is not activated again.
    if (iActive && !mFrame->IsActive())
        mFrame->Activate();
    else if (!iActive && mFrame->IsActive())
        mFrame->Deactivate();
}

void zan_CComponentWindow::ReceiveNotification(zan_CNotification& ioNotification) {
    // Close deletes this object, so nothing may follow it here.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode)
        Close();
}

void zan_CloseComponentWindow(const zan_CComponent* iComponent) {
    if (zan_CComponentWindow* window = zan_CComponentWindow::Find(iComponent))
        window->Close();
}
