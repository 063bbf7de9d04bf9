// zo_CDispAttrTableModel: the model of the inspector's Display tab.
#include "zo_CDispAttrTableModel.h"

#include "zo_CDispAttrTableLayout.h"

#include "app/data/collections/zo_CCollection.h"
#include "framework/ui/table/zan_CTable.h"

zo_CDispAttrTableModel::zo_CDispAttrTableModel(const zan_CComponentReference& iComponentRef,
                                               zo_CCollection* iAttributeOwner)
    : zo_CAttributeTableModel(4, iComponentRef, iAttributeOwner, 5, true) {}

void zo_CDispAttrTableModel::CreateLayout() {
    auto layout = std::make_unique<zo_CDispAttrTableLayout>(GetTable());
    layout->SetFlags(true, true);
    SetLayout(std::move(layout));
    InitTables();
}

void zo_CDispAttrTableModel::Rebuild() {
    zo_CAttributeTableLayout* layout = GetLayout();
    if (layout == nullptr)
        return;
    layout->SetAttributeOwner(GetOwnerCollection());
    layout->SetThing(GetThing());
    layout->SetContextCell(zan_CTableCell());
    GetTable()->SetRowCount(layout->GetRowCount());
    // A formula the rows were built with, one read with the document, shows whole too.
    FitFormulaRows();
    BroadcastCode(kContentsChanged);
}
