// The undoable sort of a sorter's cases by one attribute.
#pragma once

#include "zo_CAttributeReference.h"

#include "framework/core/zan_CStreamedObjectCommand.h"

class zo_CCaseDataSorter;

/**
 * Sorts a sorter by an attribute when performed; undo and redo exchange the sorter's streamed state from
 * before and after the sort, without sorting again, and announce 'Ccvl' over all its cases. Texts
 * "&Undo Sort" and "&Redo Sort".
 */
class zo_CSortAttributeCommand : public zan_CStreamedObjectCommand {
public:
    zo_CSortAttributeCommand(zan_MCommandOwner* iOwner, zo_CCaseDataSorter& iSorter,
                             const zo_CAttributeReference& iAttribute, bool iAscending);
    ~zo_CSortAttributeCommand() override;

    void DoIt() override;
    void BroadcastChanged() override;

private:
    zo_CCaseDataSorter& mSorter;
    zo_CAttributeReference mAttribute;
    bool mAscending;
};
