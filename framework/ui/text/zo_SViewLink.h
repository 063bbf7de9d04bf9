// zo_SViewLink: finds a view again by its id inside the frame view that shows it.
#pragma once

#include "framework/ui/zo_CComponentLink.h"

#include <cstdint>
#include <memory>

class zan_CView;

/// A lasting link to a view that may be made again: the view's id, a guarded link to its frame view and,
/// when that frame shows a component, the link to the component's frame. `FindView` looks in the frame
/// while it lives, then in the frame that shows the component now (a delete undone, or a component made
/// again by a redo, builds a new one); none once neither is there or holds no view with the id. A view
/// made for one edit is not made again: the link keeps that view itself, and answers none once it is gone.
struct zo_SViewLink {
    /// Remembers the view's id, its frame view and the component that frame shows.
    void Set(zan_CView* iView);
    /// Remembers the view itself, for as long as it lives.
    void SetTransient(zan_CView* iView);
    [[nodiscard]] zan_CView* FindView() const;
    [[nodiscard]] std::uint32_t GetViewId() const noexcept { return mViewId; }

private:
    std::uint32_t mViewId = 0;
    zan_CView* mFrame = nullptr;
    std::weak_ptr<void> mFrameToken;
    zo_CComponentLink mComponent;
    zan_CView* mTransientView = nullptr;
    std::weak_ptr<void> mTransientToken;
};
