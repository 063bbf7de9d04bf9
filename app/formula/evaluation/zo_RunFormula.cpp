// The formula interpreter: runs a compiled program for one case, or for a block of cases.
#include "zo_RunFormula.h"

#include "app/formula/namespaces/zo_CDataElement.h"
#include "app/formula/functions/zo_CFormulaFunction.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/functions/zo_CNextFunction.h"
#include "app/formula/functions/zo_CPrevFunction.h"
#include "zo_CReferenceEvaluationScope.h"
#include "app/formula/functions/zo_SAggregateContext.h"
#include "zo_UValue.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/cases/zo_UNumberBlocks.h"
#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Program.h"

#include "framework/core/zan_ReportAssertion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

using Value = zo_CAttributeValue;

// Calls with at most this many arguments keep them on the machine stack.
constexpr int32_t kLocalArguments = 8;

// The process-wide operand stack; it keeps its storage from run to run.
std::vector<Value>& OperandStack()
{
    static std::vector<Value> sStack = [] {
        std::vector<Value> stack;
        stack.reserve(256);
        return stack;
    }();
    return sStack;
}

int32_t AsInteger(const Value& iValue)
{
    double number = 0;
    if (!zo_UValue::GetDoubleChecked(iValue, number) || std::isnan(number))
        throw zo_CDataElement::XIncompatibleTypes();
    if (!(number > -2147483649.0 && number < 2147483648.0))
        throw zo_CDataElement::XIncompatibleTypes();
    return static_cast<int32_t>(number);
}

Value Pop(std::vector<Value>& ioStack, size_t iFloor)
{
    if (ioStack.size() <= iFloor)
        throw zo_CDataElement::XIncompatibleTypes();
    Value top = std::move(ioStack.back());
    ioStack.pop_back();
    return top;
}

// Puts the stack back at a height on every way out of a run.
class CStackGuard {
public:
    CStackGuard(std::vector<Value>& ioStack, size_t iHeight) : mStack(ioStack), mHeight(iHeight) {}
    CStackGuard(const CStackGuard&) = delete;
    CStackGuard& operator=(const CStackGuard&) = delete;
    ~CStackGuard()
    {
        if (mStack.size() > mHeight)
            mStack.resize(mHeight);
    }

private:
    std::vector<Value>& mStack;
    size_t mHeight;
};

// The identifier index of a program that is just "push the index, read the identifier"; -1 for any other.
int32_t IdentifierOnly(const ME_Program& iProgram) {
    const auto& instructions = iProgram.mInstructions;
    if (instructions.size() != 3 || instructions[0].mOpcode != OP_PUSH ||
        instructions[1].mOpcode != OP_IDENTIFIER)
        return -1;
    const double index = instructions[0].mOperand;
    return index >= 0 && index < 2147483647.0 && index == std::trunc(index) ? static_cast<int32_t>(index)
                                                                            : -1;
}

// The value zo_RunFormula gives for such a program, without running the interpreter.
zo_CAttributeValue RunIdentifier(zo_CNamespace* iNamespace, int32_t iIndex, int32_t iCase) {
    Value result;
    try {
        ME_ClientGetIdentifierValue(result, iNamespace, iIndex, iCase);
    } catch (const zo_CDataElement::XIncompatibleTypes&) {
        result.Clear();
        result.SetDouble(zo_TypeErrorValue());
    } catch (const zo_CFormulaFunction::XBadArgumentCount&) {
        result.Clear();
        result.SetDouble(zo_ArgCountErrorValue());
    } catch (...) {
        result.Clear();
        result.SetDouble(zo_EvaluationErrorValue());
    }
    return result;
}

} // namespace

void zo_AssertEvaluationThread()
{
    static const std::thread::id sThread = std::this_thread::get_id();
    if (std::this_thread::get_id() != sThread)
        zan_ReportAssertion("Formula evaluation outside the thread that evaluates formulas");
}

size_t zo_GetOperandStackHeight() { return OperandStack().size(); }

zo_CAttributeValue zo_ExecuteProgram(const ME_Program* iProgram, zo_CNamespace::SData* iData,
                                     zo_CNamespace* iNamespace, int32_t iCase)
{
    std::vector<Value>& stack = OperandStack();
    if (stack.empty())
        stack.emplace_back();
    const size_t entry = stack.size();
    CStackGuard guard(stack, entry);
    Value a;
    for (const ME_Instruction* instruction = iProgram->mInstructions.data();; ++instruction) {
        const uint32_t opcode = instruction->mOpcode;
        switch (opcode) {
        case OP_PUSH:
            stack.push_back(std::move(a));
            a.SetDouble(instruction->mOperand);
            break;
        case OP_LOAD_LOCAL:
        case OP_STORE_LOCAL: {
            const double index = instruction->mOperand;
            if (!(index >= 0 && index < zo_CNamespace::SData::kLocalCount) || !iData)
                throw zo_CDataElement::XIncompatibleTypes();
            Value& local = iData->mLocals[static_cast<size_t>(index)];
            if (opcode == OP_LOAD_LOCAL) {
                stack.push_back(std::move(a));
                a = local;
            } else {
                local = a;
            }
            break;
        }
        case OP_SWAP: {
            Value top = Pop(stack, entry);
            stack.push_back(std::move(a));
            a = std::move(top);
            break;
        }
        case OP_DROP:
            (void)Pop(stack, entry);
            break;
        case OP_CALL: {
            const int32_t id = AsInteger(a);
            const int32_t count = AsInteger(Pop(stack, entry));
            if (count > 0) {
                if (stack.size() < entry + static_cast<size_t>(count))
                    throw zo_CDataElement::XIncompatibleTypes();
                // The arguments leave the shared stack (a call may run other programs on it); a few of them
                // without a heap block.
                std::array<Value, kLocalArguments> local;
                std::vector<Value> many;
                Value* arguments = local.data();
                if (count > kLocalArguments) {
                    many.resize(static_cast<size_t>(count));
                    arguments = many.data();
                }
                std::move(stack.end() - count, stack.end(), arguments);
                stack.resize(stack.size() - static_cast<size_t>(count));
                zo_CallFunction(a, id, arguments, count);
            } else {
                (void)Pop(stack, entry);
                zo_CallFunction(a, id, nullptr, count);
            }
            break;
        }
        case OP_CALL_AGGREGATE: {
            const int32_t id = AsInteger(a);
            const int32_t slot = AsInteger(Pop(stack, entry));
            const int32_t count = AsInteger(Pop(stack, entry));
            std::array<const ME_Program*, kLocalArguments> local{};
            std::vector<const ME_Program*> many(count > kLocalArguments ? static_cast<size_t>(count) : 0);
            const ME_Program** arguments = count > kLocalArguments ? many.data() : local.data();
            for (int32_t i = count - 1; i >= 0; --i) {
                const Value reference = Pop(stack, entry);
                const ME_Program* argument = iProgram->GetSubprogram(static_cast<size_t>(AsInteger(reference)));
                if (!argument)
                    throw zo_CDataElement::XIncompatibleTypes();
                arguments[i] = argument;
            }
            const zo_SAggregateContext context{id, slot, arguments, count, iNamespace, iCase};
            Value result;
            zo_CFunctionRegistry::Instance().CallAggregate(result, context);
            a = std::move(result);
            break;
        }
        case OP_IF: {
            const Value otherwise = a;
            const Value then = Pop(stack, entry);
            a = Pop(stack, entry);
            zo_UValue::Choose(a, then, otherwise);
            break;
        }
        case OP_SWITCH: {
            const int32_t count = AsInteger(a);
            if (count < 2 || stack.size() < entry + static_cast<size_t>(count))
                throw zo_CDataElement::XIncompatibleTypes();
            std::vector<Value> operands(std::make_move_iterator(stack.end() - count),
                                        std::make_move_iterator(stack.end()));
            stack.resize(stack.size() - static_cast<size_t>(count));
            const size_t last = static_cast<size_t>(count) - 1;
            size_t chosen = last;
            for (size_t i = 1; i < last; i += 2) {
                bool isTrue = false;
                if ((zo_UValue::GetBooleanChecked(operands[i], isTrue) && isTrue) ||
                    zo_UValue::EqualsValue(operands[0], operands[i])) {
                    chosen = i + 1;
                    break;
                }
            }
            a = operands[chosen];
            break;
        }
        case OP_IDENTIFIER: {
            const int32_t index = AsInteger(a);
            Value result;
            ME_ClientGetIdentifierValue(result, iNamespace, index, iCase);
            a = std::move(result);
            break;
        }
        case OP_END:
            return a;
        default:
            if ((opcode >= OP_ADD && opcode <= OP_HYPOT && opcode != 7) || (opcode >= OP_EQ && opcode <= OP_OR)) {
                // The left operand is used in place, then popped: operators never touch the stack.
                if (stack.size() <= entry)
                    throw zo_CDataElement::XIncompatibleTypes();
                zo_UValue::ApplyBinary(opcode, a, stack.back());
                stack.pop_back();
            } else {
                zo_UValue::ApplyUnary(opcode, a);
            }
            break;
        }
    }
}

