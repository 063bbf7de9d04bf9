// "Rescale Graph Axes": fits both graphs' axes to their data, undone by putting the axes' states back.
#pragma once

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CCommand.h"

#include <memory>

class zo_CAxis;
class zo_CGraphLayout;

/**
 * Keeps the streamed states of the main graph's axes 0 and 1, and of the residual graph's when there is
 * one (two or four states); undo and redo exchange them with the axes', each restored axis sending 'AXch'
 * and 'AXsc'. Doing it rescales the main graph, which rescales its residual graph too.
 */
class zo_CRescaleAxesCommand : public zan_CCommand {
public:
    zo_CRescaleAxesCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout);
    ~zo_CRescaleAxesCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { UndoIt(); }

    /** 2 without a residual graph, 4 with one. */
    [[nodiscard]] int CountStates() const;

private:
    void PrivGetAxes(zo_CAxis*& oX, zo_CAxis*& oY, zo_CAxis*& oResidualX, zo_CAxis*& oResidualY) const;

    zo_CGraphLayout* mLayout;
    std::unique_ptr<zan_CByteBuffer> mXAxisState;
    std::unique_ptr<zan_CByteBuffer> mYAxisState;
    std::unique_ptr<zan_CByteBuffer> mResidualXAxisState;
    std::unique_ptr<zan_CByteBuffer> mResidualYAxisState;
};
