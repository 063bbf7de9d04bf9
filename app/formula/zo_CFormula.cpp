// The formula object: editor expression, text form and compiled program of one formula.
#include "zo_CFormula.h"

#include "ME_VeltraInterface.h"
#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/namespaces/zo_CDataElement.h"
#include "zo_CExpressionHolder.h"
#include "app/formula/functions/zo_CFormulaFunction.h"
#include "app/formula/namespaces/zo_CNamespace.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/formula/evaluation/zo_RunFormula.h"
#include "app/formula/evaluation/zo_UValue.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ErrorValues.h"
#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Compile.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_ElementInfo.h"
#include "app/formula_editor_library/ME_ExpressionChecks.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_Node.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include "framework/core/zan_CPartialReadScope.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <bit>
#include <new>
#include <string>
#include <vector>

namespace {

// Keeps one formula as an editor tree, converts it to and from text, and compiles it against a
// namespace into a program. Evaluation goes through Check, which compiles again only when the last
// check no longer holds, and then runs the program over one case or a block. EvaluateBlock,
// EvaluateNumbers and IsTrueForBlock fall back to single cases when a block run throws, so that a
// failure lands on its own case. The program and the noted identifier entries depend on both
// namespace and tree, so they are released before either goes away.
zan_MNotifier* NotifierOf(zo_CNamespace* iNamespace) { return iNamespace ? iNamespace->AsNotifier() : nullptr; }

// A failure travels as a number holding an error value; callers receive it like any other result.
void SetFailure(zo_CAttributeValue& oValue, double iError)
{
    oValue.Clear();
    oValue.SetDouble(iError);
}

} // namespace

// Takes ownership of the namespace, which may be null; the formula then compiles against none.
zo_CFormula::zo_CFormula(zo_CNamespace* iNamespace)
{
    PrivNewExpression();
    SetNamespace(iNamespace, true);
}

zo_CFormula::zo_CFormula(const zo_CFormula& iOther) : zo_MFormula(), zan_MReceiver()
{
    // The copy below is made before the holder's constructor runs, so the library cannot be left
    // for that constructor to start.
    zo_CExpressionHolder::StartLibrary();
    mExpression = std::make_unique<zo_CExpressionHolder>(ME_CopyExpression(iOther.mExpression->GetEditor()));
    SetNamespaceFrom(iOther);
}

zo_CFormula& zo_CFormula::operator=(const zo_CFormula& iOther)
{
    if (this != &iOther) {
        CopyExpressionFrom(iOther);
        SetNamespaceFrom(iOther);
    }
    return *this;
}

zo_CFormula::~zo_CFormula()
{
    // Releasing the program calls the namespace's Clear, so this must come before the namespace is
    // deleted.
    PrivReleaseAll();
    if (zan_MNotifier* notifier = NotifierOf(mNamespace))
        StopListeningTo(notifier, zo_kIdentifierRenamedCode);
    if (mOwnsNamespace)
        delete mNamespace;
}

void zo_CFormula::InstallAsDataModelFormula()
{
    zo_MFormula::SetFactory([](std::unique_ptr<zo_MNamespace> iNamespace) -> std::unique_ptr<zo_MFormula> {
        auto formula = std::make_unique<zo_CFormula>();
        if (iNamespace)
            formula->AdoptNamespace(std::move(iNamespace));
        return formula;
    });
}

std::unique_ptr<zo_MFormula> zo_CFormula::Clone() const { return std::make_unique<zo_CFormula>(*this); }

void zo_CFormula::SetNamespace(zo_CNamespace* iNamespace, bool iOwned)
{
    if (mNamespace && iNamespace != mNamespace) {
        // The program's indices belong to the old namespace.
        PrivReleaseProgram();
        if (zan_MNotifier* notifier = NotifierOf(mNamespace))
            StopListeningTo(notifier, zo_kIdentifierRenamedCode);
        if (mOwnsNamespace)
            delete mNamespace;
    } else if (mNamespace) {
        // The same namespace set again is not deleted. Listening stops only so that it can start
        // afresh below, and the one thing that may change is who owns it.
        if (zan_MNotifier* notifier = NotifierOf(mNamespace))
            StopListeningTo(notifier, zo_kIdentifierRenamedCode);
    }
    mNamespace = iNamespace;
    mOwnsNamespace = iNamespace && iOwned;
    if (zan_MNotifier* notifier = NotifierOf(mNamespace))
        ListenTo(notifier, zo_kIdentifierRenamedCode);
    MarkChanged();
}

