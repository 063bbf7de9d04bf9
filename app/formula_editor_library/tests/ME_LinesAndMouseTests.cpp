// ME_LinesAndMouseTests.cpp: display lines, and the caret and selection that clicks, drags and Shift+arrows
// make, with fake metrics.
#include "ME_FakeDevice.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_LineBreaks.h"
#include "app/formula_editor_library/ME_Selection.h"
#include "app/formula_editor_library/ME_Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// One pixel in 16.16 fixed point. Layout coordinates and ME_Point values are in this unit, so a
// shift right by 16 gives whole pixels, while window, caret and inverted-rectangle values are
// whole pixels already.
constexpr std::int32_t kPx = 65536;

// Gives the editor's text form of an unquoted name: Id("a") is string[(**)"a"].
std::string Id(const std::string& iName) {
    return "string[(**)\"" + iName + "\"]";
}

// Builds the text of an element from its children's texts: Node("plus", {Id("a"), Id("b")}) gives
// plus[string[(**)"a"],string[(**)"b"]]. An empty list gives a bare pair of brackets.
std::string Node(const std::string& iElement, std::initializer_list<std::string> iChildren) {
    std::string text = iElement + "[";
    bool first = true;
    for (const std::string& child : iChildren) {
        text += (first ? "" : ",") + child;
        first = false;
    }
    return text + "]";
}

// Goes through at(), so an index outside the children, or a negative one that the cast turns into
// a huge value, throws instead of reading past the vector.
ME_Node* Child(const ME_Node* iNode, int i) {
    return iNode->children.at(static_cast<std::size_t>(i));
}

/// The middle of a node's box, or a point at a fraction of its width.
ME_Point Inside(const ME_Node* iNode, double iAcross = 0.5) {
    // ME_Point takes v before h, the reverse of the usual x, y order. A fraction of 0 is the box's
    // left edge and 1 its right edge; the height is the middle in either case.
    const ME_Rect32 r = ME_NodeRect(iNode);
    return ME_Point{(r.top + r.bottom) / 2, r.left + static_cast<std::int32_t>((r.right - r.left) * iAcross)};
}

std::vector<std::int32_t> Starts(const ME_Editor* iEditor) {
    std::vector<std::int32_t> starts;
    for (const ME_LineRecord& line : iEditor->lines)
        starts.push_back(line.startX);
    return starts;
}

// The tests write breakMark straight into nodes, so the tree is invalidated from the root first;
// ME_Layout then works the lines out anew with the new mark.
void Relayout(ME_Editor* iEditor) {
    ME_Invalidate(iEditor->root);
    ME_Layout();
}

TEST(ME_Lines, BreakMarksAndWrapping) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    // One line maps identically.
    f.Set(Node("plus", {Id("a"), Id("b"), Id("c")}));
    EXPECT_EQ(e->lineCount, 1);
    ME_Point p{5 * kPx, 30 * kPx};
    ME_ToDisplayPoint(p);
    EXPECT_EQ(p.h, 30 * kPx);
    EXPECT_EQ(p.v, 5 * kPx);
    // The height of one unbroken line, kept as the unit for the heights and offsets of the broken
    // layout below.
    const std::int32_t single = ME_TotalHeight(e);
    // Mark 3 breaks before and after the node: three lines, three line heights.
    ME_Node* b = Child(e->root, 1);
    b->breakMark = 3;
    Relayout(e);
    // Mark 3 on b cuts at both its edges: the first line holds what is left of b, the second b
    // alone, the third starts at b's right edge.
    EXPECT_EQ(Starts(e), (std::vector<std::int32_t>{0, b->left, b->left + b->width}));
    EXPECT_EQ(ME_TotalHeight(e), 3 * single);
    // Breaking changes the height but not this width, which stays that of the expression laid out
    // on one line.
    EXPECT_EQ(ME_TotalWidth(e), e->root->width);
    EXPECT_EQ(e->lines[2].offsetY, 2 * single);
    // Inverse mapping on every line.
    for (std::int32_t x : {2 * kPx, b->left + kPx, b->left + b->width + 3 * kPx}) {
        ME_Point point{4 * kPx, x};
        ME_ToDisplayPoint(point);
        ME_FromDisplayPoint(point);
        EXPECT_EQ(point.h, x);
        EXPECT_EQ(point.v, 4 * kPx);
    }
    // A mark under a root does nothing.
    f.Set(Node("plus", {Id("a"), Node("sqrt", {Node("plus", {Id("b"), Id("c")})})}));
    // The path leads from the sum to the root sign, to the sum under it, to b. The line count
    // stays 1 because the mark lies inside the root sign.
    Child(Child(Child(e->root, 1), 0), 0)->breakMark = 1;
    Relayout(e);
    EXPECT_EQ(e->lineCount, 1);
    // Two marks at one x: an empty line between them.
    f.Set(Node("plus", {Id("a"), Node("times", {Id("b"), Id("c")})}));
    ME_Node* product = Child(e->root, 1);
    product->breakMark = 2;
    // Mark 2 breaks before a node, and a product and its first factor begin at the same x. Both
    // breaks therefore fall on product->left, and the line between them has no width.
    Child(product, 0)->breakMark = 2;
    Relayout(e);
    EXPECT_EQ(Starts(e), (std::vector<std::int32_t>{0, product->left, product->left}));
}

