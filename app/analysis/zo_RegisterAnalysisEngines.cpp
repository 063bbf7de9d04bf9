// Start-up registration of the analysis engines.
#include "zo_RegisterAnalysisEngines.h"

#include "zo_CAnalysisEngineArchiver.h"
#include "zo_CBivariateAE.h"
#include "zo_CBreakdownAnalysisEngine.h"
#include "zo_CCellCountAnalysisEngine.h"
#include "zo_CDescAnalysisEngine.h"
#include "zo_CFreqDistAnalysisEngine.h"
#include "zo_CMultiDimAnalysisEngine.h"
#include "zo_CNominalAnalysisEngine.h"
#include "zo_CNtigramAnalysisEngine.h"
#include "zo_CPercentAnalysisEngine.h"
#include "zo_CUnivariateAE.h"

// Hands the shared archiver one pair per engine, a class ID and the static Create function that
// makes that engine from a document key. An engine type added to the program needs its own pair
// here.
void zo_RegisterAnalysisEngines() {
    zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    archiver.Register(zo_CAnalysisEngine::kClassID, &zo_CAnalysisEngine::Create);
    // The fallback ID shares the base engine's factory, so it stands for a plain
    // zo_CAnalysisEngine.
    archiver.Register(zo_CAnalysisEngineArchiver::kFallbackID, &zo_CAnalysisEngine::Create);
    archiver.Register(zo_CNominalAnalysisEngine::kClassID, &zo_CNominalAnalysisEngine::Create);
    archiver.Register(zo_CCellCountAnalysisEngine::kClassID, &zo_CCellCountAnalysisEngine::Create);
    archiver.Register(zo_CUnivariateAE::kClassID, &zo_CUnivariateAE::Create);
    // The ID and the factory must name the same class. This engine derives from zo_CUnivariateAE,
    // whose Create has the same signature, so a mismatched pair would still compile.
    archiver.Register(zo_CPercentAnalysisEngine::kClassID, &zo_CPercentAnalysisEngine::Create);
    archiver.Register(zo_CFreqDistAnalysisEngine::kClassID, &zo_CFreqDistAnalysisEngine::Create);
    archiver.Register(zo_CNtigramAnalysisEngine::kClassID, &zo_CNtigramAnalysisEngine::Create);
    archiver.Register(zo_CBivariateAE::kClassID, &zo_CBivariateAE::Create);
    archiver.Register(zo_CDescAnalysisEngine::kClassID, &zo_CDescAnalysisEngine::Create);
    archiver.Register(zo_CBreakdownAnalysisEngine::kClassID, &zo_CBreakdownAnalysisEngine::Create);
    archiver.Register(zo_CMultiDimAnalysisEngine::kClassID, &zo_CMultiDimAnalysisEngine::Create);
}
