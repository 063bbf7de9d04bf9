// ME_Selection.cpp: the mouse half of the caret and selection, the highlight, the system caret and
// scrolling.
#include "ME_Selection.h"

#include "ME_Caret.h"
#include "ME_CaretMoves.h"
#include "ME_Draw.h"
#include "ME_Editor.h"
#include "ME_ElementLayouts.h"
#include "ME_Fonts.h"
#include "ME_Keys.h"
#include "ME_Layout.h"
#include "ME_LineBreaks.h"
#include "ME_TermMovable.h"
#include "ME_Typing.h"
#include "ME_Undo.h"
#include "ME_Window.h"

#include <algorithm>

namespace {

using I64 = std::int64_t;
constexpr I64 kPixel = 65536;

ME_Editor* Editor() {
    return ME_GetCurrentEditor();
}

bool PrivContains(const ME_Node* iNode, const ME_Point& iPoint) {
    const ME_Rect32 r = ME_NodeRect(iNode);
    return iPoint.v >= r.top && iPoint.v <= r.bottom && iPoint.h >= r.left && iPoint.h <= r.right;
}

I64 PrivRight(const ME_Node* iNode) {
    const ME_Rect32 r = ME_NodeRect(iNode);
    return r.right;
}

I64 PrivLeft(const ME_Node* iNode) {
    return ME_NodeRect(iNode).left;
}

/// The width of a name's characters from..to-1 in the identifier's font.
I64 PrivCharsWidth(const ME_Node* iIdentifier, int iFrom, int iTo) {
    I64 width = 0;
    const std::string& name = iIdentifier->name;
    for (int i = std::max(iFrom, 0); i < iTo && i < static_cast<int>(name.size()); ++i)
        width += ME_CharWidth(static_cast<std::uint8_t>(name[static_cast<std::size_t>(i)]));
    return width;
}

bool PrivIsNamedFunction(int iKind) {
    return ME_IsFunctionNameKind(iKind) || ME_IsNamedFunctionKind(iKind);
}

bool PrivIsSign(const ME_Node* iNode) {
    return iNode->kind == ME_KIND_minus || iNode->kind == ME_KIND_pm || iNode->kind == ME_KIND_mp;
}

void PrivSetDirect(ME_Node* iNode, int iMode, int iStart, int iEnd) {
    ME_Editor* editor = Editor();
    editor->current = iNode;
    editor->mode = static_cast<std::int16_t>(iMode);
    editor->selStart = static_cast<std::int16_t>(iStart);
    editor->selEnd = static_cast<std::int16_t>(iEnd);
}

ME_Point PrivToLayout(ME_Point iPoint) {
    ME_FromDisplayPoint(iPoint);
    return iPoint;
}

/// The gap of a node's children that holds x: the first i with x between child i's right and child
/// i + 1's left edge; -1 for none.
int PrivGapAt(const ME_Node* iNode, I64 iX) {
    for (int i = 0; i + 1 < iNode->count; ++i) {
        const I64 right = PrivRight(iNode->children[static_cast<std::size_t>(i)]);
        const I64 left = PrivLeft(iNode->children[static_cast<std::size_t>(i + 1)]);
        if (iX >= right && iX <= left)
            return i;
    }
    return -1;
}

bool PrivIsOperatorParent(int iKind) {
    return (ME_IsValidKind(iKind) && ME_SyntaxClassOf(iKind) == ME_CLASS_INFIX) || iKind == ME_KIND_bullet ||
           iKind == ME_KIND_cross || iKind == ME_KIND_div || iKind == ME_KIND_fract;
}

} // namespace

ME_Rect32 ME_NodeRect(const ME_Node* iNode) {
    ME_Rect32 rect;
    if (!iNode)
        return rect;
    rect.left = ME_Fix(static_cast<I64>(iNode->left) - iNode->marginLeft);
    rect.right = ME_Fix(static_cast<I64>(rect.left) + iNode->width);
    rect.bottom = ME_Fix(static_cast<I64>(iNode->bottom) + iNode->marginBottom);
    rect.top = ME_Fix(static_cast<I64>(rect.bottom) - (static_cast<I64>(iNode->ascent) + iNode->descent));
    return rect;
}

