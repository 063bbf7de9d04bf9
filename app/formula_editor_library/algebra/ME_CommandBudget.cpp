// ME_CommandBudget.cpp: the size limits of the symbolic commands.
#include "ME_CommandBudget.h"

#include "app/formula_editor_library/ME_PreorderVisit.h"

namespace {

// Keeps a running node count for symbolic commands so that copying cannot grow a tree without
// bound. Budgets nest like a stack: a new one becomes the target of the static functions, and its
// end makes the outer one active again.
ME_CommandBudget* gActive = nullptr;
long* gUsed = nullptr;

} // namespace

ME_CommandBudget::ME_CommandBudget(const ME_Node* iSelection) : mOuter(gActive) {
    mUsed = iSelection ? ME_CountNodes(iSelection) : 0;
    gActive = this;
    gUsed = &mUsed;
}

ME_CommandBudget::ME_CommandBudget(long iNodes) : mUsed(iNodes), mOuter(gActive) {
    gActive = this;
    gUsed = &mUsed;
}

// Budgets must end in reverse order of their start; the inner count is not added to the outer one.
ME_CommandBudget::~ME_CommandBudget() {
    gActive = mOuter;
    gUsed = mOuter ? &mOuter->mUsed : nullptr;
}

bool ME_CommandBudget::Spend(long iNodes) {
    if (!gUsed)
        return true;
    *gUsed += iNodes;
    return *gUsed <= ME_kMaxResultNodes;
}

bool ME_CommandBudget::Spent() {
    return gUsed && *gUsed > ME_kMaxResultNodes;
}

ME_Node* ME_CommandBudget::Copy(const ME_Node* iTree) {
    if (Spent())
        return ME_NewNumber(0.0);
    long nodes = 0;
    // The copy that crosses the limit is still made whole; only later calls give 0.
    ME_Node* copy = ME_CopyTreeCounted(iTree, nodes);
    Spend(nodes);
    return copy;
}

bool ME_CommandBudget::Fits(const ME_Node* iTree) {
    long nodes = 0;
    return ME_VisitPreorder(iTree, [&nodes](const ME_Node* iNode) {
        return ++nodes <= ME_kMaxResultNodes && iNode->count <= ME_kMaxChildren;
    });
}
