// zo_CCellCollectionCmd: a summary table dropped on a collection's frame makes it the collection of the
// table's cells.
#pragma once

#include "zo_CDerivedCollectionCmd.h"

class zo_CMeasuresAnalysis;

/// "&Undo Collect Cells" / "&Redo Collect Cells"; installs a zo_CCellAnalysisOrigin over the dropped
/// table's analysis. The collection's source is the table from construction on, posted or not.
class zo_CCellCollectionCmd : public zo_CDerivedCollectionCmd {
public:
    zo_CCellCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow, zan_CComponentReference iSource);
    ~zo_CCellCollectionCmd() override;

    /// The analysis of the summary table the reference names; null for anything else.
    [[nodiscard]] static zo_CMeasuresAnalysis* FindTableAnalysis(const zan_CComponentReference& iTable);
    /// Points the collection at the table, then fills it anew from the installed origin.
    void RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) override;
};
