// zo_CDocumentMenuHandler: the menu commands that act on a whole document.
#pragma once

#include "framework/ui/zan_MEventHandler.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>
#include <functional>
#include <string>

class cdc_CComponentContainer;
class cdc_COverlapFrameContainer;
class zan_MCommandOwner;
class zo_CComponentMaker;

/// The document view's handler of the document-wide commands. It owns the item handlers of those commands,
/// attached in a fixed order (revert, edit, copy and paste picture, hide, delete, insert, re-randomize,
/// show hidden, view in window, import from a file and from a location), and names the Inspect and Hide Object items before they see the update.
class zo_CDocumentMenuHandler : public zan_MEventHandler {
public:
    static constexpr std::uint32_t kInspect = zo_kCmdInspect;
    static constexpr std::uint32_t kHideObject = zo_kCmdHideObject;

    /// The document as command owner and component container, the view's frame container, window and
    /// component maker (none while the maker is missing), and where the document's file is (for revert).
    zo_CDocumentMenuHandler(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                            cdc_COverlapFrameContainer& ioFrames, zan_HWND iWindow,
                            zo_CComponentMaker* iMaker, std::function<std::string()> iDocumentPath = {});

    /// The page's context menu, resource 2305.
    static constexpr std::uint16_t kPageMenu = 2305;

    /// "&Inspect " and "&Hide " as the default texts; false, so the attached handlers see the update.
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    /// The page's context menu: the six Insert commands (menu 2305), made for the caller.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    [[nodiscard]] zan_CPopupMenu* MakeContextMenu() const;
};
