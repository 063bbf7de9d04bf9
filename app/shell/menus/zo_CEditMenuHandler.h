// zo_CEditMenuHandler: the document's Edit menu: the clipboard items off, Preferences on.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>

/// The Edit menu of a document with nothing selected: Rename Collection, Cut, Copy, Paste, Delete and Select
/// All are disabled under their plain names, Preferences is enabled and runs the preferences dialog. The
/// update answers false so that handlers later in the chain enable their own items.
class zo_CEditMenuHandler : public zan_CMenuHandler {
public:
    static constexpr std::uint32_t kRenameCollection = zo_kCmdRenameCollection;
    static constexpr std::uint32_t kPreferences = zo_kCmdPreferences;

    /// The window the dialog belongs to (may be none).
    explicit zo_CEditMenuHandler(zan_HWND iWindow);

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    /// Runs the preferences dialog; by default the modal dialog. Tests replace it.
    using DialogRunner = bool (*)(zan_HWND iOwner);
    static void SetDialogRunner(DialogRunner iRunner) noexcept;

private:
    zan_HWND mWindow;
};
