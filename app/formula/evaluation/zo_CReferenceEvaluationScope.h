// While it lives, formulas run case by case wherever a faster path exists.
#pragma once

/**
 * While one exists, the block entry points of the interpreter (zo_RunFormulaBlock, zo_RunFormulaNumbers)
 * and the aggregates' packed-number reads run every case through zo_RunFormula, the reference the faster
 * paths must match value for value. Scopes nest. GUI thread only.
 */
class zo_CReferenceEvaluationScope {
public:
    zo_CReferenceEvaluationScope() { ++sDepth; }
    zo_CReferenceEvaluationScope(const zo_CReferenceEvaluationScope&) = delete;
    zo_CReferenceEvaluationScope& operator=(const zo_CReferenceEvaluationScope&) = delete;
    ~zo_CReferenceEvaluationScope() { --sDepth; }

    /** True while some scope lives. */
    [[nodiscard]] static bool IsActive() { return sDepth > 0; }

private:
    static inline int sDepth = 0;
};
