// The component base of table-shaped analysis components.
#include "zo_CAnalysisTableComponent.h"

// Forwards questions about source and case data to the table content, answering null when the
// component has no content of that kind.
zo_CCaseDataNode* zo_CAnalysisTableComponent::GetDataSource() const {
    const zo_CAnalysisTableContent* content = GetTableContent();
    return content ? content->GetSourceNode() : nullptr;
}

void zo_CAnalysisTableComponent::SetSourceRef(const zan_CComponentReference& iReference) {
    // Without a table content the reference is dropped silently.
    if (zo_CAnalysisTableContent* content = GetTableContent())
        content->SetSourceRef(iReference);
}

zo_CCaseDataNode* zo_CAnalysisTableComponent::GetCaseData() const {
    const zo_CAnalysisTableContent* content = GetTableContent();
    return content ? content->GetCaseData() : nullptr;
}
