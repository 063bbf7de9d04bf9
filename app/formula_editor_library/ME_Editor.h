// ME_Editor.h: the editor record of one expression, the library-wide state and the library's entry points.
#pragma once

#include "ME_Node.h"

#include <cstdint>
#include <vector>

/// A rectangle of four 16-bit whole-pixel coordinates, in the order top, left, bottom, right.
struct ME_Rect16 {
    std::int16_t top = 0, left = 0, bottom = 0, right = 0;
};

/// One display line of a broken layout: where it starts in one-line coordinates and how far it is shifted
/// down (both 16.16).
struct ME_LineRecord {
    std::int32_t startX = 0;
    std::int32_t offsetY = 0;
};

/// The editor record of one expression: its tree, caret and selection, layout state and the rectangles in
/// which it is drawn. Made by ME_BeginEditing or ME_CopyExpression and ended by ME_EndEditing, which frees
/// its tree.
struct ME_Editor {
    ME_Node* root = nullptr;        // never null: an empty expression is one prompt
    ME_Node* changedFrom = nullptr; // where the last change invalidated the layout
    ME_Node* layoutRoot = nullptr;  // always the root
    ME_Node* current = nullptr;     // the caret node
    std::int16_t layoutValid = 0;
    std::int16_t mode = 0; // caret mode 0 to 7
    std::int16_t selStart = 0, selEnd = 0;
    std::int16_t lineCount = 1;
    std::int32_t rootDescent = 0; // 16.16
    std::int32_t* sizeTable = nullptr;
    std::int32_t widestLine = 0; // 16.16
    std::int32_t wrapWidth = 10000 * 65536;
    ME_Rect16 frame; // its top-left corner is the drawing origin
    ME_Rect16 clip;  // the visible area
    std::vector<ME_LineRecord> lines; // the display lines of the last layout (empty before one)
};

/// Number of entries of the size table, indexed by a node's sizeLevel.
constexpr int ME_kSizeTableLength = 6;

/// The library-wide state (one instance; the library is single-threaded and not reentrant).
struct ME_LibraryState {
    ME_Editor* currentEditor = nullptr;
    std::int32_t originX = 0, originY = 0;
    bool caretOnFreshSlot = false;
    std::int32_t lastCommand = 0, previousCommand = 0;
    double notANumber = 0.0;
    double infinity = 0.0;
    std::int32_t sizeTable[ME_kSizeTableLength] = {};
    ME_Node* copyBuffer = nullptr;     // owned tree of the copy buffer
    std::int16_t copyOperatorKind = 0; // when not 0, Paste inserts an operator of this kind
    ME_Node* rewriteRule = nullptr;    // owned tree of the remembered rewrite rule
    ME_Node* undoSnapshot = nullptr;   // owned tree of the one-level undo
    std::int16_t undoMode = 0, undoSelStart = 0, undoSelEnd = 0; // the snapshot's caret
    std::vector<std::int16_t> undoPath; // child positions from the snapshot's caret node up to the root
    bool undoDue = true;                // the next edit that saves only when due takes a snapshot
    bool started = false;               // the first start has run
};

/// The library's state.
[[nodiscard]] ME_LibraryState& ME_State();

/// Packs one corner for ME_BeginEditing: vertical coordinate in the low 16 bits, horizontal in the high.
[[nodiscard]] constexpr std::uint32_t ME_PackCorner(std::int16_t iHorizontal, std::int16_t iVertical) {
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(iHorizontal)) << 16) |
           static_cast<std::uint16_t>(iVertical);
}

/// First call: computes NaN and infinity and sets the default sizes; every call: makes the handle table
/// (65536 entries) when there is none.
void ME_Startup();
/// Frees the copy buffer, clears the undo state and releases the handle table.
void ME_Shutdown();
/// Releases the undo snapshot and resets the last two command codes.
void ME_ClearUndo();

/// A new record whose tree is one prompt (current, mode 0), with frame and clip from the packed corners;
/// sets caretOnFreshSlot. The record is not made current.
[[nodiscard]] ME_Editor* ME_BeginEditing(std::uint32_t iFrameTopLeft, std::uint32_t iFrameBottomRight,
                                         std::uint32_t iClipTopLeft, std::uint32_t iClipBottomRight);
/// A new record with a copy of the given record's tree (without layout adjustments), the new root current,
/// mode 0, empty frame and clip; caretOnFreshSlot is unchanged.
[[nodiscard]] ME_Editor* ME_CopyExpression(const ME_Editor* iEditor);
/// Frees the record and its tree; the caller must not leave it current.
void ME_EndEditing(ME_Editor* iEditor);

[[nodiscard]] ME_Editor* ME_GetCurrentEditor();
/// Makes the record current; a record (not null) also sets the drawing origin from its frame.
void ME_SetCurrentEditor(ME_Editor* iEditor);
/// Lines wider than the width (pixels) are broken.
void ME_SetWrapWidth(ME_Editor* iEditor, std::int32_t iPixels);

/// Marks the current record's layout invalid from the node; with a change already pending, from the root.
void ME_Invalidate(ME_Node* iNode);
/// ME_Invalidate of the caret node's grandparent, else its parent, else the caret node.
void ME_InvalidateAroundCaret();
void ME_InvalidateCaretNode();
void ME_InvalidateAll();

/// True when a record is current and an undo snapshot exists.
[[nodiscard]] bool ME_CanUndo();
/// True when a record is current, its caret node is not a prompt and its mode is 0, 1, 2, 6 or 7.
[[nodiscard]] bool ME_CanCopy();
