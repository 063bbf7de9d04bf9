// The attribute a collection shows for values kept in its holders' columns.
#pragma once

#include "zo_CCaseAttribute.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "zo_MCollectionAttribute.h"

class zo_MFormula;

/**
 * A collection attribute of plain values. It stores nothing: case i of the collection is located through
 * the collection order, and every per-case operation goes to the column of that case's holder, at the
 * case's row, after the column has made the row current. It owns the attribute's formula and gives every
 * column its own copy; renaming renames every column. Level 'CCsA': u8 has-formula, then the formula.
 */
class zo_CCollectionCaseAttribute : public zo_CCaseAttribute, public zo_MCollectionAttribute {
public:
    /** Flags 0, no name, no formula, no parts; iOwner is the collection cases that make it. */
    zo_CCollectionCaseAttribute(zo_MAttributeOwner* iOwner, const zo_CCollectionOrder* iOrder);
    ~zo_CCollectionCaseAttribute() override;

    ZAN_ARCHIVABLE_CLASS(zo_CCollectionCaseAttribute, zo_CCaseAttribute, zan_FourCC("CCsA"))

    [[nodiscard]] zo_MCollectionAttribute* AsCollectionAttribute() override { return this; }
    [[nodiscard]] const zo_MCollectionAttribute* AsCollectionAttribute() const override { return this; }