TEST(ME_Lines, ALineWithoutACandidateBeforeTheLimitBreaksLater) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    // At 7 pixels a character the 20 letters take about 140 pixels, far more than the 50 allowed,
    // and a name offers no break inside itself.
    f.Set(Node("plus", {Id("a"), Id("abcdefghijklmnopqrst"), Id("c")}));
    ME_SetWrapWidth(e, 50);
    Relayout(e);
    const ME_Node* a = Child(e->root, 0);
    const ME_Node* longName = Child(e->root, 1);
    // The breaks come right after a and right after the long name, so the name stands alone on the
    // second line and runs over the limit.
    EXPECT_EQ(Starts(e), (std::vector<std::int32_t>{0, a->left + a->width, longName->left + longName->width}));
    EXPECT_GT(e->widestLine, 50 * kPx) << "the long line stays wider than the wrap width";
    // A wrap width of 0 with a break mark: the lines after the mark break at their candidates beyond
    // their starts, never at a start itself (which would add empty lines without end).
    ME_SetWrapWidth(e, 0);
    Child(e->root, 0)->breakMark = 1;
    Relayout(e);
    EXPECT_GE(e->lineCount, 2);
    // The upper limit is what shows that the search for breaks moves forward: a break taken at a
    // line's own start would leave the next line at the same x.
    EXPECT_LE(e->lineCount, 4) << "one line per candidate at most";
}

/// A window of a fixed height that records its caret.
class FakeWindow final : public ME_Window {
public:
    // Answers from mHeight, so a test can change the window's height between two calls without
    // making a new window.
    std::int32_t GetClientHeight() const override { return mHeight; }
    bool HasFocus() const override { return true; }
    // Keeps the last caret only. mShown stays true until DestroyCaret, so a test that reads it
    // after several calls relies on the caret being destroyed when a highlight takes its place.
    void ShowCaretAt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight) override {
        mCaret = {iX, iY, iWidth, iHeight};
        mShown = true;
    }
    void DestroyCaret() override { mShown = false; }

    // The figures in the scrolling test are worked out from this 100; tests that need another
    // height set the field themselves.
    std::int32_t mHeight = 100;
    bool mShown = false;
    struct {
        std::int32_t x, y, width, height;
    } mCaret{};
};

TEST(ME_Mouse, ClicksOnNumbersAndNames) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    f.Set(Node("plus", {"num[1234,\"1234\"]", Id("abcd"), "string[(**)q\"xy\"]"}));
    const ME_Node* number = Child(e->root, 0);
    const ME_Node* name = Child(e->root, 1);
    const ME_Node* quoted = Child(e->root, 2);
    // across is the fraction of the node's width at which the click falls. A position of -1 means
    // that selStart is not checked, as in the cases that end in mode 3 or 4.
    struct SCase {
        const ME_Node* node;
        double across;
        int mode;
        int position;
    };
    // Mode 4 is the caret before a node, 3 the caret after it, 7 a text position inside a name.
    // With 7-pixel letters abcd is about 28 wide, so 0.45 falls near 12.6; the closest letter
    // boundary is at 14, which is position 2.
    const SCase cases[] = {
        {number, 0.2, 4, -1},  {number, 0.8, 3, -1}, // the halves of a number
        {name, 0.0, 4, -1},    {name, 0.45, 7, 2},   // before the name, between b and c
        {name, 0.97, 3, -1},   {quoted, 0.15, 7, 0}, // inside the quotes
    };
    for (const SCase& c : cases) {
        ME_ClickAt(Inside(c.node, c.across));
        EXPECT_EQ(e->current, c.node) << c.across;
        EXPECT_EQ(e->mode, c.mode) << c.across;
        if (c.position >= 0) {
            EXPECT_EQ(e->selStart, c.position) << c.across;
        }
    }
    // A double click in a name stays in mode 7 and takes all its letters, 0 to 4 for abcd. On a
    // number it selects the node as a whole, which is mode 0.
    ME_DoubleClick(Inside(name, 0.45));
    EXPECT_EQ(e->mode, 7);
    EXPECT_EQ(e->selStart, 0);
    EXPECT_EQ(e->selEnd, 4);
    ME_DoubleClick(Inside(number, 0.3));
    EXPECT_EQ(e->current, number);
    EXPECT_EQ(e->mode, 0);
}

