// zo_CInsertMenuHandler: the Insert menu (and Analyze's Estimate Parameters and Test Hypothesis).
#include "zo_CInsertMenuHandler.h"

#include "app/shell/components/zo_CComponentMaker.h"

#include "app/shell/container/zo_PendingInsertRecord.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

#include <array>
#include <limits>

namespace {

// Maps menu command ids to component class codes through one table and passes the code to the
// component maker. The menu update and the command both use this table, so an Insert item needs an
// entry in it to be enabled and carried out here. A command takes its position from the shared
// pending insert record and clears that record afterwards.
struct SInsertItem {
    std::uint32_t mCommandId;
    std::uint32_t mClassCode;
};

constexpr std::array<SInsertItem, 8> kItems = {{
    {zo_CInsertMenuHandler::kInsertCollection, zo_CComponentMaker::kCollectionCode},
    {zo_CInsertMenuHandler::kInsertCaseTable, zo_CComponentMaker::kCaseTableCode},
    {zo_CInsertMenuHandler::kInsertGraph, zo_CComponentMaker::kGraphCode},
    {zo_CInsertMenuHandler::kInsertSummaryTable, zo_CComponentMaker::kSummaryTableCode},
    {zo_CInsertMenuHandler::kInsertSlider, zo_CComponentMaker::kSliderCode},
    {zo_CInsertMenuHandler::kInsertText, zo_CComponentMaker::kTextCode},
    {zo_CInsertMenuHandler::kInsertEstimate, zo_CComponentMaker::kEstimateCode},
    {zo_CInsertMenuHandler::kInsertTest, zo_CComponentMaker::kTestCode},
}};

} // namespace

zo_CInsertMenuHandler::zo_CInsertMenuHandler(zo_CComponentMaker& ioMaker) : mMaker(ioMaker) {}

zo_CInsertMenuHandler::~zo_CInsertMenuHandler() = default;

std::uint32_t zo_CInsertMenuHandler::GetClassCodeOf(std::uint32_t iCommandId) {
    for (const SInsertItem& item : kItems)
        if (item.mCommandId == iCommandId)
            return item.mClassCode;
    // No entry of kItems may have class code 0, because DoMenuCommand reads 0 as a command that is
    // not its own.
    return 0;
}

bool zo_CInsertMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (iApply && ioMenuBar != nullptr)
        for (const SInsertItem& item : kItems)
            ioMenuBar->EnableItem(item.mCommandId, zo_CComponentMaker::CanMake(item.mClassCode));
    return false;
}

bool zo_CInsertMenuHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const zan_SPoint point = zo_GetPendingInsertRecord();
    const std::uint32_t code = GetClassCodeOf(iEvent.GetCommandId());
    // The maker's result is dropped: a known command returns true even if no component was made.
    if (code != 0)
        (void)mMaker.MakeByClassCode(code, point);
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    // NaN in both coordinates marks the record as unset. Unknown ids reach this line too.
    zo_SetPendingInsertRecord(zan_SPoint(kUnset, kUnset));
    return code != 0;
}
