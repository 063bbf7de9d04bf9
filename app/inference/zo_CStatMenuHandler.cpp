// Updates and carries out the items of a test's or estimate's "&Test" menu.
#include "zo_CStatMenuHandler.h"

#include "zo_CRemoveTestAttrCmd.h"
#include "zo_CStatComponent.h"
#include "zo_CStatModel.h"
#include "zo_CStatToggleVerboseCmd.h"
#include "zo_CStatView.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

// Sets the state of three menu commands and carries them out. Showing the distribution goes
// through a function installed for the whole program, while the verbose and remove items post
// command objects on the component. The handler keeps plain pointers; the component and the model
// have to be there, but the view may be null.
zo_CStatMenuHandler::GraphMaker& zo_CStatMenuHandler::PrivGraphMaker()
{
    static GraphMaker sMaker = nullptr;
    return sMaker;
}

void zo_CStatMenuHandler::SetGraphMaker(GraphMaker iMaker)
{
    PrivGraphMaker() = iMaker;
}

// The next handler in the chain is also kept as the frame, which the graph maker receives.
zo_CStatMenuHandler::zo_CStatMenuHandler(zan_MEventHandler* iNext, zo_CStatComponent* iComponent,
                                         zo_CStatModel* iModel, zo_CStatView* iStatView)
    : zan_CMenuHandler(iNext, 0), mFrame(iNext), mComponent(iComponent), mModel(iModel), mStatView(iStatView)
{
}

zo_CStatMenuHandler::~zo_CStatMenuHandler() = default;

bool zo_CStatMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply)
{
    if (!iApply || ioMenuBar == nullptr)
        return false;
    // Disabled until a graph maker is installed.
    ioMenuBar->EnableItem(zo_CStatTest::kShowDistributionCommand, PrivGraphMaker() != nullptr);
    ioMenuBar->EnableItem(zo_CStatModel::kVerboseCommand, true);
    ioMenuBar->CheckItem(zo_CStatModel::kVerboseCommand, mModel->IsVerbose());
    ioMenuBar->EnableItem(zo_CStatModel::kRemoveAttributeCommand,
                          mStatView != nullptr && mStatView->CanRemoveAttribute());
    // Returns false even after setting the items, unlike DoMenuCommand, which returns true for the
    // commands it knows.
    return false;
}

bool zo_CStatMenuHandler::DoMenuCommand(zan_CMenuEvent& iEvent)
{
    switch (iEvent.GetCommandId()) {
    case zo_CStatTest::kShowDistributionCommand:
        ShowDistribution();
        return true;
    // The toggle is posted as a command and not made on the model here; the check mark follows at
    // the next menu update, which reads the model.
    case zo_CStatModel::kVerboseCommand:
        (void)(new zo_CStatToggleVerboseCmd(mComponent, mComponent))->Post(true);
        return true;
    case zo_CStatModel::kRemoveAttributeCommand:
        (void)(new zo_CRemoveTestAttrCmd(mComponent, mComponent))->Post(true);
        return true;
    default:
        return false;
    }
}

void zo_CStatMenuHandler::ShowDistribution()
{
    // Without a maker nothing happens, yet DoMenuCommand still reports the command as handled.
    if (GraphMaker maker = PrivGraphMaker())
        (void)maker(*mComponent, *mFrame);
}