TEST(ME_Mouse, DragsSelectRangesOperatorsAndBlocks) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    f.Set(Node("plus", {Id("a"), Id("b"), Id("c"), Id("d")}));
    ME_Node* sum = e->root;
    // The order matters: the click sets the selection the drag starts from, the anchor fixes its
    // first end, and only then does the move to iTo extend it. Each drag begins with a fresh
    // click, so the cases don't build on one another.
    const auto drag = [](ME_Point iFrom, ME_Point iTo) {
        ME_ClickAt(iFrom);
        ME_SetDragAnchor(iFrom);
        ME_DragTo(iTo, true);
    };
    // From the middle of b to the middle of c. The selection moves up to the sum that holds both,
    // and selStart and selEnd are child indices with both ends included.
    drag(Inside(Child(sum, 1)), Inside(Child(sum, 2)));
    EXPECT_EQ(e->current, sum);
    EXPECT_EQ(e->mode, 1);
    EXPECT_EQ(e->selStart, 1);
    EXPECT_EQ(e->selEnd, 2);
    drag(Inside(Child(sum, 0)), Inside(Child(sum, 3)));
    EXPECT_EQ(e->mode, 0) << "from the first term to the last: the whole sum";
    // Both ends in the gap around the second plus select that operator.
    const std::int32_t gapLeft = Child(sum, 1)->left + Child(sum, 1)->width;
    const std::int32_t gapRight = Child(sum, 2)->left;
    // A third and two thirds of the way across the gap, so both points are clear of the terms on
    // either side.
    const ME_Point inGap{Inside(sum).v, gapLeft + (gapRight - gapLeft) / 3};
    const ME_Point alsoInGap{Inside(sum).v, gapLeft + 2 * (gapRight - gapLeft) / 3};
    drag(inGap, alsoInGap);
    EXPECT_EQ(e->mode, 2);
    // An operator is named by the child before it: the second plus follows child 1.
    EXPECT_EQ(e->selStart, 1);
    // Not before a sum's minus.
    f.Set(Node("plus", {Id("a"), Node("minus", {Id("b")})}));
    const ME_Node* a = Child(e->root, 0);
    const ME_Node* minus = Child(e->root, 1);
    const ME_Point gap{Inside(e->root).v, (a->left + a->width + minus->left) / 2};
    // The drag is half a pixel long and stays in the gap. The check below rules out just the
    // operator selection and leaves open what is selected instead.
    drag(gap, ME_Point{gap.v, gap.h + kPx / 2});
    EXPECT_FALSE(e->current == e->root && e->mode == 2) << "the gap before a sum's minus is no operator";
    // A block of matrix cells.
    f.Set("matrix[2,2," + Id("p") + "," + Id("q") + "," + Id("r") + "," + Id("s") + "]");
    drag(Inside(Child(e->root, 0)), Inside(Child(e->root, 3)));
    EXPECT_EQ(e->mode, 6);
    EXPECT_EQ(e->selStart, 0);
    EXPECT_EQ(e->selEnd, 3);
}

