// The read-only block of a summary-table model's six tables, shown inside a test's report.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <vector>

class zan_CStaticTextView;
class zan_CTableView;
class zo_CMTHeaderView;
class zo_CMTModel;

/**
 * The column and row headers, the body, the two summaries, the grand total and the two captions of the
 * model, without corner, drops, drags, scroller or menu. The block is as large as its content; the parts
 * are placed from their content sizes, summaries without a row or a column left out. A change of the
 * model's shape, or of a part's column widths or row heights, lays the block out again through a call posted
 * to its window, which does nothing once the panel is gone; when the block then needs another size than it
 * has, the panel broadcasts kContentSizeChangedCode for its creator to size it again. A model that goes
 * first takes its tables from the parts; the panel then stays empty.
 */
class zo_CSpecPanelView : public zan_CSuperView, public zan_MNotifier, public zan_MReceiver {
public:
    static constexpr std::uint32_t kColumnHeaderId = zan_FourCC("SPch");
    static constexpr std::uint32_t kRowHeaderId = zan_FourCC("SPrh");
    static constexpr std::uint32_t kBodyId = zan_FourCC("SPbd");
    static constexpr std::uint32_t kColumnSummaryId = zan_FourCC("SPcs");
    static constexpr std::uint32_t kRowSummaryId = zan_FourCC("SPrs");
    static constexpr std::uint32_t kGrandTotalId = zan_FourCC("SPgt");
    static constexpr std::uint32_t kColumnCaptionId = zan_FourCC("SPct");
    static constexpr std::uint32_t kRowCaptionId = zan_FourCC("SPrt");
    /** 'SPsz': after a posted layout, the block needs another size than it has. */
    static constexpr std::uint32_t kContentSizeChangedCode = zan_FourCC("SPsz");

    zo_CSpecPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      zo_CMTModel& ioModel);
    ~zo_CSpecPanelView() override;

    /** Builds the sub-views once and lays them out. */
    void CreateSubViews() override;
    void Layout();
    /** What the whole block needs, computed at every call; (0, 0) before the sub-views exist. */
    [[nodiscard]] zan_SPoint GetContentSize() const;
    void GetExtent(zan_SPoint& oExtent) const override { oExtent = GetContentSize(); }
    /** Ends in-cell editing in the column header, the row header and the body. */
    void StopCellEditing();
    /** Lays out the panel given, when it is still alive. */
    static void PostedLayout(std::intptr_t iPanel);

    void Draw(zan_CCanvas& ioCanvas) override;
    void OriginChanged(const zan_SPoint& iOldOrigin) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zo_CMTModel& GetModel() const { return mModel; }
    [[nodiscard]] zo_CMTHeaderView* GetColumnHeaderView() const { return mColumnHeaderView; }
    [[nodiscard]] zo_CMTHeaderView* GetRowHeaderView() const { return mRowHeaderView; }
    [[nodiscard]] zan_CTableView* GetBodyView() const { return mBodyView; }
    [[nodiscard]] zan_CTableView* GetColumnSummaryView() const { return mColumnSummaryView; }
    [[nodiscard]] zan_CTableView* GetRowSummaryView() const { return mRowSummaryView; }
    [[nodiscard]] zan_CTableView* GetGrandTotalView() const { return mGrandTotalView; }
    [[nodiscard]] zan_CStaticTextView* GetColumnSummaryCaption() const { return mColumnSummaryCaption; }
    [[nodiscard]] zan_CStaticTextView* GetRowSummaryCaption() const { return mRowSummaryCaption; }

private:
    void PrivPostLayout();
    void PrivDetachFromModel();

    zo_CMTModel& mModel;
    zo_CMTHeaderView* mColumnHeaderView = nullptr;
    zo_CMTHeaderView* mRowHeaderView = nullptr;
    zan_CTableView* mBodyView = nullptr;
    zan_CTableView* mColumnSummaryView = nullptr;
    zan_CTableView* mRowSummaryView = nullptr;
    zan_CTableView* mGrandTotalView = nullptr;
    zan_CStaticTextView* mColumnSummaryCaption = nullptr;
    zan_CStaticTextView* mRowSummaryCaption = nullptr;
    /** The windows of the layouts posted and not yet run, one entry per call. */
    std::vector<zan_HWND> mPostedTo;
    bool mModelGone = false;
};
