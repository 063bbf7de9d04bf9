// The cases of a collection, kept in one or more homogeneous case arrays.
#pragma once

#include "zo_CCaseDataHolder.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CRecursiveAttrIterator.h"
#include "zo_MCaseCollector.h"

#include <memory>
#include <vector>

/**
 * A holder that stores no values itself: its cases live in child arrays, each holding cases of one
 * attribute structure, and the collection order names each case's array and row. Its attributes are
 * collection attributes whose parts are the children's attributes of the same name. The rows of every
 * child follow the collection order, so a child's column read row by row gives its cases in collection
 * order. Sends no case-data notifications. Level 'ClCs': holder count, the holders' records, the order's
 * record and, when the holders interleave, each case's holder index.
 */
class zo_CCollectionCases : public zo_CCaseDataHolder, public zo_MCaseCollector {
public:
    ZAN_STREAMABLE_CLASS(zo_CCollectionCases, zo_CCaseDataHolder, zan_FourCC("ClCs"))

    /** The most cases one record (a document's collection, a pasted or dropped scrap) may declare, all its
     * holders together: 16,777,216, sixteen times the million a collection is made to hold. Columns may
     * declare a count without bytes behind it (a value that every case shares), so the count alone is
     * bounded; a record declaring more fails with a format error before its cases are placed. */
    static constexpr int32_t kMaxCases = 1 << 24;

    zo_CCollectionCases() = default;
    /** A bag holding copies of every case of the other, in the other's order. */
    zo_CCollectionCases(const zo_CCollectionCases& iOther);
    ~zo_CCollectionCases() override;

    [[nodiscard]] zo_CCollectionOrder& GetOrder() override { return mOrder; }
    [[nodiscard]] const zo_CCollectionOrder& GetOrder() const override { return mOrder; }
    [[nodiscard]] int32_t GetHolderCount() const { return static_cast<int32_t>(mHolders.size()); }
    [[nodiscard]] zo_CHomoCaseArray* GetHolder(int32_t iIndex) const {
        return mHolders[static_cast<size_t>(iIndex)].get();
    }

    [[nodiscard]] std::unique_ptr<zo_CAttribute> NewCaseAttribute() override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewCompositeAttribute() override;

    [[nodiscard]] int32_t GetCaseCount() const final { return mOrder.GetCount(); }
    void GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const override;
    [[nodiscard]] bool AreAllAttributesOwn() const override;
    /** The attribute has a part in every child. */
    [[nodiscard]] bool IsOwnAttribute(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] bool IsValidCaseValue(int32_t iCase,
                                        const zo_CAttributeReference& iReference) const override;

