// ME_TextFormTests.cpp: writing and reading the text form, number normalisation and malformed texts.
#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_SymbolInfo.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Gives the whole text form of a tree as one string, so that a test can compare it with the text
// it read or with a second writing.
std::string Write(const ME_Node* node) {
    std::string text;
    ME_WriteTextTo(text, node);
    return text;
}

/// Every child is linked to its parent and every node has the children its element needs.
void ExpectWellFormed(const ME_Node* node) {
    // ASSERT macros return from the function they stand in, which therefore has to return void. A
    // failure here ends the check of this node only; the caller, also a recursive one, goes on.
    ASSERT_TRUE(ME_IsValidKind(node->kind));
    ASSERT_EQ(static_cast<std::size_t>(node->count), node->children.size());
    const int arity = ME_ArityOf(node->kind);
    // A matrix comes first because its number of children follows from its own rows and columns,
    // not from its kind: 2 by 2 needs 4.
    if (node->kind == ME_KIND_matrix) {
        ASSERT_EQ(node->count, node->rows * node->columns);
    } else if (arity != ME_ARITY_ANY) {
        ASSERT_EQ(node->count, arity) << ME_ElementName(node->kind);
    } else {
        ASSERT_GE(node->count, 1);
    }
    // The tests read number->typed and number->value through this pointer without a further check.
    if (node->kind == ME_KIND_num) {
        ASSERT_NE(node->number, nullptr);
    }
    // The loop may run to count because count was found equal to children.size() above. Both links
    // of a child are checked: parent must be this node, and index its place in children.
    for (int i = 0; i < node->count; ++i) {
        const ME_Node* child = node->children[static_cast<std::size_t>(i)];
        ASSERT_EQ(child->parent, node);
        ASSERT_EQ(child->index, i);
        ExpectWellFormed(child);
    }
}

// Builds an n by n matrix whose cells count up from 0. Matrix(2) gives
// matrix[2,2,num[0,"0"],num[1,"1"],num[2,"2"],num[3,"3"]].
std::string Matrix(int n) {
    std::string text = "matrix[" + std::to_string(n) + "," + std::to_string(n) + ",";
    for (int i = 0; i < n * n; ++i) {
        // The head already ends in a comma, so the first cell gets none.
        if (i > 0)
            text += ",";
        text += "num[" + std::to_string(i) + ",\"" + std::to_string(i) + "\"]";
    }
    return text + "]";
}

// Texts in exactly the form the writer produces, since TextsRoundTrip compares them character by
// character. A text that reading changes belongs in NumbersAreNormalised. The list also seeds
// MutatedTextsNeverBreakTheReader, where a new entry changes which seeds are drawn.
const std::vector<std::string>& RoundTripTexts() {
    static const std::vector<std::string> texts = {
        "plus[num[1,\"1\"],num[2,\"2\"]]",
        "string[(**)\"x\"]",
        "string[g\"x\"]",
        "string[(**)q\"abc\"]",
        "customfxn\"mean\"[id[string[(**)\"x\"]]]",
        "customfxn\"median\"[id[comma[string[(**)\"x\"],num[2,\"2\"]]]]",
        "prompt[]",
        "string[(**)\"a\"\"b\"]",
        "char[pi]",
        "char[pi,3,0,1,0,0]",
        "char[x,1,2,3,1,2]",
        "matrix[2,2,num[1,\"1\"],num[2,\"2\"],num[3,\"3\"],num[4,\"4\"]]",
        Matrix(12),
        "string[(*x65536x*)\"x\"]",
        "plus[(*x1xy-2yi3ia4aw5ws9.5snl6lr7rt8tb9bc1cj2juvA3A*)num[1,\"1\"],num[2,\"2\"]]",
        "times[(*s12sv*)string[(**)\"a\"],power[string[(**)\"b\"],num[2,\"2\"]]]",
        "num[0,\"Infinity\"]",
        "num[0,\"NaN\"]",
        "num[-6.5,\"-6.5\"]",
        "sn[num[1.5,\"1.5\"],num[20,\"20\"]]",
        "indexes[1,1,string[(**)\"x\"],num[2,\"2\"],num[1,\"1\"]]",
        "chem[1,0,1,1,string[(**)\"H\"]]",
        "tensor[5,string[(**)\"T\"],string[(**)\"a\"]]",
        "if[greaterthan[string[(**)\"x\"],num[0,\"0\"]],string[(**)q\"pos\"],string[(**)q\"neg\"]]",
        "switch[string[(**)\"x\"],prompt[],num[1,\"1\"],num[2,\"2\"]]",
        "aggfxn[]",
    };
    return texts;
}

