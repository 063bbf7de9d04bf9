// ME_RewriteRules.h: the user's rewrite rules: remembered from the selection and applied by pattern matching.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// Remembers a copy of the selection (node or run) as the rewrite rule.
void ME_RememberRule();
/// Applies the remembered rule throughout the selection.
void ME_ApplyRule();
/// Tries the rule (a ← b, s1 = … = sk, or a list of them) at the node; true when it rewrote the node.
bool ME_ApplyRuleAt(ME_Node* ioNode, const ME_Node* iRule);
/// Whether the node matches the pattern, binding its pattern variables (dummies with codes below 256) in
/// the bindings of the current attempt.
bool ME_MatchPattern(const ME_Node* iNode, const ME_Node* iPattern);
