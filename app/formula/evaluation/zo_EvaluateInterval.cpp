// Interval evaluation of a compiled program: an enclosure of its value over intervals of its locals.
#include "zo_EvaluateInterval.h"

#include "zo_UValue.h"

#include "app/formula_editor_library/ME_Program.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using I = zo_SInterval;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;
constexpr size_t kMaxStack = 200;

I Hull(std::initializer_list<double> iValues)
{
    // Starts inverted so that the first number sets both ends. NaN candidates are skipped, so a
    // corner such as 0 times infinity does not spoil the others: [0, 2] times [3, inf] gives [0,
    // inf].
    I result{kInf, -kInf};
    for (double v : iValues) {
        if (std::isnan(v))
            continue;
        result.mLow = std::min(result.mLow, v);
        result.mHigh = std::max(result.mHigh, v);
    }
    return result;
}

I Nan() { return {std::nan(""), std::nan("")}; }

bool Contains(const I& iX, double iValue) { return iX.mLow <= iValue && iValue <= iX.mHigh; }

// True when the interval holds a point iPhase + 2πk.
bool HoldsPhase(const I& iX, double iPhase)
{
    // The smallest k that puts the point at or above the low end, so one comparison with the high
    // end decides. For [1, 2] and π/2, k is 0 and 1.571 lies inside.
    const double k = std::ceil((iX.mLow - iPhase) / (2 * kPi));
    return iPhase + 2 * kPi * k <= iX.mHigh;
}

I Reciprocal(const I& iX)
{
    // With 0 inside or at an end, the result is the whole line. Otherwise both ends share a sign
    // and 1/x falls, so they swap: [2, 4] gives [0.25, 0.5].
    if (Contains(iX, 0))
        return {-kInf, kInf};
    return {1 / iX.mHigh, 1 / iX.mLow};
}

I Multiply(const I& iL, const I& iR)
{
    return Hull({iL.mLow * iR.mLow, iL.mLow * iR.mHigh, iL.mHigh * iR.mLow, iL.mHigh * iR.mHigh});
}

I Sin(const I& iX)
{
    if (iX.mHigh - iX.mLow >= 2 * kPi)
        return {-1, 1};
    I result = Hull({std::sin(iX.mLow), std::sin(iX.mHigh)});
    if (HoldsPhase(iX, kPi / 2))
        result.mHigh = 1;
    if (HoldsPhase(iX, -kPi / 2))
        result.mLow = -1;
    return result;
}

I Cos(const I& iX) { return Sin({iX.mLow + kPi / 2, iX.mHigh + kPi / 2}); }

// Correct only for functions that rise over the whole interval, so callers clip to the domain
// first where it is limited.
I Increasing(const I& iX, double (*iFunc)(double)) { return {iFunc(iX.mLow), iFunc(iX.mHigh)}; }
I Decreasing(const I& iX, double (*iFunc)(double)) { return {iFunc(iX.mHigh), iFunc(iX.mLow)}; }

// The domain [iLow, iHigh] clipped; NaN when the interval misses it.
I Clip(const I& iX, double iLow, double iHigh)
{
    if (iX.mHigh < iLow || iX.mLow > iHigh)
        return Nan();
    return {std::max(iX.mLow, iLow), std::min(iX.mHigh, iHigh)};
}

double ArcSin(double x) { return std::asin(x); }
double ArcCos(double x) { return std::acos(x); }
double ArcTanh(double x) { return std::atanh(x); }
double ArcCosh(double x) { return std::acosh(x); }
double Factorial(double x) { return zo_Factorial(x); }
// Adding π for negative x makes the function fall continuously from π to 0, as Decreasing needs;
// at -1 it gives 3π/4 and not -π/4.
double ArcCot(double x) { return x > 0 ? std::atan(1 / x) : x < 0 ? std::atan(1 / x) + kPi : kPi / 2; }

