// ME_Typing.cpp: building the current expression keystroke by keystroke.
#include "ME_Typing.h"

#include "MEClientCallbacks.h"
#include "ME_Caret.h"
#include "ME_Delete.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_SymbolInfo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

// These three limits are compared with the length before a character is added, so a name can reach
// 61 characters, a number typed digit by digit 18, and one that gains a decimal point 21.
constexpr std::size_t kLongestGrowingName = 60;
constexpr std::size_t kLongestGrowingNumber = 17;
constexpr std::size_t kLongestPointedNumber = 20;

// Dereferences without a check: there must be a current record before any helper here is called.
ME_Editor& Editor() {
    return *ME_GetCurrentEditor();
}

bool IsLetter(int iCode) {
    return (iCode >= 'a' && iCode <= 'z') || (iCode >= 'A' && iCode <= 'Z');
}

// An invalid kind counts as an atom, which keeps it out of the class table and makes the operator
// tests on it fail.
std::uint8_t ClassOf(int iKind) {
    return ME_IsValidKind(iKind) ? ME_SyntaxClassOf(iKind) : std::uint8_t{ME_CLASS_ATOM};
}

ME_Node* Child(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool IsParentKind(const ME_Node* iNode, int iKind) {
    return iNode->parent && iNode->parent->kind == iKind;
}

/// Sets the caret node and mode without normalisation.
void PlaceCaret(ME_Node* iNode, int iMode) {
    Editor().current = iNode;
    Editor().mode = static_cast<std::int16_t>(iMode);
}

/// Moves the node's content into a new record, which is returned; the node's record keeps its place (its
/// parent and index) and is left empty.
ME_Node* TakeContent(ME_Node* ioNode) {
    // Pointers to ioNode stay valid but now mean the emptied record. Callers give that record a
    // new kind, hang the moved node below it and renumber, which is how a node gets wrapped
    // without its parent noticing.
    auto* moved = new ME_Node(std::move(*ioNode));
    ME_Node* const parent = moved->parent;
    const std::int16_t index = moved->index;
    *ioNode = ME_Node{};
    ioNode->parent = parent;
    ioNode->index = index;
    // The children still name the old record as their parent and have to be pointed at the new
    // one.
    for (ME_Node* child : moved->children)
        child->parent = moved;
    return moved;
}

/// Turns the caret identifier into a prompt in mode 0.
void IdentifierToPrompt(ME_Node* ioIdentifier) {
    // ME_ReplaceNode puts the new content into the existing record, so ioIdentifier remains the
    // right pointer for the caret. The rest of this code relies on the same behaviour.
    ME_ReplaceNode(ME_NewPrompt(nullptr, 0), ioIdentifier);
    PlaceCaret(ioIdentifier, 0);
}

// The climb of a caret after a node before an operator: out of the arguments of functions.
bool ClimbsOutOf(const ME_Node* iNode, bool iTimes, bool iMinus) {
    // A log is left just from its first child. With iTimes or iMinus the climb also leaves
    // products or minus nodes, so the caller chooses how loosely the coming operator binds.
    const ME_Node* parent = iNode->parent;
    if (!parent)
        return false;
    const int kind = parent->kind;
    return ME_IsNamedFunction(kind) || ME_IsApplicationFunction(kind) ||
           (kind == ME_KIND_log && iNode->index == 0) || (iTimes && kind == ME_KIND_times) ||
           (iMinus && kind == ME_KIND_minus);
}

// Goes up as far as it can, so a caret in a function within a function leaves both. It moves the
// caret node and leaves the mode alone.
void Climb(bool iTimes, bool iMinus) {
    ME_Node* node = Editor().current;
    while (ClimbsOutOf(node, iTimes, iMinus))
        node = node->parent;
    Editor().current = node;
}

/// The selected prompt becomes an empty identifier that typed letters fill.
void PromptToEmptyName() {
    // Mode 3 puts the caret after the empty name, where ME_AppendToName adds the letters that
    // follow.
    ME_Node* prompt = Editor().current;
    ME_ReplaceNode(ME_NewIdentifier(""), prompt);
    PlaceCaret(prompt, 3);
}

// On anything but a prompt a new factor is added first, so that typing a name does not overwrite
// the node.
void NameSlot() {
    if (Editor().current->kind != ME_KIND_prompt)
        ME_AppendOperand(ME_KIND_times);
    PromptToEmptyName();
}

void ParenthesisedPromptAt(ME_Node* iNode, int iIndex);

/// ME_Wrap with one child; a matrix gets one row and one column. A switch is made as its typed name
/// makes it: the node becomes the selector, followed by a parenthesised case, its value and the default.
void WrapOne(int iKind) {
    if (iKind == ME_KIND_switch) {
        // ME_Wrap gives null when it refuses, and then there is no case slot to fill.
        if (ME_Node* node = ME_Wrap(ME_KIND_switch, 4, 0))
            ParenthesisedPromptAt(node, 1);
        return;
    }
    ME_Node* node = ME_Wrap(iKind, 1, 0);
    if (node && iKind == ME_KIND_matrix) {
        // The shape must agree with the single child, as other code compares rows times columns
        // with the child count.
        node->rows = 1;
        node->columns = 1;
    }
}

/// A new factor after (or before) the caret node, wrapped at once into a node of the kind.
void WrapNewFactor(int iKind, bool iAfter) {
    // Both calls leave a new prompt selected, which is what WrapOne then wraps: sin typed after x
    // gives x times sin of a prompt.
    if (iAfter)
        ME_AppendOperand(ME_KIND_times);
    else
        ME_PrependOperand(ME_KIND_times);
    WrapOne(iKind);
}

/// "bullet" and "cross" after a gradient give divergence and curl.
void GradRule(int iKind, int iIndex) {
    // Directly below a gradient the parent just changes its kind and keeps its child. Elsewhere
    // the caret node becomes one operand of a new two-slot node: index 0 keeps it on the left, 1
    // on the right.
    ME_Node* parent = Editor().current->parent;
    if (parent && parent->kind == ME_KIND_grad)
        parent->kind = iKind == ME_KIND_bullet ? ME_KIND_diver : ME_KIND_curl;
    else
        ME_Wrap(iKind, 2, iIndex);
}

// These are one-child nodes. A difference is therefore a sum whose second term is a minus, which
// is why typing one of them after something involves a plus.
bool IsSignKind(int iKind) {
    return iKind == ME_KIND_pm || iKind == ME_KIND_mp || iKind == ME_KIND_minus;
}

// For a selected node or prompt. Kinds with a rule of their own are tested before the syntax
// class, so the order of the branches matters: moving the class tests up would take over bullet,
// cross and the signs.
void InsertInMode0(int iKind, std::uint8_t iClass) {
    if (iKind == ME_KIND_string) {
        NameSlot();
    } else if (iKind == ME_KIND_matrix) {
        WrapOne(iKind);
    } else if (iKind == ME_KIND_times || iKind == ME_KIND_plus) {
        ME_AppendOperand(iKind);
    } else if (IsSignKind(iKind)) {
        // A prompt takes the sign directly. With a selected a, the sum is made first and the sign
        // goes around its new prompt, giving a + (-prompt).
        if (Editor().current->kind != ME_KIND_prompt)
            ME_AppendOperand(ME_KIND_plus);
        ME_Wrap(iKind, 1, 0);
    } else if (iKind == ME_KIND_bullet || iKind == ME_KIND_cross) {
        GradRule(iKind, 0);
    } else if (iClass == ME_CLASS_INFIX) {
        ME_AppendOperand(iKind);
    } else if (iClass == ME_CLASS_POSTFIX || iClass == ME_CLASS_PREFIX || iClass == ME_CLASS_ENCLOSING) {
        WrapOne(iKind);
    } else if (iClass == ME_CLASS_TEMPLATE) {
        ME_Wrap(iKind, 2, 0);
    }
}

// For a caret after a node. How far it climbs before acting decides what the operator applies to,
// so each branch climbs before it appends or wraps.
void InsertInMode3(int iKind, std::uint8_t iClass) {
    Climb(false, false);
    if (iKind == ME_KIND_string) {
        NameSlot();
    } else if (iKind == ME_KIND_matrix) {
        WrapNewFactor(iKind, true);
    } else if (iKind == ME_KIND_times) {
        // Leaving the product as well puts the new factor at its end, not in the middle of it.
        Climb(true, false);
        ME_AppendOperand(ME_KIND_times);
    } else if (iKind == ME_KIND_plus || IsSignKind(iKind)) {
        // Sums bind loosest: with the caret after y in x times sin y, the climb goes from y to sin
        // to the product, and the result is (x sin y) + prompt.
        Climb(true, true);
        ME_AppendOperand(ME_KIND_plus);
        if (iKind != ME_KIND_plus)
            ME_Wrap(iKind, 1, 0);
    } else if (iKind == ME_KIND_bullet || iKind == ME_KIND_cross) {
        GradRule(iKind, 0);
    } else if (iClass == ME_CLASS_INFIX) {
        ME_AppendOperand(iKind);
    } else if (iClass == ME_CLASS_POSTFIX) {
        ME_Wrap(iKind, 1, 0);
    } else if (iClass == ME_CLASS_PREFIX || iClass == ME_CLASS_ENCLOSING) {
        // A function typed after a node does not take that node as its argument; it starts a new
        // factor.
        WrapNewFactor(iKind, true);
    } else if (iClass == ME_CLASS_TEMPLATE) {
        ME_Wrap(iKind, 2, 0);
    }
}

// For a caret before a node. Infix operators get their new operand in front, and prefix functions
// take the node as their argument: sin typed before x gives sin x.
void InsertInMode4(int iKind, std::uint8_t iClass) {
    if (iKind == ME_KIND_string) {
        ME_PrependOperand(ME_KIND_times);
        PromptToEmptyName();
    } else if (iKind == ME_KIND_matrix) {
        WrapNewFactor(iKind, false);
    } else if (iKind == ME_KIND_times || iKind == ME_KIND_plus) {
        ME_PrependOperand(iKind);
    } else if (IsSignKind(iKind)) {
        // Before a factor, the sign goes around the whole product and not around that one factor.
        if (IsParentKind(Editor().current, ME_KIND_times))
            Editor().current = Editor().current->parent;
        ME_Wrap(iKind, 1, 0);
    } else if (iKind == ME_KIND_bullet || iKind == ME_KIND_cross) {
        GradRule(iKind, 1);
    } else if (iClass == ME_CLASS_TEMPLATE) {
        // The node goes into the second slot and the first is left as a prompt, so a fraction
        // typed before x has x as its denominator.
        ME_Wrap(iKind, 2, 1);
    } else if (iClass == ME_CLASS_POSTFIX || iClass == ME_CLASS_ENCLOSING) {
        WrapNewFactor(iKind, false);
    } else if (iClass == ME_CLASS_PREFIX) {
        ME_Wrap(iKind, 1, 0);
    } else if (iClass == ME_CLASS_INFIX) {
        ME_PrependOperand(iKind);
    }
}

/// In mode 5 the factor after the caret node, selected.
ME_Node* SelectNextFactor() {
    // Without a following factor in a product nothing moves, and the caret node is returned as it
    // was.
    ME_Node* current = Editor().current;
    ME_Node* product = current->parent;
    if (!product || product->kind != ME_KIND_times || current->index + 1 >= product->count)
        return current;
    ME_Node* next = Child(product, current->index + 1);
    PlaceCaret(next, 0);
    return next;
}

// After a factor that is not the last one: operators other than the product's own split the product;
// names, matrices and the other elements go as after any node (the factor's parent being a product, the
// climb of mode 3 stays where it is).
void InsertInMode5(int iKind, std::uint8_t iClass) {
    if (iKind == ME_KIND_times) {
        ME_AppendOperand(ME_KIND_times);
    } else if (IsSignKind(iKind)) {
        // With the caret after a in a times b, this first gives a + b with the caret before b; the
        // sign then wraps b, giving a + (-b).
        ME_SplitProduct(ME_KIND_plus);
        ME_Wrap(iKind, 1, 0);
    } else if (iClass == ME_CLASS_PREFIX) {
        // A prefix function takes the following factor as its argument: sin typed after a in a
        // times b gives a times sin b. Mode 4 has to be set by hand, as the selection leaves mode
        // 0.
        SelectNextFactor();
        Editor().mode = 4;
        InsertInMode4(iKind, iClass);
        ME_SetCaret(Editor().current, 4);
    } else if (iClass == ME_CLASS_INFIX) {
        ME_SplitProduct(iKind);
    } else {
        InsertInMode3(iKind, iClass);
    }
}

/// Mode 1 groups the selected children first; gives false in modes where typing does nothing (2, 6, 7).
bool PrepareForReplacement() {
    if (Editor().mode == 2)
        ME_DeleteSelectedOperatorForTyping();
    // Read again, because deleting the selected operator may have changed the mode. If it is still
    // 2, typing does nothing.
    const int mode = Editor().mode;
    if (mode == 1)
        ME_GroupRange();
    return mode != 2 && mode != 6 && mode != 7;
}

/// After a call's argument list, typing goes after the whole call.
void ClimbOutOfCall() {
    // Acts when the caret is after the bracket that holds the arguments. The first climb reaches
    // the call, the second goes on through an enclosing product, so the new factor comes after
    // everything.
    if (ME_IsCallArguments(Editor().current)) {
        Climb(false, false);
        Climb(true, false);
    }
}

/// A digit typed at either end of an editable number joins its typed text while that is shorter than 18
/// characters; gives false when the node is no editable number.
bool GrowNumber(ME_Node* ioNode, char iDigit, bool iAtFront) {
    if (!ME_IsEditableNumber(ioNode))
        return false;
    ME_Number& number = *ioNode->number;
    const std::string typed(number.typed, strnlen(number.typed, ME_kTypedLength));
    // At the limit the digit is dropped but the result is still true, so the caller does not start
    // a new factor with it.
    if (typed.size() <= kLongestGrowingNumber) {
        const std::string grown = iAtFront ? iDigit + typed : typed + iDigit;
        ME_SetTyped(number, grown);
        // The value is recomputed from the text on each digit. If the two differed,
        // ME_NeedsNormalizing would report the number and its text would be rewritten.
        number.value = ME_ValueOfTyped(grown);
    }
    return true;
}

/// Element functions by name, in the order in which typed names are tried.
std::int16_t ElementFunctionByName(std::string_view iName) {
    // Both ends of a range belong to it, and the search counts through the kinds between them. It
    // depends on the numbering of the kinds, so a kind inserted within a range becomes reachable
    // by its name.
    static constexpr std::pair<int, int> kRanges[] = {{ME_KIND_asin, ME_KIND_asec},
                                                      {ME_KIND_asinh, ME_KIND_log},
                                                      {ME_KIND_sin, ME_KIND_sec},
                                                      {ME_KIND_sinh, ME_KIND_sech},
                                                      {ME_KIND_ln, ME_KIND_real}};
    for (const auto& [first, last] : kRanges) {
        for (int kind = first; kind <= last; ++kind) {
            if (iName == ME_ElementName(kind))
                return static_cast<std::int16_t>(kind);
        }
    }
    return 0;
}

// Without a client or with an empty name the answer is false and the client is not asked.
bool FindClientFunction(const std::string& iName, std::int32_t& oId) {
    return ME_GetClient() && !iName.empty() && ME_ClientFindFunction(iName.c_str(), oId);
}

/// Replaces the child by parentheses around a new prompt.
void ParenthesisedPromptAt(ME_Node* iNode, int iIndex) {
    // Whatever the child held is replaced, so this is meant for a fresh prompt.
    ME_Node* slot = Child(iNode, iIndex);
    ME_ReplaceNode(ME_NewUnary(ME_KIND_id, ME_NewPrompt(nullptr, 0)), slot);
}

/// The climb of relations and connectives: gives whether the climb stops below the parent.
bool StopsBelow(const ME_Node* iNode, int iKind, bool iConnective) {
    // The node must have a parent; the loop in InsertLogical tests that first.
    const ME_Node* parent = iNode->parent;
    const int kind = parent->kind;
    // In the second slot of these operators a relation or connective stays inside the slot and
    // does not take in the whole operator.
    const bool fromSecond =
        iNode->index == 1 && (kind == ME_KIND_substitution || kind == ME_KIND_sum || kind == ME_KIND_prod ||
                              kind == ME_KIND_bigcup || kind == ME_KIND_bigcap);
    if (fromSecond || kind == ME_KIND_atop || kind == ME_KIND_list || kind == ME_KIND_if ||
        kind == ME_KIND_comma)
        return true;
    // Relations bind tighter than connectives: with the caret after b in "a and b", typing a
    // relation builds it from b alone.
    if (!iConnective)
        return kind == ME_KIND_wedge || kind == ME_KIND_vee || kind == ME_KIND_neg || kind == ME_KIND_id;
    // A bracket holds a connective in, unless the bracket is itself an operand of the same
    // connective; then the climb goes on and the chain outside is extended.
    if (kind == ME_KIND_id)
        return !(parent->parent && parent->parent->kind == iKind);
    // "And" binds tighter than "or": typed after b in "a or b" it gives a or (b and prompt).
    return iKind == ME_KIND_wedge && kind == ME_KIND_vee;
}

void InsertLogical(int iKind, bool iConnective) {
    ME_Editor& editor = Editor();
    ME_Node* current = editor.current;
    ME_Node* root = editor.root;
    // In mode 2 an operator is selected. When it joins the root's two operands, changing the
    // root's kind replaces it and the operands stay put.
    if (editor.mode == 2 && current == root && root->count == 2) {
        root->kind = static_cast<std::int16_t>(iKind);
        return;
    }
    // The selected operator is the minus of a difference, held as a sum with a minus as its second
    // term. To turn a - b into a relation the minus has to go and b must take its place.
    if (editor.mode == 2 && current->kind == ME_KIND_minus && current->count == 1 && current->index >= 1 &&
        current->parent == root && root->kind == ME_KIND_plus && root->count == 2) {
        const int index = current->index;
        ME_Node* operand = Child(current, 0);
        // The operand is detached first, so it is no longer part of the node whose content is
        // about to be replaced.
        ME_RemoveChild(current, 0);
        ME_ReplaceNode(operand, current);
        PlaceCaret(root, 2);
        // The operator stands between children index - 1 and index, and is selected by the lower
        // of the two: here 0.
        editor.selStart = static_cast<std::int16_t>(index - 1);
        root->kind = static_cast<std::int16_t>(iKind);
        return;
    }
    if (editor.mode == 6 || editor.mode == 7)
        return;
    if (editor.mode == 1)
        editor.mode = 0;
    // Climbs until the next step would leave a construct that binds more loosely than the new
    // operator. What is reached becomes its left operand, or gets another operand if it is of that
    // kind already.
    while (current->parent && !StopsBelow(current, iKind, iConnective))
        current = current->parent;
    editor.current = current;
    ME_AppendOperand(iKind);
}

/// A new number node with its display text.
ME_Node* NewTypedNumber(double iValue) {
    ME_Node* number = ME_NewNumber(iValue);
    ME_SetTyped(*number->number, ME_FormatDisplayValue(iValue));
    return number;
}

/// The "select" step of the templates: the new node's other slot when it is still a prompt, else the node.
void SelectTemplateSlot(ME_Node* iNode, int iSlot) {
    ME_Node* slot = Child(iNode, iSlot);
    ME_SetCaret(slot->kind == ME_KIND_prompt ? slot : iNode, 0);
}

// Brings the caret to mode 0 on the node that a template takes as its operand: after a node that
// is a new factor, before a node the node itself, and between factors the following one. Modes 2,
// 6 and 7 stay, and ME_InsertTemplate then stops.
void OperandPreparation() {
    switch (Editor().mode) {
    case 1:
        ME_GroupRange();
        break;
    case 3:
        ME_AppendOperand(ME_KIND_times);
        break;
    case 4:
        ME_SelectCurrent();
        break;
    case 5:
        SelectNextFactor();
        break;
    default:
        break;
    }
}

// Here the template applies to what stands in front of the caret, so that a square typed after x
// acts on x. Before a node there is nothing to take, and a new prompt in front becomes the base.
void BasePreparation() {
    switch (Editor().mode) {
    case 1:
        ME_GroupRange();
        break;
    case 3:
    case 5:
        ME_SelectCurrent();
        break;
    case 4:
        ME_PrependOperand(ME_KIND_times);
        break;
    default:
        break;
    }
}

/// Wraps the selected node into a two-slot template whose other slot becomes the given leaf.
void TemplateWithLeaf(int iKind, int iIndex, ME_Node* iLeaf) {
    // Takes over iLeaf: it goes into the tree, or is freed here when the wrap is refused.
    ME_Node* node = ME_Wrap(iKind, 2, iIndex);
    if (!node) {
        ME_FreeNode(iLeaf);
        return;
    }
    const int slot = 1 - iIndex;
    // A null leaf leaves the prompt, which SelectTemplateSlot then selects. With a leaf in the
    // slot the whole new node is selected instead.
    if (iLeaf)
        ME_ReplaceNode(iLeaf, Child(node, slot));
    SelectTemplateSlot(node, slot);
}

/// With the caret before the argument of a trigonometric function (past postfix nodes and operators whose
/// first operand holds it), the function becomes its hyperbolic form; gives whether it did.
bool MakeHyperbolic() {
    ME_Node* function = Editor().current->parent;
    // Goes up while the caret position is still the start of the enclosing node: through postfix
    // nodes, and through operators or powers entered by their first child. It ends at the node
    // whose argument begins at the caret.
    while (function) {
        const int functionClass = ClassOf(function->kind);
        const bool first = function->parent && function->index == 0 &&
                           (functionClass == ME_CLASS_INFIX || function->kind == ME_KIND_power);
        if (functionClass != ME_CLASS_POSTFIX && !first)
            break;
        function = function->parent;
    }
    if (!function || function->kind < ME_KIND_sin || function->kind > ME_KIND_asec || function->count == 0)
        return false;
    // Relies on the numbering: the hyperbolic kind stands 12 places after the plain one. Inserting
    // a kind between them would break this.
    function->kind = static_cast<std::int16_t>(function->kind + 12);
    ME_SetCaret(Child(function, 0), 4);
    return true;
}

/// A new leaf typed at the caret: over the selected node, as a new factor after the caret node (modes 3
/// and 5; after a whole call when the caret follows its argument list) or before it (mode 4).
template <typename Replace> void PlaceNewLeaf(Replace iReplace) {
    // The callback replaces the caret node, so it must run when that node may be overwritten.
    // Modes 3, 4 and 5 add a new prompt first; mode 0 replaces the selection itself.
    switch (Editor().mode) {
    case 0:
        iReplace();
        break;
    case 3:
    case 5:
        ClimbOutOfCall();
        ME_AppendOperand(ME_KIND_times);
        iReplace();
        break;
    case 4:
        ME_PrependOperand(ME_KIND_times);
        iReplace();
        break;
    default:
        break;
    }
}

/// Cellwise arithmetic with the copy buffer on the selected block of matrix cells: "plus" and "minus" add
/// or subtract a copied matrix of the block's shape cell by cell, "times" multiplies every cell by a copied
/// expression that is not a matrix. Other kinds and buffers change nothing.
void CellArithmetic(int iKind) {
    ME_Editor& editor = Editor();
    ME_Node* matrix = editor.current;
    const ME_Node* buffer = ME_State().copyBuffer;
    if (!buffer || matrix->kind != ME_KIND_matrix || matrix->columns <= 0 ||
        matrix->rows * matrix->columns != matrix->count)
        return;
    const int columns = matrix->columns;
    // The selection may reach beyond the cells, so both ends are brought into range before rows
    // and columns are worked out.
    const int first = std::clamp<int>(editor.selStart, 0, matrix->count - 1);
    const int last = std::clamp<int>(editor.selEnd, 0, matrix->count - 1);
    // Cells are stored row by row. With three columns, a selection from 1 to 5 runs from row 0,
    // column 1 to row 1, column 2: a block of two by two.
    const int top = first / columns, left = first % columns, bottom = last / columns, right = last % columns;
    if (top > bottom || left > right)
        return;
    const bool sum = iKind == ME_KIND_plus || iKind == ME_KIND_minus;
    // A sum needs a matrix of exactly the block's shape; a product takes one factor for all cells,
    // so a copied matrix is refused there.
    if (sum && (buffer->kind != ME_KIND_matrix || buffer->rows != bottom - top + 1 ||
                buffer->columns != right - left + 1 || buffer->count != buffer->rows * buffer->columns))
        return;
    if (!sum && (iKind != ME_KIND_times || buffer->kind == ME_KIND_matrix))
        return;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            ME_Node* cell = Child(matrix, row * columns + column);
            // Each cell gets its own copy, because a node has one parent and the buffer must stay
            // whole for the next use.
            ME_Node* operand =
                ME_CopyTree(sum ? Child(buffer, (row - top) * buffer->columns + column - left) : buffer);
            // Subtraction is stored as adding a minus node, the form typing gives as well.
            if (iKind == ME_KIND_minus)
                operand = ME_NewUnary(ME_KIND_minus, operand);
            const int kind = sum ? ME_KIND_plus : ME_KIND_times;
            // A cell that is already a product gets one more factor and no nested product. If it
            // is full, the copy is freed and the cell stays as it was.
            if (!sum && cell->kind == ME_KIND_times) {
                if (cell->count >= ME_kMaxChildren) {
                    ME_FreeNode(operand);
                    continue;
                }
                cell->children.push_back(operand);
                // The count is still the old one here, so numbering starts at the factor just
                // added.
                ME_Renumber(cell, cell->count);
                continue;
            }
            // The cell keeps its record, so its place in the matrix is untouched; its former
            // content becomes the first operand.
            ME_Node* old = TakeContent(cell);
            cell->kind = static_cast<std::int16_t>(kind);
            cell->children = {old, operand};
            ME_Renumber(cell, 0);
        }
    }
    ME_InvalidateAroundCaret();
}

} // namespace

