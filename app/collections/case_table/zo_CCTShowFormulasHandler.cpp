// zo_CCTShowFormulasHandler: the Show Formulas / Hide Formulas item of a case table.
#include "zo_CCTShowFormulasHandler.h"

#include "zo_CCTShowFormulasCommand.h"
#include "zo_CCaseTableModel.h"

// Offers the formula row as an on/off item. The state is read from the model on each query, never
// kept here, so it still matches after an undo. A choice posts a command instead of setting the
// flag directly.
zo_CCTShowFormulasHandler::zo_CCTShowFormulasHandler(zan_MCommandOwner* iOwner, zo_CCaseTableModel& ioModel,
                                                     zan_MEventHandler* iNextHandler)
    : zan_CToggleItemHandler(kCommandId, iNextHandler, 0), mOwner(iOwner), mModel(ioModel) {
    LoadItemTexts(640, 8, 9);
}

zo_CCTShowFormulasHandler::~zo_CCTShowFormulasHandler() = default;

bool zo_CCTShowFormulasHandler::IsOn() {
    return mModel.IsShowingFormulas();
}

void zo_CCTShowFormulasHandler::SetOn(bool iOn) {
    (new zo_CCTShowFormulasCommand(mOwner, mModel, iOn))->Post(true);
}
