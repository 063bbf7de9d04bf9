// ME_LayoutBadInputTests.cpp: trees from documents and the clipboard at their limits, and mutated texts,
// lay out and draw without overflow, deep recursion or endless loops.
#include "ME_FakeDevice.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_LineBreaks.h"
#include "app/formula_editor_library/ME_Selection.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {

// These bounds are also the ends of the 16.16 range: kMax is just under 32,768 pixels, and a width
// that would pass it must stay there.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

/// Lays out, draws, hit-tests and maps the current tree; the layout must stay valid and the lines few.
void Exercise(ME_LayoutFixture& ioFixture) {
    ME_Editor* editor = ioFixture.mEditor;
    // The tests write node fields directly, so the layout has to be marked stale before ME_Layout
    // is asked for a new one.
    ME_Invalidate(editor->root);
    ME_Layout();
    // A failed ASSERT returns from this helper only; the calling test goes on with its next tree.
    ASSERT_EQ(editor->layoutValid, 1);
    ASSERT_GE(editor->lineCount, 1);
    ME_DrawTree(editor->root);
    const ME_Rect32 box = ME_NodeRect(editor->root);
    // Each edge is halved before the addition. With saturated edges, kMax + kMax would overflow a
    // signed 32-bit integer, while kMax / 2 + kMax / 2 still fits. The vertical coordinate comes
    // first in ME_Point.
    ME_ClickAt(ME_Point{box.top / 2 + box.bottom / 2, box.left / 2 + box.right / 2});
    // The bottom right corner is the largest coordinate pair of the tree, which makes it the
    // hardest one to map to the display and back.
    ME_Point mapped{box.bottom, box.right};
    ME_ToDisplayPoint(mapped);
    ME_FromDisplayPoint(mapped);
    std::int32_t x = 0, bottom = 0, top = 0;
    ME_DisplayCaret(x, bottom, top);
    // The fake device keeps what was drawn; emptying it here stops the record from growing over
    // thousands of trees.
    ioFixture.mDevice.Clear();
}

void SetTree(ME_LayoutFixture& ioFixture, ME_Node* iTree) {
    ME_ReplaceNode(iTree, ioFixture.mEditor->root);
    // The caret must stand on a node of the new tree, because Exercise asks for the caret's
    // position after drawing.
    ioFixture.mEditor->current = ioFixture.mEditor->root;
    ioFixture.mEditor->mode = 0;
}

ME_Node* Name(const char* iName) {
    return ME_NewIdentifier(iName);
}