void ME_GetSelectionRects(ME_Rect32& oMain, ME_Rect32& oSecond) {
    oSecond = ME_Rect32{};
    const ME_Editor* editor = Editor();
    if (!editor || !editor->current) {
        oMain = ME_Rect32{};
        return;
    }
    const ME_Node* current = editor->current;
    oMain = ME_NodeRect(current);
    switch (editor->mode) {
    case 1: {
        const ME_Node* first = ME_Child(current, editor->selStart);
        const ME_Node* last = ME_Child(current, editor->selEnd);
        if (!first || !last)
            break;
        if (current->kind == ME_KIND_atop) {
            oMain.top = ME_NodeRect(first).top;
            oMain.bottom = ME_NodeRect(last).bottom;
        } else {
            oMain.left = ME_NodeRect(first).left;
            oMain.right = ME_NodeRect(last).right;
        }
        break;
    }
    case 6: {
        const int columns = std::max<int>(1, current->columns);
        const int r0 = editor->selStart / columns, c0 = editor->selStart % columns;
        const int r1 = editor->selEnd / columns, c1 = editor->selEnd % columns;
        ME_Rect32 box{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                      std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
        bool any = false;
        for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r) {
            for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c) {
                const ME_Node* cell = ME_Child(current, r * columns + c);
                if (!cell)
                    continue;
                const ME_Rect32 rect = ME_NodeRect(cell);
                box.top = std::min(box.top, rect.top);
                box.left = std::min(box.left, rect.left);
                box.bottom = std::max(box.bottom, rect.bottom);
                box.right = std::max(box.right, rect.right);
                any = true;
            }
        }
        if (any)
            oMain = box;
        break;
    }
    case 7: {
        if (current->kind != ME_KIND_string)
            break;
        ME_SelectNodeFont(current);
        const int from = std::min(editor->selStart, editor->selEnd);
        const int to = std::max(editor->selStart, editor->selEnd);
        I64 left = current->left;
        if (current->quoted)
            left += ME_CharWidth('"');
        left += PrivCharsWidth(current, 0, from);
        oMain.left = ME_Fix(left);
        oMain.right = ME_Fix(left + PrivCharsWidth(current, from, to));
        break;
    }
    case 2: {
        const int cls = ME_ClassOf(current);
        if (cls == ME_CLASS_PREFIX) {
            if (const ME_Node* first = ME_Child(current, 0)) {
                I64 right = ME_NodeRect(first).left;
                const ME_Node* parent = current->parent;
                if (PrivIsNamedFunction(current->kind) && parent && parent->kind == ME_KIND_power &&
                    current->index == 0 && current->count == 1 && parent->count > 1)
                    right -= parent->children[1]->width;
                oMain.right = ME_Fix(right);
            }
        } else if (PrivIsOperatorParent(current->kind)) {
            const ME_Node* before = ME_Child(current, editor->selStart);
            const ME_Node* after = ME_Child(current, editor->selStart + 1);
            if (before && after) {
                oMain.left = ME_NodeRect(before).right;
                oMain.right = ME_NodeRect(after).left;
            }
        }
        break;
    }
    case 0: {
        const ME_Node* parent = current->parent;
        if (PrivIsNamedFunction(current->kind) && current->count == 1 && parent &&
            parent->kind == ME_KIND_power && current->index == 0 && parent->count > 1) {
            oSecond = ME_NodeRect(parent->children[1]);
            oSecond.top = oMain.top;
        } else if ((current->kind == ME_KIND_optotal || current->kind == ME_KIND_oppartial) && parent &&
                   parent->kind == ME_KIND_function && current->index == 0 && parent->count > 1) {
            const ME_Node* argument = parent->children[1];
            if (argument->kind == ME_KIND_char || argument->kind == ME_KIND_indexes ||
                argument->kind == ME_KIND_tensor) {
                oSecond = ME_NodeRect(argument);
                oSecond.top = std::max(oSecond.top, oMain.top);
                oSecond.bottom = std::min(oSecond.bottom, oMain.bottom);
            }
        }
        break;
    }
    default:
        break;
    }
}

void ME_SelectionBox(std::int32_t& oTop, std::int32_t& oLeft, std::int32_t& oBottom, std::int32_t& oRight) {
    ME_Rect32 main;
    ME_Rect32 second;
    ME_GetSelectionRects(main, second);
    oTop = main.top;
    oLeft = main.left;
    oBottom = main.bottom;
    oRight = main.right;
}

