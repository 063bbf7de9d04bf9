#include "zo_CMeasuresTableContent.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/shell/zo_CAttributeFormat.h"

zo_CMeasuresTableContent::zo_CMeasuresTableContent(uint32_t iDocumentKey)
    : mModel(std::make_unique<zo_CMTModel>(iDocumentKey)) {
    mModel->InitAnalysis();
    mModel->SetSourceNode(&GetTableNode());
    // Fitted as a read table is after its refresh, so that a new table saves what it reads back.
    mModel->RebuildTables();
}

zo_CMeasuresTableContent::~zo_CMeasuresTableContent() {
    mModel.reset();
}

void zo_CMeasuresTableContent::PostRestore(const zan_CStorageSpec& iSpec) {
    zo_CAnalysisTableContent::PostRestore(iSpec);
    mModel->Refresh();
}

void zo_CMeasuresTableContent::SourceChanged(const zan_CComponentReference& iOld,
                                             const zan_CComponentReference& iNew) {
    zo_CAnalysisTableContent::SourceChanged(iOld, iNew);
    mModel->SourceChanged(&GetTableNode());
}

void zo_CMeasuresTableContent::WriteTableData(uint32_t iFlavour, zan_CWriteStream& ioStream) const {
    zo_CAttributeReference attribute;
    mModel->GetSharedLayout().GetSelectedAttribute(attribute);
    if (!attribute.IsResolved())
        return;
    zo_CAttributeFormat format;
    format.AddEntry(GetSourceRef(), attribute);
    if (iFlavour == zan_FourCC("DCar"))
        format.WriteTo(ioStream);
    else
        format.GetText(ioStream);
}

void zo_CMeasuresTableContent::ReattachAndRefresh() {
    // A restored collection is followed afresh, even the one followed now; a restored state from before
    // the table had one lets the node's source go through SetSource, which tells the views of it.
    if (GetSourceRef().GetComponentKey() != 0)
        DetachNode();
    FixSourceRef();
    GetTableNode().SetSource(ResolveSourceCollection(GetSourceRef()));
    mModel->Refresh();
}
