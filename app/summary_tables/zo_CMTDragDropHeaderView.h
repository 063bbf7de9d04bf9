// A summary table header from which attributes are dragged and onto which attributes and collections drop.
#pragma once

#include "zo_CMTHeaderView.h"

#include "framework/core/zan_UFourCC.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

#include <cstdint>
#include <memory>
#include <vector>

/**
 * A press on an attribute's name cell selects the attribute (the layout) and drags it ('DCar', 'Ztxt',
 * written by the table's content). Accepts 'DCar' from the same document, placing the attribute at the
 * position under the drop point (appended past the last), and 'DCrf' from another frame of the same
 * document while the table has no source. The feedback frames the cells of the attribute under the mouse
 * with the inverting 5-pixel frame. Every drop plays sound 257.
 */
class zo_CMTDragDropHeaderView : public zo_CMTHeaderView,
                                 public zan_MDroppableComponentView,
                                 public zan_MDraggableComponentView {
public:
    static constexpr std::uint32_t kAttributeFormat = zan_FourCC("DCar");
    static constexpr std::uint32_t kTextFormat = zan_FourCC("Ztxt");
    static constexpr std::uint32_t kSourceFormat = zan_FourCC("DCrf");
    static constexpr std::uint16_t kDropSound = 257;

    zo_CMTDragDropHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                             zo_CMTModel& ioModel);
    ~zo_CMTDragDropHeaderView() override;

    [[nodiscard]] bool CanDragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                   const zan_CTableCell& iCell) const override;
    void DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return zan_CTableView::GetCommandOwner(); }

    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) override;
    [[nodiscard]] bool FeedbackChanged(const zan_SPoint& iPoint) override;
    void DrawFeedback(const zan_SPoint& iPoint) override;
    void GetFeedbackBounds(zan_SRect& oBounds) const override { oBounds = mFeedbackBounds; }
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) override;
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;

    /** The axis position of the attribute under the window point; INT32_MIN off the header's cells. */
    [[nodiscard]] std::int32_t GetHeaderIndexAt(const zan_SPoint& iWindowPoint) const;
    /** The header cells of that attribute (local coordinates); the whole view when the axis is empty,
        an empty rectangle off the cells. */
    void GetHeaderBoundsAt(const zan_SPoint& iWindowPoint, zan_SRect& oBounds) const;

private:
    [[nodiscard]] std::int32_t PrivAxis() const;

    zan_SRect mFeedbackBounds;
    std::int32_t mFeedbackIndex = INT32_MIN;
};