TEST(ME_LayoutBadInput, TreesAtTheirLimits) {
    ME_LayoutFixture f;
    // A 100 × 100 matrix.
    {
        ME_Node* matrix = ME_NewNode(ME_KIND_matrix, 100 * 100);
        // The cells are filled row by row straight into the child array, so the counts have to be
        // set by hand to match the 10,000 children.
        matrix->rows = matrix->columns = 100;
        for (int i = 0; i < 100 * 100; ++i)
            matrix->children[static_cast<std::size_t>(i)] = ME_NewNumber(i);
        ME_Renumber(matrix, 0);
        SetTree(f, matrix);
        Exercise(f);
        EXPECT_GT(f.mEditor->root->width, 0);
    }
    // A matrix whose counts do not match its cells, and one with negative counts.
    for (std::int16_t rows : {std::int16_t{300}, std::int16_t{-4}}) {
        // Both cases have 4 real cells. The counts claim 300 × 3 = 900 cells in the first case and
        // -4 × 3 = -12 in the second, so layout and drawing may trust neither the product nor its
        // sign.
        ME_Node* matrix = ME_NewNode(ME_KIND_matrix, 4);
        matrix->rows = rows;
        matrix->columns = 3;
        for (int i = 0; i < 4; ++i)
            matrix->children[static_cast<std::size_t>(i)] = Name("m");
        ME_Renumber(matrix, 0);
        SetTree(f, matrix);
        Exercise(f);
    }
    // 10,000 terms: wider than 16.16 holds in 32 bits; broken at 300 pixels and at 0.
    {
        ME_Node* sum = ME_NewNode(ME_KIND_plus, ME_kMaxChildren);
        // Six characters of 7 pixels make a term 42 pixels wide at 14 points, so 10,000 terms need
        // at least 420,000 pixels, far beyond the 32,767 that 16.16 can hold.
        for (int i = 0; i < ME_kMaxChildren; ++i)
            sum->children[static_cast<std::size_t>(i)] = Name("abcdef");
        ME_Renumber(sum, 0);
        SetTree(f, sum);
        Exercise(f);
        EXPECT_EQ(f.mEditor->root->width, kMax) << "saturated, not wrapped around";
        // The wrap width is given in whole pixels, not in 16.16 units. 420,000 pixels over lines
        // of 300 is well above the 100 lines expected below.
        ME_SetWrapWidth(f.mEditor, 300);
        Exercise(f);
        EXPECT_GT(f.mEditor->lineCount, 100);
        // With a wrap width of 0 the first candidate is already past every limit: no line breaks.
        ME_SetWrapWidth(f.mEditor, 0);
        Exercise(f);
        EXPECT_EQ(f.mEditor->lineCount, 1);
        // The fixture is shared by the blocks of this test, so a wide wrap width is put back for
        // the trees that follow.
        ME_SetWrapWidth(f.mEditor, 10000);
    }
    // Every term marked before and after, with a wrap width of 0: the break search never breaks a line at
    // its own start again and again.
    {
        ME_Node* sum = ME_NewNode(ME_KIND_plus, 200);
        for (int i = 0; i < 200; ++i) {
            sum->children[static_cast<std::size_t>(i)] = Name("t");
            // Bit 1 asks for a break after the node and bit 2 for one before it; 3 sets both, so
            // neighbouring terms request a break at the same place twice.
            sum->children[static_cast<std::size_t>(i)]->breakMark = 3;
        }
        ME_Renumber(sum, 0);
        SetTree(f, sum);
        ME_SetWrapWidth(f.mEditor, 0);
        Exercise(f);
        // The bound is 601 lines for 200 terms. It leaves room for several breaks per term but
        // fails if the search keeps adding empty lines.
        EXPECT_LE(f.mEditor->lineCount, 3 * 200 + 1);
        ME_SetWrapWidth(f.mEditor, 10000);
    }
    // 500 levels of brackets, powers, fractions and roots.
    for (int kind : {ME_KIND_id, ME_KIND_power, ME_KIND_over, ME_KIND_sqrt, ME_KIND_minus}) {
        // The tree grows from the inside out: each pass makes the tree so far the first child of a
        // new node, so bases and numerators carry the full depth of 500.
        ME_Node* tree = Name("x");
        for (int level = 0; level < 500; ++level) {
            // Powers and fractions need a second operand, here a plain y; the other kinds take the
            // nested tree alone.
            const int arity = kind == ME_KIND_power || kind == ME_KIND_over ? 2 : 1;
            tree = arity == 2 ? ME_NewBinary(kind, tree, Name("y")) : ME_NewUnary(kind, tree);
        }
        SetTree(f, tree);
        Exercise(f);
    }
    // Offsets and margins at their limits, on every node.
    for (std::int32_t limit : {kMax, kMin}) {
        // The small tree mixes a row, a stack and an enclosure, so extreme offsets pass through
        // three different ways of adding up boxes.
        ME_Node* tree = ME_NewBinary(ME_KIND_plus, ME_NewBinary(ME_KIND_over, Name("a"), Name("b")),
                                     ME_NewUnary(ME_KIND_id, Name("c")));
        SetTree(f, tree);
        // The walk starts at the editor's root and stays below it, so the root itself gets the
        // limits too, not just the leaves.
        for (ME_Node* n = f.mEditor->root; n; n = ME_NextInPreorder(n, f.mEditor->root)) {
            // Adding two such values, or negating kMin, does not fit in 32 bits, so the sums in
            // the layout have to saturate.
            n->userX = n->userY = limit;
            n->marginTop = n->marginBottom = n->marginLeft = n->marginRight = limit;
            n->breakMark = 3;
            n->alignMark = 1;
        }
        Exercise(f);
    }
}

TEST(ME_LayoutBadInput, EveryElementWithAnyChildCountAndZeroMetrics) {
    ME_LayoutFixture f;
    for (bool failing : {false, true}) {
        f.mDevice.mFailing = failing;
        // Metrics are cached per font entry. Without forgetting them, the failing round would go
        // on using the numbers read in the round before.
        ME_ForgetMetrics();
        for (int kind = ME_KIND_BASE; kind < ME_KIND_BASE + ME_elementCount; ++kind) {
            for (int children : {0, 1, 2, 3, 5}) {
                SCOPED_TRACE(std::string(ME_ElementName(kind)) + " with " + std::to_string(children));
                // The node is built directly, which allows child counts that do not suit the
                // element, such as a fraction with 0 or 5 children.
                ME_Node* node = ME_NewNode(kind, children);
                for (int i = 0; i < children; ++i)
                    node->children[static_cast<std::size_t>(i)] =
                        i % 2 ? ME_NewBinary(ME_KIND_over, Name("a"), Name("b")) : Name("x");
                ME_Renumber(node, 0);
                node->rows = 2;
                // The grid seldom matches the children: 5 children give 2 × 2 cells with one left
                // over, 3 give 2 × 1, and 0 or 1 give no columns at all.
                node->columns = static_cast<std::int16_t>(children / 2);
                // With every bit set, the flags announce parts for which the node may have no
                // child.
                node->bits = 0xFFFFFFFFu;
                // The child counts 0, 1, 2, 3 and 5 give the variants 0, 1, 2, 0 and 2.
                node->variant = static_cast<std::uint8_t>(children % 3);
                node->charCode = 0x1300 + static_cast<std::uint16_t>(children);
                // The nine lowest style bits are set together, so decorations that would normally
                // exclude each other meet on one character.
                node->charStyle = 0x1FF;
                // A num node keeps its value in a separate ME_Number, so one is attached before
                // the node is laid out.
                if (kind == ME_KIND_num) {
                    node->number = new ME_Number;
                    ME_SetTyped(*node->number, "12.5");
                }
                SetTree(f, node);
                Exercise(f);
            }
        }
    }
}

