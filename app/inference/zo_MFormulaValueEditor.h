// What the change of a formula value asks of the formula editor window.
#pragma once

#include <functional>

class zan_CString;
class zan_CView;
class zo_CFormula;

/**
 * Runs the formula editor on a formula until the user closes it, over the window of iFrom (none allowed).
 * Every apply hands the edited formula to iApply; accepting copies it into ioFormula and answers true,
 * cancelling answers false.
 */
class zo_MFormulaValueEditor {
public:
    virtual ~zo_MFormulaValueEditor() = default;
    virtual bool EditFormula(const zan_CView* iFrom, zo_CFormula& ioFormula, const zan_CString& iTitle,
                             const std::function<void(const zo_CFormula&)>& iApply) = 0;

    /** The editor installed (the formula editor window after start-up); none means every edit is cancelled. */
    [[nodiscard]] static zo_MFormulaValueEditor* Get();
    /** Installs the editor (not owned); null removes it. */
    static void Set(zo_MFormulaValueEditor* iEditor);
};