TEST(ME_TextForm, TextsRoundTrip) {
    // Must come before the first node or parse: it starts the library and installs the client that
    // resolves function names such as "mean".
    ME_LibraryFixture library;
    for (const std::string& text : RoundTripTexts()) {
        SCOPED_TRACE(text);
        ME_Node* tree = ME_ParseText(text);
        // A null tree has to end the test here, because the lines below dereference it.
        ASSERT_NE(tree, nullptr);
        ExpectWellFormed(tree);
        // ExpectWellFormed checks the parent of children only, so the root needs its own check.
        EXPECT_EQ(tree->parent, nullptr);
        EXPECT_EQ(Write(tree), text);
        ME_FreeNode(tree);
    }
}

// Starts from nodes built in code instead of from a text, so fields set directly must survive
// writing and reading.
TEST(ME_TextForm, BuiltTreesReadBackEqual) {
    ME_LibraryFixture library;
    // (x' + "lit") / matrix of a decorated alpha and a call, with attributes on several nodes.
    ME_Node* x = ME_NewIdentifier("x");
    x->userX = -65536;
    x->marginRight = 3;
    x->breakMark = 2;
    // The name is given with quotation marks around it. They are not part of the literal's text:
    // the check below expects say "hi", with only the inner marks left.
    ME_Node* literal = ME_NewIdentifier("\"say \"hi\"\"");
    ME_Node* sum = ME_NewBinary(ME_KIND_plus, x, literal);
    sum->alignMark = 4;
    ME_Node* alpha = ME_NewChar(0x1300);
    // Five fields share this number without overlapping: 2 in the lowest bits, 3 from bit 2, 1
    // from bit 4, 1 at bit 6 and 2 from bit 7, so 2 + 12 + 16 + 64 + 256 = 350.
    alpha->charStyle = 2 | (3 << 2) | (1 << 4) | (1 << 6) | (2 << 7);
    ME_Node* number = ME_NewNumber(-0.125);
    // The typed text has to give the value -0.125. One that disagrees is replaced on reading, and
    // the trees would then differ.
    ME_SetTyped(*number->number, "-0.125");
    ME_Node* call = ME_NewUnary(ME_KIND_customfxn, ME_NewUnary(ME_KIND_id, number));
    call->functionId = kMaxId;
    ME_Node* matrix = ME_NewBinary(ME_KIND_matrix, alpha, call);
    // rows times columns must equal the two children given above, as the reader refuses a matrix
    // with another number of cells.
    matrix->rows = 1;
    matrix->columns = 2;
    // Point sizes are fixed-point numbers with 16 fraction bits: 9 * 65536 + 32768 is 9.5.
    matrix->pointSize = 9 * 65536 + 32768;
    matrix->weight = 200;
    ME_Node* root = ME_NewBinary(ME_KIND_over, sum, matrix);

    const std::string text = Write(root);
    ME_Node* read = ME_ParseText(text);
    ASSERT_NE(read, nullptr) << text;
    ExpectWellFormed(read);
    EXPECT_TRUE(ME_TreesEqual(root, read)) << text;
    // The fields are also checked one by one, so that a failure names the field that was lost.
    const ME_Node* readX = read->children[0]->children[0];
    EXPECT_EQ(readX->userX, -65536);
    EXPECT_EQ(readX->marginRight, 3);
    EXPECT_EQ(readX->breakMark, 2);
    EXPECT_EQ(read->children[0]->children[1]->name, "say \"hi\"");
    EXPECT_EQ(read->children[0]->alignMark, 4);
    EXPECT_EQ(read->children[1]->pointSize, matrix->pointSize);
    EXPECT_EQ(read->children[1]->weight, 200);
    EXPECT_EQ(read->children[1]->children[0]->charStyle, alpha->charStyle);
    EXPECT_EQ(read->children[1]->children[1]->functionId, kMaxId);
    EXPECT_EQ(Write(read), text);
    ME_FreeNode(read);
    // Freed after the checks, because matrix and alpha, which they read, are nodes of this tree.
    ME_FreeNode(root);
}