// ClimbsOutOf uses this to decide which arguments the caret leaves before an operator. It depends
// on the numbering, so a new kind placed within these ranges counts as a function too.
bool ME_IsNamedFunction(int iKind) {
    return (iKind >= ME_KIND_sin && iKind <= ME_KIND_sgn) || (iKind >= ME_KIND_ln && iKind <= ME_KIND_real) ||
           iKind == ME_KIND_fxnlike;
}

bool ME_IsApplicationFunction(int iKind) {
    return iKind == ME_KIND_customfxn || iKind == ME_KIND_aggfxn;
}

bool ME_IsCallParent(int iKind) {
    return (iKind >= ME_KIND_sin && iKind <= ME_KIND_sqrt) || iKind == ME_KIND_ln || iKind == ME_KIND_exp ||
           (iKind >= ME_KIND_customfxn && iKind <= ME_KIND_switch);
}

// True for a bracket node directly below a call; brackets that just group terms give false.
bool ME_IsCallArguments(const ME_Node* iNode) {
    return iNode && iNode->kind == ME_KIND_id && iNode->parent && ME_IsCallParent(iNode->parent->kind);
}

// Callers read the number record right after this test, so a missing record has to give false, as
// special values do.
bool ME_IsEditableNumber(const ME_Node* iNode) {
    return iNode && iNode->kind == ME_KIND_num && iNode->number && iNode->number->special == 0;
}

