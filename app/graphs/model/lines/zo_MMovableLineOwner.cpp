// The mix-in of plots that offer a movable line.
#include "zo_MMovableLineOwner.h"

#include "framework/core/zan_MReceiver.h"

zo_MMovableLineOwner::zo_MMovableLineOwner(zan_MReceiver& ioReceiver)
    : mMovableLine(std::make_unique<zo_CMovableLine>()) {
    ioReceiver.ListenTo(*mMovableLine, zo_kMovableLineChangedCode);
}
