// Collect Measures on a summary table: a live collection of the table's cells.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "zo_SummaryTablesCodes.h"

#include <functional>
#include <memory>

class zan_CCommand;
class zan_CComponent;
class zo_CMeasuresTableFrame;

/**
 * Enabled while the table reads cases from a source. Performs the new-cells-collection command that the
 * collection origins install at start-up; without one, it makes a new collection through the page's
 * component maker and gives it a zo_CCellAnalysisOrigin over the table.
 */
class zo_CCollectCellsHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCollectCells = zo_kCmdCollectMeasures;
    using CommandMaker = std::function<std::unique_ptr<zan_CCommand>(zo_CMeasuresTableFrame&)>;

    zo_CCollectCellsHandler(std::uint32_t iCommandId, zo_CMeasuresTableFrame& ioFrame);
    ~zo_CCollectCellsHandler() override;

    static void SetCommandMaker(CommandMaker iMaker);

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
    /** The collection made when no command maker is installed; null when it could not be made. */
    [[nodiscard]] zan_CComponent* MakeCellsCollection();

private:
    static CommandMaker& PrivMaker();

    zo_CMeasuresTableFrame& mFrame;
};
