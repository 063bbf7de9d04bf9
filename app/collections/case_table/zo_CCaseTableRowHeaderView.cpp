// zo_CCaseTableRowHeaderView: the case numbers at the left of a case table, swept to select cases.
#include "zo_CCaseTableRowHeaderView.h"

#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableRowMarquee.h"
#include "zo_CCaseTableView.h"
#include "zo_CTableFrame.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/ui/zan_CMouseEvent.h"

zo_CCaseTableRowHeaderView::zo_CCaseTableRowHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                       std::uint32_t iId, zo_CCaseTableModel& ioModel)
    : zan_CTableView(iSuperView, iBounds, iId), mModel(ioModel) {
    SetBinding(kBinding);
}

zo_CCaseTableRowHeaderView::~zo_CCaseTableRowHeaderView() = default;

void zo_CCaseTableRowHeaderView::TransformChanged() {
    zan_CTableView::TransformChanged();
    if (auto* table = dynamic_cast<zo_CCaseTableView*>(GetSuperView()))
        table->SubViewScrolled(this);
}

void zo_CCaseTableRowHeaderView::ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                           const zan_CTableCell& iCell) {
    zo_CCaseDataNode* source = mModel.GetCaseDataNode();
    if (source == nullptr || !source->HasRootSource())
        return;
    // Made before the click is applied, so it remembers the selection from before the press.
    zo_CCaseTableRowMarquee marquee(*this, mModel, iEvent.IsShiftDown(), iEvent.IsControlDown());
    zan_CTableView::ClickCell(iEvent, iPoint, iCell);
    marquee.Track(iEvent);
    // The header takes no keys itself: the frame takes them, for the cases' commands. Only once the cases
    // are chosen, as a filter being typed is put in force then and moves the rows.
    if (auto* frame = dynamic_cast<zo_CTableFrame*>(GetFrameView()))
        frame->TakeTargetFromFilterBar();
}