zo_CAttributeValue zo_RunFormula(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                                 int32_t iCase)
{
    zo_AssertEvaluationThread();
    // A program that only reads an identifier gives its value without the operand stack.
    if (const int32_t identifier = iProgram ? IdentifierOnly(*iProgram) : -1; identifier >= 0)
        return RunIdentifier(iNamespace, identifier, iCase);
    Value result;
    try {
        result = zo_ExecuteProgram(iProgram, iData, iNamespace, iCase);
    } catch (const zo_CDataElement::XIncompatibleTypes&) {
        result.SetDouble(zo_TypeErrorValue());
    } catch (const zo_CFormulaFunction::XBadArgumentCount&) {
        result.SetDouble(zo_ArgCountErrorValue());
    } catch (...) {
        result.SetDouble(zo_EvaluationErrorValue());
    }
    return result;
}

namespace {

// The block form accepts programs of constants, identifiers, aggregate calls and the four arithmetic steps
// through which a NaN always passes, so a NaN result marks exactly the cases to run one by one. Ids, counts
// and slots of aggregate calls must be constants. An aggregate with a value per case is called for each case
// in ascending order, as the interpreter would; there is at most one such call, so that no two of them
// interleave differently. A comparison may end the program; its result is then a boolean.
enum class EBlockKind { kNone, kNumber, kBoolean };

EBlockKind BlockKindOf(const ME_Program& iProgram)
{
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    // The constants the stack would hold, NaN where not constant; kept from check to check (a check runs no
    // other program), so that it allocates nothing.
    static thread_local std::vector<double> tStack;
    std::vector<double>& stack = tStack;
    stack.clear();
    double a = kUnknown;
    const auto pop = [&](double& oValue) {
        if (stack.size() < 2)
            return false;
        oValue = stack.back();
        stack.pop_back();
        return true;
    };
    stack.push_back(kUnknown); // the run's saved initial accumulator
    int32_t perCaseCalls = 0;
    const auto& instructions = iProgram.mInstructions;
    for (size_t i = 0; i < instructions.size(); ++i) {
        double left = 0;
        switch (instructions[i].mOpcode) {
        case OP_PUSH:
            stack.push_back(a);
            a = instructions[i].mOperand;
            break;
        case OP_IDENTIFIER:
            if (i == 0 || instructions[i - 1].mOpcode != OP_PUSH)
                return EBlockKind::kNone;
            a = kUnknown;
            break;
        case OP_ADD:
        case OP_MUL:
        case OP_DIV:
            if (!pop(left))
                return EBlockKind::kNone;
            a = kUnknown;
            break;
        case OP_DROP:
            if (!pop(left))
                return EBlockKind::kNone;
            break;
        case OP_SWAP:
            if (stack.size() < 2)
                return EBlockKind::kNone;
            std::swap(stack.back(), a);
            break;
        case OP_NEG:
            a = kUnknown;
            break;
        case OP_CALL_AGGREGATE: {
            double slot = 0;
            double count = 0;
            const auto& registry = zo_CFunctionRegistry::Instance();
            if (std::isnan(a) || a < 0 || a >= static_cast<double>(registry.GetEntries().size()) ||
                !registry.GetFunction(static_cast<int32_t>(a)))
                return EBlockKind::kNone;
            if (!registry.IsSummaryFunction(static_cast<int32_t>(a)) && ++perCaseCalls > 1)
                return EBlockKind::kNone;
            if (!pop(slot) || std::isnan(slot) || !pop(count) || std::isnan(count) || count < 0 || count > 1000)
                return EBlockKind::kNone;
            for (int32_t k = 0; k < static_cast<int32_t>(count); ++k) {
                double reference = 0;
                if (!pop(reference) || std::isnan(reference) || !iProgram.GetSubprogram(static_cast<size_t>(reference)))
                    return EBlockKind::kNone;
            }
            a = kUnknown;
            break;
        }
        case OP_EQ:
        case OP_LT:
        case OP_GT:
        case OP_NE:
        case OP_LE:
        case OP_GE:
            if (!pop(left) || i + 1 >= instructions.size() || instructions[i + 1].mOpcode != OP_END)
                return EBlockKind::kNone;
            return EBlockKind::kBoolean;
        case OP_END:
            return EBlockKind::kNumber;
        default:
            return EBlockKind::kNone;
        }
    }
    return EBlockKind::kNone;
}

} // namespace