    bool FindAttributeObject(const zo_CAttribute* iAttribute, zo_CAttributeReference& oReference);
    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;
    /** Gives the holder of case iCase the attribute (adding the collection attribute when missing). */
    void AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference, const zan_CString& iName,
                             int32_t iFlags) override;
    void InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                zo_CAttributeReference& oReference, const zan_CString& iName,
                                int32_t iFlags) override;
    /** Deletes the attribute and its parts in every child. */
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;
    /** DeleteAttribute's work, the attribute handed back instead of destroyed (null when not here). */
    std::unique_ptr<zo_CAttribute> RemoveAttribute(const zo_CAttributeReference& iReference);
    /** Every attribute, every child and every location go. */
    void DeleteAllAttributes() override;

    void InsertCases(int32_t iAt, int32_t iCount) override;
    /** InsertCases into the only holder, its columns of the fills (named by the serial as the holder's
     * InsertFilledCases takes it) taking their values as they are inserted; false (nothing done) unless
     * there is exactly one holder. */
    bool InsertFilledCases(int32_t iAt, int32_t iCount, const std::vector<zo_SColumnFill>& iFills,
                           uint64_t iFillsSerial = 0);
    /** InsertFilledCases of one case after the last, where there is exactly one holder. */
    void AppendFilledCase(const std::vector<zo_SColumnFill>& iFills, uint64_t iFillsSerial);
    /** Copies of the other's cases land at iAt, iAt + 1, ... each in its best matching child. */
    void InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt, int32_t iCount) override;
    void InsertCasesFromAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) override;
    /**
     * The other's cases 0, 1, ... land at the set's members in one pass, as InsertCasesFrom of each run
     * would place them, when every one goes to the only child; otherwise nothing changes and the answer
     * is false.
     */
    bool InsertCasesFromAtRunsAtOnce(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns);
    /** Takes over an array or another collection cases (deleted); any other node is handed back. */
    std::unique_ptr<zo_CCaseDataNode> AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) override;
    void CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                           int32_t iCount) override;
    /** As the holder copies them case by case; where both sides keep a stretch of the cases in the next
     * rows of one plain column, the stretch is copied column to column. */
    void CopyCaseValues(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                        int32_t iOtherFirst, const zo_CAttributeReference& iReference, int32_t iFirst,
                        int32_t iCount) override;
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    /** Removes every member's case at once; a child left without cases is deleted with its parts. */
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;

    /**
     * When one child holds every case: removes them all, the child staying with its attributes and no rows
     * for TakeSoleChildRows. The child kept, or null (nothing done).
     */
    [[nodiscard]] zo_CHomoCaseArray* EmptyKeepingSoleChild();
    /**
     * With no cases and the child the only one: its rows become the cases in row order, or, when it has
     * none, it goes as removing its last case does. False (nothing done) otherwise.
     */
    [[nodiscard]] bool TakeSoleChildRows(const zo_CHomoCaseArray* iChild);
    /** Takes over the array, joining the best matching child unless kept separate; its cases come last. */
    void AddHolder(std::unique_ptr<zo_CHomoCaseArray> iArray, bool iKeepSeparate);
    /** The earliest child of matching structure with the fewest columns; null when none matches. */
    [[nodiscard]] zo_CHomoCaseArray* FindBestHolder(const zo_CCaseDataNode* iHolder,
                                                    int32_t& oDistance) const;
    /** Makes collection attributes for the holder's attributes, merges flags and, when asked, adds parts. */
    void MergeAttributesFrom(zo_CCaseDataHolder* iHolder, bool iAddParts);
    /** Copies all values of the other's case onto case iIndex, moving it to a better child when needed. */
    void CopyCase(zo_CCaseDataNode& iOther, int32_t iOtherIndex, int32_t iIndex);
    /** Appends copies of the other's cases named by the set, in the other's order. */
    void CopyCasesFrom(const zo_CCollectionCases& iOther, const zan_CRunSet& iIndices);
    /**
     * Copies of the cases named by the set, in this order, to be read and put back: when the set names rows
     * of the only child, that child's copy of those rows (a node whose case i is its row i); otherwise new
     * collection cases holding them as CopyCasesFrom gives them.
     */
    [[nodiscard]] std::unique_ptr<zo_CCaseDataNode> NewCopyOfCases(const zan_CRunSet& iIndices) const;
    /**
     * What CopyCasesFrom into new cases gives, to be written and then deleted, never changed: when the set
     * names every case of the other's only child, that child itself stands in for its copy (and is left
     * as it is), so that its values are not copied.
     */
    [[nodiscard]] static std::unique_ptr<const zo_CCollectionCases>
    NewCopyForWriting(const zo_CCollectionCases& iOther, const zan_CRunSet& iIndices);
    /** The rows, in the holder, of the members whose case the holder stores. */
    void CollectRowsOfHolder(const zan_CRunSet& iIndices, const zo_CCaseDataNode* iHolder,
                             zan_CRunSet& oRows) const;
    /** Drops the holder's parts from every collection attribute. */
    void ForgetHolder(const zo_CCaseDataNode* iHolder);
    /** Makes every formula value of every case current. */
    void EvaluateAllFormulas();

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Counts are checked against the bytes and the holders; a mismatch raises zan_XFormatError. */
    void ReadLevel(zan_CReadStream& iStream);

    /** Copies an attribute of list A into list B where B lacks it, when Accepts allows. */
    class CCopyAttributes : public zo_CRecursiveAttrIterator::CFunctor {
    public:
        CCopyAttributes(zo_CCaseDataHolder& iSource, zo_CCaseDataHolder& iDestination)
            : mSource(iSource), mDestination(iDestination) {}
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;
        [[nodiscard]] virtual bool Accepts(const zo_CAttributeReference&) { return true; }

    protected:
        zo_CCaseDataHolder& mSource;
        zo_CCaseDataHolder& mDestination;
    };
    /** Copies only attributes that every child of the source has. */
    class CCopyCommonAttributes : public CCopyAttributes {
    public:
        using CCopyAttributes::CCopyAttributes;
        [[nodiscard]] bool Accepts(const zo_CAttributeReference& iReference) override;
    };
    /** Common data attributes into a new array; internal ones are neither copied nor entered. */
    class CCopyAttributesToArray : public CCopyCommonAttributes {
    public:
        using CCopyCommonAttributes::CCopyCommonAttributes;
        [[nodiscard]] bool Accepts(const zo_CAttributeReference& iReference) override;
        [[nodiscard]] bool ShouldDescend(const zo_CAttributeReference& iReference) override;
    };
    /** Copies from an array into collection cases; an empty collection takes the array's formulas. */
    class CCopyAttributesFromArray : public CCopyCommonAttributes {
    public:
        using CCopyCommonAttributes::CCopyCommonAttributes;
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;
    };
    /** Gives a new child the collection's formula attributes it lacks, as parts, as long as the child. */
    class CCopyComputedAttributes : public CCopyAttributes {
    public:
        using CCopyAttributes::CCopyAttributes;
        [[nodiscard]] bool Accepts(const zo_CAttributeReference& iReference) override;
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;
    };
    /** Merges the not-data and not-in-table bits, and the geometry and keep-last bits when b has neither. */
    class CCopyAttributeFlags : public zo_CRecursiveAttrIterator::CFunctor {
    public:
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;
    };
    /** Registers a as a part of the collection attribute b unless b has a part of a's holder. */
    class CAddArrayReferences : public zo_CRecursiveAttrIterator::CFunctor {
    public:
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;
    };
    /** The three steps of merging an array's attributes into collection cases. */
    class CCopyFromHomoCaseArray : public zo_CRecursiveAttrIterator::CFunctor {
    public:
        CCopyFromHomoCaseArray(zo_CCaseDataHolder& iArray, zo_CCollectionCases& iCases, bool iAddParts)
            : mCopy(iArray, iCases), mAddParts(iAddParts) {}
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;

    private:
        CCopyAttributesFromArray mCopy;
        CCopyAttributeFlags mFlags;
        CAddArrayReferences mParts;
        bool mAddParts;
    };
    /** Makes every collection case attribute's values current. */
    class CEvaluateAllFormulas : public zo_CRecursiveAttrIterator::CFunctor {
    public:
        void Apply(zo_CAttributeList& iList, const zo_CAttributeReference& iReference,
                   zo_CAttributeList* iOtherList, zo_CAttributeReference& ioOther) override;
    };

