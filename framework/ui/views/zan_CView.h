// zan_CView: the base of everything the framework draws and hit-tests inside a window.
#pragma once

#include "framework/ui/zan_MTargetableHandler.h"

#include "framework/graphics/zan_SRect.h"
#include "framework/graphics/zan_STransform.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <memory>

class zan_MDroppableView;
class zan_CCanvas;
class zan_CMenuBar;
class zan_CMouseEvent;
class zan_CSuperView;
class zan_CSystemEvent;
class zan_CWindow;
class zan_MCommandOwner;

/// Binding bits: how a view follows its super view's resizing.
inline constexpr std::uint16_t zan_kBindLeftFixed = 0x01;
inline constexpr std::uint16_t zan_kBindRightFollows = 0x02;
inline constexpr std::uint16_t zan_kBindTopFixed = 0x04;
inline constexpr std::uint16_t zan_kBindBottomFollows = 0x08;
inline constexpr std::uint16_t zan_kBindWidthFixed = 0x10;
inline constexpr std::uint16_t zan_kBindHeightFixed = 0x20;

/// A rectangle in double coordinates placed in a super view: an id, a shown flag, binding rules, an
/// optional own transform for its content, coordinate conversion, invalidation and drawing, finding by id
/// or by point. Its next event handler is its super view, so events it declines travel up the tree. The
/// super view owns it; it leaves the super view's list when destroyed.
class zan_CView : public zan_MTargetableHandler {
public:
    /// Places the view in the super view (none allowed) with the frame rectangle in super coordinates.
    zan_CView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId);
    ~zan_CView() override;

    virtual void Initialize() {}
    virtual void GetLocalBounds(zan_SRect& oBounds) const;
    virtual void GetFrame(zan_SRect& oFrame) const;
    virtual void GetFrameInRoot(zan_SRect& oFrame) const;
    virtual void GetFrameInWindow(zan_SRect& oFrame) const;
    virtual void GetOrigin(zan_SPoint& oOrigin) const;
    virtual void GetOriginInRoot(zan_SPoint& oOrigin) const;
    virtual void GetOriginInWindow(zan_SPoint& oOrigin) const;
    /// Moves the top-left to the point (super coordinates); false when it is there already.
    virtual bool SetOrigin(const zan_SPoint& iOrigin);
    virtual void SetFrame(const zan_SRect& iFrame);
    virtual void MoveBy(const zan_SPoint& iDelta);
    virtual void GetSize(zan_SPoint& oSize) const { oSize = mSize; }
    virtual void GetExtent(zan_SPoint& oExtent) const { oExtent = mExtent; }
    /// Resizes; invalidates the whole view or only the strips that change, by the invalidate-whole flag.
    virtual void SetSize(const zan_SPoint& iSize);
    /// Stores a changed extent and tells the super view; false when unchanged.
    virtual bool SetExtent(const zan_SPoint& iExtent);
    virtual void ResizeBy(const zan_SPoint& iDelta);
    virtual void SetShown(bool iShown);
    virtual void GetVisibleRectInRoot(zan_SRect& oRect) const;
    virtual void Draw(zan_CCanvas&) {}
    virtual void SpareHook() {}
    /// Invalidates the rectangle (content coordinates) in the window, clipped to the root's frame.
    virtual void InvalidateRect(const zan_SRect& iRect);
    virtual void Invalidate();
    /// Told of every invalidation of a view of the tree, before the window is (the tree's root is told;
    /// hidden views included): views that keep drawings of their subviews drop them here.
    virtual void ContentInvalidated() {}
    virtual void GetWindowFrame(zan_SRect& oFrame) const { GetFrameInWindow(oFrame); }
    [[nodiscard]] virtual zan_CView* GetRootView() const;
    [[nodiscard]] virtual zan_CView* GetFrameView() const;
    [[nodiscard]] virtual zan_CWindow* GetWindowObject() const;
    [[nodiscard]] virtual zan_HWND GetWindowHandle() const;
    [[nodiscard]] virtual bool HasSubViews() const { return false; }
    [[nodiscard]] virtual zan_CView* FindView(std::uint32_t iId);
    [[nodiscard]] virtual zan_CView* FindViewInTree(std::uint32_t iId);
    /// Sets the cursor for the point (root coordinates) and answers true, or answers false.
    virtual bool AdjustCursor(const zan_SPoint&) { return false; }
    /// Puts a status text for the point (root coordinates) and answers true, or answers false.
    virtual bool ShowStatusText(const zan_SPoint&) { return false; }
    virtual void OriginChanged(const zan_SPoint&) {}
    virtual void SizeChanged(const zan_SPoint&) {}
    /// Follows the super view's resize by the binding bits.
    virtual void SuperViewResized(const zan_SPoint& iOldSuperSize, const zan_SPoint& iNewSuperSize);
    virtual void VisibilityChanged(bool) {}
    [[nodiscard]] virtual bool ContainsPoint(const zan_SPoint& iRootPoint) const;
    [[nodiscard]] virtual zan_CView* SubViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly);
    /// The deepest view under the point (root coordinates), or none.
    [[nodiscard]] virtual zan_CView* ViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly);
    virtual void LocalToSuper(zan_SPoint& ioPoint) const;
    virtual void LocalToSuper(zan_SRect& ioRect) const;
    virtual void LocalToRoot(zan_SPoint& ioPoint) const;
    virtual void LocalToRoot(zan_SRect& ioRect) const;
    virtual void RootToLocal(zan_SPoint& ioPoint) const;
    virtual void RootToLocal(zan_SRect& ioRect) const;
    virtual void LocalToWindow(zan_SPoint& ioPoint) const;
    virtual void LocalToWindow(zan_SRect& ioRect) const;
    virtual void WindowToLocal(zan_SPoint& ioPoint) const;
    virtual void WindowToLocal(zan_SRect& ioRect) const;
    [[nodiscard]] virtual zan_MCommandOwner* GetCommandOwner() const;
    virtual void Activate();
    virtual void Activated() {}
    virtual void Deactivate();
    virtual void Deactivated() {}
    virtual void NotifySubViewsTransformChanged() {}
    virtual void NotifyTransformChanged() { TransformChanged(); }
    /// Draws the view when it is visible and meets the canvas; answers whether it drew.
    virtual bool DrawIfVisible(zan_CCanvas& ioCanvas);
    virtual void BuildTree() {}
    virtual void InitializeTree() { Initialize(); }
    virtual void NotifyWindowPositionChanged() { WindowPositionChanged(); }
    virtual void PropagateVisibility(bool iShown);
    virtual void WindowPositionChanged() {}
    virtual void TransformChanged() { WindowPositionChanged(); }

    /// Gives the window the focus when it has none, makes a view that wants the target the target, then
    /// the handler's own mouse-down.
    bool HandleMouseDown(zan_CMouseEvent& iEvent) override;

    /// Shown, and so are all the super views.
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] bool IsShown() const noexcept { return mShown; }
    [[nodiscard]] bool IsActive() const noexcept { return mActive; }
    [[nodiscard]] std::uint32_t GetId() const noexcept { return mId; }
    void SetId(std::uint32_t iId) noexcept { mId = iId; }
    [[nodiscard]] zan_CSuperView* GetSuperView() const noexcept { return mSuperView; }
    [[nodiscard]] std::uint16_t GetBinding() const noexcept { return mBinding; }
    void SetBinding(std::uint16_t iBinding) noexcept { mBinding = iBinding; }
    [[nodiscard]] bool GetInvalidateOnChange() const noexcept { return mInvalidateOnChange; }
    void SetInvalidateOnChange(bool iInvalidate) noexcept { mInvalidateOnChange = iInvalidate; }
    void SetInvalidateWhole(bool iInvalidateWhole) noexcept { mInvalidateWhole = iInvalidateWhole; }
    [[nodiscard]] bool GetInvalidateWhole() const noexcept { return mInvalidateWhole; }
    /// `BuildTree`, then `InitializeTree`.
    void FinishCreate();
    void UpdateNow(bool iInvalidate);
    void UpdateRectNow(const zan_SRect& iRect, bool iInvalidate);
    /// The own transform, made as the identity on first use.
    [[nodiscard]] zan_STransform& GetTransform();
    [[nodiscard]] bool HasTransform() const noexcept { return mTransform != nullptr; }
    /// Own transforms and origins from this view up to the root, composed.
    void GetRootTransform(zan_STransform& oTransform) const;
    [[nodiscard]] bool ContainsEventPoint(const zan_CMouseEvent& iEvent) const;
    [[nodiscard]] bool ContainsMouse() const;
    /// Runs the frame's menu update for a pop-up menu of this view.
    void UpdatePopupMenu(const zan_CSystemEvent& iEvent, zan_CView* iView, zan_CMenuBar* ioMenu);
    /// A token that expires when the view is destroyed (for code that may outlive it, as trackers).
    [[nodiscard]] std::weak_ptr<void> GetLifeToken();
    /// A number that names the view among the program's views, never 0 and never given to another view
    /// (drag descriptors carry it instead of the view's address).
    [[nodiscard]] std::uint32_t GetDragToken() const;

    /// While a super view searches its subviews by point, its root transform is computed once and kept
    /// here, so that the subviews' frames in root coordinates cost no walk up the tree.
    class PrivRootTransformScope {
    public:
        explicit PrivRootTransformScope(const zan_CView& iView) noexcept;
        ~PrivRootTransformScope();
        PrivRootTransformScope(const PrivRootTransformScope&) = delete;
        PrivRootTransformScope& operator=(const PrivRootTransformScope&) = delete;

    private:
        const zan_CView* mOuterView;
        zan_STransform mOuterTransform;
    };

    /// The drop feedback painted over the view while it is shown; null when none is.
    void SetShownFeedback(zan_MDroppableView* iFeedback) noexcept { mShownFeedback = iFeedback; }
    [[nodiscard]] const zan_MDroppableView* GetShownFeedback() const noexcept { return mShownFeedback; }

    // Used by the super view.
    void PrivSetSuperView(zan_CSuperView* iSuperView) noexcept { mSuperView = iSuperView; }
    [[nodiscard]] const zan_SPoint& PrivStoredOrigin() const noexcept { return mOrigin; }

