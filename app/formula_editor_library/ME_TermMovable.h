// ME_TermMovable.h: whether the caret node can be moved as a term or a factor.
#pragma once

/// True when a term move would act at the caret: its parent is a sum, list, product or equation, a minus
/// or brackets, a large operator of which it is the body, a fraction, or a power of which it is the base;
/// or it is a product standing in a sum or equation, in a minus inside a sum, as a large operator's body,
/// in a one-child root, a fraction, or brackets (also those that are a power's base).
[[nodiscard]] bool ME_TermMovable();
