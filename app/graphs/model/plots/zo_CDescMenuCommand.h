// A descriptive plot's Graph menu option: squares or the movable value.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CDescPlot;
class zo_CGraphLayout;

/** Toggles squares (41217) or the movable value (41220) of the overlay descriptive plot; undo and redo
 *  toggle again. Texts follow the state at construction; without the plot there are none. */
class zo_CDescMenuCommand : public zan_CCommand {
public:
    zo_CDescMenuCommand(zan_MCommandOwner* iOwner, std::int32_t iCommandID, zo_CGraphLayout& iLayout);
    ~zo_CDescMenuCommand() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

    [[nodiscard]] zo_CDescPlot* GetDescPlot() const;

private:
    std::int32_t mCommandID;
    zo_CGraphLayout* mLayout;
};
