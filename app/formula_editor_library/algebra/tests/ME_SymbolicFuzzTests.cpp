// ME_SymbolicFuzzTests.cpp: the calculus and equation commands on random and mutated trees in modes 0, 1
// and 6 leave consistent trees within the budgets, without derivative nodes, with the switches restored.
#include "app/formula_editor_library/tests/ME_EditorFixture.h"

#include "app/formula_editor_library/ME_Undo.h"
#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor_library/algebra/ME_CommandBudget.h"
#include "app/formula_editor_library/algebra/ME_Derivatives.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace me_test;

// The two tests share this fixture: one feeds RunAll generated trees, the other slightly damaged
// texts. RunAll reports through test failures only, so both callers look at HasFailure to know
// when to stop.
class SymbolicFuzz : public CEditorTest {
protected:
    /// Runs every code on the tree with the caret on a random node in each mode.
    void RunAll(const std::string& iText, std::mt19937& ioRandom) {
        static const std::int32_t codes[] = {0x2000, 0x2004, 0x2005, 0x2006, 0x2009, 0x200a, 0x200b, 0x200c,
                                             0x200d, 0x200e, 0x2011, 0x2016, 0x2017, 0x2018, 0x2019, 0x201b,
                                             0x201e, 0x201f, 0x2020, 0x2021, 0x2022, 0x2023, 0x2024, 0x2025,
                                             0x2026, 0x2027, 0x2028, 0x2204, 0x2205};
        // Each of the 29 codes meets each of the three modes, up to 87 runs for one tree.
        for (std::int32_t code : codes) {
            for (int mode : {0, 1, 6}) {
                // The tree is loaded again for every run because a command may rewrite it. The
                // node pointers gathered below belong to this load alone and must not outlive it.
                Load(iText, {}, 0);
                std::vector<ME_Node*> nodes;
                for (ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root)) {
                    // Mode 0 takes any node, mode 1 needs a node with two or more children, and
                    // mode 6 needs a matrix. The count of the chosen node is also the divisor of
                    // the selection draws below.
                    if (mode == 0 || (mode == 1 && node->count >= 2) ||
                        (mode == 6 && node->kind == ME_KIND_matrix))
                        nodes.push_back(node);
                }
                // A tree without a matrix offers nothing for mode 6, and a single leaf nothing for
                // mode 1; a modulo by the empty list's size would be undefined.
                if (nodes.empty())
                    continue;
                ME_Node* at = nodes[ioRandom() % nodes.size()];
                mEditor->current = at;
                mEditor->mode = static_cast<std::int16_t>(mode);
                // Mode 1 selects any run, the whole child list included; mode 6 a block of cells.
                const int first =
                    mode == 0 ? 0 : static_cast<int>(ioRandom() % static_cast<unsigned>(at->count));
                const int last =
                    mode == 0 ? 0 : static_cast<int>(ioRandom() % static_cast<unsigned>(at->count));
                // Mode 1 keeps the ends as drawn, so the selection may run backwards; mode 6 gets
                // them sorted. Draws of 2 and 0 give 2 to 0 in mode 1 and 0 to 2 in mode 6.
                mEditor->selStart = static_cast<std::int16_t>(mode == 6 ? std::min(first, last) : first);
                mEditor->selEnd = static_cast<std::int16_t>(mode == 6 ? std::max(first, last) : last);
                ME_MarkUndoDue();
                ME_DoCommand(code);
                // The code is printed in decimal, so 0x2000 shows up as 8192 in a failure message.
                const std::string where =
                    iText + " code " + std::to_string(code) + " mode " + std::to_string(mode);
                ExpectConsistent(where);
                EXPECT_TRUE(ME_CommandBudget::Fits(mEditor->root)) << where;
                // A failing ASSERT leaves only RunAll, not the test that called it.
                for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root))
                    ASSERT_FALSE(ME_IsDerivativeNode(node)) << where;
                // Comparing the bytes with a default-constructed object covers every switch,
                // including ones added later, without naming them here.
                const ME_AlgebraOptions fresh;
                ASSERT_EQ(std::memcmp(&ME_Options(), &fresh, sizeof fresh), 0) << where;
                if (HasFailure())
                    return;
            }
        }
    }
};

