// zan_CSuperView: a view that holds, owns, lays out, draws and searches an ordered list of subviews.
#pragma once

#include "zan_CView.h"

#include <vector>

/// A view with subviews in drawing order (first bottom-most, last top-most). It owns them and destroys
/// them last first; it passes its resizes on by their binding bits, draws them after itself, finds views
/// by point (top-most first) and by id, keeps the keyboard target sensible when a subview leaves, and
/// extends every tree walk to its subviews.
class zan_CSuperView : public zan_CView {
public:
    zan_CSuperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId);
    ~zan_CSuperView() override;

    virtual void CreateSubViews() {}
    /// Appends the view as the top-most subview, taking it from its previous super view first.
    virtual void AddSubView(zan_CView* iView);
    /// Takes the view out of the list; a target inside moves to the nearest ancestor that wants it.
    virtual void RemoveSubView(zan_CView* iView);
    virtual void DeleteSubViews();
    [[nodiscard]] virtual int CountSubViews() const { return static_cast<int>(mSubViews.size()); }
    virtual void BringSubViewToFront(zan_CView* iView);
    virtual void SubViewRemoved(zan_CView*) {}
    virtual bool SubViewExtentChanged(zan_CView*) { return false; }

    [[nodiscard]] zan_CView* FindViewById(std::uint32_t iId) { return FindViewInTree(iId); }
    [[nodiscard]] const std::vector<zan_CView*>& GetSubViews() const noexcept { return mSubViews; }

    void SetShown(bool iShown) override;
    void SetSize(const zan_SPoint& iSize) override;
    [[nodiscard]] bool HasSubViews() const override { return !mSubViews.empty(); }
    [[nodiscard]] zan_CView* FindView(std::uint32_t iId) override;
    [[nodiscard]] zan_CView* FindViewInTree(std::uint32_t iId) override;
    [[nodiscard]] zan_CView* SubViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) override;
    [[nodiscard]] zan_CView* ViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) override;
    void Activate() override;
    void Deactivate() override;
    void NotifySubViewsTransformChanged() override;
    void NotifyTransformChanged() override;
    bool DrawIfVisible(zan_CCanvas& ioCanvas) override;
    /// Draws the subviews, bottom first (each when visible and meeting the canvas).
    virtual void DrawSubViews(zan_CCanvas& ioCanvas);
    void BuildTree() override;
    void InitializeTree() override;
    void NotifyWindowPositionChanged() override;
    void PropagateVisibility(bool iShown) override;

protected:
    /// A super view of no super view with an empty frame rectangle, made inline (a frame view read).
    explicit zan_CSuperView(std::uint32_t iId) : zan_CView(iId) {
        SetBinding(0x0F);
        SetInvalidateWhole(false);
    }

private:
    std::vector<zan_CView*> mSubViews;
};