TEST(ME_TextForm, ReadsFieldsAsTheWriterWroteThem) {
    ME_LibraryFixture library;
    ME_Node* call = ME_ParseText("customfxn\"mean\"[id[string[(**)\"x\"]]]");
    ASSERT_NE(call, nullptr);
    // A name the client knows is stored as its id alone, and functionName stays empty.
    EXPECT_EQ(call->functionId, kMeanId);
    EXPECT_TRUE(call->functionName.empty());
    ME_FreeNode(call);

    ME_Node* unknown = ME_ParseText("customfxn\"median\"[string[(**)\"x\"]]");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->functionId, -1) << "an unknown name keeps its text";
    EXPECT_EQ(unknown->functionName, "median");
    ME_FreeNode(unknown);

    ME_Node* quote = ME_ParseText("string[(**)\"a\"\"b\"]");
    ASSERT_NE(quote, nullptr);
    // A doubled quotation mark inside the string stands for one, so a""b is read as a"b.
    EXPECT_EQ(quote->name, "a\"b");
    EXPECT_EQ(quote->font, 1);
    ME_FreeNode(quote);

    // With g in place of the (**) group the font is 0, where the string above got 1.
    ME_Node* symbol = ME_ParseText("string[g\"x\"]");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->font, 0);
    ME_FreeNode(symbol);

    ME_Node* pi = ME_ParseText("char[pi,3,0,1,0,0]");
    ASSERT_NE(pi, nullptr);
    EXPECT_EQ(pi->charCode, ME_SYMBOL_PI);
    // The first number, 3, goes into the lowest bits and the third, 1, to bit 2: 3 + 4 = 7. The
    // zeros add nothing.
    EXPECT_EQ(pi->charStyle, 3 | (1 << 2)) << "over accent 3, one dot";
    ME_FreeNode(pi);

    ME_Node* infinity = ME_ParseText("num[0,\"Infinity\"]");
    ASSERT_NE(infinity, nullptr);
    // An infinity is known by special alone: value stays 0 and typed holds NaN.
    EXPECT_EQ(infinity->number->special, 1);
    EXPECT_EQ(infinity->number->value, 0.0);
    EXPECT_STREQ(infinity->number->typed, "NaN");
    ME_FreeNode(infinity);

    ME_Node* chem = ME_ParseText("chem[1,0,1,1,string[(**)\"H\"]]");
    ASSERT_NE(chem, nullptr);
    // The four flags stand for bits 2, 3, 0 and 1 in that order, so 1,0,1,1 gives 4 + 1 + 2 = 7.
    EXPECT_EQ(chem->bits, (1u << 2) | (1u << 0) | (1u << 1));
    ME_FreeNode(chem);

    ME_Node* flags = ME_ParseText("plus[(*s9.5snuv*)num[1,\"1\"],num[2,\"2\"]]");
    ASSERT_NE(flags, nullptr);
    // 9.5 * 65536 = 622592, the fixed-point form of the 9.5 between the two s letters.
    EXPECT_EQ(flags->pointSize, 622592);
    EXPECT_EQ(flags->flattened, 1);
    EXPECT_EQ(flags->breakMark, 3);
    ME_FreeNode(flags);
}

