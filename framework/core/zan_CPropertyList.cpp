// zan_CPropertyList: the interface of a streamable dictionary from four-character keys to properties.
#include "zan_CPropertyList.h"

zan_CPropertyList::~zan_CPropertyList() = default;

const zan_CProperty* zan_CPropertyList::GetProperty(std::uint32_t iKey) const {
    // FindProperty only looks the key up.
    return const_cast<zan_CPropertyList*>(this)->FindProperty(iKey);
}
