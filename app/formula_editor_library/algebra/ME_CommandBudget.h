// ME_CommandBudget.h: the size limits of the symbolic commands, whose results may grow fast.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// Most nodes a command's result may hold.
constexpr long ME_kMaxResultNodes = 1000000;

/// Counts the nodes a running command creates by copying; once the count passes the budget the command
/// stops growing its tree and its result is discarded.
class ME_CommandBudget {
public:
    /// Starts a count for the selection; a budget is active for the life of the object.
    explicit ME_CommandBudget(const ME_Node* iSelection);
    /// Starts a count at iNodes, the size of a selection already counted.
    explicit ME_CommandBudget(long iNodes);
    ~ME_CommandBudget();
    ME_CommandBudget(const ME_CommandBudget&) = delete;
    ME_CommandBudget& operator=(const ME_CommandBudget&) = delete;

    /// Adds created nodes to the active budget's count; false once it is spent (always true without one).
    static bool Spend(long iNodes);
    /// Whether the active budget is spent.
    [[nodiscard]] static bool Spent();
    /// A deep copy of the tree counted against the active budget; a number 0 once it is spent.
    [[nodiscard]] static ME_Node* Copy(const ME_Node* iTree);

    /// Whether the tree is within the node budget and no node has more than ME_kMaxChildren children.
    [[nodiscard]] static bool Fits(const ME_Node* iTree);

private:
    long mUsed = 0;
    ME_CommandBudget* mOuter = nullptr;
};
