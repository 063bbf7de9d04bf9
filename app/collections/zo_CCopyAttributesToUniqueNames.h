// zo_CCopyAttributesToUniqueNames: copies attributes under names the destination does not hold yet.
#pragma once

#include "zo_CCopyAttributes.h"

/// A name the destination already holds among its own attributes (letter case ignored) gets the smallest
/// counter from 1 appended: Height beside height becomes Height1, beside height and HEIGHT1 Height2.
class zo_CCopyAttributesToUniqueNames : public zo_CCopyAttributes {
public:
    using zo_CCopyAttributes::zo_CCopyAttributes;
    ~zo_CCopyAttributesToUniqueNames() override;

    void CopyAttribute(const zo_CAttributeReference& iSource, zo_CAttributeReference& oCopy) override;
};
