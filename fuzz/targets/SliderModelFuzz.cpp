// SliderModelFuzz: a slider's records. The first byte modulo 3 chooses: 0 a global value record ('GlVl')
// read into a numbers-only value, 1 a slider model record ('SlMd') read over a fresh model of a document,
// 2 a slider component's class code and stored form ('slid' with its content) read through the component
// archiver into a document; what reads is written back. A read model holds a finite value and a name.
#include "fuzz/FuzzSupport.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/origins/slider/zo_CSliderComponent.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_RegisterSliders.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cmath>
#include <exception>

namespace {
constexpr std::uint32_t kDocument = 0x51D3;

void PrivCheck(const zo_CSliderModel& iModel) {
    if (!std::isfinite(iModel.GetValue()) || iModel.GetGlobalValue().GetName().IsEmpty() ||
        !(iModel.GetLinearAxis().GetLowerBound() < iModel.GetLinearAxis().GetUpperBound()))
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    if (iSize == 0)
        return 0;
    fuzzsupport::Initialize();
    zan_CInterchangeDataSink sink(iData + 1, static_cast<std::int32_t>(iSize - 1));
    zan_CReadStream stream(sink, true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    if (iData[0] % 3 == 2) {
        zo_RegisterSliders();
        fuzzsupport::CDocument document;
        const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                    &document.mComponents);
        std::unique_ptr<zan_CComponent> component;
        try {
            cdc_CComponentArchiver::Get().Read(stream, spec, component);
        } catch (const std::exception&) {
            return 0;
        }
        if (auto* slider = dynamic_cast<zo_CSliderComponent*>(component.get())) {
            if (slider->GetModel() != nullptr)
                PrivCheck(*slider->GetModel());
            slider->WriteTo(written, spec);
        }
        document.mComponents.AddComponent(std::move(component));
        return 0;
    }
    if (iData[0] % 3 == 0) {
        zo_CGlobalValue value(zan_CString("V1"), zo_CAttributeValue());
        value.SetNumbersOnly(true);
        try {
            value.Read(stream);
            value.Write(written);
        } catch (const std::exception&) {
        }
        return 0;
    }
    zo_CGlobalValueScope::CreateForDocument(kDocument);
    {
        zo_CSliderModel model(kDocument);
        try {
            model.Read(stream);
        } catch (const std::exception&) {
        }
        PrivCheck(model);
        try {
            model.Write(written);
        } catch (const std::exception&) {
        }
    }
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
    return 0;
}
