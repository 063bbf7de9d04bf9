// An owner's ordered list of attributes.
#pragma once

#include "zo_CAttributeReference.h"

#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <memory>
#include <vector>

class zo_CAttribute;
class zo_MAttributeOwner;

/**
 * Owns its attributes in order and gives each one the list's owner. Attributes flagged kAttrKeepLast form
 * a trailing run when added with Add. Finds by name (case-insensitive) in the list itself or breadth-first
 * through composites. Streamed as an 'AtLs' level: the count, then each attribute through the archiver.
 */
class zo_CAttributeList : public zan_MStreamable {
public:
    explicit zo_CAttributeList(zo_MAttributeOwner* iOwner = nullptr) : mOwner(iOwner) {}
    /** No owner; a clone of every attribute, in order. */
    zo_CAttributeList(const zo_CAttributeList& iOther);
    zo_CAttributeList& operator=(const zo_CAttributeList&) = delete;
    ~zo_CAttributeList() override;

    ZAN_STREAMABLE_CLASS(zo_CAttributeList, zan_MStreamable, zan_FourCC("AtLs"))

    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mAttributes.size()); }
    [[nodiscard]] zo_CAttribute* GetAt(int32_t iIndex) const { return mAttributes[iIndex].get(); }
    [[nodiscard]] zo_MAttributeOwner* GetOwner() const { return mOwner; }
    /** Sets the owner of the list and of every attribute in it. */
    void SetOwner(zo_MAttributeOwner* iOwner);
    /** Takes ownership; keep-last attributes go to the end, others before the trailing keep-last run. */
    zo_CAttribute* Add(std::unique_ptr<zo_CAttribute> iAttribute);
    /** Before the referenced attribute when it is in its list, otherwise Add. */
    zo_CAttribute* InsertBefore(const zo_CAttributeReference& iBefore,
                                std::unique_ptr<zo_CAttribute> iAttribute);
    /** Unlinks the attribute and hands it back; null when it is not in this list. */
    std::unique_ptr<zo_CAttribute> Remove(const zo_CAttributeReference& iReference);
    /** Deletes the attribute; nothing when it is not in this list. */
    void Delete(const zo_CAttributeReference& iReference);
    void DeleteAll();
    [[nodiscard]] bool Contains(const zo_CAttribute* iAttribute) const;
    /** Resolved, and held by this list or by a composite's sub-list at any depth. */
    [[nodiscard]] bool Contains(const zo_CAttributeReference& iReference) const;
    /** First attribute of this list (not of composites) whose name equals; out untouched when none. */
    bool Find(const zan_CString& iName, zo_CAttributeReference& oReference);
    /** Breadth-first through composites; the first match in level order wins. */
    bool FindRecursive(const zan_CString& iName, zo_CAttributeReference& oReference);
    bool FindRecursive(const zo_CAttribute* iAttribute, zo_CAttributeReference& oReference);
    bool FindByNameOf(const zo_CAttributeReference& iReference, zo_CAttributeReference& oReference);
    [[nodiscard]] int32_t IndexOf(const zo_CAttribute* iAttribute) const;
    void Validate();

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Replaces the attributes; a damaged list raises zan_XFormatError "Error reading attribute list!". */
    void ReadLevel(zan_CReadStream& iStream);

private:
    zo_MAttributeOwner* mOwner;
    std::vector<std::unique_ptr<zo_CAttribute>> mAttributes;
};

/** Walks an attribute list in order, yielding references. */
class zo_CAttributeIterator {
public:
    explicit zo_CAttributeIterator(zo_CAttributeList* iList) : mList(iList) {}
    virtual ~zo_CAttributeIterator() = default;
    [[nodiscard]] virtual bool IsDone() const { return !mList || mPosition >= mList->GetCount(); }
    /** Past the end: the empty reference and false. */
    virtual bool GetCurrent(zo_CAttributeReference& oReference) const;
    virtual bool First(zo_CAttributeReference& oReference);
    virtual bool Next(zo_CAttributeReference& oReference);

private:
    zo_CAttributeList* mList;
    int32_t mPosition = 0;
};
