// Add Basic Statistics: count(), mean(), median(), stdDev() and iqr() that the table lacks.
#include "zo_CShowBasicStatsCmd.h"

#include "zo_CMeasuresTableComponent.h"
#include "zo_CMTModel.h"

zo_CShowBasicStatsCmd::zo_CShowBasicStatsCmd(zan_MCommandOwner* iOwner, zo_CMeasuresTableComponent& ioComponent)
    : zan_CCommand(iOwner, 1, true, true), mComponent(ioComponent) {
    SetUndoRedoTextFromList(770, 10, 11);
}

zo_CShowBasicStatsCmd::~zo_CShowBasicStatsCmd() = default;

void zo_CShowBasicStatsCmd::DoIt() {
    if (zo_CMTModel* model = mComponent.GetModel())
        mAdded = model->AddBasicStatistics();
}

void zo_CShowBasicStatsCmd::UndoIt() {
    // Only what the command appended goes: a statistic the table had, or a formula typed over one, stays.
    if (zo_CMTModel* model = mComponent.GetModel())
        model->RemoveBasicStatistics(mAdded);
}
