// The common base of every attribute: owner, name, flag word and number-format properties.
#pragma once

#include "zo_CCaseReadStamp.h"

#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <atomic>
#include <cstdint>
#include <memory>

class zo_CAttributeList;
class zo_CCaseAttribute;
class zo_CCollectionCaseAttribute;
class zo_MFormula;
class zo_CGeometryComposite;
class zo_MNamespace;
class zo_CThingAttribute;
class zo_MCollectionAttribute;
class zo_MAttributeOwner;

/**
 * An attribute: a named thing whose values a collection records per case, a single-valued attribute of
 * a thing, or a composite of attributes. Streamed as a record with an 'Attr' level (name, flags,
 * property list) and one level per kind; stored in lists through the attribute archiver.
 */
class zo_CAttribute : public zan_LArchivable<zo_CAttribute> {
public:
    static constexpr int32_t kAttrNotData = 1;
    static constexpr int32_t kAttrNotInTable = 2;
    static constexpr int32_t kAttrGeometry = 4;
    static constexpr int32_t kAttrKeepLast = 8;

    zo_CAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags);
    /** No owner; name and flags copied; the property list deep-copied. */
    zo_CAttribute(const zo_CAttribute& iOther);
    zo_CAttribute& operator=(const zo_CAttribute&) = delete;
    ~zo_CAttribute() override;

    ZAN_STREAMABLE_CLASS(zo_CAttribute, zan_LArchivable<zo_CAttribute>, zan_FourCC("Attr"))

    /** A copy of the same kind without owner. */
    [[nodiscard]] virtual std::unique_ptr<zo_CAttribute> Clone() const = 0;
    /** An attribute for the new owner holding this attribute's content for one case, or null. */
    [[nodiscard]] virtual std::unique_ptr<zo_CAttribute>
    InstantiateForCase(int32_t iCase, zo_MAttributeOwner* iOwner) const = 0;
    [[nodiscard]] virtual zo_CAttributeList* GetSubAttributes() { return nullptr; }
    [[nodiscard]] virtual const zo_CAttributeList* GetSubAttributes() const { return nullptr; }
    [[nodiscard]] virtual zo_CGeometryComposite* AsGeometryComposite() { return nullptr; }
    [[nodiscard]] virtual const zo_CGeometryComposite* AsGeometryComposite() const { return nullptr; }
    [[nodiscard]] virtual zo_CThingAttribute* AsThingAttribute() { return nullptr; }
    [[nodiscard]] virtual const zo_CThingAttribute* AsThingAttribute() const { return nullptr; }
    /** The column this is, or null; kept by the column itself, so that a case read makes no virtual call. */
    [[nodiscard]] zo_CCaseAttribute* AsCaseAttribute() { return mCaseAttribute; }
    [[nodiscard]] const zo_CCaseAttribute* AsCaseAttribute() const { return mCaseAttribute; }
    /** The collection's column this is, or null; kept by that column itself, so that a read needs no cast. */
    [[nodiscard]] const zo_CCollectionCaseAttribute* AsCollectionColumn() const { return mCollectionColumn; }
    /** The attribute of collection cases this is, without a cross cast per case read. */
    [[nodiscard]] virtual zo_MCollectionAttribute* AsCollectionAttribute() { return nullptr; }
    [[nodiscard]] virtual const zo_MCollectionAttribute* AsCollectionAttribute() const { return nullptr; }
    virtual void GetName(zan_CString& oName) const { oName = mName; }
    virtual void SetName(const zan_CString& iName) { mName = iName; }
    /** Case-insensitive comparison of names. */
    [[nodiscard]] virtual bool NameEquals(const zan_CString& iName) const;
    [[nodiscard]] virtual bool NameEquals(const zo_CAttribute& iOther) const;
    [[nodiscard]] virtual bool HasFormula() const { return false; }
    [[nodiscard]] virtual zo_MFormula* GetFormula() { return nullptr; }
    [[nodiscard]] virtual const zo_MFormula* GetFormula() const { return nullptr; }
    /** Takes ownership; the base discards it. */
    virtual void SetFormula(std::unique_ptr<zo_MFormula> iFormula);
    /** Takes ownership; the base discards it. */
    virtual void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace);
    /** Copies the other's name and flag word. */
    virtual void CopyFrom(const zo_CAttribute& iOther);
    virtual void SetOwner(zo_MAttributeOwner* iOwner) {
        mOwner = iOwner;
        zo_CCaseReadStamp::Advance();
    }
    virtual void Validate() {}

    [[nodiscard]] const zan_CString& Name() const { return mName; }
    [[nodiscard]] zo_MAttributeOwner* GetOwner() const { return mOwner; }
    void SetFlags(int32_t iFlags) {
        if (iFlags != mFlags)
            NoteStructureChange();
        mFlags = iFlags;
    }
    [[nodiscard]] int32_t GetFlags() const { return mFlags; }
    /** Made on first request: most attributes never have a property. */
    [[nodiscard]] zan_CSimplePropertyList* GetProperties();
    /** An empty list while the attribute has none. */
    [[nodiscard]] const zan_CSimplePropertyList* GetProperties() const;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

    /**
     * A count that moves on whenever any attribute list gains, loses or replaces an attribute, an
     * attribute's flags change, or a case data client takes another source: a walk over a node's attributes
     * finds the same attributes, with the same flags, while the count stays where it was when the walk began.
     */
    [[nodiscard]] static uint64_t GetStructureStamp() {
        return sStructureStamp.load(std::memory_order_relaxed);
    }
    static void NoteStructureChange() { sStructureStamp.fetch_add(1, std::memory_order_relaxed); }

protected:
    /** The column kinds name themselves here while they live. */
    void SetCaseAttribute(zo_CCaseAttribute* iSelf) { mCaseAttribute = iSelf; }
    void SetCollectionColumn(const zo_CCollectionCaseAttribute* iSelf) { mCollectionColumn = iSelf; }

private:
    zo_CCaseAttribute* mCaseAttribute = nullptr;
    // Never copied: a copy is no collection's column.
    const zo_CCollectionCaseAttribute* mCollectionColumn = nullptr;
    zo_MAttributeOwner* mOwner;
    zan_CString mName;
    int32_t mFlags;
    // Null until a property is asked for.
    std::unique_ptr<zan_CSimplePropertyList> mProperties;
    static std::atomic<uint64_t> sStructureStamp;
};

/** The implementation base between the attribute and its concrete kinds; copies formulas in CopyFrom. */
class zo_CAttributeImp : public zo_CAttribute {
public:
    using zo_CAttribute::zo_CAttribute;
    void CopyFrom(const zo_CAttribute& iOther) override;
};
