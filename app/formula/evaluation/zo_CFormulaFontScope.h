// Makes a font set the formula editor library's for the length of one operation.
#pragma once

class zo_CFormulaFontSet;

/** Makes sure the set's fonts exist and makes it the current set; the destructor makes the previous set
 * current again. Scopes nest. */
class zo_CFormulaFontScope {
public:
    explicit zo_CFormulaFontScope(zo_CFormulaFontSet& iFontSet);
    zo_CFormulaFontScope(const zo_CFormulaFontScope&) = delete;
    zo_CFormulaFontScope& operator=(const zo_CFormulaFontScope&) = delete;
    ~zo_CFormulaFontScope();

private:
    zo_CFormulaFontSet* mPrevious;
};