/// A random tree of the constructs the commands work on, as text.
std::string RandomTree(std::mt19937& ioRandom, int iDepth) {
    const auto pick = [&](int iCount) {
        return static_cast<int>(ioRandom() % static_cast<unsigned>(iCount));
    };
    const std::string leaves[] = {Id("x"),    Id("y"),  Char("x"), Char("e"), Char("theta"),
                                  "dummy[x]", Num("0"), Num("2"),  Num("-1"), Num("0.5")};
    // At depth 0 the result is always a leaf; above that it is one in about four draws. As sub
    // lowers the depth by one each time, the recursion ends.
    if (iDepth <= 0 || pick(4) == 0)
        return leaves[pick(static_cast<int>(std::size(leaves)))];
    const auto sub = [&] { return RandomTree(ioRandom, iDepth - 1); };
    switch (pick(14)) {
    case 0:
        return Node("plus", {sub(), sub(), sub()});
    case 1:
        return Node("times", {sub(), sub()});
    case 2:
        return Node("minus", {sub()});
    case 3:
        return Node("over", {sub(), sub()});
    case 4:
        return Node("power", {sub(), sub()});
    case 5: {
        static const char* functions[] = {"sin",  "cos", "tan",   "ln",   "log",
                                          "sqrt", "abs", "asech", "coth", "fact"};
        return Node(functions[pick(10)], {sub()});
    }
    case 6:
        return Node("function", {Node(pick(2) ? "optotal" : "oppartial", {Id("x")}), sub()});
    case 7:
        return Node("int", {Node("times", {sub(), Node("diff", {Id("x")})})});
    case 8:
        // The upper limit gives a sum of either 3 or 150 terms, a short and a long one.
        return Node("sum", {sub(), Node("equal", {Id("i"), Num("1")}), Num(pick(2) ? "3" : "150")});
    case 9:
        return Node("substitution", {sub(), Node("equal", {Id("x"), sub()})});
    case 10:
        return Node("equal", {sub(), sub()});
    case 11:
        // The two leading numbers are the matrix dimensions, and their product must match the
        // number of cells that follow, here 3 times 1.
        return "matrix[3,1," + sub() + "," + sub() + "," + sub() + "]";
    case 12:
        return Node(pick(2) ? "diver" : "grad", {"matrix[3,1," + sub() + "," + sub() + "," + sub() + "]"});
    default:
        return Node("leftarrow", {sub(), sub()});
    }
}

// The fixed seed repeats the same sequence of draws on each run. Even rounds build trees of depth
// 3, odd rounds of depth 5.
TEST_F(SymbolicFuzz, RandomTrees) {
    std::mt19937 random(2512);
    for (int round = 0; round < 50 && !HasFailure(); ++round)
        RunAll(RandomTree(random, round % 2 ? 5 : 3), random);
}

TEST_F(SymbolicFuzz, MutatedTexts) {
    const std::string seeds[] = {
        Node("function", {Node("optotal", {Id("x"), Num("2")}), Node("power", {Id("x"), Id("x")})}),
        Node("int", {Node("times", {Node("power", {Id("x"), Num("2")}), Node("diff", {Id("x")})}), Num("0"),
                     Num("1")}),
        Node("equal", {Node("plus", {Node("times", {Num("2"), Id("x")}), Num("3")}), Num("7")}),
        "matrix[2,2," + Num("1") + "," + Num("2") + "," + Num("3") + "," + Num("4") + "]",
        Node("sum", {Node("power", {Id("i"), Num("2")}), Node("equal", {Id("i"), Num("1")}), Num("3")}),
    };
    std::mt19937 random(2513);
    int tried = 0;
    for (int round = 0; round < 400 && tried < 12 && !HasFailure(); ++round) {
        std::string text = seeds[random() % std::size(seeds)];
        for (int edit = 0; edit < 1; ++edit) {
            // The position is below the text's length, so both the erasure and the insertion are
            // valid. An inserted character is copied from the text itself, which keeps to the
            // notation's own alphabet.
            const std::size_t at = random() % text.size();
            if (random() % 2)
                text.erase(at, 1);
            else
                text.insert(at, 1, text[random() % text.size()]);
        }
        // Many edits break the syntax. Such texts yield null and use up a round, but do not count
        // towards the 12 wanted.
        ME_Node* tree = ME_ParseText(text);
        if (!tree)
            continue;
        // This tree only proves that the text parses; RunAll loads the text anew, so the probe is
        // freed here.
        ME_FreeNode(tree);
        ++tried;
        RunAll(text, random);
    }
    // Without this check the test would pass even if no mutated text had ever parsed.
    EXPECT_GT(tried, 0);
}

} // namespace