void zo_CFormula::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace)
{
    // Ownership leaves the pointer only when the cast succeeds. A namespace of another kind is
    // freed on return, and the formula is left with none.
    auto* space = dynamic_cast<zo_CNamespace*>(iNamespace.get());
    if (space)
        (void)iNamespace.release();
    SetNamespace(space, true);
}

void zo_CFormula::SetNamespaceFrom(const zo_CFormula& iOther)
{
    // An owned namespace is cloned, so that each formula deletes its own. One that is not owned is
    // shared and has to outlive both formulas.
    if (iOther.mOwnsNamespace && iOther.mNamespace)
        SetNamespace(iOther.mNamespace->Clone(), true);
    else
        SetNamespace(iOther.mNamespace, false);
}

uint32_t zo_CFormula::GetNamespaceData() const { return mNamespace ? mNamespace->GetDocumentKey() : 0; }

// An expression already in place must be released first: the holder does not free its editor
// record, PrivReleaseExpression does.
void zo_CFormula::PrivNewExpression()
{
    zo_CExpressionHolder::StartLibrary();
    mExpression = std::make_unique<zo_CExpressionHolder>(ME_BeginEditing(0, 0, 0, 0));
}

void zo_CFormula::CopyExpressionFrom(const zo_CFormula& iOther)
{
    // Copying from itself would free the tree before reading it.
    if (this == &iOther)
        return;
    PrivReleaseAll();
    mExpression = std::make_unique<zo_CExpressionHolder>(ME_CopyExpression(iOther.mExpression->GetEditor()));
    MarkChanged();
}

bool zo_CFormula::IsEmpty() const
{
    const ME_Node* root = mExpression->GetEditor()->root;
    // A lone prompt without children counts as empty, as does a missing root.
    return !root || (root->kind == ME_KIND_prompt && root->count == 0);
}

void zo_CFormula::Clear()
{
    PrivReleaseAll();
    PrivNewExpression();
    MarkChanged();
}

void zo_CFormula::SetText(const zan_CString& iText)
{
    (void)PrivSetText(iText);
}

// Returns true for empty text, which just clears the formula. When the text does not parse, the
// result is false and the fresh expression stays in place.
bool zo_CFormula::PrivSetText(const zan_CString& iText)
{
    Clear();
    bool parsed = true;
    if (!iText.IsEmpty()) {
        parsed = PrivParseText(iText);
        // The caret goes after the whole expression.
        zo_CCurrentFormulaScope current(*this);
        ME_SetCaret(mExpression->GetEditor()->root, 3);
    }
    MarkChanged();
    return parsed;
}

bool zo_CFormula::PrivParseText(const zan_CString& iText)
{
    PrivReleaseExpression();
    PrivNewExpression();
    ME_Node* root = ME_ParseText(iText.View());
    if (root != nullptr) {
        ME_Editor* editor = mExpression->GetEditor();
        // The old root is freed, so each editor pointer that may refer into it has to move to the
        // new one.
        ME_FreeNode(editor->root);
        editor->root = root;
        editor->changedFrom = root;
        editor->layoutRoot = root;
        editor->current = root;
    }
    PrivReleaseProgram();
    mNeedsCompile = true;
    return root != nullptr;
}

void zo_CFormula::SetFromKeystrokes(const zan_CString& iText)
{
    Clear();
    {
        // ME_HandleKey is given no editor, so this formula has to be the current one while the
        // characters are typed; the inner block ends that before the program is released.
        zo_CCurrentFormulaScope current(*this);
        for (char character : iText.View())
            (void)ME_HandleKey(character, 0);
    }
    PrivReleaseProgram();
    MarkChanged();
}

void zo_CFormula::SetFromListItem(int32_t iList, int32_t iItem)
{
    zan_CString text;
    (void)zan_CStringList(iList).TryGetItem(iItem, text);
    SetFromKeystrokes(text);
}

zan_CString zo_CFormula::GetText() const
{
    // Gives empty text instead of the written form of a lone prompt, so that an empty formula
    // reads back as empty.
    if (IsEmpty())
        return {};
    std::string text;
    ME_WriteTextTo(text, mExpression->GetEditor()->root);
    return zan_CString(text);
}

