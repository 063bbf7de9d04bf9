// The drop of a collection on a summary table.
#include "zo_CCollectionForTblCmd.h"

#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableContent.h"
#include "zo_CPreserveMTStateCmd.h"

#include "app/shell/components/zo_CDataSourceFormat.h"

// Reads the dropped reference at once, while the stream is there, and changes the table only in
// DoIt, which does nothing if the owner is not a summary table with content.
zo_CCollectionForTblCmd::zo_CCollectionForTblCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioStream)
    : zan_CCommand(iOwner, 1, false, false), mTableOwner(iOwner) {
    // The format fills both targets through their addresses. The word is needed only as a place to
    // read into and is not kept.
    std::uint32_t word = 0;
    zo_CDataSourceFormat format(&mSourceRef, &word);
    format.ReadFrom(ioStream);
}

zo_CCollectionForTblCmd::~zo_CCollectionForTblCmd() = default;

void zo_CCollectionForTblCmd::DoIt() {
    auto* component = dynamic_cast<zo_CMeasuresTableComponent*>(mTableOwner);
    zo_CMeasuresTableContent* content = component != nullptr ? component->GetMeasuresContent() : nullptr;
    if (content == nullptr)
        return;
    (void)(new zo_CPreserveMTStateCmd(mTableOwner, content, 1408, 0, 1))->Post(true);
    content->SetSourceRef(mSourceRef);
    // Runs after the source is set, so the analysis already has its new source when it adds
    // formulas.
    content->GetModel().GetAnalysis()->EnsureDefaultFormulas();
}
