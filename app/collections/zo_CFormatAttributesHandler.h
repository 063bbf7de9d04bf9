// zo_CFormatAttributesHandler: the Number Format item for the attributes selected in a case table.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "zo_CollectionsCodes.h"

#include <cstdint>

class zan_CSimplePropertyList;
class zan_MCommandOwner;
class zo_CCaseTableSharedLayout;

/// Command 38935, enabled while the table shows unlocked case data and has an attribute selected. It asks
/// for a format (the dialog starts from the first selected attribute's) and posts one
/// zo_CChangeNumberFormatCmd per selected column, left to right, in one undo group.
class zo_CFormatAttributesHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdNumberFormat;

    /// Neither is owned; the layout outlives the handler.
    zo_CFormatAttributesHandler(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout);
    ~zo_CFormatAttributesHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

    /// Lets the user edit the format (its 'BsFr' and '#dig' on return); false when cancelled. The
    /// number format dialog here.
    virtual bool AskFormat(zan_CSimplePropertyList& ioFormat);

private:
    zan_MCommandOwner* mOwner;
    zo_CCaseTableSharedLayout& mLayout;
};
