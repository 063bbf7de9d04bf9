// The formula object: editor expression, text form and compiled program of one formula.
#pragma once

#include "app/formula/namespaces/zo_CNamespace.h"

#include "app/data/zo_MFormula.h"

#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class zo_CExpressionHolder;
class zo_CNamespace;
struct ME_Node;
struct ME_Program;

/**
 * The one object through which the system holds a formula. The editor expression is the master form;
 * the text form is written to streams; the program is compiled lazily against the namespace, at most
 * once per change (and again when another formula recompiled a shared namespace). Evaluate never
 * throws: failures of the run are error values. Renames sent by the namespace ('IdNC') rename the
 * identifiers of the expression without recompiling; while the program is current, a rename of one table
 * entry renames only the identifiers compiled to it, so that two entries of the same name stay apart.
 */
class zo_CFormula : public zo_MFormula, public zan_MReceiver {
public:
    /** An empty formula owning the namespace (which may be null). */
    explicit zo_CFormula(zo_CNamespace* iNamespace = nullptr);
    /** A deep copy of the expression; an owned namespace is cloned, a shared one shared. */
    zo_CFormula(const zo_CFormula& iOther);
    zo_CFormula& operator=(const zo_CFormula& iOther);
    ~zo_CFormula() override;

    /** Installs the factory through which the data model makes its formulas of this kind. */
    static void InstallAsDataModelFormula();

    [[nodiscard]] std::unique_ptr<zo_MFormula> Clone() const override;

    // Namespace.
    void SetNamespace(zo_CNamespace* iNamespace, bool iOwned);
    /** Owns the namespace from now on; one that is not a formula namespace is deleted and none is set. */
    void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) override;
    void SetNamespaceFrom(const zo_CFormula& iOther);
    [[nodiscard]] zo_CNamespace* GetNamespace() const override { return mNamespace; }
    [[nodiscard]] bool OwnsNamespace() const { return mOwnsNamespace; }
    /** The document key of the namespace, 0 without one. */
    [[nodiscard]] uint32_t GetNamespaceData() const;

    // Expression and text.
    [[nodiscard]] zo_CExpressionHolder& GetExpression() const { return *mExpression; }
    void CopyExpressionFrom(const zo_CFormula& iOther);
    [[nodiscard]] bool IsEmpty() const override;
    void Clear() override;
    void MarkChanged() override { mNeedsCompile = true; }
    [[nodiscard]] bool NeedsCompile() const { return mNeedsCompile; }
    /** Parses the text form; a text that does not parse gives an empty formula. */
    void SetText(const zan_CString& iText) override;
    /** Clears the formula and types the text's characters into it as keystrokes (ME_HandleKey). */
    void SetFromKeystrokes(const zan_CString& iText) override;
    /** SetFromKeystrokes with the item of the string list; a missing item gives an empty formula. */
    void SetFromListItem(int32_t iList, int32_t iItem);
    /** The text form; empty for an empty formula. */
    [[nodiscard]] zan_CString GetText() const override;
    void GetTextString(zan_CString& oText) const { oText = GetText(); }
    /** Replaces every empty placeholder of a non-empty formula by an identifier of that name. */
    void FillPlaceholders(const zan_CString& iName);

    // Checking, compiling and evaluating.
    void Check() override;
    /** Whether Check has nothing to do: compiled since the last change, against the namespace's current
        names. */
    [[nodiscard]] bool IsChecked() const {
        return !mNeedsCompile && mProgram &&
               (!mNamespace || mNamespace->GetGeneration() == mCompiledGeneration);
    }
    void Compile();
    /** True when the expression gives one value for the whole collection (the editor's check passed). */
    [[nodiscard]] bool IsValid();
    /** Whether it uses an aggregate, itself or through a formula attribute it reads. */
    [[nodiscard]] bool HasAggregate() override;
    [[nodiscard]] bool GetNamesRead(std::vector<SNameRead>& oNames) override;
    /** The value for the case (-1 for none); never throws. */
    void Evaluate(zo_CAttributeValue& oValue, int32_t iCaseIndex) override;
    /** The values for a run of cases, the same as one Evaluate per case. */
    void EvaluateBlock(int32_t iFirstCase, int32_t iCount, zo_CAttributeValue* oValues) override;
    bool EvaluatePlainNumbers(int32_t iFirstCase, int32_t iCount, double* oNumbers, bool& oNaNFree,
                              double* oCopy) override;
    bool IsPlainArithmetic() override;
    /** EvaluateAsDouble for a run of cases. */
    void EvaluateNumbers(int32_t iFirstCase, int32_t iCount, double* oNumbers);
    /** The number, or NaN when the value is not one. */
    [[nodiscard]] double EvaluateAsDouble(int32_t iCaseIndex);
    [[nodiscard]] bool IsTrueFor(int32_t iCaseIndex) override;
    /** IsTrueFor for a run of cases, through EvaluateBlock. */
    void IsTrueForBlock(int32_t iFirstCase, int32_t iCount, uint8_t* oPassing) override;
    [[nodiscard]] virtual bool AlwaysTrue() const { return true; }
    void InvalidateCachedResults() override;
    /** How many times this formula compiled. */
    [[nodiscard]] int32_t GetCompileCount() const { return mCompileCount; }
    [[nodiscard]] const ME_Program* GetProgram() const { return mProgram.get(); }

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetStreamSize() const override;
    void WriteTo(zan_CWriteStream& iStream) const override;
    /** Clears, then takes the text when the kind word is 0; any other word drops the text. A text that does
     * not parse (nested deeper than ME_kMaxTextDepth, say) leaves the formula empty and is noted as a loss
     * to the partial-read scope. */
    void ReadFrom(zan_CReadStream& iStream) override;

private:
    void PrivNewExpression();
    /** SetText; false when a text that is not empty gave no tree. */
    bool PrivSetText(const zan_CString& iText);
    /** Whether the text gave a tree. */
    bool PrivParseText(const zan_CString& iText);
    void PrivReleaseProgram();
    /** Notes the table entry that each identifier of the tree was compiled to. */
    void PrivNoteIdentifierEntries();
    /** Renames the identifiers named iOld that were compiled to the entry; false (nothing renamed) when the
     * program is not current or the tree is not the one compiled. */
    bool PrivRenameEntry(int32_t iEntry, const char* iOld, const char* iNew);
    void PrivReleaseExpression();
    void PrivReleaseAll();

    zo_CNamespace* mNamespace = nullptr;
    bool mOwnsNamespace = false;
    bool mNeedsCompile = true;
    bool mHasSummaryAggregate = false;
    bool mHasCaseAggregate = false;
    bool mCheckingAggregate = false;
    bool mNamesResolved = false;
    std::unique_ptr<zo_CExpressionHolder> mExpression;
    std::unique_ptr<ME_Program> mProgram;
    /** Each unquoted identifier node of the compiled tree, in preorder, with its entry index (-1: none). */
    std::vector<std::pair<const ME_Node*, int32_t>> mIdentifierEntries;
    uint64_t mCompiledGeneration = 0;
    int32_t mCompileCount = 0;
};
