// zo_CNewCollectionCommand: a new, empty collection on the document's page.
#pragma once

#include "app/shell/zo_CNewComponentCommand.h"

#include <cstdint>
#include <memory>

using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// Makes a 'DCol' component (kind 0, so "Collection n") with its frame 60 wide and 56 high where the page
/// finds room; undo removes both. Derived-collection commands build on it.
class zo_CNewCollectionCommand : public zo_CNewComponentCommand {
public:
    static constexpr double kFrameWidth = 60;
    static constexpr double kFrameHeight = 56;

    zo_CNewCollectionCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                             cdc_CFrameContainer& ioFrames, std::uint32_t iFrameFlags);
    ~zo_CNewCollectionCommand() override;

    /// The command for the document and page of the window; null when the window shows none.
    [[nodiscard]] static std::unique_ptr<zo_CNewCollectionCommand>
    Create(zan_MCommandOwner* iOwner, zan_HWND iWindow, std::uint32_t iFrameFlags);
};
