// zo_CAttributeTableView: the table view of one inspector attribute table.
#include "zo_CAttributeTableView.h"

#include "zo_CAttributeTableLayout.h"

#include "app/shell/zo_CAttributeFormat.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/table/zan_CTable.h"

// Lets the user drag the selected attribute rows out of the table by their name cells. CanDragCell
// admits the press and DragCell runs the tracking; the other drag methods name the source
// document, list the formats and write the one asked for. Kind and selection are read from the
// layout helper at each call, so nothing about them is cached here.
zo_CAttributeTableView::zo_CAttributeTableView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               std::uint32_t iId, const zan_CComponentReference& iComponentRef)
    : zan_CTableView(iSuperView, iBounds, iId), mComponentRef(iComponentRef) {}

zo_CAttributeTableView::~zo_CAttributeTableView() = default;

void zo_CAttributeTableView::VisibilityChanged(bool iShown) {
    // Hidden, as when another tab is chosen, the table keeps what was typed in the cell being edited.
    if (!iShown)
        CommitAndEndEdit();
}

bool zo_CAttributeTableView::CanDragCell(zan_CMouseEvent& /*iEvent*/, const zan_SPoint& /*iPoint*/,
                                         const zan_CTableCell& iCell) const {
    // Column 0 holds the names, so a press in column 1 gives false even on a valid cell.
    return GetTable() != nullptr && GetTable()->IsValidCell(iCell) && iCell.column == 0;
}

void zo_CAttributeTableView::DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& /*iPoint*/,
                                      const zan_CTableCell& /*iCell*/) {
    zan_GetResourceCursor28671().Set();
    // The result is not consulted: the second cursor is set after a drop and after a cancelled
    // drag alike.
    static_cast<void>(TrackDrag(iEvent));
    zan_GetResourceCursor28670().Set();
}

void zo_CAttributeTableView::FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) {
    zan_MDraggableView::FillDragDescriptor(iEvent, oDescriptor);
    // Set after the base call, so that nothing the base fills in can replace this key.
    oDescriptor.mObjectKey = mComponentRef.GetDocumentKey();
}

void zo_CAttributeTableView::AddDragFlavours(std::vector<std::uint32_t>& oFormats) const {
    const auto* layout = dynamic_cast<const zo_CAttributeTableLayout*>(GetLayoutHelper());
    // The low bit of the kind decides: 4 & 1 is 0 and gives kThingAttributes, as does a missing
    // layout.
    oFormats.push_back(layout != nullptr && (layout->GetKind() & 1) != 0 ? kCaseAttributes : kThingAttributes);
    oFormats.push_back(kText);
}

void zo_CAttributeTableView::WriteDragFlavour(zan_CWriteStream& ioStream, std::uint32_t iItem) const {
    const auto* layout = dynamic_cast<const zo_CAttributeTableLayout*>(GetLayoutHelper());
    zo_CAttributeFormat format;
    // The bound is the attribute count, not the row count, which keeps a "<new>" row out. Without
    // a layout the format stays empty.
    if (layout != nullptr)
        for (std::int32_t i = 0; i < layout->GetAttributeCount(); ++i)
            if (layout->IsRowSelected(i))
                format.AddEntry(mComponentRef, layout->GetAttributeAt(i));
    if (iItem == kCaseAttributes || iItem == kThingAttributes)
        format.WriteTo(ioStream);
    else if (iItem == kText)
        format.GetText(ioStream);
}
