// Shows or removes the residual plot of a fitted line.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CGraphLayout;

/** Makes (or, with iRemove, removes) the residual plot of the line the scatter plot names; undo does the
 *  other. */
class zo_CMakeResidualPlotCommand : public zan_CCommand {
public:
    zo_CMakeResidualPlotCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout, std::int32_t iCommandID,
                                std::int32_t iLineKind, std::int32_t iLineIndex, bool iRemove);
    ~zo_CMakeResidualPlotCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    void PrivApply(bool iRemove);

    zo_CGraphLayout* mLayout;
    std::int32_t mCommandID;
    std::int32_t mLineKind;
    std::int32_t mLineIndex;
    bool mRemove;
};
