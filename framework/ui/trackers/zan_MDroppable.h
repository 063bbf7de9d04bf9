// zan_MDroppable: the mix-in of objects that accept drops.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CDragClient;
class zan_CInterchangeFormatData;
class zan_CReadStream;
class zan_CStorageSpec;

/// An object that accepts drops. It accepts a drag when every item offers one of its formats (its own
/// order of preference decides); it shows feedback between enter and leave or drop (shown and hidden in
/// pairs: a last feedback point of (0, 0) means none is shown), and drops item by item, each item's
/// data read through a checked sink and handed to ActivateDropHandler.
class zan_MDroppable {
public:
    zan_MDroppable() = default;
    zan_MDroppable(const zan_MDroppable&) = delete;
    zan_MDroppable& operator=(const zan_MDroppable&) = delete;
    virtual ~zan_MDroppable();

    virtual std::uint32_t DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    virtual std::uint32_t DragWithin(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    /// Drops every item; an exception ends the drop with effect 0 and passes on unless IgnoresDropError.
    /// An item whose drop destroys this object ends the drop there, with the client's effect and without
    /// EndDrop or ResetDragState (an exception then passes on).
    virtual std::uint32_t Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    virtual void DragLeave(zan_CDragClient& ioClient);
    virtual void ResetDragState(zan_CDragClient& ioClient);
    [[nodiscard]] virtual bool CanAcceptDrag(zan_CDragClient& ioClient);
    /// The accepted codes in order of preference.
    virtual void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) = 0;
    /// The first accepted code the item offers.
    [[nodiscard]] virtual bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                            std::uint32_t& oCode);
    [[nodiscard]] virtual std::uint32_t GetDropEffect(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    virtual void BeginDrop(zan_CDragClient& /*ioClient*/) {}
    virtual void DropItem(zan_CDragClient& ioClient, std::int32_t iIndex);
    virtual void EndDrop(zan_CDragClient& /*ioClient*/, std::uint32_t /*iEffect*/) {}
    [[nodiscard]] virtual bool IgnoresDropError(zan_CDragClient& /*ioClient*/) { return false; }
    virtual void DropFormatData(zan_CDragClient& ioClient, zan_CInterchangeFormatData& ioItem);
    virtual void ActivateDropHandler(zan_CReadStream& /*ioStream*/, const zan_CStorageSpec& /*iSpec*/) {}
    [[nodiscard]] virtual bool WantsFeedback(zan_CDragClient& /*ioClient*/) { return true; }
    [[nodiscard]] virtual bool FeedbackChanged(const zan_SPoint& /*iPoint*/) { return false; }
    virtual void ShowFeedback(zan_CDragClient& /*ioClient*/, const zan_SPoint& /*iPoint*/) {}
    virtual void HideFeedback(zan_CDragClient& /*ioClient*/, const zan_SPoint& /*iPoint*/) {}

    /// Where the current drop lands; (0, 0) outside a drop.
    [[nodiscard]] const zan_SPoint& GetDropPoint() const noexcept { return mDropPoint; }

private:
    [[nodiscard]] bool PrivShowsFeedback() const noexcept { return !(mLastFeedbackPoint == zan_SPoint()); }

    bool mFeedbackWanted = true;
    zan_SPoint mLastFeedbackPoint;
    zan_SPoint mDropPoint;
    /// Expires when the object goes, so that a drop that destroyed it stops touching it.
    std::shared_ptr<bool> mLife = std::make_shared<bool>(true);
};
