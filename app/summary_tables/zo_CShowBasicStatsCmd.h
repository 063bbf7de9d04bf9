// Add Basic Statistics: count(), mean(), median(), stdDev() and iqr() that the table lacks.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CMeasuresTableComponent;

/** Appends the missing basic statistics; undo takes out the ones it appended. */
class zo_CShowBasicStatsCmd : public zan_CCommand {
public:
    zo_CShowBasicStatsCmd(zan_MCommandOwner* iOwner, zo_CMeasuresTableComponent& ioComponent);
    ~zo_CShowBasicStatsCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    zo_CMeasuresTableComponent& mComponent;
    std::uint8_t mAdded = 0;
};
