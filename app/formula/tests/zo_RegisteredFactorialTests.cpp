// The formula language gives the editor's definitions its factorial when it registers.
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/evaluation/zo_UValue.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Rewrite.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/algebra/ME_Definitions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parses fact[...] for 4, 3.5 and 0, expands each tree in place to a plain number and compares it
// with zo_Factorial, once the language has been registered.
TEST(RegisteredFactorial, DefinitionsEvaluateFactorialsWithTheLanguagesFunction) {
    zo_RegisterFormulaLanguage();
    for (const char* argument : {"4", "3.5", "0"}) {
        ME_Node* tree = ME_ParseText(std::string("fact[num[") + argument + ",\"" + argument + "\"]]");
        ASSERT_NE(tree, nullptr);
        ME_ExpandDefinition(tree);
        ASSERT_TRUE(ME_IsPlainNumber(tree)) << argument;
        EXPECT_DOUBLE_EQ(ME_ValueOf(tree), zo_Factorial(std::stod(argument))) << argument;
        ME_FreeNode(tree);
    }
    // Ties the comparison above to a known value, 4! = 24, since the loop alone would also pass if
    // both sides shared one wrong result.
    EXPECT_DOUBLE_EQ(zo_Factorial(4), 24.0);
}

} // namespace
