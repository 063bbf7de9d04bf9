// zo_CToggleFilterCommand: turns a component's case filter on or off, undoably.
#include "zo_CToggleFilterCommand.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/zan_CComponentFrame.h"

namespace {

constexpr std::int32_t kTextList = 1408;
static_assert(zan_UsesStringItems(kTextList, 2, 5));

} // namespace

zo_CToggleFilterCommand::zo_CToggleFilterCommand(zan_MCommandOwner* iOwner, zo_CCaseDataFilter& ioFilter,
                                                 zo_CFormulaBarView& iBar, bool iNewState)
    : zan_CCommand(iOwner, 1, iNewState != ioFilter.IsFilterEnabled(),
                   iNewState != ioFilter.IsFilterEnabled()),
      mFilter(ioFilter), mOldState(ioFilter.IsFilterEnabled()), mNewState(iNewState) {
    mLink.Set(dynamic_cast<const zan_CComponentFrame*>(iBar.GetSuperView()));
    if (mNewState != mOldState)
        SetUndoRedoTextFromList(kTextList, mNewState ? 2 : 4, mNewState ? 3 : 5);
}

zo_CToggleFilterCommand::~zo_CToggleFilterCommand() = default;

void zo_CToggleFilterCommand::PrivApply(bool iState) {
    if (zan_CComponentFrame* frame = mLink.FindFrame(); frame != nullptr && frame->IsCollapsedPending())
        frame->Expand(zan_SPoint(300.0, 250.0));
    mFilter.SetFilterEnabled(iState);
}

void zo_CToggleFilterCommand::DoIt() {
    PrivApply(mNewState);
}

void zo_CToggleFilterCommand::UndoIt() {
    PrivApply(mOldState);
}

void zo_CToggleFilterCommand::RedoIt() {
    PrivApply(mNewState);
}
