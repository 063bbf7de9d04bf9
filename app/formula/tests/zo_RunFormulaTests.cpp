// The interpreter: hand-built programs, the operand stack, calls, conditionals and nested runs.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CDataElement.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/evaluation/zo_RunFormula.h"

#include "app/formula_editor_library/ME_Program.h"

#include "framework/core/zan_ReportAssertion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <thread>

using namespace formula_test;

namespace {

// Runs small hand-built programs through the interpreter and checks values, error codes and the
// height of the shared operand stack. Program turns a list of opcodes and operands into an
// ME_Program; operators take what earlier pushes left on the stack, and OP_IDENTIFIER replaces an
// id with the value read through a CColumnNamespace. The fixture's Run executes a program for one
// case and checks that the stack is back at its height. The later tests take such case-by-case
// results as the yardstick for the block and plain-number runs, which must agree with them.
struct SOp {
    uint32_t opcode;
    double operand = 0;
};

// Appends OP_END itself, so the lists leave it out and an empty list still gives a program that
// ends.
std::unique_ptr<ME_Program> Program(std::initializer_list<SOp> iOps)
{
    auto program = std::make_unique<ME_Program>();
    for (const SOp& op : iOps)
        program->Emit(op.opcode, op.operand);
    program->Emit(OP_END);
    return program;
}

SOp P(double iValue) { return {OP_PUSH, iValue}; }
SOp O(uint32_t iOpcode) { return {iOpcode}; }

class RunFormula : public ::testing::Test {
protected:
    void SetUp() override
    {
        zo_CExpressionHolder::StartLibrary();
        mIds = TestFunctions();
        mColumns.mCaseCount = 3;
        mColumns.mValues["x"] = {Num(1), Num(2), Num(6)};
    }

    zo_CAttributeValue Run(const ME_Program& iProgram, int32_t iCase = 0)
    {
        const size_t before = zo_GetOperandStackHeight();
        zo_CAttributeValue value = zo_RunFormula(&iProgram, mSpace.GetData(), &mSpace, iCase);
        // The first run ever leaves its permanent empty value.
        EXPECT_EQ(zo_GetOperandStackHeight(), before == 0 ? 1u : before);
        return value;
    }

    STestFunctions mIds{};
    SColumns mColumns;
    // Declared after mColumns because it holds that member's address: it is built later and
    // destroyed earlier. The columns themselves are filled afterwards, in SetUp and in the tests.
    CColumnNamespace mSpace{0, &mColumns};
};

} // namespace

TEST_F(RunFormula, ArithmeticAndStackDiscipline)
{
    struct SCase {
        const char* name;
        std::unique_ptr<ME_Program> program;
        zo_CAttributeValue expected;
    };
    // Operands are pushed left first: 1, 2, swap, divide computes 2 / 1 = 2. After 1, 2 and
    // OP_DROP the result is 2, the value pushed last, not the 1 below it. A plain array is used
    // because the programs are held by unique_ptr, which an initializer list for a vector could
    // not hand over.
    SCase cases[] = {
        {"end alone", Program({}), zo_CAttributeValue()},
        {"7 / 2", Program({P(7), P(2), O(OP_DIV)}), Num(3.5)},
        {"2 ^ 3", Program({P(2), P(3), O(OP_POW)}), Num(8)},
        {"swap then divide", Program({P(1), P(2), O(OP_SWAP), O(OP_DIV)}), Num(2)},
        {"drop", Program({P(1), P(2), O(OP_DROP)}), Num(2)},
        {"unassigned opcodes skipped", Program({P(1), O(4), O(5), O(7), O(61), O(0xFFFFFFFF), P(2), O(OP_ADD)}),
         Num(3)},
        {"not of a number", Program({P(1), O(OP_NOT)}), Error(4)},
    };
    for (SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const zo_CAttributeValue value = Run(*c.program);
        if (c.expected.IsEmpty())
            EXPECT_TRUE(value.IsEmpty());
        else if (zo_UValue::IsError(c.expected))
            EXPECT_EQ(ErrorCode(value), ErrorCode(c.expected));
        else
            EXPECT_EQ(value.GetDouble(), c.expected.GetDouble());
    }
}