I Unary(uint32_t iOpcode, const I& iX)
{
    switch (iOpcode) {
    case OP_NEG:
        return {-iX.mHigh, -iX.mLow};
    case OP_ABS:
        if (Contains(iX, 0))
            return {0, std::max(-iX.mLow, iX.mHigh)};
        return Hull({std::fabs(iX.mLow), std::fabs(iX.mHigh)});
    case OP_SGN:
        return Hull({iX.mLow > 0 ? 1.0 : iX.mLow < 0 ? -1.0 : 0.0, iX.mHigh > 0 ? 1.0 : iX.mHigh < 0 ? -1.0 : 0.0});
    case OP_SQRT:
        return Increasing(Clip(iX, 0, kInf), std::sqrt);
    case OP_EXP:
        return Increasing(iX, std::exp);
    case OP_LOG10:
        return Increasing(Clip(iX, 0, kInf), std::log10);
    case OP_LN:
        return Increasing(Clip(iX, 0, kInf), std::log);
    case OP_FACT: {
        // x! falls to its minimum near 0.4616 and rises beyond it.
        const I x = Clip(iX, 0, kInf);
        I result = Hull({Factorial(x.mLow), Factorial(x.mHigh)});
        if (Contains(x, 0.46163214496836))
            result.mLow = std::min(result.mLow, 0.8856031944108887);
        return result;
    }
    case OP_SIN:
        return Sin(iX);
    case OP_COS:
        return Cos(iX);
    case OP_TAN:
    case OP_COT: {
        // Sine and cosine are bounded separately, so the result can be wider than the true range:
        // for [-0.5, 1] the tangent's low end is about -0.89, while tan(-0.5) is about -0.55.
        const I s = Sin(iX);
        const I c = Cos(iX);
        return iOpcode == OP_TAN ? Multiply(s, Reciprocal(c)) : Multiply(c, Reciprocal(s));
    }
    case OP_SEC:
        return Reciprocal(Cos(iX));
    case OP_CSC:
        return Reciprocal(Sin(iX));
    case OP_ASIN:
        return Increasing(Clip(iX, -1, 1), ArcSin);
    case OP_ACOS:
        return Decreasing(Clip(iX, -1, 1), ArcCos);
    case OP_ATAN:
        return Increasing(iX, std::atan);
    case OP_ACOT:
        if (Contains(iX, 0))
            return {0, kPi};
        return Decreasing(iX, ArcCot);
    case OP_ASEC:
    case OP_ACSC:
    case OP_ACOTH:
    case OP_ASECH:
    case OP_ACSCH: {
        // Each of these equals another inverse function of 1/x, so one recursive call does the
        // rest; OP_ASEC over [2, 4] becomes OP_ACOS over [0.25, 0.5].
        const I r = Reciprocal(iX);
        const uint32_t inverse = iOpcode == OP_ASEC    ? OP_ACOS
                                 : iOpcode == OP_ACSC  ? OP_ASIN
                                 : iOpcode == OP_ACOTH ? OP_ATANH
                                 : iOpcode == OP_ASECH ? OP_ACOSH
                                                       : OP_ASINH;
        return Unary(inverse, r);
    }
    case OP_SINH:
        return Increasing(iX, std::sinh);
    case OP_COSH:
        if (Contains(iX, 0))
            return {1, std::max(std::cosh(iX.mLow), std::cosh(iX.mHigh))};
        return Hull({std::cosh(iX.mLow), std::cosh(iX.mHigh)});
    case OP_TANH:
        return Increasing(iX, std::tanh);
    case OP_COTH:
        return Reciprocal(Increasing(iX, std::tanh));
    case OP_SECH:
        return Reciprocal(Unary(OP_COSH, iX));
    case OP_CSCH:
        return Reciprocal(Increasing(iX, std::sinh));
    case OP_ASINH:
        return Increasing(iX, std::asinh);
    case OP_ACOSH:
        return Increasing(Clip(iX, 1, kInf), ArcCosh);
    case OP_ATANH:
        return Increasing(Clip(iX, -1, 1), ArcTanh);
    case OP_NOT:
        return {1 - iX.mHigh, 1 - iX.mLow};
    default:
        return iX;
    }
}

