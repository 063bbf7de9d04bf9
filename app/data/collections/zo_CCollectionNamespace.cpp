// The namespace a collection hands to formulas until the formula language installs its own kind.
#include "zo_CCollectionNamespace.h"

#include "app/data/cases/zo_CCaseDataNode.h"

zo_CAttrFormulaRegistry* zo_CCollectionNamespace::GetFormulaRegistry() const {
    return mNode ? mNode->GetFormulaRegistry() : nullptr;
}
