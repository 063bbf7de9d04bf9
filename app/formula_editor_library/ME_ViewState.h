// ME_ViewState.h: the library-wide state of the view an expression is shown in.
#pragma once

#include <cstdint>

/// A point of the layout, vertical first (16.16).
struct ME_Point {
    std::int32_t v = 0;
    std::int32_t h = 0;
};

/// The scroll offsets (pixels), whether the system caret is shown, where the mouse went down and where a
/// term was last moved by dragging.
struct ME_ViewState {
    std::int32_t scrollH = 0;
    std::int32_t scrollV = 0;
    bool caretShown = false;
    ME_Point dragAnchor;
    ME_Point lastTermDrag;
};

[[nodiscard]] ME_ViewState& ME_View();
