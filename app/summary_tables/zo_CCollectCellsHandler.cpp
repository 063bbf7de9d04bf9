// Collect Measures on a summary table: a live collection of the table's cells.
#include "zo_CCollectCellsHandler.h"

#include "zo_CCellAnalysisOrigin.h"
#include "zo_CMTModel.h"
#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableFrame.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "framework/core/zan_CCommand.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CMenuEvent.h"

#include <limits>

// Turns the menu command on a summary table into a new collection whose cases follow the table's
// cells. DoIt checks the command and the enabled state, then either posts the command built by the
// installed maker or calls MakeCellsCollection. That method makes an empty collection, hands it an
// origin tied to the table's analysis, names it and fills it. The maker is shared by all handlers,
// so installing one changes the behaviour of each.
zo_CCollectCellsHandler::zo_CCollectCellsHandler(std::uint32_t iCommandId, zo_CMeasuresTableFrame& ioFrame)
    : zan_CMenuItemHandler(iCommandId), mFrame(ioFrame) {}

zo_CCollectCellsHandler::~zo_CCollectCellsHandler() = default;

// A static inside the function is made at the first call, so a maker can be installed during
// start-up whatever the order in which static objects are initialized.
zo_CCollectCellsHandler::CommandMaker& zo_CCollectCellsHandler::PrivMaker() {
    static CommandMaker sMaker;
    return sMaker;
}

void zo_CCollectCellsHandler::SetCommandMaker(CommandMaker iMaker) {
    PrivMaker() = std::move(iMaker);
}

bool zo_CCollectCellsHandler::IsEnabled() {
    const zo_CMTModel* model = mFrame.GetModel();
    const zo_CCaseDataNode* node = model != nullptr ? model->GetSourceNode() : nullptr;
    return node != nullptr && node->HasRootSource();
}

bool zo_CCollectCellsHandler::DoIt(zan_CMenuEvent& iEvent) {
    // The enabled state is tested again here, so a command that arrives while the table has no
    // source does nothing. The result is true on every path.
    if (iEvent.GetCommandId() != kCollectCells || !IsEnabled())
        return true;
    if (PrivMaker()) {
        // A maker that returns null ends the command: there is no fallback to MakeCellsCollection.
        // Ownership is released to the posted command.
        if (std::unique_ptr<zan_CCommand> command = PrivMaker()(mFrame))
            (void)command.release()->Post(true);
        return true;
    }
    (void)MakeCellsCollection();
    return true;
}

zan_CComponent* zo_CCollectCellsHandler::MakeCellsCollection() {
    zo_CMeasuresTableComponent* table = mFrame.GetMeasuresComponent();
    zo_CMTModel* model = mFrame.GetModel();
    if (table == nullptr || model == nullptr)
        return nullptr;
    const zan_CComponentReference reference = table->GetReference();
    cdc_CComponentContainer* components = cdc_GetComponentContainer(reference.GetDocumentKey());
    cdc_CFrameContainer* frames = cdc_GetFrameContainer(mFrame.GetWindowHandle());
    auto* owner = dynamic_cast<zan_MCommandOwner*>(components);
    if (components == nullptr || frames == nullptr || owner == nullptr)
        return nullptr;
    const double none = std::numeric_limits<double>::quiet_NaN();
    zan_CComponent* made = zo_CComponentMaker(owner, *components, *frames).MakeCollection(zan_SPoint(none, none), 0);
    auto* collection = dynamic_cast<zo_CCollectionComponent*>(made);
    // The component already exists at this point, so it is returned even though no origin can be
    // attached to it.
    if (collection == nullptr || collection->GetCollectionContent() == nullptr)
        return made;
    zo_CCollection& cases = collection->GetCollectionContent()->GetCollection();
    auto origin = std::make_unique<zo_CCellAnalysisOrigin>(&cases, reference, *model->GetAnalysis());
    // The pointer is moved into the content on the next step, but the object stays where it is, so
    // this reference serves for naming and filling.
    zo_CCellAnalysisOrigin& kept = *origin;
    (void)collection->GetCollectionContent()->SetOrigin(std::move(origin));
    zan_CString name;
    if (kept.GetCollectionName(name))
        cases.SetName(name);
    kept.Update();
    return made;
}
