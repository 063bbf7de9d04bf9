// zo_CCopyAttributesToUniqueNames: copies attributes under names the destination does not hold yet.
#include "zo_CCopyAttributesToUniqueNames.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include <string>

// Overrides the making of a copy so that its name is free in the destination, counting upwards
// until a lookup fails.
zo_CCopyAttributesToUniqueNames::~zo_CCopyAttributesToUniqueNames() = default;

void zo_CCopyAttributesToUniqueNames::CopyAttribute(const zo_CAttributeReference& iSource,
                                                    zo_CAttributeReference& oCopy) {
    const zo_CAttribute* attribute = iSource.GetAttribute();
    const zan_CString name = attribute != nullptr ? attribute->Name() : iSource.Name();
    zan_CString candidate = name;
    zo_CAttributeReference taken;
    // The counter is joined to the original name, not to the last candidate: with Mass and Mass1
    // taken, the tries are Mass, Mass1, Mass2, never Mass12.
    for (std::int32_t counter = 1; mDestination->FindAttribute(candidate, taken, false); ++counter)
        candidate = zan_CString((name.ToStdString() + std::to_string(counter)).c_str());
    PrivMake(candidate, attribute != nullptr ? attribute->GetFlags() : 0, oCopy);
}
