// The model of a test or estimate component.
#include "zo_CStatModel.h"

#include "zo_CAttributeForTestCmd.h"
#include "zo_CStatTestArchiver.h"
#include "zo_CStatTestNode.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/summary_tables/zo_MSpecPanelModel.h"

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CComponent.h"
#include "framework/ui/cdc_CContainerInterface.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "framework/ui/zan_UiCodes.h"

#include <stdexcept>

namespace {

// The least bytes an attribute reference's record takes: the level table (4 + 6) and an empty name.
constexpr int64_t kLeastSlotRecord = 11;

} // namespace

zo_CStatModel::zo_CStatModel(uint32_t iContext) : mContext(iContext) {}

// Listeners hear kKindGoingCode while the kind still exists, so they can let go of what it owns
// before it is destroyed.
zo_CStatModel::~zo_CStatModel()
{
    // Done first, so that nothing the kind sends while it goes is relayed through a model that is
    // being destroyed.
    StopListeningToAllNotifiers();
    if (mKind)
        BroadcastCode(kKindGoingCode);
    // Left to the implicit destruction, the kind would go after mSlots, since members are
    // destroyed in reverse order of declaration.
    mKind.reset();
}

// Swaps in a new kind; a null one is ignored, so an installed kind is never lost. The slots are
// not pushed here: the new kind knows none until RevalidateSlots, SetNode or RefreshAfterRestore
// runs.
void zo_CStatModel::SetKind(std::unique_ptr<zo_CStatTest> iKind)
{
    if (!iKind)
        return;
    for (uint32_t code : {zo_kSourceAttached, zo_kSourceRemoved, zo_kSourceChanged, zo_kAttributeNameChanged,
                          zo_kAttributeRemoved, zo_kAttributeInserted, zo_kAttributesReplaced,
                          zo_CStatTest::kSlotAttributeRemovedCode, zo_kStatTypedTableShrinkingCode})
        ListenTo(iKind.get(), code);
    // The old kind is silenced first, then announced as going while mKind still points to it; the
    // assignment below destroys it.
    if (mKind) {
        StopListeningToAll(mKind.get());
        BroadcastCode(kKindGoingCode);
    }
    mKind = std::move(iKind);
    // The engine has to exist before the node is attached, because SetSource passes the node on to
    // the engine and lets it listen ahead of the kind.
    mKind->ResetEngine();
    AttachKindToNode();
    BroadcastCode(kKindChangedCode);
}

// Does nothing until both node and kind are there, so SetKind and SetNode may come in either
// order. It has to run again after each change of kind, or the node would go on with the operands
// of the previous one.
void zo_CStatModel::AttachKindToNode()
{
    if (mNode == nullptr || !mKind)
        return;
    mNode->SetOperandList(mKind->GetOperandList());
    mKind->SetSource(mNode);
}

// The kind builds the chosen text on demand, so a call can cost a whole report and not just a
// lookup. A kind must be installed.
zan_CTableControlText* zo_CStatModel::GetReportText()
{
    return mVerbose ? mKind->GetVerboseText() : mKind->GetTerseText();
}

void zo_CStatModel::ToggleVerbose()
{
    mVerbose = !mVerbose;
    BroadcastCode(kVerboseChangedCode);
}

zo_MSpecPanelModel* zo_CStatModel::GetSpecPanelModel() {
    zo_MSpecPanelModel* model = mKind->GetSpecPanelModel();
    // The panel model need not be a notifier: the cast then gives null, as it does for a null
    // model, and WatchSpecPanelModel ignores it.
    WatchSpecPanelModel(dynamic_cast<zan_MNotifier*>(model));
    return model;
}

void zo_CStatModel::WatchSpecPanelModel(zan_MNotifier* iModel)
{
    if (iModel == nullptr)
        return;
    ListenTo(iModel, zan_kTableRowsInserted);
    ListenTo(iModel, zan_kTableColumnsInserted);
}