void zo_CFormula::FillPlaceholders(const zan_CString& iName)
{
    // An empty formula is one placeholder: filled, it would read the attribute itself.
    if (iName.IsEmpty() || IsEmpty())
        return;
    // Marked as changed only when a placeholder was really filled; otherwise the compiled program
    // remains usable.
    if (ME_FillPlaceholders(mExpression->GetEditor()->root, iName.ToStdString().c_str()) > 0)
        MarkChanged();
}

void zo_CFormula::Check()
{
    if (IsChecked())
        return;
    Compile();
    const ME_Node* root = mExpression->GetEditor()->root;
    int perCase = 0;
    // At most one of the two flags is set: a perCase of zero means a summary aggregate, anything
    // else a case aggregate.
    if (ME_ScanAggregates(root, perCase)) {
        mHasSummaryAggregate = perCase == 0;
        mHasCaseAggregate = perCase != 0;
    } else {
        mHasSummaryAggregate = false;
        mHasCaseAggregate = false;
    }
    mNamesResolved = ME_CheckExpression(root, mNamespace);
}

void zo_CFormula::Compile()
{
    // Empties the namespace through the old program before the new compile looks its names up.
    PrivReleaseProgram();
    mProgram = ME_Compile(mExpression->GetEditor()->root, mNamespace);
    // Has to follow ME_Compile, because it searches the namespace entries for the names the
    // compiler looked up.
    PrivNoteIdentifierEntries();
    mNeedsCompile = false;
    // Lets PrivRenameEntry tell whether the namespace has moved on since this compile.
    mCompiledGeneration = mNamespace ? mNamespace->GetGeneration() : 0;
    ++mCompileCount;
}

bool zo_CFormula::IsValid()
{
    Check();
    return mNamesResolved;
}

bool zo_CFormula::HasAggregate()
{
    Check();
    if (mHasSummaryAggregate || mHasCaseAggregate)
        return true;
    // Formula attributes read by this one count with their own aggregates; a cycle of formulas counts once.
    if (!mNamespace || mCheckingAggregate)
        return false;
    // Guards against formulas that read each other: the first asks the second, which asks the
    // first again, and that inner call answers false instead of recursing without end.
    mCheckingAggregate = true;
    const bool reads = mNamespace->ReadsAggregateAttribute();
    mCheckingAggregate = false;
    return reads;
}

// Appends without clearing the list or dropping repeats: x plus the mean of x adds x twice, once
// marked as inside an aggregate and once not.
bool zo_CFormula::GetNamesRead(std::vector<SNameRead>& oNames)
{
    if (IsEmpty())
        return true;
    // Depth first over the tree, each node with whether an aggregate call encloses it.
    std::vector<std::pair<const ME_Node*, bool>> pending{{mExpression->GetEditor()->root, false}};
    while (!pending.empty()) {
        const auto [node, inAggregate] = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        if (node->kind == ME_KIND_string && !node->quoted && !node->name.empty())
            oNames.push_back({zan_CString(node->name), inAggregate});
        // The mark is handed down to the children, so a name deep inside an aggregate's argument
        // still carries it.
        const bool aggregate =
            inAggregate || node->kind == ME_KIND_aggfxn ||
            (node->kind == ME_KIND_customfxn && ME_ClientIsAggregate(node->functionId));
        for (const ME_Node* child : node->children)
            pending.emplace_back(child, aggregate);
    }
    return true;
}

void zo_CFormula::Evaluate(zo_CAttributeValue& oValue, int32_t iCaseIndex)
{
    // Stands outside the try: an exception from compiling reaches the caller, while one from the
    // run becomes an error value.
    Check();
    try {
        // Kept in a local first, so oValue is replaced only once the run has succeeded.
        zo_CAttributeValue result =
            zo_RunFormula(mProgram.get(), mNamespace ? mNamespace->GetData() : nullptr, mNamespace, iCaseIndex);
        oValue = result;
    } catch (const zo_CDataElement::XIncompatibleTypes&) {
        SetFailure(oValue, zo_TypeErrorValue());
    } catch (const zo_CFormulaFunction::XBadArgumentCount&) {
        SetFailure(oValue, zo_ArgCountErrorValue());
    } catch (...) {
        // Failures without a handler of their own become a quiet NaN, written as bits so that its
        // sign and payload are fixed.
        SetFailure(oValue, std::bit_cast<double>(uint64_t{0xFFF8000000000000}));
    }
}

