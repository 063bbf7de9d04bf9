// ME_CommandRandomTests.cpp: random keys and every editing, clipboard, algebra and term-move command keep
// the tree consistent, readable as text, and undoable.
#include "ME_EditorFixture.h"

#include "app/formula_editor_library/ME_ElementInfo.h"
#include "app/formula_editor_library/ME_Node.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/ME_Undo.h"

#include <random>
#include <vector>

namespace {

using namespace me_test;

class CommandRandom : public CEditorTest {};

// Collects 79 codes: ten listed singly and five ranges whose upper bounds are included. The random
// test picks by index modulo the length, so adding or removing a code changes the whole sequence
// that its seed produces.
std::vector<std::int32_t> EditingCommands() {
    std::vector<std::int32_t> codes{0x1609,
                                    0x18A0,
                                    0x18A1,
                                    0x1902,
                                    0x1904,
                                    0x2204,
                                    0x2205,
                                    ME_CMD_ELEMENT + ME_KIND_aggfxn - ME_KIND_BASE,
                                    ME_CMD_ELEMENT + ME_KIND_switch - ME_KIND_BASE,
                                    0x1613};
    for (std::int32_t code = 0x18A4; code <= 0x18A8; ++code)
        codes.push_back(code);
    for (std::int32_t code = 0x1500; code <= 0x1508; ++code)
        codes.push_back(code);
    for (std::int32_t code = 0x2200; code <= 0x2203; ++code)
        codes.push_back(code);
    for (std::int32_t code = 0x2000; code <= 0x2028; ++code)
        codes.push_back(code);
    for (std::int32_t code = 0x2100; code <= 0x2109; ++code)
        codes.push_back(code);
    return codes;
}

// Plays 60 rounds of 50 steps. Consistency is checked after every step, while undo and redo are
// checked only for commands that changed the text.
TEST_F(CommandRandom, EveryCommandLeavesAConsistentUndoableTree) {
    std::mt19937 random(20261219);
    const std::vector<std::int32_t> commands = EditingCommands();
    const std::string typical = "x+1*2-y/(a^b)=,.\"q e)|!<>&~sin(mean(if( pi3.5";
    const std::int32_t arrows[] = {0x25, 0x26, 0x27, 0x28};
    for (int round = 0; round < 60; ++round) {
        // Each round starts from a lone prompt. The caret is set from mEditor->root afterwards,
        // because the replacement has put another node there.
        ME_ReplaceNode(ME_NewPrompt(nullptr, 0), mEditor->root);
        ME_SetCaret(mEditor->root, 0);
        for (int step = 0; step < 50; ++step) {
            const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
            // Kind 0 types a character and kind 1 presses an arrow key, half the time with shift.
            // Kinds 2 and 3 both run a command, so about half of all steps are commands.
            const int kind = static_cast<int>(random() % 4);
            if (kind == 0) {
                (void)ME_HandleKey(typical[random() % typical.size()], 0);
            } else if (kind == 1) {
                (void)ME_HandleKey(arrows[random() % 4], ME_kVirtualKey | (random() % 2 ? ME_kShiftKey : 0));
            } else {
                const std::int32_t code = commands[random() % commands.size()];
                const std::string before = TextOf(mEditor->root);
                // A single ME_Undo below has to return exactly to the state before this command.
                // The undo mark and the cleared last command are therefore set anew each time, so
                // that earlier steps do not influence it.
                ME_MarkUndoDue();
                ME_State().lastCommand = 0;
                ME_DoCommand(code);
                const std::string after = TextOf(mEditor->root);
                ExpectConsistent(where + " command " + std::to_string(code));
                // A command may have nothing to do at the present caret. Undoing then would reach
                // back to an earlier step, and the comparison with before would mean nothing.
                if (before != after) {
                    ME_Undo();
                    EXPECT_EQ(Canonical(TextOf(mEditor->root)), Canonical(before))
                        << where << ": undo of command " << code;
                    ExpectConsistent(where + " undone");
                    // The second call undoes the undo, so it acts as a redo and must bring back
                    // the text the command produced. The round then goes on from that changed
                    // tree.
                    ME_Undo();
                    EXPECT_EQ(Canonical(TextOf(mEditor->root)), Canonical(after)) << where << ": redo";
                }
            }
            ExpectConsistent(where);
            // EXPECT failures do not end the test, so it stops here; further steps on an
            // inconsistent tree would only bury the first message.
            if (HasFailure())
                return;
        }
    }
}

// Runs both commands at six caret places, twelve combinations in all, and checks the change, the
// inserted element and the undo for each.
TEST_F(CommandRandom, TheAggregateAndSwitchCommandsMakeTreesThatReadBackInEveryCaretMode) {
    const std::int32_t aggregate = ME_CMD_ELEMENT + ME_KIND_aggfxn - ME_KIND_BASE;
    const std::int32_t sw = ME_CMD_ELEMENT + ME_KIND_switch - ME_KIND_BASE;
    const std::string product = Node("times", {Id("a"), Id("b")});
    // The path lists child indices from the root down to the current node: an empty path is the
    // root itself, and {0} is the first factor of the product.
    struct SPlace {
        std::string text;
        std::vector<int> path;
        int mode;
    };
    // Selected, a child range selected, after, before, and after a factor inside a product.
    const SPlace places[] = {{Id("x"), {}, 0}, {product, {}, 1},  {Id("x"), {}, 3},
                             {Id("x"), {}, 4}, {product, {0}, 5}, {"prompt[]", {}, 0}};
    for (std::int32_t code : {aggregate, sw}) {
        for (const SPlace& place : places) {
            const std::string where =
                std::to_string(code) + " on " + place.text + " mode " + std::to_string(place.mode);
            Load(place.text, place.path, place.mode);
            // Mode 1 needs a child range besides the current node, so the two factors 0 and 1 are
            // selected once loading is done.
            if (place.mode == 1) {
                mEditor->selStart = 0;
                mEditor->selEnd = 1;
            }
            const std::string before = Text();
            ME_MarkUndoDue();
            ME_DoCommand(code);
            // The change must be proved first, because the comparison after the undo would also
            // pass for a command that did nothing.
            EXPECT_NE(Text(), before) << where;
            const int kind = code == aggregate ? ME_KIND_aggfxn : ME_KIND_switch;
            EXPECT_NE(Text().find(ME_ElementName(kind)), std::string::npos) << where << ": " << Text();
            ExpectConsistent(where);
            ME_Undo();
            EXPECT_EQ(Text(), before) << where << ": undone";
        }
    }
    // A named aggregate call keeps its name through the text form; the name alone tells calls apart.
    ME_Node* named = ME_ParseText("aggfxn\"tally\"[]");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->functionName, "tally");
    EXPECT_EQ(TextOf(named), "aggfxn\"tally\"[]");
    ME_Node* plain = ME_ParseText("aggfxn[]");
    ASSERT_NE(plain, nullptr);
    // Both trees have the same element and no children. Only the function name differs, so the
    // comparison has to look at it.
    EXPECT_FALSE(ME_TreesEqual(named, plain));
    EXPECT_EQ(TextOf(plain), "aggfxn[]");
    // These two trees were parsed directly and never placed in the editor, so the test has to free
    // them itself.
    ME_FreeNode(named);
    ME_FreeNode(plain);
}

} // namespace