TEST(ME_LayoutBadInput, MutatedTextsLayOutAndDraw) {
    ME_LayoutFixture f;
    const std::vector<std::string> seeds = {
        "plus[num[1,\"1\"],minus[string[(**)\"b\"]],times[num[2,\"2\"],string[(**)\"x\"]]]",
        "over[plus[string[(**)\"a\"],num[1,\"1\"]],sqrt[string[(**)\"x\"],num[3,\"3\"]]]",
        "power[sin[id[string[(**)\"x\"]]],num[2,\"2\"]]",
        "matrix[2,2,num[1,\"1\"],num[2,\"2\"],num[3,\"3\"],num[4,\"4\"]]",
        "sum[string[(**)\"i\"],equal[string[(**)\"i\"],num[1,\"1\"]],string[(**)\"n\"]]",
        "if[greaterthan[string[(**)\"x\"],num[0,\"0\"]],string[(**)q\"pos\"],string[(**)q\"neg\"]]",
        "switch[string[(**)\"x\"],prompt[],num[1,\"1\"],num[2,\"2\"]]",
        "customfxn\"mean\"[id[comma[string[(**)\"x\"],num[2,\"2\"]]]]",
        "sn[num[1.5,\"1.5\"],num[20,\"20\"]]",
        "indexes[1,1,string[(**)\"x\"],num[2,\"2\"],num[1,\"1\"]]",
        "chem[1,0,1,1,string[(**)\"H\"]]",
        "tensor[5,string[(**)\"T\"],string[(**)\"a\"],string[(**)\"b\"]]",
        "atop[equal[string[(**)\"a\"],num[1,\"1\"]],equal[string[(**)\"bb\"],num[22,\"22\"]]]",
        "char[x,1,2,3,1,2]",
        "function[optotal[string[(**)\"x\"],num[2,\"2\"]],char[f]]",
    };
    // A fixed seed and plain remainders give the same 3,000 texts on every run and with every
    // standard library, so a failure can be repeated.
    std::mt19937 random(20261219);
    // The letters spell element names and the signs are those of the text form, so many edits stay
    // close to something the parser accepts. The picks below use sizeof - 1 to leave out the
    // terminating null.
    const char alphabet[] = "[](),*\"0123456789.e-+xyqaoverpluspowersqrtidmatrixnumstringtimesifsum ";
    int laidOut = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[random() % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing can empty the text; the check stops the loop before the remainder by text.size()
        // would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0:
                text[at] = alphabet[random() % (sizeof alphabet - 1)];
                break;
            case 1:
                // Up to three characters go; erase itself stops at the end of the text.
                text.erase(at, 1 + random() % 3);
                break;
            case 2:
                text.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]);
                break;
            default: {
                // A piece of up to 30 characters is doubled in place, which repeats arguments and
                // nests brackets. substr makes a copy first, so inserting into the same string is
                // fine.
                const std::size_t length = std::min<std::size_t>(text.size() - at, 1 + random() % 30);
                text.insert(at, text.substr(at, length));
                break;
            }
            }
        }
        // A null result means the parser refused the text; such rounds are skipped and not
        // counted.
        ME_Node* tree = ME_ParseText(text);
        if (!tree)
            continue;
        ++laidOut;
        SetTree(f, tree);
        // The wrap width is 0, 40 or 80 pixels, so even short expressions reach the line breaking
        // code.
        ME_SetWrapWidth(f.mEditor, static_cast<std::int32_t>(random() % 3) * 40);
        Exercise(f);
    }
    // Without this check the test would still pass if the parser refused every mutated text.
    EXPECT_GT(laidOut, 100);
}

} // namespace
