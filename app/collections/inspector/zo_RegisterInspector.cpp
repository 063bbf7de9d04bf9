// zo_RegisterInspector: installs the inspector in the collection and case table frames and the document.
#include "zo_RegisterInspector.h"

#include "zo_CInspectClientHandler.h"
#include "zo_CInspectCollectionHandler.h"
#include "zo_CInspectorWindow.h"

#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CCollectionMenuHandler.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"

// Connects the inspector to its callers: collection frames get their Inspect handler from the
// maker set here, which reads window, command owner, collection and container entry from the frame
// it is given, while case table frames get theirs from zo_MakeTableInspectHandler, and the
// document works through the window hooks.
void zo_RegisterInspector() {
    zo_CCollectionMenuHandler::SetMaker(zo_CCollectionMenuHandler::EPlace::kInspectCollection,
                                        [](zo_CCollectionFrame& ioFrame) {
                                            return std::unique_ptr<zan_MEventHandler>(
                                                std::make_unique<zo_CInspectCollectionHandler>(
                                                    ioFrame.GetWindowHandle(), ioFrame.GetCommandOwner(),
                                                    ioFrame.GetCollection(), ioFrame.GetContainerEntry()));
                                        });
    zo_CInspectorWindow::InstallDocumentHooks();
}

// A frame without content still gets a handler, with a null sorter. Nothing here keeps the new
// handler, so whoever receives it must see to its deletion.
zan_MEventHandler* zo_MakeTableInspectHandler(zo_CTableFrame& ioFrame) {
    zo_CTableContent* content = ioFrame.GetContent();
    return new zo_CInspectClientHandler(ioFrame.GetWindowHandle(), ioFrame.GetCommandOwner(),
                                        content != nullptr ? &content->GetSorter() : nullptr,
                                        ioFrame.GetContainerEntry());
}
