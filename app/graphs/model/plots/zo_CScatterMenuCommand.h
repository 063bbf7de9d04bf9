// A scatter plot's Graph menu option: fitted lines, squares, the movable line and its intercept lock.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CGraphLayout;
class zo_CScatterPlot;

/**
 * Toggles the option of the command id (41216 least-squares line, 41217 squares, 41220 movable line,
 * 41221 median-median line, 41229 intercept lock) on the layout's main scatter plot; undo and redo toggle
 * again. Point 1 and point 2 are the lower-left and upper-right corners of the axes' bounds: a movable
 * line that needs placing is put through them, a locked intercept turns the line through the origin and
 * point 2, and undo of the lock puts the previous line back. Texts are chosen from the state at
 * construction; without a scatter plot there are none and nothing happens.
 */
class zo_CScatterMenuCommand : public zan_CCommand {
public:
    zo_CScatterMenuCommand(zan_MCommandOwner* iOwner, std::int32_t iCommandID, zo_CGraphLayout& iLayout, double iX1,
                           double iY1, double iX2, double iY2);
    ~zo_CScatterMenuCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { UndoIt(); }

    [[nodiscard]] zo_CScatterPlot* GetScatterPlot() const;

private:
    std::int32_t mCommandID;
    zo_CGraphLayout* mLayout;
    double mX1;
    double mY1;
    double mX2;
    double mY2;
    double mSavedSlope = 0.0;
    double mSavedIntercept = 0.0;
};
