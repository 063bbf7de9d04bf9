// TableRecordFuzz: a case table component ('TblC') as a document holds it: its class code and stored form
// (content with the table's model, filter, sorter and source reference), read through the component
// archiver into a document that also holds the collection it may name, connected, and written back.
#include "fuzz/FuzzSupport.h"

#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    static const bool sRegistered = [] {
        zo_RegisterCollections();
        return true;
    }();
    (void)sRegistered;
    fuzzsupport::CDocument document;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    document.mComponents.AddComponent(
        zo_CCollectionComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &document.mComponents)));
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    std::unique_ptr<zan_CComponent> component;
    try {
        cdc_CComponentArchiver::Get().Read(stream, spec, component);
    } catch (const std::exception&) {
        return 0;
    }
    if (!component)
        return 0;
    zan_CComponent& read = *component;
    document.mComponents.AddComponent(std::move(component));
    try {
        read.PostRestore(spec);
    } catch (const std::exception&) {
    }
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    read.WriteTo(written, spec);
    return 0;
}
