// The table of identifiers in which a formula's names resolve, with its evaluation data.
#pragma once

#include "app/formula/functions/zo_CSummaryResultCache.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SColor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class zo_CNamespace;

/**
 * Base of the namespaces: an identifier table with stable indices (entries are appended or replaced in
 * place; only Clear removes them), the data record the interpreter receives (100 local slots and the
 * aggregate result cache) and the document key. Names compare ignoring case. Subclasses resolve names
 * in three steps: constants, names of their own sources, global names. Evaluation is the GUI thread's.
 */
class zo_CNamespace : public zo_MNamespace {
public:
    /** A name in the table and what it is bound to. */
    class CIdentifier {
    public:
        explicit CIdentifier(const zan_CString& iName) : mName(iName) {}
        CIdentifier(const CIdentifier&) = delete;
        CIdentifier& operator=(const CIdentifier&) = delete;
        virtual ~CIdentifier() = default;

        [[nodiscard]] virtual bool IsBound() const { return true; }
        /** Whether RebindIdentifiers resolves it again. */
        [[nodiscard]] virtual bool IsRebindable() const { return true; }
        /** Same binding: the base compares the dynamic classes. */
        [[nodiscard]] virtual bool IsSameAs(const CIdentifier& iOther) const;
        [[nodiscard]] virtual bool IsCaseDependent() const { return false; }
        [[nodiscard]] virtual bool IsEvaluatingCase(int32_t /*iCase*/) const { return false; }
        virtual void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) = 0;
        /**
         * The values for the cases iFirstCase .. iFirstCase + iCount - 1 as doubles, NaN where a value is
         * not a plain number; false when the identifier gives no blocks. The base evaluates a
         * case-independent identifier once and gives no blocks for others.
         */
        virtual bool EvaluateBlock(int32_t iFirstCase, int32_t iCount, double* oValues);
        /**
         * The numbers EvaluateBlock gives, where they can be had without writing a block: iCount numbers
         * read in place, or (null, oConstant true) oNumber for every case. Null with oConstant false when
         * the block must be written. The base gives a case-independent identifier's one number.
         */
        virtual const double* ViewBlock(int32_t iFirstCase, int32_t iCount, bool& oConstant, double& oNumber);
        /** How many of the cases iFirstCase .. iFirstCase + iCount - 1, from the first on, are known at once
           to evaluate to the empty value; 0 in the base. */
        [[nodiscard]] virtual int32_t CountEmptyCases(int32_t /*iFirstCase*/, int32_t /*iCount*/) {
            return 0;
        }
        [[nodiscard]] virtual zan_SColor GetColor() const { return zan_kBlackColor; }

        [[nodiscard]] const zan_CString& GetName() const { return mName; }
        void SetName(const zan_CString& iName) { mName = iName; }

