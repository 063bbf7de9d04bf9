/*
 * Puts points back where they were before or after a drag in two directions. The later values are
 * read at construction, so the command has to be made once the drag has written its final values.
 * All four lists run parallel to mCases, and undo and redo differ only in which pair they give
 * PrivWrite.
 */
#include "zo_CDragPointCommand.h"

#include "zo_CDragDotCommand.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

zo_CDragPointCommand::zo_CDragPointCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& iNode,
                                           const zo_CCollectionOrder& iCases, const zo_CAttributeReference& iX,
                                           const zo_CAttributeReference& iY, std::vector<double> iXBefore,
                                           std::vector<double> iYBefore)
    : zan_CCommand(iOwner, 1, true, true), mNode(&iNode), mXAttribute(iX), mYAttribute(iY),
      mXBefore(std::move(iXBefore)), mYBefore(std::move(iYBefore)) {
    for (std::int32_t i = 0; i < iCases.GetCount(); ++i)
        mCases.AppendRows(iCases.At(i).node, iCases.At(i).index, 1);
    mXAfter = zo_CDragDotCommand::ReadValues(mCases, mXAttribute);
    mYAfter = zo_CDragDotCommand::ReadValues(mCases, mYAttribute);
    // Brings the earlier lists to one value per case, with 0.0 for those not given, because
    // PrivWrite indexes them by case.
    mXBefore.resize(mXAfter.size(), 0.0);
    mYBefore.resize(mYAfter.size(), 0.0);
    SetUndoRedoTextFromList(704, 20, 21);
}

zo_CDragPointCommand::~zo_CDragPointCommand() = default;

// Resolving may update the reference, so it is taken as non-const. Only a formula refuses the
// change; an attribute that does not resolve counts as changeable.
bool zo_CDragPointCommand::PrivCanChange(zo_CAttributeReference& ioAttribute) const {
    (void)mNode->ResolveAttribute(ioAttribute);
    return !(ioAttribute.GetAttribute() && ioAttribute.GetAttribute()->HasFormula());
}

void zo_CDragPointCommand::PrivWrite(const std::vector<double>& iX, const std::vector<double>& iY) {
    // Tested on each call and not remembered, so an undo or redo made after unlocking writes
    // again.
    if (mNode->IsLocked())
        return;
    // The axes are judged separately: if x is computed and y is not, only the y values are
    // written.
    const bool x = PrivCanChange(mXAttribute);
    const bool y = PrivCanChange(mYAttribute);
    if (!x && !y)
        return;
    zan_CNotifierBracketGuard bracket(*mNode);
    for (std::int32_t i = 0; i < mCases.GetCount(); ++i) {
        const zo_SCaseLocation& location = mCases.At(i);
        if (!location.node)
            continue;
        // Skipped locations still use up their index, so the values of the cases after them stay
        // in step.
        const auto at = static_cast<std::size_t>(i);
        if (x)
            location.node->SetCaseDouble(location.index, mXAttribute, iX[at]);
        if (y)
            location.node->SetCaseDouble(location.index, mYAttribute, iY[at]);
    }
}

void zo_CDragPointCommand::UndoIt() {
    PrivWrite(mXBefore, mYBefore);
}

void zo_CDragPointCommand::RedoIt() {
    PrivWrite(mXAfter, mYAfter);
}
