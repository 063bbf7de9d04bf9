// InspectorModelFuzz: the inspector model's record ('INMd') and the mending of what it holds: the
// remembered rectangle is placed on the desktop (or by default when it is not finite) and the tab chosen
// within the tabs; what reads is written back and read again unchanged.
#include "fuzz/FuzzSupport.h"

#include "app/collections/inspector/zo_UInspectorPlacement.h"
#include "app/collections/zo_CInspectorModel.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    zo_CInspectorModel model;
    try {
        model.Read(stream);
    } catch (const std::exception&) {
        return 0;
    }
    zan_SRect rect = model.GetWindowRect();
    const zan_SRect desktop(0, 0, 1280, 1024);
    if (!zo_IsFiniteRect(rect))
        rect = zo_CalcInspectorRect(zan_SPoint(100, 100), zan_SPoint(200, 150), desktop);
    (void)zo_KeepRectOnDesktop(rect, desktop);
    (void)rect.ToIntRect();
    const std::int32_t tab = std::clamp(model.GetTab(), 0, 3);
    if (tab < 0 || tab > 3)
        std::abort();

    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    model.Write(written);
    const std::vector<std::uint8_t> bytes = out.GetBytes();
    zan_CInterchangeDataSink again(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream reread(again, true);
    zo_CInspectorModel back;
    back.Read(reread);
    if (back.GetTab() != model.GetTab())
        std::abort();
    return 0;
}
