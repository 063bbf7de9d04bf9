// zo_CBecomeMeasuresCollectionCmd: an attribute dropped on a collection's frame makes it collect its owner's
// measures.
#include "zo_CBecomeMeasuresCollectionCmd.h"

#include "zo_CMeasuresModel.h"

#include "app/collections/zo_CCollectionContent.h"

// Parks a zo_CMeasuresModel for the collection that owns the command. The base class's DoIt
// exchanges it with the collection's origin, and again on undo, and calls RunInstalledOrigin after
// each exchange.
zo_CBecomeMeasuresCollectionCmd::zo_CBecomeMeasuresCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                                 const zan_CComponentReference& iSource)
    : zo_CDerivedCollectionCmd(iOwner, iWindow, iSource) {
    // Without a collection nothing is parked, and the base class's DoIt then returns without a
    // change.
    if (zo_CCollection* collection = GetTargetCollection())
        SetParkedOrigin(std::make_unique<zo_CMeasuresModel>(collection, GetSourceReference()));
    SetUndoRedoTextFromList(580, 28, 29);
}

zo_CBecomeMeasuresCollectionCmd::~zo_CBecomeMeasuresCollectionCmd() = default;

void zo_CBecomeMeasuresCollectionCmd::RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) {
    if (zo_CCollectionContent* content = GetContent())
        content->SetSourceRef(GetSourceReference());
    zo_CDerivedCollectionCmd::RunInstalledOrigin(ioOrigin);
}