namespace {

constexpr int32_t kBlock = 1024;

// Buffers of kBlock numbers for the block runs, and the operand stack of a run, kept from block to block.
class CBlockBuffers {
public:
    CBlockBuffers() {
        mStack.reserve(16);
        mFree.reserve(8);
    }
    double* Take()
    {
        if (mFree.empty()) {
            mOwned.push_back(std::make_unique<double[]>(kBlock));
            return mOwned.back().get();
        }
        double* buffer = mFree.back();
        mFree.pop_back();
        return buffer;
    }
    void Give(double* iBuffer)
    {
        if (iBuffer)
            mFree.push_back(iBuffer);
    }
    // The output of a run is handed out first, so that a program whose result is its first block needs no
    // copy; Reclaim takes it back out of the free list when the run ends.
    void Lend(double* iOutput) { mFree.push_back(iOutput); }
    void Reclaim(const double* iOutput) { std::erase(mFree, iOutput); }

    // Where the final step of a run also writes its results, bypassing the cache, when that step writes
    // iOutput (the run's output); null for any other step. Set for the final step only.
    void MirrorFinalStep(const double* iOutput, double* iMirror) {
        mMirrorFor = iOutput;
        mMirror = iMirror;
    }
    [[nodiscard]] double* MirrorFor(const double* iOut) {
        if (!mMirror || iOut != mMirrorFor)
            return nullptr;
        mMirrored = true;
        return mMirror;
    }
    // Whether the run's final step wrote the mirror; cleared for the next run.
    [[nodiscard]] bool TakeMirrored() {
        const bool mirrored = mMirrored;
        mMirrorFor = nullptr;
        mMirror = nullptr;
        mMirrored = false;
        return mirrored;
    }

    // The cases iFirst .. iFirst + iCount - 1 that the runs until the next StartRuns cover in blocks: an
    // identifier read in place is asked once for all of them.
    void StartRuns(int32_t iFirst, int32_t iCount) {
        mRunsFirst = iFirst;
        mRunsCount = iCount;
        mViews.clear();
    }
    // The identifier's ViewBlock for a block, taken from its view of every case the runs cover where it has
    // one.
    const double* View(zo_CNamespace& ioNamespace, int32_t iIndex, int32_t iFirst, int32_t iCount,
                       bool& oConstant, double& oNumber) {
        if (iCount < mRunsCount && iFirst >= mRunsFirst && iFirst + iCount <= mRunsFirst + mRunsCount) {
            auto view = std::find_if(mViews.begin(), mViews.end(),
                                     [iIndex](const SView& iView) { return iView.mIndex == iIndex; });
            if (view == mViews.end()) {
                mViews.push_back({iIndex});
                view = mViews.end() - 1;
                view->mNumbers =
                    ioNamespace.ViewBlock(iIndex, mRunsFirst, mRunsCount, view->mConstant, view->mNumber);
            }
            if (view->mNumbers || view->mConstant) {
                oConstant = view->mConstant;
                oNumber = view->mNumber;
                return view->mNumbers ? view->mNumbers + (iFirst - mRunsFirst) : nullptr;
            }
        }
        return ioNamespace.ViewBlock(iIndex, iFirst, iCount, oConstant, oNumber);
    }

    // An operand: a block of numbers of the run's own, numbers read in place (never written), or (both null)
    // one number for every case.
    struct SOperand {
        double* mBlock = nullptr;
        const double* mView = nullptr;
        double mConstant = 0;
        // Set where the block was written by a step that saw no NaN among its results (it may be clear where
        // there is none).
        bool mNaNFree = false;
        [[nodiscard]] const double* Numbers() const { return mBlock ? mBlock : mView; }
    };
    std::vector<SOperand> mStack;

private:
    std::vector<std::unique_ptr<double[]>> mOwned;
    std::vector<double*> mFree;
    const double* mMirrorFor = nullptr;
    double* mMirror = nullptr;
    bool mMirrored = false;
    // An identifier's view of the cases the runs cover: its numbers, or its one number, or neither (each
    // block is then asked for).
    struct SView {
        int32_t mIndex = 0;
        const double* mNumbers = nullptr;
        bool mConstant = false;
        double mNumber = 0;
    };
    int32_t mRunsFirst = 0;
    int32_t mRunsCount = 0;
    std::vector<SView> mViews;
};

using SOperand = CBlockBuffers::SOperand;

// The flag word of a double without an extra word.
const uint16_t kPlainDoubleFlags = [] {
    zo_CAttributeValue value;
    value.SetDouble(0);
    return value.GetFlagWord();
}();

// Writes iResult(k) for each k into oOut; true when every result is finite (so none is a NaN).
template <typename TResult> bool WriteBlock(double* oOut, int32_t iCount, TResult iResult) {
    // Adding one to the exponent field carries into the sign bit exactly when every exponent bit is set: the
    // test is integer arithmetic without a branch, so the loop runs over vectors.
    constexpr uint64_t kExponent = 0x7FF0000000000000ULL;
    constexpr uint64_t kExponentOne = 0x0010000000000000ULL;
    uint64_t notFinite = 0;
    for (int32_t k = 0; k < iCount; ++k) {
        const double result = iResult(k);
        oOut[k] = result;
        notFinite |= (std::bit_cast<uint64_t>(result) & kExponent) + kExponentOne;
    }
    return (notFinite >> 63) == 0;
}

// Two numbers at a time for the steps whose results also go around the cache. Without SSE2 there is no such
// mirror, and Pair only lets the same step code compile.
#if defined(__SSE2__)
using Pair = __m128d;
Pair LoadPair(const double* iNumbers) {
    return _mm_loadu_pd(iNumbers);
}
Pair PairOf(double iNumber) {
    return _mm_set1_pd(iNumber);
}
#else
struct Pair {
    friend Pair operator+(Pair, Pair) { return {}; }
    friend Pair operator*(Pair, Pair) { return {}; }
    friend Pair operator/(Pair, Pair) { return {}; }
};
Pair LoadPair(const double*) {
    return {};
}
Pair PairOf(double) {
    return {};
}
#endif

// WriteBlock that also writes every result into oMirror (when not null) with streaming stores: iPair(k)
// gives the results k and k + 1 at once, in the same lanes as iResult would.
template <typename TResult, typename TPair>
bool WriteBlockMirrored(double* oOut, double* oMirror, int32_t iCount, TResult iResult, TPair iPair) {
#if defined(__SSE2__)
    if (oMirror) {
        constexpr uint64_t kExponent = 0x7FF0000000000000ULL;
        constexpr uint64_t kExponentOne = 0x0010000000000000ULL;
        uint64_t notFinite = 0;
        const auto one = [&](int32_t k) {
            const double result = iResult(k);
            oOut[k] = result;
            oMirror[k] = result;
            notFinite |= (std::bit_cast<uint64_t>(result) & kExponent) + kExponentOne;
        };
        int32_t k = 0;
        if (iCount > 0 && reinterpret_cast<uintptr_t>(oMirror) % 16 != 0)
            one(k++);
        // A result times zero is a signed zero when it is finite and a NaN otherwise: their bits, or-ed
        // together, show all exponent bits exactly when some result is not finite.
        const __m128d zero = _mm_setzero_pd();
        __m128i products = _mm_setzero_si128();
        const auto pair = [&](int32_t iAt) {
            const __m128d results = iPair(iAt);
            _mm_storeu_pd(oOut + iAt, results);
            _mm_stream_pd(oMirror + iAt, results);
            products = _mm_or_si128(products, _mm_castpd_si128(_mm_mul_pd(results, zero)));
        };
        for (; k + 4 <= iCount; k += 4) {
            pair(k);
            pair(k + 2);
        }
        if (k + 2 <= iCount) {
            pair(k);
            k += 2;
        }
        if (k < iCount)
            one(k);
        alignas(16) uint64_t lanes[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), products);
        if (((lanes[0] | lanes[1]) & kExponent) == kExponent)
            return false;
        return (notFinite >> 63) == 0;
    }
#endif
    (void)oMirror;
    (void)iPair;
    return WriteBlock(oOut, iCount, iResult);
}

