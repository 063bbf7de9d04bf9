// ME_CompileTests.cpp: compiled instruction sequences, their run on a small stack machine, and the checks.
#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_Compile.h"
#include "app/formula_editor_library/ME_ExpressionChecks.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Text forms of the two names used throughout. The checks at the end show how they differ: k may
// stand alone in a summary expression, while x may only stand inside an aggregate such as mean.
const std::string kX = "string[(**)\"x\"]";
const std::string kK = "string[(**)\"k\"]";

// The value is written twice, as a number and as its quoted display text: Num(2.5) gives
// num[2.5,"2.5"].
std::string Num(double value) {
    const std::string text = ME_FormatGeneral(value, 16);
    return "num[" + text + ",\"" + text + "\"]";
}
// A comma goes before each child but the first, so Node("minus", {Num(1)}) gives
// minus[num[1,"1"]], and no children give empty brackets.
std::string Node(const std::string& element, const std::vector<std::string>& children) {
    std::string text = element + "[";
    for (std::size_t i = 0; i < children.size(); ++i)
        text += (i ? "," : "") + children[i];
    return text + "]";
}
// The arguments sit inside an id element, the parentheses of the call. None becomes a prompt, one
// stands by itself and several are joined under a comma element, the shape the compiler tests
// expect for argument lists.
std::string Call(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string inner = arguments.empty()       ? "prompt[]"
                              : arguments.size() == 1 ? arguments.front()
                                                      : Node("comma", arguments);
    return "customfxn\"" + name + "\"[id[" + inner + "]]";
}

// Error results are NaNs, and a NaN never equals itself. Comparing the bit patterns lets two
// errors compare equal and keeps errors with different codes apart.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}
// The code is the low byte of the pattern, so 0x7FFFFFFFE0000003 gives 3. The answer is meaningful
// only for a NaN made by ME_ErrorConstant.
int ErrorCode(double value) {
    return static_cast<int>(Bits(value) & 0xFF);
}

// One expected instruction. The operand counts in the comparison for every opcode, so an
// instruction other than a push must carry exactly 0.0.
struct Op {
    std::uint32_t opcode;
    double operand = 0.0;
};
Op P(double value) {
    return {OP_PUSH, value};
}
Op Err(int code) {
    return {OP_PUSH, ME_ErrorConstant(code)};
}
Op O(std::uint32_t opcode) {
    return {opcode, 0.0};
}

// Used only in failure messages. A pushed NaN is shown by its error code, such as err3, because
// printing it as a number would hide which error it is.
std::string Describe(const std::vector<ME_Instruction>& instructions) {
    std::string text;
    for (const ME_Instruction& i : instructions) {
        text += std::to_string(i.mOpcode);
        if (i.mOpcode == OP_PUSH)
            text += "(" +
                    (std::isnan(i.mOperand) ? "err" + std::to_string(ErrorCode(i.mOperand))
                                            : ME_FormatGeneral(i.mOperand, 6)) +
                    ")";
        text += " ";
    }
    return text;
}

// Takes the expected list by value so that it can append the end instruction, which the case
// tables leave out. The std::equal form with both ends also reports lists of different length as
// unequal instead of reading past the shorter one.
void ExpectProgram(const ME_Program& program, std::vector<Op> expected) {
    expected.push_back(O(OP_END));
    const bool same = std::equal(program.mInstructions.begin(), program.mInstructions.end(), expected.begin(),
                                 expected.end(), [](const ME_Instruction& a, const Op& b) {
                                     return a.mOpcode == b.opcode && Bits(a.mOperand) == Bits(b.operand);
                                 });
    std::vector<ME_Instruction> wanted;
    for (const Op& op : expected)
        wanted.push_back({op.opcode, op.operand});
    EXPECT_TRUE(same) << "got      " << Describe(program.mInstructions) << "\nexpected " << Describe(wanted);
}

/// A value of the test machine: a number or a boolean.
struct V {
    // A boolean is held as 1.0 or 0.0 with the flag set. Only the switch instruction looks at the
    // flag, to tell a condition from a value to compare.
    double d = 0.0;
    bool isBool = false;
};

