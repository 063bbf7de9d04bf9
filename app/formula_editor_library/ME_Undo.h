// ME_Undo.h: the one level of undo of the current expression and the snapshot policies of the commands.
#pragma once

#include <cstdint>

/// Replaces the undo snapshot by a copy of the current record's tree, caret mode, selection and the path
/// from the root to the caret node.
void ME_SaveUndoState();
/// Takes a snapshot when one is due and clears the flag: a run of edits without caret moves is one step.
void ME_SaveUndoStateIfDue();
/// Takes a snapshot and marks the next one due: the command is an undo step of its own.
void ME_SaveUndoStateNow();
/// As ME_SaveUndoStateNow, except for a delete after a delete and a term move after a term move.
void ME_SaveUndoStateUnlessRepeated();
/// Marks a snapshot due (caret and selection commands).
void ME_MarkUndoDue();
/// Swaps the current record's state with the snapshot (a second call redoes); without a snapshot only
/// marks one due. The layout is not invalidated.
void ME_Undo();
/// Marks a snapshot due and selects the whole expression.
void ME_SelectAll();
