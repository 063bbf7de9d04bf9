// The case-data node that stands for one cell of an analysis engine.
#include "zo_CAnalysisCellNode.h"

#include "zo_CAnalysisEngine.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

zo_CAnalysisCellNode::zo_CAnalysisCellNode(zo_CAnalysisEngine& iEngine) : mEngine(&iEngine) {
    SetSource(mEngine->GetSource());
    ListenTo(mEngine, zo_kSourceAttached);
    ListenTo(mEngine, zan_kNotifierDyingCode);
}

zo_CAnalysisCellNode::~zo_CAnalysisCellNode() = default;

std::unique_ptr<zo_CFunctionNamespace> zo_CAnalysisCellNode::CreateFunctionNamespace() {
    const uint32_t key = mEngine ? mEngine->GetDocumentKey() : 0;
    return std::make_unique<zo_CFunctionNamespace>(key, this, nullptr);
}

int32_t zo_CAnalysisCellNode::GetParentCaseCount() const {
    return mEngine ? mEngine->GetCaseCount() : 0;
}

void zo_CAnalysisCellNode::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    // The source's selection may have changed whatever the code; the client's copy of it is rebuilt.
    MarkSelectionStale();
    zan_MNotifier* sender = ioNotification.GetSender();
    if (code == zan_kNotifierDyingCode) {
        if (mEngine && sender == static_cast<zan_MNotifier*>(mEngine)) {
            mEngine = nullptr;
            SetSource(nullptr);
        } else if (GetSource() && sender == static_cast<zan_MNotifier*>(GetSource())) {
            // The dying source must not be read again, nor unsubscribed from.
            zo_CCaseDataClient::ReceiveNotification(ioNotification);
        }
        return;
    }
    if (code == zo_kSourceAttached)
        PrivFollowEngineSource();
}

void zo_CAnalysisCellNode::PrivFollowEngineSource() {
    SetSource(mEngine ? mEngine->GetSource() : nullptr);
}
