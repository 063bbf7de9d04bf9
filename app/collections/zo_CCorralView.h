// zo_CCorralView: the box of case icons, the body of a collection frame.
#pragma once

#include "zo_CCaseAppearanceList.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"
#include "app/shell/zo_ShellCodes.h"

#include <memory>

class zo_CCaseDataFilter;
class zo_CCaseDataNotification;
class zo_CCollection;

/// Shows every case of the collection as its icon and caption where its appearance places it, through an
/// appearance list that keeps only the cases near the view. Selects by click, Shift or Ctrl click and
/// marquee; a double click asks for the inspector (command 38983). Drags the selected cases as `DCol`
/// (moving their icons when dropped in the same box, copied elsewhere); accepts `DCol` dropped from a
/// box of the same collection unless the collection is locked. Sizes its scrolled image to the extent of
/// all cases, once per bracket of changes; while hidden it keeps no appearances.
class zo_CCorralView : public zan_CSuperView,
                       public zan_MDraggableComponentView,
                       public zan_MDroppableComponentView,
                       public zan_MReceiver {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("CrlV");
    static constexpr std::uint32_t kCasesFormat = zan_FourCC("DCol");
    static constexpr std::uint16_t kInspectCommand = zo_kCmdInspect;
    /// The margin of the image to the left, above and below the cases.
    static constexpr double kImageMargin = 16.0;

    /// Neither is owned; the filter may be null.
    zo_CCorralView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                   zo_CCollection* iCollection, zo_CCaseDataFilter* iFilterNode);
    ~zo_CCorralView() override;

    void SetCollection(zo_CCollection* iCollection);
    void SetFilterNode(zo_CCaseDataFilter* iFilterNode);
    /// Sets the extent from the bounds of all cases (16 of margin left, up and down, none right) when it
    /// is not valid and the view is visible.
    void UpdateImageSize();
    [[nodiscard]] const zan_SRect& GetImageBounds() const noexcept { return mImageBounds; }
    [[nodiscard]] bool IsImageValid() const noexcept { return mImageValid; }
    [[nodiscard]] zo_CCaseAppearanceList& GetAppearances() const noexcept { return *mAppearances; }
    [[nodiscard]] zo_CCollection* GetCollection() const noexcept { return mCollection; }
    /// The visible part of the view in its own coordinates.
    [[nodiscard]] zan_SRect GetVisibleBounds() const;

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void VisibilityChanged(bool iShown) override;
    void BuildTree() override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    virtual void HandleCaseDataNotification(const zo_CCaseDataNotification& iNotification);

    // Drag source.
    void FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) override;
    [[nodiscard]] std::unique_ptr<zan_CDragImage> CreateDragImage(zan_CInterchangeSource& ioSource,
                                                                  const zan_CMouseEvent& iEvent) override;
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override;
    /// Copy, and move while the collection is unlocked; notes the dragged cases.
    [[nodiscard]] std::uint32_t GetAllowedEffects(zan_CInterchangeSource& ioSource) override;
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return zan_CView::GetCommandOwner(); }
    /// After a move out to another box of the collection: the deletion of the dragged cases ("Drag Cases").
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateMoveCommand(zan_CInterchangeSource& ioSource,
                                                                  std::uint32_t iEffect) override;

    // Drop target.
    void FillDropDescriptor(zan_CDragDescriptor& oDescriptor) const override;
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                    std::uint32_t& oCode) override;
    [[nodiscard]] std::uint32_t GetDropEffect(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    void DropItem(zan_CDragClient& ioClient, std::int32_t iIndex) override;
    [[nodiscard]] bool WantsFeedback(zan_CDragClient& ioClient) override;

private:
    /// The object key of this box's drags and drops: the collection's live handle, so that "the same
    /// object" means the same collection.
    [[nodiscard]] std::uint32_t PrivObjectKey() const;
    [[nodiscard]] std::int32_t PrivCaseAt(const zan_SPoint& iLocalPoint) const;
    /// Starts the scroller's range at the image's left and top and keeps its positions within the range.
    void PrivFitScrollRange();

    zo_CCollection* mCollection = nullptr;
    /// The cases of the drag under way, as they were when it started.
    zan_CRunSet mDraggedCases;
    zo_CCaseDataFilter* mFilterNode = nullptr;
    std::unique_ptr<zo_CCaseAppearanceList> mAppearances;
    zan_SRect mImageBounds;
    bool mImageValid = false;
};
