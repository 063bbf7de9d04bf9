// zan_CComponentFrame: the framework base of every frame that shows a component on a page.
#pragma once

#include "zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"

#include "framework/core/zan_CBlockPool.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>

class zan_CCollapsedView;
class zan_CComponent;
class zan_CDropHandler;

/// A frame view that shows one component, known only by reference. It owns its event dispatcher, can be
/// activated, collapsed to a small view and expanded again, and is streamed with the level `CmpF`: its
/// view fields, its position on the page (window location plus scroll origin, less the frame container's
/// origin), the collapsed and own-window flags and the component reference. Every concrete kind adds its
/// class code and levels; the frame archiver makes frames again by code.
class zan_CComponentFrame : public zan_CFrameView, public zan_LArchivable<zan_CComponentFrame> {
    ZAN_STREAMABLE_CLASS(zan_CComponentFrame, zan_LArchivable<zan_CComponentFrame>, zan_FourCC("CmpF"))
    ZAN_DOCUMENT_POOLED_CLASS(zan_CComponentFrame)

    static constexpr double kMinimumWidth = 42.0;
    static constexpr double kMinimumHeight = 56.0;

    /// The archiver's frame: empty reference, every flag clear.
    explicit zan_CComponentFrame(zan_HWND iWindow);
    /// A frame for the component at the bounds (window coordinates).
    zan_CComponentFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds,
                        bool iOwnWindow = false);
    ~zan_CComponentFrame() override;

    /// The class code the frames record stores the frame under: the archive id, unless a placeholder
    /// keeps the code of a kind this version does not know.
    [[nodiscard]] virtual std::uint32_t GetStoredClassCode() const { return GetArchiveID(); }
    /// Told by the frame archiver the class code the frame was made for: a placeholder keeps it, every
    /// known kind has it as its archive id already.
    virtual void SetReadClassCode(std::uint32_t /*iCode*/) {}

    void AttachComponent(const zan_CComponent& iComponent);
    [[nodiscard]] const zan_CComponentReference& GetComponentReference() const noexcept { return mReference; }
    /// The component, resolved through the container interface; null once it is gone.
    [[nodiscard]] zan_CComponent* GetContainerEntry() const;
    /// Builds the frame's views (BuildTree: kinds make their subviews in CreateSubViews, replacing those of
    /// an earlier build), refreshes the frame, drops the event dispatcher and the drop handler so that new
    /// ones are made when next asked for, and collapses the frame again when it was collapsed on the page.
    /// Kinds call it after making a frame.
    void RebuildContent();
    /// RebuildContent for a frame not yet on its page (one just read): the views are told of the new
    /// content, the window is not asked to draw a place that the page invalidates as it adds the frame.
    void BuildContentBeforeAdding();

    void SetOwnWindow(bool iOwnWindow) noexcept { mOwnWindow = iOwnWindow; }
    [[nodiscard]] bool IsInOwnWindow() const noexcept { return mOwnWindow; }
    [[nodiscard]] bool IsCollapsed() const noexcept { return mCollapsed; }
    /// Collapsed and not in a window of its own.
    [[nodiscard]] bool IsCollapsedPending() const noexcept { return mCollapsed && !mOwnWindow; }
    [[nodiscard]] zan_CCollapsedView* GetCollapsedView() const noexcept { return mCollapsedView; }
    /// Shows and hides again a frame that is not shown.
    void ShowThenHide();

    /// The frame's location in its window (its top-left corner). Inline, as GetFrameRect: reading a page
    /// asks both of every frame, some more than once.
    [[nodiscard]] zan_SPoint GetLocation() const {
        zan_SPoint location;
        GetOriginInWindow(location);
        return location;
    }
    void SetLocation(const zan_SPoint& iLocation);
    /// Location plus size, in window coordinates.
    [[nodiscard]] zan_SRect GetFrameRect() const {
        zan_SPoint size;
        GetSize(size);
        const zan_SPoint location = GetLocation();
        return {location.h, location.v, location.h + size.h, location.v + size.v};
    }

    virtual void MakeTarget();
    /// Whether a click with Ctrl and Shift held at the point (window coordinates, as the frame rectangle)
    /// is a gesture of the frame's own views rather than a frame move; none here.
    [[nodiscard]] virtual bool TakesControlShiftClickAt(const zan_SPoint& /*iPoint*/) { return false; }
    void Activate() override;
    /// Deactivates the views, then asks the current target to resign.
    void Deactivate() override;
    /// First corner the smallest size (the collapsed view's frame size, else 42 x 56), second the largest.
    virtual void GetSizeLimits(zan_SRect& oLimits) const;
    [[nodiscard]] virtual bool CanResize(std::int32_t /*iPart*/) const { return true; }
    [[nodiscard]] virtual std::int32_t HitPart(const zan_SPoint& /*iPoint*/) const { return 0; }
    virtual void Collapse();
    virtual void Expand(const zan_SPoint& iSize);
    virtual void RefreshCollapsed();
    /// Told when every frame of the document page read with this one is on the page; nothing by default.
    virtual void PageFramesRead() {}
    /// Asks the frame container to clamp and set the size; without one the frame clamps it itself.
    virtual void RequestResize(zan_SPoint& ioSize);
    void SetFrameSize(const zan_SPoint& iSize) override;

    /// The frame's event dispatcher, made on first request after RebuildContent; null before.
    [[nodiscard]] zan_CEventDispatcher* GetEventDispatcher() override;
    /// What takes drags over the frame: its drop handler, made on first request after RebuildContent;
    /// null before.
    [[nodiscard]] virtual zan_CDropHandler* GetContentHolder() const;
    /// The menu bar the container interface gives for the frame's window; none without one.
    [[nodiscard]] virtual zan_CMenuBar* GetMenuBar() const;
    using zan_MEventHandler::UpdateMenuAlongChain;
    /// The menu on a temporary bar, every item grey; the document view of the frame's window sets its
    /// items (container interface), then the update goes along the chain from the frame's target, as the
    /// frame's event dispatcher offers it. Nothing without a menu.
    void UpdateMenuAlongChain(const zan_CMouseEvent& iEvent, zan_CMenu* ioMenu) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /// Makes the collapsed view as a subview of the frame (which owns it).
    virtual zan_CCollapsedView* CreateCollapsedView();
    /// A dispatcher over the frame's menu bar (GetMenuBar).
    [[nodiscard]] virtual std::unique_ptr<zan_CEventDispatcher> CreateEventDispatcher();

private:
    void PrivBuildContent(bool iInvalidate);

    zan_CComponentReference mReference;
    // Made on first request: most frames of a document that is read are never clicked or dragged over.
    std::unique_ptr<zan_CEventDispatcher> mEventDispatcher;
    mutable std::unique_ptr<zan_CDropHandler> mDropHandler;
    bool mContentBuilt = false; // RebuildContent has run: the two above are made when asked for
    bool mCollapsed = false;
    zan_CCollapsedView* mCollapsedView = nullptr; // one of the subviews
    bool mOwnWindow = false;
};

/// The frame view of the tree that holds the view.
[[nodiscard]] zan_CView* zan_GetFrameViewOf(const zan_CView& iView);
/// That frame view as a component frame, or null.
[[nodiscard]] zan_CComponentFrame* zan_GetComponentFrameOf(const zan_CView& iView);
/// The component of that frame, or null.
[[nodiscard]] zan_CComponent* zan_GetComponentOfView(const zan_CView& iView);