// The caret node's record becomes the wrapper and its content moves to a new record at iIndex,
// with prompts in the other slots. On a refused call nothing has changed and the result is null.
ME_Node* ME_Wrap(int iKind, int iCount, int iIndex) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || !ME_IsValidKind(iKind) || iCount < 1 || iIndex < 0 || iIndex >= iCount)
        return nullptr;
    ME_Node* wrapper = editor->current;
    // Kept for the end, where the caret may have to go onto the moved content in the mode it had.
    const int mode = editor->mode;
    ME_Node* content = TakeContent(wrapper);
    wrapper->kind = static_cast<std::int16_t>(iKind);
    wrapper->functionId = content->functionId;
    wrapper->font = content->font;
    for (int i = 0; i < iCount; ++i)
        wrapper->children.push_back(i == iIndex ? content : ME_NewPrompt(wrapper, i));
    ME_Renumber(wrapper, 0);
    // Where the caret goes decides what the next key does: into the free slot of a two-slot node,
    // onto a wrapped prompt, after a postfix node as a whole, or before the argument of a prefix
    // one.
    if (iCount == 2) {
        ME_SetCaret(Child(wrapper, 1 - iIndex), 0);
    } else if (iCount == 1 && content->kind == ME_KIND_prompt) {
        ME_SetCaret(content, 0);
    } else if (iCount == 1 && ClassOf(iKind) == ME_CLASS_POSTFIX) {
        ME_SetCaret(wrapper, 3);
    } else if (iCount == 1 && ClassOf(iKind) == ME_CLASS_PREFIX) {
        ME_SetCaret(content, 4);
    } else if (mode == 5) {
        ME_SetCaret(content, 5);
    } else {
        PlaceCaret(content, mode);
    }
    return wrapper;
}

