// ME_LayoutTests.cpp: fonts and metrics, the layout pass, the element boxes and drawing, with fake metrics.
#include "ME_FakeDevice.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_ElementLayouts.h"
#include "app/formula_editor_library/ME_Glyphs.h"
#include "app/formula_editor_library/ME_LayoutFactors.h"
#include "app/formula_editor_library/ME_LineBreaks.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One pixel in 16.16 fixed point, the unit of every length below.
constexpr std::int32_t kPx = 65536;

// The units of a 14-point font of the fake device: H 14 px, A 10 px, D 4 px.
constexpr std::int32_t kH = 14 * kPx;
// Ascent and descent add up to the height: 10 + 4 = 14 pixels.
constexpr std::int32_t kA = 10 * kPx;
constexpr std::int32_t kD = 4 * kPx;
// The division truncates: 917504 / 1000 is 917. Expected values must multiply this rounded unit,
// as in 500 * kU = 458500 (just under 7 pixels), because 500 * kH / 1000 would give 458752.
constexpr std::int32_t kM = kH / 1000;
constexpr std::int32_t kU = kM;
constexpr std::int32_t kV = kM;
// The thickness of a rule, a tenth of the height: 91750, or about 1.4 pixels.
constexpr std::int32_t kR = kH / 10;
// The height of the axis above the baseline, on which fractions and tall brackets are centred:
// 917504 * 268 / 1024 = 240128, about 3.7 pixels.
constexpr std::int32_t kX = static_cast<std::int32_t>((static_cast<std::int64_t>(kH) * 268) >> 10);
// In the fake device a character is half as wide as its point size, whatever the character, so
// widths can be counted by hand.
constexpr std::int32_t kChar14 = 7 * kPx; // a character at 14 points
constexpr std::int32_t kChar12 = 6 * kPx; // at 12 points (scripts)

// The text form of a name: Id("a") gives string[(**)"a"].
std::string Id(const std::string& iName) {
    return "string[(**)\"" + iName + "\"]";
}

// A number is written twice, as its value and as the text typed for it: Num("2") gives num[2,"2"].
std::string Num(const std::string& iText) {
    return "num[" + iText + ",\"" + iText + "\"]";
}

// Joins the children with commas, so calls can be nested to write whole trees; an empty list gives
// just the brackets.
std::string Node(const std::string& iElement, std::initializer_list<std::string> iChildren) {
    std::string text = iElement + "[";
    bool first = true;
    for (const std::string& child : iChildren) {
        text += (first ? "" : ",") + child;
        first = false;
    }
    return text + "]";
}

ME_Node* Child(const ME_Node* iNode, int i) {
    // at() throws on an index outside the children, so a tree of the wrong shape fails the test
    // and nothing is read past the end.
    return iNode->children.at(static_cast<std::size_t>(i));
}

// For tests that set a node's field directly: such a write leaves the old layout marked as valid.
void Relayout(ME_Editor* iEditor) {
    ME_Invalidate(iEditor->root);
    ME_Layout();
}

/// Restores the layout factors that commands change.
struct SFactorsGuard {
    // The factors are shared by the whole program, so they are read when the guard is made and
    // written back when it goes out of scope, even if an ASSERT leaves the test early.
    std::int16_t lf11 = ME_LayoutFactors()[11];
    std::int16_t lf12 = ME_LayoutFactors()[12];
    ~SFactorsGuard() {
        ME_LayoutFactors()[11] = lf11;
        ME_LayoutFactors()[12] = lf12;
    }
};

TEST(ME_FontMetrics, InstallingSelectingAndTheCachedMetrics) {
    ME_LayoutFixture f;
    ME_InstallFonts(&f.mClient);
    EXPECT_EQ(ME_GetCurrentFace(), ME_FACE_TEXT);
    EXPECT_EQ(ME_GetCurrentSize(), 14 * kPx) << "the text face at the set's second size";
    // Changing the face keeps the size: entry 3 is the Symbol face at 14 points.
    ME_SelectFace(ME_FACE_SYMBOL);
    EXPECT_EQ(ME_GetSelectedEntry(), 3);
    ME_SelectSize(21 * kPx); // the size table's large entry: no font of that size
    EXPECT_EQ(ME_GetSelectedEntry(), 3) << "a size without a font keeps the font";
    // Here the face is kept while the size changes, which leads from entry 3 to entry 6, the
    // Symbol face at 18 points.
    ME_SelectSize(18 * kPx);
    EXPECT_EQ(ME_GetSelectedEntry(), 6);
    EXPECT_EQ(ME_GetUnits().H, 18 * kPx);
    // Reads made so far are subtracted below, so only those caused by the loop count.
    const int reads = f.mDevice.mMetricReads;
    // Twenty selections go round 8 entries: the first pass may read each entry once, and the other
    // 12 selections have to come from the cache.
    for (int i = 0; i < 20; ++i) {
        ME_SelectFontEntry(i % 8);
        (void)ME_CharWidth('x');
    }
    EXPECT_LE(f.mDevice.mMetricReads - reads, 8) << "metrics are read once per font entry";
}

TEST(ME_FontMetrics, FallbacksWhenTheDeviceCannotTell) {
    ME_LayoutFixture f;
    f.mDevice.mFailing = true;
    // Entries already measured would otherwise answer from the cache and hide the failing device.
    ME_ForgetMetrics();
    ME_SelectFontEntry(0);
    // A single character has a fallback width of 9 pixels, while a whole string that cannot be
    // measured counts as 0.
    EXPECT_EQ(ME_CharWidth('x'), 9 * kPx);
    EXPECT_EQ(ME_TextWidth("xyz"), 0);
    EXPECT_EQ(ME_TextHeight(), 0);
    // A tenth of a height of 0 would make rules vanish, so the thickness has a lower bound.
    EXPECT_EQ(ME_GetUnits().R, kPx) << "the rule is at least one pixel";
    // A whole layout and draw with zero metrics stays finite.
    f.Set(Node("over", {Node("plus", {Id("a"), Id("b")}), Node("sqrt", {Id("c")})}));
    ME_DrawTree(f.mEditor->root);
    EXPECT_EQ(f.mEditor->layoutValid, 1);
}

