// The registry of a collection's formula attributes, as far as case attributes use it.
#include "zo_CAttrFormulaRegistry.h"

#include <algorithm>

void zo_CAttrFormulaRegistry::Register(zo_CCaseAttribute* iAttribute) {
    if (!IsRegistered(iAttribute))
        mAttributes.push_back(iAttribute);
}

void zo_CAttrFormulaRegistry::Unregister(zo_CCaseAttribute* iAttribute) {
    mAttributes.erase(std::remove(mAttributes.begin(), mAttributes.end(), iAttribute), mAttributes.end());
}

bool zo_CAttrFormulaRegistry::IsRegistered(const zo_CCaseAttribute* iAttribute) const {
    return std::find(mAttributes.begin(), mAttributes.end(), iAttribute) != mAttributes.end();
}
