// ME_TermMovable.h: whether a term move would act at the caret of the current expression.
#pragma once

/// True when the caret node's parent is a "plus", "list", "times" or "equal"; or a "minus" or "id"; or a
/// large operator ("sum", "prod", "int", "oint") with the caret as its body; or an "over"; or a "power"
/// with the caret as its base; or a "times" whose parent is a "plus" or "equal", a "minus" inside a
/// "plus", a large operator with the product as its body, a one-child "sqrt", an "over", or an "id".
[[nodiscard]] bool ME_TermMovable();
