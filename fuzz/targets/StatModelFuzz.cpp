// StatModelFuzz: the first byte picks the reader of the rest. 0: a test's model record ('STmd': slots, the
// kind record, the verbose flag) read into a hypothesis-test model; 1: a test's content record ('STcn' with
// its model) read as a document reads it; 2: a kind record (class code and levels) read by the kind
// archiver. Whatever was read then builds its reports and is written back.
#include "fuzz/FuzzSupport.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/inference/zo_CStatTest.h"
#include "app/inference/zo_CStatTestArchiver.h"
#include "app/inference/zo_CStatTestContent.h"
#include "app/inference/zo_CStatTestModel.h"
#include "app/inference/zo_RegisterInference.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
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
    if (iSize == 0)
        return 0;
    constexpr std::uint32_t kContext = 0x4201;
    zan_CInterchangeDataSink sink(iData + 1, static_cast<std::int32_t>(iSize - 1));
    zan_CReadStream stream(sink, true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    switch (iData[0] % 3) {
    case 0: {
        zo_CStatTestModel model(kContext);
        try {
            model.Read(stream);
        } catch (const zan_XFormatError&) {
        }
        // Whatever was read, the model holds a kind that reports and writes itself.
        (void)model.GetReportText();
        model.Write(written);
        break;
    }
    case 1: {
        zo_CStatTestContent content(kContext);
        try {
            content.ReadData(
                stream, zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
        } catch (const zan_XFormatError&) {
        }
        (void)content.GetModel().GetReportText();
        content.Write(written);
        break;
    }
    default: {
        std::unique_ptr<zo_CStatTest> kind;
        try {
            zo_CStatTestArchiver::Get().ReadKind(stream, kContext, kind);
        } catch (const zan_XFormatError&) {
        }
        if (kind) {
            kind->ResetEngine();
            (void)kind->GetVerboseText();
            (void)kind->GetTerseText();
            zo_CStatTestArchiver::Get().WriteKind(written, *kind);
        }
        break;
    }
    }
    return 0;
}
