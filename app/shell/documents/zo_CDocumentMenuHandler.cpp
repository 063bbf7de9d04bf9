// zo_CDocumentMenuHandler: the menu commands that act on a whole document.
#include "zo_CDocumentMenuHandler.h"

#include "app/shell/menus/zo_CCopyPictureHandler.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "app/shell/menus/zo_CEditMenuHandler.h"
#include "app/shell/menus/zo_CImportTextItemHandler.h"
#include "app/shell/menus/zo_CImportUrlItemHandler.h"
#include "app/shell/menus/zo_CInsertMenuHandler.h"
#include "app/shell/menus/zo_CPastePictureHandler.h"
#include "zo_CRandomizeDocItemHandler.h"
#include "app/shell/menus/zo_CRevertCollectionHandler.h"
#include "app/shell/menus/zo_CShowHiddenItemHandler.h"
#include "app/shell/menus/zo_CViewInWindowItemHandler.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/container/zan_CHideObjectHandler.h"

#include "framework/core/zan_CResourceModule.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"

// Builds the set of item handlers for a document view and does little itself. The constructor
// hands each handler the parts of the document it works on, and the menu commands are then left to
// those handlers. Its own work is to set two item texts on a menu update and to make the page's
// context menu.
zo_CDocumentMenuHandler::zo_CDocumentMenuHandler(zan_MCommandOwner* iOwner,
                                                 cdc_CComponentContainer& ioComponents,
                                                 cdc_COverlapFrameContainer& ioFrames, zan_HWND iWindow,
                                                 zo_CComponentMaker* iMaker,
                                                 std::function<std::string()> iDocumentPath) {
    // The path function is moved into this handler, so iDocumentPath must not be used further
    // down.
    AttachHandler(new zo_CRevertCollectionHandler(iOwner, ioComponents, iWindow, std::move(iDocumentPath)));
    AttachHandler(new zo_CEditMenuHandler(iWindow));
    AttachHandler(new zo_CCopyPictureHandler(iOwner, iWindow));
    AttachHandler(new zo_CPastePictureHandler(iOwner, ioComponents, iWindow));
    AttachHandler(new zan_CHideObjectHandler(zan_CHideObjectHandler::kHideCommand, ioFrames, 0));
    AttachHandler(new zo_CDeleteComponentHandler(iOwner, ioComponents, ioFrames));
    // The insert handler takes the maker by reference, so without a maker it is left out and the
    // rest still work.
    if (iMaker != nullptr) {
        AttachHandler(new zo_CInsertMenuHandler(*iMaker));
    }
    AttachHandler(new zo_CRandomizeDocItemHandler(ioComponents));
    AttachHandler(new zo_CShowHiddenItemHandler(iOwner, ioFrames));
    AttachHandler(new zo_CViewInWindowItemHandler(iWindow, ioFrames));
    // Tested a second time, not merged with the block above, to keep the import handlers last in
    // the attaching order.
    if (iMaker != nullptr) {
        AttachHandler(new zo_CImportTextItemHandler(iOwner, iWindow, ioComponents, ioFrames, *iMaker));
        AttachHandler(new zo_CImportUrlItemHandler(iOwner, iWindow, ioComponents, ioFrames, *iMaker));
    }
}

bool zo_CDocumentMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool) {
    // Without a menu bar there is nothing to name, but the result is still false so that the
    // update goes on to the attached handlers.
    if (ioMenuBar != nullptr) {
        ioMenuBar->SetItemTextFromList(kInspect, 514, 8);
        ioMenuBar->SetItemTextFromList(kHideObject, 132, 0);
    }
    return false;
}

// The mouse event is ignored: the menu is the same wherever the click falls.
zan_CPopupMenu* zo_CDocumentMenuHandler::GetContextMenu(zan_CMouseEvent&) {
    return MakeContextMenu();
}

zan_CPopupMenu* zo_CDocumentMenuHandler::MakeContextMenu() const {
    // Each call makes a new menu, which the caller has to delete.
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), kPageMenu);
}
