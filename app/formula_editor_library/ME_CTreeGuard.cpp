// ME_CTreeGuard.cpp: tree limits of the text form and the command guard.
#include "ME_CTreeGuard.h"

#include "ME_TextForm.h"

#include <algorithm>

namespace {

/// Levels one command adds at most below the caret without copying whole subtrees.
constexpr int kCommandGrowth = 8;

} // namespace

int ME_TreeDepth(const ME_Node* iTree) {
    if (!iTree)
        return 0;
    int depth = 1, deepest = 1;
    const ME_Node* node = iTree;
    // A pre-order walk that tracks the level without a stack.
    for (;;) {
        if (node->count > 0) {
            node = node->children.front();
            deepest = std::max(deepest, ++depth);
            continue;
        }
        // Climbs while the node is the last child of its parent. For a root with children a and b,
        // where b has one child c, the level runs 1, 2, 2, 3 and the climb from c ends at the root
        // with the answer 3.
        while (node != iTree && node->parent && node->index + 1 >= node->parent->count) {
            node = node->parent;
            --depth;
        }
        // Stopping at iTree keeps the walk inside the given subtree even when iTree has siblings.
        if (node == iTree || !node->parent)
            return deepest;
        node = node->parent->children[static_cast<std::size_t>(node->index + 1)];
    }
}

bool ME_FitsTextForm(const ME_Node* iTree) {
    if (ME_TreeDepth(iTree) > ME_kMaxTextDepth)
        return false;
    for (const ME_Node* node = iTree; node; node = ME_NextInPreorder(node, iTree)) {
        if (node->count > ME_kMaxChildren)
            return false;
    }
    return true;
}

ME_CTreeGuard::ME_CTreeGuard(ME_Editor& ioEditor, bool iAlways) : mEditor(ioEditor) {
    // The copy is skipped when the depth plus 8 still fits; mSaved then stays null and the
    // destructor does nothing.
    if (!iAlways && ME_TreeDepth(ioEditor.root) + kCommandGrowth <= ME_kMaxTextDepth)
        return;
    mSaved = ME_CopyTreeWithLayout(ioEditor.root);
    mMode = ioEditor.mode;
    mSelStart = ioEditor.selStart;
    mSelEnd = ioEditor.selEnd;
    // Child positions are kept instead of node pointers, because a restored tree consists of other
    // nodes.
    for (const ME_Node* node = ioEditor.current; node && node != ioEditor.root; node = node->parent)
        mPath.push_back(node->index);
}

ME_CTreeGuard::~ME_CTreeGuard() {
    if (!mSaved)
        return;
    if (ME_FitsTextForm(mEditor.root)) {
        ME_FreeNode(mSaved);
        return;
    }
    // From here on mEditor.root is taken to be the restored copy, so the caret is looked up from
    // it afresh.
    ME_ReplaceNode(mSaved, mEditor.root);
    ME_Node* current = mEditor.root;
    // The path was recorded upwards and is followed backwards: 2, 0 means child 0 of the root,
    // then child 2 of that. A position that does not exist ends the descent at the last node
    // reached.
    for (auto step = mPath.rbegin(); step != mPath.rend() && *step >= 0 && *step < current->count; ++step)
        current = current->children[static_cast<std::size_t>(*step)];
    mEditor.current = current;
    mEditor.mode = mMode;
    mEditor.selStart = mSelStart;
    mEditor.selEnd = mSelEnd;
    ME_InvalidateAll();
}