void zo_CStatModel::AddMenuItems(zan_CMenuItemInstaller& ioInstaller) const
{
    ioInstaller.AddItem(kVerboseCommand, zo_CStatTest::kMenuList, 2);
    ioInstaller.AddItem(kRemoveAttributeCommand, zo_CStatTest::kMenuList, 3);
    mKind->AddPopupItems(ioInstaller);
}

// mNode is set first because PushSlotsToKind finds the source through it. Pushing only hands over
// the slots, so one Recompute follows once the kind is attached.
void zo_CStatModel::SetNode(zo_CStatTestNode* iNode)
{
    mNode = iNode;
    PushSlotsToKind();
    AttachKindToNode();
    mKind->Recompute();
    BroadcastCode(kSlotsChangedCode);
}

zo_CCaseDataNode* zo_CStatModel::GetSourceCollection() const
{
    return mNode != nullptr ? mNode->GetSource() : nullptr;
}

// Emptied reports are built anew at the next request, so they show the restored state;
// kKindChangedCode makes listeners treat the kind as replaced even when the object is the same.
void zo_CStatModel::RefreshAfterRestore()
{
    PushSlotsToKind();
    mKind->RebuildAfterRestore();
    mKind->ClearReports();
    BroadcastCode(kKindChangedCode);
}

void zo_CStatModel::TakeBackTypedState(const zan_CByteBuffer& iState) {
    // The drop's computation wrote the data's values over the typed ones, and its table took the place
    // of the typed one: the kept kind comes back. The slots keep their places.
    std::vector<zo_CAttributeReference> slots = mSlots;
    iState.Restore(*this);
    // Reading the state overwrites mSlots, so the copy has to go back before RefreshAfterRestore
    // pushes the slots to the kind.
    mSlots = std::move(slots);
    RefreshAfterRestore();
    UpdateGraph();
}

// Stores the reference in the model and gives the kind the same one, growing the vector when
// needed: slot 2 set on an empty vector makes three slots, of which 0 and 1 stay empty.
void zo_CStatModel::SetSlotAttribute(int32_t iSlot, const zo_CAttributeReference& iReference)
{
    if (iSlot < 0)
        return;
    // The bracket also opens the kind's own, so value changes arriving meanwhile do not each start
    // a computation.
    zan_CNotifierBracketGuard bracket(this);
    if (iSlot >= GetStoredSlotCount())
        mSlots.resize(static_cast<size_t>(iSlot) + 1);
    // Taken only after the resize, which may move the elements and would leave an earlier
    // reference dangling.
    zo_CAttributeReference& slot = mSlots[static_cast<size_t>(iSlot)];
    slot = iReference;
    // A reference kept by an undo may hold its name only (a save unresolves the slots): the kind needs
    // the attribute to tell a grouping attribute from a sample.
    zo_CCaseDataNode* source = GetSourceCollection();
    if (source != nullptr && !slot.Name().IsEmpty())
        (void)source->ResolveAttribute(slot);
    mKind->SetSlot(static_cast<uint32_t>(iSlot), slot);
    mKind->Recompute();
    BroadcastCode(kSlotsChangedCode);
}

void zo_CStatModel::ClearSlotAttribute(int32_t iSlot)
{
    if (iSlot < 0 || iSlot >= GetStoredSlotCount())
        return;
    // The slot is emptied and not erased, so that the slots after it keep their numbers.
    mSlots[static_cast<size_t>(iSlot)] = zo_CAttributeReference();
    mKind->ClearSlot(static_cast<uint32_t>(iSlot));
    mKind->Recompute();
    BroadcastCode(kSlotsChangedCode);
}

// For a slot outside the vector oReference stays as the caller passed it, so callers should start
// from an empty reference, as CanResolvePressedSlotAttribute does.
void zo_CStatModel::GetSlotAttribute(int32_t iSlot, zo_CAttributeReference& oReference) const
{
    if (iSlot >= 0 && iSlot < GetStoredSlotCount())
        oReference = mSlots[static_cast<size_t>(iSlot)];
}

