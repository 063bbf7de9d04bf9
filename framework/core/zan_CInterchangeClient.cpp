// zan_CInterchangeClient: the receiving side of the clipboard and of drops.
#include "zan_CInterchangeClient.h"

#include "zan_UInterchangeFormats.h"

// Answers questions about offered formats by scanning the names the subclass reports, and serves
// items through a cache in front of the subclass's Fetch. Size requests go through GetFormatData,
// so asking for a size already builds and keeps the item. GetFormatDataOut looks in the same cache
// but gives ownership away.
zan_CInterchangeClient::~zan_CInterchangeClient() = default;

bool zan_CInterchangeClient::HasFormat(std::uint32_t iFormatCode, std::int32_t iIndex) const {
    return HasClipFormat(zan_FourCCToClipFormat(iFormatCode), iIndex);
}

bool zan_CInterchangeClient::HasClipFormat(const std::string& iFormat, std::int32_t iIndex) const {
    const std::int32_t count = GetFormatCount(iIndex);
    for (std::int32_t i = 0; i < count; ++i) {
        if (GetClipFormatAt(i, iIndex) == iFormat)
            return true;
    }
    return false;
}

std::uint32_t zan_CInterchangeClient::GetItemSize(std::uint32_t iFormatCode, std::int32_t iIndex) {
    const zan_CInterchangeFormatData* item = GetFormatData(iFormatCode, iIndex);
    return item != nullptr ? item->GetSize() : 0;
}

zan_CInterchangeFormatData* zan_CInterchangeClient::GetFormatData(std::uint32_t iFormatCode,
                                                                  std::int32_t iIndex) {
    const auto key = std::make_pair(iFormatCode, iIndex);
    if (const auto found = mCache.find(key); found != mCache.end())
        return found->second.get();
    std::unique_ptr<zan_CInterchangeFormatData> item;
    Fetch(item, iFormatCode, iIndex);
    zan_CInterchangeFormatData* result = item.get();
    // A null result is stored as well, so a missing format is not fetched again by the next
    // GetFormatData. The raw pointer was taken before the move, which leaves the item itself in
    // place.
    mCache.emplace(key, std::move(item));
    return result;
}

void zan_CInterchangeClient::GetFormatDataOut(std::unique_ptr<zan_CInterchangeFormatData>& oItem,
                                              std::uint32_t iFormatCode, std::int32_t iIndex) {
    const auto key = std::make_pair(iFormatCode, iIndex);
    if (const auto found = mCache.find(key); found != mCache.end()) {
        oItem = std::move(found->second);
        // The emptied entry must go too, since its null would read as a miss in GetFormatData.
        mCache.erase(found);
        return;
    }
    oItem.reset();
    Fetch(oItem, iFormatCode, iIndex);
}
