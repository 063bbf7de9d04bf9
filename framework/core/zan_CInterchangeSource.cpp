// zan_CInterchangeSource: the sending side of copies and drags.
#include "zan_CInterchangeSource.h"

#include "zan_MInterchangePlatform.h"
#include "zan_XPlatformError.h"

#include <algorithm>

// Gathers payloads by taking the medium out of each added item, then passes them to the
// interchange platform. The clipboard path gives the list away through TakeItems, while the drag
// path passes the source itself. Without a platform the clipboard path throws, whereas a drag
// answers 0.
zan_CInterchangeSource::~zan_CInterchangeSource() = default;

void zan_CInterchangeSource::AddItem(zan_CInterchangeFormatData& ioItem, std::int32_t /*iIndex*/) {
    zan_SInterchangeItem item;
    item.formatCode = ioItem.GetFormatCode();
    ioItem.DetachMedium(item.medium);
    // Compares the medium just taken, so one code with kinds 1 and 0x40 gives two entries; a match
    // is overwritten in place and keeps its position.
    const auto same = std::find_if(mItems.begin(), mItems.end(), [&](const zan_SInterchangeItem& iHeld) {
        return iHeld.formatCode == item.formatCode && iHeld.medium.kind == item.medium.kind;
    });
    if (same != mItems.end())
        *same = std::move(item);
    else
        mItems.push_back(std::move(item));
}

void zan_CInterchangeSource::PutOnClipboard() {
    zan_MInterchangePlatform* platform = zan_GetInterchangePlatform();
    // Tested before TakeItems runs, so the items are still held when this throws.
    if (platform == nullptr)
        throw zan_XPlatformError(zan_kNoInterchangePlatformError);
    platform->PutOnClipboard(TakeItems());
}

std::uint32_t zan_CInterchangeSource::DoDragDrop(const zan_CMouseEvent& iEvent, const zan_CDragImage* iImage,
                                                 std::uint32_t iAllowedEffects) {
    zan_MInterchangePlatform* platform = zan_GetInterchangePlatform();
    return platform != nullptr ? platform->DoDragDrop(*this, iEvent, iImage, iAllowedEffects) : 0;
}
