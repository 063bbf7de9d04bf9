// zo_CNewCollectionCommand: the undoable creation of an empty collection on the page of a window.
#pragma once

#include "app/shell/components/zo_CNewComponentCommand.h"

#include <cstdint>
#include <memory>

using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// A new collection component ('DCol', named "Collection n") with its frame in the document that holds
/// the window, at the top left of its page. The options are the new-component command's flags.
class zo_CNewCollectionCommand : public zo_CNewComponentCommand {
public:
    zo_CNewCollectionCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                             cdc_CFrameContainer& ioFrames, const zan_SRect& iRect, std::uint32_t iOptions);
    ~zo_CNewCollectionCommand() override;

    /// The command for the document of the window; none when the window shows no document page.
    [[nodiscard]] static std::unique_ptr<zo_CNewCollectionCommand> Make(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                                      std::uint32_t iOptions);
};
