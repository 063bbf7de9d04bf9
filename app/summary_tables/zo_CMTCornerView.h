// The corner cell of a summary table: its drop target for attributes and collections.
#pragma once

#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CGraphicsContext;
class zan_CPolygon;
class zo_CMTModel;

/**
 * Shows an arrow to the right (the columns) and one downwards (the rows); the diagonal from the top left to
 * the bottom right splits the cell into zone 1 (upper right, with the diagonal: the columns) and zone 2.
 * A drag over a zone thickens its arrow; an attribute dropped goes to the end of that axis. A collection
 * is taken as the source from another frame of the same document while the table has none. A press
 * deselects the header attribute. Every drop plays sound 257.
 */
class zo_CMTCornerView : public zan_CView, public zan_MDroppableComponentView {
public:
    static constexpr std::uint32_t kAttributeFormat = zan_FourCC("DCar");
    static constexpr std::uint32_t kSourceFormat = zan_FourCC("DCrf");

    zo_CMTCornerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId, zo_CMTModel& ioModel);
    ~zo_CMTCornerView() override;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) override;
    [[nodiscard]] bool FeedbackChanged(const zan_SPoint& iPoint) override;
    void ShowFeedback(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    void HideFeedback(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) override;
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;

    /** 1 or 2 for a window point, as above. */
    [[nodiscard]] std::int32_t ZoneAt(const zan_SPoint& iWindowPoint) const;
    [[nodiscard]] std::int32_t GetDropZone() const { return mDropZone; }
    /** The arrow of a zone in local coordinates. */
    void MakeArrow(std::int32_t iKind, zan_CPolygon& oArrow) const;

private:
    void PrivDrawArrow(zan_CGraphicsContext& ioContext, std::int32_t iKind, std::int32_t iWidth, bool iErase);
    void PrivDrawArrowNow(std::int32_t iKind, std::int32_t iWidth, bool iErase);

    zo_CMTModel& mModel;
    std::int32_t mDropZone = 0;
};
