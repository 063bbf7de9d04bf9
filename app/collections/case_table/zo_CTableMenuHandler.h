// zo_CTableMenuHandler: gathers the menu handlers of one case table frame.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zo_CTableFrame;

/// Answers nothing itself; its attached handlers serve the table's commands, offered in this order: the
/// Edit commands on cases, then on selected attributes, New Attribute, Rename Attribute, Hide Attributes,
/// Show Hidden Attributes, Show Formulas, Use As Caption, and the two sorts. New Cases is served by the
/// component frame's own handler; Inspect is not offered by case tables yet.
class zo_CTableMenuHandler : public zan_CMenuHandler {
public:
    explicit zo_CTableMenuHandler(zo_CTableFrame& ioFrame);
    ~zo_CTableMenuHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* /*ioMenuBar*/, bool /*iApply*/) override { return false; }
    bool DoMenuCommand(zan_CMenuEvent& /*iEvent*/) override { return false; }
};