// The arithmetic steps four at a time where the machine has AVX, a final one's results also going around the
// cache: the same operations on each number, in the same order and with the same operands, as the steps one
// number at a time.
#if defined(__x86_64__) && defined(__GNUC__)
[[nodiscard]] bool HasQuads() {
    static const bool sAvx = __builtin_cpu_supports("avx");
    return sAvx;
}

template <uint32_t kOp> [[gnu::target("avx")]] inline __m256d StepQuad(__m256d iLeft, __m256d iRight) {
    if constexpr (kOp == OP_ADD)
        return _mm256_add_pd(iLeft, iRight);
    else if constexpr (kOp == OP_MUL)
        return _mm256_mul_pd(iLeft, iRight);
    else
        return _mm256_div_pd(iLeft, iRight);
}

template <uint32_t kOp> [[gnu::target("avx")]] inline double StepOne(double iLeft, double iRight) {
    if constexpr (kOp == OP_ADD)
        return iLeft + iRight;
    else if constexpr (kOp == OP_MUL)
        return iLeft * iRight;
    else
        return iLeft / iRight;
}

// Four results of WriteQuadsMirrored from iAt, written to oOut and with kMirror to oMirror; their products
// with zero.
template <uint32_t kFirst, uint32_t kSecond, bool kLeftNumbers, bool kRightNumbers, bool kMirror>
[[gnu::target("avx")]] inline __m256d
WriteQuad(double* oOut, double* oMirror, int32_t iAt, const double* iLeft, __m256d iLeftConstant,
          const double* iRight, __m256d iRightConstant, __m256d iSecond) {
    const __m256d left = kLeftNumbers ? _mm256_loadu_pd(iLeft + iAt) : iLeftConstant;
    const __m256d right = kRightNumbers ? _mm256_loadu_pd(iRight + iAt) : iRightConstant;
    __m256d results = StepQuad<kFirst>(left, right);
    if constexpr (kSecond != 0)
        results = StepQuad<kSecond>(results, iSecond);
    _mm256_storeu_pd(oOut + iAt, results);
    if constexpr (kMirror)
        _mm256_stream_pd(oMirror + iAt, results);
    return _mm256_mul_pd(results, _mm256_setzero_pd());
}

// out = (left kFirst right) kSecond iSecond for each number (no second step where kSecond is 0), left and
// right each a block of numbers or one constant, also written to oMirror (aligned to a double) with kMirror.
// True when every result is finite.
template <uint32_t kFirst, uint32_t kSecond, bool kLeftNumbers, bool kRightNumbers, bool kMirror>
[[gnu::target("avx")]] bool WriteQuadsMirrored(double* oOut, double* oMirror, int32_t iCount,
                                               const double* iLeft, double iLeftConstant,
                                               const double* iRight, double iRightConstant, double iSecond) {
    constexpr uint64_t kExponent = 0x7FF0000000000000ULL;
    uint64_t finite = 0;
    int32_t k = 0;
    // One number at a time until the mirror (or the output) is aligned to 32 bytes, and for the last few.
    const auto one = [&](int32_t iAt) {
        double result = StepOne<kFirst>(kLeftNumbers ? iLeft[iAt] : iLeftConstant,
                                        kRightNumbers ? iRight[iAt] : iRightConstant);
        if constexpr (kSecond != 0)
            result = StepOne<kSecond>(result, iSecond);
        oOut[iAt] = result;
        if constexpr (kMirror)
            oMirror[iAt] = result;
        finite |= std::bit_cast<uint64_t>(result * 0.0);
    };
    const double* aligned = kMirror ? oMirror : oOut;
    for (; k < iCount && reinterpret_cast<uintptr_t>(aligned + k) % 32 != 0; ++k)
        one(k);
    const __m256d leftConstant = _mm256_set1_pd(iLeftConstant);
    const __m256d rightConstant = _mm256_set1_pd(iRightConstant);
    const __m256d second = _mm256_set1_pd(iSecond);
    // A result times zero is a signed zero when it is finite and a NaN otherwise.
    __m256d products = _mm256_setzero_pd();
    __m256d moreProducts = _mm256_setzero_pd();
    constexpr auto quad = WriteQuad<kFirst, kSecond, kLeftNumbers, kRightNumbers, kMirror>;
    for (; k + 8 <= iCount; k += 8) {
        products = _mm256_or_pd(products,
                                quad(oOut, oMirror, k, iLeft, leftConstant, iRight, rightConstant, second));
        moreProducts = _mm256_or_pd(
            moreProducts, quad(oOut, oMirror, k + 4, iLeft, leftConstant, iRight, rightConstant, second));
    }
    if (k + 4 <= iCount) {
        products = _mm256_or_pd(products,
                                quad(oOut, oMirror, k, iLeft, leftConstant, iRight, rightConstant, second));
        k += 4;
    }
    products = _mm256_or_pd(products, moreProducts);
    for (; k < iCount; ++k)
        one(k);
    alignas(32) uint64_t lanes[4];
    _mm256_store_pd(reinterpret_cast<double*>(lanes), products);
    finite |= lanes[0] | lanes[1] | lanes[2] | lanes[3];
    return (finite & kExponent) != kExponent;
}

// WriteQuadsMirrored for the opcodes and operands of a step: left and right numbers, or null for their
// constants (not both); oMirror null for none.
template <uint32_t kSecond>
bool QuadsMirroredForFirst(uint32_t iFirst, double* oOut, double* oMirror, int32_t iCount,
                           const double* iLeft, double iLeftConstant, const double* iRight,
                           double iRightConstant, double iSecond) {
    const auto mirrored = [&]<uint32_t kFirst, bool kLeftNumbers, bool kRightNumbers>() {
        if (oMirror)
            return WriteQuadsMirrored<kFirst, kSecond, kLeftNumbers, kRightNumbers, true>(
                oOut, oMirror, iCount, iLeft, iLeftConstant, iRight, iRightConstant, iSecond);
        return WriteQuadsMirrored<kFirst, kSecond, kLeftNumbers, kRightNumbers, false>(
            oOut, oMirror, iCount, iLeft, iLeftConstant, iRight, iRightConstant, iSecond);
    };
    const auto shaped = [&]<uint32_t kFirst>() {
        if (iLeft && iRight)
            return mirrored.template operator()<kFirst, true, true>();
        if (iLeft)
            return mirrored.template operator()<kFirst, true, false>();
        return mirrored.template operator()<kFirst, false, true>();
    };
    switch (iFirst) {
    case OP_ADD:
        return shaped.template operator()<OP_ADD>();
    case OP_MUL:
        return shaped.template operator()<OP_MUL>();
    default:
        return shaped.template operator()<OP_DIV>();
    }
}

