// zo_CChangeCollOriginCmd: gives a collection content another origin, undoably.
#include "zo_CChangeCollOriginCmd.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionOrigin.h"
#include "framework/core/zan_StringTable.h"

namespace {

constexpr std::int32_t kTextList = 580;
// Fails the build if items 0 and 1 of the list are not declared as used.
static_assert(zan_UsesStringItems(kTextList, 0, 1));

} // namespace

zo_CChangeCollOriginCmd::zo_CChangeCollOriginCmd(zan_MCommandOwner* iOwner, zo_CCollectionContent& ioContent,
                                                 std::unique_ptr<zo_CCollectionOrigin> iOrigin)
    : zan_CCommand(iOwner, 1, true, true), mContent(ioContent), mHeldOrigin(std::move(iOrigin)) {
    SetUndoRedoTextFromList(kTextList, 0, 1);
}

zo_CChangeCollOriginCmd::~zo_CChangeCollOriginCmd() = default;

void zo_CChangeCollOriginCmd::DoIt() {
    // Without an origin to install the command does nothing, and the content keeps the one it has.
    if (!mHeldOrigin)
        return;
    // Ties the incoming origin to this content's collection before the hand-over. SetOrigin
    // returns the origin it replaced, which becomes the held one: with A installed and B held, a
    // run leaves B installed and A held, and the next run reverses that.
    mHeldOrigin->SetCollection(&mContent.GetCollection());
    mHeldOrigin = mContent.SetOrigin(std::move(mHeldOrigin));
}
