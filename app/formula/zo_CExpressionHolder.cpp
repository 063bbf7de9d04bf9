// The holder of a formula's editor expression record; the first one starts the editor library.
#include "zo_CExpressionHolder.h"

#include "ME_VeltraInterface.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Node.h"

#include <cstdlib>

namespace {

// Starts the editor library at most once, guarded by the flag below, and passes renames on to the
// held record's nodes.
bool sLibraryStarted = false;

} // namespace

zo_CExpressionHolder::zo_CExpressionHolder(ME_Editor* iEditor) : mEditor(iEditor) { StartLibrary(); }

void zo_CExpressionHolder::StartLibrary()
{
    if (sLibraryStarted)
        return;
    ME_Startup();
    ME_VeltraInterface::Install();
    ME_VeltraInterface::SetDefaultColor(zan_SColor(128, 0, 0));
    std::atexit(zo_ShutDownFormulaEditor);
    sLibraryStarted = true;
}

bool zo_CExpressionHolder::IsLibraryStarted() { return sLibraryStarted; }

void zo_CExpressionHolder::RenameIdentifier(const char* iOld, const char* iNew)
{
    if (!mEditor)
        return;
    if (mEditor->root)
        ME_RenameIdentifiers(mEditor->root, iOld, iNew);
    // The current node may stand outside the root's tree, which the first pass would miss. If it
    // lies inside, its names are already changed and this pass finds nothing more to rename.
    if (mEditor->current)
        ME_RenameIdentifiers(mEditor->current, iOld, iNew);
}

void zo_ShutDownFormulaEditor() { ME_Shutdown(); }
