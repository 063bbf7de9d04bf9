// A collection of cases: the root source of a document's case-data graph.
#pragma once

// The complex thing destroys its attributes and namespace inline.
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataSource.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_MCaseCollector.h"
#include "app/data/zo_MNamespace.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"

#include "framework/core/zan_MReceiver.h"

#include <functional>
#include <memory>
#include <vector>

class zan_CByteBuffer;

class zo_CAttrFormulaRegistry;
class zo_CCollectionAppearances;
class zo_CCollectionCaseAttribute;
class zo_CCollectionCases;
class zo_CCollectionSelection;
class zo_CHomoCaseArray;

/**
 * Owns its own attributes (a complex thing whose first attribute is "Comment"), the formula registry, its
 * cases and its selection. Passes case and attribute operations to its cases and then announces what
 * changed, one notification per operation, unless its notifications are suspended. A lock stops value
 * and formula edits silently. Level 'Coll': the cases' record, the own attributes' record, u8 locked.
 */
class zo_CCollection : public zo_CCaseDataSource, public zo_MCaseCollector, public zan_MReceiver {
public:
    ZAN_STREAMABLE_CLASS(zo_CCollection, zo_CCaseDataSource, zan_FourCC("Coll"))

    /** Makes the namespaces a collection hands to formulas (the formula language installs its own). */
    using NamespaceFactory = std::function<std::unique_ptr<zo_MNamespace>(int32_t, zo_CCaseDataNode*)>;
    static void SetNamespaceFactory(NamespaceFactory iFactory);

    explicit zo_CCollection(int32_t iDocumentKey);
    zo_CCollection(const zo_CCollection&) = delete;
    zo_CCollection& operator=(const zo_CCollection&) = delete;
    /** Deletes every case and attribute (announcing 'Cacr' when on), then its parts. */
    ~zo_CCollection() override;

    [[nodiscard]] int32_t GetDocumentKey() const { return mDocumentKey; }
    /** The collection's own attributes (its complex thing). */
    [[nodiscard]] zo_CComplexThing* GetThing() override { return mThing.get(); }
    [[nodiscard]] zo_CComplexThing* ObtainThing() override { return mThing.get(); }
    [[nodiscard]] zo_CCollectionCases& GetCases() { return *mCases; }
    [[nodiscard]] zo_CCollectionSelection& GetCollectionSelection() { return *mSelection; }
    [[nodiscard]] zo_CCollectionAppearances& GetAppearances() { return *mAppearances; }
    [[nodiscard]] zo_CAttributeList& GetOwnAttributeList();

    void SetName(const zan_CString& iName) override;
    [[nodiscard]] bool IsLocked() const override { return mLocked; }
    /** Stores the lock in the collection and its thing and announces 'Tlkc'; nothing when unchanged. */
    void SetLocked(bool iLocked);
    void SuspendNotifications() { ++mSuspendCount; }
    void ResumeNotifications() { --mSuspendCount; }
    [[nodiscard]] bool AreNotificationsOn() const { return mSuspendCount == 0; }
    /**
     * Replaces every case and attribute by the other collection's attribute structure (with copies of
     * its formulas when asked); announces 'Cacr' and a 'Tain' per top-level attribute in one bracket.
     * Top-level plain attributes added here, whose names neither the other has nor an earlier copy made,
     * are kept, formulas and all, after the copies; copies of attributes the other no longer has go.
     */
    void ReplicateAttributesOf(zo_CCollection& iOther, bool iCopyFormulas);
    /**
     * Takes this collection's top-level plain attributes named like the other's as copies of them, so
     * that ReplicateAttributesOf drops them once the other has them no more: for a collection read with
     * its document, whose earlier replication is not known.
     */
    void NoteCopiesOf(zo_CCollection& iOther);
    /** Announces 'Csch'(0, 1). */
    void NotifyCasesChanged();
    /**
     * Exchanges the case storage's state with the streamed one (zan_CByteBuffer::Assign): the case looks
     * forget the replaced holders, the icons are read for this document, and the read formulas are bound
     * to a new namespace of this collection. Announces nothing.
     */
    void ExchangeCaseStorage(zan_CByteBuffer& ioState);
    void EvaluateAllFormulas();
    /** Copies of the other's cases at iAt; with place they get new grid positions and default looks. */
    void InsertCasesFromAndPlace(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt, int32_t iCount,
                                 bool iPlace);
    void AppendCasesFromAndPlace(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iCount, bool iPlace) {
        InsertCasesFromAndPlace(iOther, iOtherFirst, GetCaseCount(), iCount, iPlace);
    }
    /** Takes over an array or collection cases after the existing cases; any other node is handed back. */
    std::unique_ptr<zo_CCaseDataNode> AbsorbCasesAndPlace(std::unique_ptr<zo_CCaseDataNode> iOther,
                                                          bool iPlace);

