// zan_CSystemFill: a standard fill record built from the system colours on first use.
#pragma once

#include "zan_SFillStyle.h"

#include <cstdint>

/// Names one of the fills made of system colours. It stands wherever a fill record is passed (it converts
/// to one); the record is built from zan_GetSystemColors() the first time any of them is used, so that the
/// platform's colours are read once the program has started.
class zan_CSystemFill {
public:
    enum class EKind : std::uint8_t { kWindowText, kHighlightText, kGrey };

    explicit constexpr zan_CSystemFill(EKind iKind) noexcept : mKind(iKind) {}

    /// The fill record.
    [[nodiscard]] const zan_SFillStyle& Get() const;
    operator const zan_SFillStyle&() const { return Get(); } // NOLINT(google-explicit-constructor)

private:
    EKind mKind;
};

/// The window-text colour on the window colour, transparent (mode 1): the fill of texts.
inline constexpr zan_CSystemFill zan_kWindowTextFill{zan_CSystemFill::EKind::kWindowText};
inline constexpr zan_CSystemFill zan_kTransparentTextFill = zan_kWindowTextFill;
/// The highlight-text colour on the highlight colour, transparent: texts on a selection.
inline constexpr zan_CSystemFill zan_kHighlightTextFill{zan_CSystemFill::EKind::kHighlightText};
/// Grey (96, 96, 96) on the window colour, transparent: dimmed texts.
inline constexpr zan_CSystemFill zan_kGreyTextFill{zan_CSystemFill::EKind::kGrey};
