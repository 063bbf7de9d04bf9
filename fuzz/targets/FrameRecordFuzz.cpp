// FrameRecordFuzz: one frame record through the frame archiver, over a document that holds a component
// of every kind (keys 1 and up, in the order of fuzzsupport::AddEveryKind); a frame that names one of
// them is built, put on the page and written back.
#include "fuzz/FuzzSupport.h"

#include "app/shell/container/cdc_CFrameArchiver.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::CDocument document;
    fuzzsupport::AddEveryKind(document);
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    std::unique_ptr<zan_CComponentFrame> frame;
    try {
        cdc_CFrameArchiver::Get().Read(stream, fuzzsupport::PageWindow(), frame);
    } catch (const std::exception&) {
        return 0;
    }
    if (!frame || frame->GetContainerEntry() == nullptr)
        return 0;
    frame->RebuildContent();
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    (void)cdc_CFrameArchiver::Get().WriteObject(written, *frame);
    document.mPage.AddFrame(std::move(frame));
    return 0;
}
