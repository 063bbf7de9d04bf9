// ME_LineBreaks.cpp: cutting a one-line layout into display lines, and mapping between the two.
#include "ME_LineBreaks.h"

#include "ME_Caret.h"
#include "ME_Draw.h"
#include "ME_Fonts.h"
#include "ME_Layout.h"

#include <algorithm>
#include <vector>

namespace {

using I64 = std::int64_t;

ME_Editor* Editor() {
    return ME_GetCurrentEditor();
}

// Display lines are slices of one single-line layout, so they share the root's full height,
// however low the content of a slice is.
I64 PrivLineHeight(const ME_Editor& iEditor) {
    return static_cast<I64>(iEditor.root->ascent) + iEditor.root->descent;
}

/// The index of the line holding x: the last line whose start is not greater than x.
std::size_t PrivLineOf(const ME_Editor& iEditor, I64 iX) {
    const std::vector<ME_LineRecord>& lines = iEditor.lines;
    // An empty table gives 0 too, so a caller has to check the table before it indexes with the
    // result.
    if (lines.size() <= 1)
        return 0;
    const auto it = std::upper_bound(lines.begin(), lines.end(), iX,
                                     [](I64 x, const ME_LineRecord& line) { return x < line.startX; });
    return it == lines.begin() ? 0 : static_cast<std::size_t>(it - lines.begin() - 1);
}

// Derives the offsets, the widest line and the line count from the starts alone, so it has to run
// after each change to the table.
void PrivRecompute(ME_Editor& ioEditor) {
    const I64 height = PrivLineHeight(ioEditor);
    std::vector<ME_LineRecord>& lines = ioEditor.lines;
    I64 widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].offsetY = ME_Fix(static_cast<I64>(i) * height);
        // A line ends where the next one starts, and the last one at the root's right edge. Starts
        // 0 and 100 with a root width of 250 give widths 100 and 150, so the widest is 150.
        const I64 end = i + 1 < lines.size() ? lines[i + 1].startX : ioEditor.root->width;
        widest = std::max(widest, end - lines[i].startX);
    }
    ioEditor.widestLine = ME_Fix(widest);
    ioEditor.lineCount = static_cast<std::int16_t>(std::min<std::size_t>(lines.size(), 32767));
}

} // namespace

bool ME_IsBreakableKind(const ME_Node* iNode) {
    const int kind = iNode->kind;
    // This test relies on the numeric order of the kinds: renumbering them, or adding one at or
    // below atop, changes what can break.
    if (kind <= ME_KIND_atop)
        return false;
    switch (kind) {
    case ME_KIND_optotal:
    case ME_KIND_oppartial:
    case ME_KIND_sum:
    case ME_KIND_prod:
    case ME_KIND_int:
    case ME_KIND_oint:
    case ME_KIND_bigcup:
    case ME_KIND_bigcap:
        return false;
    case ME_KIND_log:
    case ME_KIND_grad:
        // With more than one child these two kinds stay in one piece.
        return iNode->count == 1;
    case ME_KIND_substitution:
    case ME_KIND_lim:
    case ME_KIND_sqrt:
    case ME_KIND_downbrace:
    case ME_KIND_upbrace:
    case ME_KIND_overline:
    case ME_KIND_choice:
        return false;
    default:
        return true;
    }
}

void ME_MarkBreakContainers() {
    ME_Editor* editor = Editor();
    if (!editor || !editor->root)
        return;
    ME_Node* root = editor->root;
    // The flags are cleared over the whole tree before the first one is set, because the climb
    // below takes a set flag as its stop sign.
    for (ME_Node* n = root; n; n = ME_NextInPreorder(n, root))
        n->tooWide = 0;
    for (ME_Node* n = root; n; n = ME_NextInPreorder(n, root)) {
        if (n->breakMark == 0)
            continue;
        // An ancestor already flagged has all its own ancestors flagged, so the climb can end
        // there. It starts at the parent: a node's own mark does not flag the node itself.
        for (ME_Node* up = n->parent; up && !up->tooWide; up = up->parent)
            up->tooWide = 1;
    }
}

void ME_InsertBreak(std::int32_t iX) {
    ME_Editor* editor = Editor();
    // The limit keeps the number of lines within the 16-bit lineCount.
    if (!editor || !editor->root || editor->lines.size() >= 32767)
        return;
    std::vector<ME_LineRecord>& lines = editor->lines;
    // Inserting at the lower bound keeps the starts sorted, as PrivLineOf requires. Equal starts
    // are not merged: a second break at the same x adds a line of zero width.
    const auto it = std::lower_bound(lines.begin(), lines.end(), iX,
                                     [](const ME_LineRecord& line, std::int32_t x) { return line.startX < x; });
    lines.insert(it, ME_LineRecord{iX, 0});
    PrivRecompute(*editor);
}

