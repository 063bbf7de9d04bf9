// zan_mfc_LFrameDispatcherWnd: a framework window that hosts component frames through a frame container.
#pragma once

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/trackers/cdc_MContainerDropHandler.h"
#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "framework/ui/views/zan_UWheelScrolling.h"
#include "platform/zan_win_CDeviceContext.h"

#include <memory>
#include <utility>

class QWidget;
class zan_mfc_COleDropTarget;

/// The frame of the control view whose native window is given, when that frame is an event frame.
[[nodiscard]] zan_MEventFrame* zan_mfc_FrameOfControlWindow(zan_HWND iControl);
/// Draws the container's frames on the canvas (moved by the origin mapped to device units less the origin
/// when printing), takes the area they cover out of the device's clip on the screen; no container draws
/// nothing.
void zan_mfc_DrawContainerFrames(cdc_MFrameContainer* ioContainer, zan_CCanvas& ioCanvas,
                                 const zan_SPoint& iScrollOrigin);
/// Fills the canvas's bounds with the window colour; nothing when printing.
void zan_mfc_FillWindowBackground(zan_CCanvas& ioCanvas);
/// Deletes a drop target where its class is known.
struct zan_mfc_SDropTargetDeleter {
    void operator()(zan_mfc_COleDropTarget* iTarget) const;
};
using zan_mfc_DropTargetPtr = std::unique_ptr<zan_mfc_COleDropTarget, zan_mfc_SDropTargetDeleter>;
/// A drop target for the handler, registered on the window.
[[nodiscard]] zan_mfc_DropTargetPtr
zan_mfc_MakeDropTarget(std::unique_ptr<cdc_MContainerDropHandler> iHandler, QWidget* iWindow);

/// A window of class T (a zan_win_CWnd) that hosts component frames: its event hooks go to its frame
/// containers (mouse events to the container under the point, keys and menu events to the target frame,
/// activation to every frame), a command or scroll message sent by a control inside a frame first makes
/// that frame the target and what the control leaves of it reaches that frame as event kind 16; it paints
/// the frames, then the background around them, and registers its drop target at the initial update when
/// it accepts drops. The document view window is this template over a scrolling window; a window that
/// shows one frame uses it over a plain one.
template <typename T>
class zan_mfc_LFrameDispatcherWnd : public zan_mfc_LWndDispatcher<T>, public cdc_MFrameDispatcherWnd {
public:
    template <typename... Args>
    explicit zan_mfc_LFrameDispatcherWnd(bool iAcceptsDrops, Args&&... iArgs)
        : zan_mfc_LWndDispatcher<T>(std::forward<Args>(iArgs)...), mAcceptsDrops(iAcceptsDrops) {}
    ~zan_mfc_LFrameDispatcherWnd() override { mDropTarget.reset(); }

    /// Makes the window's frame container for the client rectangle.
    [[nodiscard]] virtual std::unique_ptr<cdc_MFrameContainer>
    CreateFrameContainer(const zan_SRect& iClient) = 0;
    /// The drop handling of the frames that the drop target serves; none by default, and then the window
    /// takes no drops.
    [[nodiscard]] virtual std::unique_ptr<cdc_MContainerDropHandler> CreateDropHandler() { return nullptr; }
    /// The container's target frame; none without a container.
    [[nodiscard]] virtual zan_MEventFrame* GetTargetFrame() const {
        cdc_MFrameContainer* container = const_cast<zan_mfc_LFrameDispatcherWnd*>(this)->GetFrameContainer();
        return container != nullptr ? container->GetTargetFrame() : nullptr;
    }
    /// Fills the canvas's bounds with the window colour; nothing when printing.
    virtual void DrawBackground(zan_CCanvas& ioCanvas) { zan_mfc_FillWindowBackground(ioCanvas); }
    /// The event to one frame, through the container that holds it.
    virtual bool DispatchEventToFrame(int iKind, const zan_win_SMessage& iMessage, zan_MEventFrame* iFrame) {
        cdc_MFrameContainer* container = ContainerOfFrame(iFrame);
        return container != nullptr &&
               container->DispatchToEventFrame(iKind, iMessage, iMessage.hwnd, iFrame);
    }
    /// The event to every frame of the container.
    virtual bool BroadcastEvent(int iKind, const zan_win_SMessage& iMessage) {
        cdc_MFrameContainer* container = GetFrameContainer();
        return container != nullptr && container->BroadcastEvent(iKind, iMessage, iMessage.hwnd);
    }
    /// An event meant for the current frame, given to the active floating window instead; not handled here.
    virtual bool DispatchToFloatingWindow(int, const zan_win_SMessage&, zan_HWND) { return false; }
    /// Events of the override frame; not handled here.
    virtual bool DispatchToOverrideFrame(int, const zan_win_SMessage&, zan_MEventFrame*) { return false; }
    /// Registers the drop target when the window accepts drops (once).
    virtual void OnInitialUpdate() {
        if (mAcceptsDrops && !mDropTarget) {
            if (std::unique_ptr<cdc_MContainerDropHandler> handler = CreateDropHandler()) {
                mDropTarget = zan_mfc_MakeDropTarget(std::move(handler), this);
            }
        }
    }
    /// The frames (through the container), then the background around them.
    virtual void OnDraw(zan_CCanvas& ioCanvas) {
        zan_mfc_DrawContainerFrames(GetFrameContainer(), ioCanvas, GetScrollOrigin());
        DrawBackground(ioCanvas);
    }
    /// (0, 0): the plain window does not scroll.
    [[nodiscard]] virtual zan_SPoint GetScrollOrigin() const { return zan_SPoint(); }

