// Keeps a chi-square test's typed table so that the entries a smaller table drops come back with an undo.
#include "zo_CPreserveTypedTableCmd.h"

#include "zo_CChiSquare.h"
#include "zo_CStatContent.h"
#include "zo_CStatModel.h"

#include "app/summary_tables/zo_CMTModel.h"

// Captures a chi-square table when built and exchanges it with the table in place on each undo or
// redo. Both directions share PrivExchange, which relies on Assign leaving the replaced table in
// mTable for the next call.
zo_CPreserveTypedTableCmd::zo_CPreserveTypedTableCmd(zan_MCommandOwner* iOwner, zo_CStatContent* iContent)
    : zan_CCommand(iOwner, 1, true, true), mContent(iContent)
{
    if (zo_CMTModel* table = PrivTable())
        mTable.Capture(*table);
}

zo_CPreserveTypedTableCmd::~zo_CPreserveTypedTableCmd() = default;

void zo_CPreserveTypedTableCmd::UndoIt()
{
    PrivExchange();
}

void zo_CPreserveTypedTableCmd::RedoIt()
{
    PrivExchange();
}

zo_CMTModel* zo_CPreserveTypedTableCmd::PrivTable() const
{
    return zo_CChiSquare::TableOfContent(mContent);
}

void zo_CPreserveTypedTableCmd::PrivExchange()
{
    zo_CMTModel* table = PrivTable();
    // The buffer is empty if there was no table to capture at construction.
    if (table == nullptr || mTable.IsEmpty())
        return;
    mTable.Assign(*table);
    auto* kind = static_cast<zo_CChiSquare*>(mContent->GetModel().GetKind());
    // The layout is rebuilt before computing because the exchanged table may differ in size.
    kind->RebuildAfterRestore();
    kind->Recompute();
}
