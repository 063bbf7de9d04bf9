// zo_CDataSourceView: the framed label that names the collection a component's cases come from.
#pragma once

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SColor.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>

class zan_CComponent;
class zan_CString;
class zo_CCaseDataNode;

/// Sits at the left of a title bar and in a collapsed frame. Its label is the name of the component's
/// data source (the empty text, "no data" by default, without one) and follows it as it changes; it fits
/// its width to the label when asked to. A double click renames a collection that can be renamed; any
/// other press on a label that names a component drags a reference to it ('DCrf': the reference record
/// and a 32-bit word written as 0).
class zo_CDataSourceView : public zan_CView,
                           public zan_MDraggableComponentView,
                           public zan_MNotifier,
                           public zan_MReceiver {
public:
    static constexpr double kMinimumWidth = 40.0;
    static constexpr std::uint32_t kDataSourceFormat = zan_FourCC("DCrf");

    zo_CDataSourceView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                       zan_CComponent* iComponent, bool iFitsWidthToText, std::uint32_t iOptionFlags,
                       zan_SColor iFillColor);
    ~zo_CDataSourceView() override;

    /// Shows the component's source; false when both are the current ones.
    bool SetComponent(zan_CComponent* iComponent, zo_CCaseDataNode* iSource);
    /// The text shown without a source (list and item).
    void SetEmptyText(std::int32_t iList, std::int32_t iItem);
    void SetAlignment(const zan_CTextAlignment& iAlignment) { mAlignment = iAlignment; }
    [[nodiscard]] const zan_CTextAlignment& GetAlignment() const noexcept { return mAlignment; }
    [[nodiscard]] zo_CCaseDataNode* GetSource() const noexcept { return mSource; }

    /// The source's name, or the empty text without a source.
    void GetLabel(zan_CString& oLabel) const;
    /// The label's size on the screen, 8 wider.
    [[nodiscard]] zan_SPoint MeasureLabel() const;
    /// What layouts ask of the view: the label's measure.
    [[nodiscard]] zan_SPoint GetPreferredSize() const { return MeasureLabel(); }
    /// With fitting on, takes the label's width (within 40 and the super view's width) and keeps the
    /// height; otherwise redraws.
    void AdjustToText();
    /// The collection the label names: the component itself when it is a collection, else its content's
    /// source; true when both keys are set.
    bool GetSourceReference(zan_CComponentReference& oReference) const;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    void SuperViewResized(const zan_SPoint& iOldSuperSize, const zan_SPoint& iNewSuperSize) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return zan_CView::GetCommandOwner(); }
    /// 'DCrf' while the label names a component.
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override;
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) override;

private:
    zan_CComponent* mComponent = nullptr;
    zo_CCaseDataNode* mSource = nullptr;
    bool mFitsWidthToText;
    zan_CTextAlignment mAlignment{zan_kTextLeft, zan_kTextMiddle};
    std::uint32_t mOptionFlags;
    zan_SColor mFillColor;
    std::int32_t mEmptyList = 512;
    std::int32_t mEmptyItem = 0;
};
