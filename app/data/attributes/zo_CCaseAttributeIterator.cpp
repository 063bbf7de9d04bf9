// Walks an attribute list for one case, yielding the attributes the case owns.
#include "zo_CCaseAttributeIterator.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "zo_MCollectionAttribute.h"

bool zo_CCaseAttributeIterator::PrivOwns(const zo_CAttributeReference& iReference) const {
    if (!mCase.HasAttribute(iReference))
        return false;
    // A collection attribute belongs to the case only when the case's own holder has a part of it. A plain
    // one no holder has a part of yet belongs to every case: the first value set for a case makes its part.
    const auto* collection = dynamic_cast<const zo_MCollectionAttribute*>(iReference.GetAttribute());
    if (!collection)
        return true;
    if (collection->GetColumnCount() == 0 && iReference.GetAttribute()->GetSubAttributes() == nullptr)
        return true;
    zo_SCaseLocation location;
    mCase.GetHolder()->GetHolderLocation(mCase.GetRow(), location);
    return location.node && collection->HasColumnForHolder(location.node);
}

bool zo_CCaseAttributeIterator::First(zo_CAttributeReference& oReference) {
    if (zo_CAttributeIterator::First(oReference) && PrivOwns(oReference))
        return true;
    return Next(oReference);
}

bool zo_CCaseAttributeIterator::Next(zo_CAttributeReference& oReference) {
    while (zo_CAttributeIterator::Next(oReference))
        if (PrivOwns(oReference))
            return true;
    oReference = zo_CAttributeReference();
    return false;
}
