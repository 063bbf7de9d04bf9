// The engine kind of a breakdown over any number of dimensions, kept so that its records read and write.
#include "zo_CMultiDimAnalysisEngine.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"

std::unique_ptr<zo_CAnalysisEngine> zo_CMultiDimAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CMultiDimAnalysisEngine>(iDocumentKey);
}

bool zo_CMultiDimAnalysisEngine::IsReady() {
    if (!zo_CAnalysisEngine::IsReady() || mSubEngines.empty())
        return false;
    for (zo_CAnalysisEngine* engine : mSubEngines)
        if (!engine->IsReady())
            return false;
    return true;
}

void zo_CMultiDimAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kAttributesReplaced:
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kCaseValuesChanged:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
    case zo_kSelectionChanged:
        mResultsValid = false;
        break;
    case zan_kNotifierDyingCode:
        // Ignoring it would leave the engine pointing at a source that is gone.
        if (GetSource() && ioNotification.GetSender() == static_cast<zan_MNotifier*>(GetSource()))
            zo_CAnalysisEngine::Receive(ioNotification);
        break;
    default:
        break;
    }
}
