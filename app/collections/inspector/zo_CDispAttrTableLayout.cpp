// zo_CDispAttrTableLayout: the rows of the inspector's Display tab.
#include "zo_CDispAttrTableLayout.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"

// Builds the Display tab's rows from the appearance attributes of the collection that the owner
// leads to. SetAttributeOwner does all the work and ResolveAttributes repeats it with the current
// owner. The list is emptied before each build, so repeating it does not double the rows.
zo_CDispAttrTableLayout::zo_CDispAttrTableLayout(zan_CTable* iTable) : zo_CAttributeTableLayout(iTable, 4, true) {}

void zo_CDispAttrTableLayout::SetAttributeOwner(zo_MAttributeOwnerImp* iOwner) {
    zo_CAttributeTableLayout::SetAttributeOwner(iOwner);
    std::vector<zo_CAttributeReference>& rows = Attributes();
    rows.clear();
    auto* node = dynamic_cast<zo_CCaseDataNode*>(iOwner);
    // The owner need not be the collection itself: the node's root source is taken, and any other
    // kind of source leaves the table empty.
    auto* collection = node != nullptr ? dynamic_cast<zo_CCollection*>(node->GetRootSource(nullptr)) : nullptr;
    if (collection == nullptr)
        return;
    zo_CCollectionAppearances& appearances = collection->GetAppearances();
    // Origin and caption rows are added whatever the lookup returns, picture rows only when it
    // succeeds. With no picture attributes the list has 3 rows, with all of them 6.
    zo_CAttributeReference reference;
    (void)appearances.FindOriginX(reference);
    rows.push_back(reference);
    // A fresh reference for each lookup keeps the previous row's attribute from being carried into
    // this one.
    reference = zo_CAttributeReference();
    (void)appearances.FindOriginY(reference);
    rows.push_back(reference);
    reference = zo_CAttributeReference();
    if (appearances.FindPictureImage(reference))
        rows.push_back(reference);
    reference = zo_CAttributeReference();
    if (appearances.FindPictureWidth(reference))
        rows.push_back(reference);
    reference = zo_CAttributeReference();
    if (appearances.FindPictureHeight(reference))
        rows.push_back(reference);
    reference = zo_CAttributeReference();
    (void)appearances.FindCaptionText(reference);
    rows.push_back(reference);
}

void zo_CDispAttrTableLayout::ResolveAttributes() {
    SetAttributeOwner(GetAttributeOwner());
}

bool zo_CDispAttrTableLayout::CanEditCell(const zan_CTableCell& iCell) const {
    return iCell.column != 0 && zo_CAttributeTableLayout::CanEditCell(iCell);
}
