// Start-up registration of the formula language.
#include "zo_RegisterFormulaLanguage.h"

#include "zo_CFormula.h"

void zo_RegisterFormulaLanguage() { zo_CFormula::InstallAsDataModelFormula(); }