// Extends a node that already has this kind, or a parent that has it, so a + b gets a third term
// and not a nested sum; otherwise it wraps. The new prompt is selected. A full node is left alone
// and the caret stays.
void ME_AppendOperand(int iKind) {
    ME_Node* current = Editor().current;
    ME_Node* parent = current->parent;
    if (current->kind == iKind) {
        if (current->count >= ME_kMaxChildren)
            return;
        ME_InsertPrompt(current, current->count);
        ME_SetCaret(Child(current, current->count - 1), 0);
    } else if (parent && parent->kind == iKind) {
        if (parent->count >= ME_kMaxChildren)
            return;
        ME_InsertPrompt(parent, current->index + 1);
        ME_SetCaret(Child(parent, current->index + 1), 0);
    } else {
        ME_Wrap(iKind, 2, 0);
    }
}

void ME_PrependOperand(int iKind) {
    ME_Node* current = Editor().current;
    ME_Node* parent = current->parent;
    if (current->kind == iKind) {
        if (current->count >= ME_kMaxChildren)
            return;
        ME_InsertPrompt(current, 0);
        ME_SetCaret(Child(current, 0), 0);
    } else if (parent && parent->kind == iKind) {
        if (parent->count >= ME_kMaxChildren)
            return;
        // Saved first, because the insertion moves the caret node one place on and the new prompt
        // takes its old index.
        const int index = current->index;
        ME_InsertPrompt(parent, index);
        ME_SetCaret(Child(parent, index), 0);
    } else {
        // A factor typed before the base of a power multiplies the whole power: before x in x
        // squared it gives prompt times x squared, and not a squared product.
        if (iKind == ME_KIND_times && parent && parent->kind == ME_KIND_power && current->index == 0)
            Editor().current = parent;
        ME_Wrap(iKind, 2, 1);
    }
}

