// The abstract node of the case-data graph.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_MAttributeOwnerImp.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CAttrFormulaRegistry;
class zo_CAttributeValue;
class zo_CCaseAttributeIterator;
class zo_CCaseDataNode;
class zo_CCaseIterator;
class zo_COperandList;
class zo_CThing;

/** Where a case is: a node and the case's index there; (null, -1) when unfilled. */
struct zo_SCaseLocation {
    zo_CCaseDataNode* node = nullptr;
    int32_t index = -1;
    friend bool operator==(const zo_SCaseLocation&, const zo_SCaseLocation&) = default;
};

/**
 * A node presents an ordered list of cases and their attributes, announces every change to its
 * dependents and is streamable. Sources stand at the root and holders store cases; a client presents
 * its one source's cases, translating indices. Nodes never own their sources.
 */
class zo_CCaseDataNode : public zo_MAttributeOwnerImp, public zan_MNotifier, public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CCaseDataNode, zan_MStreamable, zan_FourCC("CDNd"))

    zo_CCaseDataNode() = default;
    zo_CCaseDataNode(const zo_CCaseDataNode& iOther) = default;
    zo_CCaseDataNode& operator=(const zo_CCaseDataNode&) = delete;
    ~zo_CCaseDataNode() override = default;

    // Declared again in this class's own table, so that a node's notices reach the node's Notify itself, not
    // the copy that adjusts the notifier's pointer and sits apart from the hot code.
    [[gnu::hot]] void Notify(zan_CNotification& ioNotification) override {
        zan_MNotifier::Notify(ioNotification);
    }

    virtual void GetName(zan_CString& oName) const = 0;
    virtual void SetName(const zan_CString& iName) = 0;
    /** Enumerates the direct sources: null starts, null after the last. */
    [[nodiscard]] virtual zo_CCaseDataNode* NextSource(const zo_CCaseDataNode* iPrevious) const = 0;
    virtual void SetSource(zo_CCaseDataNode* iSource) = 0;
    /** Whether the node is upstream of this one (not this node itself). */
    [[nodiscard]] virtual bool DependsOn(const zo_CCaseDataNode* iNode) const;
    [[nodiscard]] virtual bool HasRootSource() const;
    /** Enumerates the root sources upstream: null starts, null after the last. */
    [[nodiscard]] virtual zo_CCaseDataNode* NextRootSource(const zo_CCaseDataNode* iPrevious) const;
    /** The nearest node on this node's first-source chain that the other node also sees. */
    [[nodiscard]] virtual zo_CCaseDataNode* FindCommonSource(const zo_CCaseDataNode* iOther);
    [[nodiscard]] virtual zo_CCaseDataNode* GetRootSource(const zo_CCaseDataNode* iPrevious) const {
        return NextRootSource(iPrevious);
    }
    [[nodiscard]] virtual bool IsLocked() const = 0;
    [[nodiscard]] virtual int32_t GetCaseCount() const = 0;
    [[nodiscard]] virtual int32_t GetReferenceCaseCount() const { return GetCaseCount(); }
    /** The number of cases that proportion() divides by: the case count unless a node stands for part of a
        larger whole. */
    [[nodiscard]] virtual int32_t GetProportionBase() const { return GetCaseCount(); }
    [[nodiscard]] virtual bool AreAllAttributesOwn() const { return true; }
    [[nodiscard]] virtual bool RemapsCaseIndices() const { return false; }
    [[nodiscard]] virtual bool IsValidCaseIndex(int32_t iCase) const {
        return iCase >= 0 && iCase < GetCaseCount();
    }
    [[nodiscard]] virtual int32_t ToSourceIndex(int32_t iCase) const { return iCase; }
    [[nodiscard]] virtual int32_t ToRootIndex(int32_t iCase) const = 0;
    virtual int32_t GetRootLocation(int32_t iCase, zo_SCaseLocation& oLocation) const = 0;
    virtual void GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const = 0;
    [[nodiscard]] virtual bool HasCaseAttribute(const zo_CAttributeReference& iReference) const = 0;
    [[nodiscard]] virtual bool IsOwnAttribute(const zo_CAttributeReference& iReference) const = 0;
    [[nodiscard]] virtual int32_t GetValueCount(const zo_CAttributeReference& iReference) const = 0;
    /** An iterator over one attribute's values in this node's case order; the caller owns it. */
    [[nodiscard]] virtual std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) = 0;
    /** An iterator over the node's attributes bound to case i (those the case owns); the caller owns it. */
    [[nodiscard]] virtual std::unique_ptr<zo_CCaseAttributeIterator>
    NewCaseAttributeIterator(int32_t iCase) = 0;
    /** The thing that holds the node's own, non-case attributes; null by default. */
    [[nodiscard]] virtual zo_CThing* GetThing() { return nullptr; }
    /** The operands that formulas made over this node resolve besides its attributes; null for most nodes. */
    [[nodiscard]] virtual zo_COperandList* GetBoundOperands() const { return nullptr; }
    /** As GetThing, but a node may make the thing on first request; null by default. */
    [[nodiscard]] virtual zo_CThing* ObtainThing() { return GetThing(); }
    [[nodiscard]] virtual bool IsValidCaseValue(int32_t iCase,
                                                const zo_CAttributeReference& iReference) const = 0;
    virtual void GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                              zo_CAttributeValue& oValue) = 0;
    virtual void SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                              const zo_CAttributeValue& iValue) = 0;
    [[nodiscard]] virtual double GetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference) = 0;
    /** For each case of the run, GetCaseDouble where IsValidCaseValue holds and NaN elsewhere. */
    virtual void GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                                double* oValues);
    /**
     * The numbers GetCaseDoubles gives for the run, read where they are stored: iCount packed doubles,
     * valid until the node's cases or values next change; null when the run is not stored so.
     */
    [[nodiscard]] virtual const double* GetCaseDoublesInPlace(int32_t /*iFirst*/, int32_t /*iCount*/,
                                                              const zo_CAttributeReference& /*iReference*/) {
        return nullptr;
    }
    /**
     * The numbers GetCaseDoubles gives for the run, its formula's stale cases computed as it computes them,
     * read where they are kept: valid until the node's cases or values next change; null when the run is not
     * kept so (some of its cases may have been computed then).
     */
    [[nodiscard]] virtual const double*
    GetPreparedCaseDoublesInPlace(int32_t /*iFirst*/, int32_t /*iCount*/,
                                  const zo_CAttributeReference& /*iReference*/) {
        return nullptr;
    }
    /**
     * How many of the iCount cases from iFirst on hold no value of the attribute (IsValidCaseValue false or
     * an empty value) before the first that may hold one, as far as the node can tell without reading each
     * case; 0 by default.
     */
    [[nodiscard]] virtual int32_t CountEmptyCases(int32_t /*iFirst*/, int32_t /*iCount*/,
                                                  const zo_CAttributeReference& /*iReference*/) {
        return 0;
    }
    virtual void SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference, double iValue) = 0;
    virtual void SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst, double iFirstValue,
                                   const zo_CAttributeReference& iSecond, double iSecondValue) = 0;
    /**
     * SetCaseDouble of iValues[k] at case iCases[k], for k from 0 to iCount - 1 in turn; a node may announce
     * them as one change of the cases from the lowest to the highest instead of one change per case.
     */
    virtual void SetCaseDoubles(const int32_t* iCases, int32_t iCount,
                                const zo_CAttributeReference& iReference, const double* iValues);
    virtual void GetCaseCaption(int32_t /*iCase*/, zan_CString& oCaption) { oCaption.Clear(); }
    [[nodiscard]] virtual bool HasFilter() const = 0;
    [[nodiscard]] virtual bool IsFiltering() const = 0;
    [[nodiscard]] virtual int32_t GetSelectedCount() const = 0;
    [[nodiscard]] virtual bool IsCaseSelected(int32_t iCase) const = 0;
    virtual void SetCasesSelected(int32_t iFirst, bool iSelected, int32_t iCount) = 0;
    virtual void ClearSelection() = 0;
    [[nodiscard]] virtual const zan_CRunSet* GetSelection() = 0;
    /** Changes only the cases whose state differs, inside one bracket. */
    virtual void SetSelection(const zan_CRunSet& iRuns);
    [[nodiscard]] virtual zo_CAttrFormulaRegistry* GetFormulaRegistry() const { return nullptr; }
    virtual void AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference,
                                     const zan_CString& iName, int32_t iFlags) = 0;
    virtual void InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                        zo_CAttributeReference& oReference, const zan_CString& iName,
                                        int32_t iFlags) = 0;
    virtual void CopyCaseValues(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                                int32_t iOtherFirst, const zo_CAttributeReference& iReference, int32_t iFirst,
                                int32_t iCount) = 0;
    virtual void CopyCaseValueRuns(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                                   const zan_CRunSet& iOtherRuns, const zo_CAttributeReference& iReference,
                                   const zan_CRunSet& iRuns) = 0;
    virtual void AppendCases(int32_t iCount) { InsertCases(GetCaseCount(), iCount); }
    virtual void AppendCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iCount) {
        InsertCasesFrom(iOther, iOtherFirst, GetCaseCount(), iCount);
    }
    virtual void AppendCaseRunsFrom(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns) {
        InsertCaseRunsFrom(iOther, iOtherRuns, GetCaseCount());
    }
    virtual void InsertCases(int32_t iAt, int32_t iCount) = 0;
    virtual void InsertCaseRuns(const zan_CRunSet& iRuns) = 0;
    virtual void InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt,
                                 int32_t iCount) = 0;
    /** The other node's runs, in increasing order, land consecutively from iAt. */
    virtual void InsertCaseRunsFrom(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns, int32_t iAt);
    /** The other node's cases 0, 1, ... land at the positions the runs name. */
    virtual void InsertCasesFromAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns);
    /** Takes over the other node's cases when it can; otherwise the node stays with the caller. */
    virtual std::unique_ptr<zo_CCaseDataNode> AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) = 0;
    virtual void CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                                   int32_t iCount) = 0;
    virtual void CopyAllCaseValueRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns,
                                      const zan_CRunSet& iRuns) = 0;
    virtual void RemoveCases(int32_t iFirst, int32_t iCount) = 0;
    virtual void RemoveCaseRuns(const zan_CRunSet& iRuns) = 0;
    virtual void DeleteAllAttributes() = 0;
    /** The attribute list of a node that keeps one; null otherwise. */
    [[nodiscard]] virtual zo_CAttributeList* GetAttributeList() { return nullptr; }
    [[nodiscard]] virtual const zo_CAttributeList* GetAttributeList() const { return nullptr; }

    [[nodiscard]] bool IsEmpty() const override { return GetCaseCount() == 0; }
    void SetNumberFormat(const zo_CAttributeReference& iReference,
                         const zan_CSimplePropertyList& iFormat) override;

    /** Broadcasts a range notification (extra 0) from this node. */
    void NotifyCaseData(uint32_t iCode, int32_t iFirst, int32_t iCount);
    /** Broadcasts 'Ccvl' over the range naming the attributes changed; with none named, any may have. */
    void NotifyValuesChanged(int32_t iFirst, int32_t iCount, const zo_CAttribute* iAttribute,
                             const zo_CAttribute* iOther = nullptr);
    /**
     * Announces cases inserted (zo_kCasesInserted, runs in the numbering after) or removed
     * (zo_kCasesRemoved, runs in the numbering before) at the runs: a set of one run as one range
     * notification; more as one zo_CCaseRunsNotification to the receivers that listen to its code, then one
     * range notification per run, in turn, to those that do not. iRunList, when given, keeps touching runs
     * of the set apart, as zo_CCaseRunsNotification takes it.
     */
    void NotifyCaseRuns(uint32_t iPerRunCode, const zan_CRunSet& iRuns,
                        const std::vector<zan_CRunSet::SRun>* iRunList = nullptr);
    /** Broadcasts an attribute notification from this node, inside a bracket. */
    void NotifyCaseDataAttribute(uint32_t iCode, const zo_CAttributeReference& iReference);
    /** Broadcasts 'Tanc' for the attribute, with the name it had before, inside a bracket. */
    void NotifyAttributeRenamed(const zo_CAttributeReference& iReference, const zan_CString& iOldName);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