/// A small accumulator machine with one value stack, run over the cases of a few named columns. It fails the
/// test when a program pops below its entry height or ends with another height than one above it.
class TestMachine {
public:
    // The client is kept by reference and must outlive the machine, while the columns are moved in
    // and owned.
    TestMachine(const ME_TestClient& iClient, std::map<std::string, std::vector<double>> iColumns)
        : mClient(iClient), mColumns(std::move(iColumns)) {}

    // The newest value lives in the accumulator a, and the values below it on the stack.
    // Aggregates call Run again for their argument programs on this same stack, so every run has
    // to give back the height it found.
    V Run(const ME_Program& iProgram, int iCase) {
        // One placeholder stays at the bottom for the machine's whole life, which is why the tests
        // expect a height of 1 after a run.
        if (mStack.empty())
            mStack.push_back({});
        const std::size_t entry = mStack.size();
        // Entry heights form a stack of their own because runs nest. Pop checks against the
        // innermost one, so a sub-program cannot consume values of its caller.
        mEntries.push_back(entry);
        V a;
        for (const ME_Instruction& instruction : iProgram.mInstructions) {
            switch (instruction.mOpcode) {
            case OP_PUSH:
                // The old accumulator is saved first, even the blank one before the first push.
                // That blank is the extra stack value present at the end. For 1, 2, 3, ADD, ADD
                // the accumulator goes 3, 5, 6.
                mStack.push_back(a);
                a = {instruction.mOperand, false};
                break;
            case OP_SWAP: {
                // Exchanges the accumulator with the value below it and leaves the height alone.
                // In 2, 3, 10, SWAP, POW, MUL it makes 10 the base and 3 the exponent, giving 1000
                // and then 2000.
                V t = Pop();
                mStack.push_back(a);
                a = t;
                break;
            }
            case OP_DROP:
                // Removes the value below the accumulator and keeps the accumulator. This is how a
                // pushed error outlives the operands that are dropped after it.
                Pop();
                break;
            case OP_ADD:
                a = {Pop().d + a.d};
                break;
            case OP_MUL:
                a = {Pop().d * a.d};
                break;
            case OP_DIV:
                // The left operand was pushed first and is popped here, while the right one is in
                // the accumulator. The order matters for division, powers and the comparisons.
                a = {Pop().d / a.d};
                break;
            case OP_POW:
                a = {std::pow(Pop().d, a.d)};
                break;
            case OP_NEG:
                a = {-a.d};
                break;
            case OP_SQRT:
                a = {std::sqrt(a.d)};
                break;
            case OP_LN:
                a = {std::log(a.d)};
                break;
            case OP_LOG10:
                a = {std::log10(a.d)};
                break;
            case OP_SIN:
                a = {std::sin(a.d)};
                break;
            case OP_CSC:
                a = {1.0 / std::sin(a.d)};
                break;
            case OP_ASECH:
                a = {std::acosh(1.0 / a.d)};
                break;
            case OP_GT:
                a = {Pop().d > a.d ? 1.0 : 0.0, true};
                break;
            case OP_LT:
                a = {Pop().d < a.d ? 1.0 : 0.0, true};
                break;
            case OP_EQ:
                a = {Pop().d == a.d ? 1.0 : 0.0, true};
                break;
            case OP_IDENTIFIER:
                // The accumulator holds the index of the name, pushed just before, and is replaced
                // by the value of that name for the current case.
                a = Identifier(static_cast<std::size_t>(a.d), iCase);
                break;
            case OP_CALL:
                a = CallFunction(static_cast<int>(a.d));
                break;
            case OP_CALL_AGGREGATE:
                a = CallAggregate(iProgram, static_cast<int>(a.d), iCase);
                break;
            case OP_IF: {
                // All three operands are already computed, so both branches have run. They come
                // off in reverse: the accumulator is the else value, then the then value, then the
                // condition.
                const V otherwise = a;
                const V then = Pop();
                const V condition = Pop();
                a = condition.d != 0.0 ? then : otherwise;
                break;
            }
            case OP_SWITCH: {
                // The accumulator counts all operands: the subject, pairs of condition and result,
                // and a default. The shortest form in the tests has n = 4, with the subject at 0,
                // the condition at 1, the result at 2 and the default at 3.
                const int n = static_cast<int>(a.d);
                std::vector<V> operands(static_cast<std::size_t>(n));
                // The operands come off last first, so the array is filled from its end to restore
                // the written order.
                for (int i = n - 1; i >= 0; --i)
                    operands[static_cast<std::size_t>(i)] = Pop();
                a = operands.back();
                // The conditions stand at odd positions before the default, and the first match
                // wins. A boolean matches when true, a number when it equals the subject: with x =
                // 3, the condition x > 2 is true and selects its result.
                for (int i = 1; i < n - 1; i += 2) {
                    const V& c = operands[static_cast<std::size_t>(i)];
                    if ((c.isBool && c.d == 1.0) || (!c.isBool && c.d == operands.front().d)) {
                        a = operands[static_cast<std::size_t>(i + 1)];
                        break;
                    }
                }
                break;
            }
            case OP_END:
                EXPECT_EQ(mStack.size(), entry + 1) << "a program leaves exactly one value";
                // Cuts the stack back to the entry height, which removes the saved blank
                // accumulator. The minimum keeps resize from adding values when a faulty program
                // has left too few.
                mStack.resize(std::min(mStack.size(), entry));
                mEntries.pop_back();
                return a;
            default:
                ADD_FAILURE() << "opcode " << instruction.mOpcode << " not expected";
            }
        }
        ADD_FAILURE() << "no end instruction";
        return a;
    }