TEST(ME_Mouse, ShiftArrowsAndTermDragging) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    f.Set(Node("plus", {Id("a"), Id("b"), Id("c")}));
    // Code 0 selects the node as a whole. Shift+Right (0x27) then grows the selection by one term,
    // which a alone can't hold, so current moves up to the sum with children 0 to 1.
    ME_SetCaret(Child(e->root, 0), 0);
    (void)ME_HandleKey(0x27, ME_kVirtualKey | ME_kShiftKey);
    EXPECT_EQ(e->current, e->root);
    EXPECT_EQ(e->mode, 1);
    EXPECT_EQ(e->selStart, 0);
    EXPECT_EQ(e->selEnd, 1);
    ME_SetCaret(Child(e->root, 2), 0);
    (void)ME_HandleKey(0x25, ME_kVirtualKey | ME_kShiftKey);
    EXPECT_EQ(e->mode, 1);
    EXPECT_EQ(e->selStart, 1);
    EXPECT_EQ(e->selEnd, 2);
    // In a name, from the text caret: after the name its last letter, before it its first, inside it the
    // letter before the caret.
    f.Set(Node("plus", {Id("abcd"), Id("y")}));
    // mPosition of -1 means that the caret is set through ME_SetCaret with mCode; otherwise it is
    // a text position written straight into the editor. mFrom and mTo are the ends of the expected
    // letter range.
    struct SName {
        std::int16_t mCode;
        int mPosition;
        std::int16_t mKey;
        int mFrom;
        // In abcd, Shift+Left (0x25) from after the name covers 4 to 3, the d; Shift+Right from
        // before it covers 0 to 1, the a; Shift+Left from position 2 covers 2 to 1, the b.
        int mTo;
    } const names[] = {{3, -1, 0x25, 4, 3}, {4, -1, 0x27, 0, 1}, {7, 2, 0x25, 2, 1}};
    for (const SName& n : names) {
        ME_Node* name = Child(e->root, 0);
        if (n.mPosition < 0) {
            ME_SetCaret(name, n.mCode);
        } else {
            e->current = name;
            e->mode = 7;
            // Equal ends in mode 7 are a plain text caret; the key press then pulls them apart.
            e->selStart = e->selEnd = static_cast<std::int16_t>(n.mPosition);
        }
        (void)ME_HandleKey(n.mKey, ME_kVirtualKey | ME_kShiftKey);
        EXPECT_EQ(e->current, name) << n.mCode;
        EXPECT_EQ(e->mode, 7) << n.mCode;
        // The ends are compared as a smaller and a larger one, so the test doesn't fix which of
        // them moves with the key.
        EXPECT_EQ(std::min(e->selStart, e->selEnd), std::min(n.mFrom, n.mTo)) << n.mCode;
        EXPECT_EQ(std::max(e->selStart, e->selEnd), std::max(n.mFrom, n.mTo)) << n.mCode;
    }
    f.Set(Node("plus", {Id("a"), Id("b"), Id("c")}));
    // Term dragging moves in 12-pixel steps, sideways.
    ME_SetCaret(Child(e->root, 1), 0);
    EXPECT_TRUE(ME_CanMoveTerm());
    const ME_Rect32 box = ME_NodeRect(Child(e->root, 1));
    // Steps are measured sideways from this point. Starting it at the box's left edge makes the 10
    // and 13 pixels below the true distances.
    ME_View().lastTermDrag = ME_Point{0, box.left};
    EXPECT_FALSE(ME_DragTerm(ME_Point{box.top, box.left - 10 * kPx})) << "not 12 pixels yet";
    EXPECT_TRUE(ME_DragTerm(ME_Point{box.top, box.left - 13 * kPx}));
    // An accepted step moves the reference point to the mouse, so the next 12 pixels count from
    // there.
    EXPECT_EQ(ME_View().lastTermDrag.h, box.left - 13 * kPx);
    EXPECT_EQ(f.Text(), Node("plus", {Id("b"), Id("a"), Id("c")})) << "b moved one place left";
    // Sideways this is just 1 pixel from the last accepted point, while it is 40 pixels down from
    // the box's top.
    EXPECT_FALSE(ME_DragTerm(ME_Point{box.top + 40 * kPx, box.left - 14 * kPx})) << "vertical moves do nothing";
    ME_SetCaret(e->root, 0);
    EXPECT_FALSE(ME_CanMoveTerm()) << "the root is no term";
}

