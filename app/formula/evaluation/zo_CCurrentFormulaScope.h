// Makes a formula the editor library's current expression for the length of one operation.
#pragma once

class zo_CFormula;
class zo_CNamespace;
struct ME_Editor;

/**
 * On construction keeps the library's current expression record and the client namespace, then makes
 * the formula's record current and its namespace the one names are resolved in; the destructor puts
 * both back. Scopes nest.
 */
class zo_CCurrentFormulaScope {
public:
    explicit zo_CCurrentFormulaScope(zo_CFormula& iFormula);
    zo_CCurrentFormulaScope(const zo_CCurrentFormulaScope&) = delete;
    zo_CCurrentFormulaScope& operator=(const zo_CCurrentFormulaScope&) = delete;
    ~zo_CCurrentFormulaScope();

private:
    ME_Editor* mPreviousEditor;
    zo_CNamespace* mPreviousNamespace;
};
