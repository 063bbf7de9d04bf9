// Shows another plot kind; undone through a snapshot of the graph.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

class zo_CGraphContent;

/** Posts a graph-state snapshot ("Undo Plot Change"), then asks the graph for the kind by name. */
class zo_CCreatePlotCommand : public zan_CCommand {
public:
    zo_CCreatePlotCommand(zan_MCommandOwner* iOwner, zo_CGraphContent& iContent, const zan_CString& iKindName);
    ~zo_CCreatePlotCommand() override;

    void DoIt() override;

private:
    zo_CGraphContent* mContent;
    zan_CString mKindName;
};
