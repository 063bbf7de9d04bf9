/*
 * Adds the graph's own follow-up work to a general record exchange: undo and redo each let the
 * base class restore the content, then run the same update.
 */
#include "zo_CPreserveGraphStateCmd.h"

#include "zo_CGraph.h"
#include "zo_CGraphContent.h"
#include "zo_CGraphLayout.h"

#include "framework/core/zan_CStorageSpec.h"

zo_CPreserveGraphStateCmd::zo_CPreserveGraphStateCmd(zan_MCommandOwner* iOwner, zo_CGraphContent& iContent,
                                                     std::int32_t iList, std::int32_t iUndoItem,
                                                     std::int32_t iRedoItem)
    : zan_CStreamedObjectCommand(&iContent, iOwner, 1, true, true), mContent(&iContent) {
    if (iList != 0)
        SetUndoRedoTextFromList(iList, iUndoItem, iRedoItem);
}

zo_CPreserveGraphStateCmd::~zo_CPreserveGraphStateCmd() = default;

void zo_CPreserveGraphStateCmd::RestoreBefore() {
    // The base class goes first, since the update works on the restored state.
    zan_CStreamedObjectCommand::RestoreBefore();
    UpdateGraphsAfterRestore();
}

void zo_CPreserveGraphStateCmd::RestoreAfter() {
    zan_CStreamedObjectCommand::RestoreAfter();
    UpdateGraphsAfterRestore();
}

void zo_CPreserveGraphStateCmd::UpdateGraphsAfterRestore() {
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    mContent->PostRestore(spec);
    zo_CGraphLayout& layout = mContent->GetLayout();
    layout.GetGraph()->Refresh(false);
    layout.GetGraph()->SetAxesNominalEngines();
    // Asked for after the restore, because reading a layout discards the residual graph and
    // creates another only if the record has one.
    if (zo_CGraph* residual = layout.GetResidualGraph()) {
        residual->Refresh(false);
        residual->SetAxesNominalEngines();
    }
    // Sent last, so listeners find both graphs refreshed and their axes supplied with engines.
    layout.BroadcastCode(zo_kGraphStateRestoredCode);
}