// Cuts the product behind the caret node and joins both parts with the new operator: a b c with
// the caret after a, split by a plus, gives a + b c. Nothing happens after the last factor or when
// the operator is the product's own.
void ME_SplitProduct(int iKind) {
    ME_Node* current = Editor().current;
    ME_Node* product = current->parent;
    if (!product || product->kind != ME_KIND_times || current->index + 1 >= product->count ||
        iKind == ME_KIND_times)
        return;
    const auto split = product->children.begin() + current->index + 1;
    std::vector<ME_Node*> leftFactors(product->children.begin(), split);
    std::vector<ME_Node*> rightFactors(split, product->children.end());
    const auto part = [](std::vector<ME_Node*>& ioFactors) {
        // A part with one factor is that factor itself, so no product with a single child arises.
        if (ioFactors.size() == 1)
            return ioFactors.front();
        ME_Node* node = ME_NewNode(ME_KIND_times, 0);
        node->children = std::move(ioFactors);
        ME_Renumber(node, 0);
        return node;
    };
    ME_Node* left = part(leftFactors);
    ME_Node* right = part(rightFactors);
    product->kind = static_cast<std::int16_t>(iKind);
    product->children = {left, right};
    ME_Renumber(product, 0);
    // Chosen before the splices: if the right part is itself of the new kind, its record
    // dissolves, and the caret has to be on its first child.
    ME_Node* caret = right->kind == iKind && right->count > 0 ? Child(right, 0) : right;
    // The right part is spliced first. Splicing the left one earlier would shift the right one
    // away from index 1.
    if (right->kind == iKind)
        (void)ME_SpliceChild(product, 1);
    if (left->kind == iKind)
        (void)ME_SpliceChild(product, 0);
    // If the former product stood in a node of the new kind, its operands move up into that node,
    // which keeps sums flat.
    if (product->parent && product->parent->kind == iKind)
        (void)ME_SpliceChild(product->parent, product->index);
    ME_SetCaret(caret, 4);
}

void ME_GroupRange() {
    ME_Editor& editor = Editor();
    ME_Node* current = editor.current;
    // The selection may have been made in either direction.
    const int first = std::min(editor.selStart, editor.selEnd);
    const int last = std::max(editor.selStart, editor.selEnd);
    // Outside mode 1, or with a range that does not fit the children, the caret node is selected
    // as a whole.
    if (editor.mode != 1 || first < 0 || last >= current->count) {
        ME_SelectCurrent();
        return;
    }
    // One child is selected as itself. Only a run of an infix list gathers into a node of its kind; the whole
    // run, or a run of a node whose children have fixed places or a shape (a matrix), is the node itself.
    if (first == last) {
        PlaceCaret(Child(current, first), 0);
        return;
    }
    if ((first == 0 && last == current->count - 1) || !ME_IsValidKind(current->kind) ||
        ME_SyntaxClassOf(current->kind) != ME_CLASS_INFIX || ME_ArityOf(current->kind) != ME_ARITY_ANY) {
        PlaceCaret(current, 0);
        return;
    }
    // For a + b + c + d with b and c selected, the result is a + (b + c) + d, with the new group
    // at index 1 and selected.
    ME_Node* group = ME_NewNodeAt(current, first, current->kind, 0, current->functionId, current->font);
    const auto begin = current->children.begin() + first;
    const auto end = current->children.begin() + last + 1;
    group->children.assign(begin, end);
    current->children.erase(begin, end);
    current->children.insert(current->children.begin() + first, group);
    ME_Renumber(group, 0);
    // Children before the group keep their index, so numbering starts at the group.
    ME_Renumber(current, first);
    PlaceCaret(group, 0);
}

