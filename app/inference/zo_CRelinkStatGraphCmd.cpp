// The step with a distribution graph's deletion that links it to its test again when the deletion is undone.
#include "zo_CRelinkStatGraphCmd.h"

#include "zo_CStatContent.h"

zo_CRelinkStatGraphCmd::zo_CRelinkStatGraphCmd(zan_MCommandOwner* iOwner, zo_CStatContent* iContent)
    : zan_CCommand(iOwner, 1, true, true), mContent(iContent) {}

zo_CRelinkStatGraphCmd::~zo_CRelinkStatGraphCmd() = default;

void zo_CRelinkStatGraphCmd::UndoIt() {
    mContent->RelinkDependentGraph();
}
