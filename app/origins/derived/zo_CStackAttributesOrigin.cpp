// zo_CStackAttributesOrigin: the origin of a collection holding a source's attributes stacked.
#include "zo_CStackAttributesOrigin.h"

#include "zo_CStackAttributesPanelView.h"
#include "zo_UStackAttributes.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_XFormatError.h"

#include <exception>

namespace {

// Keeps a collection filled with the stacked attributes of its source. Run refreshes the source
// and passes it, with the group and value names, to zo_StackAttributes, which rebuilds the
// collection. The names start from a string list, can be changed by the setters or by ReadLevel,
// and are stored by WriteLevel. An origin made by Create has no collection at first, and Run does
// nothing until it has one.
constexpr std::int32_t kStackList = 579;
constexpr std::int32_t kGroupItem = 0;
constexpr std::int32_t kValueItem = 1;
constexpr std::int32_t kPanelTitleItem = 2;
constexpr std::int32_t kNameList = 1026;
constexpr std::int32_t kNameItem = 8;
constexpr std::int32_t kErrorList = 1345;
constexpr std::int32_t kErrorItem = 15;

} // namespace

// Both names are set to the list's defaults here, which ReadLevel relies on when a stored name is
// empty or absent.
zo_CStackAttributesOrigin::zo_CStackAttributesOrigin()
    : zo_CDerivedCollectionOrigin(nullptr), mGroupName(zan_CString::LoadListItem(kStackList, kGroupItem)),
      mValueName(zan_CString::LoadListItem(kStackList, kValueItem)) {}

zo_CStackAttributesOrigin::zo_CStackAttributesOrigin(zo_CCollection* iCollection,
                                                     const zan_CComponentReference& iSource)
    : zo_CDerivedCollectionOrigin(iCollection, iSource),
      mGroupName(zan_CString::LoadListItem(kStackList, kGroupItem)),
      mValueName(zan_CString::LoadListItem(kStackList, kValueItem)) {}

zo_CStackAttributesOrigin::~zo_CStackAttributesOrigin() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CStackAttributesOrigin::Create(void* /*iContext*/) {
    return std::make_unique<zo_CStackAttributesOrigin>();
}

void zo_CStackAttributesOrigin::Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {
    zo_CCollection* collection = GetCollection();
    // Tested before the source is refreshed, so a locked collection causes no work at all.
    if (collection == nullptr || collection->IsLocked())
        return;
    try {
        // Has to come before GetSource: when the refresh finds no node, a null source is passed on
        // instead.
        zo_CCaseDataNode* source = RefreshSource();
        (void)zo_StackAttributes(source != nullptr ? GetSource() : nullptr, *collection, mGroupName,
                                 mValueName);
    } catch (const std::exception&) {
        // The alert is a hook that may be unset; the failure then ends here without a message.
        if (const auto& alert = zo_GetComponentDialogs().mAlertInfoFromList)
            alert(kErrorList, kErrorItem);
    }
}

bool zo_CStackAttributesOrigin::GetCollectionName(zan_CString& oName) const {
    const zo_CCaseDataNode* source = GetSourceNode();
    // Returns before oName is touched, so the caller's text stays as it was.
    if (source == nullptr)
        return false;
    zan_CString name;
    source->GetName(name);
    // The list item is the prefix: a source named "Cars" gives "Stacked Cars".
    oName = zan_CString::LoadListItem(kNameList, kNameItem);
    oName.Append(name);
    return true;
}

void zo_CStackAttributesOrigin::GetPanelTitle(std::int32_t /*iIndex*/, zan_CString& oTitle) const {
    oTitle = zan_CString::LoadListItem(kStackList, kPanelTitleItem);
}

zan_CView* zo_CStackAttributesOrigin::CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* iSuperView,
                                                  const zan_SRect& iBounds) {
    return new zo_CStackAttributesPanelView(iSuperView, iBounds, *this);
}

void zo_CStackAttributesOrigin::WriteLevel(zan_CWriteStream& ioStream) const {
    // The names carry no tags, so their order must match the one in ReadLevel.
    mGroupName.WriteTo(ioStream);
    mValueName.WriteTo(ioStream);
}

void zo_CStackAttributesOrigin::ReadLevel(zan_CReadStream& ioStream) {
    zan_CString group;
    zan_CString value;
    try {
        // A level that ends before a name is accepted and leaves that name empty; one that breaks
        // off inside a name is an error.
        if (ioStream.GetSink().GetReadableCount() > 0)
            group.ReadFrom(ioStream);
        if (ioStream.GetSink().GetReadableCount() > 0)
            value.ReadFrom(ioStream);
    } catch (const zan_XFormatError&) {
        throw;
    } catch (const std::exception&) {
        throw zan_XFormatError("zo_CStackAttributesOrigin: truncated names");
    }
    // Reached only when both reads went well, so a failed read changes neither name. An empty one
    // keeps the name already held.
    if (!group.IsEmpty())
        mGroupName = group;
    if (!value.IsEmpty())
        mValueName = value;
}
