// The holder links shared by the attributes of collection cases.
#include "zo_MCollectionAttribute.h"

#include "zo_CAttribute.h"

namespace {

// Finds a collection attribute's part for a given holder by asking each referenced attribute who
// owns it; no holder is stored beside the part. Every lookup is a linear scan in the order the
// parts were added and stops at the first match. A reference without an attribute has a null
// owner.
const zo_MAttributeOwner* OwnerOf(const zo_CAttributeReference& iReference) {
    const zo_CAttribute* attribute = iReference.GetAttribute();
    return attribute ? attribute->GetOwner() : nullptr;
}

} // namespace

bool zo_MCollectionAttribute::ContainsColumn(const zo_CAttributeReference& iReference) const {
    const zo_MAttributeOwner* owner = OwnerOf(iReference);
    return owner && HasColumnForHolder(owner);
}

bool zo_MCollectionAttribute::RemoveHolder(const zo_MAttributeOwner* iHolder) {
    for (auto it = mColumns.begin(); it != mColumns.end(); ++it) {
        if (OwnerOf(*it) == iHolder) {
            mColumns.erase(it);
            // The read stamp advances after the erase, as it does in AddColumn and
            // PrivClearColumns; code that changes mColumns must keep doing so. Returning at once
            // also avoids using the iterator that erase invalidated.
            zo_CCaseReadStamp::Advance();
            return true;
        }
    }
    return false;
}

bool zo_MCollectionAttribute::FindColumn(const zo_MAttributeOwner* iHolder,
                                         zo_CAttributeReference& oReference) const {
    if (iHolder) {
        for (const zo_CAttributeReference& column : mColumns) {
            if (OwnerOf(column) == iHolder) {
                oReference = column;
                return true;
            }
        }
    }
    // Clears whatever the caller passed in, so a miss cannot leave an older column behind.
    oReference = zo_CAttributeReference();
    return false;
}

bool zo_MCollectionAttribute::HasColumnForHolder(const zo_MAttributeOwner* iHolder) const {
    if (!iHolder)
        return false;
    for (const zo_CAttributeReference& column : mColumns)
        if (OwnerOf(column) == iHolder)
            return true;
    return false;
}

[[gnu::hot]] zo_CAttributeReference*
zo_MCollectionAttribute::FindColumnReference(const zo_MAttributeOwner* iHolder) {
    // Without this check a null holder would match a part that has no attribute.
    if (!iHolder)
        return nullptr;
    for (zo_CAttributeReference& column : mColumns)
        if (OwnerOf(column) == iHolder)
            return &column;
    return nullptr;
}
