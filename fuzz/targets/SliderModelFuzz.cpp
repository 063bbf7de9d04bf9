// SliderModelFuzz: a slider's records. The first byte chooses: even a global value record ('GlVl') read
// into a numbers-only value, odd a slider model record ('SlMd') read over a fresh model of a document;
// what reads is written back. A read model holds a finite value and a name, whatever the bytes.
#include "fuzz/FuzzSupport.h"

#include "app/formula/zo_CGlobalValue.h"
#include "app/formula/zo_CGlobalValueScope.h"
#include "app/graphs/model/zo_CCellLinearAxis.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cmath>
#include <exception>

namespace {
constexpr std::uint32_t kDocument = 0x51D3;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    if (iSize == 0)
        return 0;
    fuzzsupport::Initialize();
    zan_CInterchangeDataSink sink(iData + 1, static_cast<std::int32_t>(iSize - 1));
    zan_CReadStream stream(sink, true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    if (iData[0] % 2 == 0) {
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
        if (!std::isfinite(model.GetValue()) || model.GetGlobalValue().GetName().IsEmpty() ||
            !(model.GetLinearAxis().GetLowerBound() < model.GetLinearAxis().GetUpperBound()))
            __builtin_trap();
        try {
            model.Write(written);
        } catch (const std::exception&) {
        }
    }
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
    return 0;
}