ME_Node* ME_HitNode(const ME_Point& iPoint) {
    ME_Editor* editor = Editor();
    if (!editor || !editor->root)
        return nullptr;
    ME_Node* node = editor->root;
    if (!PrivContains(node, iPoint))
        return node;
    for (bool descended = true; descended;) {
        descended = false;
        for (int i = node->count - 1; i >= 0; --i) {
            ME_Node* child = node->children[static_cast<std::size_t>(i)];
            if (PrivContains(child, iPoint)) {
                node = child;
                descended = true;
                break;
            }
        }
    }
    if (ME_ClassOf(node) == ME_CLASS_INFIX && node->count > 0) {
        for (int i = 0; i + 1 < node->count; ++i) {
            ME_Node* child = node->children[static_cast<std::size_t>(i)];
            ME_Node* next = node->children[static_cast<std::size_t>(i + 1)];
            if (iPoint.h < PrivLeft(child))
                return child;
            if (iPoint.h < PrivRight(next)) {
                const I64 middle = (PrivRight(child) + PrivLeft(next)) / 2;
                return iPoint.h < middle ? child : next;
            }
        }
        return node->children.back();
    }
    return node;
}

int ME_NameIndexAt(std::int32_t iX, const ME_Node* iIdentifier) {
    ME_SelectNodeFont(iIdentifier);
    const std::string& name = iIdentifier->name;
    const int length = static_cast<int>(name.size());
    I64 x = static_cast<I64>(iX) - iIdentifier->left;
    if (iIdentifier->quoted) {
        const I64 quote = ME_CharWidth('"');
        x -= quote;
        if (x < -quote / 2)
            return -1;
        if (x > PrivCharsWidth(iIdentifier, 0, length) + quote / 2)
            return length + 1;
    }
    if (length == 0)
        return 0;
    const I64 firstHalf = ME_CharWidth(static_cast<std::uint8_t>(name.front())) / 2;
    const I64 total = PrivCharsWidth(iIdentifier, 0, length);
    const I64 lastHalf = ME_CharWidth(static_cast<std::uint8_t>(name.back())) / 2;
    if (x < firstHalf)
        return 0;
    if (x > total - lastHalf)
        return length;
    int count = 0;
    I64 left = 0;
    for (int i = 0; i < length; ++i) {
        const I64 w = ME_CharWidth(static_cast<std::uint8_t>(name[static_cast<std::size_t>(i)]));
        if (left + w / 2 < x)
            ++count;
        left += w;
    }
    return std::clamp(count, 1, std::max(1, length - 1));
}

void ME_ClickAt(ME_Point iPoint) {
    ME_Editor* editor = Editor();
    if (!editor || !editor->root)
        return;
    const ME_Point point = PrivToLayout(iPoint);
    ME_MarkUndoDue();
    ME_Node* node = ME_HitNode(point);
    if (!node)
        return;
    if (node->kind == ME_KIND_prompt) {
        ME_SetCaret(node, 0);
        return;
    }
    const I64 middle = static_cast<I64>(node->left) + node->width / 2;
    if (point.h > middle) {
        ME_Node* child = ME_Child(node, 0);
        if (PrivIsNamedFunction(node->kind) && node->count == 1 && child && PrivLeft(child) > point.h)
            ME_SetCaret(child, 4);
        else
            ME_SetCaret(node, 3);
    } else {
        ME_SetCaret(node, 4);
    }
    if (node->kind != ME_KIND_string)
        return;
    const int length = static_cast<int>(node->name.size());
    const int d = ME_NameIndexAt(point.h, node);
    if (d > 0 && d < length)
        PrivSetDirect(node, 7, d, d);
    else if (d >= length)
        node->quoted && d == length ? PrivSetDirect(node, 7, length, length) : ME_SetCaret(node, 3);
    else
        node->quoted && d == 0 ? PrivSetDirect(node, 7, 0, 0) : ME_SetCaret(node, 4);
}

void ME_DoubleClick(ME_Point iPoint) {
    ME_ClickAt(iPoint);
    ME_Editor* editor = Editor();
    if (!editor || !editor->current)
        return;
    ME_Node* current = editor->current;
    if (current->kind == ME_KIND_string) {
        if (current->name.size() == 1 && !current->quoted)
            ME_SetCaret(current, 0);
        else
            PrivSetDirect(current, 7, 0, static_cast<int>(current->name.size()));
        return;
    }
    ME_View().dragAnchor = PrivToLayout(iPoint);
    iPoint.h = ME_Fix(static_cast<I64>(iPoint.h) + kPixel);
    ME_DragTo(iPoint, false);
}

