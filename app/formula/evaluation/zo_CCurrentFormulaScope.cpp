// Makes a formula the editor library's current expression for the length of one operation.
#include "zo_CCurrentFormulaScope.h"

#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/zo_CFormula.h"

#include "app/formula_editor_library/ME_Editor.h"

zo_CCurrentFormulaScope::zo_CCurrentFormulaScope(zo_CFormula& iFormula)
    : mPreviousEditor(ME_GetCurrentEditor()), mPreviousNamespace(ME_VeltraInterface::GetClientNamespace())
{
    ME_SetCurrentEditor(iFormula.GetExpression().GetEditor());
    ME_VeltraInterface::SetClientNamespace(iFormula.GetNamespace());
}

zo_CCurrentFormulaScope::~zo_CCurrentFormulaScope()
{
    ME_SetCurrentEditor(mPreviousEditor);
    ME_VeltraInterface::SetClientNamespace(mPreviousNamespace);
}
