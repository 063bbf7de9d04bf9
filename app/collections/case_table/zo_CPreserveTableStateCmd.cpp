// zo_CPreserveTableStateCmd: an undoable step that keeps a case table's whole streamed state.
#include "zo_CPreserveTableStateCmd.h"

#include "zo_CTableContent.h"

#include "framework/core/zan_CStorageSpec.h"

zo_CPreserveTableStateCmd::zo_CPreserveTableStateCmd(zan_MCommandOwner* iOwner, zo_CTableContent& ioContent)
    : zan_CStreamedObjectCommand(&ioContent, iOwner, 1, true, true), mContent(ioContent) {}

zo_CPreserveTableStateCmd::~zo_CPreserveTableStateCmd() = default;

void zo_CPreserveTableStateCmd::RestoreBefore() {
    zan_CStreamedObjectCommand::RestoreBefore();
    PrivFollowRestoredState();
}

void zo_CPreserveTableStateCmd::RestoreAfter() {
    zan_CStreamedObjectCommand::RestoreAfter();
    PrivFollowRestoredState();
}

void zo_CPreserveTableStateCmd::PrivFollowRestoredState() {
    // As after a document read: the source reference completed, the kept order read against the cases.
    mContent.PostRestore(zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
}
