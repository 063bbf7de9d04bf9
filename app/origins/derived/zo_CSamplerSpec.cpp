// zo_CSamplerSpec: the sampler's settings: the simulation settings and whether to draw with replacement.
#include "zo_CSamplerSpec.h"

#include "framework/core/zan_CReadStream.h"

zo_CSamplerSpec::~zo_CSamplerSpec() = default;

std::unique_ptr<zo_CSimulationSpec> zo_CSamplerSpec::Create(void* /*iContext*/) {
    return std::make_unique<zo_CSamplerSpec>();
}

bool zo_CSamplerSpec::IsDone(std::int32_t iDone, std::int32_t iLimit) {
    if (zo_CSimulationSpec::IsDone(iDone, iLimit))
        return true;
    return GetStopMode() == 1 && !mWithReplacement && iDone >= iLimit;
}

void zo_CSamplerSpec::ReadLevel(zan_CReadStream& ioStream) {
    // A record without the byte (an older or foreign kind's) keeps the default.
    if (ioStream.GetSink().GetReadableCount() >= 1)
        mWithReplacement = ioStream.ReadBool();
}
