// ME_CommandBudget.cpp: the size limits of the symbolic commands.
#include "ME_CommandBudget.h"

namespace {

// Counts the nodes that a symbolic command makes, through static functions that charge the
// innermost live budget. Budgets nest like a stack, so they must end in reverse order, and what an
// inner one spends is not added to the outer one. Without a budget, spending always succeeds.
ME_CommandBudget* gActive = nullptr;
long* gUsed = nullptr;

} // namespace

ME_CommandBudget::ME_CommandBudget(const ME_Node* iSelection) : mOuter(gActive) {
    // The selection's own nodes count towards the limit from the start.
    mUsed = iSelection ? ME_CountNodes(iSelection) : 0;
    gActive = this;
    gUsed = &mUsed;
}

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

// A copy is charged after it is made, so one copy may overshoot the limit. From then on callers
// get a zero number instead, which keeps them supplied with a node while growth stops.
ME_Node* ME_CommandBudget::Copy(const ME_Node* iTree) {
    if (Spent())
        return ME_NewNumber(0.0);
    ME_Node* copy = ME_CopyTree(iTree);
    Spend(ME_CountNodes(copy));
    return copy;
}

bool ME_CommandBudget::Fits(const ME_Node* iTree) {
    long nodes = 0;
    for (const ME_Node* node = iTree; node; node = ME_NextInPreorder(node, iTree)) {
        if (++nodes > ME_kMaxResultNodes || node->count > ME_kMaxChildren)
            return false;
    }
    return true;
}
