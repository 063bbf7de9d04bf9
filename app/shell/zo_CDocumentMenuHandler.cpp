// zo_CDocumentMenuHandler: the menu commands that act on a whole document.
#include "zo_CDocumentMenuHandler.h"

#include "zo_CEditMenuHandler.h"
#include "zo_CRandomizeDocItemHandler.h"

#include "platform/zan_CMenuBar.h"

// Puts document-wide menu handling together from attached handlers: an edit handler for the window
// and a randomize handler for the components, with the other arguments unused, while the menu
// update itself only sets two item texts.
zo_CDocumentMenuHandler::zo_CDocumentMenuHandler(zan_MCommandOwner*, cdc_CComponentContainer& ioComponents,
                                                 cdc_CFrameContainer&, zan_HWND iWindow, zo_CComponentMaker*) {
    AttachHandler(new zo_CEditMenuHandler(iWindow));
    AttachHandler(new zo_CRandomizeDocItemHandler(ioComponents));
}

bool zo_CDocumentMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool) {
    // Without a menu bar no text is set; the answer is false either way.
    if (ioMenuBar != nullptr) {
        ioMenuBar->SetItemTextFromList(kInspect, 514, 8);
        ioMenuBar->SetItemTextFromList(kHideObject, 132, 0);
    }
    return false;
}