void ME_SetDragAnchor(ME_Point iPoint) {
    ME_View().dragAnchor = PrivToLayout(iPoint);
}

void ME_DragTo(ME_Point iPoint, bool iFromAnchor) {
    ME_Editor* editor = Editor();
    if (!editor || !editor->root || !editor->current)
        return;
    const ME_Point point = PrivToLayout(iPoint);
    ME_MarkUndoDue();
    ME_Point anchorPoint = ME_View().dragAnchor;
    ME_Node* a = nullptr;
    if (iFromAnchor) {
        a = ME_HitNode(anchorPoint);
    } else {
        a = editor->current;
        if (editor->mode == 1 && editor->current->count > 0) {
            ME_Node* first = ME_Child(editor->current, editor->selStart);
            ME_Node* last = ME_Child(editor->current, editor->selEnd);
            if (first && last)
                a = point.h >= PrivLeft(first) ? first : last;
        }
        const ME_Rect32 box = ME_NodeRect(a);
        anchorPoint = ME_Point{ME_Fix((static_cast<I64>(box.top) + box.bottom) / 2),
                               ME_Fix((static_cast<I64>(box.left) + box.right) / 2)};
    }
    ME_Node* s = ME_HitNode(point);
    if (!a || !s)
        return;
    ME_Node* c = ME_CommonAncestor(a, s);
    if (!c)
        return;
    if (a == s && a->kind == ME_KIND_string) {
        const int length = static_cast<int>(a->name.size());
        // Without the mouse's anchor the text caret is the anchor: after the name (mode 3) at its end.
        int from = 0;
        if (iFromAnchor)
            from = ME_NameIndexAt(anchorPoint.h, a);
        else if (editor->current == a && editor->mode == 7)
            from = editor->selStart;
        else if (editor->current == a && editor->mode == 3)
            from = length;
        from = std::clamp(from, 0, length);
        const int to = std::clamp(ME_NameIndexAt(point.h, a), 0, length);
        PrivSetDirect(a, 7, from, to);
        return;
    }
    if (c != a && c != s) {
        const int i0 = ME_ChildIndexOnPath(c, a);
        const int j0 = ME_ChildIndexOnPath(c, s);
        if (c->kind == ME_KIND_matrix && c->columns > 0) {
            const int columns = c->columns;
            const int top = std::min(i0 / columns, j0 / columns);
            const int bottom = std::max(i0 / columns, j0 / columns);
            const int leftColumn = std::min(i0 % columns, j0 % columns);
            const int rightColumn = std::max(i0 % columns, j0 % columns);
            PrivSetDirect(c, 6, top * columns + leftColumn, bottom * columns + rightColumn);
            return;
        }
        if (ME_ClassOf(c) == ME_CLASS_INFIX) {
            const int i = std::min(i0, j0);
            const int j = std::max(i0, j0);
            const ME_Node* before = c->children[static_cast<std::size_t>(i)];
            const ME_Node* after = c->children[static_cast<std::size_t>(j)];
            const bool signTerm = (c->kind == ME_KIND_plus && after->kind == ME_KIND_minus) ||
                                  after->kind == ME_KIND_pm || after->kind == ME_KIND_mp;
            const auto inGap = [&](I64 iX) { return iX >= PrivRight(before) && iX <= PrivLeft(after); };
            if (j == i + 1 && c->kind != ME_KIND_atop && c->kind != ME_KIND_times && !signTerm &&
                inGap(point.h) && inGap(anchorPoint.h)) {
                PrivSetDirect(c, 2, i, i);
            } else if (i == 0 && j == c->count - 1) {
                ME_SetCaret(c, 0);
            } else {
                PrivSetDirect(c, 1, i, j);
            }
            return;
        }
    }
    const ME_Node* parent = c->parent;
    if (parent && PrivIsOperatorParent(parent->kind) && parent->kind != ME_KIND_atop &&
        parent->kind != ME_KIND_times && c->kind != ME_KIND_minus) {
        const int gap = PrivGapAt(parent, point.h);
        if (gap >= 0 && gap == PrivGapAt(parent, anchorPoint.h)) {
            const ME_Node* next = parent->children[static_cast<std::size_t>(gap + 1)];
            const bool beforeSign = parent->kind == ME_KIND_plus && PrivIsSign(next);
            if (!beforeSign) {
                PrivSetDirect(const_cast<ME_Node*>(parent), 2, gap, gap);
                return;
            }
        }
    }
    if (ME_ClassOf(c) == ME_CLASS_PREFIX && c->count == 1 && a == s && c->kind != ME_KIND_optotal &&
        c->kind != ME_KIND_oppartial) {
        const I64 childLeft = PrivLeft(c->children[0]);
        if (point.h < childLeft && anchorPoint.h < childLeft) {
            PrivSetDirect(c, 2, 0, 0);
            return;
        }
    }
    ME_SetCaret(c, 0);
}

