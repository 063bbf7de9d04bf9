// ComponentRecordFuzz: one component as a document or a pasted collection (`DCol`) holds it: its class
// code and stored form, read through the component archiver and written back when it reads.
#include "fuzz/FuzzSupport.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::CDocument document;
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    std::unique_ptr<zan_CComponent> component;
    try {
        cdc_CComponentArchiver::Get().Read(stream, spec, component);
    } catch (const std::exception&) {
        return 0;
    }
    if (!component)
        return 0;
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    component->WriteTo(written, spec);
    document.mComponents.AddComponent(std::move(component));
    return 0;
}
