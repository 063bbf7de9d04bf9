// What the change of a formula value asks of the formula editor window.
#include "zo_MFormulaValueEditor.h"

namespace {

zo_MFormulaValueEditor* gEditor = nullptr;

} // namespace

zo_MFormulaValueEditor* zo_MFormulaValueEditor::Get() { return gEditor; }

void zo_MFormulaValueEditor::Set(zo_MFormulaValueEditor* iEditor) { gEditor = iEditor; }
