// zan_MEditingLevelOwner: interface of the in-place editors that open editing levels in an undo history.
#include "zan_MEditingLevelOwner.h"

#include <unordered_map>

namespace {

std::unordered_map<zan_MEditingLevelOwner::Id, zan_MEditingLevelOwner*>& LiveOwners() {
    static std::unordered_map<zan_MEditingLevelOwner::Id, zan_MEditingLevelOwner*> owners;
    return owners;
}

} // namespace

zan_MEditingLevelOwner::zan_MEditingLevelOwner() {
    static Id last = 0;
    mId = ++last;
    LiveOwners().emplace(mId, this);
}

zan_MEditingLevelOwner::~zan_MEditingLevelOwner() {
    LiveOwners().erase(mId);
}

zan_MEditingLevelOwner* zan_MEditingLevelOwner::Find(Id iId) {
    const auto& owners = LiveOwners();
    const auto found = owners.find(iId);
    return found != owners.end() ? found->second : nullptr;
}
