// zo_CCaseTableView: the content of a case table frame, four table views with one scroll position.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

#include <cstdint>
#include <memory>

class zan_CTableLayoutHelper;
class zan_CTableView;
class zo_CCaseTableColHeaderView;
class zo_CCaseTableModel;
class zo_CCaseTableRowHeaderView;
class zo_CTableContent;

/// The corner, the column header (names and, when shown, formulas), the row header (case numbers) and the
/// body of a case table, over the four tables of the content's model. Keeps the header band as high as the
/// column header's shown rows, ends in-place edits when the table changes under them, answers the table's
/// scroll position (columns from the column header, rows from the row header) and takes a collection
/// (`DCrf`) dragged from another frame of the same document as the table's source.
class zo_CCaseTableView : public zan_CSuperView, public zan_MDroppableComponentView, public zan_MReceiver {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("CTsv");
    static constexpr std::uint32_t kCornerId = zan_FourCC("CTcv");
    static constexpr std::uint32_t kColumnHeaderId = zan_FourCC("CTch");
    static constexpr std::uint32_t kRowHeaderId = zan_FourCC("CTrh");
    static constexpr std::uint32_t kBodyId = zan_FourCC("CTbd");
    static constexpr std::uint32_t kDataSourceFormat = zan_FourCC("DCrf");
    static constexpr std::uint16_t kSourceTakenSound = 257;

    zo_CCaseTableView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      zo_CTableContent& ioContent);
    ~zo_CCaseTableView() override;

    /// Replaces any earlier set of the four views with a new one.
    void CreateSubViews() override;
    void SetSize(const zan_SPoint& iSize) override;
    void OriginChanged(const zan_SPoint& iOldOrigin) override;
    /// The body's extent changed: the table's extent is the body's plus the headers' band.
    bool SubViewExtentChanged(zan_CView* iSubView) override;
    /// A header's scroll position changed: the table's own follows, and an edit in progress is committed
    /// and ended, since its cell no longer lies under its editor.
    virtual void SubViewScrolled(zan_CView* iSubView);
    /// (horizontal position of the columns, vertical position of the rows).
    [[nodiscard]] const zan_SPoint& GetScrollOrigin() const noexcept { return mScrollOrigin; }

    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override { AddDropFlavours(oFormats); }
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) override {
        return CanAcceptDropItem(ioClient, iIndex, oCode);
    }
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override { ReceiveTableNotification(ioNotification); }

    virtual void AddDropFlavours(std::vector<std::uint32_t>& oFormats);
    /// Only a data source dragged from another frame of the same document.
    [[nodiscard]] virtual bool CanAcceptDropItem(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode);
    /// The content takes the dropped source (or says why not); sound 257 plays when the shown source changed.
    virtual void AcceptSourceDrop(zan_CReadStream& ioStream);
    virtual void ReceiveTableNotification(zan_CNotification& ioNotification);

    /// Ends the in-place edits of the column header and the body.
    void EndEditing();

    [[nodiscard]] zo_CTableContent& GetContent() const noexcept { return mContent; }
    [[nodiscard]] zo_CCaseTableModel& GetModel() const noexcept { return mModel; }
    [[nodiscard]] zan_CTableView* GetCornerView() const noexcept { return mCornerView; }
    [[nodiscard]] zo_CCaseTableColHeaderView* GetColumnHeaderView() const noexcept { return mColumnHeaderView; }
    [[nodiscard]] zo_CCaseTableRowHeaderView* GetRowHeaderView() const noexcept { return mRowHeaderView; }
    [[nodiscard]] zan_CTableView* GetBodyView() const noexcept { return mBodyView; }

private:
    [[nodiscard]] double PrivHeaderHeight() const;
    void PrivLayOutHeaderBand();
    /// Sets the case numbers' width (row header and corner) to what the largest number needs; true when
    /// it changed.
    bool PrivFitRowHeaderWidth();
    void PrivLayOutRowHeader();
    void PrivUpdateExtent();
    void PrivCommitEdits(bool iColumnsMoved);

    zo_CTableContent& mContent;
    zo_CCaseTableModel& mModel;
    zan_CTableView* mCornerView = nullptr;
    zo_CCaseTableColHeaderView* mColumnHeaderView = nullptr;
    zo_CCaseTableRowHeaderView* mRowHeaderView = nullptr;
    zan_CTableView* mBodyView = nullptr;
    zan_SPoint mScrollOrigin;
};
