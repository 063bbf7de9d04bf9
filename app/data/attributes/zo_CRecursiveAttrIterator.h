// The pre-order walk of an attribute tree, optionally alongside a second tree matched by name.
#pragma once

#include "zo_CAttributeReference.h"

class zo_CAttributeList;

/**
 * Hands every attribute of a list to a functor, a composite before its sub-attributes, together with the
 * attribute of the same name (ignoring case) at the same place in the other tree, or an empty reference.
 * Below a composite without a match the other tree is absent.
 */
class zo_CRecursiveAttrIterator {
public:
    /** The work done for each attribute. */
    class CFunctor {
    public:
        virtual ~CFunctor() = default;
        /** iOtherList is null and ioOther empty when there is no match; Apply may fill ioOther. */
        virtual void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                           zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) = 0;
        /** Asked after Apply: whether the walk enters the attribute's sub-attributes. */
        [[nodiscard]] virtual bool ShouldDescend(const zo_CAttributeReference&) { return true; }
    };

    zo_CRecursiveAttrIterator(zo_CAttributeList* iList, zo_CAttributeList* iOtherList)
        : mList(iList), mOtherList(iOtherList) {}
    virtual ~zo_CRecursiveAttrIterator() = default;

    virtual void Walk(CFunctor& iFunctor) { PrivWalk(mList, mOtherList, iFunctor); }

private:
    static void PrivWalk(zo_CAttributeList* iList, zo_CAttributeList* iOtherList, CFunctor& iFunctor);

    zo_CAttributeList* mList;
    zo_CAttributeList* mOtherList;
};