    private:
        zan_CString mName;
    };

    /** A fixed value: "true", "false", text literals. */
    class CConstant : public CIdentifier {
    public:
        CConstant(const zan_CString& iName, const zo_CAttributeValue& iValue) : CIdentifier(iName), mValue(iValue) {}
        [[nodiscard]] bool IsRebindable() const override { return false; }
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {255, 0, 0}; }

    private:
        zo_CAttributeValue mValue;
    };

    /** A name nothing resolves; its value is the name error. */
    class CUnbound : public CIdentifier {
    public:
        using CIdentifier::CIdentifier;
        [[nodiscard]] bool IsBound() const override { return false; }
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
    };

    /** The record a run of the interpreter receives. */
    struct SData {
        static constexpr int kLocalCount = 100;
        std::array<zo_CAttributeValue, kLocalCount> mLocals;
        zo_CSummaryResultCache mResultCache;
        std::vector<std::unique_ptr<CIdentifier>> mIdentifiers;
    };

    explicit zo_CNamespace(uint32_t iDocumentKey = 0);
    /** Same document key; empty table, locals and cache. */
    zo_CNamespace(const zo_CNamespace& iOther);
    ~zo_CNamespace() override;

    [[nodiscard]] zo_CNamespace* Clone() const override = 0;
    /** Removes every identifier (with OnIdentifierRemoved) and every cache slot. */
    virtual void Clear();
    [[nodiscard]] virtual bool IsValidIndex(int32_t iIndex) const;
    [[nodiscard]] virtual bool IsCaseDependent(int32_t iIndex) const;
    /** The identifier's value for the case; the name error for an index outside the table. */
    virtual void Evaluate(zo_CAttributeValue& oResult, int32_t iIndex, int32_t iCase);
    /** The identifier's EvaluateBlock; false for an index outside the table. */
    virtual bool EvaluateBlock(int32_t iIndex, int32_t iFirstCase, int32_t iCount, double* oValues);
    /** The identifier's ViewBlock; null (and oConstant false) for an index outside the table. */
    const double* ViewBlock(int32_t iIndex, int32_t iFirstCase, int32_t iCount, bool& oConstant,
                            double& oNumber);
    /** The identifier's CountEmptyCases; 0 for an index outside the table. */
    [[nodiscard]] virtual int32_t CountEmptyCases(int32_t iIndex, int32_t iFirstCase, int32_t iCount);
    /** The index of the name: an existing entry (ignoring case), else a new resolved or unbound entry. */
    virtual int32_t Lookup(const zan_CString& iName);
    /** A new constant entry with the text (double quotes removed) as a string. */
    virtual int32_t LookupLiteral(const zan_CString& iText);
    [[nodiscard]] virtual bool HasCaseData() const { return false; }
    /** Whether an identifier reads an attribute whose own formula uses an aggregate (so every case's value
     * can change when one case changes). */
    [[nodiscard]] virtual bool ReadsAggregateAttribute() const { return false; }
    [[nodiscard]] virtual int32_t GetCaseCount() const { return 0; }
    [[nodiscard]] virtual int32_t GetProportionBase() const { return GetCaseCount(); }
    virtual void OnIdentifierAdded(CIdentifier& /*iIdentifier*/) {}
    virtual void OnIdentifierRemoved(CIdentifier& /*iIdentifier*/) {}
    /** A new identifier for the name, or null: ResolveConstant, else ResolveLocal, else ResolveGlobal. */
    [[nodiscard]] virtual std::unique_ptr<CIdentifier> Resolve(const zan_CString& iName);
    [[nodiscard]] virtual std::unique_ptr<CIdentifier> ResolveConstant(const zan_CString& iName);
    [[nodiscard]] virtual std::unique_ptr<CIdentifier> ResolveLocal(const zan_CString& iName);
    [[nodiscard]] virtual std::unique_ptr<CIdentifier> ResolveGlobal(const zan_CString& iName);

    [[nodiscard]] SData* GetData() const { return mData.get(); }
    [[nodiscard]] uint32_t GetDocumentKey() const { return mDocumentKey; }
    int32_t Lookup(const char* iName) { return Lookup(zan_CString(iName)); }
    int32_t LookupLiteral(const char* iText) { return LookupLiteral(zan_CString(iText)); }
    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mData->mIdentifiers.size()); }
    /** No index test: callers test with IsValidIndex. */
    [[nodiscard]] CIdentifier& GetIdentifier(int32_t iIndex) const { return *mData->mIdentifiers[iIndex]; }
    int32_t AddIdentifier(std::unique_ptr<CIdentifier> iIdentifier);
    void ReplaceIdentifier(int32_t iIndex, std::unique_ptr<CIdentifier> iIdentifier);
    [[nodiscard]] bool HasEquivalent(const CIdentifier& iIdentifier) const;
    /** Resolves every rebindable entry again, replacing those whose binding changed; true on any change. */
    bool RebindIdentifiers() override;
    /** The colour of the identifier the name resolves to; black when nothing resolves it. */
    [[nodiscard]] zan_SColor GetNameColor(const zan_CString& iName);
    /** Counts the Clear calls, so that a formula can tell that another recompiled under it. */
    [[nodiscard]] uint64_t GetGeneration() const { return mGeneration; }

    // The aggregate result cache.
    int32_t AllocateResultSlot(int32_t iFunctionId) { return mData->mResultCache.AddCallSite(iFunctionId); }
    bool LookupResult(int32_t iFunctionId, int32_t iSlot, int32_t iCase, zo_CAttributeValue& oValue) const
    {
        return mData->mResultCache.Lookup(iFunctionId, iSlot, iCase, oValue);
    }
    /** The cache's LookupNumbers for the call site: stored per-case results from iCase on as numbers. */
    int32_t LookupResultNumbers(int32_t iSlot, int32_t iCase, int32_t iCount, double* oNumbers) const {
        return mData->mResultCache.LookupNumbers(iSlot, iCase, iCount, oNumbers);
    }
    /** The same, clearing ioFinite when a number read is not finite. */
    int32_t LookupResultNumbers(int32_t iSlot, int32_t iCase, int32_t iCount, double* oNumbers,
                                bool& ioFinite) const {
        return mData->mResultCache.LookupNumbers(iSlot, iCase, iCount, oNumbers, ioFinite);
    }
    void StoreResult(int32_t iFunctionId, int32_t iSlot, int32_t iCase, const zo_CAttributeValue& iValue)
    {
        mData->mResultCache.Store(iFunctionId, iSlot, iCase, iValue);
    }
    /** Plain doubles as the results of cases iCase ... iCase + iCount - 1 of a per-case call site. */
    void StoreResultNumbers(int32_t iSlot, int32_t iCase, int32_t iCount, const double* iNumbers) {
        mData->mResultCache.StoreNumbers(iSlot, iCase, iCount, iNumbers);
    }
    /** The cache's ClaimNumbers and CommitNumbers for the results of cases iCase ... iCase + iCount - 1. */
    [[nodiscard]] double* ClaimResultNumbers(int32_t iSlot, int32_t iCase, int32_t iCount) {
        return mData->mResultCache.ClaimNumbers(iSlot, iCase, iCount);
    }
    void CommitResultNumbers(int32_t iSlot, int32_t iCase, int32_t iCount) {
        mData->mResultCache.CommitNumbers(iSlot, iCase, iCount);
    }
    [[nodiscard]] int32_t GetResultCount(int32_t iFunctionId, int32_t iSlot) const
    {
        return mData->mResultCache.GetKeyCount(iFunctionId, iSlot);
    }
    void InvalidateResults() {
        ++mResultClears;
        mData->mResultCache.InvalidateAll();
    }
    /** Counts the InvalidateResults calls, so that a caller can tell that the cached results are those it
     *  left. */
    [[nodiscard]] uint64_t GetResultClearCount() const { return mResultClears; }

private:
    void PrivClearTable(bool iNotify);

    uint32_t mDocumentKey;
    std::unique_ptr<SData> mData;
    uint64_t mGeneration = 0;
    uint64_t mResultClears = 0;
};

/** Kinds 0, 1 and 2 (identifiers, functions, aggregates) are dark red; others black. */
[[nodiscard]] zan_SColor zo_NameKindColor(int32_t iKind);
