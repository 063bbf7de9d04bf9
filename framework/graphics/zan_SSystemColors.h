// zan_SSystemColors: the system colours the framework draws with, read once.
#pragma once

#include "zan_SColor.h"

/// Fourteen colours, in this order: desktop, window background, window text, selection highlight,
/// highlight text, 3-D face, 3-D shadow, 3-D light (copies of button face, shadow and highlight), active
/// caption, button face, button shadow, button highlight, menu background, menu text. Read from the
/// platform once; a later change of the system colours does not reach the record.
struct zan_SSystemColors {
    zan_SSystemColors();

    [[nodiscard]] zan_SColor GetWindowColor() const noexcept { return mColors[1]; }
    [[nodiscard]] zan_SColor GetWindowTextColor() const noexcept { return mColors[2]; }
    [[nodiscard]] zan_SColor GetHighlightColor() const noexcept { return mColors[3]; }
    [[nodiscard]] zan_SColor GetHighlightTextColor() const noexcept { return mColors[4]; }
    [[nodiscard]] zan_SColor Get3DFaceColor() const noexcept { return mColors[5]; }
    [[nodiscard]] zan_SColor GetActiveCaptionColor() const noexcept { return mColors[8]; }
    [[nodiscard]] zan_SColor GetButtonFaceColor() const noexcept { return mColors[9]; }
    [[nodiscard]] zan_SColor GetButtonShadowColor() const noexcept { return mColors[10]; }
    [[nodiscard]] zan_SColor GetButtonHighlightColor() const noexcept { return mColors[11]; }
    [[nodiscard]] zan_SColor GetMenuColor() const noexcept { return mColors[12]; }
    [[nodiscard]] zan_SColor GetMenuTextColor() const noexcept { return mColors[13]; }

    /// The colour of text drawn on the highlight in the colour: the highlight text colour for the window
    /// text colour; else the colour itself when its brightness is at least as far from the highlight's as
    /// white's is, and white otherwise.
    [[nodiscard]] zan_SColor GetContrastingTextColor(const zan_SColor& iColor) const noexcept;

    zan_SColor mColors[14];
};

/// The shared record, read on the first call.
[[nodiscard]] const zan_SSystemColors& zan_GetSystemColors();
