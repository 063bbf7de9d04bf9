// zan_MDraggable: the mix-in of objects whose data can be dragged to other places.
#include "zan_MDraggable.h"

#include "zan_CDragImage.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "zan_UDragKeep.h"
#include "zan_UDragTokens.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CCountingStream.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UInterchangeFormats.h"

// Carries an object's data through a drag, from the mouse-down to the resulting drop effect.
// TrackDrag gathers the data items and the descriptor in a source, calls PrepareDrag, asks for the
// image and the allowed effects, runs the drag loop and reports to DragFinished. The source is
// local to TrackDrag, so hooks must not keep a reference to it.
zan_MDraggable::~zan_MDraggable() = default;

void zan_MDraggable::FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) {
    // This replaces the whole descriptor, so an override must call this version first and set its
    // own fields afterwards.
    oDescriptor = zan_CDragDescriptor(zan_GetWindowToken(iEvent.GetWindow()));
    oDescriptor.mModifiers = iEvent.GetModifiers();
    const zan_win_SIntPoint start = iEvent.GetLocalPoint().ToIntPoint();
    oDescriptor.mStartH = start.x;
    oDescriptor.mStartV = start.y;
}

std::unique_ptr<zan_CDragImage> zan_MDraggable::CreateDragImage(zan_CInterchangeSource& /*ioSource*/,
                                                                const zan_CMouseEvent& /*iEvent*/) {
    return nullptr;
}

std::uint32_t zan_MDraggable::GetAllowedEffects(zan_CInterchangeSource& /*ioSource*/) {
    // Copy is the only effect offered by default; a class whose data may be moved has to override
    // this.
    return zan_kDropEffectCopy;
}

std::int32_t zan_MDraggable::GetDragDataSize(const zan_CStorageSpec& iSpec) {
    zan_CCountingStream stream;
    WriteDragData(stream, iSpec);
    return stream.GetCount();
}

std::uint32_t zan_MDraggable::TrackDrag(const zan_CMouseEvent& iEvent) {
    zan_MInterchangePlatform* platform = zan_GetInterchangePlatform();
    // These early exits come before PrepareDrag, so DragFinished is not called for a press that
    // starts no drag.
    if (platform == nullptr || !platform->DetectDrag(iEvent))
        return 0;
    zan_CInterchangeSource source;
    PrivAddDataItems(source, iEvent);
    zan_CDragDescriptor descriptor(0);
    FillDragDescriptor(iEvent, descriptor);
    const zan_CDragDescriptor::Bytes bytes = descriptor.Pack();
    auto item = zan_MakeHandleFormatDataFromBytes(zan_kDragDescriptorFormat, bytes.data(),
                                                  zan_CDragDescriptor::kByteSize);
    source.AddItem(*item);
    // The source already holds the data items and the descriptor here, so the hook sees all that
    // TrackDrag itself adds.
    PrepareDrag(source);
    std::uint32_t result = 0;
    // A frame deleted during the drag (this one's, too) lives on until the drag has ended.
    zan_BeginDragKeep();
    try {
        const std::unique_ptr<zan_CDragImage> image = CreateDragImage(source, iEvent);
        const std::uint32_t effects = GetAllowedEffects(source);
        result = source.DoDragDrop(iEvent, image.get(), effects);
    } catch (...) {
        // The undo group PrepareDrag opened must not stay open.
        DragFinished(source, 0);
        zan_EndDragKeep();
        throw;
    }
    // This must come before the keep ends: the object may have been deleted during the drag and
    // live only until then. Afterwards nothing but the local result is read.
    DragFinished(source, result);
    zan_EndDragKeep();
    return result;
}

void zan_MDraggable::PrivAddDataItems(zan_CInterchangeSource& ioSource, const zan_CMouseEvent& /*iEvent*/) {
    std::vector<std::uint32_t> formats;
    GetDragFormats(formats);
    for (const std::uint32_t code : formats) {
        const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, code);
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, false);
        WriteDragData(stream, spec);
        // Writing nothing is how an object declines a format it has listed; the other formats are
        // still offered.
        if (sink.GetLength() <= 0)
            continue;
        auto item = zan_MakeHandleFormatDataFromHandle(code, sink.TakeBytes());
        ioSource.AddItem(*item);
    }
}
