// DerivedOriginFuzz: the records of derived collection origins and of simulation settings as a document
// stores them. The first byte chooses the reader: 0 the origin archiver (samples, measures, scrambles,
// stacked attributes: 'ClOr', 'DrCO', 'SImd' with 'SIMS' and its kind's level, 'SAOr'), else the settings
// archiver alone. What reads is written back, and that form reads again to the same bytes.
#include "fuzz/FuzzSupport.h"

#include "app/collections/zo_CCollectionOrigin.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/origins/derived/zo_CSimulationSpecArchiver.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

template <class Write> std::vector<std::uint8_t> Written(const Write& iWrite) {
    zan_CDequeSink out;
    zan_CWriteStream stream(out, true);
    iWrite(stream);
    return out.GetBytes();
}

template <class Object, class Read, class Write>
void RoundTrip(const std::uint8_t* iData, std::size_t iSize, const Read& iRead, const Write& iWrite) {
    std::unique_ptr<Object> object;
    try {
        zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
        zan_CReadStream stream(sink, true);
        object = iRead(stream);
    } catch (const std::exception&) {
        return;
    }
    if (!object)
        return;
    const std::vector<std::uint8_t> first = Written([&](zan_CWriteStream& s) { iWrite(s, *object); });
    zan_CMemorySink again(first.data(), static_cast<std::int32_t>(first.size()));
    zan_CReadStream stream(again, true);
    std::unique_ptr<Object> reread = iRead(stream);
    if (!reread || Written([&](zan_CWriteStream& s) { iWrite(s, *reread); }) != first) {
        std::fprintf(stderr, "a derived origin's or settings' written form did not read back the same\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    static const bool sStarted = [] {
        fuzzsupport::Initialize();
        zo_RegisterOrigins();
        return true;
    }();
    (void)sStarted;
    if (iSize == 0)
        return 0;
    if (iData[0] == 0) {
        RoundTrip<zo_CCollectionOrigin>(
            iData + 1, iSize - 1,
            [](zan_CReadStream& ioStream) {
                return zo_CCollectionOriginArchiver::Get().ReadOrigin(ioStream);
            },
            [](zan_CWriteStream& ioStream, const zo_CCollectionOrigin& iOrigin) {
                zo_CCollectionOriginArchiver::Get().WriteOrigin(ioStream, iOrigin);
            });
    } else {
        RoundTrip<zo_CSimulationSpec>(
            iData + 1, iSize - 1,
            [](zan_CReadStream& ioStream) { return zo_CSimulationSpecArchiver::Get().ReadSpec(ioStream); },
            [](zan_CWriteStream& ioStream, const zo_CSimulationSpec& iSpec) {
                zo_CSimulationSpecArchiver::Get().WriteSpec(ioStream, iSpec);
            });
    }
    return 0;
}