bool ME_DragTerm(ME_Point iPoint) {
    ME_Editor* editor = Editor();
    if (!editor || !editor->current)
        return false;
    const ME_Point point = PrivToLayout(iPoint);
    ME_Rect32 main;
    ME_Rect32 second;
    ME_GetSelectionRects(main, second);
    ME_Point& last = ME_View().lastTermDrag;
    constexpr I64 kStep = 12 * kPixel;
    if (point.h < main.left && point.h < static_cast<I64>(last.h) - kStep) {
        ME_DoCommand(0x2104);
        last = point;
        return true;
    }
    if (point.h > main.right && point.h > static_cast<I64>(last.h) + kStep) {
        ME_DoCommand(0x2101);
        last = point;
        return true;
    }
    return false;
}

bool ME_CanMoveTerm() {
    const ME_Editor* editor = Editor();
    return editor && (editor->mode == 0 || editor->mode == 1) && ME_TermMovable();
}

namespace {

void PrivExtend(bool iRight) {
    ME_Editor* editor = Editor();
    if (!editor || !editor->current)
        return;
    ME_Node* current = editor->current;
    const std::int16_t mode = editor->mode;
    const std::int16_t selStart = editor->selStart;
    const std::int16_t selEnd = editor->selEnd;
    const int moves = mode == 0 || mode == 1 || mode == 2 ? 2 : 1;
    for (int i = 0; i < moves; ++i)
        iRight ? ME_CaretRight() : ME_CaretLeft();
    std::int32_t x = 0, bottom = 0, top = 0;
    ME_DisplayCaret(x, bottom, top);
    const ME_Point point{ME_Fix((static_cast<I64>(top) + bottom) / 2), x};
    editor->current = current;
    editor->mode = mode;
    editor->selStart = selStart;
    editor->selEnd = selEnd;
    ME_DragTo(point, false);
}

} // namespace

void ME_ExtendRight() {
    PrivExtend(true);
}

void ME_ExtendLeft() {
    PrivExtend(false);
    ME_Editor* editor = Editor();
    if (editor && editor->mode == 0 && ME_IsCallArguments(editor->current))
        ME_CaretUp();
}

void ME_ClampPoint(ME_Point iPoint, ME_Point& oPoint) {
    const ME_Editor* editor = Editor();
    oPoint = iPoint;
    if (!editor)
        return;
    const I64 left = ME_State().originX - ME_View().scrollH;
    const I64 top = ME_State().originY - ME_View().scrollV;
    const I64 right = left + (ME_TotalWidth(editor) >> 16);
    const I64 bottom = top + (ME_TotalHeight(editor) >> 16);
    I64 h = iPoint.h;
    I64 v = iPoint.v;
    if (h <= left)
        h = left;
    else if (h >= right)
        h = right - 1;
    if (v <= top)
        v = top;
    else if (v >= bottom)
        v = bottom - 1;
    oPoint.h = ME_Fix(h);
    oPoint.v = ME_Fix(v);
}

void ME_ShowSelection(ME_Window& iWindow) {
    const ME_Editor* editor = Editor();
    if (editor && editor->layoutValid && ME_HasHighlight()) {
        ME_Rect32 main;
        ME_Rect32 second;
        ME_GetSelectionRects(main, second);
        ME_FrameMapped(main.top, main.left, main.bottom, main.right);
        if (second.right > second.left && second.bottom > second.top)
            ME_FrameMapped(second.top, second.left, second.bottom, second.right);
    }
    ME_UpdateCaret(iWindow);
}

void ME_HideCaret(ME_Window& iWindow) {
    if (iWindow.HasFocus())
        iWindow.DestroyCaret();
    ME_View().caretShown = false;
}