    [[nodiscard]] zo_CCollectionOrder& GetOrder() override;
    [[nodiscard]] const zo_CCollectionOrder& GetOrder() const override;

    // Node operations.
    [[nodiscard]] int32_t GetCaseCount() const override;
    [[nodiscard]] bool AreAllAttributesOwn() const override;
    void GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const override;
    [[nodiscard]] bool IsOwnAttribute(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    [[nodiscard]] std::unique_ptr<zo_CCaseAttributeIterator> NewCaseAttributeIterator(int32_t iCase) override;
    [[nodiscard]] bool IsValidCaseValue(int32_t iCase,
                                        const zo_CAttributeReference& iReference) const override;
    void GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                      zo_CAttributeValue& oValue) override;
    /** Adds the attribute to the case's holder when it lacks it, stores and announces 'Ccvl'(i, 1). */
    void SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                      const zo_CAttributeValue& iValue) override;
    /** Inline and final, so that a loop reading a collection case by case reads each in place. */
    [[nodiscard]] double GetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference) final {
        const zo_CAttribute* attribute = iReference.GetAttribute();
        if (!attribute)
            return zo_CAttributeValue::kMissingDouble;
        if (const zo_CCollectionCaseAttribute* column = attribute->AsCollectionColumn()) [[likely]]
            return column->ReadDouble(iCase);
        const zo_CCaseAttribute* values = attribute->AsCaseAttribute();
        return values ? values->GetDouble(iCase) : zo_CAttributeValue::kMissingDouble;
    }
    void GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                        double* oValues) override;
    [[nodiscard]] const double* GetCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                                      const zo_CAttributeReference& iReference) override;
    [[nodiscard]] const double*
    GetPreparedCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                  const zo_CAttributeReference& iReference) override;
    [[nodiscard]] int32_t CountEmptyCases(int32_t iFirst, int32_t iCount,
                                          const zo_CAttributeReference& iReference) override;
    void SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference, double iValue) override;
    /** The values set as SetCaseDouble sets each, announced as one change from the lowest case to the
     * highest. */
    void SetCaseDoubles(const int32_t* iCases, int32_t iCount, const zo_CAttributeReference& iReference,
                        const double* iValues) override;
    void SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst, double iFirstValue,
                           const zo_CAttributeReference& iSecond, double iSecondValue) override;
    [[nodiscard]] int32_t GetSelectedCount() const override;
    [[nodiscard]] bool IsCaseSelected(int32_t iCase) const override;
    void GetCaseCaption(int32_t iCase, zan_CString& oCaption) override;
    void SetCasesSelected(int32_t iFirst, bool iSelected, int32_t iCount) override;
    void ClearSelection() override;
    [[nodiscard]] const zan_CRunSet* GetSelection() override;
    void SetSelection(const zan_CRunSet& iRuns) override;
    [[nodiscard, gnu::hot]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const override {
        return mFormulaRegistry.get();
    }
    void AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference, const zan_CString& iName,
                             int32_t iFlags) override;
    void InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                zo_CAttributeReference& oReference, const zan_CString& iName,
                                int32_t iFlags) override;
    void CopyCaseValues(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                        int32_t iOtherFirst, const zo_CAttributeReference& iReference, int32_t iFirst,
                        int32_t iCount) override;
    void CopyCaseValueRuns(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                           const zan_CRunSet& iOtherRuns, const zo_CAttributeReference& iReference,
                           const zan_CRunSet& iRuns) override;
    /** Places the new cases after the last placed one; announces 'Ccin'(at, count), also for a count of 0. */
    void InsertCases(int32_t iAt, int32_t iCount) override;
    void InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt, int32_t iCount) override;
    /**
     * As InsertCasesFrom of each run in increasing order, with the same announcements (one 'Ccin' per run,
     * in increasing order, naming its final places); the cases land in one pass when they can.
     */
    void InsertCasesFromAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) override;
    /** Takes over an array or collection cases; any other node is handed back and nothing is announced. */
    std::unique_ptr<zo_CCaseDataNode> AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) override;
    void CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                           int32_t iCount) override;
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    /**
     * RemoveCases of every case, announcing 'Ccrm' as it does, except that a holder storing them all stays,
     * emptied, for RefillKeptHolder: rows written into it need no new holder of the same structure. The
     * holder kept, or null.
     */
    [[nodiscard]] zo_CHomoCaseArray* RemoveAllCasesKeepingHolder();
    /**
     * The rows written into the holder RemoveAllCasesKeepingHolder kept become the cases, placed when asked,
     * with 'Ccin' announced for them as AbsorbCasesAndPlace does; a holder left without rows goes. False
     * (nothing done) unless it is still the only holder of this collection and the collection has no cases.
     */
    [[nodiscard]] bool RefillKeptHolder(const zo_CHomoCaseArray& iHolder, bool iPlace);
    /** Removes all runs at once, then announces 'Ccrm' per run from the last, in one bracket. */
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    /** RemoveCaseRuns of a set that its caller keeps, which neither the removal nor a receiver of the
     * announcement changes: announced from the set itself, without a copy. */
    void RemoveKeptCaseRuns(const zan_CRunSet& iRuns);
    /** Every case and attribute goes; announces 'Cacr'(0, 1). */
    void DeleteAllAttributes() override;
    [[nodiscard]] zo_CAttributeList* GetAttributeList() override;
    [[nodiscard]] const zo_CAttributeList* GetAttributeList() const override;

    // Attribute-owner operations.
    [[nodiscard]] int32_t GetAttributeCount() const override;
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference) const override;
    /** Renames and announces 'Tanc', whatever the suspend count. */
    void RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) override;
    bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                       bool iRecursive) override;
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    [[nodiscard]] bool HasAttributeFormula(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& iReference) override;
    /** Gives the formula a namespace, sets it, and announces 'Tafc' then 'Ccvl' over all cases in one
     * bracket. */
    void SetAttributeFormula(const zo_CAttributeReference& iReference,
                             std::unique_ptr<zo_MFormula> iFormula) override;
    [[nodiscard]] std::unique_ptr<zo_MNamespace> NewNamespace() override;
    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;
    /** Deletes, then announces 'Tarm' with the reference as passed, in a bracket. */
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;

    /** Relays the selection's 'Tslc' as the collection's own. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /**
     * A 'Ccin' reaches the formula registry, the selection and the looks, in that order, before the
     * broadcast reaches the receivers registered with the collection: they are told directly, and only
     * when they have something to do.
     */
    void Notify(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Reads unlocked and restores the stored lock at the end, inside one bracket. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    /** The stored column whose cases iFirst .. iFirst + iCount - 1 lie in this collection's order, while the
     *  collection has it; else none. */
    [[nodiscard]] const zo_CCollectionCaseAttribute*
    PrivInPlaceColumn(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference) const;
    void PrivAnnounce(uint32_t iCode, int32_t iFirst, int32_t iCount);
    /** InsertCases other than of one case the looks append in one step; out of line, so that such an append
     * saves no more than it uses. */
    [[gnu::noinline]] void PrivInsertCases(int32_t iAt, int32_t iCount);
    /** Announces 'Ccvl' over the cases, telling the formula registry which attributes changed. */
    void PrivAnnounceChange(int32_t iFirst, int32_t iCount, const zo_CAttribute* iAttribute,
                            const zo_CAttribute* iOther = nullptr);
    void PrivCopyAttributeStructure(const zo_CAttributeList& iSource, zo_CAttributeList& ioTarget,
                                    bool iCopyFormulas);
    void PrivAnnounceAttribute(uint32_t iCode, const zo_CAttributeReference& iReference);
    [[nodiscard]] bool PrivIsCopy(const zo_CAttribute& iAttribute) const;
    static NamespaceFactory& PrivNamespaceFactory();

    int32_t mDocumentKey;
    std::unique_ptr<zo_CComplexThing> mThing;
    std::unique_ptr<zo_CAttrFormulaRegistry> mFormulaRegistry;
    std::unique_ptr<zo_CCollectionCases> mCases;
    std::unique_ptr<zo_CCollectionAppearances> mAppearances;
    std::unique_ptr<zo_CCollectionSelection> mSelection;
    int32_t mSuspendCount = 0;
    bool mLocked = false;
    /// Names of the plain attributes replicated from another collection; not streamed.
    std::vector<zan_CString> mCopiedNames;
};
