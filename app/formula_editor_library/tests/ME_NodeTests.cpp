// ME_NodeTests.cpp: the element and symbol tables and the tree primitives.
#include "app/formula_editor_library/ME_Node.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// The new node takes over both children, so freeing the root frees them too. A null argument
// leaves an empty slot, which the equality test makes use of.
ME_Node* Sum(ME_Node* a, ME_Node* b) {
    return ME_NewBinary(ME_KIND_plus, a, b);
}
// Text in double quotes gives a quoted literal instead of a plain name.
ME_Node* Name(const char* text) {
    return ME_NewIdentifier(text);
}

// Checks the links that the tree primitives must keep: count equals the size of children, and each
// child knows its parent and its own index. An empty slot counts as a failure, so it doesn't suit
// trees with null children. A failed ASSERT ends just the current level of the recursion.
void ExpectLinked(const ME_Node* node) {
    ASSERT_EQ(static_cast<std::size_t>(node->count), node->children.size());
    for (int i = 0; i < node->count; ++i) {
        const ME_Node* child = node->children[static_cast<std::size_t>(i)];
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent, node);
        EXPECT_EQ(child->index, i);
        ExpectLinked(child);
    }
}

TEST(ME_ElementTable, NamesKindsAndSyntax) {
    // A set drops repeats, so two table entries with one name would make its size fall short of
    // the expected count.
    std::set<std::string> names;
    for (const ME_ElementInfo& info : ME_elementTable)
        names.insert(info.name);
    EXPECT_EQ(names.size(), 153u) << "element names are distinct";

    struct Case {
        const char* name;
        int kind;
        int syntaxClass;
        int arity;
        std::uint32_t glyph;
    };
    // The kinds are written as plain numbers instead of ME_KIND_ constants, so inserting an
    // element in the middle of the enumeration makes these cases fail.
    const Case cases[] = {
        {"num", 4096, 6, 0, 0},        {"prompt", 4097, 6, 0, 0},
        {"string", 4100, 6, 0, 0},     {"matrix", 4104, 0, 9, 0},
        {"times", 4107, 5, 9, 0x9501}, {"plus", 4109, 5, 9, 0x2b01},
        {"comma", 4111, 5, 9, 0x2c00}, {"cdot", 4147, 5, 9, 0x9500},
        {"fact", 4149, 2, 1, 0x2101},  {"minus", 4154, 3, 1, 0x2d00},
        {"sgn", 4179, 3, 1, 0},        {"log", 4180, 3, 9, 0},
        {"sqrt", 4181, 3, 9, 0},       {"semicolon", 4200, 3, 1, 0x3b01},
        {"int", 4205, 3, 9, 0xf200},   {"id", 4213, 4, 1, 0},
        {"over", 4220, 1, 2, 0xa400},  {"sn", 4222, 1, 2, 0},
        {"customfxn", 4240, 3, 1, 0},  {"aggfxn", 4241, 3, 0, 0},
        {"if", 4242, 4, 3, 0},         {"switch", 4243, 4, 9, 0},
        {"fxnlike", 4248, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up both ways, name to kind and kind to name, so that the two directions can't
        // drift apart.
        EXPECT_EQ(ME_ElementKindByName(c.name), c.kind);
        EXPECT_STREQ(ME_ElementName(c.kind), c.name);
        EXPECT_EQ(ME_SyntaxClassOf(c.kind), c.syntaxClass);
        EXPECT_EQ(ME_ArityOf(c.kind), c.arity);
        EXPECT_EQ(ME_GetElementInfo(c.kind).glyph, c.glyph);
    }
    // A result of 0 means that no element has the name; the empty string gives it too.
    EXPECT_EQ(ME_ElementKindByName("Sin"), 0) << "names are case-sensitive";
    EXPECT_EQ(ME_ElementKindByName("PLUS"), 0);
    EXPECT_EQ(ME_ElementKindByName(""), 0);
    // These two names differ only in the case of their first letter and have different glyphs,
    // which is why a lookup must not ignore case.
    EXPECT_EQ(ME_GetElementInfo(ME_KIND_Leftarrow).glyph, 0xdc00u);
    EXPECT_EQ(ME_GetElementInfo(ME_KIND_leftarrow).glyph, 0xac00u);
}

TEST(ME_SymbolTable, CodesAndNames) {
    EXPECT_STREQ(ME_SymbolName(0x1312), "pi");
    EXPECT_EQ(ME_SymbolCodeByName("pi"), ME_SYMBOL_PI);
    EXPECT_STREQ(ME_SymbolName(0x1300), "alpha");
    EXPECT_STREQ(ME_SymbolName(0x1332), "degree");
    EXPECT_EQ(ME_symbolTable[0x26].glyph, 0xa500u) << "infty";
    // One past the code of degree: a code without a symbol gives a null name, while an unknown
    // name gives code 0.
    EXPECT_EQ(ME_SymbolName(0x1333), nullptr);
    EXPECT_EQ(ME_SymbolCodeByName("Alpha"), 0);
}

TEST(ME_Tree, DetachChildOfTwoCollapsesIntoTheOtherTerm) {
    ME_Node* y = Name("y");
    ME_Node* sum = Sum(Name("x"), y);
    ME_Node* root = ME_NewUnary(ME_KIND_id, sum);
    // Fetched before the detach, because afterwards the sum's record holds the other term and no
    // longer leads to x.
    ME_Node* x = sum->children[0];

    // A sum of one term makes no sense, so the remaining term's content moves into the sum's own
    // record. Pointers to the sum stay valid and now mean y; the old pointer y is not used again.
    ME_DetachChild(sum, 0);
    EXPECT_EQ(root->children[0], sum) << "the record stays in place";
    EXPECT_EQ(sum->kind, ME_KIND_string);
    EXPECT_EQ(sum->name, "y");
    EXPECT_EQ(sum->parent, root);
    EXPECT_EQ(x->parent, nullptr);
    // A detached child belongs to the caller, who must free it; it is no longer reached from root.
    ME_FreeNode(x);

    // Three terms: the child is only removed, the rest renumbered.
    ME_Node* three = ME_NewTernary(ME_KIND_plus, Name("a"), Name("b"), Name("c"));
    // Unlike the detach above, this hands nothing back to free. With two terms left the sum stays
    // a sum.
    ME_DeleteChild(three, 0);
    EXPECT_EQ(three->kind, ME_KIND_plus);
    ASSERT_EQ(three->count, 2);
    EXPECT_EQ(three->children[0]->name, "b");
    ExpectLinked(three);
    ME_FreeNode(three);
    ME_FreeNode(root);
}

TEST(ME_Tree, SpliceFlattensAndRefusesMoreThanTenThousandChildren) {
    ME_Node* inner = Sum(Name("b"), Name("c"));
    ME_Node* outer = ME_NewTernary(ME_KIND_plus, Name("a"), inner, Name("d"));
    // The inner sum gives way to its own terms: 3 - 1 + 2 = 4 children, in their old order. The
    // pointer inner must not be used after this.
    EXPECT_TRUE(ME_SpliceChild(outer, 1));
    ASSERT_EQ(outer->count, 4);
    const char* expected[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(outer->children[static_cast<std::size_t>(i)]->name, expected[i]);
    ExpectLinked(outer);
    ME_FreeNode(outer);

    // 9,998 + 3 children would make 10,001 (one child replaced by three).
    ME_Node* big = ME_NewNode(ME_KIND_plus, 9999);
    // The slots are filled directly, so these children have no parent or index yet; the loop
    // further down sets them once child 0 has been exchanged.
    for (int i = 0; i < 9999; ++i)
        big->children[static_cast<std::size_t>(i)] = ME_NewNumber(i);
    ME_Node* three = ME_NewTernary(ME_KIND_plus, ME_NewNumber(1), ME_NewNumber(2), ME_NewNumber(3));
    // The number in slot 0 is freed before the slot is overwritten, since nothing else would point
    // to it any more.
    ME_FreeNode(big->children[0]);
    big->children[0] = three;
    for (int i = 0; i < big->count; ++i) {
        big->children[static_cast<std::size_t>(i)]->parent = big;
        big->children[static_cast<std::size_t>(i)]->index = static_cast<std::int16_t>(i);
    }
    // 9,999 - 1 + 3 = 10,001 is one too many. A refused splice must leave the tree as it was: same
    // count, same child in place.
    EXPECT_FALSE(ME_SpliceChild(big, 0));
    EXPECT_EQ(big->count, 9999);
    EXPECT_EQ(big->children[0], three);
    // One child fewer leaves room for exactly 10,000.
    ME_DropChild(big, 1);
    EXPECT_TRUE(ME_SpliceChild(big, 0));
    EXPECT_EQ(big->count, 10000);
    ME_FreeNode(big);
}

TEST(ME_Tree, CountedCopyGivesTheNodesItMade) {
    // Starts without slots and appends to the vector directly, so count and the children's links
    // are behind until ME_Renumber has gone over them from index 0.
    ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
    for (int i = 0; i < 300; ++i)
        sum->children.push_back(ME_NewBinary(ME_KIND_power, Name("x"), ME_NewNumber(i)));
    ME_Renumber(sum, 0);
    // A single leaf, a power of three nodes, and the whole sum of 1 + 300 * 3 = 901. The first two
    // have a parent, which their copies must not take over.
    const ME_Node* const trees[] = {sum->children[0]->children[0], sum->children[7], sum};
    for (const ME_Node* tree : trees) {
        // Starts at -1, a number no count can have, so a call that left it unset would show up.
        long nodes = -1;
        ME_Node* copy = ME_CopyTreeCounted(tree, nodes);
        EXPECT_EQ(nodes, ME_CountNodes(tree));
        EXPECT_TRUE(ME_TreesEqual(tree, copy));
        EXPECT_EQ(copy->parent, nullptr);
        ExpectLinked(copy);
        ME_FreeNode(copy);
    }
    long nodes = -1;
    // A null tree gives a null copy and still sets the count, to 0.
    EXPECT_EQ(ME_CopyTreeCounted(nullptr, nodes), nullptr);
    EXPECT_EQ(nodes, 0);
    ME_FreeNode(sum);
}

TEST(ME_Tree, CopyDropsLayoutUnlessAsked) {
    ME_Node* x = Name("x");
    x->userX = 65536;
    x->userY = -3;
    x->marginLeft = 4;
    x->marginBottom = 5;
    x->alignMark = 1;
    x->variant = 2;
    x->breakMark = 3;
    x->width = 100;
    // x sits two levels down, so the copies show that layout fields are dropped or kept throughout
    // the tree and not just at its root.
    ME_Node* call = ME_NewUnary(ME_KIND_customfxn, ME_NewUnary(ME_KIND_id, x));
    // With an id of -1 the function is known by its name alone, so both copies depend on
    // functionName being carried over.
    call->functionId = -1;
    call->functionName = "frobnicate";
    call->equalRows = 1;

    ME_Node* plain = ME_CopyTree(call);
    ME_Node* layout = ME_CopyTreeWithLayout(call);
    const ME_Node* plainX = plain->children[0]->children[0];
    const ME_Node* layoutX = layout->children[0]->children[0];
    EXPECT_EQ(plain->functionName, "frobnicate");
    EXPECT_EQ(plain->functionId, -1);
    EXPECT_EQ(plainX->name, "x");
    // The variant and the break mark survive a plain copy; the user offsets, margins, alignment
    // mark and equal rows don't.
    EXPECT_EQ(plainX->variant, 2);
    EXPECT_EQ(plainX->breakMark, 3);
    EXPECT_EQ(plainX->userX, 0);
    EXPECT_EQ(plainX->userY, 0);
    EXPECT_EQ(plainX->marginLeft, 0);
    EXPECT_EQ(plainX->alignMark, 0);
    EXPECT_EQ(plainX->width, 0);
    EXPECT_EQ(plain->equalRows, 0);
    EXPECT_EQ(layoutX->userX, 65536);
    EXPECT_EQ(layoutX->userY, -3);
    EXPECT_EQ(layoutX->marginLeft, 4);
    EXPECT_EQ(layoutX->marginBottom, 5);
    EXPECT_EQ(layoutX->alignMark, 1);
    EXPECT_EQ(layoutX->width, 0) << "the layout box is never copied";
    EXPECT_EQ(layout->equalRows, 1);
    EXPECT_EQ(plain->parent, nullptr);
    ExpectLinked(plain);
    // Equality passes although the two trees differ in offsets, margins and marks: those fields
    // take no part in the comparison.
    EXPECT_TRUE(ME_TreesEqual(call, plain));
    ME_FreeNode(call);
    ME_FreeNode(plain);
    ME_FreeNode(layout);
}

TEST(ME_Tree, EqualityComparesValuesNamesAndFunctions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        ME_Node* a;
        ME_Node* b;
        bool equal;
    };
    auto call = [](int id, const char* name) {
        ME_Node* node = ME_NewUnary(ME_KIND_customfxn, Name("x"));
        node->functionId = id;
        node->functionName = name;
        return node;
    };
    ME_Node* literal = Name("\"x\"");
    // Null slots on both sides count as equal, and the comparison goes on with the next child: the
    // last two cases differ only in what follows the empty slot. NaN is unequal even to itself, as
    // in plain floating-point comparison.
    Case cases[] = {
        {"same sum", Sum(ME_NewNumber(1), Name("x")), Sum(ME_NewNumber(1), Name("x")), true},
        {"other value", ME_NewNumber(1), ME_NewNumber(2), false},
        {"NaN", ME_NewNumber(nan), ME_NewNumber(nan), false},
        {"other name", Name("x"), Name("y"), false},
        {"name and literal", Name("x"), literal, false},
        {"other kind", Sum(Name("a"), Name("b")), ME_NewBinary(ME_KIND_times, Name("a"), Name("b")), false},
        {"other count", Sum(Name("a"), Name("b")),
         ME_NewTernary(ME_KIND_plus, Name("a"), Name("b"), Name("c")), false},
        {"char style", ME_NewChar('a'), ME_NewChar('a'), false},
        {"same function", call(3, ""), call(3, ""), true},
        {"other function", call(0, ""), call(3, ""), false},
        {"other unknown name", call(-1, "f"), call(-1, "g"), false},
        {"empty slots, then other names", Sum(nullptr, Name("x")), Sum(nullptr, Name("y")), false},
        {"empty slots, then same names", Sum(nullptr, Name("x")), Sum(nullptr, Name("x")), true},
    };
    // Index 7 is the "char style" case, counted from 0. A case added before it shifts the index,
    // and the style would then be set on the wrong tree.
    cases[7].b->charStyle = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT rather than ASSERT lets the loop go on after a failure, so the trees of this and
        // the later cases are still freed.
        EXPECT_EQ(ME_TreesEqual(c.a, c.b), c.equal);
        ME_FreeNode(c.a);
        ME_FreeNode(c.b);
    }
}

