/*
 * Keeps two lists of values for the dragged cases and writes one of them back: the earlier for
 * undo, the later for redo. Entry i of mCases, mBefore and mAfter belongs to the same case, and
 * PrivWrite relies on that. The delta is not used to compute values; it is the shift to report,
 * and zero means there is nothing to write.
 */
#include "zo_CDragDotCommand.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

zo_CDragDotCommand::zo_CDragDotCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& iNode,
                                       const zo_CCollectionOrder& iCases, const zo_CAttributeReference& iAttribute,
                                       double iDelta, std::vector<double> iBefore)
    : zan_CCommand(iOwner, 1, true, true), mNode(&iNode), mAttribute(iAttribute), mDelta(iDelta),
      mBefore(std::move(iBefore)) {
    mCases.Assign(std::vector<zo_SCaseLocation>());
    for (std::int32_t i = 0; i < iCases.GetCount(); ++i)
        mCases.AppendRows(iCases.At(i).node, iCases.At(i).index, 1);
    mAfter = ReadValues(mCases, mAttribute);
    // PrivWrite indexes the list by case, so it must be as long as mCases. With 3 cases and 2
    // values given, a third of 0.0 is added.
    mBefore.resize(mAfter.size(), 0.0);
    SetUndoRedoTextFromList(704, 20, 21);
}

zo_CDragDotCommand::~zo_CDragDotCommand() = default;

std::vector<double> zo_CDragDotCommand::ReadValues(const zo_CCollectionOrder& iCases,
                                                   const zo_CAttributeReference& iAttribute) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(iCases.GetCount()));
    for (std::int32_t i = 0; i < iCases.GetCount(); ++i) {
        const zo_SCaseLocation& location = iCases.At(i);
        zo_CAttributeValue value;
        if (location.node)
            location.node->GetCaseValue(location.index, iAttribute, value);
        // Pushed even when the location has no node, so that later values keep their positions.
        values.push_back(value.GetDouble());
    }
    return values;
}

void zo_CDragDotCommand::PrivWrite(const std::vector<double>& iValues) {
    (void)mNode->ResolveAttribute(mAttribute);
    if (mNode->IsLocked() || (mAttribute.GetAttribute() && mAttribute.GetAttribute()->HasFormula())) {
        // The zero stays: further undo and redo calls stop at the test below, even if the node has
        // been unlocked by then.
        mDelta = 0.0;
        return;
    }
    if (mDelta == 0.0)
        return;
    zan_CNotifierBracketGuard bracket(*mNode);
    for (std::int32_t i = 0; i < mCases.GetCount(); ++i) {
        const zo_SCaseLocation& location = mCases.At(i);
        if (location.node)
            location.node->SetCaseDouble(location.index, mAttribute, iValues[static_cast<std::size_t>(i)]);
    }
}

void zo_CDragDotCommand::UndoIt() {
    PrivWrite(mBefore);
    mDelta = -mDelta;
}

void zo_CDragDotCommand::RedoIt() {
    // Flipped before the write here but after it in UndoIt. A drag of 5 thus reports -5 once
    // undone and 5 once redone.
    mDelta = -mDelta;
    PrivWrite(mAfter);
}
