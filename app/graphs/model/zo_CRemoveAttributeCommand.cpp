/*
 * Removes an attribute in one step and leaves undo to a separate snapshot command.
 */
#include "zo_CRemoveAttributeCommand.h"

#include "zo_CGraph.h"
#include "zo_CGraphContent.h"
#include "zo_CGraphLayout.h"
#include "zo_CPreserveGraphStateCmd.h"

zo_CRemoveAttributeCommand::zo_CRemoveAttributeCommand(zan_MCommandOwner* iOwner, zo_CGraphContent& iContent,
                                                       std::int32_t iPosition)
    : zan_CCommand(iOwner, 1, false, false), mContent(&iContent), mPosition(iPosition) {}

zo_CRemoveAttributeCommand::~zo_CRemoveAttributeCommand() = default;

void zo_CRemoveAttributeCommand::DoIt() {
    (new zo_CPreserveGraphStateCmd(GetOwner(), *mContent, 704, 60, 61))->Post(true);
    // Must follow the snapshot: taken afterwards, it would hold the graph without the attribute,
    // and undo could not bring it back.
    mContent->GetLayout().GetGraph()->RemoveAttribute(mPosition);
}
