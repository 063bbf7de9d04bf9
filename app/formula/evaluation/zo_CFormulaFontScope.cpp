// Makes a font set the formula editor library's for the length of one operation.
#include "zo_CFormulaFontScope.h"

#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/zo_CFormulaFontSet.h"

zo_CFormulaFontScope::zo_CFormulaFontScope(zo_CFormulaFontSet& iFontSet) {
    (void)iFontSet.GetFonts();
    mPrevious = ME_VeltraInterface::SetCurrentFontSet(&iFontSet);
}

zo_CFormulaFontScope::~zo_CFormulaFontScope() {
    (void)ME_VeltraInterface::SetCurrentFontSet(mPrevious);
}