TEST_F(RunFormula, FunctionCalls)
{
    // 1 + constant(): the empty argument list leaves one placeholder under the count, and only it goes.
    auto program = Program({P(1), P(zo_MakeErrorValue(3)), P(0), P(mIds.mConstant), O(OP_CALL), O(OP_ADD)});
    // A call expects its arguments, their count and the function id, in that order from the
    // bottom. Here the function gives 41 and the 1 waiting below the placeholder is still there to
    // be added, making 42.
    EXPECT_EQ(Run(*program).GetDouble(), 42);
    program = Program({P(10), P(20), P(2), P(mIds.mSum), O(OP_CALL)});
    EXPECT_EQ(Run(*program).GetDouble(), 30);
    // Three arguments for a function of one or two: error 5, no exception.
    program = Program({P(1), P(2), P(3), P(3), P(mIds.mSum), O(OP_CALL)});
    EXPECT_EQ(ErrorCode(Run(*program)), 5);
}

TEST_F(RunFormula, IfAndSwitch)
{
    // OP_IF takes condition, then-value and else-value. 5 > 6 is false, so 2 is chosen. The 0
    // pushed first is never consumed, which also makes Run check that a leftover value is cleared
    // from the stack.
    EXPECT_EQ(Run(*Program({{OP_PUSH, 0}, P(5), P(6), O(OP_GT), P(1), P(2), O(OP_IF)})).GetDouble(), 2);
    // The number 1 does not count as a true condition; only a truth value such as a comparison
    // gives will do.
    EXPECT_EQ(ErrorCode(Run(*Program({P(1), P(1), P(2), O(OP_IF)}))), 4);
    // switch(3; 3 -> 10; 3 -> 20; default 30): the first match wins.
    EXPECT_EQ(Run(*Program({P(3), P(3), P(10), P(3), P(20), P(30), P(6), O(OP_SWITCH)})).GetDouble(), 10);
    // Subject and default only.
    EXPECT_EQ(Run(*Program({P(3), P(30), P(2), O(OP_SWITCH)})).GetDouble(), 30);
    // A true case matches an error subject; without one the default is taken.
    auto trueCase = Program({P(0), P(0), O(OP_DIV), P(1), P(1), O(OP_EQ), P(10), P(30), P(4), O(OP_SWITCH)});
    // The 4 on top counts subject, case, result and default. The subject is the error of 0 / 0,
    // and the case 1 = 1 is true, so its result 10 is taken.
    EXPECT_EQ(Run(*trueCase).GetDouble(), 10);
    // Here the case is the plain number 0, which neither equals the error subject nor is a truth
    // value, so the default 30 remains.
    auto noMatch = Program({P(0), P(0), O(OP_DIV), P(0), P(10), P(30), P(4), O(OP_SWITCH)});
    EXPECT_EQ(Run(*noMatch).GetDouble(), 30);
}

TEST_F(RunFormula, IdentifiersAndMalformedPrograms)
{
    const int32_t x = mSpace.Lookup("x");
    // Case indices start at 0, so case 2 reads the third value of x, 6, and 100 + 6 = 106.
    EXPECT_EQ(Run(*Program({P(100), P(x), O(OP_IDENTIFIER), O(OP_ADD)}), 2).GetDouble(), 106);
    EXPECT_EQ(ErrorCode(Run(*Program({P(99), O(OP_IDENTIFIER)}))), 1);

    // A text where an id must be: error 4 from the run, the stack back at its height.
    const int32_t literal = mSpace.LookupLiteral("abc");
    auto malformed = Program({P(1), P(2), P(literal), O(OP_IDENTIFIER), O(OP_CALL)});
    EXPECT_EQ(ErrorCode(Run(*malformed)), 4);
    const size_t before = zo_GetOperandStackHeight();
    // zo_ExecuteProgram lets the exception out where zo_RunFormula turns it into error 4. The
    // stack has to be restored on this path too, or the next run would start above abandoned
    // operands.
    EXPECT_THROW((void)zo_ExecuteProgram(malformed.get(), mSpace.GetData(), &mSpace, 0),
                 zo_CDataElement::XIncompatibleTypes);
    EXPECT_EQ(zo_GetOperandStackHeight(), before);
    // A pop below the run's entry height is refused, not taken from the outer run.
    EXPECT_EQ(ErrorCode(Run(*Program({O(OP_ADD)}))), 4);
}

