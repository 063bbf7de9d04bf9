// ME_Window.h: what the library needs of the window an expression is edited in.
#pragma once

#include <cstdint>

/// The window of an editing view: its client height for scrolling and its system caret. The application
/// implements it over its platform window; the library never owns it.
class ME_Window {
public:
    virtual ~ME_Window() = default;

    /// The height of the client area in pixels.
    [[nodiscard]] virtual std::int32_t GetClientHeight() const = 0;
    /// Whether the window has the keyboard focus (the caret blinks only then).
    [[nodiscard]] virtual bool HasFocus() const = 0;
    /// Makes, places and shows the caret: a line of the width and height with its top-left at the point.
    virtual void ShowCaretAt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight) = 0;
    /// Destroys the caret.
    virtual void DestroyCaret() = 0;
};
