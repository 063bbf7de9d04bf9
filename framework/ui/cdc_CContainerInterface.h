// cdc_CContainerInterface: the program-wide resolver from keys and windows to components and frames.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <map>
#include <memory>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponent;
class zan_CComponentFrame;
class zan_CComponentReference;
class zan_CMenuBar;
class zan_CView;

/// Components, frames, contents and commands name components by reference and documents by key; this one
/// object turns those names into objects. The application shell installs an implementation at start-up
/// (cdc_SetContainerInterface); the platform-bound operations (which window shows which document, its
/// scroll position and frame container) come from the document windows. It also keeps the registry of
/// the native child windows that frames make, which frame containers clip and raise.
class cdc_CContainerInterface {
public:
    cdc_CContainerInterface() = default;
    cdc_CContainerInterface(const cdc_CContainerInterface&) = delete;
    cdc_CContainerInterface& operator=(const cdc_CContainerInterface&) = delete;
    virtual ~cdc_CContainerInterface();

    /// A new component of the class in the document, added to its container; null without a container.
    virtual zan_CComponent* NewComponent(std::uint32_t iDocumentKey, std::uint32_t iClassCode) = 0;
    virtual void DeleteComponent(std::uint32_t iDocumentKey, zan_CComponent* iComponent) = 0;
    virtual void DeleteComponentOfFrame(zan_CComponentFrame* iFrame) = 0;
    [[nodiscard]] virtual zan_CComponent* FirstComponent(std::uint32_t iDocumentKey) = 0;
    [[nodiscard]] virtual zan_CComponent* NextComponent(std::uint32_t iDocumentKey,
                                                        zan_CComponent* iComponent) = 0;
    [[nodiscard]] virtual zan_CComponent* FirstComponentOfClass(std::uint32_t iDocumentKey,
                                                                std::uint32_t iCode) = 0;
    [[nodiscard]] virtual zan_CComponent*
    NextComponentOfClass(std::uint32_t iDocumentKey, zan_CComponent* iComponent, std::uint32_t iCode) = 0;
    [[nodiscard]] virtual std::int32_t CountComponentsOfClass(std::uint32_t iDocumentKey,
                                                              std::uint32_t iCode) = 0;
    [[nodiscard]] virtual bool HasComponent(std::uint32_t iDocumentKey, std::uint32_t iComponentKey) = 0;
    /// The component, or null for an unknown document or key (key 0 included).
    [[nodiscard]] virtual zan_CComponent* GetComponent(std::uint32_t iDocumentKey,
                                                       std::uint32_t iComponentKey) = 0;
    [[nodiscard]] virtual zan_CComponent* ResolveReference(const zan_CComponentReference& iReference) = 0;
    /// The component makes its frame for the window and rectangle; the window's container adds it.
    virtual zan_CComponentFrame* MakeFrame(zan_HWND iWindow, zan_CComponent& ioComponent,
                                           const zan_SRect& iBounds, bool iFlag) = 0;
    /// The frame's container removes it, then the frame is deleted.
    virtual void DeleteFrame(zan_CComponentFrame* iFrame) = 0;
    [[nodiscard]] virtual bool WindowHoldsFrame(zan_HWND iWindow, const zan_CComponentFrame* iFrame) = 0;
    [[nodiscard]] virtual bool IsCurrentFrame(const zan_CComponentFrame* iFrame) = 0;
    [[nodiscard]] virtual zan_CComponentFrame* GetCurrentFrame(zan_HWND iWindow) = 0;
    virtual void MakeFrameCurrent(zan_CComponentFrame* iFrame) = 0;
    [[nodiscard]] virtual zan_CComponentFrame* FindFrameOfComponent(zan_HWND iWindow,
                                                                    const zan_CComponent* iComponent) = 0;
    virtual void MoveFrameTo(zan_CComponentFrame* iFrame, const zan_SPoint& iPoint) = 0;
    /// The frame's container clamps the size to the frame's limits, sets it and hands back what it used.
    virtual void SetFrameSize(zan_CComponentFrame* iFrame, zan_SPoint& ioSize) = 0;
    virtual void ShowFrame(zan_CComponentFrame* iFrame, bool iShow) = 0;
    [[nodiscard]] virtual bool HoldsManyFrames(zan_HWND iWindow) = 0;
    [[nodiscard]] virtual zan_HWND GetDocumentWindowOfFrame(const zan_CComponentFrame* iFrame) = 0;
    [[nodiscard]] virtual zan_HWND GetDocumentWindow(std::uint32_t iDocumentKey) = 0;
    [[nodiscard]] virtual zan_HWND GetDocumentWindowOfWindow(zan_HWND iWindow) = 0;
    /// The key of the document a window (or a window inside it) shows; 0 for none.
    [[nodiscard]] virtual std::uint32_t GetDocumentKeyOfWindow(zan_HWND iWindow) = 0;
    virtual bool ScrollFrameIntoView(zan_CComponentFrame* iFrame) = 0;