private:
    /** Appends a new child (no merge): its attributes become parts and it gets the computed columns. */
    void PrivAdoptHolder(std::unique_ptr<zo_CHomoCaseArray> iArray);
    /** The copy of the source's members, in order: each formula column takes the values the source shows. */
    void PrivTakeShownFormulaValues(zo_CCollectionCases& ioSource, const zan_CRunSet& iIndices);
    /** How many cases before the position the child stores: the row a case at the position takes. */
    [[nodiscard]] int32_t PrivRowBefore(const zo_CCaseDataNode* iHolder, int32_t iPosition) const;
    /** Removes the cases at the positions of the set, child by child, and rebuilds the order once. */
    void PrivRemovePositions(const std::vector<int32_t>& iPositions);
    /** Removes every case at once: each holder with cases goes whole. */
    void PrivRemoveEveryCase();
    /** A new array with the source's attribute structure and formulas and one copied case. */
    [[nodiscard]] static std::unique_ptr<zo_CHomoCaseArray> PrivArrayFor(zo_CCaseDataNode& iSource,
                                                                         int32_t iRow, int32_t iCount);
    [[nodiscard]] int32_t PrivIndexOfHolder(const zo_CCaseDataNode* iHolder) const;
    /** Whether each member of the set is the holder's row of the same number. */
    [[nodiscard]] bool PrivIndicesAreRows(const zan_CRunSet& iIndices, const zo_CCaseDataNode* iHolder) const;

    std::vector<std::unique_ptr<zo_CHomoCaseArray>> mHolders;
    zo_CCollectionOrder mOrder;
    /** The children belong to another object (NewCopyForWriting): let go of them, never delete them. */
    bool mBorrowsHolders = false;
};
