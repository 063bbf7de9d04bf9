// zo_CMoveAttributesCommand: reorders the columns of a case table.
#include "zo_CMoveAttributesCommand.h"

#include "zo_CCaseTableSharedLayout.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

// Carries out a list of column moves in the order they were added, and takes them back in reverse.
// Each pair of indices refers to the columns as the earlier moves left them, so the order of the
// list must not change.
zo_CMoveAttributesCommand::zo_CMoveAttributesCommand(zan_MCommandOwner* iOwner,
                                                     zo_CCaseTableSharedLayout& ioLayout)
    : zan_CCommand(iOwner, 1, true, true), mLayout(ioLayout) {}

zo_CMoveAttributesCommand::~zo_CMoveAttributesCommand() = default;

void zo_CMoveAttributesCommand::AddMove(std::int32_t iFrom, std::int32_t iTo) {
    if (iFrom == iTo)
        return;
    mMoves.emplace_back(iFrom, iTo);
    if (mMoves.size() == 1)
        SetUndoRedoTextFromList(642, 38, 39);
    else
        SetUndoRedoTextFromList(642, 40, 41);
}

void zo_CMoveAttributesCommand::DoIt() {
    if (mMoves.empty()) {
        SetNotRecorded();
        return;
    }
    zan_CNotifierBracketGuard bracket(mLayout);
    for (const auto& [from, to] : mMoves)
        mLayout.MoveColumn(from, to);
}

void zo_CMoveAttributesCommand::UndoIt() {
    if (mMoves.empty())
        return;
    zan_CNotifierBracketGuard bracket(mLayout);
    for (auto move = mMoves.rbegin(); move != mMoves.rend(); ++move) {
        const auto [from, to] = *move;
        // The inverse depends on direction. Moving 1 before 4 leaves the column at 3, so undo
        // moves 3 before 1; moving 3 before 1 leaves it at 1, so undo moves 1 before 4.
        if (from < to)
            mLayout.MoveColumn(to - 1, from);
        else
            mLayout.MoveColumn(to, from + 1);
    }
}
