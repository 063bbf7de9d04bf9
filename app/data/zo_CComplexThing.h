// The collection's own attributes: a thing with a list of thing attributes.
#pragma once

#include "app/data/attributes/zo_CAttributeList.h"
#include "zo_CThing.h"

#include <memory>

class zo_MNamespace;

/**
 * Owns a list of thing attributes, a namespace prototype of which every formula gets its own clone, and
 * the collection's lock and selected flags. Level 'CmTh': the attribute list, u8 locked, u8 selected.
 */
class zo_CComplexThing : public zo_CThing {
public:
    ZAN_STREAMABLE_CLASS(zo_CComplexThing, zo_CThing, zan_FourCC("CmTh"))

    zo_CComplexThing() : mAttributes(this) {}
    ~zo_CComplexThing() override;

    [[nodiscard]] zo_CAttributeList& GetAttributeList() { return mAttributes; }
    [[nodiscard]] const zo_CAttributeList& GetAttributeList() const { return mAttributes; }

    [[nodiscard]] int32_t GetAttributeCount() const override { return mAttributes.GetCount(); }
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference) const override {
        return mAttributes.Contains(iReference);
    }
    /** Renames and announces 'Tanc'. */
    void RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) override;
    bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                       bool iRecursive) override;
    bool FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                           bool iRecursive) override;
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    [[nodiscard]] bool HasAttributeFormula(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& iReference) override;
    /** The formula gets a clone of the prototype; announces 'Tafc' then 'Tvch' in one bracket. */
    void SetAttributeFormula(const zo_CAttributeReference& iReference,
                             std::unique_ptr<zo_MFormula> iFormula) override;
    /** A clone of the prototype; null without one. */
    [[nodiscard]] std::unique_ptr<zo_MNamespace> NewNamespace() override;
    /** Keeps the namespace as the prototype; every attribute with a formula or sub-attributes gets a clone.
     */
    void AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> iNamespace) override;
    /** A new thing attribute; announces 'Tain' in a bracket. */
    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;
    /** Destroys the attribute, then announces 'Tarm' with the reference as passed. */
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;

    [[nodiscard]] bool IsLocked() const override { return mLocked; }
    void SetLocked(bool iLocked) override { mLocked = iLocked; }
    [[nodiscard]] bool IsSelected() const override { return mSelected; }
    void SetSelected(bool iSelected) override { mSelected = iSelected; }
    void GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue) override;
    /** Stores the value and announces 'Tvch'. */
    void SetValue(const zo_CAttributeReference& iReference, const zo_CAttributeValue& iValue) override;
    [[nodiscard]] double GetNumber(const zo_CAttributeReference& iReference) override;
    void SetNumber(const zo_CAttributeReference& iReference, double iNumber) override;
    void SetNumbers(const zo_CAttributeReference& iFirst, double iFirstNumber,
                    const zo_CAttributeReference& iSecond, double iSecondNumber) override;

    [[nodiscard]] int32_t GetLevelSize() const { return mAttributes.GetStreamedSize() + 2; }
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Clears the flags and the attributes first; formulas come back without namespaces. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    /** A clone of the prototype that the thing listens to for 'NSdc'; null without a prototype. */
    [[nodiscard]] std::unique_ptr<zo_MNamespace> PrivListenedClone();

    zo_CAttributeList mAttributes;
    std::unique_ptr<zo_MNamespace> mPrototype;
    bool mLocked = false;
    bool mSelected = false;
};
