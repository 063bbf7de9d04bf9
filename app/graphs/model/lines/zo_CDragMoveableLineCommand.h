// The undo step of dragging the movable value of a descriptive statistics plot.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CDescAnalysisEngine;
class zo_CDescPlot;
class zo_CGraphLayout;

/** Made when the drag ends with the value from before it; undo and redo exchange that value with the
 *  engine's current one ("Undo Drag Line"). Without a descriptive plot at the index nothing happens. */
class zo_CDragMoveableLineCommand : public zan_CCommand {
public:
    zo_CDragMoveableLineCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout, std::int32_t iPlotIndex,
                                double iValue);
    ~zo_CDragMoveableLineCommand() override;

    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override { UndoIt(); }

    [[nodiscard]] zo_CDescPlot* GetDescPlot() const;
    [[nodiscard]] zo_CDescAnalysisEngine* GetDescEngine() const;

private:
    zo_CGraphLayout* mLayout;
    std::int32_t mPlotIndex;
    double mSavedValue;
};