    [[nodiscard]] std::size_t Height() const { return mStack.size(); }

private:
    V Pop() {
        // Reports a failure and hands back a zero instead of reading below the limit, so the run
        // can go on and show what else is wrong.
        if (mStack.size() <= mEntries.back()) {
            ADD_FAILURE() << "pop below the entry height";
            return {};
        }
        V value = mStack.back();
        mStack.pop_back();
        return value;
    }
    // The first column in name order sets the number of cases for the aggregates.
    int CaseCount() const { return static_cast<int>(mColumns.begin()->second.size()); }
    // Turns the index back into a name through the client and then looks for its column. A name
    // without a column gives the name error. A column of one value holds for every case, and a
    // longer one is read at iCase.
    V Identifier(std::size_t iIndex, int iCase) {
        const auto found = mColumns.find(mClient.Identifier(iIndex));
        if (found == mColumns.end())
            return {ME_ErrorConstant(ME_kNameErrorCode)};
        return {found->second.size() == 1 ? found->second[0]
                                          : found->second.at(static_cast<std::size_t>(iCase))};
    }
    // The id was in the accumulator, so the argument count comes off first and the arguments after
    // it. For max(1, x) the pushes are 1, x, 2 and the id.
    V CallFunction(int iId) {
        const int n = static_cast<int>(Pop().d);
        std::vector<double> arguments;
        // An empty argument list compiles to an error push for its prompt, followed by the count
        // 0. That push has to be removed too, or the stack would end one value too high.
        if (n <= 0)
            Pop(); // the placeholder of an empty argument list
        for (int i = 0; i < n; ++i)
            arguments.insert(arguments.begin(), Pop().d);
        if (iId == kMaxId)
            return {*std::max_element(arguments.begin(), arguments.end())};
        // A constant stands in for the random number so that results can be predicted: 1 +
        // random() is 1.5.
        return {0.5}; // random
    }
    // Runs the referenced sub-program once for each case and gathers the results. An aggregate
    // thus receives a whole column where an ordinary function receives one value.
    std::vector<double> ArgumentColumn(const ME_Program& iProgram, double iReference) {
        const ME_Program* argument = iProgram.GetSubprogram(static_cast<std::size_t>(iReference));
        EXPECT_NE(argument, nullptr);
        std::vector<double> values;
        for (int c = 0; argument && c < CaseCount(); ++c)
            values.push_back(Run(*argument, c).d);
        return values;
    }
    V CallAggregate(const ME_Program& iProgram, int iId, int iCase) {
        // The pushes are the references, their count, the cache slot and the id, so the slot is
        // the first value to pop. The machine recomputes each time and has no use for it.
        Pop(); // cache slot
        const int n = static_cast<int>(Pop().d);
        std::vector<double> references;
        for (int i = 0; i < n; ++i)
            references.insert(references.begin(), Pop().d);
        // Answered before any reference is used, because count() has none and at(0) would throw.
        // Further down only the first reference is evaluated, so a filter in second place has no
        // effect on this machine's results.
        if (iId == kCountId)
            return {static_cast<double>(CaseCount())};
        const std::vector<double> values = ArgumentColumn(iProgram, references.at(0));
        double mean = 0.0;
        for (double v : values)
            mean += v / static_cast<double>(values.size());
        if (iId == kMeanId)
            return {mean};
        double squares = 0.0;
        for (double v : values)
            squares += (v - mean) * (v - mean);
        // Any other id is treated as the z score, with the divisor n - 1. For 1, 2, 3, 6 the mean
        // is 3 and the squares sum to 14, so case 3 gives 3 / sqrt(14 / 3).
        return {(values.at(static_cast<std::size_t>(iCase)) - mean) /
                std::sqrt(squares / (values.size() - 1))};
    }

