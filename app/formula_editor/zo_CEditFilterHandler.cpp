// zo_CEditFilterHandler: starts editing a filter's formula in its frame's formula bar.
#include "zo_CEditFilterHandler.h"

#include "zo_CFormulaBarView.h"

#include "app/data/zo_CCaseDataFilter.h"

zo_CEditFilterHandler::zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter)
    : zan_CMenuItemHandler(kCommandId), mBar(ioBar), mFilter(iFilter) {}

zo_CEditFilterHandler::~zo_CEditFilterHandler() = default;

bool zo_CEditFilterHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    mBar.SetFormula(mFilter->GetFilterFormula());
    mBar.BeginEditing();
    return true;
}