// Letters, a quote and an underscore start an identifier; other codes become a character node. The
// caret node's former content is replaced, so PlaceNewLeaf has to prepare the place first.
void ME_ReplaceWithCharacter(std::uint16_t iCode) {
    ME_Node* current = Editor().current;
    const bool identifier = IsLetter(iCode) || iCode == '"' || iCode == '_';
    ME_ReplaceNode(identifier ? ME_NewIdentifierFromChar(static_cast<char>(iCode)) : ME_NewChar(iCode),
                   current);
    // A quote opens text entry: mode 7 with an empty selection at the start, where
    // ME_InsertIntoName works.
    if (iCode == '"') {
        PlaceCaret(current, 7);
        Editor().selStart = 0;
        Editor().selEnd = 0;
    } else {
        ME_SetCaret(current, 3);
    }
}

void ME_ReplaceWithDigit(int iDigit) {
    ME_Node* current = Editor().current;
    ME_ReplaceNode(NewTypedNumber(iDigit), current);
    ME_SetCaret(current, 3);
}

// Sorts out the modes and kinds that follow rules of their own, then passes the element to the
// routine for the caret's mode. Range grouping and operator deletion come before that and may
// change the mode, so the switch reads it anew.
void ME_InsertElement(int iKind) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || !ME_IsValidKind(iKind))
        return;
    const int mode = editor->mode;
    if (mode == 6)
        CellArithmetic(iKind);
    if (mode == 6 || mode == 7)
        return;
    if (iKind == ME_KIND_list) {
        // A list belongs at the top: wherever the caret is, the new entry is added to the root,
        // which is wrapped into a list if it is not one yet.
        PlaceCaret(editor->root, 0);
        ME_AppendOperand(ME_KIND_list);
        return;
    }
    if (mode == 2) {
        ME_DeleteSelectedOperatorForTyping();
        if (editor->mode == 2)
            return;
    }
    if (mode == 1)
        ME_GroupRange();
    // "aggfxn" has no children: it goes in as a new leaf, as a typed character does.
    if (iKind == ME_KIND_aggfxn) {
        PlaceNewLeaf([] {
            ME_Node* current = Editor().current;
            // Built from a prompt by changing its kind; ME_ReplaceNode then puts it in the caret
            // node's place.
            ME_Node* call = ME_NewPrompt(nullptr, 0);
            call->kind = ME_KIND_aggfxn;
            ME_ReplaceNode(call, current);
            ME_SetCaret(current, 3);
        });
        return;
    }
    const std::uint8_t syntax = ClassOf(iKind);
    switch (editor->mode) {
    case 0:
        InsertInMode0(iKind, syntax);
        break;
    case 3:
        InsertInMode3(iKind, syntax);
        break;
    case 4:
        InsertInMode4(iKind, syntax);
        break;
    case 5:
        InsertInMode5(iKind, syntax);
        break;
    default:
        break;
    }
}

void ME_InsertCharacter(std::uint16_t iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || editor->mode == 6 || editor->mode == 7)
        return;
    ME_Node* current = editor->current;
    // After a number, E makes scientific notation: the number becomes the first slot and the caret
    // waits in the second for the exponent.
    if (iCode == 'E' && editor->mode == 3 && ME_IsEditableNumber(current)) {
        ME_Wrap(ME_KIND_sn, 2, 0);
        return;
    }
    // Anywhere below an integral, d does not become a letter. The nearest integral is found, its
    // first child gets another factor, and that factor is wrapped as a differential with the caret
    // inside.
    if (iCode == 'd') {
        ME_Node* integral = current->parent;
        while (integral && integral->kind != ME_KIND_int)
            integral = integral->parent;
        if (integral && integral->count > 0) {
            PlaceCaret(Child(integral, 0), 0);
            ME_AppendOperand(ME_KIND_times);
            ME_Wrap(ME_KIND_diff, 1, 0);
            return;
        }
    }
    // In mode 4, an h typed before the argument of sin turns the function into sinh; if no such
    // function is found, the h is entered as a letter.
    if (!PrepareForReplacement() || (editor->mode == 4 && iCode == 'h' && MakeHyperbolic()))
        return;
    PlaceNewLeaf([iCode] { ME_ReplaceWithCharacter(iCode); });
}

void ME_InsertDigit(int iDigit) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || iDigit < 0 || iDigit > 9 || !PrepareForReplacement())
        return;
    // Read after PrepareForReplacement, which may have changed the mode.
    const int mode = editor->mode;
    const char character = static_cast<char>('0' + iDigit);
    // With the caret before the number the digit goes in front: 3 typed before 12 gives 312, after
    // it 123.
    if ((mode == 3 || mode == 5 || mode == 4) && GrowNumber(editor->current, character, mode == 4))
        return;
    PlaceNewLeaf([iDigit] { ME_ReplaceWithDigit(iDigit); });
}

// Does nothing on a node that is no identifier. A name already 61 characters long drops further
// letters.
void ME_AppendToName(char iCharacter) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_Node* current = editor->current;
    if (current->kind == ME_KIND_string && current->name.size() <= kLongestGrowingName)
        current->name.push_back(iCharacter);
}

void ME_InsertIntoName(char iCharacter) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || editor->mode != 7 || editor->current->kind != ME_KIND_string)
        return;
    ME_Node* current = editor->current;
    // In a quoted text the quote key ends the entry and is not stored.
    if (iCharacter == '"' && current->quoted) {
        ME_SetCaret(current, 3);
        return;
    }
    std::string& name = current->name;
    const int length = static_cast<int>(name.size());
    // The selection is clamped to the name's present length, so erasing and inserting stay within
    // the string.
    int first = std::clamp<int>(std::min(editor->selStart, editor->selEnd), 0, length);
    const int last = std::clamp<int>(std::max(editor->selStart, editor->selEnd), 0, length);
    // The selected characters go even if the name is still too long afterwards to take the new
    // one.
    name.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
    if (name.size() <= kLongestGrowingName) {
        name.insert(name.begin() + first, iCharacter);
        ++first;
    }
    // Both ends move to the same place, so the next character is inserted there and replaces
    // nothing.
    editor->selStart = static_cast<std::int16_t>(first);
    editor->selEnd = static_cast<std::int16_t>(first);
}

void ME_NameToFunction(ME_Node* iIdentifier) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !iIdentifier || iIdentifier->kind != ME_KIND_string || iIdentifier->quoted)
        return;
    // Copied, because IdentifierToPrompt replaces the node's content and the name with it.
    const std::string name = iIdentifier->name;
    std::int32_t id = -1;
    // The order sets precedence: element functions, "if", "switch", "and" and "or" are tried
    // before the client, so a client function with one of those names is not reached this way.
    if (const std::int16_t kind = ElementFunctionByName(name)) {
        IdentifierToPrompt(iIdentifier);
        ME_Wrap(kind, 1, 0);
    } else if (name == "if") {
        IdentifierToPrompt(iIdentifier);
        ME_Wrap(ME_KIND_if, 3, 0);
    } else if (name == "switch") {
        IdentifierToPrompt(iIdentifier);
        if (ME_Node* node = ME_Wrap(ME_KIND_switch, 4, 0))
            ParenthesisedPromptAt(node, 1);
    } else if (name == "and" || name == "or") {
        (void)ME_AndOrWord(iIdentifier);
    } else if (FindClientFunction(name, id)) {
        IdentifierToPrompt(iIdentifier);
        // The id is set after the wrap, since ME_Wrap copies the function id from the prompt it
        // wraps.
        if (ME_Node* node = ME_Wrap(ME_KIND_customfxn, 1, 0))
            node->functionId = id;
    }
}