bool QuadsMirrored(uint32_t iFirst, uint32_t iSecond, double* oOut, double* oMirror, int32_t iCount,
                   const double* iLeft, double iLeftConstant, const double* iRight, double iRightConstant,
                   double iSecondConstant) {
    switch (iSecond) {
    case 0:
        return QuadsMirroredForFirst<0>(iFirst, oOut, oMirror, iCount, iLeft, iLeftConstant, iRight,
                                        iRightConstant, iSecondConstant);
    case OP_ADD:
        return QuadsMirroredForFirst<OP_ADD>(iFirst, oOut, oMirror, iCount, iLeft, iLeftConstant, iRight,
                                             iRightConstant, iSecondConstant);
    case OP_MUL:
        return QuadsMirroredForFirst<OP_MUL>(iFirst, oOut, oMirror, iCount, iLeft, iLeftConstant, iRight,
                                             iRightConstant, iSecondConstant);
    default:
        return QuadsMirroredForFirst<OP_DIV>(iFirst, oOut, oMirror, iCount, iLeft, iLeftConstant, iRight,
                                             iRightConstant, iSecondConstant);
    }
}
#else
[[nodiscard]] bool HasQuads() {
    return false;
}
bool QuadsMirrored(uint32_t, uint32_t, double*, double*, int32_t, const double*, double, const double*,
                   double, double) {
    return false;
}
#endif

// acc = left op acc case by case, into a block of one of them (or a new one when both are read in place);
// constants stay constants.
template <typename TOp>
void ApplyBlock(SOperand& ioAcc, SOperand iLeft, int32_t iCount, CBlockBuffers& ioBuffers, TOp iOp)
{
    const double* left = iLeft.Numbers();
    const double* right = ioAcc.Numbers();
    if (!left && !right) {
        ioAcc.mConstant = iOp(iLeft.mConstant, ioAcc.mConstant);
        return;
    }
    double* out = ioAcc.mBlock ? ioAcc.mBlock : iLeft.mBlock ? iLeft.mBlock : ioBuffers.Take();
    bool nanFree = false;
    if (left && right) {
        nanFree = WriteBlock(out, iCount, [&](int32_t k) { return iOp(left[k], right[k]); });
    } else if (left) {
        const double constant = ioAcc.mConstant;
        nanFree = WriteBlock(out, iCount, [&](int32_t k) { return iOp(left[k], constant); });
    } else {
        const double constant = iLeft.mConstant;
        nanFree = WriteBlock(out, iCount, [&](int32_t k) { return iOp(constant, right[k]); });
    }
    if (iLeft.mBlock && iLeft.mBlock != out)
        ioBuffers.Give(iLeft.mBlock);
    ioAcc = SOperand{out, nullptr, 0, nanFree};
}

// ApplyBlock for the arithmetic step iOpcode (iOp), whose results may also go to the run's mirror.
template <typename TOp>
void ApplyArithmetic(SOperand& ioAcc, SOperand iLeft, int32_t iCount, CBlockBuffers& ioBuffers,
                     uint32_t iOpcode, TOp iOp) {
    const double* left = iLeft.Numbers();
    const double* right = ioAcc.Numbers();
    if (!left && !right) {
        ioAcc.mConstant = iOp(iLeft.mConstant, ioAcc.mConstant);
        return;
    }
    double* out = ioAcc.mBlock ? ioAcc.mBlock : iLeft.mBlock ? iLeft.mBlock : ioBuffers.Take();
    double* mirror = ioBuffers.MirrorFor(out);
    bool nanFree = false;
    if (HasQuads()) {
        nanFree =
            QuadsMirrored(iOpcode, 0, out, mirror, iCount, left, iLeft.mConstant, right, ioAcc.mConstant, 0);
    } else if (left && right) {
        nanFree = WriteBlockMirrored(
            out, mirror, iCount, [&](int32_t k) { return iOp(left[k], right[k]); },
            [&](int32_t k) { return iOp(LoadPair(left + k), LoadPair(right + k)); });
    } else if (left) {
        const double constant = ioAcc.mConstant;
        const Pair constants = PairOf(constant);
        nanFree = WriteBlockMirrored(
            out, mirror, iCount, [&](int32_t k) { return iOp(left[k], constant); },
            [&](int32_t k) { return iOp(LoadPair(left + k), constants); });
    } else {
        const double constant = iLeft.mConstant;
        const Pair constants = PairOf(constant);
        nanFree = WriteBlockMirrored(
            out, mirror, iCount, [&](int32_t k) { return iOp(constant, right[k]); },
            [&](int32_t k) { return iOp(constants, LoadPair(right + k)); });
    }
    if (iLeft.mBlock && iLeft.mBlock != out)
        ioBuffers.Give(iLeft.mBlock);
    ioAcc = SOperand{out, nullptr, 0, nanFree};
}

[[nodiscard]] bool IsArithmetic(uint32_t iOpcode) {
    return iOpcode == OP_ADD || iOpcode == OP_MUL || iOpcode == OP_DIV;
}

// Calls iDo with the arithmetic step of the opcode (+, × or /) as a function of the left and right numbers
// (or pairs of them).
template <typename TDo> void WithArithmetic(uint32_t iOpcode, TDo&& iDo) {
    switch (iOpcode) {
    case OP_ADD:
        iDo([](auto l, auto r) { return l + r; });
        break;
    case OP_MUL:
        iDo([](auto l, auto r) { return l * r; });
        break;
    default:
        iDo([](auto l, auto r) { return l / r; });
        break;
    }
}

