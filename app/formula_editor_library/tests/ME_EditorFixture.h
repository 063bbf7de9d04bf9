// ME_EditorFixture.h: a current editor record for editing tests, loaded from text forms, with helpers
// that build text forms and check trees.
#pragma once

#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace me_test {

inline std::string Id(const std::string& iName) {
    return "string[(**)\"" + iName + "\"]";
}

inline std::string Num(const std::string& iText) {
    return "num[" + iText + ",\"" + iText + "\"]";
}

inline std::string Char(const std::string& iLetter) {
    return "char[" + iLetter + "]";
}

inline std::string Node(const std::string& iElement, std::initializer_list<std::string> iChildren) {
    std::string text = iElement + "[";
    bool first = true;
    for (const std::string& child : iChildren) {
        text += (first ? "" : ",") + child;
        first = false;
    }
    return text + "]";
}

inline std::string TextOf(const ME_Node* iNode) {
    std::string text;
    ME_WriteTextTo(text, iNode);
    return text;
}

/// The text form of a text form read and written again (the canonical spelling of a tree).
inline std::string Canonical(const std::string& iText) {
    ME_Node* tree = ME_ParseText(iText);
    if (!tree)
        return "unreadable: " + iText;
    std::string text = TextOf(tree);
    ME_FreeNode(tree);
    return text;
}

/// Whether the tree equals the tree of the text form.
inline ::testing::AssertionResult TreeIs(const ME_Node* iTree, const std::string& iText) {
    ME_Node* expected = ME_ParseText(iText);
    if (!expected)
        return ::testing::AssertionFailure() << "unreadable expectation " << iText;
    const bool equal = ME_TreesEqual(iTree, expected);
    const std::string wanted = TextOf(expected);
    ME_FreeNode(expected);
    if (equal)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << TextOf(iTree) << ", expected " << wanted;
}

/// Starts the library with a test client and makes one record current for the test.
class CEditorTest : public ::testing::Test {
protected:
    CEditorTest() {
        mEditor = ME_BeginEditing(0, 0, 0, 0);
        ME_SetCurrentEditor(mEditor);
    }
    ~CEditorTest() override {
        ME_SetCurrentEditor(nullptr);
        ME_EndEditing(mEditor);
    }

    /// Replaces the expression by the tree of the text and puts the caret at the node reached by the
    /// child positions from the root, with the mode (not normalised).
    void Load(const std::string& iText, std::vector<int> iPath = {}, int iMode = 0) {
        ME_Node* tree = ME_ParseText(iText);
        ASSERT_NE(tree, nullptr) << iText;
        ME_ReplaceNode(tree, mEditor->root);
        ME_Node* node = mEditor->root;
        for (int step : iPath) {
            ASSERT_LT(step, node->count) << iText;
            node = node->children[static_cast<std::size_t>(step)];
        }
        mEditor->current = node;
        mEditor->mode = static_cast<std::int16_t>(iMode);
        mEditor->selStart = 0;
        mEditor->selEnd = 0;
    }

    /// The node at the child positions from the root.
    ME_Node* At(std::vector<int> iPath) const {
        ME_Node* node = mEditor->root;
        for (int step : iPath)
            node = node->children.at(static_cast<std::size_t>(step));
        return node;
    }

    void Type(const std::string& iKeys) {
        for (char key : iKeys)
            (void)ME_HandleKey(key, 0);
    }

    /// The text form of the expression, read and written again (as a saved formula reads back).
    std::string Text() const { return Canonical(TextOf(mEditor->root)); }

    /// Parents, indexes and counts agree, the caret is in the tree, and the text form reads back equal.
    void ExpectConsistent(const std::string& iWhat) const {
        int caretFound = 0;
        for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root)) {
            ASSERT_TRUE(ME_IsValidKind(node->kind)) << iWhat;
            ASSERT_EQ(node->count, static_cast<int>(node->children.size())) << iWhat;
            for (int i = 0; i < node->count; ++i) {
                const ME_Node* child = node->children[static_cast<std::size_t>(i)];
                ASSERT_NE(child, nullptr) << iWhat;
                ASSERT_EQ(child->parent, node) << iWhat;
                ASSERT_EQ(child->index, i) << iWhat;
            }
            caretFound += node == mEditor->current;
        }
        ASSERT_EQ(caretFound, 1) << iWhat << ": the caret node is in the tree";
        const std::string text = TextOf(mEditor->root);
        ME_Node* reread = ME_ParseText(text);
        ASSERT_NE(reread, nullptr) << iWhat << ": " << text;
        EXPECT_TRUE(ME_TreesEqual(reread, mEditor->root)) << iWhat << ": " << text;
        EXPECT_EQ(Canonical(TextOf(reread)), Canonical(text)) << iWhat;
        ME_FreeNode(reread);
    }

    ME_LibraryFixture mLibrary;
    ME_Editor* mEditor = nullptr;
};

} // namespace me_test
