// zan_CDropHandler: hands a drag over a frame to the droppable view under the mouse.
#include "zan_CDropHandler.h"

#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/views/zan_CView.h"
#include "zan_MDroppableView.h"

zan_CDropHandler::~zan_CDropHandler() = default;

zan_MDroppableView* zan_CDropHandler::GetCurrentTarget() const {
    return mCurrentLife.expired() ? nullptr : mCurrent;
}

void zan_CDropHandler::PrivSetCurrent(zan_MDroppableView* iTarget) {
    mCurrent = iTarget;
    mCurrentLife = iTarget != nullptr ? iTarget->AsView().GetLifeToken() : std::weak_ptr<void>();
}

zan_MDroppableView* zan_CDropHandler::PrivFindDropView(zan_CDragClient& ioClient,
                                                       const zan_SPoint& iPoint) const {
    zan_SPoint point = iPoint;
    mRootView->WindowToLocal(point);
    for (zan_CView* view = mRootView->ViewAt(point, true); view != nullptr; view = view->GetSuperView()) {
        auto* droppable = dynamic_cast<zan_MDroppableView*>(view);
        if (droppable != nullptr && droppable->CanAcceptDrag(ioClient))
            return droppable;
    }
    return nullptr;
}

std::uint32_t zan_CDropHandler::DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    zan_MDroppableView* target = PrivFindDropView(ioClient, iPoint);
    if (target == nullptr)
        return 0;
    PrivSetCurrent(target);
    return target->DragEnter(ioClient, iPoint);
}

std::uint32_t zan_CDropHandler::DragWithin(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    zan_MDroppableView* target = PrivFindDropView(ioClient, iPoint);
    zan_MDroppableView* current = GetCurrentTarget();
    if (target == current)
        return target != nullptr ? target->DragWithin(ioClient, iPoint) : 0;
    if (current != nullptr)
        current->DragLeave(ioClient);
    PrivSetCurrent(target);
    return target != nullptr ? target->DragEnter(ioClient, iPoint) : 0;
}

std::uint32_t zan_CDropHandler::Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    std::uint32_t result = 0;
    try {
        if (zan_MDroppableView* target = PrivFindDropView(ioClient, iPoint))
            result = target->Drop(ioClient, iPoint);
    } catch (...) {
        result = 0;
    }
    PrivSetCurrent(nullptr);
    return result;
}

void zan_CDropHandler::DragLeave(zan_CDragClient& ioClient) {
    if (zan_MDroppableView* current = GetCurrentTarget())
        current->DragLeave(ioClient);
    PrivSetCurrent(nullptr);
}
