// zo_RegisterCaseTableViews: installs the case table's views and handlers in the table frame.
#include "zo_RegisterCaseTableViews.h"

#include "zo_CCaseTableFormulaHost.h"
#include "zo_CCaseTableView.h"
#include "zo_CTableContent.h"
#include "zo_CTableFrame.h"
#include "zo_CTableMenuHandler.h"
#include "zo_CCaseTableModel.h"
#include "app/collections/inspector/zo_RegisterInspector.h"
#include "app/collections/zo_CFormatAttributesHandler.h"
#include "app/formula_editor/zo_CCTEditFormulaHandler.h"
#include "zo_CCaseTableScrollerView.h"

// Hands the table frame class three callbacks that build a frame's scroller, its table view and
// its handlers. Nothing is built here, so the call has to come before the first frame that is to
// use them. The callbacks capture nothing and can therefore run long after this function has
// returned.
void zo_RegisterCaseTableViews() {
    zo_CTableFrame::SMakers makers;
    makers.mScroller = [](zan_CSuperView* iSuper, const zan_SRect& iBounds, std::uint32_t iId) -> zan_CScrollerView* {
        return new zo_CCaseTableScrollerView(iSuper, iBounds, iId);
    };
    makers.mTableView = [](zan_CSuperView* iSuper, const zan_SRect& iBounds, std::uint32_t iId,
                           zo_CTableContent& ioContent) -> zan_CView* {
        return new zo_CCaseTableView(iSuper, iBounds, iId, ioContent);
    };
    makers.mHandlers = [](zo_CTableFrame& ioFrame) {
        ioFrame.AttachHandler(new zo_CTableMenuHandler(ioFrame));
        ioFrame.AttachHandler(new zo_CCTEditFormulaHandler(std::make_unique<zo_CCaseTableFormulaHost>(ioFrame)));
        // The format handler takes the shared layout by reference, so it is attached just when the
        // frame already has content; the other handlers need the frame alone.
        if (zo_CTableContent* content = ioFrame.GetContent())
            ioFrame.AttachHandler(
                new zo_CFormatAttributesHandler(ioFrame.GetCommandOwner(), *content->GetModel().GetSharedLayout()));
        ioFrame.AttachHandler(zo_MakeTableInspectHandler(ioFrame));
    };
    zo_CTableFrame::SetMakers(std::move(makers));
}
