// ME_ExpressionChecks.h: read-only walks that tell how an expression must be evaluated.
#pragma once

#include "ME_Node.h"

/// True when the tree calls an aggregate function. The flag is written only then: 1 when a per-case
/// aggregate was found (which ends the walk), 0 when only summary aggregates were; the arguments of a
/// summary aggregate are not looked at.
bool ME_ScanAggregates(const ME_Node* iRoot, int& oPerCase);

/// True when the expression gives one value for the whole collection: false for a per-case aggregate call
/// or a case-dependent identifier outside the arguments of a summary aggregate. Looks identifiers up as the
/// compiler does, so the client may add entries to its context.
[[nodiscard]] bool ME_CheckExpression(const ME_Node* iRoot, void* iContext);