TEST(ME_Mouse, HighlightCaretScrollingAndClamping) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    f.Set(Node("plus", {Id("abc"), Id("d"), Id("e")}));
    ME_Node* abc = Child(e->root, 0);
    ME_Rect32 main;
    ME_Rect32 second;
    // Mode 1: from the first selected child's left to the last one's right.
    e->current = e->root;
    e->mode = 1;
    e->selStart = 1;
    e->selEnd = 2;
    ME_GetSelectionRects(main, second);
    EXPECT_EQ(main.left, Child(e->root, 1)->left);
    EXPECT_EQ(main.right, Child(e->root, 2)->left + Child(e->root, 2)->width);
    // Mode 2: the gap of the operator.
    e->mode = 2;
    e->selStart = 0;
    ME_GetSelectionRects(main, second);
    EXPECT_EQ(main.left, abc->left + abc->width);
    EXPECT_EQ(main.right, Child(e->root, 1)->left);
    // Mode 7: the selected characters.
    e->current = abc;
    e->mode = 7;
    e->selStart = 1;
    e->selEnd = 3;
    ME_GetSelectionRects(main, second);
    // In mode 7 the ends are boundaries between letters: 1 to 3 covers the b and c of abc, from 7
    // to 21 pixels past the name's left.
    EXPECT_EQ(main.left, abc->left + 7 * kPx);
    EXPECT_EQ(main.right, abc->left + 3 * 7 * kPx);
    FakeWindow window;
    // Emptied first, so that the inversions counted afterwards come from this one call.
    f.mDevice.Clear();
    ME_ShowSelection(window);
    ASSERT_EQ(f.mDevice.mInverted.size(), 1u);
    EXPECT_EQ(f.mDevice.mInverted[0].x0, main.left >> 16);
    EXPECT_FALSE(window.mShown) << "a highlight, no caret";
    // A caret after abc: a one-pixel caret, no highlight.
    ME_SetCaret(abc, 3);
    f.mDevice.Clear();
    ME_ShowSelection(window);
    EXPECT_TRUE(f.mDevice.mInverted.empty());
    ASSERT_TRUE(window.mShown);
    EXPECT_EQ(window.mCaret.width, 1);
    // The caret is drawn on the last pixel column inside the node, not on the first one beyond it,
    // hence the -1.
    EXPECT_EQ(window.mCaret.x, ((abc->left + abc->width) >> 16) - 1);
    // Scrolling keeps the caret (13 pixels high after a node, 200 pixels down) inside the band 7 pixels in from the
    // window's edges.
    ME_State().originY = 200;
    ME_ScrollToCaret(window);
    // The band is 100 - 14 = 86 pixels high and begins 7 down. The caret's bottom is at 213, so
    // the scroll is 213 - 7 - 86 = 120, which puts that bottom at 93, 7 above the window's lower
    // edge.
    EXPECT_EQ(ME_View().scrollV, 213 - 7 - (100 - 14));
    ME_ScrollToCaret(window);
    EXPECT_EQ(ME_View().scrollV, 213 - 7 - (100 - 14)) << "a caret in the band needs no scrolling";
    window.mHeight = 10;
    ME_ScrollToCaret(window);
    // A window 10 high leaves a band of 10 - 14 = -4, so the caret is taller by 13 + 4 = 17. Half
    // of that, 8 in whole numbers, is taken off 200, and the scroll becomes 192.
    EXPECT_EQ(ME_View().scrollV, 200 - (13 + 4) / 2) << "a caret taller than the band is centred";
    // Scroll and origin are view state outside the window object, so they go back to 0 before the
    // clamping is checked.
    ME_View().scrollV = 0;
    ME_State().originY = 0;
    // Clamping into the expression's bounds.
    ME_Point clamped;
    // This takes and gives whole pixels, v first: -50 is raised to 0, and 5000 is lowered to the
    // last pixel inside the expression.
    ME_ClampPoint(ME_Point{-50, 5000}, clamped);
    EXPECT_EQ(clamped.v, 0);
    EXPECT_EQ(clamped.h, (ME_TotalWidth(e) >> 16) - 1);
}

