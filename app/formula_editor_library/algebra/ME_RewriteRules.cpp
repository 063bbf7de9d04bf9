// ME_RewriteRules.cpp: remembering and applying rewrite rules.
#include "ME_RewriteRules.h"

#include "ME_AlgebraOptions.h"
#include "ME_Integration.h"
#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_CopyBuffer.h"
#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <array>
#include <vector>

namespace {

// Matches stored patterns against expression trees and rewrites the nodes that fit. Dummies in a
// pattern act as wildcards: ME_MatchPattern records what each one stood for in a shared table, and
// Rewrite puts these trees into a copy of the rule's right side. Rewrite empties the table before
// and after each attempt, because matching itself adds to it without clearing. ME_RememberRule
// stores the selection as the current rule, and ME_ApplyRule tries that rule throughout the
// selection.
constexpr int kSlots = 256;

/// The bindings of one attempt; only the filled slots are emptied again.
class CBindings {
public:
    ~CBindings() { Clear(); }
    void Clear() {
        for (int slot : mFilled) {
            ME_FreeNode(mSlots[static_cast<std::size_t>(slot)]);
            mSlots[static_cast<std::size_t>(slot)] = nullptr;
        }
        mFilled.clear();
    }
    [[nodiscard]] const ME_Node* At(int iSlot) const { return mSlots[static_cast<std::size_t>(iSlot)]; }
    // Takes the tree over. The slot must be empty, because a tree already there would be lost
    // without being freed; MatchDummy tests for this before each call.
    void Bind(int iSlot, ME_Node* iTree) {
        mSlots[static_cast<std::size_t>(iSlot)] = iTree;
        mFilled.push_back(iSlot);
    }
    [[nodiscard]] const std::vector<int>& Filled() const { return mFilled; }

private:
    // A null slot means that the dummy is unbound, so the table has to start out zeroed.
    std::array<ME_Node*, kSlots> mSlots{};
    std::vector<int> mFilled;
};

CBindings& Bindings() {
    static CBindings bindings;
    return bindings;
}

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

bool MatchDummy(const ME_Node* iNode, const ME_Node* iPattern) {
    const int slot = iPattern->charCode;
    CBindings& bindings = Bindings();
    const ME_Node* bound = bindings.At(slot);
    // A plain dummy takes any subtree the first time and demands an equal one afterwards: a
    // pattern adding a dummy to itself fits x + x but not x + y.
    if (iPattern->charStyle == 0) {
        if (!bound) {
            bindings.Bind(slot, ME_CopyTree(iNode));
            return true;
        }
        return ME_TreesEqual(iNode, bound);
    }
    if (!Is(iNode, ME_KIND_char))
        return false;
    if (!bound) {
        if (!ME_CarriesDecorations(iNode->charStyle, iPattern->charStyle))
            return false;
        ME_Node* copy = ME_CopyTree(iNode);
        // The letter is bound without the pattern's decorations, so one dummy can appear with
        // different ones. A pattern style of 0x04 on a letter with 0x0C binds 0x08; a later 0x04
        // then needs the same letter with 0x0C again.
        copy->charStyle = ME_RemoveDecorations(iNode->charStyle, iPattern->charStyle);
        bindings.Bind(slot, copy);
        return true;
    }
    std::uint16_t merged = 0;
    return Is(bound, ME_KIND_char) && bound->charCode == iNode->charCode &&
           ME_MergeDecorations(bound->charStyle, iPattern->charStyle, merged) && merged == iNode->charStyle;
}

/// Rewrites pattern p into q at the node.
bool Rewrite(ME_Node* ioNode, const ME_Node* iP, const ME_Node* iQ) {
    CBindings& bindings = Bindings();
    bindings.Clear();
    if (!ME_MatchPattern(ioNode, iP)) {
        // A failed match may already have bound some dummies before the mismatch, so the table is
        // emptied here too.
        bindings.Clear();
        return false;
    }
    // The matched tree can be replaced before the substitutions because the bindings hold copies
    // of its parts.
    ME_ReplaceNode(ME_CopyTree(iQ), ioNode);
    const std::vector<int> filled = bindings.Filled();
    for (int slot = 0; slot < kSlots; ++slot) {
        const ME_Node* bound = bindings.At(slot);
        if (!bound)
            continue;
        ME_Node* dummy = ME_NewNode(ME_KIND_dummy, 0);
        dummy->charCode = static_cast<std::uint16_t>(slot);
        (void)ME_Substitute(ioNode, dummy, ME_CopyTree(bound));
        // Has an effect only when the rewritten node is itself an evaluation bar, for rules whose
        // right side is a substitution to be carried out.
        ME_EvaluateSubstitution(ioNode);
    }
    (void)filled;
    bindings.Clear();
    return true;
}

} // namespace

