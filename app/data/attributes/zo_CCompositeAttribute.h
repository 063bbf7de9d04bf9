// Composite attributes: attributes that group sub-attributes of the same owner.
#pragma once

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

/**
 * The base of every composite. Its sub-attributes belong to the composite's own owner. Mode 0 is a plain
 * composite, 1 one made for a single case, 2 one whose sub-attributes are per-case columns. Streamed as
 * a 'CmAt' level: the mode as i16, then the sub-attribute list's record.
 */
class zo_CCompositeAttribute : public zo_CAttributeImp {
public:
    zo_CCompositeAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags, int32_t iMode);
    /** The attribute part, the mode and a clone of every sub-attribute (no owner). */
    zo_CCompositeAttribute(const zo_CCompositeAttribute& iOther);

    ZAN_STREAMABLE_CLASS(zo_CCompositeAttribute, zo_CAttribute, zan_FourCC("CmAt"))

    /** A new, empty composite of the same kind for that owner and mode. */
    [[nodiscard]] virtual std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                                int32_t iMode) const = 0;
    /** Re-finds by name the sub-attributes a kind keeps references to. */
    virtual void BindSubAttributes() {}

    [[nodiscard]] zo_CAttributeList* GetSubAttributes() override { return &mSubAttributes; }
    [[nodiscard]] const zo_CAttributeList* GetSubAttributes() const override { return &mSubAttributes; }
    void SetOwner(zo_MAttributeOwner* iOwner) override;
    [[nodiscard]] std::unique_ptr<zo_CAttribute>
    InstantiateForCase(int32_t iCase, zo_MAttributeOwner* iOwner) const override;
    /** A clone of the namespace for each member that needs one; the members without formulas take none. */
    void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) override;
    void Validate() override;
    [[nodiscard]] int32_t GetMode() const { return mMode; }
    /** True when the attribute has a formula or holds, at any depth, a member that has one. */
    [[nodiscard]] static bool NeedsNamespace(const zo_CAttribute& iAttribute);
    /** True when an attribute of the list needs a namespace. */
    [[nodiscard]] static bool NeedsNamespace(const zo_CAttributeList& iList);

    [[nodiscard]] int32_t GetLevelSize() const { return mSubAttributes.GetStreamedSize() + 2; }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    int32_t mMode;
    zo_CAttributeList mSubAttributes;
};

/** The plain composite kind, tag 'StdC'. */
class zo_CStdCompositeAttribute : public zo_CCompositeAttribute {
public:
    explicit zo_CStdCompositeAttribute(zo_MAttributeOwner* iOwner, int32_t iMode = 0)
        : zo_CCompositeAttribute(iOwner, 0, iMode) {}

    ZAN_ARCHIVABLE_CLASS(zo_CStdCompositeAttribute, zo_CCompositeAttribute, zan_FourCC("StdC"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
