// The undoable change of an estimate's kind by its popup name.
#pragma once

#include "zo_CCreateStatTestCommand.h"

/** The estimates' kind command: the same action on a zo_CStatEstimateModel. */
class zo_CCreateStatEstCommand : public zo_CCreateStatTestCommand {
public:
    using zo_CCreateStatTestCommand::zo_CCreateStatTestCommand;
};
