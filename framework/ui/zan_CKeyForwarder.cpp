// zan_CKeyForwarder: an attached handler that passes chosen keys on to another handler.
#include "zan_CKeyForwarder.h"

#include "zan_CKeyEvent.h"

#include <algorithm>

bool zan_CKeyForwarder::PrivForwards(const zan_CKeyEvent& iEvent) const {
    return std::find(mKeys.begin(), mKeys.end(), iEvent.GetVirtualKey()) != mKeys.end();
}

bool zan_CKeyForwarder::DoKeyDown(zan_CKeyEvent& iEvent) {
    return PrivForwards(iEvent) && OfferKeyDown(mTarget, iEvent);
}

bool zan_CKeyForwarder::DoKeyUp(zan_CKeyEvent& iEvent) {
    return PrivForwards(iEvent) && OfferKeyUp(mTarget, iEvent);
}
