// ME_SymbolicCommands.cpp: dispatch of the calculus and equation commands inside their budget.
#include "ME_SymbolicCommands.h"

#include "ME_AlgebraCommand.h"
#include "ME_AlgebraOptions.h"
#include "ME_CommandBudget.h"
#include "ME_Derivatives.h"
#include "ME_VectorCalculus.h"

#include "app/formula_editor/library/ME_Editor.h"

namespace {

// Runs a calculus or coordinate command on the selected node and takes it back when the result is
// too large. A copy made beforehand is the way back: the command edits the selection in place
// under a budget, and the copy is then either freed or put in the selection's place. A true result
// means that the code belongs to this group, not that the expression changed.
bool IsSymbolicCode(std::int32_t iCode) {
    switch (iCode) {
    case ME_CMD_DIFFERENTIATE_EQUATIONS:
    case ME_CMD_DIFFERENTIATE:
    case ME_CMD_DIFFERENTIATE_STEP:
    case ME_CMD_VECTOR_COMPONENTS:
        return true;
    default:
        // This relies on the vector-operator and conversion codes being consecutive. A code added
        // inside the range without its own case in Run is taken as a coordinate conversion.
        return iCode >= ME_CMD_VECTOR_OPERATORS_SPHERICAL && iCode <= ME_CMD_CARTESIAN_TO_CYLINDRICAL;
    }
}

void Run(std::int32_t iCode, ME_Node* ioSelection) {
    switch (iCode) {
    case ME_CMD_DIFFERENTIATE_EQUATIONS:
        ME_LiftEquations(ioSelection);
        // Once lifted, the equations are differentiated as in the plain command, with the one-step
        // option off.
        [[fallthrough]];
    case ME_CMD_DIFFERENTIATE:
    case ME_CMD_DIFFERENTIATE_STEP: {
        const ME_COptionScope step(&ME_AlgebraOptions::optOneStep, iCode == ME_CMD_DIFFERENTIATE_STEP);
        ME_Differentiate();
        break;
    }
    case ME_CMD_VECTOR_COMPONENTS:
        ME_SplitVectorComponents(ioSelection);
        break;
    case ME_CMD_VECTOR_OPERATORS_SPHERICAL:
        ME_WriteOutVectorOperator(ioSelection, ME_Coordinates::spherical);
        break;
    case ME_CMD_VECTOR_OPERATORS_CYLINDRICAL:
        ME_WriteOutVectorOperator(ioSelection, ME_Coordinates::cylindrical);
        break;
    case ME_CMD_VECTOR_OPERATORS_CARTESIAN:
        ME_WriteOutVectorOperator(ioSelection, ME_Coordinates::cartesian);
        break;
    default:
        ME_ConvertCoordinates(ioSelection, iCode);
        break;
    }
}

} // namespace

bool ME_RunSymbolicCommand(std::int32_t iCode) {
    if (!IsSymbolicCode(iCode))
        return false;
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return true;
    ME_Node* selection = editor->current;
    ME_Node* before = ME_CopyTree(selection);
    bool fits = false;
    {
        // The budget starts after the backup copy is made and ends with this block, so neither the
        // backup nor the restoring below is charged to it.
        const ME_CommandBudget budget(selection);
        Run(iCode, selection);
        ME_DerivativesToNotation(selection);
        // The two tests differ: Spent looks at what was used along the way, including nodes since
        // dropped, while Fits measures the tree that is left and the child count of its nodes.
        fits = !ME_CommandBudget::Spent() && ME_CommandBudget::Fits(selection);
    }
    if (fits) {
        ME_FreeNode(before);
    } else {
        // The copy now belongs to the tree, so it must not be freed here as it is in the other
        // branch.
        ME_ReplaceNode(before, selection);
        ME_InvalidateCaretNode();
    }
    return true;
}
