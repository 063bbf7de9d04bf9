// The function registry: names, slots, argument counts, the nesting limit; editor function names.
#include "FormulaTestSupport.h"

#include "app/formula/functions/zo_CFunctionRegistry.h"

#include "app/formula_editor_library/ME_ElementInfo.h"

#include <gtest/gtest.h>

using namespace formula_test;

// Functions are found by name or id in one registry shared by the program, and called through it.
// An entry lasts as long as the registration object that made it, so tests add entries as locals
// and these free their slots when the scope ends. Wrong argument counts and too deep nesting don't
// throw but put an error code into the result. The nesting count is static, so a test that changes
// it has to set it back to 0.
TEST(FunctionRegistry, FindsNamesIgnoringCaseAtTheLowerId)
{
    const STestFunctions& ids = TestFunctions();
    auto& registry = zo_CFunctionRegistry::Instance();
    for (const char* name : {"sqrDeviations", "SQRDEVIATIONS", "sqrdeviations"}) {
        // The value -7 is no function's id, so an output that was never written can be recognised.
        int32_t id = -7;
        EXPECT_TRUE(registry.FindByName(name, id)) << name;
        EXPECT_EQ(id, ids.mMean);
    }
    int32_t id = -7;
    // The trailing space is not trimmed, and a failed search leaves the caller's id alone.
    EXPECT_FALSE(registry.FindByName("sqrDeviations ", id));
    EXPECT_EQ(id, -7);
    EXPECT_STREQ(registry.GetName(ids.mSum), kTestSum);
    EXPECT_TRUE(registry.IsAggregateFunction(ids.mMean));
    EXPECT_TRUE(registry.IsSummaryFunction(ids.mMean));
    EXPECT_FALSE(registry.IsSummaryFunction(ids.mOffset));
    EXPECT_FALSE(registry.IsAggregateFunction(-1));
    EXPECT_EQ(registry.GetMaxArgCount(ids.mSum), 2);

    // A second entry of the same name is found at the first.
    CTestSum other;
    // The registration is given the address of other, which is therefore declared first and
    // destroyed last.
    zo_CFunctionRegistration again(1158, 46, 3, 3, &other, -1);
    EXPECT_TRUE(registry.FindByName("T_CDF", id));
    EXPECT_EQ(id, ids.mSum);
}

TEST(FunctionRegistry, RemovedSlotsAreReused)
{
    (void)TestFunctions();
    auto& registry = zo_CFunctionRegistry::Instance();
    CTestSum function;
    int32_t first = 0;
    {
        zo_CFunctionRegistration entry(1158, 57, 11, 4, &function, 27);
        // The id is kept beyond the block, because the registration that could tell it ends there.
        first = entry.GetId();
        int32_t id = -1;
        EXPECT_TRUE(registry.FindByName("chi_square_cdf", id));
        EXPECT_EQ(id, first);
    }
    int32_t id = -1;
    EXPECT_FALSE(registry.FindByName("chi_square_cdf", id));
    zo_CFunctionRegistration next(1158, 50, 12, 4, &function, 27);
    // The new entry has another name but gets the id just freed, so an id held after its
    // registration has ended can come to mean another function.
    EXPECT_EQ(next.GetId(), first);
}

TEST(FunctionRegistry, ArgumentCountsGiveErrorFive)
{
    const STestFunctions& ids = TestFunctions();
    zo_CAttributeValue arguments[3] = {Num(1), Num(2), Num(3)};
    zo_CAttributeValue result;
    // The function takes one or two arguments: three and none both fail with error 5, and two give
    // 1 + 2 = 3.
    zo_CallFunction(result, ids.mSum, arguments, 3);
    EXPECT_EQ(ErrorCode(result), 5);
    zo_CallFunction(result, ids.mSum, arguments, 0);
    EXPECT_EQ(ErrorCode(result), 5);
    zo_CallFunction(result, ids.mSum, arguments, 2);
    EXPECT_EQ(result.GetDouble(), 3);
}

TEST(FunctionRegistry, NestingLimitGivesCircularReference)
{
    const STestFunctions& ids = TestFunctions();
    SColumns columns;
    CColumnNamespace space(0, &columns);
    const int32_t slot = space.AllocateResultSlot(ids.mMean);
    const zo_SAggregateContext context{ids.mMean, slot, nullptr, 0, &space, 0};
    // Setting the count to its limit by hand has the effect of the deepest recursion without
    // having to build one.
    zo_CFunctionRegistry::sNestingCount = zo_CFunctionRegistry::kMaxNesting;
    zo_CAttributeValue result;
    zo_CFunctionRegistry::Instance().CallAggregate(result, context);
    EXPECT_EQ(ErrorCode(result), 9);
    zo_CAttributeValue cached;
    // If the refusal were cached for the slot, error 9 would still be returned once the nesting
    // had unwound.
    EXPECT_FALSE(space.LookupResult(ids.mMean, slot, 0, cached)) << "nothing runs, nothing is cached";
    // Without this reset the next call would be refused as well and never get as far as the
    // argument check.
    zo_CFunctionRegistry::sNestingCount = 0;
    // mean() with no argument: error 5, cached for the slot.
    zo_CFunctionRegistry::Instance().CallAggregate(result, context);
    EXPECT_EQ(ErrorCode(result), 5);
    EXPECT_TRUE(space.LookupResult(ids.mMean, slot, 0, cached));
    EXPECT_EQ(ErrorCode(cached), 5);
    EXPECT_EQ(zo_CFunctionRegistry::sNestingCount, 0);
}

TEST(FunctionRegistry, EditorFunctionNamesAreElements)
{
    // The valid indices are 0 to 26, and each name must be known to the editor as an element kind.
    // Index 27 is the first one past the end and leaves the string as it was.
    for (int32_t i = 0; i < 27; ++i) {
        zan_CString name;
        zo_GetEditorFunctionName(i, name);
        EXPECT_GT(ME_ElementKindByName(name.CStr()), 0) << name.CStr();
    }
    zan_CString kept("kept");
    zo_GetEditorFunctionName(27, kept);
    EXPECT_STREQ(kept.CStr(), "kept");
}
