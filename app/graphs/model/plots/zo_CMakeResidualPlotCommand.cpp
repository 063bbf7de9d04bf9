/*
 * Makes or removes the residual plot of one line through the graph layout, with every direction
 * going through PrivApply. DoIt applies the stored flag and UndoIt its opposite, so undoing a
 * removal makes the plot again from the same command, line kind and index. The layout is held by
 * plain pointer and must outlive the command.
 */
#include "zo_CMakeResidualPlotCommand.h"

#include "app/graphs/model/zo_CGraphLayout.h"

zo_CMakeResidualPlotCommand::zo_CMakeResidualPlotCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout,
                                                         std::int32_t iCommandID, std::int32_t iLineKind,
                                                         std::int32_t iLineIndex, bool iRemove)
    : zan_CCommand(iOwner, 1, true, true), mLayout(&iLayout), mCommandID(iCommandID), mLineKind(iLineKind),
      mLineIndex(iLineIndex), mRemove(iRemove) {
    if (mRemove)
        SetUndoRedoTextFromList(704, 64, 65);
    else
        SetUndoRedoTextFromList(704, 62, 63);
}

zo_CMakeResidualPlotCommand::~zo_CMakeResidualPlotCommand() = default;

void zo_CMakeResidualPlotCommand::PrivApply(bool iRemove) {
    if (iRemove)
        mLayout->RemoveResidualPlot(mCommandID, mLineKind, mLineIndex);
    else
        mLayout->MakeResidualPlot(mCommandID, mLineKind, mLineIndex);
}

void zo_CMakeResidualPlotCommand::DoIt() {
    PrivApply(mRemove);
}

void zo_CMakeResidualPlotCommand::UndoIt() {
    PrivApply(!mRemove);
}
