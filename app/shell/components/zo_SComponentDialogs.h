// zo_SComponentDialogs: how the component commands reach the user.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <functional>

using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// The dialogs, alerts and sounds of the component commands (renaming, making, reverting). The defaults
/// use the platform's; tests replace them to answer without a window.
struct zo_SComponentDialogs {
    /// The one-line prompt over the window, titled by item i of list L, over the text, at most the limit
    /// long (or the text's length when longer); true on OK.
    std::function<bool(zan_HWND, std::int32_t, std::int32_t, zan_CString&, std::int32_t)> mPromptFromList;
    /// The information alert with item i of list L.
    std::function<void(std::int32_t, std::int32_t)> mAlertInfoFromList;
    /// The information alert with the text.
    std::function<void(const zan_CString&)> mAlertInfo;
    /// The caution alert (OK and Cancel) with item i of list L; true on OK.
    std::function<bool(std::int32_t, std::int32_t)> mAlertCautionFromList;
    /// The error alert with the text.
    std::function<void(const zan_CString&)> mAlertError;
    /// Plays a sound resource (silent while sounds are off).
    std::function<void(std::uint16_t)> mPlaySound;
};

/// The shared record, with the platform defaults until replaced.
[[nodiscard]] zo_SComponentDialogs& zo_GetComponentDialogs();
/// Puts the platform defaults back.
void zo_ResetComponentDialogs();
