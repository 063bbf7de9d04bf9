// The registry of analysis engines: four-character tag to creator.
#include "zo_CAnalysisEngineArchiver.h"

zo_CAnalysisEngineArchiver& zo_CAnalysisEngineArchiver::Instance() {
    static zo_CAnalysisEngineArchiver sArchiver;
    return sArchiver;
}
