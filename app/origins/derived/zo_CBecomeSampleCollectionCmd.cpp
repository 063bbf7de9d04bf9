// zo_CBecomeSampleCollectionCmd: a collection dropped on another's frame makes that one its sample.
#include "zo_CBecomeSampleCollectionCmd.h"

#include "zo_CSamplerModel.h"

#include "app/collections/zo_CCollectionContent.h"

// Parks a zo_CSamplerModel that draws on the source reference, for the collection owning the
// command. The base class's DoIt swaps it with the present origin and then calls
// RunInstalledOrigin.
zo_CBecomeSampleCollectionCmd::zo_CBecomeSampleCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                             const zan_CComponentReference& iSource)
    : zo_CDerivedCollectionCmd(iOwner, iWindow, iSource) {
    // If the owner has no collection, no origin is parked and DoIt leaves everything alone.
    if (zo_CCollection* collection = GetTargetCollection())
        SetParkedOrigin(std::make_unique<zo_CSamplerModel>(collection, GetSourceReference()));
    SetUndoRedoTextFromList(580, 24, 25);
}

zo_CBecomeSampleCollectionCmd::~zo_CBecomeSampleCollectionCmd() = default;

void zo_CBecomeSampleCollectionCmd::RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) {
    if (zo_CCollectionContent* content = GetContent())
        content->SetSourceRef(GetSourceReference());
    zo_CDerivedCollectionCmd::RunInstalledOrigin(ioOrigin);
}