protected:
    /// A view of no super view with an empty frame rectangle at (0, 0), made inline: a frame view read
    /// from a document is made this way, one for every frame of a page.
    explicit zan_CView(std::uint32_t iId)
        : zan_MTargetableHandler(nullptr, 0), mSuperView(nullptr), mId(iId) {}
    /// Stores the origin as it is, without conversion or invalidation (for root views, whose origin is the
    /// offset of their content).
    void PrivSetStoredOrigin(const zan_SPoint& iOrigin) noexcept { mOrigin = iOrigin; }

private:
    void PrivInvalidateWindowRect(zan_SRect iWindowRect) const;
    void PrivTellRootOfInvalidation() const;

    zan_CSuperView* mSuperView;
    zan_SPoint mOrigin;
    zan_SPoint mSize;
    zan_SPoint mExtent;
    std::unique_ptr<zan_STransform> mTransform;
    std::uint32_t mId;
    bool mShown = true;
    std::uint16_t mBinding = 0x35;
    bool mInvalidateOnChange = true;
    bool mInvalidateWhole = true;
    bool mActive = false;
    std::shared_ptr<int> mLifeToken;
    mutable std::uint32_t mDragToken = 0;
    zan_MDroppableView* mShownFeedback = nullptr;
};

/// Converts a window rectangle to whole pixels that cover it.
[[nodiscard]] zan_win_SIntRect zan_CoveringIntRect(const zan_SRect& iRect);
