// ME_NumbersToNormalize.h: the numbers of a subtree found to need retyping.
#pragma once

#include <vector>

struct ME_Node;

/// The number nodes of a subtree that ME_NormalizeNumbers would retype, collected by a command in its last
/// walk of the subtree, after which the subtree did not change; no subtree when none was collected.
struct ME_NumbersToNormalize {
    const ME_Node* subtree = nullptr;
    std::vector<ME_Node*> numbers;
};
