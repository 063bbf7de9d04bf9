// zo_CImportCasesCommand: the one undoable action through which imported text reaches a collection.
#include "zo_CImportCasesCommand.h"

#include "zo_CImportResults.h"

#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_DataCodes.h"
#include "app/data/zo_MFormula.h"
#include "app/data/appearance/zo_UDisplaySetup.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CCursor.h"

#include <algorithm>

namespace {

constexpr int32_t kTextList = 580;

// Slot of the caption in mSavedFormulas. It has to match the index that FindDisplayMember maps to
// the caption, because DoIt and UndoIt test this slot to decide whether the caption is theirs to
// set or clear.
constexpr int32_t kCaption = 4;

/// The display sub-attribute of the index: origin x and y, picture width and height, caption.
bool FindDisplayMember(zo_CCollectionAppearances& ioAppearances, int32_t iIndex, zo_CAttributeReference& oReference) {
    // Any index outside 0 to 3 yields the caption, so the loops up to kDisplayFormulaCount reach
    // it with 4. Another display member needs a case of its own as well as a larger count.
    switch (iIndex) {
    case 0:
        return ioAppearances.FindOriginX(oReference);
    case 1:
        return ioAppearances.FindOriginY(oReference);
    case 2:
        return ioAppearances.FindPictureWidth(oReference);
    case 3:
        return ioAppearances.FindPictureHeight(oReference);
    default:
        return ioAppearances.FindCaptionText(oReference);
    }
}

std::vector<zan_CString> AttributeNames(zo_CCollection& ioCollection) {
    std::vector<zan_CString> names;
    std::unique_ptr<zo_CAttributeIterator> iterator = ioCollection.NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool more = iterator->First(reference); more; more = iterator->Next(reference))
        names.push_back(reference.Name());
    return names;
}

// The comment is looked up by name on the collection's thing. False means there is no such
// attribute, and callers then leave the comment alone.
bool FindComment(zo_CCollection& ioCollection, zo_CAttributeReference& oReference) {
    return ioCollection.GetThing()->FindAttribute(zan_CString("Comment"), oReference, false);
}

} // namespace

// Both flags are worked out while iResults still owns the results: the base class is initialized
// before mResults takes the pointer over. The body then records the state that undo needs, so it
// has to run before anything is applied.
zo_CImportCasesCommand::zo_CImportCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                               std::unique_ptr<zo_CImportResults> iResults)
    : zan_CCommand(iOwner, 1, PrivHasChanges(iResults.get()), PrivHasChanges(iResults.get())),
      mCollection(ioCollection), mResults(std::move(iResults)) {
    SetUndoRedoTextFromList(kTextList, 2, 3);
    // Null results become empty ones, so the other methods can use mResults without a check.
    if (!mResults)
        mResults = std::make_unique<zo_CImportResults>();
    mOldAttributeNames = AttributeNames(mCollection);
    // A replace deletes the old cases, so a full copy is held. An append needs only the count,
    // since undo treats the cases from that index on as the imported ones.
    if (PrivReplaceMode())
        mOldCases = std::make_unique<zo_CCollectionCases>(mCollection.GetCases());
    else
        mOldCaseCount = mCollection.GetCaseCount();
    // The count is taken now because DoIt moves the cases out of the results, which can then no
    // longer supply it.
    if (mResults->HasCases()) {
        mImportedCaseCount = mResults->GetCases()->GetCaseCount();
    }
    // mKeepName turns false only here, for a collection whose name has the default form; a name in
    // any other form survives the import.
    if (mResults->HasName()) {
        mCollection.GetName(mOldName);
        mKeepName = !IsDefaultName(mOldName);
    }
    // With no comment attribute or a value that is not a string, mOldComment stays empty and undo
    // clears the comment.
    if (mResults->HasComment()) {
        zo_CAttributeReference comment;
        if (FindComment(mCollection, comment)) {
            zo_CAttributeValue value;
            mCollection.GetThing()->GetValue(comment, value);
            if (value.IsString())
                value.GetText(mOldComment);
        }
    }
    PrivSaveDisplayFormulas();
}