void zo_CFormula::EvaluateBlock(int32_t iFirstCase, int32_t iCount, zo_CAttributeValue* oValues)
{
    Check();
    if (!mProgram) {
        for (int32_t i = 0; i < iCount; ++i)
            Evaluate(oValues[i], iFirstCase + i);
        return;
    }
    try {
        zo_RunFormulaBlock(mProgram.get(), mNamespace ? mNamespace->GetData() : nullptr, mNamespace, iFirstCase,
                           iCount, oValues);
    } catch (...) {
        // Starts again from the first case and overwrites whatever the block run had stored; only
        // the cases that fail by themselves end up as errors.
        for (int32_t i = 0; i < iCount; ++i)
            Evaluate(oValues[i], iFirstCase + i);
    }
}

bool zo_CFormula::EvaluatePlainNumbers(int32_t iFirstCase, int32_t iCount, double* oNumbers, bool& oNaNFree,
                                       double* oCopy) {
    Check();
    // Set before the program is tested, so the caller reads a definite answer even when nothing
    // runs.
    oNaNFree = false;
    return mProgram && zo_RunFormulaPlainNumbers(mProgram.get(), mNamespace, iFirstCase, iCount, oNumbers,
                                                 true, &oNaNFree, oCopy);
}

bool zo_CFormula::IsPlainArithmetic() {
    // A formula that fails to compile is no plain arithmetic; its cases show the failure as they are read.
    try {
        Check();
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the formula, so it is passed on; this handler
        // must stand before the general one.
        throw;
    } catch (...) {
        return false;
    }
    return zo_IsPlainArithmetic(mProgram.get());
}

void zo_CFormula::EvaluateNumbers(int32_t iFirstCase, int32_t iCount, double* oNumbers)
{
    Check();
    try {
        zo_RunFormulaNumbers(mProgram.get(), mNamespace ? mNamespace->GetData() : nullptr, mNamespace, iFirstCase,
                             iCount, oNumbers);
    } catch (...) {
        // The same fallback as in EvaluateBlock, with each case read as a double.
        for (int32_t i = 0; i < iCount; ++i)
            oNumbers[i] = EvaluateAsDouble(iFirstCase + i);
    }
}

double zo_CFormula::EvaluateAsDouble(int32_t iCaseIndex)
{
    zo_CAttributeValue value;
    Evaluate(value, iCaseIndex);
    double number = 0;
    zo_UValue::GetDoubleChecked(value, number);
    return number;
}

bool zo_CFormula::IsTrueFor(int32_t iCaseIndex)
{
    // No formula means no condition, so every case passes.
    if (IsEmpty())
        return true;
    zo_CAttributeValue value;
    Evaluate(value, iCaseIndex);
    // Only a Boolean true passes. A number, a missing value or an error does not, so a formula
    // that gives 1 rejects the case.
    return value.IsBoolean() && value.GetBoolean();
}

void zo_CFormula::IsTrueForBlock(int32_t iFirstCase, int32_t iCount, uint8_t* oPassing)
{
    if (IsEmpty()) {
        std::fill(oPassing, oPassing + iCount, uint8_t{1});
        return;
    }
    Check();
    if (mProgram && iCount > 0) {
        try {
            zo_RunFormulaPassing(mProgram.get(), mNamespace ? mNamespace->GetData() : nullptr, mNamespace,
                                 iFirstCase, iCount, oPassing);
            return;
        } catch (...) {
            // Case by case below, each failure becoming that case's error value.
        }
    }
    // Also serves when there is no program, and fills the whole block anew after a failed run.
    for (int32_t i = 0; i < iCount; ++i)
        oPassing[i] = IsTrueFor(iFirstCase + i);
}

void zo_CFormula::InvalidateCachedResults()
{
    if (mNamespace)
        mNamespace->InvalidateResults();
}

void zo_CFormula::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (ioNotification.GetCode() != zo_kIdentifierRenamedCode)
        return;
    auto* rename = dynamic_cast<zo_CNamespaceNotification*>(&ioNotification);
    if (!rename || !rename->mOldName || !rename->mNewName)
        return;
    // The entry index limits the rename to the identifiers bound to that entry. If the noted
    // entries no longer fit the tree, each identifier of the old name is renamed instead.
    if (!PrivRenameEntry(rename->mIndex, rename->mOldName, rename->mNewName))
        mExpression->RenameIdentifier(rename->mOldName, rename->mNewName);
}

