// zo_SImportSteps: the import steps the shell's commands and drops use, installed by the importers.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <functional>

class zan_CComponent;
class zan_CFileSpec;
class zan_CUrl;

/// Each step is empty until the subsystem that imports installs it at start-up (tests install their
/// own). An import step fills the collection component and answers whether anything was imported.
struct zo_SImportSteps {
    /// The open-file dialog of a text import; true with the chosen file.
    std::function<bool(zan_HWND, zan_CFileSpec&)> mAskForFile;
    std::function<bool(zan_HWND, const zan_CFileSpec&, zan_CComponent&)> mImportFile;
    /// The prompt for an internet location; true with a valid location.
    std::function<bool(zan_HWND, zan_CUrl&)> mAskForUrl;
    std::function<bool(zan_HWND, const zan_CUrl&, zan_CComponent&)> mImportUrl;
    /// Whether internet access is available; shows its own message when not.
    std::function<bool(zan_HWND)> mInternetAvailable;
};

/// The program's steps.
[[nodiscard]] zo_SImportSteps& zo_GetImportSteps();
