// The undoable renaming of a typed-in category of a summary table.
#include "zo_CRenameCategoryCommand.h"

#include "zo_CMTSharedLayout.h"

#include "app/collections/zo_MTypedCellStoreOwner.h"
#include "framework/core/zan_MCommandOwner.h"

zo_CRenameCategoryCommand::zo_CRenameCategoryCommand(zan_MCommandOwner* iOwner, zo_CMTSharedLayout* iLayout,
                                                     int32_t iAxis, int32_t iCategory,
                                                     const zan_CString& iName)
    : zan_CCommand(iOwner, 1, true, true), mLayout(iLayout),
      mLayoutAlive(iLayout != nullptr ? iLayout->GetLifeToken() : std::weak_ptr<const char>()), mAxis(iAxis),
      mCategory(iCategory), mName(iName) {
    SetUndoRedoTextFromList(770, 2, 3);
}

zo_CRenameCategoryCommand::~zo_CRenameCategoryCommand() = default;

zo_CMTSharedLayout* zo_CRenameCategoryCommand::PrivLayout() {
    if (mLayoutAlive.expired()) {
        auto* owner = dynamic_cast<zo_MTypedCellStoreOwner*>(GetOwner());
        mLayout = owner != nullptr ? dynamic_cast<zo_CMTSharedLayout*>(owner->FindTypedCellStore()) : nullptr;
        mLayoutAlive = mLayout != nullptr ? mLayout->GetLifeToken() : std::weak_ptr<const char>();
    }
    return mLayout;
}

void zo_CRenameCategoryCommand::DoIt() {
    zo_CMTSharedLayout* layout = PrivLayout();
    if (layout == nullptr)
        return;
    const zan_CTableCell cell = mAxis == 0 ? zan_CTableCell(mCategory, 1) : zan_CTableCell(1, mCategory);
    zan_CString current;
    layout->GetHeaderCellText(mAxis, cell, current);
    layout->SetCategoryName(mAxis, mCategory, mName);
    mName = current;
}
