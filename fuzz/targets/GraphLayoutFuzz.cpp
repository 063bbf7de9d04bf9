// GraphLayoutFuzz: a graph layout's record ('GrLy': main graph, residual flag and graph, category engines)
// read into a layout over a collection, linked again, refreshed and written back.
#include "fuzz/GraphFuzzSupport.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::CGraphContentHost host;
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    try {
        host.Layout().Read(stream);
    } catch (const std::exception&) {
    }
    host.Layout().ReattachPlots();
    host.Main().Refresh(true);
    if (zo_CGraph* residual = host.Layout().GetResidualGraph())
        residual->Refresh(true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    host.Layout().Write(written);
    return 0;
}
