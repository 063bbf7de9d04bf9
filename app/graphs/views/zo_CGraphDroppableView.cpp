// The base of a graph's areas that take dropped attributes.
#include "zo_CGraphDroppableView.h"

#include "app/graphs/model/zo_CInternAttForGraphCmd.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_SComponentDialogs.h"

// Turns a dropped attribute reference into an assignment command. IsDropEnabled is asked afresh
// when formats are listed, when an item is tested and when the command is made, so a derived class
// may switch drops on or off between these steps.
zo_CGraphDroppableView::zo_CGraphDroppableView(zan_CSuperView* iSuperView, const zan_SRect& iFrame)
    : zan_CSuperView(iSuperView, iFrame, 0) {}

zo_CGraphDroppableView::~zo_CGraphDroppableView() = default;

void zo_CGraphDroppableView::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    if (IsDropEnabled())
        oFormats.push_back(zo_CAttributeFormat::kFormatCode);
}

bool zo_CGraphDroppableView::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                          std::uint32_t& oCode) {
    if (!IsDropEnabled())
        return false;
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    // The base class has already settled on a format here. A reference from elsewhere is still
    // refused, and the code is cleared so the caller keeps no format for a refused item.
    if (oCode == zo_CAttributeFormat::kFormatCode && !IsDragOfSameObject(ioClient)) {
        oCode = 0;
        return false;
    }
    return true;
}

std::unique_ptr<zan_CCommand> zo_CGraphDroppableView::CreateDropCommand(zan_CReadStream& ioStream,
                                                                        const zan_CStorageSpec& /*iSpec*/) {
    if (!IsDropEnabled())
        return nullptr;
    return std::make_unique<zo_CInternAttForGraphCmd>(GetCommandOwner(), ioStream, GetPlacementSlot());
}

void zo_CGraphDroppableView::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    zan_MDroppableComponentView::ActivateDropHandler(ioStream, iSpec);
    // The sound hook may be unset, and the drop is then silent.
    if (const auto& play = zo_GetComponentDialogs().mPlaySound)
        play(kDropSound);
}
