/*
 * Posts a command that preserves the graph's state, then switches the graph to the plot kind of
 * the stored name. The snapshot must come first: taken after the switch, it would hold the new
 * kind.
 */
#include "zo_CCreatePlotCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CPreserveGraphStateCmd.h"

zo_CCreatePlotCommand::zo_CCreatePlotCommand(zan_MCommandOwner* iOwner, zo_CGraphContent& iContent,
                                             const zan_CString& iKindName)
    : zan_CCommand(iOwner, 1, false, false), mContent(&iContent), mKindName(iKindName) {}

zo_CCreatePlotCommand::~zo_CCreatePlotCommand() = default;

void zo_CCreatePlotCommand::DoIt() {
    (new zo_CPreserveGraphStateCmd(GetOwner(), *mContent, 704, 58, 59))->Post(true);
    mContent->GetLayout().GetGraph()->SetPlotKindByName(mKindName);
}