    /// Enters the window as belonging to the frame, replacing an earlier entry of the window.
    void RegisterNativeWindow(zan_CComponentFrame* iFrame, zan_HWND iWindow) {
        mNativeWindows[iWindow] = iFrame;
    }
    void UnregisterNativeWindow(zan_HWND iWindow) { mNativeWindows.erase(iWindow); }
    [[nodiscard]] const std::map<zan_HWND, zan_CComponentFrame*>& GetNativeWindows() const noexcept {
        return mNativeWindows;
    }

    /// Adds to the point the view's location in its window plus the window's scroll position, less the
    /// top-left corner of the window's frame-container bounds: a window point becomes a page point.
    virtual void AddFrameOffset(const zan_CView& iView, zan_SPoint& ioPoint) = 0;
    virtual void SubtractFrameOffset(const zan_CView& iView, zan_SPoint& ioPoint) = 0;
    /// The window's scroll position; (0, 0) for a window that does not scroll.
    virtual void GetScrollPosition(zan_HWND iWindow, zan_SPoint& oPoint) = 0;
    [[nodiscard]] virtual cdc_CComponentContainer* GetComponentContainer(std::uint32_t iDocumentKey) = 0;
    [[nodiscard]] virtual cdc_CFrameContainer* GetFrameContainer(zan_HWND iWindow) = 0;
    [[nodiscard]] virtual zan_CMenuBar* GetMenuBar(zan_HWND iWindow) = 0;
    virtual bool UpdateMenus(zan_HWND iWindow, zan_CMenuBar* ioMenu) = 0;

private:
    std::map<zan_HWND, zan_CComponentFrame*> mNativeWindows;
};

/// Installs the interface, deleting the one before; null uninstalls.
void cdc_SetContainerInterface(std::unique_ptr<cdc_CContainerInterface> iInterface);
/// The installed interface, or null before any is installed.
[[nodiscard]] cdc_CContainerInterface* cdc_GetContainerInterface();

[[nodiscard]] zan_CComponent* cdc_ResolveComponentRef(const zan_CComponentReference& iReference);
[[nodiscard]] zan_CComponent* cdc_ResolveReference(std::uint32_t iDocumentKey, std::uint32_t iComponentKey);
void cdc_GetScrollOrigin(zan_HWND iWindow, zan_SPoint& oPoint);
[[nodiscard]] std::uint32_t cdc_FindDocumentWindow(zan_HWND iWindow);
[[nodiscard]] cdc_CFrameContainer* cdc_GetFrameContainer(zan_HWND iWindow);
[[nodiscard]] cdc_CComponentContainer* cdc_GetComponentContainer(std::uint32_t iDocumentKey);
void cdc_ResizeFrame(zan_CComponentFrame* iFrame, zan_SPoint& ioSize);
void cdc_DeleteFrame(zan_CComponentFrame* iFrame);
void cdc_MakeFrameCurrent(zan_CComponentFrame* iFrame);
void cdc_ShowFrame(zan_CComponentFrame* iFrame, bool iShow);
void cdc_RegisterNativeWindow(zan_CComponentFrame* iFrame, zan_HWND iWindow);
void cdc_UnregisterNativeWindow(zan_HWND iWindow);

/// The screen's rectangle (the desktop), for placing floating windows.
void cdc_GetScreenRect(zan_SRect& oRect);
/// Moves the rectangle to 20 right of and 20 below the screen's top-left corner when the band 20 high
/// directly above it (its title bar) does not meet the screen at all; otherwise leaves it.
void cdc_KeepTitleOnScreen(zan_SRect& ioRect);
/// The same against the given screen rectangle.
void cdc_KeepTitleOnScreen(const zan_SRect& iScreen, zan_SRect& ioRect);
