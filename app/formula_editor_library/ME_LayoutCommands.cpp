// ME_LayoutCommands.cpp: the layout adjustment commands on the caret node.
#include "ME_Editor.h"
#include "ME_Layout.h"
#include "ME_LayoutFactors.h"
#include "ME_LineBreaks.h"

namespace {

// One pixel in the 16.16 fixed-point format of the offset and margin fields, so the commands below
// move a node by 1 or 6 whole pixels.
constexpr std::int64_t kPixel = 65536;

// The 64-bit delta widens the sum, and ME_Fix then saturates it, so a long run of nudges stops at
// the end of the 32-bit range instead of wrapping round.
void PrivAdd(std::int32_t& ioField, std::int64_t iDelta) {
    ioField = ME_Fix(ioField + iDelta);
}

void PrivStyleLeaves(ME_Node* iNode, int iCode) {
    for (ME_Node* n = iNode; n; n = ME_NextInPreorder(n, iNode)) {
        if (n->kind != ME_KIND_num && n->kind != ME_KIND_char && n->kind != ME_KIND_string)
            continue;
        // 0x1780 resets both attributes, while 0x1781 and 0x1782 each set one and leave the other,
        // so a leaf can carry both at once.
        if (iCode == 0x1780)
            n->slant = n->weight = 0;
        else if (iCode == 0x1781)
            n->weight = 1;
        else
            n->slant = 2;
    }
}

void PrivStep(int iEntry, int iDelta) {
    std::int16_t& factor = ME_LayoutFactors()[iEntry];
    // The sum is an int, so it cannot overflow the 16-bit entry before the clamp. A step that hits
    // a limit is cut short: 98 + 5 gives 100, and the opposite step then gives 95, not 98.
    factor = static_cast<std::int16_t>(std::clamp(factor + iDelta, 0, 100));
}

/// The row an alignment mark belongs to: the nearest ancestor-or-self whose parent is a stack, else the
/// root.
ME_Node* PrivRowOf(ME_Node* iNode) {
    ME_Node* row = iNode;
    while (row->parent && row->parent->kind != ME_KIND_atop)
        row = row->parent;
    return row;
}

} // namespace

void ME_ClearAlignMarks(ME_Node* iNode) {
    for (ME_Node* n = iNode; n; n = ME_NextInPreorder(n, iNode))
        n->alignMark = 0;
}

// The mark is tried out: the row's old marks go first, so that the row holds at most one mark and
// the first measurement is that of the unmarked row. If the new mark leaves the alignment point
// where it was, it is removed again, and the earlier marks are not restored.
void ME_SetAlignMark(ME_Node* iNode, int iMark) {
    ME_Node* row = PrivRowOf(iNode);
    ME_ClearAlignMarks(row);
    const int alignMode = row->parent ? row->parent->alignMode : 0;
    const std::int64_t before = ME_RowAlignPoint(row, alignMode);
    iNode->alignMark = static_cast<std::uint8_t>(iMark);
    if (ME_RowAlignPoint(row, alignMode) == before)
        iNode->alignMark = 0;
}

void ME_AdjustLayout(std::int32_t iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_Node* node = editor->current;
    // In these two modes the mode picks the mark, not the command: either code sets 1 in mode 3 (a
    // break after the node) and 2 in mode 4 (a break before it).
    if ((iCode == 0x1783 || iCode == 0x1784) && (editor->mode == 3 || editor->mode == 4)) {
        node->breakMark = editor->mode == 3 ? 1 : 2;
        return;
    }
    // Leaving mode 1 here lets these codes pass the next test, so they apply to the current node
    // as a whole.
    if (editor->mode == 1 && iCode >= 0x1740 && iCode <= 0x1745)
        editor->mode = 0;
    // 0x1785 may pass in mode 1 because ME_ClearBreakMarks itself narrows the work to the selected
    // children.
    if (editor->mode != 0 && !(iCode == 0x1785 && editor->mode == 1))
        return;
    switch (iCode) {
    case 0x1700: PrivAdd(node->userY, -kPixel); break;
    case 0x1701: PrivAdd(node->userY, kPixel); break;
    case 0x1702: PrivAdd(node->userX, -kPixel); break;
    case 0x1703: PrivAdd(node->userX, kPixel); break;
    case 0x1704: PrivAdd(node->userY, -6 * kPixel); break;
    case 0x1705: PrivAdd(node->userY, 6 * kPixel); break;
    case 0x1706: PrivAdd(node->userX, -6 * kPixel); break;
    case 0x1707: PrivAdd(node->userX, 6 * kPixel); break;
    case 0x1708: node->userX = node->userY = 0; break;
    case 0x170A: PrivAdd(node->marginTop, kPixel); break;
    case 0x170B: PrivAdd(node->marginBottom, kPixel); break;
    case 0x170C: PrivAdd(node->marginLeft, kPixel); break;
    case 0x170D: PrivAdd(node->marginRight, kPixel); break;
    case 0x170E: PrivAdd(node->marginTop, -kPixel); break;
    case 0x170F: PrivAdd(node->marginBottom, -kPixel); break;
    case 0x1710: PrivAdd(node->marginLeft, -kPixel); break;
    case 0x1711: PrivAdd(node->marginRight, -kPixel); break;
    case 0x1712: node->marginTop = node->marginBottom = node->marginLeft = node->marginRight = 0; break;
    case 0x1740: node->alignMode = 1; break;
    case 0x1741: node->alignMode = 2; break;
    case 0x1742: node->alignMode = 0; break;
    case 0x1746: node->alignMode = 3; break;
    case 0x1747: node->alignMode = 4; break;
    case 0x1743: node->listAlign = 1; break;
    case 0x1744: node->listAlign = 2; break;
    case 0x1745: node->listAlign = 0; break;
    case 0x1748: ME_SetAlignMark(node, 1); break;
    case 0x1749: ME_SetAlignMark(node, 2); break;
    case 0x174A: ME_ClearAlignMarks(node); break;
    case 0x174B: node->equalColumns = 1; break;
    case 0x174C: node->equalColumns = 0; break;
    case 0x174D: node->equalColumns = node->equalColumns ? 0 : 1; break;
    case 0x174E: node->equalRows = 1; break;
    case 0x174F: node->equalRows = 0; break;
    case 0x1750: node->equalRows = node->equalRows ? 0 : 1; break;
    case 0x1780:
    case 0x1781:
    case 0x1782: PrivStyleLeaves(node, iCode); break;
    case 0x1783: node->breakMark = 1; break;
    case 0x1784: node->breakMark = 2; break;
    case 0x1785: ME_ClearBreakMarks(node); break;
    case 0x17C0: PrivStep(11, 5); break;
    case 0x17C1: PrivStep(11, -5); break;
    case 0x17C2: PrivStep(12, 5); break;
    case 0x17C3: PrivStep(12, -5); break;
    // An unknown code leaves without invalidating; the handled cases break out of the switch and
    // reach ME_Invalidate.
    default: return;
    }
    ME_Invalidate(node);
}