TEST(ME_FontMetrics, GlyphTopsDescentsAndPieceRatios) {
    ME_LayoutFixture f;
    ME_SelectFontEntry(0); // text face, 14 points
    // In the text face, a and g give a top of 14 + 2 = 16 pixels, while b, t and Q give the ascent
    // of 10. The full descent of 4 pixels goes to g and Q; the others get one pixel.
    struct SCase {
        std::uint8_t code;
        std::int32_t top, descent;
    };
    const SCase textCases[] = {
        {'a', kH + 2 * kPx, kPx}, {'b', kA, kPx}, {'g', kH + 2 * kPx, kD}, {'Q', kA, kD}, {'t', kA, kPx},
    };
    for (const SCase& c : textCases) {
        SCOPED_TRACE(static_cast<char>(c.code));
        EXPECT_EQ(ME_GlyphTop(c.code), c.top);
        EXPECT_EQ(ME_GlyphDescent(c.code), c.descent);
        EXPECT_EQ(ME_GlyphHeight(c.code), kH) << "no ratio outside the Symbol face";
    }
    ME_SelectFontEntry(3); // Symbol, 14 points
    EXPECT_EQ(ME_GlyphTop('P'), kH + 2 * kPx);
    EXPECT_EQ(ME_GlyphDescent('b'), kD);
    // In the Symbol face, bracket pieces scale the height by their own ratio in thousandths:
    // 917504 * 850 / 1000 = 779878, about 11.9 pixels.
    EXPECT_EQ(ME_GlyphHeight(0xE7), static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 850 / 1000));
    EXPECT_EQ(ME_GlyphHeight(0xED), static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 1020 / 1000));
    EXPECT_EQ(ME_GlyphDescent(0xE8), static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 293 / 1000));
    // The upper piece is shifted by more than a whole height, about 17 pixels, while the extension
    // piece of the next check is not shifted at all.
    EXPECT_EQ(ME_BracketPieceShift(0xE6), static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 1219 / 1000));
    EXPECT_EQ(ME_BracketPieceShift(0xE7), 0);
    // Symbol codes are turned into Unicode before drawing: 0xE6 becomes the upper hook of a left
    // parenthesis, 0xFE the lower hook of a right curly bracket and 0xE5 the summation sign.
    EXPECT_EQ(ME_GlyphText(ME_FACE_SYMBOL, 0xE6), "\u239B");
    EXPECT_EQ(ME_GlyphText(ME_FACE_SYMBOL, 0xFE), "\u23AD");
    EXPECT_EQ(ME_GlyphText(ME_FACE_SYMBOL, 0xE5), "\u2211");
}

TEST(ME_FontMetrics, TallBracePieces) {
    ME_LayoutFixture f;
    ME_SelectFontEntry(3);
    // The heights are measured up and down from the centre of the brace. The middle piece is drawn
    // first, then the extensions, then the two hooks, and the expected strings depend on that
    // order.
    struct SCase {
        std::int32_t up, down;
        std::string pieces;
    };
    const SCase cases[] = {
        {kA / 2, kA / 4, "\u23A8"},                                  // shorter than one piece: the middle
        {kA, kA, "\u23A8\u23A7\u23A9"},                              // middle, top, bottom
        {4 * kA, kA, "\u23A8\u23AA\u23AA\u23AA\u23A7\u23A9"},        // three extensions upward
    };
    for (const SCase& c : cases) {
        // Drawn texts add up on the device, so each case starts from an empty record.
        f.mDevice.Clear();
        ME_DrawTallBrace(0, 50 * kPx, c.up, c.down);
        EXPECT_EQ(f.mDevice.DrawnTexts(), c.pieces) << c.up / kPx << " up, " << c.down / kPx << " down";
    }
    EXPECT_FALSE(f.mDevice.mOpaque) << "drawn over a transparent background";
}

TEST(ME_Layout, AutomaticBracketsAndOperatorSpacing) {
    ME_LayoutFixture f;
    // Layout changes the tree itself: where an operand needs brackets, it is wrapped in an id
    // node. A sum inside a sum gets them but a flat sum does not, and an equation gets them as a
    // factor but not as a list item.
    struct SCase {
        std::string text;
        std::string laidOut;
    };
    const std::string a = Id("a"), b = Id("b"), c = Id("c");
    const SCase cases[] = {
        {Node("plus", {a, Node("plus", {b, c})}), Node("plus", {a, Node("id", {Node("plus", {b, c})})})},
        {Node("plus", {a, b, c}), Node("plus", {a, b, c})},
        {Node("times", {Num("2"), Node("minus", {Num("3")})}),
         Node("times", {Num("2"), Node("id", {Node("minus", {Num("3")})})})},
        {Node("times", {Node("equal", {a, b}), c}), Node("times", {Node("id", {Node("equal", {a, b})}), c})},
        {Node("list", {Node("equal", {a, b}), c}), Node("list", {Node("equal", {a, b}), c})},
        {Node("power", {Node("plus", {a, b}), Num("2")}),
         Node("power", {Node("id", {Node("plus", {a, b})}), Num("2")})},
    };
    for (const SCase& k : cases) {
        f.Set(k.text);
        // The expected tree is only parsed and not laid out, so the brackets it holds are exactly
        // those written in the table.
        ME_Node* expected = ME_ParseText(k.laidOut);
        ASSERT_NE(expected, nullptr);
        EXPECT_TRUE(ME_TreesEqual(f.mEditor->root, expected)) << k.text << " laid out as " << f.Text();
        // This tree was never handed to the editor, so the test has to free it.
        ME_FreeNode(expected);
        const std::string once = f.Text();
        // Inserted brackets stay in the tree, so the next pass must see that they are there;
        // otherwise every layout would wrap the operand once more.
        ME_Invalidate(f.mEditor->root);
        ME_Layout();
        EXPECT_EQ(f.Text(), once) << "a second layout changes nothing";
    }
    // The equals sign: 500u on each side at the top and in a list, 333u elsewhere.
    const std::int32_t a1 = 2 * kChar14; // a one-letter name is wider by an apostrophe
    f.Set(Node("equal", {a, b}));
    // The second operand follows a (14 pixels), the sign (7) and two spaces of nearly 7 pixels
    // each, so it starts at about 35 pixels.
    EXPECT_EQ(Child(f.mEditor->root, 1)->offsetX, a1 + kChar14 + 2 * 500 * kU);
    f.Set(Node("list", {Node("equal", {a, b}), c}));
    EXPECT_EQ(Child(Child(f.mEditor->root, 0), 1)->offsetX, a1 + kChar14 + 2 * 500 * kU);
    f.Set(Node("plus", {Node("equal", {a, b}), c}));
    // Two steps down are needed, because layout has put an id around the equation inside the sum;
    // the ASSERT below confirms the path.
    const ME_Node* inner = Child(Child(f.mEditor->root, 0), 0);
    ASSERT_EQ(inner->kind, ME_KIND_equal);
    EXPECT_EQ(Child(inner, 1)->offsetX, a1 + kChar14 + 2 * 333 * kU);
    // The items of a list: LF2 units apart, and the operator space on both sides, as for any other row.
    f.Set(Node("list", {a, b}));
    // 2500 units of 917 are about 35 pixels, so b starts about 49 pixels from the left of the
    // list.
    EXPECT_EQ(Child(f.mEditor->root, 1)->offsetX, a1 + 2000 * kU + 2 * 250 * kU);
    EXPECT_EQ(f.mEditor->root->width, 2 * a1 + 2000 * kU + 2 * 250 * kU);
}

