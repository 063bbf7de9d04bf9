// A formula as the data model uses it: text form, namespace, evaluation.
#pragma once

#include "zo_MNamespace.h"

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;
class zo_CAttributeValue;

/**
 * The formula interface the data model holds (the formula language's zo_CFormula implements it): its
 * text (the stream form is u32 0 then the text), the
 * namespace it owns, and virtual evaluation. The formula language installs a factory so that every
 * formula the data model makes is of its kind; without one a formula evaluates to the empty value.
 * Formulas are copied with Clone and deleted through the virtual destructor.
 */
class zo_MFormula {
public:
    using Factory = std::function<std::unique_ptr<zo_MFormula>(std::unique_ptr<zo_MNamespace>)>;

    explicit zo_MFormula(std::unique_ptr<zo_MNamespace> iNamespace = nullptr);
    /** Copies the text; an owned namespace is cloned. */
    zo_MFormula(const zo_MFormula& iOther);
    zo_MFormula& operator=(const zo_MFormula&) = delete;
    virtual ~zo_MFormula();

    /** A new formula of the installed kind (or this base), owning the namespace given. */
    [[nodiscard]] static std::unique_ptr<zo_MFormula>
    New(std::unique_ptr<zo_MNamespace> iNamespace = nullptr);
    /** Installs the factory New uses; an empty function restores the base kind. */
    static void SetFactory(Factory iFactory);

    /** A deep copy of the same kind; the caller owns it. */
    [[nodiscard]] virtual std::unique_ptr<zo_MFormula> Clone() const;
    /** Resolves names in the namespace from now on and owns it. */
    virtual void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace);
    [[nodiscard]] virtual zo_MNamespace* GetNamespace() const { return mNamespace.get(); }

    [[nodiscard]] virtual bool IsEmpty() const { return mText.IsEmpty(); }
    virtual void Clear();
    virtual void Check() {}
    /** Compiles again, resolving its names afresh, before the next evaluation (this base: nothing). */
    virtual void MarkChanged() {}
    [[nodiscard]] virtual bool HasAggregate() { return false; }
    /** A name the formula reads, and whether it is read within the arguments of an aggregate. */
    struct SNameRead {
        zan_CString mName;
        bool mInAggregate = false;
    };
    /**
     * Appends every name the formula reads: true; false, with nothing appended, when the formula cannot
     * tell (this base), and then every name counts as read, also within an aggregate.
     */
    [[nodiscard]] virtual bool GetNamesRead(std::vector<SNameRead>& /*oNames*/) { return false; }
    virtual void InvalidateCachedResults() {}
    /** Evaluates for the case as the namespace numbers it; may throw. */
    virtual void Evaluate(zo_CAttributeValue& oValue, int32_t iCaseIndex);
    /**
     * The values for the cases iFirstCase .. iFirstCase + iCount - 1, the same as one Evaluate per case
     * (this base runs exactly that); may throw.
     */
    virtual void EvaluateBlock(int32_t iFirstCase, int32_t iCount, zo_CAttributeValue* oValues);
    /**
     * The values of the cases iFirstCase .. iFirstCase + iCount - 1 as doubles, where the formula runs over
     * blocks: true, with oNumbers[k] the number Evaluate gives case iFirstCase + k when that is a plain
     * double (no integer, error or extra word), and NaN for every other case; false, with nothing written,
     * otherwise (this base always). oNaNFree is set only where no number written is a NaN (it may be clear
     * where none is). With oCopy, the numbers are also written there when true is answered, bypassing the
     * cache where the machine allows. May throw.
     */
    [[nodiscard]] virtual bool EvaluatePlainNumbers(int32_t /*iFirstCase*/, int32_t /*iCount*/,
                                                    double* /*oNumbers*/, bool& oNaNFree, double* /*oCopy*/) {
        oNaNFree = false;
        return false;
    }
    /**
     * Whether the formula's numbers come from constants and identifiers by arithmetic steps alone, so that
     * computing cases again costs about what reading their kept numbers does (this base: false).
     */
    [[nodiscard]] virtual bool IsPlainArithmetic() { return false; }
    [[nodiscard]] virtual bool CanEvaluate() const { return true; }
    /** True for an empty formula; otherwise only a boolean true result. */
    [[nodiscard]] virtual bool IsTrueFor(int32_t iRootCaseIndex);
    /** IsTrueFor for the cases iFirstCase .. iFirstCase + iCount - 1 into oPassing (1 or 0 each). */
    virtual void IsTrueForBlock(int32_t iFirstCase, int32_t iCount, uint8_t* oPassing);

    /** The text form; empty for an empty formula. */
    [[nodiscard]] virtual zan_CString GetText() const { return mText; }
    virtual void SetText(const zan_CString& iText);
    /** Replaces the content by the text typed as keystrokes (a name becomes that name); the base sets the
     * text. */
    virtual void SetFromKeystrokes(const zan_CString& iText) { SetText(iText); }

    [[nodiscard]] virtual int32_t GetStreamSize() const { return 4 + mText.GetStreamedSize(); }
    virtual void WriteTo(zan_CWriteStream& iStream) const;
    /** Clears the formula and takes the text when the leading word is 0. */
    virtual void ReadFrom(zan_CReadStream& iStream);

private:
    static Factory& PrivFactory();

    zan_CString mText;
    std::unique_ptr<zo_MNamespace> mNamespace;
};
