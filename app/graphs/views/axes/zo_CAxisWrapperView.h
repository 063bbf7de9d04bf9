// The strip of a graph view along one axis: the axis view and its label.
#pragma once

#include "app/graphs/views/zo_CGraphDroppableView.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"

#include <cstdint>
#include <functional>
#include <vector>

class zan_CRotatedTextView;
class zo_CAxis;
class zo_CAttributeReference;
class zo_CAxisView;
class zo_CCaseDataNode;
class zo_CGraph;

/**
 * An axis strip of a graph view (vertical at the left for placement 1, horizontal at the bottom for 0):
 * holds the axis view made for the axis model's kind and a label view with the axis's name, and lays them
 * out inside itself. A dropped attribute goes to its placement; a drag from this very strip is refused.
 * A press on the label of an axis with an attribute drags the attribute away (`DCar`, `Ztxt`); a double
 * click on it renames the attribute through the rename prompt, unless the collection is locked (then it
 * drags) or the attribute is kept out of tables. Owned by the graph view.
 */
class zo_CAxisWrapperView : public zo_CGraphDroppableView,
                            public zan_MDraggableComponentView,
                            public zan_MReceiver {
public:
    static constexpr std::uint32_t kAttributeFormat = zan_FourCC("DCar");
    static constexpr std::uint32_t kTextFormat = zan_FourCC("Ztxt");
    /** Asks over the view's window for a new name of the source's attribute and posts the rename through
     *  the command owner; true when it was renamed. */
    using RenamePrompt =
        std::function<bool(zan_CView& ioView, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource,
                           const zo_CAttributeReference& iAttribute)>;
    /** The program's rename prompt (the collections' attribute naming); none leaves double clicks to drag. */
    static void SetRenamePrompt(RenamePrompt iPrompt);

    zo_CAxisWrapperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::int32_t iOrientation,
                        std::int32_t iPlacementIndex, zo_CGraph* iGraph, bool iFollowsSuperView);
    ~zo_CAxisWrapperView() override;

    /// Another axis replaces the axis view (made for its kind) and lays out; the same axis changes nothing.
    void SetAxis(zo_CAxis* iAxis);
    [[nodiscard]] zo_CAxis* GetAxis() const { return mAxis; }
    [[nodiscard]] zo_CAxisView* GetAxisView() const { return mAxisView; }
    [[nodiscard]] zan_CRotatedTextView* GetLabelView() const { return mLabelView; }
    /// The axis view's thickness plus the label's extent across the axis; 0 without an axis view.
    [[nodiscard]] double GetThickness();
    /// The axis's pixel range in the strip: left to right, or bottom to top.
    void SetAxisSpan(double iLowEnd, double iHighEnd);
    void SetLabelText(const zan_CString& iText);
    /// The label takes the axis label style as it now is (its size follows the large-fonts preference)
    /// and the strip is laid out again.
    void RefreshTextStyle();
    void SetDroppable(bool iDroppable) { mDroppable = iDroppable; }
    [[nodiscard]] std::int32_t GetOrientation() const { return mOrientation; }
    /// The label's size as laid out: (0, 0) for an empty label.
    [[nodiscard]] zan_SPoint GetLabelSize() const;
    void LayoutSubViews();

    void CreateSubViews() override;
    void Initialize() override { LayoutSubViews(); }
    void SizeChanged(const zan_SPoint& /*iOldSize*/) override { LayoutSubViews(); }
    void SuperViewResized(const zan_SPoint& iOldSuperSize, const zan_SPoint& iNewSuperSize) override;
    void RemoveSubView(zan_CView* iView) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /** Presses on the label: see the class comment. Not handled elsewhere or without an attribute. */
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

    /** `DCar` and `Ztxt` while the axis has an attribute. */
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override;
    /** The axis's attribute with the graph's source collection, in the format asked for. */
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override {
        return zo_CGraphDroppableView::GetCommandOwner();
    }

    [[nodiscard]] std::int32_t GetPlacementSlot() const override { return mPlacementIndex; }
    [[nodiscard]] bool IsDropEnabled() override { return mDroppable; }
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                    std::uint32_t& oCode) override;
    /// The strip narrowed along the axis to the axis view's pixel range.
    void GetFeedbackBounds(zan_SRect& oBounds) const override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivMakeAxisView();
    [[nodiscard]] bool PrivHasAttribute() const;
    [[nodiscard]] bool PrivIsInLabel(const zan_SPoint& iLocal) const;

    zo_CAxis* mAxis = nullptr;
    zo_CAxisView* mAxisView = nullptr;
    zan_CRotatedTextView* mLabelView = nullptr;
    std::int32_t mOrientation;
    std::int32_t mPlacementIndex;
    zo_CGraph* mGraph;
    bool mFollowsSuperView;
    bool mDroppable = true;
};
