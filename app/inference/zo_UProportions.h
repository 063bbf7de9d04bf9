// Counting one category for the proportion kinds, and the normal and exact rules they share.
#pragma once

#include <cstdint>

class zan_CString;
class zo_CNominalAnalysisEngine;
class zo_COperand;

class zo_UProportions {
public:
    /**
     * n (all cases in categories) and k (those in category i) of the engine, and the category's name;
     * false when the engine has no categories (then nothing is written) or i is not one of them (then k
     * is 0 and the name is not written).
     */
    static bool CountCategory(zo_CNominalAnalysisEngine& ioEngine, int32_t iCategory, double& oN, double& oK,
                              zan_CString& oName);
    /**
     * One sample from its engine into its operands: the count and the count in the indexed category, and
     * that category's name; 0 and 0 without categories (or engine), the count and 0 for an index that is
     * not one of them (the category operand keeps its text).
     */
    static void CountSample(zo_CNominalAnalysisEngine* ioEngine, const zo_COperand& iIndex,
                            zo_COperand& ioCategory, zo_COperand& ioCount, zo_COperand& ioCountInCategory);
    /** Both n p and n (1 - p) at least 5: the normal approximation of the interval kinds. */
    [[nodiscard]] static bool UsesNormalInterval(double iN, double iP);
    /** The two-sided confidence interval of k of n at level c (a proportion in [0, 1)): the normal one of
     *  p = k/n when UsesNormalInterval holds, else the inverse binomial at k for (1 + c)/2 and (1 - c)/2,
     *  or for 0 of n and n of n the one-sided end with the whole of 1 - c. */
    static void ProportionInterval(double iK, double iN, double iConfidence, double& oLower, double& oUpper);
};
