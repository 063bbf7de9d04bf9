// zo_CRevertCollectionHandler: File > Revert Collection: the current collection as last saved.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

#include <functional>
#include <string>

class cdc_CComponentContainer;
class zan_CComponent;
class zan_MCommandOwner;

/// Command 38916: enabled when the document has a path, the window's current frame shows a collection and
/// the container kept the file position it was read from (or last saved at). After the caution, posts the
/// revert command; a failure is reported and leaves the undo history as it was.
class zo_CRevertCollectionHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdRevertCollection;
    /// The document's path; empty for a document never saved.
    using PathQuery = std::function<std::string()>;

    zo_CRevertCollectionHandler(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                                zan_HWND iWindow, PathQuery iPath);
    ~zo_CRevertCollectionHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    [[nodiscard]] zan_CComponent* PrivCurrentCollection() const;

    zan_MCommandOwner* mOwner;
    cdc_CComponentContainer& mComponents;
    zan_HWND mWindow;
    PathQuery mPath;
};
