// zo_CRevertComponentCommand: reads one component back from the document's saved file.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <string>

class cdc_CComponentContainer;
class zan_CComponent;
class zan_CFileSpec;

/// Replaces the component's data with what the document's file holds for it. Not undoable: posting it
/// makes the undo history forget its undoable actions, but only once the component was read back; a
/// failure (zan_XErrorReport) leaves the component and the history as they were.
class zo_CRevertComponentCommand : public zan_CCommand {
public:
    /// The path is the saved document's.
    zo_CRevertComponentCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                               zan_CComponent& ioComponent, std::string iPath);
    ~zo_CRevertComponentCommand() override;

    void DoIt() override;

private:
    cdc_CComponentContainer& mComponents;
    zan_CComponent& mComponent;
    std::string mPath;
};

/// Reads the component's record again from the document file, at the position the container kept for it.
/// The file must still be one of the program's documents of a readable version, hold the component's key
/// and class code there, and read back whole into a fresh component of the class before the component
/// itself reads it; anything else raises zan_XErrorReport and changes nothing.
void zo_RevertComponentFromFile(cdc_CComponentContainer& ioComponents, zan_CComponent& ioComponent,
                                const zan_CFileSpec& iFile);
