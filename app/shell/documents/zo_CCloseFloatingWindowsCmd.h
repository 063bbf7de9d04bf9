// zo_CCloseFloatingWindowsCmd: the step of a deletion that closes the floating windows it leaves behind.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"

class cdc_CComponentContainer;

/// Closes the floating windows of the referenced component and of the components that take their cases
/// from it, while they still name it as their source. Posted first in a deletion's undo step, it is redone
/// before the steps that let go of the source; undo reopens nothing. Texts those of Delete.
class zo_CCloseFloatingWindowsCmd : public zan_CCommand {
public:
    zo_CCloseFloatingWindowsCmd(zan_MCommandOwner* iOwner, const cdc_CComponentContainer& iComponents,
                                const zan_CComponentReference& iReference);
    ~zo_CCloseFloatingWindowsCmd() override;

    void DoIt() override;
    void RedoIt() override;

private:
    const cdc_CComponentContainer& mComponents;
    zan_CComponentReference mReference;
};
