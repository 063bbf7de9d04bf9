// zo_CTableMenuHandler: gathers the menu handlers of one case table frame.
#include "zo_CTableMenuHandler.h"

#include "zo_CCTShowFormulasHandler.h"
#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableSortHandler.h"
#include "zo_CHideAttributesHandler.h"
#include "zo_CNewAttributeItemHandler.h"
#include "zo_CRenameAttributeHandler.h"
#include "zo_CShowHiddenAttrsHandler.h"
#include "zo_CTableContent.h"
#include "zo_CTableFrame.h"
#include "app/collections/zo_CCTEditAttrsHandler.h"
#include "app/collections/zo_CCTEditCasesHandler.h"
#include "app/collections/zo_CCTUseAsCaptionHandler.h"

// Fills a case table frame's menu handler with one attached handler for each group of commands;
// the order of attachment is the order in which they are offered. Handlers that work on the shared
// layout or the model are added only when the frame has them, the others in any case. The content
// is looked up once, here, so the frame must be bound to its component before this is constructed.
zo_CTableMenuHandler::zo_CTableMenuHandler(zo_CTableFrame& ioFrame) : zan_CMenuHandler(&ioFrame, 0) {
    zo_CTableContent* content = ioFrame.GetContent();
    zan_MCommandOwner* owner = ioFrame.GetCommandOwner();
    zo_CCaseTableModel* model = content != nullptr ? &content->GetModel() : nullptr;
    zo_CCaseTableSharedLayout* layout = model != nullptr ? model->GetSharedLayout() : nullptr;
    // Missing content makes the model null and so the layout too, which lets this one test cover
    // the whole chain.
    if (layout != nullptr) {
        AttachHandler(new zo_CCTEditCasesHandler(owner, *layout));
        AttachHandler(new zo_CCTEditAttrsHandler(owner, *layout, content));
    }
    AttachHandler(new zo_CNewAttributeItemHandler(ioFrame));
    AttachHandler(new zo_CRenameAttributeHandler(ioFrame));
    AttachHandler(new zo_CHideAttributesHandler(ioFrame));
    AttachHandler(new zo_CShowHiddenAttrsHandler(ioFrame));
    if (model != nullptr)
        AttachHandler(new zo_CCTShowFormulasHandler(owner, *model));
    if (layout != nullptr)
        AttachHandler(new zo_CCTUseAsCaptionHandler(owner, *layout));
    AttachHandler(new zo_CCaseTableSortHandler(ioFrame));
}

zo_CTableMenuHandler::~zo_CTableMenuHandler() = default;