// acc = (left step1 acc) step2 iConstant in one pass, where exactly one of left and acc has numbers: the
// steps and their order are those of the two instructions, so every result is the same double.
void ApplyTwoSteps(SOperand& ioAcc, SOperand iLeft, uint32_t iFirstStep, double iConstant,
                   uint32_t iSecondStep, int32_t iCount, CBlockBuffers& ioBuffers) {
    const bool numbersLeft = iLeft.Numbers() != nullptr;
    const double* numbers = numbersLeft ? iLeft.Numbers() : ioAcc.Numbers();
    const double constant = numbersLeft ? ioAcc.mConstant : iLeft.mConstant;
    double* out = ioAcc.mBlock ? ioAcc.mBlock : iLeft.mBlock ? iLeft.mBlock : ioBuffers.Take();
    double* mirror = ioBuffers.MirrorFor(out);
    const Pair constants = PairOf(constant);
    const Pair seconds = PairOf(iConstant);
    bool nanFree = false;
    if (HasQuads()) {
        nanFree = QuadsMirrored(iFirstStep, iSecondStep, out, mirror, iCount, numbersLeft ? numbers : nullptr,
                                constant, numbersLeft ? nullptr : numbers, constant, iConstant);
        ioAcc = SOperand{out, nullptr, 0, nanFree};
        return;
    }
    WithArithmetic(iFirstStep, [&](auto iFirst) {
        WithArithmetic(iSecondStep, [&](auto iSecond) {
            nanFree = numbersLeft
                          ? WriteBlockMirrored(
                                out, mirror, iCount,
                                [&](int32_t k) { return iSecond(iFirst(numbers[k], constant), iConstant); },
                                [&](int32_t k) {
                                    return iSecond(iFirst(LoadPair(numbers + k), constants), seconds);
                                })
                          : WriteBlockMirrored(
                                out, mirror, iCount,
                                [&](int32_t k) { return iSecond(iFirst(constant, numbers[k]), iConstant); },
                                [&](int32_t k) {
                                    return iSecond(iFirst(constants, LoadPair(numbers + k)), seconds);
                                });
        });
    });
    ioAcc = SOperand{out, nullptr, 0, nanFree};
}

// 1 or 0 for two numbers; NaN (a case to run alone) when either side is not a plain number. Each choice is
// a select of numbers, so a block of comparisons runs over vectors.
template <typename TCompare>
double Compare(double iLeft, double iRight, TCompare iCompare)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double answer = iCompare(iLeft, iRight) ? 1.0 : 0.0;
    const double left = iLeft != iLeft ? kNaN : answer;
    return iRight != iRight ? kNaN : left;
}

// Runs a block program over at most kBlock cases into oValues; false when an identifier gives no block. With
// oMirror, a final arithmetic step that writes oValues writes oMirror too, bypassing the cache, and
// *oMirrored tells whether it did.
bool RunBlock(const ME_Program& iProgram, zo_CNamespace* iNamespace, int32_t iFirst, int32_t iCount,
              CBlockBuffers& ioBuffers, double* oValues, bool* oNaNFree = nullptr, double* oMirror = nullptr,
              bool* oMirrored = nullptr) {
    if (oNaNFree)
        *oNaNFree = false;
    if (oMirrored)
        *oMirrored = false;
    std::vector<SOperand>& stack = ioBuffers.mStack;
    stack.clear();
    SOperand acc;
    ioBuffers.Lend(oValues);
    const auto release = [&] {
        for (const SOperand& operand : stack)
            ioBuffers.Give(operand.mBlock);
        stack.clear();
        ioBuffers.Give(acc.mBlock);
        ioBuffers.Reclaim(oValues);
        const bool mirrored = ioBuffers.TakeMirrored();
        if (oMirrored)
            *oMirrored = mirrored;
    };
    const auto pop = [&] {
        const SOperand top = stack.back();
        stack.pop_back();
        return top;
    };
    const auto& instructions = iProgram.mInstructions;
    for (size_t i = 0; instructions[i].mOpcode != OP_END; ++i) {
        const ME_Instruction& instruction = instructions[i];
        switch (instruction.mOpcode) {
        case OP_PUSH:
            stack.push_back(acc);
            acc = SOperand{nullptr, nullptr, instruction.mOperand};
            if (instructions[i + 1].mOpcode == OP_IDENTIFIER) {
                if (!iNamespace) {
                    release();
                    return false;
                }
                // Packed numbers are read where they are kept, and a case-independent value stays one number.
                const auto index = static_cast<int32_t>(instruction.mOperand);
                bool constant = false;
                acc.mView = ioBuffers.View(*iNamespace, index, iFirst, iCount, constant, acc.mConstant);
                if (!acc.mView && !constant) {
                    acc.mBlock = ioBuffers.Take();
                    if (!iNamespace->EvaluateBlock(index, iFirst, iCount, acc.mBlock)) {
                        release();
                        return false;
                    }
                }
                ++i;
            }
            break;
        case OP_ADD:
        case OP_MUL:
        case OP_DIV: {
            const SOperand left = pop();
            // A step with a constant followed by another ("x * 2 + 1") runs as one pass.
            if (i + 2 < instructions.size() && instructions[i + 1].mOpcode == OP_PUSH &&
                IsArithmetic(instructions[i + 2].mOpcode) &&
                (left.Numbers() != nullptr) != (acc.Numbers() != nullptr)) {
                if (instructions[i + 3].mOpcode == OP_END)
                    ioBuffers.MirrorFinalStep(oValues, oMirror);
                ApplyTwoSteps(acc, left, instruction.mOpcode, instructions[i + 1].mOperand,
                              instructions[i + 2].mOpcode, iCount, ioBuffers);
                i += 2;
                break;
            }
            if (instructions[i + 1].mOpcode == OP_END)
                ioBuffers.MirrorFinalStep(oValues, oMirror);
            WithArithmetic(instruction.mOpcode, [&](auto iOp) {
                ApplyArithmetic(acc, left, iCount, ioBuffers, instruction.mOpcode, iOp);
            });
            break;
        }
        case OP_NEG:
            if (acc.mBlock) {
                for (int32_t k = 0; k < iCount; ++k)
                    acc.mBlock[k] = -acc.mBlock[k];
            } else if (acc.mView) {
                double* out = ioBuffers.Take();
                for (int32_t k = 0; k < iCount; ++k)
                    out[k] = -acc.mView[k];
                acc = SOperand{out, nullptr, 0};
            } else {
                acc.mConstant = -acc.mConstant;
            }
            break;
        case OP_EQ:
            ApplyBlock(acc, pop(), iCount, ioBuffers,
                       [](double l, double r) { return Compare(l, r, [](double a, double b) { return a == b; }); });
            break;
        case OP_LT:
            ApplyBlock(acc, pop(), iCount, ioBuffers,
                       [](double l, double r) { return Compare(l, r, [](double a, double b) { return a < b; }); });
            break;
        case OP_GT:
            ApplyBlock(acc, pop(), iCount, ioBuffers,
                       [](double l, double r) { return Compare(l, r, [](double a, double b) { return a > b; }); });
            break;
        case OP_NE:
            ApplyBlock(acc, pop(), iCount, ioBuffers,
                       [](double l, double r) { return Compare(l, r, [](double a, double b) { return a != b; }); });
            break;
        case OP_LE:
            ApplyBlock(acc, pop(), iCount, ioBuffers,
                       [](double l, double r) { return Compare(l, r, [](double a, double b) { return a <= b; }); });
            break;
        case OP_GE:
            ApplyBlock(acc, pop(), iCount, ioBuffers,
                       [](double l, double r) { return Compare(l, r, [](double a, double b) { return a >= b; }); });
            break;
        case OP_SWAP:
            std::swap(stack.back(), acc);
            break;
        case OP_DROP:
            ioBuffers.Give(pop().mBlock);
            break;
        case OP_CALL_AGGREGATE: {
            // A summary aggregate has one value for every case: called once, for the block's first case; any
            // other is called for each case. Its ids, count, slot and argument references are constants
            // (BlockKindOf checked them).
            const auto popConstant = [&] { return pop().mConstant; };
            const auto id = static_cast<int32_t>(acc.mConstant);
            const auto slot = static_cast<int32_t>(popConstant());
            const auto count = static_cast<int32_t>(popConstant());
            std::vector<const ME_Program*> arguments(static_cast<size_t>(count));
            for (int32_t k = count - 1; k >= 0; --k)
                arguments[static_cast<size_t>(k)] = iProgram.GetSubprogram(static_cast<size_t>(popConstant()));
            zo_SAggregateContext context{id, slot, arguments.data(), count, iNamespace, iFirst};
            const auto& registry = zo_CFunctionRegistry::Instance();
            zo_CAttributeValue result;
            // Only a plain double passes on as a number: an integer or a value with an extra word is run alone.
            const auto number = [&result] {
                return result.GetFlagWord() == kPlainDoubleFlags ? result.GetDouble()
                                                                 : std::numeric_limits<double>::quiet_NaN();
            };
            if (registry.IsSummaryFunction(id)) {
                registry.CallAggregate(result, context);
                acc.mConstant = number();
                break;
            }
            // A stored result is what a call would give: those are read together, the others called for.
            // prev and next of a column of packed doubles take the runs they can straight from the column.
            using FColumnNumbers = int32_t (*)(const zo_SAggregateContext&, int32_t, double*, bool&);
            const auto direct = [&registry, id]() -> FColumnNumbers {
                const zo_CFormulaFunction* function = registry.GetFunction(id);
                if (dynamic_cast<const zo_CPrevFunction*>(function))
                    return &zo_CPrevFunction::ColumnNumbers;
                if (dynamic_cast<const zo_CNextFunction*>(function))
                    return &zo_CNextFunction::ColumnNumbers;
                return nullptr;
            }();
            double* out = ioBuffers.Take();
            bool finite = true;
            for (int32_t k = 0; k < iCount; ++k) {
                if (zo_CFunctionRegistry::sNestingCount < zo_CFunctionRegistry::kMaxNesting) {
                    k += iNamespace->LookupResultNumbers(slot, iFirst + k, iCount - k, out + k, finite);
                    if (direct && k < iCount) {
                        context.mCase = iFirst + k;
                        k += direct(context, iCount - k, out + k, finite);
                    }
                }
                if (k == iCount)
                    break;
                context.mCase = iFirst + k;
                registry.CallAggregate(result, context);
                out[k] = number();
                finite = finite && std::isfinite(out[k]);
            }
            acc = SOperand{out, nullptr, 0};
            acc.mNaNFree = finite;
            break;
        }
        default:
            release();
            return false;
        }
    }
    bool nanFree = false;
    if (const double* numbers = acc.Numbers(); !numbers) {
        std::fill(oValues, oValues + iCount, acc.mConstant);
        nanFree = acc.mConstant == acc.mConstant;
    } else {
        if (numbers != oValues)
            std::copy(numbers, numbers + iCount, oValues);
        nanFree = acc.mBlock && acc.mNaNFree;
    }
    if (oNaNFree)
        *oNaNFree = nanFree;
    release();
    return true;
}

