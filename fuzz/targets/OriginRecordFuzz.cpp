// OriginRecordFuzz: collection origins as a document stores them (archive id and record), through the
// origin archiver: the text file and internet origins' readers included. What reads is written back, and
// that form reads again to the same bytes.
#include "fuzz/FuzzSupport.h"

#include "app/collections/zo_CCollectionOrigin.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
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

std::vector<std::uint8_t> Written(const zo_CCollectionOrigin& iOrigin) {
    zan_CDequeSink out;
    zan_CWriteStream stream(out, true);
    zo_CCollectionOriginArchiver::Get().WriteOrigin(stream, iOrigin);
    return out.GetBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    static const bool sStarted = [] {
        fuzzsupport::Initialize();
        zo_RegisterOrigins();
        return true;
    }();
    (void)sStarted;
    std::unique_ptr<zo_CCollectionOrigin> origin;
    try {
        zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
        zan_CReadStream stream(sink, true);
        origin = zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
    } catch (const std::exception&) {
        return 0;
    }
    if (!origin)
        return 0;
    const std::vector<std::uint8_t> first = Written(*origin);
    zan_CMemorySink again(first.data(), static_cast<std::int32_t>(first.size()));
    zan_CReadStream stream(again, true);
    std::unique_ptr<zo_CCollectionOrigin> reread = zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
    if (!reread || Written(*reread) != first) {
        std::fprintf(stderr, "an origin's written form did not read back the same\n");
        std::abort();
    }
    return 0;
}
