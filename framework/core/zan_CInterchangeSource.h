// zan_CInterchangeSource: the sending side of copies and drags.
#pragma once

#include "zan_CInterchangeFormatData.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CDragImage;
class zan_CMouseEvent;

/// One offered payload: its format code and medium.
struct zan_SInterchangeItem {
    std::uint32_t formatCode = 0;
    zan_SInterchangeMedium medium;
};

/// Collects the items a copy or a drag offers, in the order added (a second item of the same code and
/// medium kind replaces the first), and hands them to the platform: to the clipboard, or to the drag
/// loop. After PutOnClipboard the source holds nothing.
class zan_CInterchangeSource {
public:
    zan_CInterchangeSource() = default;
    zan_CInterchangeSource(const zan_CInterchangeSource&) = delete;
    zan_CInterchangeSource& operator=(const zan_CInterchangeSource&) = delete;
    ~zan_CInterchangeSource();

    /// Takes the item's medium (DetachMedium); the caller keeps and deletes the emptied item. The index
    /// is ignored: the clipboard and a drag carry one item.
    void AddItem(zan_CInterchangeFormatData& ioItem, std::int32_t iIndex = 0);
    void AddItem(const std::unique_ptr<zan_CInterchangeFormatData>& ioItem, std::int32_t iIndex = 0) {
        AddItem(*ioItem, iIndex);
    }
    /// Hands the items to the platform's clipboard.
    void PutOnClipboard();
    /// Runs the platform's drag loop with the items from the event's point, showing the image (may be
    /// null); answers the drop effect the target chose, 0 when the drag was cancelled.
    [[nodiscard]] std::uint32_t DoDragDrop(const zan_CMouseEvent& iEvent, const zan_CDragImage* iImage,
                                           std::uint32_t iAllowedEffects);

    [[nodiscard]] const std::vector<zan_SInterchangeItem>& GetItems() const noexcept { return mItems; }
    /// The items, leaving the source empty.
    [[nodiscard]] std::vector<zan_SInterchangeItem> TakeItems() noexcept { return std::move(mItems); }

private:
    std::vector<zan_SInterchangeItem> mItems;
};