    /// Activation messages go to every frame as event kind 14; the platform's handling continues.
    bool HandleActivateMessage(const zan_win_SMessage& iMessage) override {
        if (zan_CSystemEvent::IsActivating(iMessage)) {
            BroadcastEvent(zan_kEventActivate, iMessage);
        }
        return false;
    }
    /// To the active floating window when there is one, else through the override frame when there is
    /// one, else to the container's target frame.
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override {
        if (zan_HWND floating = GetActiveFloatingWindow()) {
            return DispatchToFloatingWindow(iKind, iMessage, floating);
        }
        if (zan_MEventFrame* override = GetEventFrameOverride()) {
            return DispatchToOverrideFrame(iKind, iMessage, override);
        }
        cdc_MFrameContainer* container = GetFrameContainer();
        return container != nullptr && container->DispatchToTarget(iKind, iMessage, iMessage.hwnd);
    }
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override {
        cdc_MFrameContainer* container = ContainerAtPoint(iPoint);
        return container != nullptr && container->DispatchMouseAt(iKind, iMessage, iMessage.hwnd, iPoint);
    }
    /// The wheel scrolls the scroller around the view under the pointer, in the frame there.
    bool HandleMouseWheel(const zan_win_SMessage& iMessage) override {
        zan_win_SIntPoint client = iMessage.pt;
        zan_ScreenToClientPoint(iMessage.hwnd, client);
        const zan_SPoint point(client.x, client.y);
        zan_MEventFrame* frame = FrameAtPoint(point);
        const auto delta = static_cast<std::int16_t>((iMessage.wParam >> 16) & 0xFFFF);
        return frame != nullptr && zan_ScrollByWheel(*frame, point, delta);
    }
    /// The frame under the window point: the one the container there finds.
    [[nodiscard]] virtual zan_MEventFrame* FrameAtPoint(const zan_SPoint& iPoint) {
        cdc_MFrameContainer* container = ContainerAtPoint(iPoint);
        if (container == nullptr) {
            return nullptr;
        }
        const zan_SRect bounds = container->GetBounds();
        return container->FrameAt(zan_SPoint(iPoint.h - bounds.left, iPoint.v - bounds.top));
    }
    /// A message from a control (lParam its window): the control's frame becomes its container's target,
    /// the message goes to the control, and what the control leaves goes to that frame as kind 16.
    bool HandleScrollMessage(const zan_win_SMessage& iMessage) override {
        if (iMessage.lParam == 0) {
            return false;
        }
        const auto control = reinterpret_cast<zan_HWND>(iMessage.lParam);
        zan_MEventFrame* frame = zan_mfc_FrameOfControlWindow(control);
        if (cdc_MFrameContainer* container = frame != nullptr ? ContainerOfFrame(frame) : nullptr) {
            container->SetTargetFrame(frame);
        }
        if (zan_mfc_LWndDispatcher<T>::HandleScrollMessage(iMessage)) {
            return true;
        }
        return frame != nullptr && DispatchEventToFrame(zan_kEventControlMessage, iMessage, frame);
    }

    [[nodiscard]] bool AcceptsDrops() const noexcept { return mAcceptsDrops; }
    [[nodiscard]] zan_mfc_COleDropTarget* GetDropTarget() const noexcept { return mDropTarget.get(); }

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override {
        zan_win_CDeviceContext device(ioSurface);
        device.IntersectClipRect(iArea.left, iArea.top, iArea.right, iArea.bottom);
        zan_CPaintCanvas canvas(device);
        OnDraw(canvas);
    }

private:
    zan_mfc_DropTargetPtr mDropTarget;
    bool mAcceptsDrops;
};