void zo_CStatModel::GetPressedSlotAttribute(zo_CAttributeReference& oReference) const
{
    if (mPressedSlot != -1)
        GetSlotAttribute(mPressedSlot, oReference);
}

bool zo_CStatModel::CanResolvePressedSlotAttribute() const
{
    zo_CAttributeReference reference;
    GetPressedSlotAttribute(reference);
    // Resolves a local copy, so asking this for a menu or panel leaves the stored slot unchanged.
    return mNode != nullptr && !reference.Name().IsEmpty() && mNode->ResolveAttribute(reference);
}

// Brings the slots to a newly installed kind. Unusable ones are dropped first so that the kind is
// not handed an attribute the node no longer gives.
void zo_CStatModel::RevalidateSlots()
{
    DropUnusableSlots();
    PushSlotsToKind();
    BroadcastCode(kSlotsChangedCode);
    mKind->Recompute();
}

// The names stay and the attributes are let go, so that no slot points to an attribute its source
// may have removed; a later push resolves them by name.
void zo_CStatModel::UnresolveSlots()
{
    for (zo_CAttributeReference& slot : mSlots)
        slot.Unresolve();
}

void zo_CStatModel::PushSlotsToKind()
{
    const int32_t wanted = mKind->GetRequiredSlotCount();
    zo_CCaseDataNode* source = GetSourceCollection();
    // The bound is inclusive: a kind that requires 1 slot is handed slots 0 and 1 if both are
    // stored. Slots beyond that stay in the model for a later kind that wants more.
    for (int32_t i = 0; i <= wanted && i < GetStoredSlotCount(); ++i) {
        zo_CAttributeReference& slot = mSlots[static_cast<size_t>(i)];
        if (source != nullptr && !slot.Name().IsEmpty())
            (void)source->ResolveAttribute(slot);
        mKind->SetSlot(static_cast<uint32_t>(i), slot);
    }
}

void zo_CStatModel::PrivRefillEmptiedSlots()
{
    // A slot whose attribute was removed keeps its name, but the kind empties its own copy: an attribute
    // of that name added later is taken up as a drop would take it.
    zo_CCaseDataNode* source = GetSourceCollection();
    if (source == nullptr)
        return;
    const int32_t wanted = mKind->GetRequiredSlotCount();
    for (int32_t i = 0; i <= wanted && i < GetStoredSlotCount(); ++i) {
        const auto index = static_cast<uint32_t>(i);
        // Slots the kind still fills are skipped. That also ends the nesting, since SetSlot itself
        // broadcasts zo_kAttributeInserted, which leads back here through ReceiveNotification.
        if (index < mKind->GetSlotCount() && !mKind->GetSlot(index).Name().IsEmpty())
            continue;
        // A copy, so that a name that fails to resolve leaves the stored slot as it was, ready for
        // a later try.
        zo_CAttributeReference slot = mSlots[static_cast<size_t>(i)];
        if (slot.Name().IsEmpty() || !source->ResolveAttribute(slot) || slot.GetAttribute() == nullptr ||
            slot.GetAttribute()->AsCaseAttribute() == nullptr)
            continue;
        SetSlotAttribute(i, slot);
    }
}

void zo_CStatModel::DropUnusableSlots()
{
    bool emptied = false;
    for (zo_CAttributeReference& slot : mSlots) {
        // A slot holding only a name passes untouched: after a save or a source change it is
        // waiting to be resolved, not unusable.
        if (!slot.IsResolved())
            continue;
        const bool usable = mNode != nullptr && mNode->ResolveAttribute(slot) && slot.GetAttribute() != nullptr &&
                            slot.GetAttribute()->AsCaseAttribute() != nullptr;
        if (!usable) {
            slot = zo_CAttributeReference();
            emptied = true;
        }
    }
    // One push and one broadcast serve all the emptied slots together.
    if (emptied) {
        PushSlotsToKind();
        BroadcastCode(kSlotsChangedCode);
    }
}

