// cdc_CContainerInterface: the program-wide resolver from keys and windows to components and frames.
#include "cdc_CContainerInterface.h"

#include "platform/zan_UWindowHelpers.h"

namespace {

// Holds the one installed container interface and forwards the free functions to it. Each
// forwarder looks the interface up again on every call, so a replacement takes effect at once.
// With none installed, lookups answer null or 0 and actions do nothing, so callers need no check
// of their own. The screen functions at the end work without an interface.
std::unique_ptr<cdc_CContainerInterface>& PrivInstalled() {
    static std::unique_ptr<cdc_CContainerInterface> sInterface;
    return sInterface;
}

} // namespace

cdc_CContainerInterface::~cdc_CContainerInterface() = default;

void cdc_SetContainerInterface(std::unique_ptr<cdc_CContainerInterface> iInterface) {
    // The slot takes the new pointer before the old object is deleted, so code run by the old
    // destructor already finds the new interface here.
    PrivInstalled() = std::move(iInterface);
}

cdc_CContainerInterface* cdc_GetContainerInterface() {
    return PrivInstalled().get();
}

zan_CComponent* cdc_ResolveComponentRef(const zan_CComponentReference& iReference) {
    auto* face = cdc_GetContainerInterface();
    return face != nullptr ? face->ResolveReference(iReference) : nullptr;
}

zan_CComponent* cdc_ResolveReference(std::uint32_t iDocumentKey, std::uint32_t iComponentKey) {
    auto* face = cdc_GetContainerInterface();
    return face != nullptr ? face->GetComponent(iDocumentKey, iComponentKey) : nullptr;
}

void cdc_GetScrollOrigin(zan_HWND iWindow, zan_SPoint& oPoint) {
    // Reset first, so the caller gets a default point rather than its old value when no interface
    // is installed.
    oPoint = zan_SPoint();
    if (auto* face = cdc_GetContainerInterface())
        face->GetScrollPosition(iWindow, oPoint);
}

std::uint32_t cdc_FindDocumentWindow(zan_HWND iWindow) {
    auto* face = cdc_GetContainerInterface();
    return face != nullptr ? face->GetDocumentKeyOfWindow(iWindow) : 0;
}

cdc_CFrameContainer* cdc_GetFrameContainer(zan_HWND iWindow) {
    auto* face = cdc_GetContainerInterface();
    return face != nullptr ? face->GetFrameContainer(iWindow) : nullptr;
}

cdc_CComponentContainer* cdc_GetComponentContainer(std::uint32_t iDocumentKey) {
    auto* face = cdc_GetContainerInterface();
    return face != nullptr ? face->GetComponentContainer(iDocumentKey) : nullptr;
}

void cdc_ResizeFrame(zan_CComponentFrame* iFrame, zan_SPoint& ioSize) {
    // Without an interface ioSize keeps the size the caller asked for.
    if (auto* face = cdc_GetContainerInterface())
        face->SetFrameSize(iFrame, ioSize);
}

void cdc_DeleteFrame(zan_CComponentFrame* iFrame) {
    if (auto* face = cdc_GetContainerInterface())
        face->DeleteFrame(iFrame);
}

void cdc_MakeFrameCurrent(zan_CComponentFrame* iFrame) {
    if (auto* face = cdc_GetContainerInterface())
        face->MakeFrameCurrent(iFrame);
}

void cdc_ShowFrame(zan_CComponentFrame* iFrame, bool iShow) {
    if (auto* face = cdc_GetContainerInterface())
        face->ShowFrame(iFrame, iShow);
}

void cdc_RegisterNativeWindow(zan_CComponentFrame* iFrame, zan_HWND iWindow) {
    if (auto* face = cdc_GetContainerInterface())
        face->RegisterNativeWindow(iFrame, iWindow);
}

void cdc_UnregisterNativeWindow(zan_HWND iWindow) {
    if (auto* face = cdc_GetContainerInterface())
        face->UnregisterNativeWindow(iWindow);
}

void cdc_GetScreenRect(zan_SRect& oRect) {
    const zan_win_SIntRect screen = zan_GetDesktopRect();
    oRect = zan_SRect(screen.left, screen.top, screen.right, screen.bottom);
}

void cdc_KeepTitleOnScreen(zan_SRect& ioRect) {
    zan_SRect screen;
    cdc_GetScreenRect(screen);
    cdc_KeepTitleOnScreen(screen, ioRect);
}

void cdc_KeepTitleOnScreen(const zan_SRect& iScreen, zan_SRect& ioRect) {
    constexpr double kTitleHeight = 20.0;
    constexpr double kInset = 20.0;
    // The title band lies outside ioRect, directly above its top edge. With a screen from 0 to
    // 1080, a rectangle with top 10 has the band -10 to 10, which still shows and stays put; with
    // top -5 the band is -25 to -5 and the rectangle is moved.
    zan_SRect title(ioRect.left, ioRect.top - kTitleHeight, ioRect.right, ioRect.top);
    title.Intersect(iScreen);
    if (!title.IsEmpty())
        return;
    // The inset equals the title height, so the band of the moved rectangle starts exactly at the
    // screen's top edge. A smaller inset would leave part of the title above the screen.
    ioRect.MoveTo(iScreen.left + kInset, iScreen.top + kInset);
}