TEST(ME_Tree, WalksAndQueries) {
    // (a + b) * pi
    ME_Node* a = Name("a");
    ME_Node* b = Name("b");
    ME_Node* pi = ME_NewChar(ME_SYMBOL_PI);
    ME_Node* sum = Sum(a, b);
    // The parentheses are a node of their own: times holds id and pi, id holds the sum, and the
    // sum holds a and b. That makes the six nodes counted below.
    ME_Node* root = ME_NewBinary(ME_KIND_times, ME_NewUnary(ME_KIND_id, sum), pi);

    EXPECT_EQ(ME_FirstLeaf(root), a);
    EXPECT_EQ(ME_LastLeaf(root), pi);
    EXPECT_EQ(ME_NextAfter(a), b);
    // b is the last child of its sum and the sum the only child of id, so the walk climbs two
    // levels before it finds a next sibling.
    EXPECT_EQ(ME_NextAfter(b), pi);
    EXPECT_EQ(ME_NextAfter(pi), nullptr);
    // Going back stops at the sibling itself, the parentheses, and does not descend to its last
    // leaf b.
    EXPECT_EQ(ME_PreviousBefore(pi), root->children[0]);
    EXPECT_EQ(ME_PreviousBefore(a), nullptr);
    EXPECT_EQ(ME_CountNodes(root), 6);
    EXPECT_TRUE(ME_IsAncestor(root, b));
    // A node counts as its own ancestor, so a caller that needs a strict one has to test for
    // equality as well.
    EXPECT_TRUE(ME_IsAncestor(b, b));
    EXPECT_FALSE(ME_IsAncestor(b, root));
    EXPECT_EQ(ME_CommonAncestor(a, b), sum);
    EXPECT_EQ(ME_CommonAncestor(a, pi), root);
    EXPECT_EQ(ME_ChildIndexOnPath(root, b), 0);
    EXPECT_EQ(ME_ChildIndexOnPath(root, pi), 1);
    // pi is not below the sum, and -1 says so.
    EXPECT_EQ(ME_ChildIndexOnPath(sum, pi), -1);
    EXPECT_TRUE(ME_ContainsChar(root, ME_SYMBOL_PI));
    EXPECT_FALSE(ME_ContainsChar(root, 'a')) << "identifiers are not characters";

    ME_RenameIdentifiers(root, "a", "height");
    EXPECT_EQ(a->name, "height");
    EXPECT_EQ(b->name, "b");

    ME_StripParentheses(root);
    // Read through root again and not through sum, because the parentheses' place now holds the
    // sum's content. The leaf a keeps its record and is linked to its new parent.
    EXPECT_EQ(root->children[0]->kind, ME_KIND_plus);
    EXPECT_EQ(root->children[0]->children[0], a);
    ExpectLinked(root);
    ME_FreeNode(root);
}