bool ME_MatchPattern(const ME_Node* iNode, const ME_Node* iPattern) {
    if (!iNode || !iPattern)
        return false;
    if (Is(iPattern, ME_KIND_dummy)) {
        // A dummy code of 256 or more has no slot, so it is no wildcard and matches only an equal
        // dummy.
        if (iPattern->charCode >= kSlots)
            return Is(iNode, ME_KIND_dummy) && ME_TreesEqual(iNode, iPattern);
        return MatchDummy(iNode, iPattern);
    }
    // Children must agree in number and order: a pattern with two terms does not match part of a
    // sum with three.
    if (iNode->kind != iPattern->kind || iNode->count != iPattern->count)
        return false;
    switch (iNode->kind) {
    case ME_KIND_num:
        if (ME_ValueOf(iNode) != ME_ValueOf(iPattern))
            return false;
        break;
    case ME_KIND_char:
        if (iNode->charCode != iPattern->charCode || iNode->charStyle != iPattern->charStyle)
            return false;
        break;
    case ME_KIND_string:
        if (iNode->name != iPattern->name)
            return false;
        break;
    default:
        break;
    }
    for (int i = 0; i < iNode->count; ++i) {
        if (!ME_MatchPattern(Kid(iNode, i), Kid(iPattern, i)))
            return false;
    }
    return true;
}

bool ME_ApplyRuleAt(ME_Node* ioNode, const ME_Node* iRule) {
    if (!ioNode || !iRule)
        return false;
    if (Is(iRule, ME_KIND_list)) {
        // The first rule in the list that applies ends the search. Lists inside the list are
        // skipped.
        for (const ME_Node* element : iRule->children) {
            if (!Is(element, ME_KIND_list) && ME_ApplyRuleAt(ioNode, element))
                return true;
        }
        return false;
    }
    if (Is(iRule, ME_KIND_leftarrow) && iRule->count == 2)
        return Rewrite(ioNode, Kid(iRule, 0), Kid(iRule, 1));
    if (Is(iRule, ME_KIND_equal) && iRule->count >= 2) {
        // In a chain such as a = b = c the last member is the target, and the others are tried
        // from left to right, so a node matching a or b becomes c.
        const ME_Node* target = Kid(iRule, iRule->count - 1);
        for (int i = 0; i + 1 < iRule->count; ++i) {
            if (Rewrite(ioNode, Kid(iRule, i), target))
                return true;
        }
    }
    return false;
}

void ME_RememberRule() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || (editor->mode != 0 && editor->mode != 1))
        return;
    const ME_Node* s = editor->current;
    if (editor->mode == 0 && Is(s, ME_KIND_leftarrow) && s->count >= 1 && Is(Kid(s, 0), ME_KIND_string) &&
        !Kid(s, 0)->name.empty() && Kid(s, 0)->name.front() == '\\')
        return;
    ME_LibraryState& state = ME_State();
    ME_Node* heldBuffer = state.copyBuffer;
    const std::int16_t heldKind = state.copyOperatorKind;
    // ME_Copy delivers through the shared copy buffer, so the held content is set aside and put
    // back afterwards. With the buffer cleared first, a copy that yields nothing leaves no rule
    // behind.
    state.copyBuffer = nullptr;
    state.copyOperatorKind = 0;
    ME_Copy();
    ME_FreeNode(state.rewriteRule);
    state.rewriteRule = state.copyBuffer;
    state.copyBuffer = heldBuffer;
    state.copyOperatorKind = heldKind;
}

void ME_ApplyRule() {
    ME_Editor* editor = ME_GetCurrentEditor();
    const ME_Node* rule = ME_State().rewriteRule;
    if (!editor || !editor->current || !rule)
        return;
    ME_Node* selection = editor->current;
    for (ME_Node* node = selection; node;) {
        if (ME_ApplyRuleAt(node, rule)) {
            // Continue after the node's new subtree.
            ME_Node* last = ME_LastLeaf(node);
            // Skipping the new subtree keeps a rule whose result contains its own pattern, such as
            // x to x + 1, from being applied again without end. If the selection itself became a
            // single leaf, the walk is over.
            node = last == selection ? nullptr : ME_NextInPreorder(last, selection);
            continue;
        }
        node = ME_NextInPreorder(node, selection);
    }
    // The caret is set and the optional simplification runs even when the rule matched nowhere.
    ME_SetCaretKeepMode(selection);
    if (ME_Options().optSimplifyAfter) {
        ME_SimplifySelection();
    }
    ME_InvalidateCaretNode();
}
