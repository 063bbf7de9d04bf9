// GraphRecordFuzz: a graph's stored form ('Graf': placement, axes, engines, plots) as a graph content
// holds it, read into a connected graph, which is then refreshed and written back.
#include "fuzz/GraphFuzzSupport.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::CGraphHost host;
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    try {
        host.mGraph->Read(stream);
    } catch (const std::exception&) {
    }
    host.mGraph->ConnectToCaseSource();
    host.mGraph->ReconnectFormulas();
    host.mGraph->Refresh(true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    host.mGraph->Write(written);
    return 0;
}