I Binary(uint32_t iOpcode, const I& iL, const I& iA)
{
    switch (iOpcode) {
    case OP_ADD:
        return {iL.mLow + iA.mLow, iL.mHigh + iA.mHigh};
    case OP_MUL:
        return Multiply(iL, iA);
    case OP_DIV:
        return Multiply(iL, Reciprocal(iA));
    case OP_POW: {
        I result = Hull({std::pow(iL.mLow, iA.mLow), std::pow(iL.mLow, iA.mHigh), std::pow(iL.mHigh, iA.mLow),
                         std::pow(iL.mHigh, iA.mHigh)});
        if (Contains(iA, 0))
            result = Hull({result.mLow, result.mHigh, 1.0});
        // The corners miss a zero inside the base: [-2, 3] squared has corners 4 and 9, and adding
        // 0 gives [0, 9].
        if (Contains(iL, 0) && iA.mHigh > 0)
            result = Hull({result.mLow, result.mHigh, 0.0});
        // An exponent range this wide can hold both even and odd integers, so the bounds are
        // mirrored: base -2 with exponents 2 to 3 has corners 4 and -8, widened to [-8, 8].
        if (iL.mLow < 0 && iA.mHigh - iA.mLow >= 1)
            result = Hull({result.mLow, result.mHigh, -std::fabs(result.mHigh), std::fabs(result.mLow)});
        return result;
    }
    case OP_ATAN2:
        // The box touches the origin or the negative x axis, where the angle jumps between -π and
        // π, so the corners cannot bound it.
        if (Contains(iL, 0) && iA.mLow <= 0)
            return {-kPi, kPi};
        return Hull({std::atan2(iL.mLow, iA.mLow), std::atan2(iL.mLow, iA.mHigh), std::atan2(iL.mHigh, iA.mLow),
                     std::atan2(iL.mHigh, iA.mHigh)});
    case OP_HYPOT: {
        // Magnitudes come first, as hypot rises with each of them: [-3, 2] and [4, 4] become [0,
        // 3] and [4, 4], giving [4, 5].
        const I l = Unary(OP_ABS, iL);
        const I a = Unary(OP_ABS, iA);
        return {std::hypot(l.mLow, a.mLow), std::hypot(l.mHigh, a.mHigh)};
    }
    case OP_LE:
        // [1, 1] means true for every pair of points, [0, 0] false for every pair, and [0, 1]
        // undecided, as for [1, 3] against [2, 4].
        return iL.mHigh <= iA.mLow ? I{1, 1} : iL.mLow > iA.mHigh ? I{0, 0} : I{0, 1};
    case OP_GE:
        return iL.mLow >= iA.mHigh ? I{1, 1} : iL.mHigh < iA.mLow ? I{0, 0} : I{0, 1};
    case OP_AND:
        return {std::min(iL.mLow, iA.mLow), std::min(iL.mHigh, iA.mHigh)};
    case OP_OR:
        return {std::max(iL.mLow, iA.mLow), std::max(iL.mHigh, iA.mHigh)};
    default:
        return iA;
    }
}

bool IsBinary(uint32_t iOpcode)
{
    return (iOpcode >= OP_ADD && iOpcode <= OP_HYPOT && iOpcode != 7) || (iOpcode >= OP_LE && iOpcode <= OP_OR);
}

} // namespace

// Replays the program with intervals on an accumulator machine: a holds the top value and the
// vector what lies beneath it. OP_END hands the accumulator out. Stack underflow or overflow, a
// bad local index, a NaN bound or a missing OP_END gives NaN for both ends.
void zo_EvaluateInterval(const ME_Program* iProgram, const zo_SInterval* iLocals, int32_t iLocalCount,
                         double& oLow, double& oHigh)
{
    std::vector<I> stack;
    I a{0, 0};
    const auto fail = [&] {
        oLow = std::nan("");
        oHigh = std::nan("");
    };
    for (const ME_Instruction& instruction : iProgram->mInstructions) {
        const uint32_t opcode = instruction.mOpcode;
        if (opcode == OP_END) {
            oLow = a.mLow;
            oHigh = a.mHigh;
            return;
        }
        switch (opcode) {
        case OP_PUSH:
        case OP_LOAD_LOCAL:
            if (stack.size() >= kMaxStack)
                return fail();
            // The first push saves the initial [0, 0]. For 2 + 3 the stack then holds 0 and 2 with
            // 3 in a, and the addition pops 2 and leaves 5.
            stack.push_back(a);
            if (opcode == OP_PUSH) {
                a = {instruction.mOperand, instruction.mOperand};
            } else {
                const double index = instruction.mOperand;
                // Written as a negated test so that a NaN index fails too.
                if (!(index >= 0 && index < iLocalCount))
                    return fail();
                a = iLocals[static_cast<size_t>(index)];
            }
            break;
        case OP_STORE_LOCAL:
            break; // the caller's intervals stay as given
        case OP_SWAP:
            if (stack.empty())
                return fail();
            std::swap(stack.back(), a);
            break;
        case OP_DROP:
            if (stack.empty())
                return fail();
            stack.pop_back();
            break;
        default:
            if (IsBinary(opcode)) {
                if (stack.empty())
                    return fail();
                const I left = stack.back();
                stack.pop_back();
                a = Binary(opcode, left, a);
            } else if ((opcode >= OP_NEG && opcode <= OP_ACSCH) || opcode == OP_NOT) {
                a = Unary(opcode, a);
            }
            break;
        }
        // Checked after every instruction that does not return, because Hull skips NaN and a later
        // operation could hide it.
        if (std::isnan(a.mLow) || std::isnan(a.mHigh))
            return fail();
    }
    fail();
}
