// The abstract base of every value-storage kind.
#pragma once

#include "app/data/attributes/zo_MCaseAttributeAPI.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <memory>
#include <vector>

class zo_MFormula;
class zo_MNamespace;

/**
 * Holds one entry per case in a form fixed by its kind, and says whether it can hold a value exactly;
 * the owning case attribute widens the column to the generic kind when it cannot. Streamed through
 * the storage archiver as the kind tag and a record whose 'HmCD' level is empty.
 */
class zo_CHomoCaseData : public zan_LArchivable<zo_CHomoCaseData>, public zo_MCaseAttributeAPI {
public:
    /** Largest case count a stored level may ask for without bytes that back it. */
    static constexpr int32_t kMaxDefaultCases = 1 << 24;

    ZAN_STREAMABLE_CLASS(zo_CHomoCaseData, zan_LArchivable<zo_CHomoCaseData>, zan_FourCC("HmCD"))

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override;
    // Declared again in this class's own table, so that a call through a storage reaches the storage's
    // function itself, not the copy that adjusts the interface's pointer and sits apart from the hot code.
    [[nodiscard]] int32_t GetCaseCount() const override = 0;
    void SetDouble(int32_t iCase, double iValue) override = 0;
    [[gnu::hot]] void PrepareCase(int32_t iEvalCase, int32_t iCase) override {
        zo_MCaseAttributeAPI::PrepareCase(iEvalCase, iCase);
    }
    [[nodiscard, gnu::hot]] bool NeedsPreparing(int32_t iCase) const override {
        return zo_MCaseAttributeAPI::NeedsPreparing(iCase);
    }

    [[nodiscard]] virtual std::unique_ptr<zo_CHomoCaseData> Clone() const = 0;
    /** A copy holding only the rows of the set, in order, as Clone then KeepCaseRuns give it; the storage
     * kinds gather those rows in one pass. */
    [[nodiscard]] virtual std::unique_ptr<zo_CHomoCaseData> CloneRows(const zan_CRunSet& iRows) const;
    [[nodiscard]] virtual bool HasFormula() const { return false; }
    [[nodiscard]] virtual zo_MFormula* GetFormula() { return nullptr; }
    [[nodiscard]] virtual const zo_MFormula* GetFormulaForRead() const { return nullptr; }
    /** Takes ownership; stored kinds discard the formula. */
    virtual void SetFormula(std::unique_ptr<zo_MFormula> iFormula);
    /** Takes ownership; stored kinds discard the namespace. */
    virtual void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace);
    [[nodiscard]] virtual int32_t GetElementSize() const = 0;
    [[nodiscard]] virtual bool CanHoldFormula(const zo_MFormula* /*iFormula*/) const { return false; }
    [[nodiscard]] virtual bool CanHoldDouble(double /*iValue*/) const { return false; }
    /** Whether CanHoldDouble holds for each of the numbers. */
    [[nodiscard]] virtual bool CanHoldDoubles(const double* iValues, int32_t iCount) const {
        for (int32_t k = 0; k < iCount; ++k)
            if (!CanHoldDouble(iValues[k]))
                return false;
        return true;
    }
    [[nodiscard]] virtual bool CanHoldText(const zan_CString& /*iText*/) const { return false; }
    [[nodiscard]] virtual bool CanHoldExtraWord(uint16_t /*iExtra*/) const { return false; }
    [[nodiscard]] virtual bool CanHoldValue(const zo_CAttributeValue& /*iValue*/) const { return false; }
    /** FillDouble when this storage holds the number as it stands; otherwise changes nothing and answers
     * false. */
    virtual bool FillHeldDouble(int32_t /*iFirst*/, int32_t /*iCount*/, double /*iNumber*/) { return false; }
    /** FillText when this storage holds the text as it stands; otherwise changes nothing and answers
     * false. */
    virtual bool FillHeldText(int32_t /*iFirst*/, int32_t /*iCount*/, const zan_CString& /*iText*/) {
        return false;
    }
    /** InsertCases with the new entries holding the value, when this storage holds it as it stands;
     * otherwise changes nothing and answers false. */
    virtual bool InsertHeldValue(int32_t /*iAt*/, int32_t /*iCount*/, const zo_CAttributeValue& /*iValue*/) {
        return false;
    }
    /** InsertCases with the new entries holding the text, when this storage holds it as it stands;
     * otherwise changes nothing and answers false. */
    virtual bool InsertHeldText(int32_t /*iAt*/, int32_t /*iCount*/, const zan_CString& /*iText*/) {
        return false;
    }
    /** InsertCases at the end, as a case added after the last one is. */
    virtual void AppendCases(int32_t iCount) { InsertCases(GetCaseCount(), iCount); }
    /** InsertHeldValue at the end. */
    virtual bool AppendHeldValue(int32_t iCount, const zo_CAttributeValue& iValue) {
        return InsertHeldValue(GetCaseCount(), iCount, iValue);
    }
    /** InsertHeldText at the end. */
    virtual bool AppendHeldText(int32_t iCount, const zan_CString& iText) {
        return InsertHeldText(GetCaseCount(), iCount, iText);
    }
    virtual void Validate() {}
    /** The packed view of a storage that publishes one for its iterators, or null. */
    [[nodiscard]] virtual const zo_CCaseIterator::SPackedView* GetStoredView() const { return nullptr; }
    /**
     * Copies count entries of another storage onto this one's, with the outcome SetValue of each of the
     * other's values would have, when that is a plain copy of the entries; otherwise changes nothing and
     * answers false.
     */
    virtual bool CopyEntriesFrom(const zo_CHomoCaseData& /*iOther*/, int32_t /*iOtherFirst*/,
                                 int32_t /*iFirst*/, int32_t /*iCount*/) {
        return false;
    }
    /** Entries of another storage copied onto this one's: mCount entries from mOtherFirst to mFirst. */
    struct SEntrySpan {
        int32_t mOtherFirst;
        int32_t mFirst;
        int32_t mCount;
    };
    /**
     * CopyEntriesFrom for every span, when each is such a plain copy; otherwise changes nothing and answers
     * false.
     */
    virtual bool CopyEntrySpansFrom(const zo_CHomoCaseData& /*iOther*/, const SEntrySpan* /*iSpans*/,
                                    size_t /*iCount*/) {
        return false;
    }

    /**
     * InsertCaseRuns for the runs (which fit as inserted places) with the new places holding the other's
     * entries 0, 1, ... in order, when that is a plain copy as CopyEntrySpansFrom makes; otherwise changes
     * nothing and answers false.
     */
    virtual bool InsertEntrySetFrom(const zo_CHomoCaseData& /*iOther*/, const zan_CRunSet& /*iRuns*/) {
        return false;
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

    /** Whether this storage is the double kind (zo_LNumericCaseData<double>), told without a call. */
    [[nodiscard]] bool IsDoubleKind() const { return mDoubleKind; }
    /** Whether this storage is the string kind (zo_CStringCaseData), told without a call. */
    [[nodiscard]] bool IsStringKind() const { return mStringKind; }

protected:
    // Set by the double and the string kinds' constructors.
    bool mDoubleKind = false;
    bool mStringKind = false;

    /**
     * Reads the flag and count words of a kind level and checks the count: backed by at least
     * iMinEntrySize bytes per entry when entries follow, bounded when they do not. Answers the count and
     * whether entries follow.
     */
    static int32_t ReadKindHeader(zan_CReadStream& iStream, int32_t iMinEntrySize, bool& oEntriesFollow);
};