TEST_F(RunFormula, NestedRunInsidePendingOperation)
{
    // "y" runs another program per read: once a sound one, once one that fails.
    auto inner = Program({P(5), P(6), O(OP_MUL)});
    auto failing = Program({P(1), P(mSpace.LookupLiteral("t")), O(OP_IDENTIFIER), O(OP_CALL)});
    const ME_Program* current = inner.get();
    // The lambda captures current by reference, so assigning another program to it below changes
    // what y computes without registering the column again.
    mColumns.mComputed["y"] = [&](int32_t iCase) { return zo_RunFormula(current, mSpace.GetData(), &mSpace, iCase); };
    const int32_t y = mSpace.Lookup("y");
    auto outer = Program({P(12), P(y), O(OP_IDENTIFIER), O(OP_ADD)});
    // The outer 12 stays on the shared stack while the inner run computes 5 * 6 = 30 above it; the
    // addition then finds both, giving 42.
    EXPECT_EQ(Run(*outer).GetDouble(), 42);
    current = failing.get();
    // The inner failure comes back as an error value, not an exception, and the outer addition
    // passes its code on.
    EXPECT_EQ(ErrorCode(Run(*outer)), 4);
}

TEST_F(RunFormula, BlockRunsMatchCaseRuns)
{
    SColumns columns;
    columns.mCaseCount = 3000;
    auto& x = columns.mValues["x"];
    // Mixes the kinds of input: cases 7, 507 and so on are empty, cases 3, 703 and so on are
    // texts, the rest are numbers. Case 200 is exactly 0, so 1 / x divides by zero there, and case
    // 100 is exactly -50, the one match for the equality program.
    for (int i = 0; i < columns.mCaseCount; ++i)
        x.push_back(i % 500 == 7 ? zo_CAttributeValue() : i % 700 == 3 ? Text("t") : Num(i * 0.5 - 100));
    CColumnNamespace space(0, &columns);
    const int32_t index = space.Lookup("x");
    // x - mean(x), with the mean's argument as sub-program 0.
    auto centred = Program({P(index), O(OP_IDENTIFIER), P(0), P(1), P(space.AllocateResultSlot(mIds.mMean)),
                            P(mIds.mMean), O(OP_CALL_AGGREGATE), O(OP_NEG), O(OP_ADD)});
    // The first sub-program added has index 0, the index the program pushes, so it must be
    // attached before any run. The program itself subtracts by negating the mean and adding x.
    centred->AddSubprogram(Program({P(index), O(OP_IDENTIFIER)}));
    // offset(x) is a per-case aggregate: case by case.
    auto perCase = Program({P(0), P(1), P(space.AllocateResultSlot(mIds.mOffset)), P(mIds.mOffset),
                            O(OP_CALL_AGGREGATE)});
    perCase->AddSubprogram(Program({P(index), O(OP_IDENTIFIER)}));
    std::vector<std::unique_ptr<ME_Program>> programs;
    programs.push_back(Program({P(index), O(OP_IDENTIFIER), P(2), O(OP_MUL), P(1), O(OP_ADD)}));
    programs.push_back(Program({P(1), P(index), O(OP_IDENTIFIER), O(OP_DIV), O(OP_NEG)}));
    programs.push_back(Program({P(index), O(OP_IDENTIFIER), P(0), O(OP_GT)}));
    programs.push_back(Program({P(index), O(OP_IDENTIFIER), P(-50), O(OP_EQ)}));
    programs.push_back(Program({P(10), P(index), O(OP_IDENTIFIER), O(OP_GE)}));
    programs.push_back(std::move(centred));
    programs.push_back(std::move(perCase));
    for (const auto& program : programs) {
        std::vector<zo_CAttributeValue> block(static_cast<size_t>(columns.mCaseCount));
        std::vector<double> numbers(static_cast<size_t>(columns.mCaseCount));
        zo_RunFormulaBlock(program.get(), space.GetData(), &space, 0, columns.mCaseCount, block.data());
        zo_RunFormulaNumbers(program.get(), space.GetData(), &space, 0, columns.mCaseCount, numbers.data());
        for (int32_t i = 0; i < columns.mCaseCount; ++i) {
            const zo_CAttributeValue single = zo_RunFormula(program.get(), space.GetData(), &space, i);
            double number = 0;
            (void)zo_UValue::GetDoubleChecked(single, number);
            // Bits are compared because == would treat 0.0 and -0.0 as equal and a NaN as
            // different from itself.
            ASSERT_EQ(std::bit_cast<uint64_t>(numbers[static_cast<size_t>(i)]), std::bit_cast<uint64_t>(number)) << i;
            // The flag word is checked first, for every case, so that an empty value, a text or a
            // truth value has to match in kind even though the number and error checks below pass
            // it by.
            ASSERT_EQ(block[static_cast<size_t>(i)].GetFlagWord(), single.GetFlagWord()) << i;
            if (single.IsNumber() && !zo_UValue::IsError(single)) {
                ASSERT_EQ(block[static_cast<size_t>(i)].GetDouble(), single.GetDouble()) << i;
            }
            if (zo_UValue::IsError(single)) {
                ASSERT_EQ(ErrorCode(block[static_cast<size_t>(i)]), ErrorCode(single)) << i;
            }
        }
    }
}

