// Switches a histogram between its count, density and relative-frequency scales.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CGraphLayout;
class zo_CHistogram;

/** Exchanges the main histogram's scale (0 count, 1 density, 2 relative frequency) with the kept one;
 *  without a histogram nothing happens. */
class zo_CSetHistScaleCommand : public zan_CCommand {
public:
    zo_CSetHistScaleCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout, std::int32_t iScale);
    ~zo_CSetHistScaleCommand() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

    [[nodiscard]] zo_CHistogram* FindHistogram() const;

private:
    zo_CGraphLayout* mLayout;
    std::int32_t mScale;
};
