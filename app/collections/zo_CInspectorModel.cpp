// zo_CInspectorModel: the stored state of a collection's inspector window.
#include "zo_CInspectorModel.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"

void zo_CInspectorModel::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mTab);
    ioStream.WriteDouble(mWindowRect.left);
    ioStream.WriteDouble(mWindowRect.top);
    ioStream.WriteDouble(mWindowRect.right);
    ioStream.WriteDouble(mWindowRect.bottom);
}

void zo_CInspectorModel::ReadLevel(zan_CReadStream& ioStream) {
    // A record from before the inspector existed has no level: the defaults stand.
    if (ioStream.GetSink().GetReadableCount() == 0)
        return;
    ioStream.CheckReadable(36);
    std::int32_t tab = ioStream.ReadInt32();
    zan_SRect rect;
    rect.left = ioStream.ReadDouble();
    rect.top = ioStream.ReadDouble();
    rect.right = ioStream.ReadDouble();
    rect.bottom = ioStream.ReadDouble();
    mTab = tab;
    mWindowRect = rect;
}
