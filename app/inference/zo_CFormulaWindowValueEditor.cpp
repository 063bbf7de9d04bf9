// The formula editor window as the editor of formula values.
#include "zo_CFormulaWindowValueEditor.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/formula_editor/zo_UEditFormulaInWindow.h"

#include "framework/core/zan_CNotification.h"
#include "framework/ui/views/zan_CView.h"
#include "platform/zan_win_CWnd.h"

// Runs the formula editor window on one formula and hands each accepted formula to the caller's
// function. EditFormula keeps the address of that function in mApply while zo_EditFormulaInWindow
// runs, and ReceiveNotification calls through it when the window reports kAccepted. Outside such a
// call mApply is null and the notification is ignored.
bool zo_CFormulaWindowValueEditor::EditFormula(const zan_CView* iFrom, zo_CFormula& ioFormula,
                                               const zan_CString& iTitle,
                                               const std::function<void(const zo_CFormula&)>& iApply)
{
    QWidget* from = iFrom ? zan_win_CWnd::FromHandle(iFrom->GetWindowHandle()) : nullptr;
    const std::function<void(const zo_CFormula&)>* outer = mApply;
    // The pointer refers to the caller's function object, so it must not stay set after this call.
    // Putting the outer one back lets an edit that encloses this one go on applying.
    mApply = &iApply;
    const bool accepted = zo_EditFormulaInWindow(from, iTitle, ioFormula, this, false);
    mApply = outer;
    return accepted;
}

void zo_CFormulaWindowValueEditor::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (ioNotification.GetCode() != zo_CFormulaEditWindow::kAccepted || !mApply)
        return;
    auto* window = dynamic_cast<zo_CFormulaEditWindow*>(ioNotification.GetSender());
    if (!window)
        return;
    zo_CFormula applied;
    window->GetFormula(applied);
    (*mApply)(applied);
}

zo_CFormulaWindowValueEditor& zo_CFormulaWindowValueEditor::Get()
{
    static zo_CFormulaWindowValueEditor sEditor;
    return sEditor;
}