// Starts again from a single line at 0, places the breaks the marks demand, then wraps what is
// still too wide. It reads the tooWide flags and clears some of them, so they must be set afresh
// before each run.
void ME_BreakLines() {
    ME_Editor* editor = Editor();
    if (!editor || !editor->root)
        return;
    ME_Node* root = editor->root;
    editor->lines.assign(1, ME_LineRecord{});
    PrivRecompute(*editor);
    // Nothing inside a kind that cannot break may take a break.
    for (ME_Node* n = root; n;) {
        if (!ME_IsBreakableKind(n)) {
            for (ME_Node* m = n; m; m = ME_NextInPreorder(m, n))
                m->tooWide = 0;
            // ME_NextAfter skips the subtree just cleared but knows no root and may climb out of
            // the tree being walked, hence the ancestor test that follows.
            n = n == root ? nullptr : ME_NextAfter(n);
            if (n && !ME_IsAncestor(root, n))
                n = nullptr;
            continue;
        }
        n = ME_NextInPreorder(n, root);
    }
    if (!root->tooWide)
        return;
    std::vector<std::int32_t> candidates;
    for (ME_Node* n = ME_PostOrderFirst(root); n; n = ME_PostOrderNext(n, root)) {
        // Only an edge between children of a flagged parent can take a break. The root has no
        // parent and is passed over.
        if (!n->parent || !n->parent->tooWide)
            continue;
        const std::int32_t right = ME_Fix(static_cast<I64>(n->left) + n->width);
        // Mark 2 breaks at the node's left edge, mark 1 at its right edge, and mark 3 at both.
        if (n->breakMark == 2 || n->breakMark == 3)
            ME_InsertBreak(n->left);
        if (n->breakMark == 1 || n->breakMark == 3)
            ME_InsertBreak(right);
        candidates.push_back(right);
    }
    // Candidates come in post-order, which is not sorted by x; the search keeps their order but starts
    // each line's search where the previous one ended when the candidates rise with x.
    const I64 wrap = std::max<I64>(editor->wrapWidth, 0);
    std::size_t searchFrom = 0;
    // The table grows while the loop runs. The index moves on only when a line is settled, so a
    // line made by a break gets its own turn.
    for (std::size_t i = 0; i < editor->lines.size();) {
        const I64 start = editor->lines[i].startX;
        const I64 end = i + 1 < editor->lines.size() ? editor->lines[i + 1].startX : root->width;
        const I64 limit = start + wrap;
        std::size_t k = std::min(searchFrom, candidates.size());
        if (end - start > wrap) {
            // For rising candidates k ends at the first one at or past the limit, and k - 1 is the
            // last that fits. With start 0, wrap 100, root width 130 and candidates 40, 90 and
            // 130, k is 2 and the break goes to 90; the rest, 90 to 130, then fits.
            while (k > 0 && candidates[k - 1] >= limit)
                --k;
            while (k < candidates.size() && candidates[k] < limit)
                ++k;
        }
        // The line stays as it is when it fits, or when the candidates do not give one on each
        // side of the limit.
        if (end - start <= wrap || k >= candidates.size() || k == 0) {
            ++i;
            continue;
        }
        searchFrom = k;
        // The break must lie strictly past the start: one at the start itself would leave the rest
        // of the line as wide as before, and the search would repeat it.
        if (candidates[k - 1] > start) {
            ME_InsertBreak(candidates[k - 1]);
            continue; // the line now ends at the break; examine it again
        }
        // A break at the line's own start would only add empty lines (a wrap width of 0).
        if (candidates[k] > start)
            ME_InsertBreak(candidates[k]);
        ++i;
    }
}

std::int64_t ME_LineX(std::int64_t iX) {
    const ME_Editor* editor = Editor();
    if (!editor || editor->lines.size() <= 1)
        return iX;
    return iX - editor->lines[PrivLineOf(*editor, iX)].startX;
}

std::int64_t ME_LineOffsetY(std::int64_t iX) {
    const ME_Editor* editor = Editor();
    if (!editor || editor->lines.size() <= 1)
        return 0;
    return editor->lines[PrivLineOf(*editor, iX)].offsetY;
}

