// zo_CDerivedCollectionCmd: the undoable change of a collection into a derived one, its own inverse.
#include "zo_CDerivedCollectionCmd.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionOrigin.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_MReceiver.h"

namespace {

// Swaps a collection's origin with one parked in the command, so that the same DoIt serves to do,
// undo and redo. mOrigin holds whichever origin is not installed, and mDerivedInstalled tells
// which way the next swap goes. Subclasses park the derived origin beforehand and may override
// RunInstalledOrigin, which fills the collection after the swap.
constexpr std::uint16_t kChangedSound = 257;

void PrivSetReceiving(zo_CCollectionOrigin* iOrigin, bool iOn) {
    // A null origin and one that is no receiver both fail the cast and are passed over.
    if (auto* receiver = dynamic_cast<zan_MReceiver*>(iOrigin))
        receiver->SetReceivingEnabled(iOn);
}

} // namespace

zo_CDerivedCollectionCmd::zo_CDerivedCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                   const zan_CComponentReference& iSource)
    : zan_CCommand(iOwner, 1, true, true), mWindow(iWindow), mSourceRef(iSource) {}

zo_CDerivedCollectionCmd::~zo_CDerivedCollectionCmd() = default;

zo_CCollectionContent* zo_CDerivedCollectionCmd::GetContent() const {
    auto* component = dynamic_cast<zo_CCollectionComponent*>(GetOwner());
    return component != nullptr ? component->GetCollectionContent() : nullptr;
}

zo_CCollection* zo_CDerivedCollectionCmd::GetTargetCollection() const {
    zo_CCollectionContent* content = GetContent();
    return content != nullptr ? &content->GetCollection() : nullptr;
}

void zo_CDerivedCollectionCmd::SetParkedOrigin(std::unique_ptr<zo_CCollectionOrigin> iOrigin) {
    mOrigin = std::move(iOrigin);
}

void zo_CDerivedCollectionCmd::DoIt() {
    zo_CCollectionContent* content = GetContent();
    // With no origin parked, the collection stays untouched and no sound is played.
    if (content == nullptr || !mOrigin)
        return;
    zo_CCollection& collection = content->GetCollection();
    // The derived origin's run empties the collection: its cases are kept for the undo, which the former
    // origin's run alone would not give back. The name the derived origin gives stays.
    const bool installingDerived = !mDerivedInstalled;
    if (installingDerived)
        mKeptCases.Capture(collection.GetCases());
    // SetOrigin hands back the origin it replaces, which is parked in turn for the next call.
    mOrigin = content->SetOrigin(std::move(mOrigin));
    zo_CCollectionOrigin& installed = content->GetOrigin();
    PrivSetReceiving(&installed, true);
    // The parked origin no longer reacts to notifications, so it cannot refill a collection that
    // now belongs to the other one.
    PrivSetReceiving(mOrigin.get(), false);
    RunInstalledOrigin(installed);
    // Comes after the run, which could otherwise overwrite the cases given back.
    if (!installingDerived)
        PrivGiveBackCases(collection);
    mDerivedInstalled = installingDerived;
    if (const auto& play = zo_GetComponentDialogs().mPlaySound)
        play(kChangedSound);
}

void zo_CDerivedCollectionCmd::PrivGiveBackCases(zo_CCollection& ioCollection) {
    const zan_CNotifierBracketGuard bracket(ioCollection);
    // The bracket holds the exchange and its notice together. A redo captures the cases afresh
    // before the derived origin runs.
    ioCollection.ExchangeCaseStorage(mKeptCases);
    ioCollection.NotifyCasesChanged();
}

void zo_CDerivedCollectionCmd::RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) {
    ioOrigin.Run(mWindow, GetOwner());
}
