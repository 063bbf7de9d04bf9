// The base of the hypothesis tests whose statistic follows Student's t distribution.
#pragma once

#include "zo_CStatTestHypothesis.h"

/**
 * Adds the results "df" (listened to) and "tValue", and derives the p-value and the shaded region from
 * them and the alternative (ComputePValue, the last step of every concrete Compute). The distribution
 * plot is "tDensity(x,df)" over -4 to 4 by 0 to 0.4. Level 'TTst', empty.
 */
class zo_CTTest : public zo_CStatTestHypothesis {
    ZAN_STREAMABLE_CLASS(zo_CTTest, zo_CStatTestHypothesis, zan_FourCC("TTst"))

    explicit zo_CTTest(uint32_t iContext);
    ~zo_CTTest() override;

    /** List 837 item 5, "tDensity(x,df)"; empty when the item cannot be read. */
    void GetDensityFormula(zan_CString& oText) const override;
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;

    /** Sets lower, upper, shadeLower, shadeUpper and pValue from df, tValue and choice. A whole df below 1
     *  gives the lower tail 0 and the upper tail 1; a fractional df below 1 makes the p-value the domain
     *  error value, and so does a choice outside 0-2. */
    void ComputePValue();
    /** P(T <= t) with d degrees of freedom: the integral form for a whole d, the incomplete beta
     *  otherwise. */
    [[nodiscard]] static double LowerTail(double iDF, double iT);
    /** P(T > t), computed directly so that a far tail keeps its digits down to the smallest double. */
    [[nodiscard]] static double UpperTail(double iDF, double iT);

    [[nodiscard]] zo_COperand* GetDF() const { return mDF; }
    [[nodiscard]] zo_COperand* GetTValue() const { return mTValue; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    zo_COperand* mDF = nullptr;
    zo_COperand* mTValue = nullptr;
};