TEST(ME_Tree, StripParenthesesRepeatsAndReplaceKeepsThePlace) {
    ME_Node* x = Name("x");
    ME_Node* root = ME_NewUnary(ME_KIND_id, ME_NewUnary(ME_KIND_id, x));
    // Here the root itself is a parenthesis, twice over. The name moves up into the root's record,
    // so root stays valid for the caller, while x is not used again.
    ME_StripParentheses(root);
    EXPECT_EQ(root->kind, ME_KIND_string);
    EXPECT_EQ(root->name, "x");
    EXPECT_EQ(root->count, 0);
    ME_FreeNode(root);

    ME_Node* slot = ME_NewPrompt(nullptr, 0);
    ME_Node* sum = ME_NewBinary(ME_KIND_plus, ME_NewNumber(1), slot);
    slot->userX = 7;
    // The new node comes first, the old one second. The old record stays in the tree and takes
    // over the new content, so slot remains valid and keeps its index and its userX of 7.
    ME_ReplaceNode(ME_NewNumber(2), slot);
    EXPECT_EQ(sum->children[1], slot);
    EXPECT_EQ(slot->kind, ME_KIND_num);
    EXPECT_EQ(slot->number->value, 2);
    EXPECT_EQ(slot->userX, 7) << "the old node keeps its user adjustments";
    EXPECT_EQ(slot->index, 1);

    // Inserts at index 0 and moves the two terms up by one, which ExpectLinked checks through
    // their indices.
    ME_InsertPrompt(sum, 0);
    ASSERT_EQ(sum->count, 3);
    EXPECT_EQ(sum->children[0]->kind, ME_KIND_prompt);
    EXPECT_EQ(sum->children[0]->functionId, -1);
    ExpectLinked(sum);
    ME_FreeNode(sum);
}

