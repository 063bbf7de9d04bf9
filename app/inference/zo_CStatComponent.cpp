// The component base of hypothesis tests and parameter estimates.
#include "zo_CStatComponent.h"

#include "zo_CChiSquare.h"
#include "zo_CPreserveStatStateCmd.h"
#include "zo_CPreserveTypedTableCmd.h"
#include "zo_CRelinkStatGraphCmd.h"
#include "zo_CStatContent.h"
#include "zo_CStatModel.h"

#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/table/zan_CTableControlText.h"

zo_CStatComponent::zo_CStatComponent(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) {}

zo_CStatComponent::~zo_CStatComponent()
{
    StopListeningToAllNotifiers();
}

void zo_CStatComponent::InstallContent()
{
    InstallHelper();
    mContent = dynamic_cast<zo_CStatContent*>(GetContent());
    if (mContent != nullptr) {
        ListenTo(&mContent->GetModel(), zo_CStatTest::kSlotAttributeRemovedCode);
        ListenTo(&mContent->GetModel(), zo_kStatTypedTableShrinkingCode);
    }
}

zo_CCaseDataNode* zo_CStatComponent::GetSourceNode() const
{
    return mContent != nullptr ? mContent->GetSourceNode() : nullptr;
}

void zo_CStatComponent::SetSourceRef(const zan_CComponentReference& iReference)
{
    if (mContent != nullptr)
        mContent->SetSourceRef(iReference);
}

void zo_CStatComponent::PrivPreserveState(bool iMarked)
{
    auto* command = new zo_CPreserveStatStateCmd(this, mContent, 0, -1, -1);
    if (iMarked)
        (void)command->PostMarked(true);
    else
        (void)command->Post(true);
}

void zo_CStatComponent::PrivPreserveTypedTable()
{
    // Only a step being recorded keeps the table; its undo and redo then exchange it, and the table an
    // undo or redo shrinks is put back by that exchange.
    zan_CUndoHistory* history = GetUndoHistory();
    if (history != nullptr && history->CountOpenGroupActions() > 0)
        (void)(new zo_CPreserveTypedTableCmd(this, mContent))->Post(true);
}

void zo_CStatComponent::SourceDeleting()
{
    if (mContent == nullptr)
        return;
    PrivPreserveState(false);
    mContent->SetSourceRef(zan_CComponentReference());
}

void zo_CStatComponent::ComponentRemoved(const zan_CComponentReference& iReference)
{
    if (mContent != nullptr && mContent->GetDependentGraphRef().GetComponentKey() != 0 &&
        iReference == mContent->GetDependentGraphRef()) {
        mContent->GetModel().DetachGraphLayout();
        // Undone after the graph's deletion: the graph comes back to a kind that may have been made anew.
        // Only a step being recorded takes it; its redo replays it with the deletion.
        zan_CUndoHistory* history = GetUndoHistory();
        if (history != nullptr && history->CountOpenGroupActions() > 0)
            (void)(new zo_CRelinkStatGraphCmd(this, mContent))->Post(true);
    }
    zo_CComponent::ComponentRemoved(iReference);
}

zo_CCaseDataNode* zo_CStatComponent::GetCaseData() const
{
    return mContent != nullptr ? mContent->GetCaseData() : nullptr;
}

zan_CControlText* zo_CStatComponent::GetControlText()
{
    return mContent != nullptr ? mContent->GetModel().GetReportText() : nullptr;
}

void zo_CStatComponent::AttachDependentGraph(zo_CGraphContent& ioGraph)
{
    if (mContent != nullptr)
        mContent->AttachDependentGraph(ioGraph);
}

zo_MTypedCellStore* zo_CStatComponent::FindTypedCellStore() {
    zo_CMTModel* table = zo_CChiSquare::TableOfContent(mContent);
    return table != nullptr ? &table->GetSharedLayout() : nullptr;
}

void zo_CStatComponent::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (mContent == nullptr)
        return;
    if (ioNotification.GetCode() == zo_CStatTest::kSlotAttributeRemovedCode)
        PrivPreserveState(true);
    else if (ioNotification.GetCode() == zo_kStatTypedTableShrinkingCode)
        PrivPreserveTypedTable();
}
