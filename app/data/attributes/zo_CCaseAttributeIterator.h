// Walks an attribute list for one case, yielding the attributes the case owns.
#pragma once

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"
#include "app/data/cases/zo_CCase.h"

/**
 * An attribute iterator over a list that skips the attributes a case does not own; keeps a bound case. A case
 * of a collection owns every attribute of the collection, also those its holder has no part of: their value
 * for the case is empty, and the first value set for it makes the part.
 */
class zo_CCaseAttributeIterator : public zo_CAttributeIterator {
public:
    zo_CCaseAttributeIterator(zo_CAttributeList* iList, const zo_CCase& iCase)
        : zo_CAttributeIterator(iList), mCase(iCase, iCase.GetHolder() != nullptr) {}
    bool First(zo_CAttributeReference& oReference) override;
    /** The next owned attribute; the empty reference at the end. */
    bool Next(zo_CAttributeReference& oReference) override;

private:
    zo_CCase mCase;
};
