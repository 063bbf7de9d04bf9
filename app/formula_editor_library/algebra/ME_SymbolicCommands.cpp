// ME_SymbolicCommands.cpp: dispatch of the calculus and equation commands inside their budget.
#include "ME_SymbolicCommands.h"

#include "ME_AlgebraCommand.h"
#include "ME_AlgebraOptions.h"
#include "ME_CommandBudget.h"
#include "ME_Definitions.h"
#include "ME_Derivatives.h"
#include "ME_Equations.h"
#include "ME_MatrixArithmetic.h"
#include "ME_RewriteRules.h"
#include "ME_SingleStep.h"
#include "ME_Integration.h"
#include "ME_Simplifier.h"
#include "ME_VectorCalculus.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_PostorderVisit.h"
#include "app/formula_editor_library/ME_PreorderVisit.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <vector>

namespace {

// Runs a calculus or equation command on the current selection and keeps the result when it stays
// within the size limits. ME_RunSymbolicCommand sends commands that rewrite around the selection
// to RunAround and the others to Run, which works under a command budget. A copy of the affected
// tree is kept meanwhile, except when ordering an expression that already fits. The closing check
// measures the result and collects the numbers to normalise, and a result that does not fit is
// replaced by the copy.
bool IsSymbolicCode(std::int32_t iCode) {
    switch (iCode) {
    case ME_CMD_DIFFERENTIATE_EQUATIONS:
    case ME_CMD_DIFFERENTIATE:
    case ME_CMD_DIFFERENTIATE_STEP:
    case ME_CMD_VECTOR_COMPONENTS:
    case ME_CMD_INTEGRATE:
    case ME_CMD_PEEL_FIRST_TERM:
    case ME_CMD_WRITE_OUT:
    case ME_CMD_SUBSTITUTE:
    case ME_CMD_EXPAND_DEFINITION:
    case ME_CMD_TRIG_TO_SIN_COS:
    case ME_CMD_TRIG_TO_EXPONENTIALS:
    case ME_CMD_MATRIX_ARITHMETIC:
    case ME_CMD_APPLY_RULE:
    case ME_CMD_APPLY_STEP:
        return true;
    default:
        // The range runs from 0x2021 to 0x2028: the series, the three vector operator commands and
        // the four coordinate changes. A new code with a value in between would be accepted here
        // without a case of its own.
        return iCode >= ME_CMD_SERIES && iCode <= ME_CMD_CARTESIAN_TO_CYLINDRICAL;
    }
}

/// Runs the step on every node of the kind in the selection, children first.
template <typename Step> void OnEvery(ME_Node* ioSelection, int iKind, Step iStep) {
    // When the budget is spent the walk still goes on, but the step is skipped for the remaining
    // nodes; the caller discards the result anyway.
    ME_WalkPostOrder(ioSelection, [&](ME_Node* iNode) {
        if (iNode->kind == iKind && !ME_CommandBudget::Spent())
            iStep(iNode);
    });
}

/// ME_CommandBudget::Fits, also collecting the number nodes ME_NormalizeNumbers would retype, in preorder.
bool FitsCollectingNumbers(ME_Node* iTree, std::vector<ME_Node*>& oNumbers) {
    long nodes = 0;
    return ME_VisitPreorder(iTree, [&](ME_Node* iNode) {
        if (ME_NeedsNormalizing(iNode))
            oNumbers.push_back(iNode);
        // A tree of exactly ME_kMaxResultNodes nodes still fits. The first node past a limit ends
        // the walk, so after a failure oNumbers holds just part of the numbers.
        return ++nodes <= ME_kMaxResultNodes && iNode->count <= ME_kMaxChildren;
    });
}

/// The commands that rewrite around the selection rather than inside it.
bool WorksAround(std::int32_t iCode) {
    switch (iCode) {
    case ME_CMD_BRING_FORWARD:
    case ME_CMD_FACTOR_OUT:
    case ME_CMD_DIVIDE_STEP:
    case ME_CMD_SOLVE_FOR_SELECTION:
    case ME_CMD_ORDER_BY_DEGREE:
    case ME_CMD_ORDER_BY_DEGREE_RISING:
        return true;
    default:
        return false;
    }
}

void RunAround(std::int32_t iCode) {
    switch (iCode) {
    case ME_CMD_BRING_FORWARD:
        ME_BringForward();
        break;
    case ME_CMD_FACTOR_OUT:
        ME_FactorOut();
        break;
    case ME_CMD_DIVIDE_STEP:
        ME_DivideStep();
        ME_InvalidateAll();
        break;
    case ME_CMD_SOLVE_FOR_SELECTION:
        ME_SolveFor();
        break;
    case ME_CMD_ORDER_BY_DEGREE:
        ME_OrderEnclosingSum();
        break;
    // Rising order is the one code of WorksAround without its own case. A code added there but not
    // here would run as rising order.
    default: {
        const ME_COptionScope rising(&ME_AlgebraOptions::optDescending, false);
        ME_OrderEnclosingSum();
        break;
    }
    }
}

/// Runs the command on the selection. A command whose last walk checks the result's size gives what it
/// found, with the numbers to normalise in oNumbers; the others give ME_ResultCheck::unknown.
ME_ResultCheck Run(std::int32_t iCode, ME_Node* ioSelection, std::vector<ME_Node*>& oNumbers) {
    // Rules apply to the tree as it stands; differentiating and integrating strip parentheses in their
    // own walks.
    if (iCode != ME_CMD_APPLY_RULE && iCode != ME_CMD_DIFFERENTIATE && iCode != ME_CMD_DIFFERENTIATE_STEP &&
        iCode != ME_CMD_DIFFERENTIATE_EQUATIONS && iCode != ME_CMD_INTEGRATE)
        ME_StripParentheses(ioSelection);
    switch (iCode) {
    case ME_CMD_MATRIX_ARITHMETIC:
        ME_MatrixArithmetic(ioSelection);
        break;
    case ME_CMD_APPLY_STEP:
        ME_SingleStep(ioSelection);
        break;
    case ME_CMD_APPLY_RULE:
        ME_ApplyRule();
        break;
    case ME_CMD_INTEGRATE:
        ME_IntegrateEverySimplified(ioSelection);
        ME_InvalidateCaretNode();
        // The signs are normalised and the size is checked in one walk, so the caller takes this
        // verdict and does not walk the selection again.
        return ME_NormaliseSignsFits(ioSelection, oNumbers);
    case ME_CMD_PEEL_FIRST_TERM:
        ME_WalkPostOrder(ioSelection, [](ME_Node* iNode) {
            if (iNode->kind == ME_KIND_sum || iNode->kind == ME_KIND_prod)
                ME_PeelFirstTerm(iNode, iNode->kind == ME_KIND_sum);
        });
        if (ME_Options().optSimplifyAfter) {
            ME_StripParentheses(ioSelection);
            ME_SimplifyTree(ioSelection);
            ME_NormaliseSigns(ioSelection);
        }
        ME_InvalidateCaretNode();
        break;
    case ME_CMD_WRITE_OUT:
        // Each sum becomes a plus node and each product a times node, inner ones before the ones
        // around them. Writing out can grow the tree quickly, hence the test of the budget before
        // each node.
        ME_WalkPostOrder(ioSelection, [](ME_Node* iNode) {
            if ((iNode->kind == ME_KIND_sum || iNode->kind == ME_KIND_prod) && !ME_CommandBudget::Spent())
                ME_WriteOut(iNode, iNode->kind == ME_KIND_sum ? ME_KIND_plus : ME_KIND_times);
        });
        ME_InvalidateCaretNode();
        break;
    case ME_CMD_SUBSTITUTE:
        OnEvery(ioSelection, ME_KIND_substitution, ME_EvaluateSubstitution);
        ME_InvalidateCaretNode();
        break;
    case ME_CMD_EXPAND_DEFINITION: {
        // Equations are lifted and derivatives carried out before the definition is expanded. The
        // one-step switch is forced off just for the differentiation, and the inner block restores
        // it before ME_ExpandDefinition runs.
        ME_LiftEquations(ioSelection);
        {
            const ME_COptionScope full(&ME_AlgebraOptions::optOneStep, false);
            ME_Differentiate();
        }
        ME_ExpandDefinition(ioSelection);
        ME_InvalidateCaretNode();
        break;
    }
    case ME_CMD_TRIG_TO_SIN_COS:
        ME_TrigToSinCos(ioSelection);
        break;
    case ME_CMD_TRIG_TO_EXPONENTIALS:
        ME_TrigToExponentials(ioSelection);
        break;
    case ME_CMD_SERIES:
        ME_PowerSeries(ioSelection);
        break;
    case ME_CMD_DIFFERENTIATE_EQUATIONS:
        // Lifting the equations is all that sets this command apart; the differentiation below is
        // shared.
        ME_LiftEquations(ioSelection);
        [[fallthrough]];
    case ME_CMD_DIFFERENTIATE:
    case ME_CMD_DIFFERENTIATE_STEP: {
        // The switch is set both ways, so the full commands ignore a one-step setting that was
        // already on.
        const ME_COptionScope step(&ME_AlgebraOptions::optOneStep, iCode == ME_CMD_DIFFERENTIATE_STEP);
        return ME_Differentiate(oNumbers);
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
    // The coordinate changes arrive here, and the code itself tells ME_ConvertCoordinates which
    // one to do.
    default:
        ME_ConvertCoordinates(ioSelection, iCode);
        break;
    }
    return ME_ResultCheck::unknown;
}

} // namespace

// False means that the code belongs to someone else. True is also given when there is no caret or
// the result was discarded, and oNumbers is then left as it was.
bool ME_RunSymbolicCommand(std::int32_t iCode, ME_NumbersToNormalize* oNumbers) {
    const bool around = WorksAround(iCode);
    if (!IsSymbolicCode(iCode) && !around)
        return false;
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return true;
    if (around) {
        ME_Node* root = editor->root;
        // Ordering only permutes a sum's terms, so its result fits when the expression does, and it needs
        // no copy to go back to.
        // It changes no number either: the check collects the numbers to normalise, as the check after
        // the other commands does.
        std::vector<ME_Node*> numbers;
        // The check comes before the ordering. An expression already past a limit takes the
        // copying path below instead.
        if ((iCode == ME_CMD_ORDER_BY_DEGREE || iCode == ME_CMD_ORDER_BY_DEGREE_RISING) &&
            FitsCollectingNumbers(root, numbers)) {
            RunAround(iCode);
            if (oNumbers)
                *oNumbers = {root, std::move(numbers)};
            return true;
        }
        // The whole expression is kept aside, with the way down to the caret.
        std::vector<int> path;
        // The way is kept as child indexes because node pointers would not lead into the copy.
        // Walking upwards and inserting in front gives the order from the root: the second child
        // of the first child is 0, 1.
        for (const ME_Node* node = editor->current; node && node != root; node = node->parent)
            path.insert(path.begin(), node->index);
        const std::int16_t mode = editor->mode;
        ME_Node* before = ME_CopyTree(root);
        RunAround(iCode);
        // The failed check before an ordering may have left some numbers in the list.
        numbers.clear();
        if (FitsCollectingNumbers(root, numbers)) {
            ME_FreeNode(before);
            if (oNumbers)
                *oNumbers = {root, std::move(numbers)};
            return true;
        }
        // The copy takes the place of root, whose record stays in use, so the descent along the
        // path can start from root again.
        ME_ReplaceNode(before, root);
        ME_Node* caret = root;
        for (int step : path)
            caret = caret->children[static_cast<std::size_t>(step)];
        ME_SetCaret(caret, mode);
        ME_InvalidateAll();
        return true;
    }
    ME_Node* selection = editor->current;
    long selected = 0;
    // The count of copied nodes is what the command budget is based on.
    ME_Node* before = ME_CopyTreeCounted(selection, selected);
    bool fits = false;
    std::vector<ME_Node*> numbers;
    {
        // The budget lasts for this block, so the command, the conversion to notation and every
        // question whether it is spent have to stay inside.
        const ME_CommandBudget budget(selected);
        const ME_ResultCheck check = Run(iCode, selection, numbers);
        if (check != ME_ResultCheck::unknown) {
            // A result that fits is still refused when the budget ran out, since steps may have
            // been skipped on the way.
            fits = check == ME_ResultCheck::fits && !ME_CommandBudget::Spent();
        } else {
            numbers.clear();
            // Converting notation may spend the budget too. A result past it is discarded unconverted.
            fits = !ME_CommandBudget::Spent() && ME_DerivativesToNotationFits(selection, numbers) &&
                   !ME_CommandBudget::Spent();
        }
    }
    // Exactly one of the two trees survives: the copy is freed on success and otherwise put back
    // over the selection.
    if (fits) {
        ME_FreeNode(before);
        if (oNumbers)
            *oNumbers = {selection, std::move(numbers)};
    } else {
        ME_ReplaceNode(before, selection);
        ME_InvalidateCaretNode();
    }
    return true;
}
