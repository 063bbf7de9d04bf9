// zo_CChangeNumberFormatCmd: the undoable change of one attribute's number format.
#include "zo_CChangeNumberFormatCmd.h"

#include "app/data/attributes/zo_MAttributeOwnerImp.h"

// Applies a number format to one attribute and can take it back. The constructor copies the
// present format, so the command must be made before the change. Undo and redo rebind the
// attribute first and do nothing when that fails; the first DoIt uses the reference as given.
zo_CChangeNumberFormatCmd::zo_CChangeNumberFormatCmd(zan_MCommandOwner* iOwner, zo_MAttributeOwnerImp& ioAttributes,
                                                     const zo_CAttributeReference& iAttribute,
                                                     const zan_CSimplePropertyList& iFormat)
    : zan_CCommand(iOwner, 1, true, true), mAttributes(ioAttributes), mAttribute(iAttribute), mAfter(iFormat) {
    if (const zan_CSimplePropertyList* current = mAttributes.GetNumberFormat(mAttribute))
        mBefore.CopyFrom(*current);
    SetUndoRedoTextFromList(1408, 10, 11);
}

zo_CChangeNumberFormatCmd::~zo_CChangeNumberFormatCmd() = default;

bool zo_CChangeNumberFormatCmd::PrivResolve() {
    mAttribute.Unresolve();
    return mAttributes.ResolveAttribute(mAttribute) && mAttribute.IsResolved();
}

void zo_CChangeNumberFormatCmd::DoIt() {
    mAttributes.SetNumberFormat(mAttribute, mAfter);
}

void zo_CChangeNumberFormatCmd::UndoIt() {
    if (!PrivResolve())
        return;
    // Removal comes first: with {a} before and {a, b} applied, setting alone would leave b, and
    // removing last would take a as well.
    mAttributes.RemoveNumberFormat(mAttribute, mAfter);
    mAttributes.SetNumberFormat(mAttribute, mBefore);
}

void zo_CChangeNumberFormatCmd::RedoIt() {
    if (PrivResolve())
        DoIt();
}
