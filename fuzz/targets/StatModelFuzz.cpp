// StatModelFuzz: a test's model record ('STmd': slots, the kind record, the verbose flag) as a test's
// content holds it, read into a hypothesis-test model, whose report is then built and which is written back.
#include "fuzz/FuzzSupport.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/zo_RegisterFunctionLibrary.h"
#include "app/inference/zo_CStatTestModel.h"
#include "app/inference/zo_RegisterInference.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    static const bool sRegistered = [] {
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterInference();
        return true;
    }();
    (void)sRegistered;
    zo_CStatTestModel model(0x4201);
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    try {
        model.Read(stream);
    } catch (const zan_XFormatError&) {
    }
    // Whatever was read, the model holds a kind that reports and writes itself.
    (void)model.GetReportText();
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    model.Write(written);
    return 0;
}
