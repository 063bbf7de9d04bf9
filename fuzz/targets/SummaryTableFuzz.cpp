// SummaryTableFuzz: a summary table component ('StTb') as a document holds it: its class code and stored
// form (content with the analysis, the attributes on its axes, its measures and the six tables' geometry),
// read through the component archiver into a document that also holds the collection it may name, its
// frame made and drawn on the page, and written back.
#include "fuzz/FuzzSupport.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::InitializeProgram();
    fuzzsupport::CDocument document;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    fuzzsupport::AddPeople(document);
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
        if (zan_CComponentFrame* frame =
                read.CreateFrame(fuzzsupport::PageWindow(), zan_SRect(10, 10, 400, 300)))
            document.mPage.AddFrame(std::unique_ptr<zan_CComponentFrame>(frame));
        fuzzsupport::DrawPage(document);
    } catch (const std::exception&) {
    }
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    read.WriteTo(written, spec);
    return 0;
}
