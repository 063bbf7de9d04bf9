// zan_CDropHandler: hands a drag over a frame to the droppable view under the mouse.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <memory>

class zan_CDragClient;
class zan_CView;
class zan_MDroppableView;

/// Finds the deepest visible view under the point that is droppable and accepts the drag (going up the
/// super views from the view under the point) and forwards enter, move, drop and leave to it. Moving
/// from one target to another leaves the old before entering the new. A drop never throws: an
/// exception from the view answers 0. Points are window coordinates of the root view's window; the
/// search converts a copy, the views get them as received. A target that is destroyed during the drag
/// is forgotten, not called.
class zan_CDropHandler {
public:
    explicit zan_CDropHandler(zan_CView& iRootView) : mRootView(&iRootView) {}
    zan_CDropHandler(const zan_CDropHandler&) = delete;
    zan_CDropHandler& operator=(const zan_CDropHandler&) = delete;
    virtual ~zan_CDropHandler();

    virtual std::uint32_t DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    virtual std::uint32_t DragWithin(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    virtual std::uint32_t Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint);
    virtual void DragLeave(zan_CDragClient& ioClient);

    [[nodiscard]] zan_MDroppableView* PrivFindDropView(zan_CDragClient& ioClient,
                                                       const zan_SPoint& iPoint) const;
    /// The current target, or null.
    [[nodiscard]] zan_MDroppableView* GetCurrentTarget() const;

private:
    void PrivSetCurrent(zan_MDroppableView* iTarget);

    zan_CView* mRootView;
    zan_MDroppableView* mCurrent = nullptr;
    std::weak_ptr<void> mCurrentLife;
};
