// Carries out a choice in a test's or estimate's kind popup.
#include "zo_CStatPopupHandler.h"

#include "zo_CCreateStatEstCommand.h"
#include "zo_CStatEstimateModel.h"
#include "zo_CStatTestModel.h"
#include "zo_CStatView.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_CPopupMenu.h"

zo_CStatPopupHandler::zo_CStatPopupHandler(zan_MEventHandler* iNext, zo_CStatModel* iModel,
                                           zo_CStatView* iStatView, zan_CPopupMenuView* iKindPopup)
    : zan_CMenuHandler(iNext, 0), mModel(iModel), mStatView(iStatView), mKindPopup(iKindPopup)
{
}

zo_CStatPopupHandler::~zo_CStatPopupHandler() = default;

// Turns a popup choice into a command that carries the item's name and not its position. False
// leaves the event unhandled here.
bool zo_CStatPopupHandler::DoMenuCommand(zan_CMenuEvent& iEvent)
{
    if (mKindPopup == nullptr)
        return false;
    const uint32_t id = iEvent.GetCommandId();
    const auto count = static_cast<uint32_t>(mKindPopup->GetMenu().GetItemCount());
    // The upper bound follows the popup's current length: with 3 items, only kFirstKindCommand and
    // the two numbers after it are accepted.
    if (id < zo_CStatView::kFirstKindCommand || id >= zo_CStatView::kFirstKindCommand + count)
        return false;
    int position = -1;
    if (!mKindPopup->GetMenu().FindItemIndex(id, position))
        return false;
    zan_CString name;
    mKindPopup->GetMenu().GetItemTextNoShortcut(position, name);
    zan_MCommandOwner* owner = mKindPopup->GetCommandOwner();
    zan_CCommand* command = nullptr;
    // The model's dynamic type decides between the test and the estimate command; a model of
    // neither type posts nothing.
    if (dynamic_cast<zo_CStatTestModel*>(mModel) != nullptr)
        command = new zo_CCreateStatTestCommand(owner, mModel, name);
    else if (dynamic_cast<zo_CStatEstimateModel*>(mModel) != nullptr)
        command = new zo_CCreateStatEstCommand(owner, mModel, name);
    else
        return false;
    (void)command->Post(true);
    // Comes after the command is posted, because the menu holds items supplied by the kind and
    // would otherwise still be built from the previous one.
    if (mStatView != nullptr)
        mStatView->RebuildTestMenu();
    return true;
}