// The 4 bytes are the kind word that WriteTo puts before the text; the two have to change
// together.
int32_t zo_CFormula::GetStreamSize() const { return 4 + GetText().GetStreamedSize(); }

void zo_CFormula::WriteTo(zan_CWriteStream& iStream) const
{
    iStream.WriteUInt32(0);
    GetText().WriteTo(iStream);
}

void zo_CFormula::ReadFrom(zan_CReadStream& iStream)
{
    Clear();
    const uint32_t kind = iStream.ReadUInt32();
    zan_CString text;
    // The text is read whatever the kind, which leaves the stream just past it. A kind other than
    // 0 leaves the formula cleared, and text that does not parse is noted as a loss.
    text.ReadFrom(iStream);
    if (kind == 0 && !PrivSetText(text))
        zan_CPartialReadScope::NoteLoss();
}

void zo_CFormula::PrivReleaseProgram()
{
    // The namespace is cleared only if a program was compiled against it.
    if (mNamespace && mProgram)
        mNamespace->Clear();
    mProgram.reset();
    mIdentifierEntries.clear();
}

void zo_CFormula::PrivNoteIdentifierEntries()
{
    mIdentifierEntries.clear();
    if (!mNamespace || !mProgram)
        return;
    const ME_Node* root = mExpression->GetEditor()->root;
    for (const ME_Node* node = root; node; node = ME_NextInPreorder(node, root)) {
        if (node->kind != ME_KIND_string || node->quoted)
            continue;
        // The compiler looked every name up ignoring case, so at most one entry bears it.
        const zan_CString name(node->name);
        int32_t entry = -1;
        for (int32_t i = 0; i < mNamespace->GetCount() && entry < 0; ++i)
            if (zan_EqualNoCase(mNamespace->GetIdentifier(i).GetName(), name))
                entry = i;
        // A name without an entry is noted too, with -1, so the list has one item for each
        // unquoted string node in preorder, as PrivRenameEntry expects.
        mIdentifierEntries.emplace_back(node, entry);
    }
}

bool zo_CFormula::PrivRenameEntry(int32_t iEntry, const char* iOld, const char* iNew)
{
    if (iEntry < 0 || mNeedsCompile || !mProgram || !mNamespace ||
        mNamespace->GetGeneration() != mCompiledGeneration)
        return false;
    ME_Editor* editor = mExpression->GetEditor();
    ME_Node* root = editor->root;
    // Nodes are collected first and renamed only after the whole tree has matched, so a false
    // return leaves it untouched for the rename by name.
    std::vector<ME_Node*> renamed;
    size_t next = 0;
    for (ME_Node* node = root; node; node = ME_NextInPreorder(node, root)) {
        if (node->kind != ME_KIND_string || node->quoted)
            continue;
        // Tree and list are walked in step; a node added, replaced or moved since the compile
        // shows up here as a different pointer.
        if (next >= mIdentifierEntries.size() || mIdentifierEntries[next].first != node)
            return false;
        // The spelling must match exactly: with x as the old name, a node written X is bound to
        // the same entry but keeps its text.
        if (mIdentifierEntries[next].second == iEntry && node->name == iOld)
            renamed.push_back(node);
        ++next;
    }
    // Entries left over mean that the tree has lost identifiers since the compile.
    if (next != mIdentifierEntries.size())
        return false;
    for (ME_Node* node : renamed)
        node->name.assign(iNew);
    // A caret outside the tree is renamed by name, as the holder does.
    const ME_Node* top = editor->current;
    while (top && top->parent)
        top = top->parent;
    if (editor->current && top != root)
        ME_RenameIdentifiers(editor->current, iOld, iNew);
    return true;
}

void zo_CFormula::PrivReleaseExpression()
{
    if (mExpression) {
        ME_Editor* editor = mExpression->GetEditor();
        // The library must not keep an editor as current once ME_EndEditing has ended it.
        if (ME_GetCurrentEditor() == editor)
            ME_SetCurrentEditor(nullptr);
        ME_EndEditing(editor);
        mExpression.reset();
    }
}

void zo_CFormula::PrivReleaseAll()
{
    // The identifier entries point at nodes of the tree, so they are dropped with the program
    // before the tree is freed.
    PrivReleaseProgram();
    PrivReleaseExpression();
}