void ME_ToDisplayPoint(ME_Point& ioPoint) {
    // Both results depend on the one-line h, so it is kept before the field is overwritten.
    const I64 h = ioPoint.h;
    ioPoint.v = ME_Fix(ioPoint.v + ME_LineOffsetY(h));
    ioPoint.h = ME_Fix(ME_LineX(h));
}

// The line is chosen by v alone, since a display h says nothing about which line it is on.
void ME_FromDisplayPoint(ME_Point& ioPoint) {
    const ME_Editor* editor = Editor();
    if (!editor || editor->lines.size() <= 1)
        return;
    const std::vector<ME_LineRecord>& lines = editor->lines;
    std::size_t line = lines.size() - 1;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].offsetY >= ioPoint.v) {
            line = k - 1;
            break;
        }
    }
    ioPoint.h = ME_Fix(static_cast<I64>(ioPoint.h) + lines[line].startX);
    ioPoint.v = ME_Fix(static_cast<I64>(ioPoint.v) - lines[line].offsetY);
}

void ME_DisplayCaret(std::int32_t& oX, std::int32_t& oBottom, std::int32_t& oTop) {
    std::int32_t x = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    ME_CaretLine(x, bottom, top);
    const I64 offset = ME_LineOffsetY(x);
    oX = ME_Fix(ME_LineX(x));
    oBottom = ME_Fix(bottom + offset);
    oTop = ME_Fix(top + offset);
}

// Each point is mapped by its own x, here and in ME_LineToMapped, so a stroke is not cut at a
// break between its ends.
void ME_MoveToMapped(std::int64_t iX, std::int64_t iY) {
    ME_MoveTo(ME_LineX(iX), iY + ME_LineOffsetY(iX));
}

void ME_LineToMapped(std::int64_t iX, std::int64_t iY) {
    ME_LineTo(ME_LineX(iX), iY + ME_LineOffsetY(iX));
}

void ME_FrameMapped(std::int32_t iTop, std::int32_t iLeft, std::int32_t iBottom, std::int32_t iRight) {
    const ME_Editor* editor = Editor();
    if (!editor)
        return;
    const std::size_t first = PrivLineOf(*editor, iLeft);
    const std::size_t last = PrivLineOf(*editor, iRight);
    if (editor->lines.size() <= 1 || first == last) {
        const I64 offset = ME_LineOffsetY(iLeft);
        ME_InvertRoundRect(iTop + offset, ME_LineX(iLeft), iBottom + offset, ME_LineX(iRight));
        return;
    }
    // A span over several lines is drawn in pieces: from the left edge to the widest line's width,
    // then whole lines, then from 0 to the right edge. Only the first and last pieces keep the
    // given top and bottom.
    const std::vector<ME_LineRecord>& lines = editor->lines;
    const I64 height = PrivLineHeight(*editor);
    ME_InvertRoundRect(iTop + lines[first].offsetY, ME_LineX(iLeft), iBottom + lines[first].offsetY,
                       editor->widestLine);
    for (std::size_t k = first + 1; k < last; ++k)
        ME_InvertRoundRect(lines[k].offsetY, 0, lines[k].offsetY + height, editor->widestLine);
    ME_InvertRoundRect(iTop + lines[last].offsetY, 0, iBottom + lines[last].offsetY, ME_LineX(iRight));
}

std::int32_t ME_TotalHeight(const ME_Editor* iEditor) {
    if (!iEditor || !iEditor->root)
        return 0;
    // A tree whose line table has not been built yet counts as one line.
    return ME_Fix(PrivLineHeight(*iEditor) * std::max<I64>(iEditor->lineCount, 1));
}

std::int32_t ME_TotalWidth(const ME_Editor* iEditor) {
    if (!iEditor || !iEditor->root)
        return 0;
    return iEditor->lineCount >= 1 ? iEditor->root->width : iEditor->wrapWidth;
}

void ME_ClearBreakMarks(ME_Node* iNode) {
    const ME_Editor* editor = Editor();
    const auto clear = [](ME_Node* iTree) {
        for (ME_Node* n = iTree; n; n = ME_NextInPreorder(n, iTree))
            n->breakMark = 0;
    };
    // With a selection the bounds are inclusive and cut to the children that exist, and the node's
    // own mark is kept.
    if (editor && editor->mode == 1 && iNode == editor->current) {
        for (int i = std::max<int>(0, editor->selStart); i <= editor->selEnd && i < iNode->count; ++i)
            clear(iNode->children[static_cast<std::size_t>(i)]);
        return;
    }
    clear(iNode);
}
