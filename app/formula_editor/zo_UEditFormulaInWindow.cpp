// zo_EditFormulaInWindow: edits a formula in the formula editor window.
#include "zo_UEditFormulaInWindow.h"

#include "zo_CFormulaEditWindow.h"

#include "app/formula/zo_CFormula.h"

// Runs one edit with a local window: the receiver is attached before the window opens, the call
// waits in the modal loop, and the result is copied into ioFormula only when the loop returns a
// positive number.
bool zo_EditFormulaInWindow(QWidget* iFrom, const zan_CString& iTitle, zo_CFormula& ioFormula,
                            zan_MReceiver* iReceiver, bool iModal) {
    zo_CFormulaEditWindow window(iFrom, iTitle);
    if (iReceiver != nullptr)
        iReceiver->ListenTo(&window, zo_CFormulaEditWindow::kAccepted);
    window.SetModal(iModal);
    window.SetEditedFormula(&ioFormula);
    window.Open();
    const int result = window.RunModalLoop();
    if (result > 0)
        window.GetFormula(ioFormula);
    return result > 0;
}
