// The editor client's colour delivery and the filling of empty slots.
#include "FormulaTestSupport.h"

#include "app/formula/ME_VeltraInterface.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_ElementInfo.h"
#include "app/formula_editor_library/ME_Node.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula/zo_CExpressionHolder.h"

#include <gtest/gtest.h>

using namespace formula_test;

namespace {

struct SColorCase {
    zan_SColor mColor;
    bool mUseColor;
    ME_RGBColor mExpected;
};

class ClientColor : public ::testing::Test {
protected:
    // Both settings are static and outlast a test, so they are put to fixed values after each one,
    // even a failed one.
    void TearDown() override
    {
        ME_VeltraInterface::SetUseColor(true);
        ME_VeltraInterface::SetDefaultColor(zan_SColor(128, 0, 0));
    }
};

TEST_F(ClientColor, DeliveredAsChannelsTimes256OrTheirGrey)
{
    // A full channel is 255 * 256 = 65280, or 0xFF00. Without colour, (255, 0, 0) gives a tenth of
    // that, 6528, and (0, 0, 255) three tenths, 19584; white keeps 65280, so the weights add up to
    // one.
    const SColorCase cases[] = {
        {zan_SColor(255, 0, 0), true, {0, 0, 0xFF00}},
        {zan_SColor(255, 0, 0), false, {6528, 6528, 6528}},
        {zan_SColor(0, 0, 255), false, {19584, 19584, 19584}},
        {zan_SColor(0, 0, 0), false, {0, 0, 0}},
        {zan_SColor(255, 255, 255), false, {0xFF00, 0xFF00, 0xFF00}},
    };
    for (const SColorCase& c : cases) {
        ME_VeltraInterface::SetUseColor(c.mUseColor);
        ME_VeltraInterface::SetDefaultColor(c.mColor);
        ME_RGBColor color;
        ME_VeltraInterface::Instance().GetDefaultColor(color);
        EXPECT_EQ(color.blue, c.mExpected.blue);
        EXPECT_EQ(color.green, c.mExpected.green);
        EXPECT_EQ(color.red, c.mExpected.red);
    }
}

TEST_F(ClientColor, UnresolvedFunctionIsPureGreenEvenWithoutColour)
{
    TestFunctions();
    ME_VeltraInterface::SetUseColor(false);
    ME_RGBColor color;
    // The id -1 stands for a function that was not found. Its green is 0xFFFF, not the 0xFF00 of a
    // channel times 256, and the grey setting does not touch it.
    ME_VeltraInterface::Instance().GetFunctionColor(color, -1);
    EXPECT_EQ(color.blue, 0);
    EXPECT_EQ(color.green, 0xFFFF);
    EXPECT_EQ(color.red, 0);
    EXPECT_FALSE(ME_VeltraInterface::Instance().IsAggregateFunction(-1));
    ME_VeltraInterface::Instance().GetFunctionColor(color, TestFunctions().mMean);
    // Only the equality of the channels is tested, so the function's own colour may change without
    // breaking this.
    EXPECT_TRUE(color.blue == color.green && color.green == color.red) << "a registered function's colour turns grey";
}

TEST(FillPlaceholders, FillsEverySlotTheRootAndQuotedNames)
{
    // Two open slots at different depths, with a number between them that must stay as it is.
    std::string text = Node("plus", {"prompt[]", Node("times", {N(2), "prompt[]"})});
    ME_Node* root = ME_ParseText(text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ME_FillPlaceholders(root, "x"), 2);
    std::string written;
    ME_WriteTextTo(written, root);
    EXPECT_EQ(written, Node("plus", {Id("x"), Node("times", {N(2), Id("x")})}));
    // The first call left no slot open, so a second name finds nothing to fill and the count is 0.
    EXPECT_EQ(ME_FillPlaceholders(root, "y"), 0);
    written.clear();
    ME_WriteTextTo(written, root);
    EXPECT_EQ(written, Node("plus", {Id("x"), Node("times", {N(2), Id("x")})})) << "nothing changes";
    // The test owns the parsed tree. The one ASSERT before this stops on a null root, when there
    // is nothing to free.
    ME_FreeNode(root);

    // A formula's slots take a quoted name; an empty formula stays empty (it would read the attribute).
    zo_CFormula empty;
    empty.FillPlaceholders(zan_CString("\"my name\""));
    EXPECT_TRUE(empty.IsEmpty());
    zo_CFormula slot;
    slot.SetText(zan_CString(Node("plus", {"prompt[]", N(1)})));
    slot.FillPlaceholders(zan_CString("\"my name\""));
    // Reads the tree instead of its text, so that the name without its quotes and the quoted flag
    // are checked separately.
    const ME_Node* sum = slot.GetExpression().GetEditor()->root;
    // An ASSERT, because the next line indexes the children and must not run on an empty list.
    ASSERT_EQ(sum->children.size(), 2u);
    const ME_Node* filled = sum->children[0];
    EXPECT_EQ(filled->kind, ME_KIND_string);
    EXPECT_EQ(filled->name, "my name");
    EXPECT_EQ(filled->quoted, 1);
}

} // namespace
