// The undoable drop of an attribute into a slot of a test or estimate.
#include "zo_CAttributeForTestCmd.h"

#include "zo_CStatComponent.h"
#include "zo_CStatContent.h"
#include "zo_CStatModel.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/components/zo_CComponent.h"

#include "framework/ui/cdc_CContainerInterface.h"

namespace {

// Swaps one slot's attribute and the test's source reference with the pair the command holds, so a
// single DoIt serves the first run, undo and redo. Make turns away a source without case data or a
// negative slot, and the constructor resolves the attribute against that data. Typed state,
// captured when a run takes the test from no source to a source, is handed back when a later run
// goes the other way.
constexpr int32_t kUndoList = 838;

zo_CCaseDataNode* SourceData(const zan_CComponentReference& iSource)
{
    // A reference with either key 0 names no component, so it is answered before any lookup.
    if (iSource.GetDocumentKey() == 0 || iSource.GetComponentKey() == 0)
        return nullptr;
    auto* component = dynamic_cast<zo_CComponent*>(cdc_ResolveComponentRef(iSource));
    return component != nullptr ? component->GetCaseData() : nullptr;
}

} // namespace

zo_CAttributeForTestCmd::zo_CAttributeForTestCmd(zan_MCommandOwner* iOwner, const zan_CComponentReference& iSource,
                                                 const zo_CAttributeReference& iAttribute, int32_t iSlot)
    : zan_CCommand(iOwner, 1, true, true), mSourceRef(iSource), mAttribute(iAttribute), mSlot(iSlot)
{
    if (zo_CCaseDataNode* data = SourceData(mSourceRef))
        (void)data->ResolveAttribute(mAttribute);
    SetUndoRedoTextFromList(kUndoList, 2, 3);
}

zo_CAttributeForTestCmd::~zo_CAttributeForTestCmd() = default;

std::unique_ptr<zan_CCommand> zo_CAttributeForTestCmd::Make(zan_MCommandOwner* iOwner,
                                                            const zan_CComponentReference& iSource,
                                                            const zo_CAttributeReference& iAttribute,
                                                            int32_t iSlot)
{
    if (SourceData(iSource) == nullptr || iSlot < 0)
        return nullptr;
    return std::make_unique<zo_CAttributeForTestCmd>(iOwner, iSource, iAttribute, iSlot);
}

void zo_CAttributeForTestCmd::DoIt()
{
    auto* component = dynamic_cast<zo_CStatComponent*>(GetOwner());
    zo_CStatContent* content = component != nullptr ? component->GetStatContent() : nullptr;
    if (content == nullptr)
        return;
    zo_CStatModel& model = content->GetModel();
    // The old source and slot attribute are read before anything is written; they become what the
    // next run puts back.
    const zan_CComponentReference previousSource = content->GetSourceRef();
    zo_CAttributeReference previous;
    model.GetSlotAttribute(mSlot, previous);
    // A test's first drop keeps what it computed from without data; its undo gives that back.
    const bool fromTyped = previousSource.GetComponentKey() == 0 && mSourceRef.GetComponentKey() != 0;
    if (fromTyped)
        mTypedState.Capture(model);
    // Decided while mSourceRef still holds the incoming source. If the first run goes from key 0
    // to key 7, it captures; its undo finds 7 in the test and 0 in the command, so this is true.
    const bool typedAgain = previousSource.GetComponentKey() != 0 && mSourceRef.GetComponentKey() == 0;
    model.SetSlotAttribute(mSlot, mAttribute);
    component->SetSourceRef(mSourceRef);
    mSourceRef = previousSource;
    mAttribute = previous;
    // Comes last, once the slot and source are back. The buffer is empty if no earlier run
    // captured anything.
    if (typedAgain && !mTypedState.IsEmpty())
        model.TakeBackTypedState(mTypedState);
}
