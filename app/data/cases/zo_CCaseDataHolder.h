// A source that stores its cases itself and owns the attributes that describe them.
#pragma once

#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "zo_CCaseDataSource.h"
#include "zo_CGenericCaseData.h"

class zo_CCompositeAttribute;

/**
 * Owns an attribute list whose columns hold the cases; per-case access goes to the referenced column.
 * Keeps no selection. Level 'CDHl': the attribute list's record; reading deletes every attribute first.
 */
class zo_CCaseDataHolder : public zo_CCaseDataSource {
public:
    ZAN_STREAMABLE_CLASS(zo_CCaseDataHolder, zo_CCaseDataSource, zan_FourCC("CDHl"))

    zo_CCaseDataHolder() : mAttributes(this) {}
    /** Clones every attribute; the copy owns them. */
    zo_CCaseDataHolder(const zo_CCaseDataHolder& iOther);

    /** A new, empty column of the holder's kind, owned by the holder, not yet in its list. */
    [[nodiscard]] virtual std::unique_ptr<zo_CAttribute> NewCaseAttribute() = 0;
    [[nodiscard]] virtual std::unique_ptr<zo_CCompositeAttribute> NewCompositeAttribute() = 0;

    [[nodiscard]] zo_CAttributeList* GetAttributeList() override { return &mAttributes; }
    [[nodiscard]] const zo_CAttributeList* GetAttributeList() const override { return &mAttributes; }

    [[nodiscard]] bool IsLocked() const override { return true; }
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    [[nodiscard]] bool IsValidCaseValue(int32_t iCase,
                                        const zo_CAttributeReference& iReference) const override;
    /** Makes the case current (formula columns compute it) and reads it. */
    void GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                      zo_CAttributeValue& oValue) override;
    inline void SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                             const zo_CAttributeValue& iValue) final;
    [[nodiscard]] double GetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference) override;
    void SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference, double iValue) override;
    void SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst, double iFirstValue,
                           const zo_CAttributeReference& iSecond, double iSecondValue) override;
    [[nodiscard]] int32_t GetSelectedCount() const override { return 0; }
    [[nodiscard]] bool IsCaseSelected(int32_t) const override { return false; }
    void SetCasesSelected(int32_t, bool, int32_t) override {}
    void ClearSelection() override {}
    [[nodiscard]] const zan_CRunSet* GetSelection() override { return nullptr; }
    void SetSelection(const zan_CRunSet&) override {}
    void CopyCaseValues(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                        int32_t iOtherFirst, const zo_CAttributeReference& iReference, int32_t iFirst,
                        int32_t iCount) override;
    void CopyCaseValueRuns(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                           const zan_CRunSet& iOtherRuns, const zo_CAttributeReference& iReference,
                           const zan_CRunSet& iRuns) override;
    void DeleteAllAttributes() override { mAttributes.DeleteAll(); }

    [[nodiscard]] int32_t GetAttributeCount() const override { return mAttributes.GetCount(); }
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference) const override {
        return mAttributes.Contains(iReference);
    }
    void RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) override;
    bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                       bool iRecursive) override;
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    [[nodiscard]] std::unique_ptr<zo_CCaseAttributeIterator> NewCaseAttributeIterator(int32_t iCase) override;
    [[nodiscard]] bool HasAttributeFormula(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& iReference) override;
    void SetAttributeFormula(const zo_CAttributeReference& iReference,
                             std::unique_ptr<zo_MFormula> iFormula) override;
    void AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> iNamespace) override;
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;

    /** Deletes every attribute and rebuilds the source list's structure in the holder's kind, without values.
     */
    void ReplicateAttributes(const zo_CAttributeList& iSource, bool iCopyFormulas);

    [[nodiscard]] int32_t GetLevelSize() const { return mAttributes.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

protected:
    /** The case attribute a reference names, or null. */
    [[nodiscard]] static zo_CCaseAttribute* ColumnOf(const zo_CAttributeReference& iReference);

private:
    /** Makes the case current before a read. */
    static void PrivPrepare(zo_CCaseAttribute& ioColumn, int32_t iCase);
    void PrivReplicate(const zo_CAttributeList& iSource, zo_CAttributeList& ioTarget, bool iCopyFormulas);

    zo_CAttributeList mAttributes;
};

inline void zo_CCaseDataHolder::SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                                             const zo_CAttributeValue& iValue) {
    // ColumnOf's steps in line, and a column of the generic storage stored without a virtual call: a fill
    // stores case by case through here.
    if (zo_CAttribute* attribute = iReference.GetAttribute())
        if (zo_CCaseAttribute* column = attribute->AsCaseAttribute()) {
            if (zo_CGenericCaseData* generic = column->GetGenericData())
                generic->StoreValue(iCase, iValue);
            else
                column->SetValue(iCase, iValue);
        }
}
