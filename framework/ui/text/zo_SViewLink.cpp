// zo_SViewLink: finds a view again by its id inside the frame view that shows it.
#include "zo_SViewLink.h"

#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/views/zan_CView.h"

void zo_SViewLink::Set(zan_CView* iView) {
    mViewId = iView != nullptr ? iView->GetId() : 0;
    mFrame = iView != nullptr ? iView->GetFrameView() : nullptr;
    mFrameToken = mFrame != nullptr ? mFrame->GetLifeToken() : std::weak_ptr<void>();
    mComponent.Set(iView != nullptr ? zan_GetComponentFrameOf(*iView) : nullptr);
}

void zo_SViewLink::SetTransient(zan_CView* iView) {
    mTransientView = iView;
    mTransientToken = iView != nullptr ? iView->GetLifeToken() : std::weak_ptr<void>();
}

zan_CView* zo_SViewLink::FindView() const {
    if (mTransientView != nullptr) {
        return mTransientToken.expired() ? nullptr : mTransientView;
    }
    if (mFrame != nullptr && !mFrameToken.expired()) {
        return mFrame->FindViewInTree(mViewId);
    }
    zan_CComponentFrame* frame = mComponent.FindFrame();
    return frame != nullptr ? frame->FindViewInTree(mViewId) : nullptr;
}
