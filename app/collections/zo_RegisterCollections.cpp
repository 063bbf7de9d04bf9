// zo_RegisterCollections: registration of the collections' archived classes and handlers.
#include "zo_RegisterCollections.h"

#include "zo_CCollectionComponent.h"
#include "zo_CCollectionFrame.h"
#include "zo_CCollectionMenuHandler.h"
#include "zo_CCollectionOriginArchiver.h"
#include "zo_CDefaultCollectionOrigin.h"
#include "zo_CDeleteCasesCommand.h"
#include "zo_CEditCasesHandler.h"
#include "zo_CLockDataItemHandler.h"
#include "zo_CNewCasesHandler.h"
#include "zo_CPasteCaseIconHandler.h"
#include "zo_SCaseEditSteps.h"
#include "case_table/zo_CTableComponent.h"
#include "case_table/zo_CTableFrame.h"
#include "case_table/zo_RegisterCaseTableViews.h"
#include "inspector/zo_RegisterInspector.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/components/zo_CComponentFrame.h"
#include "app/shell/zo_RegisterShell.h"

// Wires the collection classes into the registries and hooks that the rest of the program looks
// them up through. The shell, data model and formula language are registered first, as the
// groundwork for what follows. Then come the class ids with their Create functions, for
// components, frames and origins, and after them the makers through which frames and menus obtain
// their handlers. The last step fills in the deletion entry of the shared case edit record.
void zo_RegisterCollections() {
    zo_RegisterShell();
    zo_RegisterDataModel();
    zo_RegisterFormulaLanguage();
    cdc_CComponentArchiver::Get().Register(zo_CCollectionComponent::kClassID,
                                           &zo_CCollectionComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CCollectionFrame::kClassID, &zo_CCollectionFrame::Create);
    cdc_CComponentArchiver::Get().Register(zo_CTableComponent::kClassID, &zo_CTableComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CTableFrame::kClassID, &zo_CTableFrame::Create);
    zo_RegisterCaseTableViews();
    zo_CCollectionOriginArchiver& origins = zo_CCollectionOriginArchiver::Get();
    // The default origin goes in under two ids: its own class id and the archiver's fallback id.
    // Dropping either registration would leave that id without a creator from here.
    origins.Register(zo_CCollectionOriginArchiver::kFallbackID, &zo_CDefaultCollectionOrigin::Create);
    origins.Register(zo_CDefaultCollectionOrigin::kClassID, &zo_CDefaultCollectionOrigin::Create);
    // The makers set here capture nothing. Owner, node and window arrive as arguments at each
    // call, so a maker stays usable after this function has returned and holds no object alive.
    zo_CComponentFrame::SetLockHandlerMaker([](zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode) {
        return std::unique_ptr<zan_CMenuItemHandler>(
            std::make_unique<zo_CLockDataItemHandler>(iOwner, iNode));
    });
    zo_CComponentFrame::SetNewCasesHandlerMaker(
        [](zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode) {
            return std::unique_ptr<zan_CMenuItemHandler>(
                std::make_unique<zo_CNewCasesHandler>(iWindow, iOwner, iNode));
        });
    // These makers take the frame itself and ask it for its command owner and collection when they
    // are called, so the handler gets the values the frame has at that moment, not at
    // registration.
    zo_CCollectionMenuHandler::SetMaker(zo_CCollectionMenuHandler::EPlace::kEditCases,
                                        [](zo_CCollectionFrame& ioFrame) {
                                            return std::unique_ptr<zan_MEventHandler>(
                                                std::make_unique<zo_CEditCasesHandler>(
                                                    ioFrame.GetCommandOwner(), ioFrame.GetCollection()));
                                        });
    zo_CCollectionMenuHandler::SetMaker(zo_CCollectionMenuHandler::EPlace::kPasteCaseIcon,
                                        [](zo_CCollectionFrame& ioFrame) {
                                            return std::unique_ptr<zan_MEventHandler>(
                                                std::make_unique<zo_CPasteCaseIconHandler>(
                                                    ioFrame.GetCommandOwner(), ioFrame.GetCollection()));
                                        });
    zo_RegisterInspector();
    // Until this is installed the deletion commands stay grey. The kind is handed on unchanged, so
    // delete (0), cut (2) and drag (3) share one command class. A repeated call just replaces the
    // function with an equal one.
    zo_GetCaseEditSteps().mMakeDeleteCommand = [](zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                                  const zan_CRunSet& iCases, std::int32_t iKind) {
        return std::unique_ptr<zan_CCommand>(std::make_unique<zo_CDeleteCasesCommand>(iOwner, ioNode, iCases, iKind));
    };
}
