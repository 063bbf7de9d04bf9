// zo_MGraphFormulaHost: the plain formula-list change, for hosts without a command of their own.
#include "zo_MGraphFormulaHost.h"

#include "app/formula/zo_CChangeFunctionCommand.h"

std::unique_ptr<zo_CChangeFunctionCommand>
zo_MGraphFormulaHost::MakeFormulaChangeCommand(zan_MCommandOwner* iOwner, zo_MFormulaListOwner* iListOwner,
                                               std::int32_t iListKey, std::int16_t iIndex,
                                               const zo_CFormula& iNewFormula, std::int32_t iCommandId) {
    return std::make_unique<zo_CChangeFunctionCommand>(iOwner, iListOwner, iListKey, iIndex, iNewFormula,
                                                       iCommandId);
}
