// GraphContentFuzz: a graph component's stored content ('GrCn': filter, main graph, residual flag and
// graph, source reference, layout) read into a content over a collection, restored as after a document
// read, refreshed and written back.
#include "fuzz/GraphFuzzSupport.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::CGraphContentHost host;
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    try {
        host.mContent.Read(stream);
    } catch (const std::exception&) {
    }
    host.mContent.PostRestore(zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
    host.Main().Refresh(true);
    if (zo_CGraph* residual = host.Layout().GetResidualGraph())
        residual->Refresh(true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    host.mContent.Write(written);
    return 0;
}
