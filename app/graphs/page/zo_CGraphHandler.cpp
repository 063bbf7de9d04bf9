/*
 * Updates and carries out the Graph menu items that work on a graph's attributes, axes and
 * information text. On each update the enabled states are worked out afresh from a copy of the
 * graph's attribute placement, so no cached state has to follow changes of the graph. Changes to
 * the model are posted as command objects, while the information text is toggled directly through
 * the text handler. That handler may be null, and both the update and the command path test it
 * before use.
 */
#include "zo_CGraphHandler.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "zo_CGraphControlTextHandler.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CRemoveAttributeCommand.h"
#include "app/graphs/model/axes/zo_CRescaleAxesCommand.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

namespace {
constexpr std::int32_t kGraphMenuList = 710;
} // namespace

zo_CGraphHandler::zo_CGraphHandler(zan_CComponentFrame* iFrame, zan_MCommandOwner* iOwner,
                                   zo_CGraphContent& iContent, zo_CGraphControlTextHandler* iTextHandler)
    : mFrame(iFrame), mCommandOwner(iOwner), mContent(&iContent), mTextHandler(iTextHandler) {}

zo_CGraphHandler::~zo_CGraphHandler() = default;

bool zo_CGraphHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr)
        return false;
    zo_CAttributePlacement placement;
    mContent->GetLayout().GetGraph()->CopyPlacementTo(placement);
    const bool h = placement.HasAttribute(0) > 0;
    const bool v = placement.HasAttribute(1) > 0;
    const bool l = placement.HasAttribute(2) > 0;
    // An empty slot counts as categorical, so one numeric axis is enough for rescaling: with a
    // numeric X and no Y the flags are false and true, and the item is enabled.
    const bool hCategorical = !h || placement.IsCategorical(0);
    const bool vCategorical = !v || placement.IsCategorical(1);
    ioMenuBar->EnableItem(zo_kCmdRemoveXAttribute, h);
    ioMenuBar->EnableItem(zo_kCmdRemoveXAttribute + 1, v);
    ioMenuBar->EnableItem(zo_kCmdRemoveLegendAttribute, l);
    ioMenuBar->EnableItem(zo_kCmdRescaleAxes, !(hCategorical && vCategorical));
    ioMenuBar->EnableItem(zo_kCmdGraphInfo, mTextHandler != nullptr);
    if (mTextHandler != nullptr)
        ioMenuBar->SetItemTextFromList(zo_kCmdGraphInfo, kGraphMenuList,
                                       mTextHandler->IsTextShown() ? 21 : 20);
    return false;
}

bool zo_CGraphHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    // The remove ids must stay consecutive and in slot order: the offset from the first is the
    // slot number, so the Y id, first plus 1, gives slot 1, the one DoMenuUpdate tests for Y.
    if (id >= zo_kCmdRemoveXAttribute && id <= zo_kCmdRemoveLegendAttribute) {
        (new zo_CRemoveAttributeCommand(mCommandOwner, *mContent,
                                        static_cast<std::int32_t>(id - zo_kCmdRemoveXAttribute)))
            ->Post(true);
        return true;
    }
    if (id == zo_kCmdRescaleAxes) {
        (new zo_CRescaleAxesCommand(mCommandOwner, mContent->GetLayout()))->Post(true);
        return true;
    }
    if (id == zo_kCmdGraphInfo && mTextHandler != nullptr)
        mTextHandler->ToggleText();
    return false;
}
