// The "Display" composite every case holder of a collection carries.
#pragma once

#include "zo_CAppearanceComposite.h"

class zo_COriginGeometry;

/**
 * An appearance composite named "Display" that owns the origin geometry "Origin" and moves its other
 * members' frames and shapes by each case's origin. Level 'SApC': empty; reading it finds "Origin" again.
 */
class zo_CStdAppearanceComposite : public zo_CAppearanceComposite {
public:
    zo_CStdAppearanceComposite(zo_MAttributeOwner* iOwner, int32_t iMode);
    zo_CStdAppearanceComposite(const zo_CStdAppearanceComposite& iOther);

    ZAN_ARCHIVABLE_CLASS(zo_CStdAppearanceComposite, zo_CAppearanceComposite, zan_FourCC("SApC"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const override;
    void BindSubAttributes() override;
    /** The origin first (the fixed walk does not reach it), then every fixed member. */
    void PrepareCase(int32_t iEvalCase, int32_t iCase) override;
    /** The members' union moved by the case's origin; an origin without "Origin" is (0, 0). */
    void GetFrame(zan_SRect& oFrame, int32_t iCase) override;
    /** Never: each case's frame is moved by its own origin (see GetFrameAroundOrigin). */
    bool GetSharedFrame(zan_SRect& /*oFrame*/, int32_t /*iFirst*/, int32_t /*iCount*/) override {
        return false;
    }
    /**
     * True when the origins of the cases first .. first + count - 1 are stored and each case's frame is
     * one rectangle moved by its origin, the rectangle answered: GetFrame of a case is then the rectangle
     * offset by the case's origin.
     */
    bool GetFrameAroundOrigin(zan_SRect& oFrame, int32_t iFirst, int32_t iCount);
    [[nodiscard]] std::shared_ptr<zan_CShape> GetShape(int32_t iCase) override;
    [[nodiscard]] zo_COriginGeometry* GetOrigin() const { return mOrigin; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) { BindSubAttributes(); }

private:
    /** The case's origin, (0, 0) without an "Origin" member or for a missing value. */
    [[nodiscard]] zan_SPoint PrivOriginOf(int32_t iCase) const;

    zo_COriginGeometry* mOrigin = nullptr;
};
