// zo_CCollectionFrame: the frame on the page that shows a collection component.
#pragma once

#include "app/shell/zo_CFilteredFrame.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/ui/zan_CScrollerView.h"

#include <cstdint>
#include <memory>

class zan_CCorneredScrollerView;
class zo_CCaseDataFilter;
class zo_CCollection;
class zo_CCollectionComponent;
class zo_CCollectionContent;
class zo_CCorralView;
class zo_CTitleBarButtonView;

/// A title bar with the origin's re-run button, a scrolling body holding the box of case icons, the
/// filter bar of the filtered frame and a grow box at the bottom right. While the mouse is over it, the
/// status bar shows the collection's counts. Finds its component through its reference, so a frame read
/// from a document binds when its views are built. Level `ColF`, empty.
class zo_CCollectionFrame : public zo_CFilteredFrame {
    ZAN_ARCHIVABLE_CLASS(zo_CCollectionFrame, zo_CFilteredFrame, zan_FourCC("ColF"))

    static constexpr std::uint32_t kTitleButtonId = zan_FourCC("ctit");
    static constexpr std::uint32_t kScrollerId = zan_FourCC("ScVw");
    static constexpr std::uint16_t kContextMenu = 2560;
    /// FindPart's answer over the grow box.
    static constexpr std::int32_t kGrowPart = 8;

    explicit zo_CCollectionFrame(zan_HWND iWindow);
    zo_CCollectionFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CCollectionFrame() override;

    /// The frame archiver's creator.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zo_CCaseDataFilter* GetFilter() const override;
    [[nodiscard]] zo_CCollection* GetCollection() const noexcept { return mCollection; }
    [[nodiscard]] zo_CCollectionContent* GetContent() const noexcept { return mContent; }
    [[nodiscard]] zo_CCorralView* GetCorral() const noexcept { return mCorral; }
    [[nodiscard]] zan_CCorneredScrollerView* GetScroller() const noexcept { return mScroller; }
    [[nodiscard]] zo_CTitleBarButtonView* GetTitleButton() const noexcept { return mTitleButton; }

    /// The origin's re-run text; true when it is not empty.
    bool GetRerunText(zan_CString& oText) const;
    void UpdateRerunButton();
    /// The origin re-runs, unless the collection is locked.
    void Rerun();
    /// The status line of list 578: cases, selected, passing the filter, unflagged attributes.
    [[nodiscard]] bool GetStatusText(zan_CString& oText) const;
    /// Writes the status line on the status bar; false without collection or case source.
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// The square where the scroller's bars meet, in the frame's coordinates.
    [[nodiscard]] zan_SRect GetGrowBox() const;
    /// kGrowPart over the grow box (the point in window coordinates), else 0.
    [[nodiscard]] std::int32_t HitPart(const zan_SPoint& iPoint) const override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    void RefreshCollapsed() override;
    /// The collapsed frame's icon: 257, an empty box, without cases, else 258.
    [[nodiscard]] std::int32_t GetCollapsedIconId() const override;

    void CreateSubViews() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }

protected:
    void FinishFrame() override;

private:
    /// Takes the component, content, collection and filter and listens to them; nothing for another kind.
    void PrivBind();
    void PrivForget();

    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollectionContent* mContent = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CCaseDataFilter* mCases = nullptr;
    zo_CTitleBarButtonView* mTitleButton = nullptr; // a subview
    zan_CCorneredScrollerView* mScroller = nullptr; // a subview
    zo_CCorralView* mCorral = nullptr;              // the scroller's scrolled view
    std::unique_ptr<zan_CScrollerView::ScrollBarRegistration> mScrollLock;
};