    /** Null: a collection attribute is never copied. */
    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override { return nullptr; }
    void SetName(const zan_CString& iName) override;
    [[nodiscard]] bool HasFormula() const override;
    [[nodiscard]] zo_MFormula* GetFormula() override { return mFormula.get(); }
    [[nodiscard]] const zo_MFormula* GetFormula() const override { return mFormula.get(); }
    /**
     * Stores the formula. Removing it (null or empty) first computes every case with the columns' old
     * formulas; then every column gets its own copy (or null).
     */
    void SetFormula(std::unique_ptr<zo_MFormula> iFormula) override;
    /** With a formula: it adopts the namespace and every column a clone; without one it is dropped. */
    void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) override;

    /** The column gets a copy of the formula (or none), then is appended. */
    void AddColumn(const zo_CAttributeReference& iReference) override;

    /**
     * The column and row that hold collection case iCase; the row is -1 and the reference empty when
     * the case has none. A found column makes the row current first.
     */
    void LocateCase(int32_t iCase, zo_CAttributeReference& oColumn, int32_t& oRow) const;
    [[nodiscard]] bool HasColumnForCase(int32_t iCase) const;
    /** Makes case iCase current when its holder has a part. */
    virtual void PreEvaluateCase(int32_t iCase);
    /** Makes every case current, in collection order. */
    virtual void PreEvaluateAll();

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override;
    /** The rows of the holders that carry the attribute. */
    [[nodiscard]] int32_t GetCaseCount() const override;
    /** Without a formula, when every holder's column does (a case whose holder lacks one reads empty). */
    [[nodiscard]] bool HoldsOnlyNumbers() const override;
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override;
    [[nodiscard]] bool IsNumber(int32_t iCase) const override;
    [[nodiscard]] bool IsString(int32_t iCase) const override;
    [[nodiscard]] bool IsKindSix(int32_t iCase) const override;
    [[nodiscard]] bool IsExternal(int32_t iCase) const override;
    [[nodiscard]] bool IsExternalOfType(int32_t iCase, uint32_t iHandlerType) const override;
    [[nodiscard]] bool HasExtraWord(int32_t iCase) const override;
    [[nodiscard]] double GetDouble(int32_t iCase) const override { return ReadDouble(iCase); }
    /**
     * GetDouble without a virtual call. A case of the stretch of positions found last to hold consecutive
     * rows of one column of stored packed doubles is read where it lies, while the case read stamp is the
     * one it was found under; any other case goes through the order.
     */
    [[nodiscard]] double ReadDouble(int32_t iCase) const {
        const SReadStretch& stretch = mReadStretch;
        const uint64_t offset = static_cast<uint64_t>(int64_t{iCase} - stretch.mFirst);
        if (offset < stretch.mCount && stretch.mStamp == zo_CCaseReadStamp::Get()) [[likely]]
            return stretch.mAtFirst[offset];
        return PrivReadDoubleElsewhere(iCase);
    }
    /**
     * GetDouble for the positions iFirst .. iFirst + iCount - 1 of the case locators, NaN where the holder
     * of a position has no column of this attribute.
     */
    void GetDoubles(int32_t iFirst, int32_t iCount, double* oValues) const;
    /** The numbers GetDoubles gives, where one holder keeps the whole run as packed doubles; null otherwise.
     */
    [[nodiscard]] const double* GetDoublesInPlace(int32_t iFirst, int32_t iCount) const;
    /**
     * The numbers GetDoubles gives, where one holder keeps the whole run in a column that reads them in place
     * once its stale cases are computed (a formula column), computed first; null otherwise.
     */
    [[nodiscard]] const double* GetPreparedDoublesInPlace(int32_t iFirst, int32_t iCount) const;
    /** How many of the positions iFirst .. iFirst + iCount - 1 of the case locators, from the first on, are
        known at once to hold no value; stops at the first that holds one or whose holder lacks the column. */
    [[nodiscard]] int32_t CountEmptyCasesAt(int32_t iFirst, int32_t iCount) const;
    void GetExtraWord(int32_t iCase, uint16_t& oExtra) const override;
    [[nodiscard]] double GetDoubleWithExtra(int32_t iCase, uint16_t iRequireExtra) const override;
    void GetText(int32_t iCase, zan_CString& oText) const override;
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override;
    void SetEmpty(int32_t iCase) override;
    void SetDouble(int32_t iCase, double iValue) override;
    /** SetDouble of iValues[k] at case iCases[k] for each k in turn, finding each holder's column once. */
    void SetDoublesAt(const int32_t* iCases, int32_t iCount, const double* iValues);
    void SetExtraWord(int32_t iCase, uint16_t iExtra) override;
    void SetText(int32_t iCase, const zan_CString& iText) override;
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) override;
    // Rows change in the holders' columns, never through the collection attribute.
    void InsertCases(int32_t, int32_t) override {}
    void RemoveCases(int32_t, int32_t) override {}
    void RotateCases(int32_t, int32_t, int32_t) override {}
    void SwapCases(int32_t, int32_t) override {}

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    /** The column holding the run of iCount cases from iFirst on consecutive rows from oRow, or null. */
    [[nodiscard]] zo_CCaseAttribute* PrivRunColumn(int32_t iFirst, int32_t iCount, int32_t& oRow) const;
    /** The column of the case's holder with its row made current, or null. */
    [[nodiscard]] zo_CCaseAttribute* PrivLocate(int32_t iCase, int32_t& oRow) const;
    /** The case attribute of the holder's part, or null. */
    [[nodiscard]] const zo_CCaseAttribute* PrivStoredColumn(const zo_MAttributeOwner* iHolder) const {
        for (const zo_CAttributeReference& column : GetColumns()) {
            const zo_CAttribute* attribute = column.GetAttribute();
            if (attribute && attribute->GetOwner() == iHolder)
                return attribute->AsCaseAttribute();
        }
        return nullptr;
    }
    /** GetDouble through the located column, which prepares the case first. */
    [[nodiscard]] double PrivReadDouble(int32_t iCase) const;
    /**
     * ReadDouble of a case outside the stretch: read where it lies when its holder's column stores packed
     * doubles, the stretch then found around it; else through the located column.
     */
    [[nodiscard, gnu::noinline, gnu::cold]] double PrivReadDoubleElsewhere(int32_t iCase) const;
    /** The stretch around the position whose location is given, grown from the kept one when they meet. */
    void PrivFindStretch(const zo_CCollectionOrder& iOrder, int32_t iPosition,
                         const zo_SCaseLocation& iLocation, const zo_CCaseIterator::SPackedView* iView) const;

    /**
     * Positions mFirst .. mFirst + mCount - 1 hold rows mFirstRow .. of the column whose view is mView, all
     * of them among its packed doubles, the first of which is at mAtFirst.
     */
    struct SReadStretch {
        uint64_t mStamp = 0;
        int64_t mFirst = 0;
        uint64_t mCount = 0;
        const double* mAtFirst = nullptr;
        int64_t mFirstRow = 0;
        const zo_CCaseIterator::SPackedView* mView = nullptr;
    };

    std::unique_ptr<zo_MFormula> mFormula;
    mutable SReadStretch mReadStretch;
};
