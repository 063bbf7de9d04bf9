// zo_CBecomeSampleCollectionCmd: a collection dropped on another's frame makes that one its sample.
#pragma once

#include "zo_CDerivedCollectionCmd.h"

/// "&Undo Sample Cases" / "&Redo Sample Cases"; installs a zo_CSamplerModel of the dropped collection.
class zo_CBecomeSampleCollectionCmd : public zo_CDerivedCollectionCmd {
public:
    zo_CBecomeSampleCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                  const zan_CComponentReference& iSource);
    ~zo_CBecomeSampleCollectionCmd() override;

    /// Points the collection at the source, then runs the origin.
    void RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) override;
};