bool ME_AndOrWord(ME_Node* iIdentifier) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !iIdentifier || iIdentifier->kind != ME_KIND_string || iIdentifier->quoted ||
        (iIdentifier->name != "and" && iIdentifier->name != "or"))
        return false;
    const int kind = iIdentifier->name == "and" ? ME_KIND_wedge : ME_KIND_vee;
    // The word itself disappears; the prompt left in its place becomes an operand or is replaced
    // with the product.
    IdentifierToPrompt(iIdentifier);
    ME_Node* product = iIdentifier->parent;
    // A word typed next to a single operand has become a factor of a two-factor product, which now
    // turns into the connective: a followed by "and" gives a and prompt, while the word in front
    // gives prompt and a.
    if (product && product->kind == ME_KIND_times && product->count == 2) {
        const int slot = iIdentifier->index;
        // Copied, because replacing the product's content discards the original factor.
        ME_Node* other = ME_CopyTree(Child(product, 1 - slot));
        ME_Node* prompt = ME_NewPrompt(nullptr, 0);
        ME_Node* connective =
            slot == 1 ? ME_NewBinary(kind, other, prompt) : ME_NewBinary(kind, prompt, other);
        ME_ReplaceNode(connective, product);
        ME_SetCaret(product, 3);
    } else {
        ME_InsertElement(kind);
    }
    return true;
}

void ME_FinishName() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || editor->current->kind != ME_KIND_string)
        return;
    ME_Node* name = editor->current;
    if (name->quoted)
        return;
    // Checked before the function names, and a name finished as pi becomes the symbol wherever it
    // stands.
    if (name->name == "pi") {
        ME_ReplaceNode(ME_NewChar(ME_SYMBOL_PI), name);
        ME_SetCaret(name, 3);
        return;
    }
    // A name followed by a bracket in the same product is read as a call, so f times (x) becomes
    // f(x). Without that bracket the name stays an identifier.
    ME_Node* product = name->parent;
    if (!product || product->kind != ME_KIND_times || name->index + 1 >= product->count ||
        Child(product, name->index + 1)->kind != ME_KIND_id)
        return;
    std::int32_t id = -1;
    std::int16_t kind = ElementFunctionByName(name->name);
    if (!kind && FindClientFunction(name->name, id))
        kind = ME_KIND_customfxn;
    if (!kind)
        return;
    ME_Node* function = nullptr;
    // If name and bracket are the whole product, the product's record becomes the call, so no
    // product with one factor remains.
    if (product->count == 2) {
        ME_Node* arguments = Child(product, 1);
        // The arguments are taken out before the descendants are freed, or they would go too. The
        // name node is among those freed and must not be used after this.
        ME_RemoveChild(product, 1);
        ME_FreeDescendants(product);
        ME_ReleaseContent(product);
        product->kind = kind;
        product->children = {arguments};
        ME_Renumber(product, 0);
        function = product;
    } else {
        // With further factors around, the name's own record becomes the call and the bracket
        // leaves the product: a f (x) b turns into a f(x) b.
        ME_Node* arguments = Child(product, name->index + 1);
        ME_RemoveChild(product, name->index + 1);
        ME_ReleaseContent(name);
        name->kind = kind;
        name->quoted = 0;
        name->font = 0;
        name->children = {arguments};
        ME_Renumber(name, 0);
        function = name;
    }
    // An element function must not keep an id, so it gets -1.
    function->functionId = kind == ME_KIND_customfxn ? id : -1;
    ME_SetCaret(function, 3);
}

void ME_InsertRelation(int iKind) {
    if (ME_GetCurrentEditor() && ME_GetCurrentEditor()->current)
        InsertLogical(iKind, false);
}

void ME_InsertConnective(int iKind) {
    if (ME_GetCurrentEditor() && ME_GetCurrentEditor()->current)
        InsertLogical(iKind, true);
}

void ME_Negate() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    switch (editor->mode) {
    case 1:
        ME_GroupRange();
        ME_Wrap(ME_KIND_minus, 1, 0);
        break;
    case 0:
    case 3:
    case 4:
        ME_Wrap(ME_KIND_minus, 1, 0);
        break;
    case 5:
        // The caret moves before the following factor, and InsertInMode4 then puts the minus
        // around the whole product. This differs from the minus in InsertInMode5, which splits the
        // product into a sum.
        SelectNextFactor();
        Editor().mode = 4;
        InsertInMode4(ME_KIND_minus, ME_CLASS_PREFIX);
        break;
    default:
        break;
    }
}

ME_Node* ME_CommaTarget() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor)
        return nullptr;
    // Finds the nearest node on the way up, the caret node included, whose parent is a comma node
    // or a call's argument bracket. Null means that the caret is in neither.
    for (ME_Node* node = editor->current; node && node->parent; node = node->parent) {
        if (node->parent->kind == ME_KIND_comma || ME_IsCallArguments(node->parent))
            return node;
    }
    return nullptr;
}

void ME_InsertDerivative(int iKind) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    switch (editor->mode) {
    case 1:
        ME_GroupRange();
        break;
    case 2:
    case 6:
    case 7:
        return;
    case 3:
        ME_AppendOperand(ME_KIND_times);
        break;
    case 5:
        SelectNextFactor();
        break;
    default:
        break;
    }
    // The first wrap puts the caret node in the second slot and selects the prompt in the first;
    // the second wrap makes that prompt the operator, with the caret on its variable.
    if (ME_Wrap(ME_KIND_function, 2, 1))
        ME_Wrap(iKind, 1, 0);
}

void ME_InsertIf() {
    // The caret node becomes the first of three children, and the other two are prompts.
    if (ME_GetCurrentEditor() && ME_GetCurrentEditor()->current)
        ME_Wrap(ME_KIND_if, 3, 0);
}