TEST(ME_Mouse, TheViewFollowsTheCaretThroughANameWiderThanTheEditor) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    // An editor 100 pixels wide at (10, 20); every character is 7 pixels wide.
    e->frame = e->clip = ME_Rect16{20, 10, 120, 110};
    ME_SetCurrentEditor(e);
    ME_SetWrapWidth(e, 100);
    // 26 letters of 7 pixels make 182, nearly twice the editor's 100, so the name can't be seen
    // whole and the view must scroll sideways to show its end.
    const std::string name = "abcdefghijabcdefghijabcdef";
    f.Type("1+" + name + "+5");
    ASSERT_GT(e->lineCount, 1);
    const ME_Node* identifier = Child(e->root, 1);
    ASSERT_EQ(identifier->kind, ME_KIND_string);
    FakeWindow window;
    window.mHeight = 200;
    struct SStep {
        const char* what;
        std::int32_t key;
        std::uint32_t modifiers;
        std::int32_t fromName; // the caret's x from the drawn name's, or kElsewhere
        bool unscrolled;
    };
    // Marks a step whose caret is not measured against the name. The real offsets are 0 or more,
    // so it can't be mistaken for one.
    constexpr std::int32_t kElsewhere = -1000;
    constexpr std::uint32_t kVk = ME_kVirtualKey;
    const std::int32_t end = static_cast<std::int32_t>(7 * name.size());
    // With end at 182, the caret after the name stands at 181, its last pixel, and one letter in
    // at 175. Typing Q there makes 27 letters and puts the caret at 182; after the longer name it
    // stands at 188. The steps run on from each other, so their order can't be changed.
    const SStep steps[] = {
        {"Left onto the 5", 0x25, kVk, kElsewhere, true},
        {"Left to after the name", 0x25, kVk, end - 1, false},
        {"Left into the name", 0x25, kVk, end - 7, false},
        {"a character typed there", 'Q', 0, end, false},
        {"Left again", 0x25, kVk, end - 7, false},
        {"End", 0x23, kVk, kElsewhere, true},
        {"Left onto the 5 again", 0x25, kVk, kElsewhere, true},
        {"Left to after the longer name", 0x25, kVk, end + 7 - 1, false},
        {"Home", 0x24, kVk, kElsewhere, true},
        {"Right after the 1", 0x27, kVk, kElsewhere, true},
        {"Right before the name", 0x27, kVk, 0, true},
        {"Right into the name", 0x27, kVk, 7, true},
    };
    for (const SStep& step : steps) {
        (void)ME_HandleKey(step.key, step.modifiers);
        ME_Layout();
        f.mDevice.Clear();
        // Drawing comes before the selection is shown, so that the recorded text and the caret can
        // be compared for the same scroll position.
        ME_Draw(&window);
        ME_ShowSelection(window);
        ASSERT_TRUE(window.mShown) << step.what;
        EXPECT_GE(window.mCaret.x, e->clip.left) << step.what;
        EXPECT_LE(window.mCaret.x, e->clip.right) << step.what;
        if (step.unscrolled) {
            EXPECT_EQ(ME_View().scrollH, 0) << step.what << ": the view comes back to the start";
        }
        if (step.fromName == kElsewhere)
            continue;
        // The drawn name is found by its length: with 26 or 27 letters it is the one text here
        // longer than 20 characters.
        const auto drawn = std::find_if(f.mDevice.mTexts.begin(), f.mDevice.mTexts.end(),
                                        [](const ME_FakeDevice::SText& t) { return t.text.size() > 20; });
        ASSERT_NE(drawn, f.mDevice.mTexts.end()) << step.what;
        // Both x values are taken after scrolling, so the scroll cancels out and the difference is
        // the caret's place within the name.
        EXPECT_EQ(window.mCaret.x, drawn->x + step.fromName)
            << step.what << ": the caret stands in the drawn name";
    }
    // A selection at the name's far end is followed too.
    for (std::int32_t key : {0x23, 0x25, 0x25})
        (void)ME_HandleKey(key, kVk);
    (void)ME_HandleKey(0x25, kVk | ME_kShiftKey);
    // End, Left and Left lead to just after the name, as in the steps above, and Shift+Left then
    // selects its last letter, 7 pixels wide.
    ASSERT_TRUE(ME_HasHighlight());
    f.mDevice.Clear();
    ME_Draw(&window);
    ME_ShowSelection(window);
    ASSERT_FALSE(f.mDevice.mInverted.empty());
    const ME_FakeDevice::SLine& inverted = f.mDevice.mInverted.front();
    EXPECT_EQ(inverted.x1 - inverted.x0, 7) << "the last character";
    EXPECT_GE(inverted.x0, e->clip.left);
    EXPECT_LE(inverted.x1, e->clip.right);
}