TEST(ME_TextForm, AttributeNumbersAreTruncated) {
    ME_LibraryFixture library;
    struct Case {
        const char* text;
        std::int32_t userX;
        std::uint8_t variant;
    };
    // Fractions are cut towards zero, so -2.7 gives -2 and not -3. The variant has 8 bits, so 258
    // keeps 258 - 256 = 2. Characters after the number are skipped up to the closing letter, and
    // an empty field gives 0.
    const Case cases[] = {
        {"string[(*x2.7x*)\"x\"]", 2, 0},        {"string[(*x-2.7x*)\"x\"]", -2, 0},
        {"string[(*x1e+05x*)\"x\"]", 100000, 0}, {"string[(*i258i*)\"x\"]", 0, 2},
        {"string[(*x12junkx*)\"x\"]", 12, 0},    {"string[(*xx*)\"x\"]", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ME_Node* node = ME_ParseText(c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->userX, c.userX);
        EXPECT_EQ(node->variant, c.variant);
        ME_FreeNode(node);
    }
}

TEST(ME_TextForm, NumbersAreNormalised) {
    ME_LibraryFixture library;
    struct Case {
        const char* text;
        const char* written;
    };
    // For 123456789 the mantissa's value keeps all nine digits, while its typed text is rounded to
    // eight, 1.2345679. In the last case the reader stops after the bracket that closes the tree
    // and ignores the rest.
    const Case cases[] = {
        {"num[0.1,\"0.10\"]", "num[0.1,\"0.10\"]"},             // the typed text still gives the value
        {"num[2.5,\"7\"]", "num[2.5,\"2.5\"]"},                 // retyped from the value
        {"num[1e+20,\"\"]", "sn[num[1,\"1\"],num[20,\"20\"]]"}, // exponent: mantissa and exponent
        {"num[1.5e-07,\"\"]", "sn[num[1.5,\"1.5\"],num[-7,\"-7\"]]"},
        {"num[123456789,\"\"]", "sn[num[1.23456789,\"1.2345679\"],num[8,\"8\"]]"},
        {"num[3,\" 3\"]", "num[3,\" 3\"]"}, // leading blanks are skipped
        {"num[ 4,\"4\"]", "num[4,\"4\"]"},  // number fields take leading blanks
        // The face of a sum is not read back from its empty attribute group.
        {"plus[(**)string[(**)\"x\"],num[1,\"1\"]]", "plus[string[(**)\"x\"],num[1,\"1\"]]"},
        {"plus[num[1,\"1\"],num[2,\"2\"]]xyz", "plus[num[1,\"1\"],num[2,\"2\"]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ME_Node* node = ME_ParseText(c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(Write(node), c.written);
        ME_FreeNode(node);
    }

    ME_Node* sn = ME_ParseText("num[1e+20,\"\"]");
    ASSERT_NE(sn, nullptr);
    // A num text can come back as an sn node with two num children, so the kind must be checked
    // before the children are used.
    ASSERT_EQ(sn->kind, ME_KIND_sn);
    EXPECT_EQ(sn->children[0]->number->value, 1.0);
    EXPECT_EQ(sn->children[1]->number->value, 20.0);
    ME_FreeNode(sn);
}

// Reading may change a text once, but what is then written must be stable: reading and writing it
// again has to give the same characters.
TEST(ME_TextForm, WritingAndReadingAgainChangesNothing) {
    ME_LibraryFixture library;
    struct Case {
        const char* text;
        const char* shown; // the typed text of the first number once read
    };
    const Case cases[] = {
        // Sixteen digits give 1.75901965, whose eight digits round down to 1.7590196.
        {"num[1.7590196500000002,\"1.7590197\"]", "1.7590197"},
        // The mantissa 7.36263885 of 7.3626389e+20 shows as 7.3626388 on its own.
        {"num[7.36263885e+20,\"\"]", "7.3626388"},
        {"num[0.1,\"0.10\"]", "0.10"},
        {"plus[num[2.2292302499999996,\"\"],num[6.33025005e-12,\"\"]]", "2.2292302"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ME_Node* first = ME_ParseText(c.text);
        ASSERT_NE(first, nullptr);
        const ME_Node* number = first;
        // Goes down the first children to the first number. For a value split into mantissa and
        // exponent this is the mantissa.
        while (number->kind != ME_KIND_num)
            number = number->children[0];
        EXPECT_STREQ(number->number->typed, c.shown);
        const std::string once = Write(first);
        ME_Node* second = ME_ParseText(once);
        ASSERT_NE(second, nullptr);
        // Compared with the first writing, not with c.text, which the first reading may have
        // normalised.
        EXPECT_EQ(Write(second), once);
        ME_FreeNode(first);
        ME_FreeNode(second);
    }
}

TEST(ME_TextForm, MalformedTextsAreRejected) {
    ME_LibraryFixture library;
    const std::string longName(100, 'a');
    std::string deep;
    // 500 nested id elements around one number make a tree 501 levels deep.
    for (int i = 0; i < 500; ++i)
        deep += "id[";
    deep += "num[1,\"1\"]" + std::string(500, ']');
    std::string bigMatrix = "matrix[101,1,";
    // All 101 cells are supplied, so the cell count is right and only the number of rows can cause
    // the refusal.
    for (int i = 0; i < 101; ++i)
        bigMatrix += std::string(i ? "," : "") + "prompt[]";
    bigMatrix += "]";
    // The size cases lie one past their limits: a name of 100 characters against 99, a typed text
    // of 25 against 24 and 101 rows against 100.
    const std::string cases[] = {
        "",
        "plus[ num[1,\"1\"],num[2,\"2\"]]", // a blank after '['
        "PLUS[]",                           // element names are case-sensitive
        "plus[num[1,\"1\"]",                // missing ']'
        "plus[num[1,\"1\"],num[2,\"2\"]",
        "string[(**)\"abc",                     // unterminated string
        "string[(**)\"" + longName + "\"]",     // over 99 characters
        "num[1,\"1234567890123456789012345\"]", // typed text over 24 characters
        "over[num[1,\"1\"]]",                   // too few children
        "over[]",
        "over[num[1,\"1\"],num[2,\"2\"],num[3,\"3\"]]",
        "plus[]",
        "if[num[1,\"1\"],num[2,\"2\"]]",
        "customfxn\"mean\"[]",
        "num[1,\"1\",num[2,\"2\"]]", // an atom with a child
        "matrix[2,2,num[1,\"1\"]]",  // cells other than rows x columns
        "matrix[0,0,]",
        bigMatrix, // more than 100 rows
        "indexes[1,1,num[1,\"1\"]]",
        "switch[num[1,\"1\"],num[2,\"2\"],num[3,\"3\"]]",
        "char[zzz]",
        "char[]",
        "num[1e999,\"1\"]",               // beyond the double range
        "string[(*x99999999999x*)\"x\"]", // beyond the field's range
        "string[(*s1e9s*)\"x\"]",
        "string[(*x1\"x\"]", // number field without terminator
        "plus[num[1,\"1\"],]",
        "string[(*yy*x1x)\"x\"]",      // attributes out of order
        "customfxn[id[num[1,\"1\"]]]", // no function name
        deep,
    };
    for (const std::string& text : cases) {
        // Cut to 80 characters because the deep text alone has 2010.
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_EQ(ME_ParseText(text), nullptr);
    }

    // One level fewer than the cap is read.
    const std::string shallow = deep.substr(3, deep.size() - 4);
    // Without the first id[ and one closing bracket, 499 id elements and the number remain: 500
    // levels against the 501 refused above.
    ME_Node* tree = ME_ParseText(shallow);
    EXPECT_NE(tree, nullptr);
    ME_FreeNode(tree);

    // The reader stops at a NUL.
    const std::string withNul("plus[num[1,\"1\"]\0,num[2,\"2\"]]", 28);
    // The view covers all 28 characters, with the NUL in the middle. Only plus[num[1,"1"] before
    // it counts, and that lacks its closing bracket.
    EXPECT_EQ(ME_ParseText(std::string_view(withNul)), nullptr);
}

TEST(ME_TextForm, CursorAndHandleEntryPoints) {
    ME_LibraryFixture library;
    const char* text = "plus[num[1,\"1\"],num[2,\"2\"]]xyz";
    ME_SetTextCursor(text);
    // The form without an argument reads from the cursor set above and leaves it just behind the
    // tree, at the characters it did not use.
    ME_Node* tree = ME_ParseText();
    ASSERT_NE(tree, nullptr);
    EXPECT_STREQ(ME_GetTextCursor(), "xyz");

    ME_Handle handle = ME_WriteText(tree);
    ASSERT_NE(handle, nullptr);
    const std::string expected = "plus[num[1,\"1\"],num[2,\"2\"]]";
    ASSERT_EQ(ME_GetHandleSize(handle), static_cast<std::int32_t>(expected.size()));
    // The length is passed explicitly because the handle's size covers the text alone, without a
    // terminating NUL.
    EXPECT_EQ(std::string(ME_HandleData(handle), expected.size()), expected);
    ME_DisposeHandle(handle);

    ME_Editor* editor = ME_BeginEditing(0, 0, 0, 0);
    // The parsed sum takes the place of the editor's root, and the next line already reaches
    // num[2,"2"] through it. From here the tree belongs to the editor, so the test does not free
    // it.
    ME_ReplaceNode(tree, editor->root);
    editor->current = editor->root->children[1];
    ME_SetCurrentEditor(editor);
    // Writes the current node of the current editor, hence only the second number and not the
    // whole sum. Both have to be set first.
    ME_Handle current = ME_WriteCurrentText();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(std::string(ME_HandleData(current), static_cast<std::size_t>(ME_GetHandleSize(current))),
              "num[2,\"2\"]");
    ME_DisposeHandle(current);
    // Cleared before the editor ends, so that the library does not keep it as the current one.
    ME_SetCurrentEditor(nullptr);
    ME_EndEditing(editor);
}

TEST(ME_TextForm, MutatedTextsNeverBreakTheReader) {
    ME_LibraryFixture library;
    // The seed is fixed and the standard defines this generator's sequence, so a failing round can
    // be repeated.
    std::mt19937 random(20261219);
    const auto& seeds = RoundTripTexts();
    const char alphabet[] = "[](),*\"0123456789.e-+xyiawsnlrtbcjuvAgqpluminsqrtchmatrixidnumstring ";
    int parsed = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[random() % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 4);
        // Edits stop once the text is empty, since the remainder by text.size() below would divide
        // by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 5) {
            case 0:
                // One is taken off the size so that the NUL ending the array is never drawn.
                text[at] = alphabet[random() % (sizeof alphabet - 1)];
                break;
            case 1:
                text.erase(at, 1 + random() % 3);
                break;
            case 2:
                text.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]);
                break;
            case 3:
                // Cuts the text off at a random place, which may leave it empty.
                text.resize(at);
                break;
            default: {
                // Repeats a run of up to 20 characters in place, limited to what is left of the
                // text. In prompt[], position 6 and length 2 give prompt[][].
                const std::size_t length = std::min<std::size_t>(text.size() - at, 1 + random() % 20);
                text.insert(at, text.substr(at, length));
                break;
            }
            }
        }
        ME_Node* tree = ME_ParseText(text);
        // Refusing a text is a valid result here; only trees that were read are checked further.
        if (!tree)
            continue;
        ++parsed;
        ExpectWellFormed(tree);
        // What was read writes a text that reads again.
        const std::string written = Write(tree);
        // The second reading only has to succeed; that its text stays the same is tested in
        // WritingAndReadingAgainChangesNothing.
        ME_Node* again = ME_ParseText(written);
        EXPECT_NE(again, nullptr) << text << " wrote " << written;
        ME_FreeNode(again);
        ME_FreeNode(tree);
    }
    // Without this, a reader that refused every text would pass, because the loop would check
    // nothing.
    EXPECT_GT(parsed, 100) << "some mutations stay readable";
}

} // namespace
