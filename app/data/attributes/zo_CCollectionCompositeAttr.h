// The composite form of a collection attribute.
#pragma once

#include "zo_CCompositeAttribute.h"
#include "zo_MCollectionAttribute.h"

/**
 * A composite of collection attributes that keeps one part per holder: the holder's composite of the
 * same name. It holds no values and no formula of its own. Renaming leaves the holders' composites as
 * they are. Level 'CCmA': empty; the parts are never streamed.
 */
class zo_CCollectionCompositeAttr : public zo_CCompositeAttribute, public zo_MCollectionAttribute {
public:
    /** Flags 0, mode 2, no parts. */
    zo_CCollectionCompositeAttr(zo_MAttributeOwner* iOwner, const zo_CCollectionOrder* iOrder);
    /** The composite's copy with the same parts (the same holder composites). */
    zo_CCollectionCompositeAttr(const zo_CCollectionCompositeAttr& iOther);

    ZAN_ARCHIVABLE_CLASS(zo_CCollectionCompositeAttr, zo_CCompositeAttribute, zan_FourCC("CCmA"))

    [[nodiscard]] zo_MCollectionAttribute* AsCollectionAttribute() override { return this; }
    [[nodiscard]] const zo_MCollectionAttribute* AsCollectionAttribute() const override { return this; }

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const override;
    /** Passes the removal to every sub-attribute, then drops its own part; false when it had none. */
    bool RemoveHolder(const zo_MAttributeOwner* iHolder) override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
