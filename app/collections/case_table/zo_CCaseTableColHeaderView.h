// zo_CCaseTableColHeaderView: the column header of a case table: names, formulas, sizes and column moves.
#pragma once

#include "framework/core/zan_UFourCC.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CCommand;
class zo_CCaseTableModel;

/// Row 0 holds the attribute names and the "<new>" column, row 1 (shown with formulas) the formulas. A press
/// on a column's right edge in the name row drags the column's width, one on the formula row's bottom edge
/// drags its height; a double click (a single one in "<new>") edits a name. A drag from a selected name
/// carries the selected attributes (`DCar`, `Ztxt`); attributes dragged within the same frame are moved to
/// the boundary between columns where they are let go.
class zo_CCaseTableColHeaderView : public zan_CTableView,
                                   public zan_MDraggableComponentView,
                                   public zan_MDroppableComponentView {
public:
    static constexpr std::uint32_t kAttributeFormat = zan_FourCC("DCar");
    static constexpr std::uint32_t kTextFormat = zan_FourCC("Ztxt");
    static constexpr std::uint16_t kBinding = 0x27;
    static constexpr std::uint32_t kClosedHandCursor = 28671;
    static constexpr std::uint32_t kOpenHandCursor = 28670;

    zo_CCaseTableColHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                               zo_CCaseTableModel& ioModel);
    ~zo_CCaseTableColHeaderView() override;

    void ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanStartEdit(const zan_CTableCell& iCell, zan_CMouseEvent& iEvent) const override;
    void BeginEdit(const zan_CTableCell& iCell) override;
    void CommitEdit(zan_CEditView& ioEditView, const zan_CTableCell& iCell) override;
    /// The name typed into the cell: a new name for the column's attribute, or a new attribute at the end
    /// when typed into "<new>" (nothing for an empty text or "<new>" itself).
    void CommitName(const zan_CTableCell& iCell, const zan_CString& iText);
    [[nodiscard]] bool CanDragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                   const zan_CTableCell& iCell) const override;
    void DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    void TransformChanged() override;

    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override { AddDragFlavours(oFormats); }
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override { AddDropFlavours(oFormats); }
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) override {
        return CanAcceptDropItem(ioClient, iIndex, oCode);
    }
    [[nodiscard]] bool FeedbackChanged(const zan_SPoint& iPoint) override { return IsFeedbackMoved(iPoint); }
    void DrawFeedback(const zan_SPoint& iPoint) override { DrawDropFeedback(iPoint); }
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return zan_CTableView::GetCommandOwner(); }

    virtual void AddDragFlavours(std::vector<std::uint32_t>& oFormats);
    /// Only attributes dragged from this same frame.
    [[nodiscard]] virtual bool CanAcceptDropItem(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode);
    virtual void AddDropFlavours(std::vector<std::uint32_t>& oFormats);
    /// The move of the dropped attributes to the boundary at the drop point (window coordinates); null when
    /// no dropped attribute belongs to the table's collection. The data is outside input.
    [[nodiscard]] virtual std::unique_ptr<zan_CCommand> MakeMoveCommand(zan_CReadStream& ioStream,
                                                                        const zan_SPoint& iWindowPoint);
    [[nodiscard]] virtual bool IsFeedbackMoved(const zan_SPoint& iWindowPoint);
    virtual void DrawDropFeedback(const zan_SPoint& iWindowPoint);

    /// The boundary nearest to x (header coordinates): the column before which a drop lands and its left
    /// edge, over the attribute columns only.
    void PrivInsertionPointAt(double iX, std::int32_t& oColumn, double& oPosition) const;

private:
    zo_CCaseTableModel& mModel;
    double mLastFeedbackPosition = -1.0;
};
