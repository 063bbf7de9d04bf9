// zo_CFormatAttributesHandler: the Number Format item for the attributes selected in a case table.
#include "zo_CFormatAttributesHandler.h"

#include "zo_CChangeNumberFormatCmd.h"
#include "zo_win_CNumberFormatDialog.h"
#include "case_table/zo_CCaseTableSharedLayout.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"

// Lets the user edit a number format and applies it to the selected columns of a case table. DoIt
// checks IsEnabled again, fills the dialog through AskFormat, then posts the changes as commands
// inside an undo group. Cancelling posts nothing but still returns true.
zo_CFormatAttributesHandler::zo_CFormatAttributesHandler(zan_MCommandOwner* iOwner,
                                                         zo_CCaseTableSharedLayout& ioLayout)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mLayout(ioLayout) {}

zo_CFormatAttributesHandler::~zo_CFormatAttributesHandler() = default;

bool zo_CFormatAttributesHandler::IsEnabled() {
    const zo_CCaseDataNode* node = mLayout.GetSource();
    return node != nullptr && node->HasRootSource() && !node->IsLocked() && mLayout.CountSelectedAttributes() > 0;
}

bool zo_CFormatAttributesHandler::AskFormat(zan_CSimplePropertyList& ioFormat) {
    zo_win_CNumberFormatDialog dialog;
    dialog.SetFromFormat(ioFormat);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyToFormat(ioFormat);
    return true;
}

bool zo_CFormatAttributesHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    if (!IsEnabled())
        return false;
    // IsEnabled has just found the source non-null, which this dereference relies on.
    zo_CCaseDataNode& node = *mLayout.GetSource();
    zan_CSimplePropertyList start;
    zo_CAttributeReference first;
    // When no attribute is found or it has no format, the dialog starts from an empty list.
    if (mLayout.GetFirstSelectedAttribute(first))
        if (const zan_CSimplePropertyList* current = node.GetNumberFormat(first))
            start.CopyFrom(*current);
    if (!AskFormat(start))
        return true;
    // Only base format and digits go into a new list, so other properties copied from the first
    // attribute do not spread to the other columns.
    zan_CSimplePropertyList format;
    zan_CGeneralFormat::SetBaseFormat(format, zan_CGeneralFormat::GetBaseFormat(start));
    zan_CGeneralFormat::SetDigits(format, zan_CGeneralFormat::GetDigits(start));
    zan_CUndoGroup group(mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr, mOwner);
    for (std::int32_t column = 0; column < mLayout.GetColumnCount(); ++column) {
        if (!mLayout.IsColumnSelected(column))
            continue;
        zo_CAttributeReference attribute;
        mLayout.GetColumnAttribute(column, attribute);
        // Columns without a resolved attribute are skipped; with columns 1 and 3 selected and 3
        // unresolved, one command is posted.
        if (!attribute.IsResolved())
            continue;
        auto* command = new zo_CChangeNumberFormatCmd(mOwner, node, attribute, format);
        (void)command->Post(true);
    }
    group.Close();
    return true;
}
