// zo_CCollectionFrame: the frame on the page that shows a collection component.
#pragma once

#include "app/shell/components/zo_CFilteredFrame.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"
#include "zo_CScrolledFilteredFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class zan_CCorneredScrollerView;
class zan_CInterchangeFormatData;
class zo_CCaseDataFilter;
class zo_CCollection;
class zo_CCollectionComponent;
class zo_CCollectionContent;
class zo_CCorralView;
class zo_CTitleBarButtonView;

/// A title bar with the origin's re-run button, a scrolling body holding the box of case icons, the
/// filter bar of the filtered frame and a grow box at the bottom right. While the mouse is over it, the
/// status bar shows the collection's counts. Finds its component through its reference, so a frame read
/// from a document binds when its views are built. A drop target: an empty collection becomes a sample
/// of a dropped collection, a measures collection of a dropped attribute's owner or a cell collection of
/// a dropped cell set (through the commands of the drop factory); a dropped file, location or text is
/// imported. Level `ColF`, empty.
class zo_CCollectionFrame : public zo_CScrolledFilteredFrame, public zan_MDroppableComponentView {
    ZAN_ARCHIVABLE_CLASS(zo_CCollectionFrame, zo_CFilteredFrame, zan_FourCC("ColF"))

    static constexpr std::uint32_t kTitleButtonId = zan_FourCC("ctit");
    static constexpr std::uint32_t kScrollerId = zan_FourCC("ScVw");
    static constexpr std::uint16_t kContextMenu = 2560;
    /// FindPart's answer over the grow box.
    static constexpr std::int32_t kGrowPart = kSizeBoxPart;

    explicit zo_CCollectionFrame(zan_HWND iWindow);
    zo_CCollectionFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CCollectionFrame() override;

    /// The frame archiver's creator.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zo_CCaseDataFilter* GetFilter() const override;
    [[nodiscard]] zo_CCollection* GetCollection() const noexcept { return mCollection; }
    [[nodiscard]] zo_CCollectionContent* GetContent() const noexcept { return mContent; }
    [[nodiscard]] zo_CCorralView* GetCorral() const noexcept { return mCorral; }
    [[nodiscard]] zan_CCorneredScrollerView* GetScroller() const noexcept;
    [[nodiscard]] zo_CTitleBarButtonView* GetTitleButton() const noexcept { return mTitleButton; }

    /// The origin's re-run text; true when it is not empty.
    bool GetRerunText(zan_CString& oText) const;
    void UpdateRerunButton();
    /// The origin re-runs, unless the collection is locked.
    void Rerun();
    /// Re-randomize takes the origin's re-run text when it has one, and then re-runs the origin.
    bool GetDynamicItemText(zan_CString& oText) override { return GetRerunText(oText); }
    void DoDynamicItem() override { Rerun(); }
    /// The status line of list 578: cases, selected, passing the filter, unflagged attributes.
    [[nodiscard]] bool GetStatusText(zan_CString& oText) const;
    /// Writes the status line on the status bar; false without collection or case source.
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// The square where the scroller's bars meet, in the frame's coordinates; empty without the corral.
    [[nodiscard]] zan_SRect GetGrowBox() const;
    void Draw(zan_CCanvas& ioCanvas) override;
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    void RefreshCollapsed() override;

    /// Imports the text: a location of an allowed scheme is fetched, a "file" location naming an
    /// importable file is read, anything else is parsed as data (21532 when it holds none).
    bool ImportText(const zan_CString& iText);

    // Drop target.
    static constexpr std::uint32_t kDataSourceFormat = zan_FourCC("DCrf");
    static constexpr std::uint32_t kAttributeListFormat = zan_FourCC("DCla");
    static constexpr std::uint32_t kAttributeFormat = zan_FourCC("DCar");
    static constexpr std::uint32_t kCellsFormat = zan_FourCC("DCel");
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] bool CanAcceptDrag(zan_CDragClient& ioClient) override;
    /// The frame's acceptance of one item (the first accepted format it offers, in the frame's order).
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                    std::uint32_t& oCode) override;
    void DropItem(zan_CDragClient& ioClient, std::int32_t iIndex) override;
    /// The derived-collection command of a dropped `DCrf`, `DCla` or `DCel` item; none for an object that
    /// does not resolve, and none after message 21542 or 21543 for one derived from this collection.
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) override;
    void GetFeedbackBounds(zan_SRect& oBounds) const override;

    void CreateSubViews() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }

    /// Makes the receiver that animates the runs of the frame's collection's origin; every frame makes
    /// one when it finishes its creation and owns it. Installed by the derived collections; none until
    /// then.
    using AnimationHandlerMaker = std::function<std::unique_ptr<zan_MReceiver>(zo_CCollectionFrame&)>;
    static void SetAnimationHandlerMaker(AnimationHandlerMaker iMaker);
    [[nodiscard]] zan_MReceiver* GetAnimationHandler() const noexcept { return mAnimationHandler.get(); }

protected:
    void FinishFrame() override;
    [[nodiscard]] zan_SRect GetSizeBox() const override { return GetGrowBox(); }
    /// A zo_CCollapsedCollectionView over the frame's box, filter and content.
    zan_CCollapsedView* CreateCollapsedView() override;

private:
    /// Takes the component, content, collection and filter and listens to them; nothing for another kind.
    void PrivBind();
    void PrivForget();
    bool PrivImportDroppedFile(const zan_CInterchangeFormatData& iItem);
    /// The derived-collection command for the dropped object, after the test that it is not derived from
    /// this collection (message item on refusal).
    std::unique_ptr<zan_CCommand>
    PrivDerive(const zan_CComponentReference& iReference, std::int32_t iMessage,
               const std::function<std::unique_ptr<zan_CCommand>(zan_MCommandOwner*, zan_HWND,
                                                                 const zan_CComponentReference&)>& iMaker);

    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollectionContent* mContent = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CCaseDataFilter* mCases = nullptr;
    zo_CTitleBarButtonView* mTitleButton = nullptr; // a subview
    zo_CCorralView* mCorral = nullptr;              // the scroller's scrolled view

    static AnimationHandlerMaker& PrivAnimationHandlerMaker();
    std::unique_ptr<zan_MReceiver> mAnimationHandler;
};