TEST(ME_Mouse, TheCaretOfALowerLineIsShownInTheScrolledEditor) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    // An editor 100 pixels wide and 40 high at the window's top, too low for the lines of the sum.
    e->frame = e->clip = ME_Rect16{0, 10, 40, 110};
    ME_SetCurrentEditor(e);
    ME_SetWrapWidth(e, 100);
    std::string sum = "1";
    for (int i = 2; i <= 30; ++i)
        sum += "+" + std::to_string(i);
    f.Type(sum);
    // The scrolling checks mean something only if the lines run well past the clip, here more than
    // three times its height.
    ASSERT_GT(ME_TotalHeight(e) >> 16, 3 * 40);
    FakeWindow window;
    window.mHeight = 40;
    // A failed ASSERT leaves this lambda and not the test, so the calls after it still run.
    const auto show = [&](const char* iWhat) {
        ME_Draw(&window);
        ME_ShowSelection(window);
        ASSERT_TRUE(window.mShown) << iWhat;
        EXPECT_GE(window.mCaret.y, e->clip.top) << iWhat;
        EXPECT_LE(window.mCaret.y + window.mCaret.height, e->clip.bottom) << iWhat;
        // A caret cut off at the clip's edge would also pass the two checks above; the least
        // height of 10 rules that out.
        EXPECT_GE(window.mCaret.height, 10) << iWhat << ": not cut by the clip";
    };
    show("after the last term");
    EXPECT_GT(ME_View().scrollV, 0);
    (void)ME_HandleKey(0x24, ME_kVirtualKey);
    show("Home");
    EXPECT_EQ(ME_View().scrollV, 0);
}

} // namespace

namespace {

TEST(ME_Mouse, HighlightsOfBlocksScriptedFunctionsAndBrokenLines) {
    ME_LayoutFixture f;
    ME_Editor* e = f.mEditor;
    // Mode 6: the bounding box of the selected cells.
    f.Set("matrix[2,2," + Id("p") + "," + Id("qqq") + "," + Id("r") + "," + Id("s") + "]");
    e->current = e->root;
    e->mode = 6;
    // Cells are counted row by row, so 1 and 3 are the right column, qqq above s. The wider qqq
    // may reach further on either side, hence the min and max below.
    e->selStart = 1;
    e->selEnd = 3;
    ME_Rect32 main;
    ME_Rect32 second;
    ME_GetSelectionRects(main, second);
    const ME_Rect32 q = ME_NodeRect(Child(e->root, 1));
    const ME_Rect32 s = ME_NodeRect(Child(e->root, 3));
    EXPECT_EQ(main.top, q.top);
    EXPECT_EQ(main.bottom, s.bottom);
    EXPECT_EQ(main.left, std::min(q.left, s.left));
    EXPECT_EQ(main.right, std::max(q.right, s.right));
    // sin²x selected: the exponent is highlighted too, as a second rectangle up to the function's top.
    f.Set(Node("power", {Node("sin", {Id("x")}), "num[2,\"2\"]"}));
    // The selected node is sin, while the exponent is its sibling under the power. The highlight
    // therefore has to look beyond the selected node to cover it.
    ME_SetCaret(Child(e->root, 0), 0);
    ME_GetSelectionRects(main, second);
    const ME_Rect32 exponent = ME_NodeRect(Child(e->root, 1));
    EXPECT_EQ(second.left, exponent.left);
    EXPECT_EQ(second.bottom, exponent.bottom);
    EXPECT_EQ(second.top, main.top);
    // A range across a line break is inverted in pieces, one per display line.
    f.Set(Node("plus", {Id("a"), Id("b"), Id("c"), Id("d")}));
    // The mark splits the sum into two lines at b, so the selection of children 0 to 3 lies on
    // both of them.
    Child(e->root, 1)->breakMark = 1;
    Relayout(e);
    ASSERT_EQ(e->lineCount, 2);
    e->current = e->root;
    e->mode = 1;
    e->selStart = 0;
    e->selEnd = 3;
    FakeWindow window;
    f.mDevice.Clear();
    ME_ShowSelection(window);
    ASSERT_EQ(f.mDevice.mInverted.size(), 2u);
    EXPECT_GT(f.mDevice.mInverted[1].y0, f.mDevice.mInverted[0].y0) << "the second piece on the second line";
    // A line after a break begins at the display's left edge, so the second piece starts at x 0
    // even though its terms lie further right in the unbroken layout.
    EXPECT_EQ(f.mDevice.mInverted[1].x0, 0);
}

} // namespace