// The replace flag counts as a change even without cases, since such a do still deletes the
// collection's attributes.
bool zo_CImportCasesCommand::PrivHasChanges(const zo_CImportResults* iResults) {
    // Nothing to apply: Post runs the command once and records nothing.
    return iResults != nullptr && (iResults->GetReplaceCases() || iResults->HasCases() || iResults->HasName() ||
                                   iResults->HasComment());
}

zo_CImportCasesCommand::~zo_CImportCasesCommand() = default;

bool zo_CImportCasesCommand::PrivReplaceMode() const {
    return mResults->GetReplaceCases();
}

bool zo_CImportCasesCommand::IsDefaultName(const zan_CString& iName) {
    const std::string_view name = iName.View();
    constexpr std::string_view kPrefix = "Collection ";
    // The length test also rejects the bare prefix, for which all_of would be true over an empty
    // range. "Collection 12" passes; "Collection " and "Collection 1a" do not.
    if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix)
        return false;
    return std::all_of(name.begin() + kPrefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps clones, so the formulas outlive changes to the collection. A member that is not found, or
// has no formula or an empty one, leaves its slot null, meaning there is nothing to restore.
void zo_CImportCasesCommand::PrivSaveDisplayFormulas() {
    zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
    for (int32_t i = 0; i < kDisplayFormulaCount; ++i) {
        zo_CAttributeReference reference;
        if (FindDisplayMember(appearances, i, reference) && mCollection.HasAttributeFormula(reference)) {
            const zo_MFormula* formula = mCollection.GetAttributeFormula(reference);
            if (formula != nullptr && !formula->IsEmpty())
                mSavedFormulas[i] = formula->Clone();
        }
    }
}

void zo_CImportCasesCommand::PrivRestoreDisplayFormulas() {
    zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
    for (int32_t i = 0; i < kDisplayFormulaCount; ++i) {
        zo_CAttributeReference reference;
        // The member is looked up afresh, since a replace has rebuilt the attributes. A clone is
        // handed over so that the saved formula remains for a later redo.
        if (mSavedFormulas[i] && FindDisplayMember(appearances, i, reference))
            mCollection.SetAttributeFormula(reference, mSavedFormulas[i]->Clone());
    }
}

void zo_CImportCasesCommand::PrivSetComment(const zan_CString& iText) {
    zo_CAttributeReference comment;
    if (!FindComment(mCollection, comment))
        return;
    // For an empty text the value stays as constructed instead of holding an empty string.
    zo_CAttributeValue value;
    if (!iText.IsEmpty())
        value.SetText(iText);
    mCollection.GetThing()->SetValue(comment, value);
}

void zo_CImportCasesCommand::PrivAnnounceLostAttributes() {
    // The replace is announced as a whole; the old attributes the new cases do not bring back are
    // announced one by one too, so that whatever shows them keeps its state for the undo.
    if (!mCollection.AreNotificationsOn())
        return;
    // This relies on the new cases being in place already. With old attributes Height and Weight
    // and new cases that bring only Height, just Weight is announced.
    for (const zan_CString& name : mOldAttributeNames) {
        zo_CAttributeReference found;
        if (!mCollection.FindAttribute(name, found, false))
            mCollection.NotifyCaseDataAttribute(zo_kAttributeRemoved, zo_CAttributeReference(name));
    }
}

// Serves redo as well, which works because UndoIt has put the imported cases back into the
// results. The saved names, cases and formulas are only read here, so do and undo can alternate.
void zo_CImportCasesCommand::DoIt() {
    zan_GetWaitCursor().Set();
    // Everything that can fail is built before the collection changes.
    // The results' cases move in; undo copies them back out of the collection for the next do.
    std::unique_ptr<zo_CCollectionCases> cases;
    if (mResults->HasCases())
        cases = mResults->TakeCases();
    const zan_CNotifierBracketGuard bracket(mCollection);
    if (!mKeepName && mResults->HasName())
        mCollection.SetName(*mResults->GetName());
    if (mResults->HasComment())
        PrivSetComment(*mResults->GetComment());
    // The old attributes go and the case display is set up again before the new cases arrive; the
    // saved display formulas can be put back only after that.
    if (PrivReplaceMode()) {
        mCollection.DeleteAllAttributes();
        zo_SetUpCaseDisplay(mCollection.GetCases());
    }
    if (cases) {
        (void)mCollection.AbsorbCasesAndPlace(std::move(cases), true);
        PrivRestoreDisplayFormulas();
        // The first attribute becomes the caption only when the collection had no caption formula
        // of its own.
        if (!mSavedFormulas[kCaption])
            mCollection.GetAppearances().UseFirstAttributeAsCaption();
    }
    if (PrivReplaceMode()) {
        PrivAnnounceLostAttributes();
    } else {
        // Rebuilt on each do as the names present now but not before. With A and B before and A, B
        // and C after, the list is C, and undo deletes only that.
        mMadeAttributeNames.clear();
        for (const zan_CString& name : AttributeNames(mCollection))
            if (std::find(mOldAttributeNames.begin(), mOldAttributeNames.end(), name) == mOldAttributeNames.end())
                mMadeAttributeNames.push_back(name);
    }
}

void zo_CImportCasesCommand::UndoIt() {
    zan_GetWaitCursor().Set();
    std::unique_ptr<zo_CCollectionCases> old;
    // Undo gives away a copy, so mOldCases stays whole for the next undo. The copy is made before
    // the collection is touched, so a failure here changes nothing.
    if (mOldCases)
        old = std::make_unique<zo_CCollectionCases>(*mOldCases);
    const zan_CNotifierBracketGuard bracket(mCollection);
    if (mResults->HasName())
        mCollection.SetName(mOldName);
    if (mResults->HasComment())
        PrivSetComment(mOldComment);
    // The imported cases must be copied out before the removal below, or redo would have nothing
    // to apply. Results that still hold a case set are left as they are.
    if (!mResults->GetCases() && mImportedCaseCount > 0) {
        auto imported = std::make_unique<zo_CCollectionCases>();
        if (PrivReplaceMode()) {
            imported = std::make_unique<zo_CCollectionCases>(mCollection.GetCases());
        } else {
            zan_CRunSet range;
            // The range includes both ends, hence the minus 1: with 10 old and 3 imported cases it
            // covers 10 to 12.
            range.AddRange(mOldCaseCount, mOldCaseCount + mImportedCaseCount - 1);
            imported->CopyCasesFrom(mCollection.GetCases(), range);
        }
        mResults->SetCases(std::move(imported));
    }
    if (!PrivReplaceMode()) {
        // The count is capped at what lies beyond the old cases: with 10 old, 3 imported and 12
        // cases now, 2 are removed.
        mCollection.RemoveCases(mOldCaseCount, std::min(mImportedCaseCount, mCollection.GetCaseCount() - mOldCaseCount));
        // The attributes are collected first and the iterator released before any is deleted, so
        // no deletion happens under a live iteration.
        std::vector<zo_CAttributeReference> made;
        std::unique_ptr<zo_CAttributeIterator> iterator = mCollection.NewAttributeIterator();
        zo_CAttributeReference reference;
        for (bool more = iterator->First(reference); more; more = iterator->Next(reference))
            if (std::find(mMadeAttributeNames.begin(), mMadeAttributeNames.end(), reference.Name()) !=
                mMadeAttributeNames.end())
                made.push_back(reference);
        iterator.reset();
        for (const zo_CAttributeReference& attribute : made)
            mCollection.DeleteAttribute(attribute);
    } else {
        mCollection.DeleteAllAttributes();
        zo_SetUpCaseDisplay(mCollection.GetCases());
        if (old)
            (void)mCollection.AbsorbCasesAndPlace(std::move(old), false);
    }
    // Without a saved caption formula, the caption in place may be the one the do chose, so it is
    // cleared. The reference found here only shows that the caption exists.
    if (!mSavedFormulas[kCaption]) {
        zo_CAttributeReference caption;
        if (mCollection.GetAppearances().FindCaptionText(caption))
            mCollection.GetAppearances().SetCaptionFormula(nullptr);
    }
}
