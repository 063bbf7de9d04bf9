// zo_CMoveCasesCommand: moves case icons in the box of case icons by an offset.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_SPoint.h"

class zo_CCollection;

/// Adds the offset to each named case's icon position, announcing 'Ccvl' (case, 1) for each in one
/// bracket; undo moves back. Texts "Drag Cases" (list 580 items 6, 7).
class zo_CMoveCasesCommand : public zan_CCommand {
public:
    zo_CMoveCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection, const zan_CRunSet& iCases,
                         const zan_SPoint& iOffset);
    ~zo_CMoveCasesCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    void PrivMoveBy(double iDh, double iDv);

    zo_CCollection& mCollection;
    zan_CRunSet mCases;
    zan_SPoint mOffset;
};
