// zan_SDefaultTextStyles: the program's standard and default text styles.
#pragma once

#include "zan_CSystemFill.h"
#include "zan_STextStyle.h"

#include <array>

/// The default styles, made on first use: the plain style ("Arial" 14.0, whose size the large-fonts
/// preference changes in place) and the same font in bold, with the fills of window text, highlight text
/// and grey text.
struct zan_SDefaultTextStyles {
    zan_STextStyle mPlain{"Arial", 14.0};
    zan_STextStyle mBold{"Arial", 14.0, 1};

    [[nodiscard]] zan_STextStyle& GetPlainStyle() noexcept { return mPlain; }
    [[nodiscard]] zan_STextStyle& GetBoldStyle() noexcept { return mBold; }
    [[nodiscard]] const zan_SFillStyle& GetWindowTextFill() const { return zan_kWindowTextFill; }
    [[nodiscard]] const zan_SFillStyle& GetHighlightTextFill() const { return zan_kHighlightTextFill; }
    /// Grey (96, 96, 96) on the window colour.
    [[nodiscard]] const zan_SFillStyle& GetGreyFill() const { return zan_kGreyTextFill; }
    /// Sets the size of both styles.
    void SetSize(double iSize) noexcept {
        mPlain.SetSize(iSize);
        mBold.SetSize(iSize);
    }
};

/// The four standard styles, in order: "Arial" 14.0, "Arial" 18.0, "Courier New" 14.0, "Courier New"
/// 18.0, all plain. Where one style is expected the first is meant.
[[nodiscard]] std::array<zan_STextStyle, 4>& zan_GetStandardTextStyles();
[[nodiscard]] zan_SDefaultTextStyles& zan_GetDefaultTextStyles();
/// 14.0.
[[nodiscard]] double zan_GetDefaultTextSize() noexcept;
