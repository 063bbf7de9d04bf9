// zo_RegisterDerivedCollections: start-up registration of the derived collections.
#include "zo_RegisterDerivedCollections.h"

#include "zo_CBecomeMeasuresCollectionCmd.h"
#include "zo_CBecomeSampleCollectionCmd.h"
#include "zo_CCollectMeasuresHandler.h"
#include "zo_CDerivedCollectionHandler.h"
#include "zo_CMeasuresModel.h"
#include "zo_CSamplerModel.h"
#include "zo_CScramblerModel.h"
#include "zo_CSimulationModel.h"

#include "app/collections/zo_CCollectionDropFactory.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CCollectionMenuHandler.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/inference/zo_CStatFrame.h"

namespace {

zo_CCollectionMenuHandler::Maker PrivItem(std::uint32_t iCommandId) {
    return [iCommandId](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_MEventHandler>(
            std::make_unique<zo_CDerivedCollectionHandler>(iCommandId, ioFrame));
    };
}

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
    sDone = true;
    zo_CCollectionOriginArchiver& origins = zo_CCollectionOriginArchiver::Get();
    origins.Register(zo_CSimulationModel::kClassID, &zo_CSimulationModel::Create);
    origins.Register(zo_CSamplerModel::kClassID, &zo_CSamplerModel::Create);

    using EPlace = zo_CCollectionMenuHandler::EPlace;
    zo_CCollectionMenuHandler::SetMaker(EPlace::kSampleCases,
                                        PrivItem(zo_CDerivedCollectionHandler::kSampleCases));
    zo_GetCollectionDropFactory().mMakeSample = PrivDrop<zo_CBecomeSampleCollectionCmd>();
}
