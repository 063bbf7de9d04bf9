// ME_FormulaValue.h: evaluates compiled formulas of numbers, names and elementary operations for the tests
// that check rewrites keep an expression's value.
#pragma once

#include "app/formula_editor_library/ME_Compile.h"
#include "app/formula_editor_library/tests/ME_TestClient.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace me_test {

/// The value of the tree compiled against the client, with the names' values from the map; NaN for an
/// instruction outside the arithmetic ones.
inline double FormulaValue(const ME_Node* iTree, ME_TestClient& ioClient,
                           const std::map<std::string, double>& iValues) {
    const std::unique_ptr<ME_Program> program = ME_Compile(iTree, &ioClient);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The program runs on one register, a, plus a stack. OP_PUSH saves a and then loads its
    // operand, so for 6 / 3 two pushes leave 0 and 6 on the stack and 3 in a, and OP_DIV gives 6 /
    // 3 = 2. The starting 0.0 ends up at the bottom of the stack.
    double a = 0.0;
    std::vector<double> stack;
    // Calling back() on an empty vector is undefined, so an empty stack yields NaN instead, which
    // sums, products and quotients carry on to the result.
    const auto pop = [&]() {
        if (stack.empty())
            return nan;
        const double top = stack.back();
        stack.pop_back();
        return top;
    };
    for (const ME_Instruction& instruction : program->mInstructions) {
        switch (instruction.mOpcode) {
        case OP_PUSH:
            stack.push_back(a);
            a = instruction.mOperand;
            break;
        case OP_SWAP:
            if (stack.empty())
                return nan;
            std::swap(a, stack.back());
            break;
        // Takes away the value saved last and leaves a as it is.
        case OP_DROP:
            (void)pop();
            break;
        case OP_ADD:
            a = pop() + a;
            break;
        case OP_MUL:
            a = pop() * a;
            break;
        case OP_DIV:
            // The saved value is the left operand and a the right one; the other way round, 6 / 3
            // would give 0.5. pop() does not change a, so it does not matter which operand C++
            // evaluates first.
            a = pop() / a;
            break;
        case OP_POW:
            a = std::pow(pop(), a);
            break;
        case OP_NEG:
            a = -a;
            break;
        case OP_SQRT:
            a = std::sqrt(a);
            break;
        case OP_LN:
            a = std::log(a);
            break;
        case OP_SIN:
            a = std::sin(a);
            break;
        case OP_COS:
            a = std::cos(a);
            break;
        case OP_ABS:
            a = std::fabs(a);
            break;
        case OP_SGN:
            // NaN fails both comparisons and comes out as 0.0.
            a = a > 0.0 ? 1.0 : a < 0.0 ? -1.0 : 0.0;
            break;
        case OP_EXP:
            a = std::exp(a);
            break;
        case OP_LOG10:
            a = std::log10(a);
            break;
        case OP_TAN:
            a = std::tan(a);
            break;
        case OP_COT:
            a = 1.0 / std::tan(a);
            break;
        case OP_SEC:
            a = 1.0 / std::cos(a);
            break;
        case OP_CSC:
            a = 1.0 / std::sin(a);
            break;
        case OP_ASIN:
            a = std::asin(a);
            break;
        case OP_ACOS:
            a = std::acos(a);
            break;
        case OP_ATAN:
            a = std::atan(a);
            break;
        case OP_ACOT:
            // The branch follows from atan: results lie between -pi/2 and pi/2, so a = -1 gives
            // -pi/4 and not 3 pi/4.
            a = std::atan(1.0 / a);
            break;
        case OP_ASEC:
            a = std::acos(1.0 / a);
            break;
        case OP_ACSC:
            a = std::asin(1.0 / a);
            break;
        case OP_SINH:
            a = std::sinh(a);
            break;
        case OP_COSH:
            a = std::cosh(a);
            break;
        case OP_TANH:
            a = std::tanh(a);
            break;
        case OP_COTH:
            a = 1.0 / std::tanh(a);
            break;
        case OP_SECH:
            a = 1.0 / std::cosh(a);
            break;
        case OP_CSCH:
            a = 1.0 / std::sinh(a);
            break;
        case OP_ASINH:
            a = std::asinh(a);
            break;
        case OP_ACOSH:
            a = std::acosh(a);
            break;
        case OP_ATANH:
            a = std::atanh(a);
            break;
        case OP_ACOTH:
            a = std::atanh(1.0 / a);
            break;
        case OP_ASECH:
            a = std::acosh(1.0 / a);
            break;
        case OP_ACSCH:
            a = std::asinh(1.0 / a);
            break;
        case OP_IDENTIFIER: {
            // An earlier instruction has left the number of the name in a. The name's value then
            // takes its place there, so the stack keeps its depth.
            const auto index = static_cast<std::size_t>(a);
            const auto value =
                iValues.find(index < ioClient.mIdentifiers.size() ? ioClient.Identifier(index) : "");
            // A name missing from the map gives NaN, which ValuesAgree does not accept.
            a = value == iValues.end() ? nan : value->second;
            break;
        }
        case OP_END:
            return a;
        default:
            return nan;
        }
    }
    return a;
}

/// Whether two values agree within 1e-9 (relative for large values).
inline bool ValuesAgree(double iA, double iB) {
    // Below 1 in size the tolerance is absolute, above it grows with the larger value: around 1e6
    // a difference of 1e-3 still passes. NaN on either side makes the comparison false, and so do
    // two equal infinities, whose difference is NaN.
    return std::fabs(iA - iB) <= 1e-9 * std::max(1.0, std::max(std::fabs(iA), std::fabs(iB)));
}

} // namespace me_test
