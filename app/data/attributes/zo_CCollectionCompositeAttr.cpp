// The composite form of a collection attribute.
#include "zo_CCollectionCompositeAttr.h"

// Joins two bases: the composite side holds the sub-attributes, and the collection side holds one
// part per holder. Removing a holder therefore has to go through both.
zo_CCollectionCompositeAttr::zo_CCollectionCompositeAttr(zo_MAttributeOwner* iOwner,
                                                         const zo_CCollectionOrder* iOrder)
    : zo_CCompositeAttribute(iOwner, 0, 2), zo_MCollectionAttribute(iOrder) {}

zo_CCollectionCompositeAttr::zo_CCollectionCompositeAttr(const zo_CCollectionCompositeAttr& iOther) = default;

std::unique_ptr<zo_CAttribute> zo_CCollectionCompositeAttr::Clone() const {
    return std::make_unique<zo_CCollectionCompositeAttr>(*this);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CCollectionCompositeAttr::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                                   int32_t) const {
    // The requested mode is ignored because the constructor fixes it at 2, so even the mode 1 that
    // InstantiateForCase asks for gives 2.
    return std::make_unique<zo_CCollectionCompositeAttr>(iOwner, GetCaseLocators());
}

bool zo_CCollectionCompositeAttr::RemoveHolder(const zo_MAttributeOwner* iHolder) {
    if (!HasColumnForHolder(iHolder))
        return false;
    // Reached only when this composite has a part for the holder; otherwise the members are not
    // asked. Members that are not collection attributes are skipped.
    zo_CAttributeList* list = GetSubAttributes();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* sub = dynamic_cast<zo_MCollectionAttribute*>(list->GetAt(i)))
            sub->RemoveHolder(iHolder);
    return zo_MCollectionAttribute::RemoveHolder(iHolder);
}
