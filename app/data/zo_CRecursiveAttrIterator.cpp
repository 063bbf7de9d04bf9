// The pre-order walk of an attribute tree, optionally alongside a second tree matched by name.
#include "zo_CRecursiveAttrIterator.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

void zo_CRecursiveAttrIterator::PrivWalk(zo_CAttributeList* iList, zo_CAttributeList* iOtherList,
                                         CFunctor& iFunctor) {
    if (!iList)
        return;
    // By index, so that a functor may add to the lists while they are walked.
    for (int32_t i = 0; i < iList->GetCount(); ++i) {
        zo_CAttribute* attribute = iList->GetAt(i);
        const zo_CAttributeReference reference(iList, attribute);
        zo_CAttributeReference other;
        if (iOtherList)
            iOtherList->Find(attribute->Name(), other);
        iFunctor.Apply(*iList, reference, iOtherList, other);
        if (!iFunctor.ShouldDescend(reference))
            continue;
        if (zo_CAttributeList* sub = attribute->GetSubAttributes()) {
            zo_CAttributeList* otherSub =
                other.IsResolved() ? other.GetAttribute()->GetSubAttributes() : nullptr;
            PrivWalk(sub, otherSub, iFunctor);
        }
    }
}
