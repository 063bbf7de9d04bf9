// zo_RegisterDerivedCollections: start-up registration of the derived collections.
#include "zo_RegisterDerivedCollections.h"

#include "zo_CBecomeMeasuresCollectionCmd.h"
#include "zo_CBecomeSampleCollectionCmd.h"
#include "zo_CCollectionAnimHandler.h"
#include "zo_CCollectMeasuresHandler.h"
#include "zo_CDerivedCollectionHandler.h"
#include "zo_CMeasuresModel.h"
#include "zo_CSamplerModel.h"
#include "zo_CScramblerModel.h"
#include "zo_CStackAttributesHandler.h"
#include "zo_CStackAttributesOrigin.h"
#include "zo_CSimulationModel.h"

#include "app/collections/zo_CCollectionDropFactory.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CCollectionMenuHandler.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/inference/zo_CStatFrame.h"

#include "zo_CCellCollectionCmd.h"
#include "zo_CNewCellsCollectionCmd.h"
#include "app/summary_tables/zo_CCollectCellsHandler.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"

namespace {

// Connects the derived collection kinds to the rest of the program by handing out factories:
// origin creators keyed by class id, makers of menu and animation handlers that take a frame, and
// makers of drop commands that take an owner, a window and a source. Nothing is built at
// registration; each maker builds its object when it is called. The two helpers produce the makers
// that differ only in command id or command type.
zo_CCollectionMenuHandler::Maker PrivItem(std::uint32_t iCommandId) {
    return [iCommandId](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_MEventHandler>(
            std::make_unique<zo_CDerivedCollectionHandler>(iCommandId, ioFrame));
    };
}

// Fits any command type that can be constructed from owner, window and source. The lambda captures
// nothing, as the type alone tells the makers apart.
template <class Command> zo_CCollectionDropFactory::DerivedCommand PrivDrop() {
    return [](zan_MCommandOwner* iOwner, zan_HWND iWindow, const zan_CComponentReference& iSource) {
        return std::unique_ptr<zan_CCommand>(std::make_unique<Command>(iOwner, iWindow, iSource));
    };
}

} // namespace

void zo_RegisterDerivedCollections() {
    static bool sDone = false;
    if (sDone)
        return;
    // Set before the work starts, so a call made from within the registration would return at once
    // as well.
    sDone = true;
    zo_CCollectionOriginArchiver& origins = zo_CCollectionOriginArchiver::Get();
    // Each class id is paired with the creator of the same class; a mismatched pair would build
    // the wrong kind of origin for that id.
    origins.Register(zo_CSimulationModel::kClassID, &zo_CSimulationModel::Create);
    origins.Register(zo_CSamplerModel::kClassID, &zo_CSamplerModel::Create);
    origins.Register(zo_CMeasuresModel::kClassID, &zo_CMeasuresModel::Create);
    origins.Register(zo_CScramblerModel::kClassID, &zo_CScramblerModel::Create);
    origins.Register(zo_CStackAttributesOrigin::kClassID, &zo_CStackAttributesOrigin::Create);

    using EPlace = zo_CCollectionMenuHandler::EPlace;
    zo_CCollectionMenuHandler::SetMaker(EPlace::kSampleCases,
                                        PrivItem(zo_CDerivedCollectionHandler::kSampleCases));
    zo_CCollectionMenuHandler::SetMaker(EPlace::kScrambleAttribute,
                                        PrivItem(zo_CDerivedCollectionHandler::kScrambleAttribute));
    zo_CCollectionMenuHandler::SetMaker(EPlace::kCollectMeasures,
                                        PrivItem(zo_CDerivedCollectionHandler::kCollectMeasures));
    // This handler is built from the frame alone, with no command id, so PrivItem does not fit it.
    zo_CCollectionMenuHandler::SetMaker(EPlace::kStackAttributes, [](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_MEventHandler>(std::make_unique<zo_CStackAttributesHandler>(ioFrame));
    });
    zo_CStatFrame::SetCollectMeasuresMaker([](zo_CStatFrame& ioFrame) {
        return std::unique_ptr<zan_MEventHandler>(std::make_unique<zo_CCollectMeasuresHandler>(
            zo_CCollectMeasuresHandler::kCollectMeasures, ioFrame));
    });
    zo_CCollectionFrame::SetAnimationHandlerMaker([](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_MReceiver>(std::make_unique<zo_CCollectionAnimHandler>(ioFrame));
    });
    zo_CCollectionDropFactory& drops = zo_GetCollectionDropFactory();
    drops.mMakeSample = PrivDrop<zo_CBecomeSampleCollectionCmd>();
    drops.mMakeMeasures = PrivDrop<zo_CBecomeMeasuresCollectionCmd>();

    // Collections of a summary table's cells: dropped on a collection, or made by Collect Measures.
    // A table of another document is refused: the collection would outlive the table it reads.
    drops.mMakeCells = [](zan_MCommandOwner* iOwner, zan_HWND iWindow,
                          const zan_CComponentReference& iSource) {
        // Gives null both for a missing owner and for an owner that is not a component, and either
        // way the drop is refused.
        const auto* target = dynamic_cast<const zan_CComponent*>(iOwner);
        // The null test has to come first, since the key comparison reads through target. An owner
        // in a document with key 1 and a source with key 2 yield an empty pointer, which stands
        // for no command; so does a source for which no table analysis is found.
        if (target == nullptr || target->GetReference().GetDocumentKey() != iSource.GetDocumentKey() ||
            zo_CCellCollectionCmd::FindTableAnalysis(iSource) == nullptr)
            return std::unique_ptr<zan_CCommand>();
        return std::unique_ptr<zan_CCommand>(
            std::make_unique<zo_CCellCollectionCmd>(iOwner, iWindow, iSource));
    };
    zo_CCollectCellsHandler::SetCommandMaker([](zo_CMeasuresTableFrame& ioFrame) {
        const zo_CMeasuresTableComponent* table = ioFrame.GetMeasuresComponent();
        // The order matters here too: table is null when the frame has no measures component, and
        // its reference is read next. There is no comparison of document keys, because the table
        // comes from the frame itself and not from a dropped reference. CanMake is asked last,
        // once a table analysis has been found.
        if (table == nullptr || zo_CCellCollectionCmd::FindTableAnalysis(table->GetReference()) == nullptr ||
            !zo_CNewDerivedCollectionCmd::CanMake(ioFrame))
            return std::unique_ptr<zan_CCommand>();
        return std::unique_ptr<zan_CCommand>(std::make_unique<zo_CNewCellsCollectionCmd>(ioFrame));
    });
}