/** Calls iFunction(first, count) for each run of the set, in increasing order. */
template <class Function> void zo_ForEachRun(const zan_CRunSet& iRuns, const Function& iFunction);

/** Calls iFunction(first, count) for each run of consecutive values of the increasing positions. */
template <class Function>
void zo_ForEachRunOfSorted(const std::vector<int32_t>& iSorted, const Function& iFunction) {
    for (size_t i = 0; i < iSorted.size();) {
        size_t j = i + 1;
        while (j < iSorted.size() && iSorted[j] == iSorted[j - 1] + 1)
            ++j;
        iFunction(iSorted[i], static_cast<int32_t>(j - i));
        i = j;
    }
}

/** Calls iFunction(member) for each member of the set, in increasing order. */
template <class Function> void zo_ForEachMember(const zan_CRunSet& iRuns, const Function& iFunction) {
    for (int32_t v = iRuns.First(); v != iRuns.GetEndValue(); v = iRuns.NextAfter(v))
        iFunction(v);
}

#include "framework/core/zan_CRunSetRunIterator.h"

template <class Function> void zo_ForEachRun(const zan_CRunSet& iRuns, const Function& iFunction) {
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, std::size_t iCount) {
        for (std::size_t r = 0; r < iCount; ++r)
            iFunction(iStretch[r].mFirst, iStretch[r].mCount);
    });
}
