// zan_win_CWnd: a framework window: a widget with a handle, an image surface and message records.
#pragma once

#include "zan_win_CImageSurface.h"
#include "zan_win_UMessages.h"

#include <QRegion>
#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <memory>

/// The platform window that framework windows are made of. It owns an image surface the size of its
/// client area (paint handlers draw into it; painting copies it to the screen), registers a handle that
/// names it while it lives, and turns Qt's input, focus and activation events into message records that
/// it hands to `OnWndMsg`. A message that `OnWndMsg` declines goes on to Qt's own handling.
class zan_win_CWnd : public QWidget {
public:
    explicit zan_win_CWnd(QWidget* iParent = nullptr);
    ~zan_win_CWnd() override;

    [[nodiscard]] zan_HWND GetHandle() const noexcept { return mHandle; }
    /// The live window of a handle, or null.
    [[nodiscard]] static zan_win_CWnd* FromHandle(zan_HWND iHandle);
    [[nodiscard]] zan_win_CImageSurface& GetSurface() noexcept { return *mSurface; }

    /// The record of the message being handled (the innermost one); a zero record outside handling.
    [[nodiscard]] static const zan_win_SMessage& GetCurrentMessage();

    /// Hands a message to this window at once, as if it had arrived, and answers the result slot.
    std::intptr_t SendMessage(std::uint32_t iMessage, std::uintptr_t iWParam, std::intptr_t iLParam);
    /// Queues a message that arrives later through the event loop; the window's handle guards it.
    void PostMessage(std::uint32_t iMessage, std::uintptr_t iWParam, std::intptr_t iLParam);
    /// Handles a complete record (tests and re-sent messages); answers whether it was handled.
    bool DeliverMessage(const zan_win_SMessage& iMessage, std::intptr_t& oResult);

    /// The area invalidated since the last paint, in client coordinates.
    [[nodiscard]] const QRegion& GetInvalidRegion() const noexcept { return mInvalid; }
    /// Marks the area for painting without erasing.
    void InvalidateArea(const QRect& iArea);
    /// Paints what is invalid at once; asked while a window paints, shows it in the next pass.
    void UpdateNow();

    /// True for windows that show a document's views (the owners of alerts).
    [[nodiscard]] virtual bool IsViewWindow() const { return false; }
    /// True for windows that scroll when a drag is held near their edge.
    [[nodiscard]] virtual bool CanDragScroll() const { return false; }
    /// One drag-scroll step by the code (see zan_ScrollWindowByCode), or only whether it would scroll.
    virtual bool ScrollByCode(std::uint16_t, bool) { return false; }

    /// Asked when the user closes the window (close box, Alt+F4): false keeps it open.
    [[nodiscard]] virtual bool OnCloseRequest() { return true; }
    /// Told after the client area took a new size.
    virtual void OnResized() {}

    /// Releases the posted calls that waited for the outermost event loop.
    static void PrivReleaseDeferredCalls();

protected:
    /// The message entry of framework windows: false lets Qt handle the event.
    virtual bool OnWndMsg(const zan_win_SMessage& iMessage, std::intptr_t& oResult);
    /// Offered every key press before it becomes WM_KEYDOWN: true when it was a keyboard shortcut.
    virtual bool TranslateAccelerator(const zan_win_SMessage&) { return false; }
    /// Draws the area (client coordinates) into the surface before it is shown; nothing by default.
    virtual void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea);

    bool event(QEvent* iEvent) override;
    void paintEvent(QPaintEvent* iEvent) override;
    void resizeEvent(QResizeEvent* iEvent) override;
    void closeEvent(QCloseEvent* iEvent) override;

private:
    bool PrivEvent(QEvent* iEvent);
    bool PrivTranslate(QEvent* iEvent);
    /** Pointer, wheel, key, input-method and context-menu events: what a disabled window does not take. */
    static bool PrivIsUserInput(QEvent::Type iType);
    bool PrivRoute(zan_win_SMessage& ioMessage, std::intptr_t& oResult);

    zan_HWND mHandle;
    std::unique_ptr<zan_win_CImageSurface> mSurface;
    QRegion mInvalid;
    bool mDiscardChars = false;
};

/// Key code translation between Qt and virtual keys (0 for keys without one).
[[nodiscard]] std::uint16_t zan_win_VirtualKeyFromQt(int iQtKey);