// Copies numbers with streaming stores where the machine has them (the copy bypasses the cache); the caller
// fences once after its copies.
void StreamNumbers(const double* iNumbers, int32_t iCount, double* oCopy) {
#if defined(__SSE2__)
    int32_t k = 0;
    if (iCount > 0 && reinterpret_cast<uintptr_t>(oCopy) % 16 != 0) {
        oCopy[0] = iNumbers[0];
        k = 1;
    }
    for (; k + 2 <= iCount; k += 2)
        _mm_stream_pd(oCopy + k, _mm_loadu_pd(iNumbers + k));
    if (k < iCount)
        oCopy[k] = iNumbers[k];
#else
    std::copy_n(iNumbers, iCount, oCopy);
#endif
}

// A program whose value is an identifier's own value: a block gives its integers as doubles, so only a number
// with a fractional part is known to be the double the case holds.
bool IsBareIdentifier(const ME_Program& iProgram)
{
    const auto& instructions = iProgram.mInstructions;
    return instructions.size() >= 2 && instructions[instructions.size() - 1].mOpcode == OP_END &&
           instructions[instructions.size() - 2].mOpcode == OP_IDENTIFIER;
}

// Whether a number may be an integer value's double (integers have 32 bits).
bool MayBeInteger(double iNumber)
{
    return std::abs(iNumber) < 2147483648.0 && iNumber == static_cast<double>(static_cast<int32_t>(iNumber));
}

} // namespace

void zo_RunFormulaBlock(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                        int32_t iFirstCase, int32_t iCount, zo_CAttributeValue* oValues)
{
    zo_AssertEvaluationThread();
    const EBlockKind kind = zo_CReferenceEvaluationScope::IsActive() ? EBlockKind::kNone : BlockKindOf(*iProgram);
    const bool bare = IsBareIdentifier(*iProgram);
    const int32_t identifier = IdentifierOnly(*iProgram);
    const bool blockable = kind != EBlockKind::kNone;
    CBlockBuffers buffers;
    std::vector<double> numbers(blockable ? kBlock : 0);
    for (int32_t start = 0; start < iCount; start += kBlock) {
        const int32_t n = std::min(kBlock, iCount - start);
        const int32_t first = iFirstCase + start;
        const bool done = blockable && RunBlock(*iProgram, iNamespace, first, n, buffers, numbers.data());
        for (int32_t k = 0; k < n; ++k) {
            const double x = done ? numbers[static_cast<size_t>(k)] : std::numeric_limits<double>::quiet_NaN();
            if (!std::isnan(x) && (!bare || !MayBeInteger(x))) {
                if (kind == EBlockKind::kBoolean)
                    oValues[start + k].SetBoolean(x != 0);
                else
                    oValues[start + k].SetDouble(x);
            } else if (identifier >= 0) {
                oValues[start + k] = RunIdentifier(iNamespace, identifier, first + k);
            } else {
                oValues[start + k] = zo_RunFormula(iProgram, iData, iNamespace, first + k);
            }
        }
    }
}

