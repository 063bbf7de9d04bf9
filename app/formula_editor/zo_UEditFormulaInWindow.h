// zo_EditFormulaInWindow: edits a formula in the formula editor window.
#pragma once

class QWidget;
class zan_CString;
class zan_MReceiver;
class zo_CFormula;

/// Opens the editor window on a copy of the formula and runs it until it closes; when accepted (OK, the
/// close box) the formula receives the edited expression and the answer is true. The receiver (none
/// allowed) hears the window's 'EDac'; without `iModal` Apply sends it with the window staying open.
bool zo_EditFormulaInWindow(QWidget* iFrom, const zan_CString& iTitle, zo_CFormula& ioFormula,
                            zan_MReceiver* iReceiver, bool iModal);
