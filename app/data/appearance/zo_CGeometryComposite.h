// Fixed composites that have a place and a look for each case.
#pragma once

#include "app/data/attributes/zo_CFixedCompositeAttribute.h"

#include "framework/graphics/zan_CShape.h"
#include "framework/graphics/zan_SRect.h"

/** Answers the rectangle a case's drawing takes and adds the shapes that draw it. Level 'GmCm': empty. */
class zo_CGeometryComposite : public zo_CFixedCompositeAttribute {
public:
    ZAN_STREAMABLE_CLASS(zo_CGeometryComposite, zo_CFixedCompositeAttribute, zan_FourCC("GmCm"))

    using zo_CFixedCompositeAttribute::zo_CFixedCompositeAttribute;

    /** The case's frame in the composite's frame of reference. */
    virtual void GetFrame(zan_SRect& oFrame, int32_t iCase) = 0;
    /** Adds the case's shapes; the vector takes them over. */
    virtual void AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) = 0;
    /**
     * True when the cases first .. first + count - 1 (count > 0) all have one frame, which it answers as
     * GetFrame of the first answers it; false says nothing of the frames (the base never knows).
     */
    virtual bool GetSharedFrame(zan_SRect& /*oFrame*/, int32_t /*iFirst*/, int32_t /*iCount*/) {
        return false;
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    /** True when the member is missing (it reads as missing for every case) or a column that covers the
     * cases and holds one stored value. */
    [[nodiscard]] static bool PrivHoldsOneValue(const zo_CAttributeReference& iMember, int32_t iFirst,
                                                int32_t iCount);
};