TEST(ME_Tree, IdentifiersFromTextAndCharacters) {
    ME_Node* plain = ME_NewIdentifier("abc");
    ME_Node* literal = ME_NewIdentifier("\"abc\"");
    // A lone quote character starts an empty literal: the name is empty and quoted is set, where q
    // gives a one-letter name.
    ME_Node* quote = ME_NewIdentifierFromChar('"');
    ME_Node* letter = ME_NewIdentifierFromChar('q');
    EXPECT_EQ(plain->name, "abc");
    EXPECT_EQ(plain->quoted, 0);
    EXPECT_EQ(plain->font, 1);
    EXPECT_EQ(literal->name, "abc");
    EXPECT_EQ(literal->quoted, 1);
    EXPECT_EQ(quote->name, "");
    EXPECT_EQ(quote->quoted, 1);
    EXPECT_EQ(letter->name, "q");
    for (ME_Node* node : {plain, literal, quote, letter})
        ME_FreeNode(node);
}

TEST(ME_Numbers, WholeNumbersAreWrittenAsGeneralFormatWritesThem) {
    // The values lie around the points where the general format changes. At precision 8, 99999999
    // is written in full while 100000000 becomes 1e+08. Negative zero, fractions, infinity and NaN
    // are there because they can't go through a plain integer conversion.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -7.0,
                             12345678.0,
                             99999999.0,
                             100000000.0,
                             -99999999.0,
                             123456789.0,
                             1e16,
                             9999999999999999.0,
                             1e17,
                             123456789012345678.0,
                             0.5,
                             -2.5,
                             1e-5,
                             3.0e20,
                             std::numeric_limits<double>::infinity(),
                             std::nan("")};
    for (int precision : {1, 2, 6, 8, 16, 17}) {
        for (double value : values) {
            char expected[64];
            // The C library's own output is the reference, with the precision passed for the star.
            // 17 digits with sign, point and exponent fit easily into 64 characters.
            std::snprintf(expected, sizeof expected, "%.*g", precision, value);
            EXPECT_EQ(ME_FormatGeneral(value, precision), expected) << value << " at " << precision;
        }
    }
    EXPECT_EQ(ME_FormatDisplayValue(-0.0), "-0");
    // The display value has 8 significant digits: 1.23456789 is rounded to 1.2345679, and the
    // exponent 8 is too large for the whole-number form.
    EXPECT_EQ(ME_FormatDisplayValue(123456789.0), "1.2345679e+08");
}

} // namespace