void zo_CStatModel::AttachGraphLayout(zo_CGraphLayout* iLayout)
{
    mGraphLayout = iLayout;
}

// Without a graph reference the attached pointer is returned as it is. With one, the layout is
// looked up on each call, so a pointer kept from before an undo is not handed out.
zo_CGraphLayout* zo_CStatModel::GetGraphLayout() const
{
    if (mGraphReference.GetDocumentKey() == 0 || mGraphReference.GetComponentKey() == 0)
        return mGraphLayout;
    // The graph's own layout while its component is in the document: none once its making is undone or it
    // is deleted, the same again once the making is redone.
    zo_CGraphContent* content = GetGraphContent();
    mGraphLayout = content != nullptr ? &content->GetLayout() : nullptr;
    return mGraphLayout;
}

// Null when either key is zero, when the component is not found, or when its content is something
// other than a graph.
zo_CGraphContent* zo_CStatModel::GetGraphContent() const {
    if (mGraphReference.GetDocumentKey() == 0 || mGraphReference.GetComponentKey() == 0)
        return nullptr;
    zan_CComponent* component = cdc_ResolveComponentRef(mGraphReference);
    return component != nullptr ? dynamic_cast<zo_CGraphContent*>(component->GetContent()) : nullptr;
}

void zo_CStatModel::ReattachGraphLayout(zo_CGraphLayout* iLayout)
{
    mGraphLayout = iLayout;
    if (mGraphLayout != nullptr && mNode != nullptr)
        mGraphLayout->SetSource(mNode);
}

// The kind may already be in a bracket of its own, opened by the node's begin code, so it is
// entered only when it is not. The kind is null before the first one is installed.
void zo_CStatModel::BeginBracket()
{
    if (mKind && !mKind->IsInBracket())
        mKind->BeginBracket();
    zo_MAttributePanelModel::BeginBracket();
}

void zo_CStatModel::EndBracket()
{
    // The kind closes first: its EndBracket recomputes and sends its deferred codes, which are
    // relayed while the model's own bracket is still open.
    if (mKind && mKind->IsInBracket())
        mKind->EndBracket();
    zo_MAttributePanelModel::EndBracket();
}

void zo_CStatModel::ReceiveNotification(zan_CNotification& ioNotification)
{
    const uint32_t code = ioNotification.GetCode();
    switch (code) {
    // The slots fall back to their names, but unlike the codes below this one is not passed on.
    case zo_kAttributesReplaced:
        UnresolveSlots();
        break;
    case zo_kSourceChanged:
    case zo_kSourceAttached:
    case zo_kSourceRemoved:
    case zo_kAttributeRemoved:
        UnresolveSlots();
        BroadcastCode(code);
        break;
    case zo_kAttributeInserted:
        // Slots are refilled before the relay, so listeners hearing the code already find them
        // taken up.
        PrivRefillEmptiedSlots();
        BroadcastCode(code);
        break;
    case zan_kTableColumnsInserted:
    case zan_kTableRowsInserted:
    case zo_CStatTest::kSlotAttributeRemovedCode:
    case zo_kStatTypedTableShrinkingCode:
        BroadcastCode(code);
        break;
    case zo_kAttributeNameChanged:
        // Emptied slots are announced first, then kAttributeChangedCode, and the rename itself
        // last.
        DropUnusableSlots();
        BroadcastCode(kAttributeChangedCode);
        BroadcastCode(code);
        break;
    default:
        break;
    }
}

