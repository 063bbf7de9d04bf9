// zo_ReRandomizeCollection.h - computing a collection's formulas again, so that random draws are new.
#pragma once

class zo_CCaseDataNode;

/**
 * Re-randomizes the collection of a data source: a collection itself, or the collection that a filter or
 * sorter reads from. Every formula attribute is computed again (its random functions draw anew) and the
 * collection announces 'Ccvl' over all its cases. Attributes without formulas keep their values. A source
 * that leads to no collection, and null, are left alone. Not undoable: no command is posted.
 */
void zo_ReRandomizeCollection(zo_CCaseDataNode* iDataSource);
