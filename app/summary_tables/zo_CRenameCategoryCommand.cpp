// The undoable renaming of a typed-in category of a summary table.
#include "zo_CRenameCategoryCommand.h"

#include "zo_CMTSharedLayout.h"

// Exchanges a category's label with the name held here. The layout is looked up on each run, and
// mName then holds the label that the next run puts back.
zo_CRenameCategoryCommand::zo_CRenameCategoryCommand(zan_MCommandOwner* iOwner, zo_CMTSharedLayout* iLayout,
                                                     int32_t iAxis, int32_t iCategory,
                                                     const zan_CString& iName)
    : zan_CCommand(iOwner, 1, true, true), mLayout(iLayout), mAxis(iAxis), mCategory(iCategory),
      mName(iName) {
    SetUndoRedoTextFromList(770, 2, 3);
}

zo_CRenameCategoryCommand::~zo_CRenameCategoryCommand() = default;

void zo_CRenameCategoryCommand::DoIt() {
    auto* layout = dynamic_cast<zo_CMTSharedLayout*>(mLayout.Get(GetOwner()));
    if (layout == nullptr)
        return;
    // Category 3 is cell (3, 1) on axis 0 and cell (1, 3) on the other.
    const zan_CTableCell cell = mAxis == 0 ? zan_CTableCell(mCategory, 1) : zan_CTableCell(1, mCategory);
    zan_CString current;
    // Read before SetCategoryName overwrites it; otherwise undo would have no old label.
    layout->GetHeaderCellText(mAxis, cell, current);
    layout->SetCategoryName(mAxis, mCategory, mName);
    mName = current;
}