TEST_F(RunFormula, NumbersAlsoWrittenAroundTheCacheAreThoseWrittenAlone) {
    // Each arithmetic shape a final step takes (numbers with a constant either side, two columns, two steps
    // in one pass), over zeros of both signs, infinities, overflow, missing cases and division by zero, for
    // runs that start and end at every place of a vector of four and cross a block, written at every place
    // of a vector too: the numbers are those of the case by case runs, with a copy or without.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SColumns columns;
    columns.mCaseCount = 2100;
    auto& x = columns.mNumbers["x"];
    auto& y = columns.mNumbers["y"];
    const double specials[] = {0.0, -0.0, inf, -inf, nan, 1e308, -3.0, 5e-324};
    // The periods 37 and 41 share no factor, so within 37 * 41 = 1517 cases every special value of
    // x meets every one of y. Case 0 pairs 0.0 with 0.0, while case 41 pairs a NaN in x with 0.0
    // in y.
    for (int32_t i = 0; i < columns.mCaseCount; ++i) {
        x.push_back(i % 37 < 8 ? specials[i % 37] : i * 0.37 - 200);
        y.push_back(i % 41 < 8 ? specials[i % 41] : 1.0 / (i + 1.5));
    }
    CColumnNamespace space(0, &columns);
    const int32_t xs = space.Lookup("x");
    const int32_t ys = space.Lookup("y");
    std::vector<std::unique_ptr<ME_Program>> programs;
    // Each operator gives three one-step programs and six two-step ones, 27 in all. The large
    // constant forces overflow: 1e300 times a y of 1e308 is infinite.
    for (const uint32_t op : {OP_ADD, OP_MUL, OP_DIV}) {
        programs.push_back(Program({P(xs), O(OP_IDENTIFIER), P(2.5), O(op)}));
        programs.push_back(Program({P(-0.0), P(xs), O(OP_IDENTIFIER), O(op)}));
        programs.push_back(Program({P(xs), O(OP_IDENTIFIER), P(ys), O(OP_IDENTIFIER), O(op)}));
        for (const uint32_t second : {OP_ADD, OP_MUL, OP_DIV}) {
            programs.push_back(Program({P(xs), O(OP_IDENTIFIER), P(3), O(op), P(0.5), O(second)}));
            programs.push_back(Program({P(1e300), P(ys), O(OP_IDENTIFIER), O(op), P(-7), O(second)}));
        }
    }
    // Four spare places let 2100 numbers be written from offset 0 to 3 without running past the
    // end.
    std::vector<double> alone(static_cast<size_t>(columns.mCaseCount) + 4);
    std::vector<double> numbers(alone.size());
    std::vector<double> copy(alone.size());
    for (size_t p = 0; p < programs.size(); ++p) {
        // A case's number where its run gives a plain number, NaN otherwise.
        std::vector<double> single(static_cast<size_t>(columns.mCaseCount));
        for (int32_t i = 0; i < columns.mCaseCount; ++i) {
            const zo_CAttributeValue value = zo_RunFormula(programs[p].get(), space.GetData(), &space, i);
            single[static_cast<size_t>(i)] =
                value.IsNumber() && !zo_UValue::IsError(value) ? value.GetDouble() : nan;
        }
        for (const auto& [first, count] :
             {std::pair{0, 2100}, {1, 2099}, {2, 1027}, {3, 5}, {5, 1}, {6, 3}, {1021, 1031}, {0, 1024}}) {
            SCOPED_TRACE(testing::Message() << "program " << p << ", cases " << first << " + " << count);
            for (size_t at = 0; at < 4; ++at) {
                bool aloneNaNFree = false;
                ASSERT_TRUE(zo_RunFormulaPlainNumbers(programs[p].get(), &space, first, count,
                                                      alone.data() + at, false, &aloneNaNFree));
                for (int32_t k = 0; k < count; ++k) {
                    const double expected = single[static_cast<size_t>(first + k)];
                    // False only for NaN, so cases without a plain number are passed over here;
                    // the comparison with the copying run below covers them.
                    if (expected == expected) {
                        ASSERT_EQ(std::bit_cast<uint64_t>(alone[at + static_cast<size_t>(k)]),
                                  std::bit_cast<uint64_t>(expected))
                            << k << " written at " << at;
                    }
                }
            }
            // The last pass wrote at offset 3, so its numbers are moved to the front to serve as
            // the expected values. The ranges overlap, which std::copy allows because the
            // destination starts before the source.
            std::copy(alone.begin() + 3, alone.begin() + 3 + count, alone.begin());
            for (size_t at = 0; at < 4; ++at) {
                bool nanFree = false;
                // The numbers stay at the front while the copy's start moves through the four
                // offsets, so the two destinations are aligned differently in most passes.
                ASSERT_TRUE(zo_RunFormulaPlainNumbers(programs[p].get(), &space, first, count, numbers.data(),
                                                      false, &nanFree, copy.data() + at));
                for (int32_t k = 0; k < count; ++k) {
                    const uint64_t expected = std::bit_cast<uint64_t>(alone[static_cast<size_t>(k)]);
                    ASSERT_EQ(std::bit_cast<uint64_t>(numbers[static_cast<size_t>(k)]), expected) << k;
                    ASSERT_EQ(std::bit_cast<uint64_t>(copy[at + static_cast<size_t>(k)]), expected) << k;
                }
                const bool anyNaN = std::any_of(alone.begin(), alone.begin() + count,
                                                [](double iNumber) { return iNumber != iNumber; });
                // Only one direction is required: a run may leave nanFree false although no NaN
                // occurs, but it must not claim there is none when there is one.
                EXPECT_FALSE(nanFree && anyNaN);
            }
        }
    }
}

TEST_F(RunFormula, OtherThreadsAreReported)
{
    zo_AssertEvaluationThread();
    std::string reported;
    // The reporter writes to a local string through a reference, so the previous reporter must be
    // back in place before this test returns.
    const zan_AssertionReporter previous =
        zan_SetAssertionReporter([&](std::string_view iText) { reported = std::string(iText); });
    auto program = Program({P(1)});
    std::thread other([&] { (void)zo_RunFormula(program.get(), mSpace.GetData(), &mSpace, 0); });
    // Joining first means the other thread has finished writing the string before it is read, and
    // that its report arrives while this reporter is still installed.
    other.join();
    zan_SetAssertionReporter(previous);
    EXPECT_NE(reported.find("thread"), std::string::npos);
}