    const ME_TestClient& mClient;
    std::map<std::string, std::vector<double>> mColumns;
    std::vector<V> mStack;
    std::vector<std::size_t> mEntries;
};

class ME_Compiler : public ::testing::Test {
protected:
    // Parses, compiles and frees the tree before returning, so a program must not depend on the
    // nodes it came from. The text written before and after shows that compiling left the tree as
    // it was.
    std::unique_ptr<ME_Program> Compile(const std::string& text) {
        ME_Node* tree = ME_ParseText(text);
        EXPECT_NE(tree, nullptr) << text;
        // A text that does not parse has already failed the test. The empty program spares the
        // callers a null check.
        if (!tree)
            return std::make_unique<ME_Program>();
        const std::string before = [&] {
            std::string t;
            ME_WriteTextTo(t, tree);
            return t;
        }();
        auto program = ME_Compile(tree, &mLibrary.mClient);
        std::string after;
        ME_WriteTextTo(after, tree);
        EXPECT_EQ(after, before) << "the compiler does not change the tree";
        ME_FreeNode(tree);
        return program;
    }
    std::int32_t Index(const char* name) { return mLibrary.mClient.LookupName(nullptr, name); }

    ME_LibraryFixture mLibrary;
};

// Compares each compiled sequence instruction by instruction, then runs it to show that it leaves
// one value.
TEST_F(ME_Compiler, TreesCompileToExactSequences) {
    const double x = Index("x");
    const double k = Index("k");
    const double pi = 3.141592653589793;
    struct Case {
        std::string text;
        std::vector<Op> program;
    };
    // Faulty elements still compile their operands, then push the error and drop once for each
    // operand, so one value remains. A prompt inside a switch condition becomes a copy of the
    // subject. A root with index 3 is the power 1/3: 8, 3, 1, SWAP, DIV, POW gives 2. The log of 8
    // to base 2 is ln 8 over ln 2, which is 3.
    const std::vector<Case> cases = {
        {"prompt[]", {Err(3)}},
        {Node("plus", {Num(1), Num(2), Num(3)}), {P(1), P(2), P(3), O(OP_ADD), O(OP_ADD)}},
        {Node("sn", {Num(2), Num(3)}), {P(2), P(3), P(10), O(OP_SWAP), O(OP_POW), O(OP_MUL)}},
        {Node("over", {kX, Num(2)}), {P(x), O(OP_IDENTIFIER), P(2), O(OP_DIV)}},
        {Node("minus", {kK}), {P(k), O(OP_IDENTIFIER), O(OP_NEG)}},
        {Node("csc", {Num(1)}), {P(1), O(OP_CSC)}},
        {Node("asech", {Num(1)}), {P(1), O(OP_ASECH)}},
        {Node("equal", {Num(1), Num(2), Num(3)}),
         {P(1), P(2), P(3), Err(3), O(OP_DROP), O(OP_DROP), O(OP_DROP)}},
        {Node("sin", {Node("id", {Node("comma", {Num(1), Num(2)})})}),
         {P(1), P(2), Err(5), O(OP_DROP), O(OP_DROP), O(OP_SIN)}},
        {Call("frob", {Num(1), Num(2)}), {P(1), P(2), Err(1), O(OP_DROP), O(OP_DROP)}},
        {Call("max", {Num(1), kX}), {P(1), P(x), O(OP_IDENTIFIER), P(2), P(kMaxId), O(OP_CALL)}},
        {Call("random", {}), {Err(3), P(0), P(kRandomId), O(OP_CALL)}},
        {Call("count", {}), {P(0), P(0), P(kCountId), O(OP_CALL_AGGREGATE)}},
        {Node("switch", {kX, "prompt[]", Num(1), Num(2)}),
         {P(x), O(OP_IDENTIFIER), P(x), O(OP_IDENTIFIER), P(1), P(2), P(4), O(OP_SWITCH)}},
        {Node("switch", {kX, Node("greaterthan", {"prompt[]", Num(5)}), Num(1), Num(2)}),
         {P(x), O(OP_IDENTIFIER), P(x), O(OP_IDENTIFIER), P(5), O(OP_GT), P(1), P(2), P(4), O(OP_SWITCH)}},
        {Node("if", {Node("lessthan", {kX, Num(0)}), Num(1), Num(2)}),
         {P(x), O(OP_IDENTIFIER), P(0), O(OP_LT), P(1), P(2), O(OP_IF)}},
        {Node("cmut", {Num(1), Num(2)}), {P(1), P(2), O(OP_DROP)}},
        {Node("sqrt", {Num(8)}), {P(8), O(OP_SQRT)}},
        {Node("sqrt", {Num(8), Num(3)}), {P(8), P(3), P(1), O(OP_SWAP), O(OP_DIV), O(OP_POW)}},
        {Node("log", {Num(8), Num(2)}), {P(8), P(2), O(OP_LN), O(OP_SWAP), O(OP_LN), O(OP_SWAP), O(OP_DIV)}},
        {"char[pi]", {P(pi)}},
        {Node("plus", {"char[alpha]", Num(1)}), {Err(3), P(1), O(OP_ADD)}},
        {"indexes[0,1," + kX + "," + Num(1) + "]",
         {P(x), O(OP_IDENTIFIER), P(1), Err(3), O(OP_DROP), O(OP_DROP)}},
        {Node("sum", {kX, Num(1), Num(9)}),
         {P(x), O(OP_IDENTIFIER), P(1), P(9), Err(3), O(OP_DROP), O(OP_DROP), O(OP_DROP)}},
        {Node("plus", {Num(1), Node("id", {Node("comma", {Num(2), Num(3)})})}),
         {P(1), P(2), P(3), Err(3), O(OP_DROP), O(OP_DROP), O(OP_ADD)}},
        {"num[0,\"Infinity\"]", {P(std::numeric_limits<double>::infinity())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto program = Compile(c.text);
        ExpectProgram(*program, c.program);
        // None of these cases passes an argument to an aggregate, and only such arguments become
        // sub-programs.
        EXPECT_TRUE(program->mSubprograms.empty());
        // Both names need a column, and one case is enough here. The machine fails on opcodes it
        // does not implement, so a new row may need a new branch in Run.
        TestMachine machine(mLibrary.mClient, {{"x", {3}}, {"k", {2}}});
        machine.Run(*program, 0);
        EXPECT_EQ(machine.Height(), 1u);
    }
    EXPECT_FALSE(mLibrary.mClient.mAskedNonAggregate);
}

// Checks the mapping for a single operand only, without running the programs, as the machine lacks
// most of these opcodes. Note that neg is the logical not while minus is the arithmetic negation,
// and that log with one operand has its own opcode.
TEST_F(ME_Compiler, FunctionElementsMapToOpcodesByName) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"sin", OP_SIN},     {"cos", OP_COS},     {"tan", OP_TAN},     {"cot", OP_COT},
        {"sec", OP_SEC},     {"csc", OP_CSC},     {"asin", OP_ASIN},   {"acos", OP_ACOS},
        {"atan", OP_ATAN},   {"acot", OP_ACOT},   {"asec", OP_ASEC},   {"acsc", OP_ACSC},
        {"sinh", OP_SINH},   {"cosh", OP_COSH},   {"tanh", OP_TANH},   {"coth", OP_COTH},
        {"sech", OP_SECH},   {"csch", OP_CSCH},   {"asinh", OP_ASINH}, {"acosh", OP_ACOSH},
        {"atanh", OP_ATANH}, {"acoth", OP_ACOTH}, {"asech", OP_ASECH}, {"acsch", OP_ACSCH},
        {"sgn", OP_SGN},     {"abs", OP_ABS},     {"exp", OP_EXP},     {"ln", OP_LN},
        {"log", OP_LOG10},   {"fact", OP_FACT},   {"neg", OP_NOT},     {"minus", OP_NEG},
    };
    for (const auto& [name, opcode] : cases) {
        SCOPED_TRACE(name);
        ExpectProgram(*Compile(Node(name, {Num(1)})), {P(1), O(opcode)});
    }
}

