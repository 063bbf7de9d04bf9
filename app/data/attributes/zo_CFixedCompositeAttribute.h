// Composites whose sub-attributes their class fixes.
#pragma once

#include "zo_CCompositeAttribute.h"

/**
 * A composite whose members its class creates under fixed names and finds again by name whenever the
 * list is replaced. Level 'FxCA': empty.
 */
class zo_CFixedCompositeAttribute : public zo_CCompositeAttribute {
public:
    ZAN_STREAMABLE_CLASS(zo_CFixedCompositeAttribute, zo_CCompositeAttribute, zan_FourCC("FxCA"))

    using zo_CCompositeAttribute::zo_CCompositeAttribute;

    /** Makes row iCase current in every column inside, nested fixed composites included. */
    virtual void PrepareCase(int32_t iEvalCase, int32_t iCase);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
