// zo_ReRandomizeCollection: recomputes a collection's formulas so that random functions draw again.
#pragma once

class zo_CCaseDataNode;

/// Finds the collection of the case data (a filter or sorter leads to the collection it reads), marks
/// every formula attribute for a new evaluation and announces that every case's values changed ('Ccvl'),
/// so that everything that depends on the collection computes again. Posts no command: the undo history
/// is not touched. Nothing happens without a collection.
void zo_ReRandomizeCollection(zo_CCaseDataNode* iSource);
