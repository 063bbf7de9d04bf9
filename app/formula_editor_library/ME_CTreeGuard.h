// ME_CTreeGuard.h: the limits of trees that the text form carries, and a guard that keeps commands inside
// them.
#pragma once

#include "ME_Editor.h"

#include <cstdint>
#include <vector>

/// The number of levels of the tree (a lone root has 1).
[[nodiscard]] int ME_TreeDepth(const ME_Node* iTree);

/// Whether the text form reads the tree back: at most ME_kMaxTextDepth levels and at most ME_kMaxChildren
/// children per node.
[[nodiscard]] bool ME_FitsTextForm(const ME_Node* iTree);

/// Keeps a command from leaving a tree that the text form refuses: made before the command, it copies the
/// tree and the caret when the command may grow the tree past the limits (always when iAlways, else when
/// the tree is within a few levels of the depth limit); destroyed after it, it puts the copy back when the
/// limits were passed, so that the command does nothing.
class ME_CTreeGuard {
public:
    ME_CTreeGuard(ME_Editor& ioEditor, bool iAlways);
    ~ME_CTreeGuard();
    ME_CTreeGuard(const ME_CTreeGuard&) = delete;
    ME_CTreeGuard& operator=(const ME_CTreeGuard&) = delete;

private:
    ME_Editor& mEditor;
    ME_Node* mSaved = nullptr;
    std::int16_t mMode = 0, mSelStart = 0, mSelEnd = 0;
    std::vector<std::int16_t> mPath; // child positions from the caret node up to the root
};
