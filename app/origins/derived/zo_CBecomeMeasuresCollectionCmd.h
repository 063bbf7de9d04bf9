// zo_CBecomeMeasuresCollectionCmd: an attribute dropped on a collection's frame makes it collect its owner's
// measures.
#pragma once

#include "zo_CDerivedCollectionCmd.h"

/// "&Undo Collect Measures" / "&Redo Collect Measures"; installs a zo_CMeasuresModel of the attribute's
/// owner.
class zo_CBecomeMeasuresCollectionCmd : public zo_CDerivedCollectionCmd {
public:
    zo_CBecomeMeasuresCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                    const zan_CComponentReference& iSource);
    ~zo_CBecomeMeasuresCollectionCmd() override;

    /// Points the collection at the source, then runs the origin.
    void RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) override;
};
