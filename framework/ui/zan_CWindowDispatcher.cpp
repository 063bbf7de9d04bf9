// zan_CWindowDispatcher: the interface of every framework window, fifteen message hooks.
#include "zan_CWindowDispatcher.h"

#include <unordered_map>

namespace {

std::unordered_map<zan_HWND, zan_CWindowDispatcher*>& PrivDispatchers() {
    static std::unordered_map<zan_HWND, zan_CWindowDispatcher*> sDispatchers;
    return sDispatchers;
}

} // namespace

zan_CWindowDispatcher::~zan_CWindowDispatcher() {
    RegisterHandle(nullptr);
}

zan_CWindowDispatcher* zan_CWindowDispatcher::FromHandle(zan_HWND iWindow) {
    const auto found = PrivDispatchers().find(iWindow);
    return found == PrivDispatchers().end() ? nullptr : found->second;
}

void zan_CWindowDispatcher::RegisterHandle(zan_HWND iWindow) {
    if (mRegistered != nullptr) {
        PrivDispatchers().erase(mRegistered);
    }
    mRegistered = iWindow;
    if (iWindow != nullptr) {
        PrivDispatchers()[iWindow] = this;
    }
}