// The three levels taken off the limit belong to the customfxn, its id and the name inside. One
// more negation would exceed the depth that can be read.
TEST_F(ME_Compiler, DeepestReadableTreeCompiles) {
    std::string text;
    // Negations, the call, its parentheses and its argument: the deepest nesting read.
    const int negations = ME_kMaxTextDepth - 3;
    for (int i = 0; i < negations; ++i)
        text += "minus[";
    text += Call("mean", {kX}) + std::string(negations, ']');
    const auto program = Compile(text);
    // The call takes five instructions: reference, count, slot, id and the aggregate call. Each
    // negation adds one, and the end instruction is the last.
    EXPECT_EQ(program->mInstructions.size(), 5u + negations + 1);
    TestMachine machine(mLibrary.mClient, {{"x", {1, 2, 6}}});
    // The mean of 1, 2 and 6 is 3. The sign relies on ME_kMaxTextDepth being even, so changing
    // that limit to an odd number would turn the expected value to 3.
    EXPECT_EQ(machine.Run(*program, 0).d, -3.0) << "an odd number of negations";
    EXPECT_EQ(machine.Height(), 1u);
}

TEST_F(ME_Compiler, AggregateArgumentsBecomeSubprograms) {
    const double x = Index("x");
    // Starting at 7 keeps the slot apart from the reference 0 and the count 1 in the expected
    // sequence. The second compile below then receives slot 8.
    mLibrary.mClient.mNextSlot = 7;
    const auto program = Compile(Call("zScore", {kX}));
    ExpectProgram(*program, {P(0), P(1), P(7), P(kZScoreId), O(OP_CALL_AGGREGATE)});
    ASSERT_EQ(program->mSubprograms.size(), 1u);
    ExpectProgram(*program->mSubprograms[0], {P(x), O(OP_IDENTIFIER)});

    // Two arguments (the second a filter), each its own sub-program, referred to by index.
    const auto filtered = Compile(Call("mean", {kX, Node("greaterthan", {kX, Num(1)})}));
    ExpectProgram(*filtered, {P(0), P(1), P(2), P(8), P(kMeanId), O(OP_CALL_AGGREGATE)});
    ASSERT_EQ(filtered->mSubprograms.size(), 2u);
    // The filter is compiled like any expression and ends in a comparison. Its position in
    // mSubprograms is the reference 1 pushed by the outer program.
    ExpectProgram(*filtered->mSubprograms[1], {P(x), O(OP_IDENTIFIER), P(1), O(OP_GT)});
    EXPECT_FALSE(mLibrary.mClient.mAskedNonAggregate);
}