void zo_RunFormulaPassing(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                          int32_t iFirstCase, int32_t iCount, uint8_t* oPassing) {
    zo_AssertEvaluationThread();
    const auto passes = [](const zo_CAttributeValue& iValue) {
        return static_cast<uint8_t>(iValue.IsBoolean() && iValue.GetBoolean());
    };
    if (zo_CReferenceEvaluationScope::IsActive() || BlockKindOf(*iProgram) != EBlockKind::kBoolean) {
        std::vector<zo_CAttributeValue> values(static_cast<size_t>(std::min(iCount, kBlock)));
        for (int32_t start = 0; start < iCount; start += kBlock) {
            const int32_t n = std::min(kBlock, iCount - start);
            zo_RunFormulaBlock(iProgram, iData, iNamespace, iFirstCase + start, n, values.data());
            for (int32_t k = 0; k < n; ++k)
                oPassing[start + k] = passes(values[static_cast<size_t>(k)]);
        }
        return;
    }
    // A comparison's block holds 1, 0, or NaN for a case whose value is run alone.
    CBlockBuffers buffers;
    std::vector<double> answers(kBlock);
    for (int32_t start = 0; start < iCount; start += kBlock) {
        const int32_t n = std::min(kBlock, iCount - start);
        const int32_t first = iFirstCase + start;
        bool nanFree = false;
        const bool done = RunBlock(*iProgram, iNamespace, first, n, buffers, answers.data(), &nanFree);
        if (done && nanFree) {
            // Every answer is 1 or 0, told apart by the lowest bit of the exponent (a loop over vectors).
            for (int32_t k = 0; k < n; ++k)
                oPassing[start + k] = static_cast<uint8_t>((std::bit_cast<uint64_t>(answers[k]) >> 52) & 1);
            continue;
        }
        for (int32_t k = 0; k < n; ++k) {
            const double x =
                done ? answers[static_cast<size_t>(k)] : std::numeric_limits<double>::quiet_NaN();
            oPassing[start + k] = x != x ? passes(zo_RunFormula(iProgram, iData, iNamespace, first + k))
                                         : static_cast<uint8_t>(x != 0);
        }
    }
}

void zo_RunFormulaNumbers(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                          int32_t iFirstCase, int32_t iCount, double* oNumbers)
{
    zo_AssertEvaluationThread();
    // Booleans are not numbers: such programs give NaN everywhere, case by case.
    const bool blockable =
        !zo_CReferenceEvaluationScope::IsActive() && BlockKindOf(*iProgram) == EBlockKind::kNumber;
    CBlockBuffers buffers;
    for (int32_t start = 0; start < iCount; start += kBlock) {
        const int32_t n = std::min(kBlock, iCount - start);
        const int32_t first = iFirstCase + start;
        double* out = oNumbers + start;
        bool nanFree = false;
        const bool done = blockable && RunBlock(*iProgram, iNamespace, first, n, buffers, out, &nanFree);
        if (done && (nanFree || !zo_AnyNotFinite(out, n)))
            continue;
        for (int32_t k = 0; k < n; ++k) {
            if (!done || std::isnan(out[k]))
                (void)zo_UValue::GetDoubleChecked(zo_RunFormula(iProgram, iData, iNamespace, first + k), out[k]);
        }
    }
}

bool zo_RunFormulaPlainNumbers(const ME_Program* iProgram, zo_CNamespace* iNamespace, int32_t iFirstCase,
                               int32_t iCount, double* oNumbers, bool iExact, bool* oNaNFree, double* oCopy) {
    zo_AssertEvaluationThread();
    if (oNaNFree)
        *oNaNFree = false;
    if (zo_CReferenceEvaluationScope::IsActive() || !iProgram || BlockKindOf(*iProgram) != EBlockKind::kNumber)
        return false;
    const bool exactIdentifier = iExact && IsBareIdentifier(*iProgram);
    CBlockBuffers buffers;
    buffers.StartRuns(iFirstCase, iCount);
    bool nanFree = !exactIdentifier;
    for (int32_t start = 0; start < iCount; start += kBlock) {
        const int32_t n = std::min(kBlock, iCount - start);
        double* out = oNumbers + start;
        double* copy = oCopy ? oCopy + start : nullptr;
        bool blockNaNFree = false;
        bool copied = false;
        if (!RunBlock(*iProgram, iNamespace, iFirstCase + start, n, buffers, out, &blockNaNFree,
                      exactIdentifier ? nullptr : copy, &copied)) {
            std::fill(out, out + n, std::numeric_limits<double>::quiet_NaN());
            copied = false;
        }
        nanFree = nanFree && blockNaNFree;
        if (exactIdentifier) {
            for (int32_t k = 0; k < n; ++k)
                if (MayBeInteger(out[k]))
                    out[k] = std::numeric_limits<double>::quiet_NaN();
        }
        // The block is still in the cache: the copy is one pass over it.
        if (copy && !copied)
            StreamNumbers(out, n, copy);
    }
#if defined(__SSE2__)
    if (oCopy)
        _mm_sfence();
#endif
    if (oNaNFree)
        *oNaNFree = nanFree;
    return true;
}

bool zo_IsPlainArithmetic(const ME_Program* iProgram) {
    if (!iProgram || zo_CReferenceEvaluationScope::IsActive() ||
        BlockKindOf(*iProgram) != EBlockKind::kNumber)
        return false;
    return std::none_of(
        iProgram->mInstructions.begin(), iProgram->mInstructions.end(),
        [](const ME_Instruction& iInstruction) { return iInstruction.mOpcode == OP_CALL_AGGREGATE; });
}

int32_t zo_PlainIdentifierOf(const ME_Program* iProgram) {
    return iProgram && !zo_CReferenceEvaluationScope::IsActive() ? IdentifierOnly(*iProgram) : -1;
}

const double* zo_ViewPlainNumbers(const ME_Program* iProgram, zo_CNamespace* iNamespace, int32_t iFirstCase,
                                  int32_t iCount) {
    if (!iProgram || !iNamespace || iCount <= 0 || zo_CReferenceEvaluationScope::IsActive())
        return nullptr;
    const int32_t identifier = IdentifierOnly(*iProgram);
    bool constant = false;
    double number = 0;
    return identifier >= 0 ? iNamespace->ViewBlock(identifier, iFirstCase, iCount, constant, number)
                           : nullptr;
}

int32_t zo_CountEmptyCases(const ME_Program* iProgram, zo_CNamespace* iNamespace, int32_t iFirstCase,
                           int32_t iCount) {
    if (!iProgram || !iNamespace || iCount <= 0 || zo_CReferenceEvaluationScope::IsActive())
        return 0;
    const int32_t identifier = IdentifierOnly(*iProgram);
    return identifier >= 0
               ? std::clamp(iNamespace->CountEmptyCases(identifier, iFirstCase, iCount), 0, iCount)
               : 0;
}

bool zo_RunFormulaPlainNumberRun(const ME_Program* iProgram, zo_CNamespace* iNamespace, int32_t iFirstCase,
                                 int32_t iCount, double* ioBuffer, const double*& oNumbers) {
    oNumbers = zo_ViewPlainNumbers(iProgram, iNamespace, iFirstCase, iCount);
    if (oNumbers)
        return true;
    oNumbers = ioBuffer;
    return zo_RunFormulaPlainNumbers(iProgram, iNamespace, iFirstCase, iCount, ioBuffer);
}
