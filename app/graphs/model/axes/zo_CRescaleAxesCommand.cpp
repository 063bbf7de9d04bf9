/*
 * Captures the streamed states of the axes when the command is made, so it must be constructed
 * before the axes are rescaled. Undo exchanges each state with its axis, which leaves the rescaled
 * state in the buffer, and redo is therefore the same operation. The axes are looked up through
 * the layout each time and not kept.
 */
#include "zo_CRescaleAxesCommand.h"

#include "zo_CAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"

namespace {

void Exchange(zan_CByteBuffer* ioState, zo_CAxis* ioAxis) {
    if (!ioState || !ioAxis)
        return;
    ioState->Assign(*ioAxis);
    ioAxis->BroadcastCode(zo_kAxisChangedCode);
    ioAxis->BroadcastCode(zo_kAxisScaledCode);
}

} // namespace

zo_CRescaleAxesCommand::zo_CRescaleAxesCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout)
    : zan_CCommand(iOwner, 1, true, true), mLayout(&iLayout) {
    SetUndoRedoTextFromList(704, 78, 79);
    zo_CAxis* x = nullptr;
    zo_CAxis* y = nullptr;
    zo_CAxis* rx = nullptr;
    zo_CAxis* ry = nullptr;
    PrivGetAxes(x, y, rx, ry);
    if (x)
        mXAxisState = std::make_unique<zan_CByteBuffer>(*x);
    if (y)
        mYAxisState = std::make_unique<zan_CByteBuffer>(*y);
    // The residual states are kept as a pair or not at all.
    if (rx && ry) {
        mResidualXAxisState = std::make_unique<zan_CByteBuffer>(*rx);
        mResidualYAxisState = std::make_unique<zan_CByteBuffer>(*ry);
    }
}

zo_CRescaleAxesCommand::~zo_CRescaleAxesCommand() = default;

int zo_CRescaleAxesCommand::CountStates() const {
    return (mXAxisState ? 1 : 0) + (mYAxisState ? 1 : 0) + (mResidualXAxisState ? 1 : 0) +
           (mResidualYAxisState ? 1 : 0);
}

void zo_CRescaleAxesCommand::PrivGetAxes(zo_CAxis*& oX, zo_CAxis*& oY, zo_CAxis*& oResidualX,
                                         zo_CAxis*& oResidualY) const {
    zo_CGraph* graph = mLayout->GetGraph();
    oX = graph->GetAxes().GetAxis(0);
    oY = graph->GetAxes().GetAxis(1);
    // Without a residual graph the last two outputs are left untouched, so callers must set them
    // to null first.
    if (zo_CGraph* residual = mLayout->GetResidualGraph()) {
        oResidualX = residual->GetAxes().GetAxis(0);
        oResidualY = residual->GetAxes().GetAxis(1);
    }
}

void zo_CRescaleAxesCommand::DoIt() {
    mLayout->GetGraph()->RescaleAxes();
}

void zo_CRescaleAxesCommand::UndoIt() {
    zo_CAxis* x = nullptr;
    zo_CAxis* y = nullptr;
    zo_CAxis* rx = nullptr;
    zo_CAxis* ry = nullptr;
    PrivGetAxes(x, y, rx, ry);
    Exchange(mXAxisState.get(), x);
    Exchange(mYAxisState.get(), y);
    // The residual graph borrows the main graph's horizontal axis: that one is exchanged once.
    if (rx && ry) {
        // A shared axis has its old state in two buffers. Exchanging both would still undo
        // correctly, but redo would put the new state in and then the old one over it.
        if (rx != x)
            Exchange(mResidualXAxisState.get(), rx);
        if (ry != y)
            Exchange(mResidualYAxisState.get(), ry);
    }
}