void ME_AddSwitchCase() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_Node* node = editor->current;
    // Climbs to the child of a switch that belongs to a pair. The first child (the selector) and
    // the last (the default) do not count, so from there the search goes on outwards.
    while (node && !(IsParentKind(node, ME_KIND_switch) && node->index != 0 &&
                     node->index != node->parent->count - 1))
        node = node->parent;
    if (!node)
        return;
    ME_FinishName();
    ME_Node* sw = node->parent;
    if (sw->count + 2 > ME_kMaxChildren)
        return;
    // The pair is inserted behind the one holding the caret: from child 1 or 2 it goes to 3, from
    // 3 or 4 to 5. The integer division brings both members of a pair to the same place.
    const int position = (node->index - 1) / 2 * 2 + 3;
    // The case is added to a copy, which then replaces the switch's content. Node pointers below
    // the old switch are not used after that; the caret is found again from sw.
    ME_Node* copy = ME_CopyTree(sw);
    // Two insertions at the same place: the second pushes the first one on, leaving a case and its
    // value. The case then gets its brackets.
    ME_InsertPrompt(copy, position);
    ME_InsertPrompt(copy, position);
    ParenthesisedPromptAt(copy, position);
    ME_ReplaceNode(copy, sw);
    ME_SetCaret(Child(Child(sw, position), 0), 0);
}

void ME_InsertTemplate(int iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || iCode < 0x18A9 || iCode > 0x18B2)
        return;
    if (iCode == 0x18B2) {
        ME_InsertDerivative(ME_KIND_oppartial);
        ME_Node* variable = editor->current;
        // When the derivative was not inserted, the caret is not on a fresh variable prompt and
        // there is nothing to fill in.
        if (variable->kind != ME_KIND_prompt || !IsParentKind(variable, ME_KIND_oppartial))
            return;
        ME_ReplaceNode(ME_NewIdentifier("x"), variable);
        // The variable lies two levels below the derivative: first the operator node, then the
        // node whose second slot is the expression to differentiate.
        ME_Node* function = variable->parent->parent;
        ME_Node* argument = Child(function, 1);
        ME_SetCaret(argument->kind == ME_KIND_prompt ? argument : function, 0);
        return;
    }
    const bool base = iCode == 0x18AA || iCode == 0x18AB;
    if (base)
        BasePreparation();
    else
        OperandPreparation();
    // The preparation reaches mode 0 or leaves a mode in which templates do nothing.
    if (editor->mode != 0)
        return;
    ME_Node* current = editor->current;
    switch (iCode) {
    case 0x18A9:
        // The reciprocal of 1/x is x again, so pressing the key twice returns to the start and
        // does not build up fractions. The denominator is detached before it replaces the
        // fraction.
        if (current->kind == ME_KIND_over && current->count == 2 && ME_IsEditableNumber(Child(current, 0)) &&
            Child(current, 0)->number->value == 1) {
            ME_Node* denominator = Child(current, 1);
            ME_RemoveChild(current, 1);
            ME_ReplaceNode(denominator, current);
            ME_SetCaret(current, 0);
        } else {
            TemplateWithLeaf(ME_KIND_over, 1, NewTypedNumber(1));
        }
        break;
    case 0x18AA:
    case 0x18AB:
        // The selected node stays as the base, and the exponent is 2 or 3.
        TemplateWithLeaf(ME_KIND_power, 0, NewTypedNumber(iCode == 0x18AA ? 2 : 3));
        break;
    case 0x18AC:
        // Here the selected node becomes the exponent, and the fixed base goes into the first
        // slot.
        TemplateWithLeaf(ME_KIND_power, 1, ME_NewIdentifier("e"));
        break;
    case 0x18AD:
    case 0x18AE:
        TemplateWithLeaf(ME_KIND_power, 1, NewTypedNumber(iCode == 0x18AD ? 2 : 10));
        break;
    case 0x18AF:
        TemplateWithLeaf(ME_KIND_sqrt, 0, NewTypedNumber(3));
        break;
    case 0x18B0:
        // No leaf is given, so the second slot stays a prompt and is selected for the user to
        // fill.
        TemplateWithLeaf(ME_KIND_sqrt, 0, nullptr);
        break;
    case 0x18B1:
        TemplateWithLeaf(ME_KIND_log, 0, NewTypedNumber(2));
        break;
    default:
        break;
    }
}

void ME_TypeDecimalPoint() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    // Two passes at most. If the caret is neither after a number nor on a prompt, the first pass
    // types a 0 and the second adds the point to it, so a point typed after x gives x times "0.".
    for (int attempt = 0; attempt < 2; ++attempt) {
        ME_Node* current = editor->current;
        const int mode = editor->mode;
        if ((mode == 3 || mode == 5) && ME_IsEditableNumber(current)) {
            ME_Number& number = *current->number;
            const std::string typed(number.typed, strnlen(number.typed, ME_kTypedLength));
            // A number holds one decimal point at most. Just the text changes, as a point at the
            // end does not alter the value.
            if (typed.find(ME_decimalChar) == std::string::npos && typed.size() <= kLongestPointedNumber &&
                std::isfinite(number.value))
                ME_SetTyped(number, typed + ME_decimalChar);
            return;
        }
        if (current->kind == ME_KIND_prompt) {
            ME_Node* zero = ME_NewNumber(0);
            ME_SetTyped(*zero->number, std::string("0") + ME_decimalChar);
            ME_ReplaceNode(zero, current);
            ME_SetCaret(current, 3);
            return;
        }
        // Before a number nothing is typed, since the 0 would join the front of that number.
        if (attempt > 0 || mode == 6 || mode == 7 || (mode == 4 && ME_IsEditableNumber(current)))
            return;
        ME_InsertDigit(0);
    }
}

// Turns the given node into a call of the named function and gives false, with the tree unchanged,
// when the name is unknown. It works on any node, not just the caret's.
bool ME_ApplyFunction(ME_Node* iNode, std::string_view iName) {
    if (!iNode)
        return false;
    const std::string name(iName);
    std::int32_t id = -1;
    int kind = ElementFunctionByName(name);
    int count = 1;
    if (!kind && name == "if") {
        kind = ME_KIND_if;
        count = 3;
    } else if (!kind && name == "switch") {
        kind = ME_KIND_switch;
        count = 4;
    } else if (!kind && FindClientFunction(name, id)) {
        kind = ME_KIND_customfxn;
    }
    if (!kind)
        return false;
    // The arguments of a call stand in brackets. A node that is already a bracket is used as it
    // is, so (x) does not become ((x)).
    if (iNode->kind != ME_KIND_id) {
        ME_Node* content = TakeContent(iNode);
        iNode->kind = ME_KIND_id;
        iNode->children = {content};
        ME_Renumber(iNode, 0);
    }
    // The bracket moves into a record of its own, and iNode, still at its place in the tree,
    // becomes the function above it.
    ME_Node* arguments = TakeContent(iNode);
    iNode->kind = static_cast<std::int16_t>(kind);
    iNode->children.push_back(arguments);
    // "if" and "switch" get prompts for their remaining children; the others have the bracket as
    // their only child.
    for (int i = 1; i < count; ++i)
        iNode->children.push_back(ME_NewPrompt(iNode, i));
    ME_Renumber(iNode, 0);
    iNode->functionId = kind == ME_KIND_customfxn ? id : -1;
    if (kind == ME_KIND_switch)
        ParenthesisedPromptAt(iNode, 1);
    // The tree may be handled with no editor record, and then there is no caret to place.
    if (ME_GetCurrentEditor())
        ME_SetCaret(Child(arguments, 0), 0);
    return true;
}