// Compiles one text twice and follows the slot numbers, which the client hands out in rising order
// and which are not reused for an equal call.
TEST_F(ME_Compiler, EveryAggregateCallSiteGetsItsOwnSlotAtEveryCompile) {
    const std::string text = Node("plus", {Call("mean", {kX}), Call("mean", {Call("zScore", {kX})})});
    const auto first = Compile(text);
    EXPECT_EQ(mLibrary.mClient.mNextSlot, 3);
    // Slots in the outer program: the first mean 0; zScore (compiled inside the argument) 1; its mean 2.
    EXPECT_EQ(first->mInstructions[2].mOperand, 0.0);
    // In every aggregate call with one argument the slot is the third push, after the reference
    // and the count. The first mean fills instructions 0 to 4 of the outer program, so the slot of
    // the second one is at 7.
    EXPECT_EQ(first->mSubprograms[1]->mInstructions[2].mOperand, 1.0);
    EXPECT_EQ(first->mInstructions[7].mOperand, 2.0);
    const auto second = Compile(text);
    EXPECT_EQ(mLibrary.mClient.mNextSlot, 6);
    // The second program starts where the first stopped and takes the slots 3 to 5, so the two
    // programs share none.
    EXPECT_EQ(second->mInstructions[2].mOperand, 3.0);
}

