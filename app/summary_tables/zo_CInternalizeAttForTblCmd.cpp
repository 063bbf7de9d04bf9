// The drop of an attribute on a summary table.
#include "zo_CInternalizeAttForTblCmd.h"

#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableContent.h"
#include "zo_CPreserveMTStateCmd.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CComponent.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "platform/zan_UWindowHelpers.h"

// Takes the attribute, its collection and the mode from the drop when constructed, and applies
// them to one axis of the table in DoIt. DoIt first rules out drops that cannot or need not change
// anything, then posts the state command for undo, and only then changes the source and the axis.
// The modifier keys are read in the constructor, so it must run while they are still held; Shift
// wins if both are down.
zo_CInternalizeAttForTblCmd::zo_CInternalizeAttForTblCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioStream,
                                                         std::int32_t iAxis, std::int32_t iPosition)
    : zan_CCommand(iOwner, 1, false, false), mTableOwner(iOwner), mAxis(iAxis), mPosition(iPosition) {
    if (zan_IsShiftKeyDown())
        mMode = 1;
    else if (zan_IsControlKeyDown())
        mMode = 0;
    zo_CAttributeFormat format;
    format.ReadFrom(ioStream);
    if (format.GetCount() <= 0)
        return;
    format.GetEntry(0, mCollectionRef, mAttribute);
    mHasEntry = true;
    mCollection = zo_CContent::ResolveSourceCollection(mCollectionRef);
    if (mCollection != nullptr)
        (void)mCollection->ResolveAttribute(mAttribute);
}

zo_CInternalizeAttForTblCmd::~zo_CInternalizeAttForTblCmd() = default;

void zo_CInternalizeAttForTblCmd::DoIt() {
    auto* component = dynamic_cast<zo_CMeasuresTableComponent*>(mTableOwner);
    zo_CMeasuresTableContent* content = component != nullptr ? component->GetMeasuresContent() : nullptr;
    if (!mHasEntry || content == nullptr || mCollection == nullptr || !mAttribute.IsResolved())
        return;
    const auto* source = dynamic_cast<const zo_CComponent*>(
        cdc_ResolveReference(mCollectionRef.GetDocumentKey(), mCollectionRef.GetComponentKey()));
    // A collection that refers to this table would make the table read cases derived from itself.
    // The drop is refused even when no alert is installed.
    if (source != nullptr && source->RefersTo(component->GetReference())) {
        if (const auto& alert = zo_GetComponentDialogs().mAlertInfoFromList)
            alert(1345, 0);
        return;
    }
    zo_CMTModel& model = content->GetModel();
    if (content->GetSourceRef() == mCollectionRef && model.HasAttribute(mAttribute, mAxis)) {
        // Without a modifier key the mode is worked out from the values: 0 if all of them pass the
        // test, otherwise 1.
        const std::int32_t wanted =
            mMode != -1 ? mMode : (zo_AllIteratedItemsPass(*mCollection, mAttribute) ? 0 : 1);
        // Starts at -1, which never equals the wanted 0 or 1, so the drop goes on if no mode is
        // filled in.
        std::int32_t current = -1;
        model.GetAxisMode(mAxis, current);
        if (wanted == current)
            return;
    }
    (void)(new zo_CPreserveMTStateCmd(mTableOwner, content, 770, 6, 7))->Post(true);
    // The source comes first because the attribute was resolved in that collection.
    content->SetSourceRef(mCollectionRef);
    if (mPosition == kAppend)
        model.AddAttribute(mAttribute, mAxis, mMode);
    else
        model.SetAttributeAt(mAttribute, mAxis, mPosition, mMode);
}
