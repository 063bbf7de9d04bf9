// Composites that gather the geometry of one case: frame, shape and hit tests.
#pragma once

#include "zo_CGeometryComposite.h"

#include "framework/graphics/zan_SPoint.h"

#include <memory>

/**
 * Gathers geometry members; its frame is the union of theirs and its shapes are theirs, member by member.
 * Flags 11 (internal, kept last). Level 'AppC': empty; not saved (no archiver entry).
 */
class zo_CAppearanceComposite : public zo_CGeometryComposite {
public:
    zo_CAppearanceComposite(zo_MAttributeOwner* iOwner, int32_t iMode);
    zo_CAppearanceComposite(const zo_CAppearanceComposite& iOther) = default;

    ZAN_ARCHIVABLE_CLASS(zo_CAppearanceComposite, zo_CGeometryComposite, zan_FourCC("AppC"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    /** A plain appearance composite in mode 1 holding every member's instance for the case. */
    [[nodiscard]] std::unique_ptr<zo_CAttribute>
    InstantiateForCase(int32_t iCase, zo_MAttributeOwner* iOwner) const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const override;
    void GetFrame(zan_SRect& oFrame, int32_t iCase) override;
    /** When every geometry member's frame is shared: their union, as GetFrame makes it. */
    bool GetSharedFrame(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) override;
    void AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) override;
    /** Whether the frame (edges included) holds the point; false without geometry members. */
    [[nodiscard]] bool ContainsPoint(const zan_SPoint& iPoint, int32_t iCase);
    /** Whether the frame clipped to the rectangle keeps an area; false without geometry members. */
    [[nodiscard]] bool IntersectsRect(const zan_SRect& iRect, int32_t iCase);
    /** One list shape drawing the whole case. */
    [[nodiscard]] virtual std::shared_ptr<zan_CShape> GetShape(int32_t iCase);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] bool PrivHasGeometryMember() const;
};