// Runs whole programs on the column 1, 2, 3, 6 and checks their values as well as the stack
// height.
TEST_F(ME_Compiler, ProgramsRunWithABalancedStack) {
    const std::vector<double> column = {1, 2, 3, 6};
    struct Case {
        std::string text;
        int caseIndex;
        double value;
        int errorCode = -1; // >= 0: the result is that error
    };
    // Most rows put an operand beside the tested element, so a value left over or missing would
    // spoil the sum. In case 0, x plus its mean is 1 + 3 = 4. The switch on x > 2 gives 10 in case
    // 2, where x is 3, and 20 in case 1, where x is 2. A cmut yields its last operand, hence 1 + 2
    // = 3.
    const std::vector<Case> cases = {
        {Node("plus", {Num(1), Num(2), Num(3)}), 0, 6},
        {Node("plus", {Num(1), Node("sqrt", {Num(8), Num(3)})}), 0, 3},
        {Node("times", {Num(2), Node("log", {Num(8), Num(2)})}), 0, 6},
        {Node("plus", {kX, Call("mean", {kX})}), 0, 4},
        {Node("plus", {Call("mean", {kX}), kX}), 3, 9},
        {Node("plus", {Num(1), Call("random", {})}), 0, 1.5},
        {Node("plus", {Call("count", {}), Num(1)}), 0, 5},
        {Call("max", {Num(1), kX, Num(2)}), 3, 6},
        {Call("mean", {Call("zScore", {kX})}), 0, 0},
        {Node("minus", {Call("zScore", {kX})}), 3, -3 / std::sqrt(14.0 / 3)},
        {Node("switch", {kX, Node("greaterthan", {"prompt[]", Num(2)}), Num(10), Num(20)}), 2, 10},
        {Node("switch", {kX, Node("greaterthan", {"prompt[]", Num(2)}), Num(10), Num(20)}), 1, 20},
        {Node("switch", {kX, "prompt[]", Num(10), Num(20)}), 1, 10},
        {Node("switch", {kX, Num(6), Num(10), Num(20)}), 3, 10},
        {Node("if", {Node("greaterthan", {kX, Num(2)}), kX, Node("minus", {kX})}), 0, -1},
        {Node("times", {"char[pi]", Num(2)}), 0, 2 * 3.141592653589793},
        {Node("plus", {Num(1), Node("cmut", {Num(5), Num(2)})}), 0, 3},
        {Node("sn", {Num(2), Num(3)}), 0, 2000},
        {Call("frob", {Num(1), Num(2)}), 0, 0, 1},
        {Node("equal", {Num(1), Num(1), Num(1)}), 0, 0, 3},
        {"prompt[]", 0, 0, 3},
        {Node("plus", {Num(4), Node("sum", {kX, Num(1), Num(9)})}), 0, 0, 3},
        {Node("plus", {Num(4), Node("sin", {Node("id", {Node("comma", {Num(1), Num(2)})})})}), 0, 0, 5},
        {Node("plus", {Num(4), "indexes[0,1," + kX + "," + Num(1) + "]"}), 0, 0, 3},
        {Node("plus", {Num(4), Node("floor", {Num(2.5)})}), 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto program = Compile(c.text);
        TestMachine machine(mLibrary.mClient, {{"x", column}});
        const V result = machine.Run(*program, c.caseIndex);
        EXPECT_EQ(machine.Height(), 1u);
        // Errors are found by their NaN, not by a compare. Rows such as 4 plus a faulty element
        // also rely on the addition carrying the NaN's low byte through to the result.
        if (c.errorCode >= 0) {
            ASSERT_TRUE(std::isnan(result.d));
            EXPECT_EQ(ErrorCode(result.d), c.errorCode);
        } else {
            // The tolerance absorbs rounding: the mean is summed from divided parts, and roots and
            // logarithms are not exact.
            EXPECT_NEAR(result.d, c.value, 1e-12);
        }
    }
}

// All exponent bits are set and the fraction is not zero, which makes these patterns NaNs. The low
// byte is free to carry the code, and the name error is code 1.
TEST(ME_ErrorConstants, CarryTheirCodeInTheLowByte) {
    EXPECT_EQ(Bits(ME_ErrorConstant(3)), 0x7FFFFFFFE0000003ULL);
    EXPECT_EQ(Bits(ME_ErrorConstant(ME_kNameErrorCode)), 0x7FFFFFFFE0000001ULL);
    EXPECT_TRUE(std::isnan(ME_ErrorConstant(5)));
}

class ME_Checks : public ME_Compiler {
protected:
    struct Result {
        bool found;
        int flag;
        bool passes;
    };
    // Runs the aggregate scan and the full check on one tree. The flag starts at 7, which is
    // neither of the scan's answers 0 and 1, so a scan that finds nothing can be seen to leave it
    // alone.
    Result Check(const std::string& text) {
        ME_Node* tree = ME_ParseText(text);
        EXPECT_NE(tree, nullptr) << text;
        Result result{false, 7, false};
        if (tree) {
            result.found = ME_ScanAggregates(tree, result.flag);
            result.passes = ME_CheckExpression(tree, &mLibrary.mClient);
            ME_FreeNode(tree);
        }
        return result;
    }
};

TEST_F(ME_Checks, SummaryAggregatesAndCaseDependentNames) {
    struct Case {
        std::string text;
        bool found;
        int flag; // 7: untouched
        bool passes;
    };
    // The flag is 1 when zScore stands outside other aggregates, whichever side of the sum it is
    // on, and then the check fails. Inside the argument of mean it does no harm. An x outside an
    // aggregate fails the check even when a mean stands beside it, while an unknown function over
    // k passes.
    const std::vector<Case> cases = {
        {Node("plus", {kK, Num(1)}), false, 7, true},
        {Node("plus", {kX, Num(1)}), false, 7, false},
        {Call("mean", {kX}), true, 0, true},
        {Node("plus", {kX, Call("mean", {kX})}), true, 0, false},
        {Node("plus", {Call("mean", {kX}), kK}), true, 0, true},
        {Call("mean", {Call("zScore", {kX})}), true, 0, true},
        {Call("zScore", {kK}), true, 1, false},
        {Node("plus", {Call("mean", {kX}), Call("zScore", {kX})}), true, 1, false},
        {Node("plus", {Call("zScore", {kX}), Call("mean", {kX})}), true, 1, false},
        {Call("frob", {kK}), false, 7, true},
        {Call("max", {kX, kK}), false, 7, false},
        {"string[(**)q\"x\"]", false, 7, true},
        {"prompt[]", false, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Result result = Check(c.text);
        EXPECT_EQ(result.found, c.found);
        EXPECT_EQ(result.flag, c.flag);
        EXPECT_EQ(result.passes, c.passes);
    }
    EXPECT_FALSE(mLibrary.mClient.mAskedNonAggregate);
}

} // namespace
