// zo_CCaseTableFormulaHost: the case table frame as its Edit Formula handler sees it.
#include "zo_CCaseTableFormulaHost.h"

#include "zo_CCaseTableSharedLayout.h"
#include "zo_CTableFrame.h"
#include "app/collections/zo_CAttrFormulaChangeCmd.h"
#include "app/data/collections/zo_CCollection.h"
#include "platform/zan_win_CWnd.h"

// Answers the formula handler's questions by forwarding each one to the table frame or to its
// shared layout. The layout is fetched afresh in each method and may be null, in which case the
// answer is the neutral one: no collection, a count of 0, false, or cell -1, -1. Nothing is cached
// here, so an answer holds only for the moment of the call.
QWidget* zo_CCaseTableFormulaHost::GetFormulaWindow() {
    return zan_win_CWnd::FromHandle(mFrame.GetWindowHandle());
}

zan_MCommandOwner* zo_CCaseTableFormulaHost::GetFormulaCommandOwner() {
    return mFrame.GetCommandOwner();
}

zo_CCollection* zo_CCaseTableFormulaHost::GetCollection() {
    const zo_CCaseTableSharedLayout* layout = mFrame.GetSharedLayout();
    zo_CCaseDataNode* source = layout != nullptr ? layout->GetSource() : nullptr;
    // HasRootSource is asked before GetRootSource is called. The dynamic_cast adds a second null
    // result: a root that is not a zo_CCollection.
    if (source == nullptr || !source->HasRootSource())
        return nullptr;
    return dynamic_cast<zo_CCollection*>(source->GetRootSource(nullptr));
}

std::int32_t zo_CCaseTableFormulaHost::CountSelectedAttributes() const {
    const zo_CCaseTableSharedLayout* layout = mFrame.GetSharedLayout();
    return layout != nullptr ? layout->CountSelectedAttributes() : 0;
}

bool zo_CCaseTableFormulaHost::IsColumnSelected(std::int32_t iColumn) const {
    const zo_CCaseTableSharedLayout* layout = mFrame.GetSharedLayout();
    return layout != nullptr && layout->IsColumnSelected(iColumn);
}

void zo_CCaseTableFormulaHost::GetColumnAttribute(std::int32_t iColumn, zo_CAttributeReference& oReference) const {
    // Cleared first, so that without a layout the caller gets a default reference instead of what
    // it passed in. GetFirstSelectedAttribute differs: without a layout it leaves oReference
    // untouched, and only its return value tells.
    oReference = zo_CAttributeReference();
    if (const zo_CCaseTableSharedLayout* layout = mFrame.GetSharedLayout())
        layout->GetColumnAttribute(iColumn, oReference);
}

bool zo_CCaseTableFormulaHost::GetFirstSelectedAttribute(zo_CAttributeReference& oReference) const {
    const zo_CCaseTableSharedLayout* layout = mFrame.GetSharedLayout();
    return layout != nullptr && layout->GetFirstSelectedAttribute(oReference);
}

void zo_CCaseTableFormulaHost::GetCurrentCell(std::int32_t& oColumn, std::int32_t& oRow) const {
    // Column and row are set together at the end or not at all, so a caller sees either a full
    // cell or -1 in both.
    oColumn = -1;
    oRow = -1;
    const zo_CCaseTableSharedLayout* layout = mFrame.GetSharedLayout();
    if (layout == nullptr)
        return;
    const zan_CTableCell& target = layout->GetTargetCell();
    // A target in a column no longer selected leaves the first selected attribute to the handler.
    if (target.column == zan_CTableCell::kUndefined || target.row == zan_CTableCell::kUndefined ||
        !layout->IsColumnSelected(target.column))
        return;
    oColumn = target.column;
    oRow = target.row;
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CCaseTableFormulaHost::MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                                   const zo_CAttributeReference& iReference,
                                                   const zo_CFormula& iFormula, std::uint32_t iCommandId) {
    return std::make_unique<zo_CAttrFormulaChangeCmd>(iOwner, ioCollection, iReference, iFormula, iCommandId);
}
