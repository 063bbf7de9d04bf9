// zo_CCollapsedCaseTableView: the icon of a collapsed case table, which takes dropped collections too.
#include "zo_CCollapsedCaseTableView.h"

#include "zo_CCaseTableView.h"

// Passes the drop work of a collapsed table's icon to the case table view, held by reference,
// which must therefore outlive its use here. The formats offered and the dropped stream both go to
// that view.
zo_CCollapsedCaseTableView::zo_CCollapsedCaseTableView(zan_CSuperView* iFrame, const zan_SRect& iBounds,
                                                       std::uint32_t iId, std::int32_t iIconId,
                                                       zan_CComponent* iComponent, zo_CCaseTableView& ioTableView)
    : zo_CCollapsedView(iFrame, iBounds, iId, iIconId, iComponent), mTableView(ioTableView) {}

zo_CCollapsedCaseTableView::~zo_CCollapsedCaseTableView() = default;

void zo_CCollapsedCaseTableView::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& /*iSpec*/) {
    AcceptSourceDrop(ioStream);
}

void zo_CCollapsedCaseTableView::AddDropFlavours(std::vector<std::uint32_t>& oFormats) {
    mTableView.AddDropFlavours(oFormats);
}

// Runs the same code as a drop on the open table, including the sound for a changed source.
void zo_CCollapsedCaseTableView::AcceptSourceDrop(zan_CReadStream& ioStream) {
    mTableView.AcceptSourceDrop(ioStream);
}
