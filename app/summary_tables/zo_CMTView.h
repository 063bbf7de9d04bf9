// The table view of a summary table: nine sub-views placed from their content sizes.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <cstdint>

class zan_CDraggableCellView;
class zan_CMenu;
class zan_CScroller;
class zan_CStaticTextView;
class zan_CTableView;
class zo_CMTCornerView;
class zo_CMTDragDropHeaderView;
class zo_CMTModel;

/**
 * The corner, the column and row headers, the body, the column-summary row, the row-summary column, the
 * grand-total cell and the two summary captions. Each table part shows one of the model's tables through
 * its layout. The headers and the body are shrunk to what the view leaves once the summaries have their
 * full size; the view's extent is the size the whole table needs. Fills the table's menu with the model's
 * items.
 */
class zo_CMTView : public zan_CSuperView, public zan_MNotifier, public zan_MReceiver {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("VTsv");
    static constexpr std::uint32_t kCornerId = zan_FourCC("VTcv");
    static constexpr std::uint32_t kColumnHeaderId = zan_FourCC("VTch");
    static constexpr std::uint32_t kRowHeaderId = zan_FourCC("VTrh");
    static constexpr std::uint32_t kBodyId = zan_FourCC("VTbd");
    static constexpr std::uint32_t kColumnSummaryId = zan_FourCC("VTcs");
    static constexpr std::uint32_t kRowSummaryId = zan_FourCC("VTrs");
    static constexpr std::uint32_t kGrandTotalId = zan_FourCC("VTgt");
    static constexpr std::uint32_t kColumnCaptionId = zan_FourCC("VTct");
    static constexpr std::uint32_t kRowCaptionId = zan_FourCC("VTrt");

    zo_CMTView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId, zo_CMTModel& ioModel,
               zan_CScroller* iScroller, zan_CMenu* iMenu);
    ~zo_CMTView() override;

    /** Builds the sub-views once. */
    void CreateSubViews() override;
    void Layout();
    void RecomputeContentSize();
    [[nodiscard]] zan_SPoint GetMinimumSize() const;
    void RebuildMenu();
    /** Ends in-cell editing in the headers and the body. */
    void StopCellEditing();

    void Draw(zan_CCanvas& ioCanvas) override;
    void OriginChanged(const zan_SPoint& iOldOrigin) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    bool SubViewExtentChanged(zan_CView* iView) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zo_CMTModel& GetModel() const { return mModel; }
    [[nodiscard]] zo_CMTCornerView* GetCornerView() const { return mCornerView; }
    [[nodiscard]] zo_CMTDragDropHeaderView* GetColumnHeaderView() const { return mColumnHeaderView; }
    [[nodiscard]] zo_CMTDragDropHeaderView* GetRowHeaderView() const { return mRowHeaderView; }
    [[nodiscard]] zan_CDraggableCellView* GetBodyView() const { return mBodyView; }
    [[nodiscard]] zan_CTableView* GetColumnSummaryView() const { return mColumnSummaryView; }
    [[nodiscard]] zan_CTableView* GetRowSummaryView() const { return mRowSummaryView; }
    [[nodiscard]] zan_CTableView* GetGrandTotalView() const { return mGrandTotalView; }
    [[nodiscard]] zan_CStaticTextView* GetColumnSummaryCaption() const { return mColumnSummaryCaption; }
    [[nodiscard]] zan_CStaticTextView* GetRowSummaryCaption() const { return mRowSummaryCaption; }

private:
    zo_CMTModel& mModel;
    zo_CMTCornerView* mCornerView = nullptr;
    zo_CMTDragDropHeaderView* mColumnHeaderView = nullptr;
    zo_CMTDragDropHeaderView* mRowHeaderView = nullptr;
    zan_CDraggableCellView* mBodyView = nullptr;
    zan_CTableView* mColumnSummaryView = nullptr;
    zan_CTableView* mRowSummaryView = nullptr;
    zan_CTableView* mGrandTotalView = nullptr;
    zan_CStaticTextView* mColumnSummaryCaption = nullptr;
    zan_CStaticTextView* mRowSummaryCaption = nullptr;
    zan_CScroller* mScroller;
    zan_CMenu* mMenu;
    bool mSubViewsCreated = false;
    bool mLayingOut = false;
};
