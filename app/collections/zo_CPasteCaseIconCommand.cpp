// zo_CPasteCaseIconCommand: a new icon for the selected cases, undoable.
#include "zo_CPasteCaseIconCommand.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSetRunIterator.h"

// Doing and undoing share one walk, PrivApply, which goes through the saved runs case by case and
// asks a function for each case's look. DoIt's function stores the case's present icon and size in
// mPrevious before it returns the new look; UndoIt's function reads them back by the same running
// index. The two match because both walk mCases, the selection as it stood at construction, so
// selecting other cases later does not shift them.
zo_CPasteCaseIconCommand::zo_CPasteCaseIconCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                                   const zan_CIcon& iIcon)
    : zan_CCommand(iOwner, 1, true, true), mCollection(ioCollection), mIcon(iIcon) {
    if (const zan_CRunSet* selection = ioCollection.GetSelection())
        mCases = *selection;
    SetUndoRedoTextFromList(1408, 22, 23);
}

zo_CPasteCaseIconCommand::~zo_CPasteCaseIconCommand() = default;

template <class F> void zo_CPasteCaseIconCommand::PrivApply(F&& iLookOf) {
    zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
    const std::int32_t count = mCollection.GetCaseCount();
    zan_CNotifierBracketGuard bracket(mCollection);
    std::size_t index = 0;
    zan_CRunSetRunIterator runs(mCases);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
        const std::int32_t first = std::max(run.mFirst, 0);
        // Clipped to the cases there are now: a run of 4 from case 3 in a collection of 5 covers
        // cases 3 and 4 and announces (3, 2).
        const std::int32_t end = std::min(run.mFirst + run.mCount, count);
        for (std::int32_t i = first; i < end; ++i) {
            const SLook look = iLookOf(i, index++);
            // The icon brings its own size; the size set after it is the look's.
            appearances.SetCaseIcon(i, look.mIcon);
            appearances.SetCasePictureSize(i, look.mSize);
        }
        if (end > first)
            mCollection.NotifyCaseData(zo_kCaseValuesChanged, first, end - first);
    }
}

void zo_CPasteCaseIconCommand::DoIt() {
    zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
    mPrevious.clear();
    const double size = mIcon.GetPixelSize();
    PrivApply([&](std::int32_t iCase, std::size_t) {
        mPrevious.push_back({appearances.GetCaseIcon(iCase), appearances.GetCasePictureSize(iCase)});
        return SLook{mIcon, {size, size}};
    });
}

void zo_CPasteCaseIconCommand::UndoIt() {
    const double size = mIcon.GetPixelSize();
    PrivApply([&](std::int32_t, std::size_t iIndex) {
        // An index past the saved looks, possible when more cases are in range than at DoIt, falls
        // back to the pasted icon.
        return iIndex < mPrevious.size() ? mPrevious[iIndex] : SLook{mIcon, {size, size}};
    });
}
