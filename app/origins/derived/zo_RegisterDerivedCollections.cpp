// zo_RegisterDerivedCollections: start-up registration of the derived collections.
#include "zo_RegisterDerivedCollections.h"

#include "zo_CSamplerModel.h"
#include "zo_CSimulationModel.h"

#include "app/collections/zo_CCollectionOriginArchiver.h"

void zo_RegisterDerivedCollections() {
    static bool sDone = false;
    if (sDone)
        return;
    sDone = true;
    zo_CCollectionOriginArchiver& origins = zo_CCollectionOriginArchiver::Get();
    origins.Register(zo_CSimulationModel::kClassID, &zo_CSimulationModel::Create);
    origins.Register(zo_CSamplerModel::kClassID, &zo_CSamplerModel::Create);
}