TEST(ME_Layout, MultiplicationDotsAndSignsInSums) {
    ME_LayoutFixture f;
    // A dot is left out only where the factors read well side by side, as in 2x. Two numbers, two
    // names, or a name before a number keep it.
    struct SCase {
        std::string text;
        bool dot;
    };
    const SCase cases[] = {
        {Node("times", {Num("2"), Num("3")}), true},
        {Node("times", {Id("x"), Id("y")}), true},
        {Node("times", {Id("x"), Num("2")}), true},
        {Node("times", {Num("2"), Id("x")}), false},
        {Node("times", {Num("2"), Node("minus", {Num("3")})}), false}, // bracketed: 2(-3)
    };
    for (const SCase& c : cases) {
        f.Set(c.text);
        // Set lays out the tree and may leave drawings on the device; only those of the next call
        // should be searched for the dot.
        f.mDevice.Clear();
        ME_DrawTree(f.mEditor->root);
        // DrawnTexts joins everything drawn into one string, so a search finds the sign wherever
        // it was drawn.
        const bool dot = f.mDevice.DrawnTexts().find("\u00B7") != std::string::npos;
        EXPECT_EQ(dot, c.dot) << c.text << " drew " << f.mDevice.DrawnTexts();
    }
    f.Set(Node("times", {Num("2"), Num("3")}));
    // Numbers carry no extra apostrophe width, so the 3 starts at 7 + 0.8 + 7 pixels, about 14.8.
    EXPECT_EQ(Child(f.mEditor->root, 1)->offsetX, kChar14 + 59 * kU + kChar14) << "the dot takes its width";
    // a + (-b): no plus; the minus stands one operator space after a.
    f.Set(Node("plus", {Id("a"), Node("minus", {Id("b")})}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_EQ(f.mDevice.DrawnTexts().find('+'), std::string::npos) << f.mDevice.DrawnTexts();
    // The name takes 14 pixels and the space 250 * 917 units, about 3.5 pixels, so the minus
    // starts at about 17.5. Space on both sides of a plus would put it further right.
    EXPECT_EQ(Child(f.mEditor->root, 1)->offsetX, 2 * kChar14 + 250 * kU);
}

TEST(ME_Layout, TooWideRootTakesOneLineForms) {
    ME_LayoutFixture f;
    const std::string sum = Node("plus", {Id("a"), Id("b"), Id("c"), Id("d")});
    f.Set(Node("power", {Id("x"), sum}));
    const ME_Node* exponent = Child(f.mEditor->root, 1);
    // Size level 3 stands for scripts; the full-size exponent further down has the level of the
    // root.
    EXPECT_EQ(exponent->sizeLevel, 3) << "a raised exponent is a script";
    const std::int32_t wide = f.mEditor->root->width;
    // The shift drops the fraction and gives whole pixels, as the wrap width expects. Five pixels
    // less than the measured width is enough to make the root too wide.
    ME_SetWrapWidth(f.mEditor, (wide >> 16) - 5);
    ME_Invalidate(f.mEditor->root);
    ME_Layout();
    // The root is read again, since a layout pass can wrap nodes and so change the tree.
    const ME_Node* root = f.mEditor->root;
    EXPECT_TRUE(root->tooWide);
    EXPECT_EQ(Child(root, 1)->sizeLevel, root->sizeLevel) << "the exponent keeps its base's size";
    EXPECT_EQ(Child(root, 1)->offsetY, 0) << "on the baseline, after a caret sign";
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_NE(f.mDevice.DrawnTexts().find('^'), std::string::npos);
}

TEST(ME_Layout, ListAlignmentCentresOnTheAxis) {
    ME_LayoutFixture f;
    const std::string tall = Node("over", {Id("a"), Id("b")});
    for (int align : {1, 2}) {
        f.Set(Node("list", {Id("x"), tall}));
        // The alignment has no place in the text built here, so it is set on the node, and the
        // layout made by Set has to be redone.
        f.mEditor->root->listAlign = static_cast<std::uint8_t>(align);
        ME_Invalidate(f.mEditor->root);
        ME_Layout();
        const ME_Node* root = f.mEditor->root;
        const ME_Node* fraction = Child(root, 1);
        // The fraction is higher than x and so decides the height of the row; half of it goes
        // above the centre and half below.
        const std::int32_t tallest = fraction->ascent + fraction->descent;
        EXPECT_EQ(root->onBaseline, 0) << align;
        EXPECT_EQ(root->ascent, tallest / 2) << align;
        EXPECT_EQ(root->descent, tallest / 2) << align;
        const ME_Node* x = Child(root, 0);
        // Tops level (1) or bottoms level (2).
        if (align == 1) {
            // Vertical coordinates grow downwards, so a top is the bottom minus the whole height:
            // a box ending at 100 with ascent 10 and descent 4 starts at 86.
            EXPECT_EQ(x->bottom - (x->ascent + x->descent), fraction->bottom - tallest);
        } else {
            EXPECT_EQ(x->bottom, fraction->bottom);
        }
    }
}

TEST(ME_Layout, AdjustmentCommands) {
    ME_LayoutFixture f;
    SFactorsGuard guard;
    f.Set(Node("plus", {Id("a"), Id("b")}));
    ME_Node* b = Child(f.mEditor->root, 1);
    // Caret mode 3 is the right end of a node and mode 4, used below, the left end.
    ME_SetCaret(b, 3);
    ME_DoCommand(0x1783);
    EXPECT_EQ(b->breakMark, 1) << "a break after the caret's node";
    EXPECT_EQ(f.mEditor->layoutValid, 1) << "set without invalidating";
    ME_SetCaret(b, 4);
    ME_DoCommand(0x1784);
    // The result is 2 and not 3: the mark set just before, after the node, does not remain.
    EXPECT_EQ(b->breakMark, 2);
    ME_SetCaret(b, 0);
    // The pointer to a member lets one loop check commands that change different fields.
    struct SCase {
        std::int32_t code;
        std::int32_t ME_Node::*field;
        std::int32_t value;
    };
    // The steps differ in sign and size: 0x1701 moves the node by one pixel vertically, 0x1706 by
    // six pixels to the left.
    const SCase fields[] = {{0x1701, &ME_Node::userY, kPx},      {0x1706, &ME_Node::userX, -6 * kPx},
                            {0x170A, &ME_Node::marginTop, kPx},   {0x1711, &ME_Node::marginRight, -kPx}};
    for (const SCase& c : fields) {
        // Making the layout valid again first means the check below sees the invalidation by this
        // command and not one left from the command before.
        ME_Layout();
        ME_DoCommand(c.code);
        EXPECT_EQ(b->*c.field, c.value) << std::hex << c.code;
        EXPECT_EQ(f.mEditor->layoutValid, 0) << std::hex << c.code;
    }
    // These two put a value back to zero, whatever the steps before have added up to.
    ME_DoCommand(0x1708);
    ME_DoCommand(0x1712);
    EXPECT_EQ(b->userX, 0);
    EXPECT_EQ(b->marginRight, 0);
    // From 75, six steps must reach 100 and go no further; steps of 4 would end at 99, so this
    // also shows that the step is larger.
    ME_LayoutFactors()[11] = 75;
    for (int i = 0; i < 6; ++i)
        ME_DoCommand(0x17C0);
    EXPECT_EQ(ME_LF(11), 100) << "LF11 stops at 100";
    // Two commands from 5 must end at 0, not below it.
    ME_LayoutFactors()[12] = 5;
    ME_DoCommand(0x17C3);
    ME_DoCommand(0x17C3);
    EXPECT_EQ(ME_LF(12), 0) << "LF12 stops at 0";
    // An alignment mark that moves nothing is cleared again: at the left edge of a left-aligned row.
    f.Set(Node("atop", {Node("plus", {Id("a"), Id("b")}), Id("c")}));
    f.mEditor->root->alignMode = 1;
    ME_Layout();
    ME_Node* row = Child(f.mEditor->root, 0);
    // The mark belongs to a, the first term inside the row, not to the row itself.
    ME_SetCaret(Child(row, 0), 0);
    ME_DoCommand(0x1749); // before a: offset 0, which is the left alignment point already
    EXPECT_EQ(Child(row, 0)->alignMark, 0);
    // The next command compares positions, so it needs a valid layout.
    ME_Layout();
    ME_SetCaret(Child(row, 0), 0);
    ME_DoCommand(0x1748); // after a: moves the point
    EXPECT_EQ(Child(row, 0)->alignMark, 1);
}

TEST(ME_Draw, NumberDisplayTexts) {
    // Each value is checked twice: as one text, and split into digits and a separate power of ten.
    // The exponent is 0 where the text has none, and negative infinity loses its sign in the text.
    struct SCase {
        double value;
        const char* text;
        const char* split;
        std::int32_t exponent;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Eight significant digits are kept, so 1234567.891 becomes 1234567.9.
    const SCase cases[] = {
        {1234567.891, "1234567.9", "1234567.9", 0},
        {1.5e20, "1.5e+20", "1.5", 20},
        {0.125, "0.125", "0.125", 0},
        {infinity, "Infinity", "Infinity", 0},
        {-infinity, "Infinity", "Infinity", 0},
        {2.5e-7, "2.5e-07", "2.5", -7},
    };
    for (const SCase& c : cases) {
        std::string text;
        ME_FormatNumber(c.value, text);
        EXPECT_EQ(text, c.text) << c.value;
        // No case expects 99, so a call that leaves the exponent untouched is noticed.
        std::int32_t exponent = 99;
        ME_FormatNumberSplitExponent(c.value, text, exponent);
        EXPECT_EQ(text, c.split) << c.value;
        EXPECT_EQ(exponent, c.exponent) << c.value;
    }
    double value = 0;
    // The result is false although the value is set to infinity: false does not mean that the
    // output was left alone.
    EXPECT_FALSE(ME_ParseNumberText("  Infinity", value));
    EXPECT_EQ(value, infinity);
    // Null is passed through, so a caller may skip spaces before testing the pointer.
    EXPECT_EQ(ME_SkipSpaces(nullptr), nullptr);
    EXPECT_STREQ(ME_SkipSpaces("\t\r\n 7"), "7");
}

TEST(ME_Draw, SlotsNamesAndColours) {
    ME_LayoutFixture f;
    f.Set(Node("plus", {Id("x"), "prompt[]"}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_EQ(f.mDevice.DrawnTexts(), "x?+") << "children first, then the operator between them";
    EXPECT_EQ(f.mDevice.mColor, 0u) << "each part's colour is put back";
    // The fresh slot under the caret shows a caret, not a "?".
    ME_SetCaret(Child(f.mEditor->root, 1), 0);
    // The flag sits in state shared with other tests, which is why it is cleared again as soon as
    // the drawing has been checked.
    ME_State().caretOnFreshSlot = true;
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_EQ(f.mDevice.DrawnTexts(), "x+");
    ME_State().caretOnFreshSlot = false;
    // sin() shows empty brackets; quoted and empty names draw their quotes.
    f.Set(Node("sin", {Node("id", {"prompt[]"})}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    // The empty slot leaves no "?" here, and the function's name is drawn after its argument and
    // brackets.
    EXPECT_EQ(f.mDevice.DrawnTexts(), "()sin");
    f.Set("string[(**)q\"big cat\"]");
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_EQ(f.mDevice.DrawnTexts(), "\"big cat\"");
    // Seven characters and two quotes make 9 × 7 = 63 pixels. The space counts like a letter, and
    // a quoted name gets no apostrophe width.
    EXPECT_EQ(f.mEditor->root->width, 9 * kChar14);
}

/// Records the text colours of what is drawn.
class ColourDevice final : public ME_Device {
public:
    // The fake device is borrowed, not owned, and must outlive this object.
    explicit ColourDevice(ME_FakeDevice& iMetrics) : mMetrics(iMetrics) {}
    // Fonts and measurements go on to the fake device, so the layout has the same sizes as in the
    // other tests and only the drawing calls differ.
    void SelectFont(const ME_FontEntry& iEntry) override { mMetrics.SelectFont(iEntry); }
    bool GetMetrics(std::int32_t& oH, std::int32_t& oA, std::int32_t& oD) override {
        return mMetrics.GetMetrics(oH, oA, oD);
    }
    bool GetTextWidth(std::string_view iText, std::int32_t& oWidth) override {
        return mMetrics.GetTextWidth(iText, oWidth);
    }
    // Positions are dropped; a text is stored with the colour that is set at this moment.
    bool DrawText(std::int32_t, std::int32_t, std::string_view iText) override {
        mDrawn.emplace_back(std::string(iText), mColor);
        return true;
    }
    void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void InvertRoundRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    // Returns the colour that was set before, which lets the drawing code put it back when a part
    // is done.
    std::uint32_t SetTextColor(std::uint32_t iColor) override { return std::exchange(mColor, iColor); }
    bool SetOpaque(bool) override { return false; }

    ME_FakeDevice& mMetrics;
    // This start value differs from the colours expected for names and functions, so a part that
    // keeps the current colour can be told from one that sets its own.
    std::uint32_t mColor = 0x123456;
    std::vector<std::pair<std::string, std::uint32_t>> mDrawn;
};

TEST(ME_Draw, ClientColoursForNamesAndFunctions) {
    ME_LayoutFixture f;
    f.Set(Node("plus", {Node("sin", {Node("id", {Id("x")})}), "customfxn\"mean\"[" + Node("id", {Id("y")}) + "]",
                        Id("z")}));
    ColourDevice device(f.mDevice);
    // The device is a local object, so the previous one is kept and put back after drawing, before
    // this one goes away.
    ME_Device* previous = ME_SetDevice(&device);
    ME_Layout();
    ME_DrawTree(f.mEditor->root);
    (void)ME_SetDevice(previous);
    // A text drawn several times, such as the plus signs, keeps only the colour of its last
    // drawing.
    std::map<std::string, std::uint32_t> colours;
    for (const auto& [text, colour] : device.mDrawn)
        colours[text] = colour;
    EXPECT_EQ(colours["sin"], 0xFF0000u) << "the default colour (blue)";
    EXPECT_EQ(colours["mean"], 0xFF00FFu) << "the function's colour";
    EXPECT_EQ(colours["z"], 0x000080u) << "the name's colour";
    EXPECT_EQ(colours["+"], 0x123456u) << "operators keep the current colour";
    // After the whole tree, the start colour must be back, which shows that no part left its own
    // colour behind.
    EXPECT_EQ(device.mColor, 0x123456u);
}

TEST(ME_Elements, ScriptsAndFunctionsBoxes) {
    ME_LayoutFixture f;
    // x²: the exponent overlaps the top of x by min(0.75 A - 50v, 0.85 × its height).
    f.Set(Node("power", {Id("x"), Num("2")}));
    const ME_Node* power = f.mEditor->root;
    const std::int32_t exponentHeight = 12 * kPx;
    // 0.75 A - 50v is 7.5 - 0.7 = 6.8 pixels and 85% of the exponent's height is 10.2, so the
    // first one counts here. The ascent then is 10 - 6.8 + 12, about 15.2 pixels.
    const std::int32_t overlap = std::min(kA * 75 / 100 - 50 * kV, exponentHeight * 85 / 100);
    EXPECT_EQ(Child(power, 1)->offsetX, 2 * kChar14);
    EXPECT_EQ(power->ascent, kA - overlap + exponentHeight);
    // The name is 14 pixels wide and the exponent one character at 12 points, which makes 20.
    EXPECT_EQ(power->width, 2 * kChar14 + kChar12);
    // sin²x: the 2 right after "sin", the argument moved right by its width.
    f.Set(Node("power", {Node("sin", {Id("x")}), Num("2")}));
    const ME_Node* sine = Child(f.mEditor->root, 0);
    // A small space, the three letters and a space after them come to about 24 pixels. The
    // exponent is placed before that last space, the argument after both.
    const std::int32_t prefix = 118 * kU + 3 * kChar14 + 100 * kU;
    EXPECT_EQ(Child(f.mEditor->root, 1)->offsetX, prefix - 100 * kU);
    EXPECT_EQ(Child(sine, 0)->offsetX, prefix + kChar12);
    // The exponent's width is counted once, as the shift of the argument: about 24 + 6 + 14 = 44
    // pixels.
    EXPECT_EQ(f.mEditor->root->width, prefix + kChar12 + 2 * kChar14);
    // Stacked fraction, and the slash form in an exponent.
    f.Set(Node("over", {Id("a"), Node("plus", {Id("b"), Id("c")})}));
    const ME_Node* over = f.mEditor->root;
    // The denominator is the wider part: 14 for b, 7 for the plus, two spaces of 3.5 and 14 for c
    // make 42 pixels.
    const std::int32_t w = 2 * kChar14 + kChar14 + 2 * 250 * kU + 2 * kChar14;
    EXPECT_EQ(over->width, w + 166 * kU);
    // Below the axis come half of the rule, a gap of 100v and the full height of the denominator:
    // 0.7 + 1.4 + 14, about 16.1 pixels.
    EXPECT_EQ(over->descent, kR / 2 + 100 * kV + kH);
    EXPECT_EQ(over->onBaseline, 0);
    f.Set(Node("power", {Id("e"), Node("over", {Id("a"), Id("b")})}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_NE(f.mDevice.DrawnTexts().find('/'), std::string::npos) << "a fraction of leaves in an exponent";
    // Scientific notation in both forms.
    f.Set(Node("sn", {Num("1.5"), Num("20")}));
    const ME_Node* sn = f.mEditor->root;
    // The gap is the multiplication sign, the two digits of 10 and a small space, about 21.8
    // pixels, all at full size.
    const std::int32_t gap = kChar14 + 2 * kChar14 + 59 * kU;
    EXPECT_EQ(sn->width, 3 * kChar14 + 2 * kChar12 + gap);
    // Variant 1 selects the E-form. It is set on the node, so the layout has to be redone before
    // its boxes are read.
    f.mEditor->root->variant = 1;
    ME_Invalidate(f.mEditor->root);
    ME_Layout();
    EXPECT_EQ(Child(sn, 1)->offsetY, 0) << "E-form: bottoms level";
    EXPECT_EQ(Child(sn, 1)->sizeLevel, 2) << "an E-form exponent is not a script";
    // The E-form has no 10 and no small digits: 21 + 14 for the numbers, 7 for the letter and 2.8
    // of space make about 44.8 pixels.
    EXPECT_EQ(sn->width, 3 * kChar14 + 2 * kChar14 + kChar14 + 200 * kU);
    // A tensor with three indices measures those three.
    f.Set("tensor[5," + Id("T") + "," + Id("i") + "," + Id("j") + "," + Id("k") + "]");
    // T takes 14 pixels and each index 2 × 6, since the apostrophe's width is also added in
    // scripts: 14 + 36 = 50.
    EXPECT_EQ(f.mEditor->root->width, 2 * kChar14 + 3 * 2 * kChar12);
}

TEST(ME_Elements, EnclosuresRadicalsAndArrays) {
    ME_LayoutFixture f;
    // Brackets around a letter are single glyphs; around a tall fraction they are built from pieces.
    f.Set(Node("id", {Id("x")}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    // The content is drawn before its enclosure, so x comes ahead of both brackets.
    EXPECT_EQ(f.mDevice.DrawnTexts(), "x()");
    const std::string tall = Node("over", {Node("over", {Id("a"), Id("b")}), Node("over", {Id("c"), Id("d")})});
    f.Set(Node("id", {tall}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    const std::string drawn = f.mDevice.DrawnTexts();
    // The lower and upper hooks of a left parenthesis show that it was built from pieces, and the
    // missing "(" that no single glyph was drawn as well.
    EXPECT_NE(drawn.find("\u239D"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("\u239B"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find('('), std::string::npos) << drawn;
    // An id directly in an id of the same shape takes the inner one's height.
    f.Set(Node("id", {Node("id", {tall})}));
    const ME_Node* outer = f.mEditor->root;
    // Nested brackets of one shape would otherwise grow with every level.
    EXPECT_EQ(outer->ascent, Child(outer, 0)->ascent);
    EXPECT_EQ(outer->descent, Child(outer, 0)->descent);
    // A curly bracket of medium height is stretched to exactly the three curly pieces.
    f.Set(Node("id", {Node("over", {Id("a"), Id("b")})}));
    f.mEditor->root->variant = 2;
    Relayout(f.mEditor);
    // Each piece is truncated on its own: 918421 + 935854 + 913833 = 2768108, about 42.2 pixels.
    // Adding the ratios first and truncating once would give 2768109 and miss by one.
    const std::int32_t three = static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 1001 / 1000) +
                               static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 1020 / 1000) +
                               static_cast<std::int32_t>(static_cast<std::int64_t>(kH) * 996 / 1000);
    EXPECT_EQ(f.mEditor->root->ascent + f.mEditor->root->descent, three);
    // In [a, b] the comma is drawn right after a.
    f.Set(Node("cmut", {Id("a"), Id("b")}));
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    // The order also gives the index used next: a, b and [ are texts 0 to 2, so the comma is text
    // 3. ASSERT stops the test before that index could be out of range.
    ASSERT_EQ(f.mDevice.DrawnTexts(), "ab[,]");
    // Device positions are whole pixels, hence the shift: 7 + 14 = 21.
    EXPECT_EQ(f.mDevice.mTexts[3].x, (kChar14 + 2 * kChar14) >> 16) << "after [ and a";
    // A root's row grows by the rule; a small index adds nothing above it, a large one the excess.
    f.Set(Node("sqrt", {Id("x")}));
    // The ascent of x, the rule and a gap of 200v: 10 + 1.4 + 2.8, about 14.2 pixels.
    EXPECT_EQ(f.mEditor->root->ascent, kA + kR + 200 * kV);
    const std::string fraction = Node("over", {Id("a"), Id("b")});
    f.Set(Node("sqrt", {fraction}));
    const std::int32_t plain = f.mEditor->root->ascent;
    f.Set(Node("sqrt", {fraction, Num("3")}));
    EXPECT_EQ(f.mEditor->root->ascent, plain);
    // The index pushes the radicand to the right by its width of 6 pixels less an overlap of 300m,
    // which gives about 11.6 pixels in all.
    EXPECT_EQ(Child(f.mEditor->root, 0)->offsetX, 100 * kU + 600 * kM + kChar12 - 300 * kM);
    f.Set(Node("sqrt", {Id("x"), Num("3")}));
    const std::int32_t rowAbove = kA + kR + 200 * kV;
    // The whole height of the radical: 14.2 above the baseline and 4 below, about 18.2 pixels. The
    // index stands on a quarter of it.
    const std::int32_t t = rowAbove + kD;
    // The index reaches 12 + 4.5 + 1.4, about 17.9 pixels, which is more than the 14.2 of the row,
    // so the ascent grows by the difference of about 3.7.
    EXPECT_EQ(f.mEditor->root->ascent, rowAbove + (12 * kPx + t / 4 + 100 * kV - rowAbove));
    // A 2 × 3 matrix with equal columns: three columns of the widest cell.
    f.Set("matrix[2,3," + Id("a") + "," + Id("bbbb") + "," + Id("c") + "," + Id("d") + "," + Id("e") + "," +
          Id("f") + "]");
    f.mEditor->root->equalColumns = 1;
    ME_Invalidate(f.mEditor->root);
    ME_Layout();
    const ME_Node* matrix = f.mEditor->root;
    // The widest cell, bbbb, has 28 pixels and 2.8 on each side, so a column is 33.6 wide. Three
    // columns and the outer 400u make about 106.4 pixels.
    EXPECT_EQ(matrix->width, 3 * (4 * kChar14 + 2 * 200 * kU) + 400 * kU);
    // Cells are centred in their columns. Besides one column width, c is moved by half the
    // difference to bbbb, (28 - 14) / 2 = 7 pixels, which is one character.
    EXPECT_EQ(Child(matrix, 2)->offsetX - Child(matrix, 1)->offsetX, 4 * kChar14 + 2 * 200 * kU + kChar14);
    EXPECT_EQ(matrix->onBaseline, 0);
    // A tall if: the two values stacked and centred on the condition's axis.
    f.Set(Node("if", {Id("c"), tall, Id("y")}));
    const ME_Node* conditional = f.mEditor->root;
    // Half of the two stacked values together. The axis lies above the baseline, so the same half
    // gives an ascent larger by kX and a descent smaller by kX.
    const std::int32_t h2 =
        (Child(conditional, 1)->ascent + Child(conditional, 1)->descent + kA + kD) / 2;
    EXPECT_EQ(conditional->ascent, h2 + kX);
    EXPECT_EQ(conditional->descent, h2 - kX);
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_NE(f.mDevice.DrawnTexts().find("if"), std::string::npos);
    EXPECT_NE(f.mDevice.DrawnTexts().find("\u23A8"), std::string::npos) << "the tall brace's middle";
}

TEST(ME_Elements, LimitsCasesAndLargeOperators) {
    ME_LayoutFixture f;
    // lim: the approach centred under the word with its top at the baseline.
    f.Set(Node("lim", {Id("f"), Node("rightarrow", {Id("x"), Num("0")})}));
    const ME_Node* lim = f.mEditor->root;
    const ME_Node* approach = Child(lim, 1);
    // The word takes three characters and a space after it, about 22.4 pixels. The wider of word
    // and approach sets the column, and the body starts where that column ends.
    const std::int32_t word = 3 * kChar14 + 100 * kU;
    const std::int32_t c = std::max(word, approach->width);
    EXPECT_EQ(approach->offsetX, (c - approach->width) / 2);
    // The left side is the top edge of the approach and the right side the baseline of the whole
    // limit.
    EXPECT_EQ(approach->bottom - (approach->ascent + approach->descent), lim->bottom - lim->descent);
    EXPECT_EQ(Child(lim, 0)->offsetX, c);
    EXPECT_EQ(approach->sizeLevel, 3);
    // A sum with limits over and under: the lower limit below the baseline, the upper above, the body after.
    f.Set(Node("sum", {Id("a"), Node("equal", {Id("i"), Num("1")}), Id("n")}));
    const ME_Node* sum = f.mEditor->root;
    // The baseline is found from the box: its bottom less its descent. As coordinates grow
    // downwards, the lower limit must have the larger values.
    const std::int32_t baseline = sum->bottom - sum->descent;
    const ME_Node* lower = Child(sum, 1);
    const ME_Node* upper = Child(sum, 2);
    EXPECT_GT(lower->bottom - (lower->ascent + lower->descent), baseline);
    EXPECT_LT(upper->bottom, baseline);
    // These are positions on the page and not offsets in the parent; the body must clear whichever
    // limit reaches further right.
    EXPECT_GT(Child(sum, 0)->left, std::max(lower->left + lower->width, upper->left + upper->width));
    EXPECT_EQ(lower->sizeLevel, 3);
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    bool largeGlyph = false;
    // Both the character and its point size are compared, since a summation sign taken from a
    // smaller font would look right by its text alone.
    for (const ME_FakeDevice::SText& t : f.mDevice.mTexts)
        largeGlyph = largeGlyph || (t.text == "\u2211" && t.points == 18);
    EXPECT_TRUE(largeGlyph) << "the sign in the largest Symbol font";
    // switch: the cases stacked above the default, all values in one column after the widest case.
    f.Set(Node("switch", {Id("x"), Num("1"), Id("aa"), Num("22"), Id("b"), Id("zz")}));
    const ME_Node* sw = f.mEditor->root;
    const ME_Node* firstValue = Child(sw, 2);
    const ME_Node* secondValue = Child(sw, 4);
    const ME_Node* fallback = Child(sw, 5);
    EXPECT_EQ(firstValue->offsetX, secondValue->offsetX);
    EXPECT_EQ(fallback->offsetX, firstValue->offsetX);
    EXPECT_LT(firstValue->bottom, secondValue->bottom);
    EXPECT_LT(secondValue->bottom, fallback->bottom);
    // The three values are equally wide at 14 pixels: two letters for aa and zz, and one letter
    // with its apostrophe for b.
    EXPECT_EQ(sw->width, firstValue->offsetX + 2 * kChar14);
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_NE(f.mDevice.DrawnTexts().find("else"), std::string::npos);
}

TEST(ME_Elements, EvaluationBarsAndChemicalScripts) {
    ME_LayoutFixture f;
    // An evaluation bar with a lower value: the value after the expression, the bar and its spaces.
    f.Set(Node("substitution", {Id("ab"), Num("0")}));
    const ME_Node* bar = f.mEditor->root;
    // The expression is 14 pixels wide, the spaces 4.2 and the bar 1.4, so the value starts at
    // about 19.6 pixels.
    EXPECT_EQ(Child(bar, 1)->offsetX, 2 * kChar14 + 300 * kU + kR);
    EXPECT_EQ(Child(bar, 1)->sizeLevel, 3);
    EXPECT_EQ(bar->width, 2 * kChar14 + kChar12 + 300 * kU + kR);
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    // There must be exactly one line, and the check has to stop the test before the first element
    // is read.
    ASSERT_EQ(f.mDevice.mLines.size(), 1u);
    EXPECT_EQ(f.mDevice.mLines[0].x0, f.mDevice.mLines[0].x1) << "a vertical bar";
    // A pre-superscript and a post-subscript: the base between them, the pre-script ending at its left.
    ME_Node* made = ME_NewTernary(ME_KIND_chem, ME_NewIdentifier("H"), ME_NewNumber(2), ME_NewNumber(3));
    made->bits = 0x9; // pre-superscript and post-subscript
    ME_ReplaceNode(made, f.mEditor->root);
    Relayout(f.mEditor);
    const ME_Node* chem = f.mEditor->root;
    const ME_Node* base = Child(chem, 0);
    const ME_Node* pre = Child(chem, 1);
    const ME_Node* post = Child(chem, 2);
    // The pre-script ends where the base starts and the post-script starts where the base ends, so
    // the three widths add up without gaps.
    EXPECT_EQ(pre->offsetX + pre->width, base->offsetX);
    EXPECT_EQ(post->offsetX, base->offsetX + base->width);
    EXPECT_EQ(chem->width, kChar12 + base->width + kChar12);
    EXPECT_LT(pre->bottom, post->bottom) << "the superscript above the subscript";
}

TEST(ME_Elements, CharacterDecorationsEnlargeTheBox) {
    ME_LayoutFixture f;
    f.Set("char[alpha]");
    // The undecorated box is the reference for all the cases below, so it is measured before any
    // style is set.
    const std::int32_t plainWidth = f.mEditor->root->width;
    const std::int32_t plainAscent = f.mEditor->root->ascent;
    f.mDevice.Clear();
    ME_DrawTree(f.mEditor->root);
    EXPECT_EQ(f.mDevice.DrawnTexts(), "\u03B1");
    // Each case names the sides that may grow; the checks compare for equality with these flags,
    // so growth on a side not named fails as well.
    struct SCase {
        std::uint16_t style;
        bool wider, taller, deeper;
    };
    const SCase cases[] = {
        {0x0010, true, false, false}, // one prime
        {0x0001, false, true, false}, // vector arrow
        {0x0040, false, true, false}, // bar
        {0x000C, true, true, false},  // three dots, wider than the letter
        {0x0100, false, false, true}, // bar under
    };
    for (const SCase& c : cases) {
        // The style is replaced and not added to, so a decoration does not carry over into the
        // next case.
        f.mEditor->root->charStyle = c.style;
        ME_Invalidate(f.mEditor->root);
        ME_Layout();
        const ME_Node* node = f.mEditor->root;
        EXPECT_EQ(node->width > plainWidth, c.wider) << c.style;
        EXPECT_EQ(node->ascent > plainAscent, c.taller) << c.style;
        EXPECT_EQ(node->descent > kD, c.deeper) << c.style;
        f.mDevice.Clear();
        ME_DrawTree(f.mEditor->root);
        EXPECT_FALSE(f.mDevice.mTexts.empty() && f.mDevice.mLines.empty());
    }
}

TEST(ME_Draw, CaretLinesByMode) {
    ME_LayoutFixture f;
    f.Set(Node("plus", {Id("ab"), Id("c")}));
    ME_Node* ab = Child(f.mEditor->root, 0);
    const std::int32_t left = ab->left, right = ab->left + ab->width;
    // The top is worked out from the bottom, because a node stores its bottom edge and its ascent
    // and descent.
    const std::int32_t bottom = ab->bottom, top = ab->bottom - (ab->ascent + ab->descent);
    struct SCase {
        int mode;
        std::int32_t x, lower;
    };
    // Mode 0 puts the line in the middle of the node, mode 3 one pixel inside its right and bottom
    // edges, and mode 4 on its left edge. The upper end is the node's top in all three.
    const SCase cases[] = {{0, (left + right) / 2, bottom}, {3, right - kPx, bottom - kPx}, {4, left, bottom}};
    for (const SCase& c : cases) {
        f.mEditor->current = ab;
        f.mEditor->mode = static_cast<std::int16_t>(c.mode);
        std::int32_t x = 0, lower = 0, upper = 0;
        ME_CaretLine(x, lower, upper);
        EXPECT_EQ(x, c.x) << c.mode;
        EXPECT_EQ(lower, c.lower) << c.mode;
        EXPECT_EQ(upper, top) << c.mode;
    }
    f.mEditor->mode = 7;
    // An empty selection, with start and end equal, is a caret inside the name's text; 1 stands
    // after the a, 7 pixels from the left edge.
    f.mEditor->selStart = f.mEditor->selEnd = 1;
    std::int32_t x = 0, lower = 0, upper = 0;
    ME_CaretLine(x, lower, upper);
    EXPECT_EQ(x, left + kChar14) << "a text caret after the first character";
}

} // namespace