void ME_UpdateCaret(ME_Window& iWindow) {
    const ME_Editor* editor = Editor();
    if (ME_View().caretShown)
        ME_HideCaret(iWindow);
    if (!editor || ME_HasHighlight())
        return;
    std::int32_t x = 0, bottom = 0, top = 0;
    ME_DisplayCaret(x, bottom, top);
    // The clip rectangle is the visible area: it is tested where the caret is drawn, scrolled.
    const I64 px = (x >> 16) + ME_State().originX - ME_View().scrollH;
    I64 pBottom = (bottom >> 16) + ME_State().originY - ME_View().scrollV;
    I64 pTop = (top >> 16) + ME_State().originY - ME_View().scrollV;
    if (px < editor->clip.left || px > editor->clip.right)
        return;
    pTop = std::max<I64>(pTop, editor->clip.top);
    pBottom = std::min<I64>(pBottom, editor->clip.bottom);
    if (pBottom - pTop <= 0)
        return;
    iWindow.ShowCaretAt(ME_ClampPixel(px), ME_ClampPixel(pTop), 1, ME_ClampPixel(pBottom - pTop));
    ME_View().caretShown = true;
}

namespace {

/// Keeps the extent from iLeft to iRight (window pixels, unscrolled) inside the clip rectangle. The view
/// moves only when the extent would leave it, which only an item wider than the wrap width makes happen (a
/// long name or number); it then comes a margin inside the edge it crossed, its start winning when it is too
/// wide, or back to no scroll at all when it leaves on the left and fits without. The scroll never goes past
/// what the widest line needs, so it comes back once that item is gone.
void PrivScrollAcross(const ME_Editor& iEditor, I64 iLeft, I64 iRight) {
    const I64 clipLeft = iEditor.clip.left;
    const I64 clipRight = iEditor.clip.right;
    if (clipRight <= clipLeft)
        return;
    const I64 margin = std::min<I64>(7, (clipRight - clipLeft) / 4);
    I64 scroll = ME_View().scrollH;
    if (iRight - scroll > clipRight)
        scroll = iRight - (clipRight - margin);
    if (iLeft - scroll < clipLeft)
        scroll = iRight <= clipRight - margin ? 0 : iLeft - (clipLeft + margin);
    const I64 widest = ME_State().originX + (iEditor.widestLine >> 16);
    scroll = std::clamp<I64>(scroll, 0, std::max<I64>(0, widest - (clipRight - margin)));
    ME_View().scrollH = static_cast<std::int32_t>(std::min<I64>(scroll, 32767));
}

} // namespace

void ME_ScrollToCaret(ME_Window& iWindow) {
    const ME_Editor* editor = Editor();
    if (!editor)
        return;
    constexpr I64 kBand = 7;
    const I64 bandHeight = static_cast<I64>(iWindow.GetClientHeight()) - 2 * kBand;
    I64 top = 0;
    I64 bottom = 0;
    I64 left = 0;
    I64 right = 0;
    if (ME_HasHighlight()) {
        ME_Rect32 main;
        ME_Rect32 second;
        ME_GetSelectionRects(main, second);
        ME_Point upper{main.top, main.left};
        ME_Point lower{main.bottom, main.left};
        // The last pixel of the highlight, since a break at its right edge starts the next line.
        ME_Point end{main.top, ME_Fix(std::max<I64>(main.left, static_cast<I64>(main.right) - kPixel))};
        ME_ToDisplayPoint(upper);
        ME_ToDisplayPoint(lower);
        ME_ToDisplayPoint(end);
        top = upper.v >> 16;
        bottom = lower.v >> 16;
        left = upper.h >> 16;
        right = end.v == upper.v ? (end.h >> 16) + 1 : left;
    } else {
        std::int32_t x = 0, b = 0, t = 0;
        ME_DisplayCaret(x, b, t);
        top = t >> 16;
        bottom = b >> 16;
        left = right = x >> 16;
    }
    PrivScrollAcross(*editor, left + ME_State().originX, right + ME_State().originX);
    top += ME_State().originY;
    bottom += ME_State().originY;
    I64 scroll = ME_View().scrollV;
    const I64 height = bottom - top;
    if (height > bandHeight)
        scroll = top - (height - bandHeight) / 2;
    else if (top - scroll < kBand)
        scroll = top - kBand;
    else if (bottom - scroll > kBand + bandHeight)
        scroll = bottom - kBand - bandHeight;
    ME_View().scrollV = static_cast<std::int32_t>(std::clamp<I64>(scroll, 0, 32767));
}