void zo_CStatModel::GetSlotAttributeName(int32_t iSlot, zan_CString& oName) const
{
    oName = zan_CString();
    if (iSlot >= 0 && iSlot < GetStoredSlotCount())
        oName = mSlots[static_cast<size_t>(iSlot)].Name();
    // An empty or absent slot shows the placeholder word from the kind's word list, so the panel
    // gets a text in both cases.
    if (oName.IsEmpty())
        (void)zan_CStringList(zo_CStatTest::kWordList).TryGetItem(18, oName);
}

void zo_CStatModel::GetSlotLabel(int32_t iSlot, zan_CString& oLabel) const
{
    int16_t list = 0;
    int32_t item = 0;
    mKind->GetSlotPrompt(static_cast<uint32_t>(iSlot), list, item);
    oLabel = zan_CString();
    (void)zan_CStringList(list).TryGetItem(item, oLabel);
}

void zo_CStatModel::GetSlotKindText(int32_t iSlot, zan_CString& oText) const
{
    int16_t list = 0;
    int32_t item = 0;
    mKind->GetSlotKindText(static_cast<uint32_t>(iSlot), list, item);
    oText = zan_CString();
    (void)zan_CStringList(list).TryGetItem(item, oText);
}

std::unique_ptr<zan_CCommand> zo_CStatModel::MakeAttributeCommand(zan_MCommandOwner* iOwner,
                                                                 const zan_CComponentReference& iCollection,
                                                                 const zo_CAttributeReference& iAttribute,
                                                                 int32_t iSlot)
{
    return zo_CAttributeForTestCmd::Make(iOwner, iCollection, iAttribute, iSlot);
}

// Has to be called before WriteLevel, which does not unresolve the slots itself. A model without
// slots takes 5 bytes, 4 for the count and 1 for the verbose flag, plus the kind's record.
int32_t zo_CStatModel::GetLevelSize() const
{
    // Writing stores names only: the slots are unresolved first, as the record's size is taken first.
    for (zo_CAttributeReference& slot : mSlots)
        slot.Unresolve();
    int32_t size = 4 + 1;
    for (const zo_CAttributeReference& slot : mSlots)
        size += slot.GetStreamedSize();
    return size + zo_CStatTestArchiver::Get().GetWrittenSize(*mKind);
}

void zo_CStatModel::WriteLevel(zan_CWriteStream& ioStream) const
{
    // The order of count, slots, kind and flag is the one ReadLevel expects; a field added here
    // must also go there and into GetLevelSize.
    ioStream.WriteInt32(GetStoredSlotCount());
    for (const zo_CAttributeReference& slot : mSlots)
        slot.Write(ioStream);
    zo_CStatTestArchiver::Get().WriteKind(ioStream, *mKind);
    ioStream.WriteBool(mVerbose);
}

// Reads everything into locals and assigns only at the end, so an exception on the way leaves the
// slots, the flag and the kind as they were.
void zo_CStatModel::ReadLevel(zan_CReadStream& ioStream)
{
    ioStream.CheckReadable(4);
    const int32_t count = ioStream.ReadInt32();
    if (count < 0)
        ioStream.CheckReadable(-1);
    // Checked before the vector is allocated, so a damaged count cannot ask for huge memory: 3
    // slots need at least 33 bytes. The product is taken in 64 bits, where no 32-bit count can
    // overflow it.
    ioStream.CheckReadable(int64_t{count} * kLeastSlotRecord);
    std::vector<zo_CAttributeReference> slots(static_cast<size_t>(count));
    try {
        for (zo_CAttributeReference& slot : slots)
            slot.Read(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CStatModel: short slot record");
    }
    std::unique_ptr<zo_CStatTest> kind;
    zo_CStatTestArchiver::Get().ReadKind(ioStream, mContext, kind);
    ioStream.CheckReadable(1);
    const bool verbose = ioStream.ReadBool();
    mSlots = std::move(slots);
    mVerbose = verbose;
    // A kind this program does not know leaves the family's empty kind, never none.
    SetKind(kind ? std::move(kind) : MakeEmptyKind());
}
