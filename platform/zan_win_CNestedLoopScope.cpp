// zan_win_CNestedLoopScope: marks the time a nested event loop (menu, dialog, progress pump) runs.
#include "zan_win_CNestedLoopScope.h"

#include <vector>

namespace {

int sDepth = 0;

std::vector<std::function<void()>>& PrivHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

} // namespace

zan_win_CNestedLoopScope::zan_win_CNestedLoopScope() noexcept {
    ++sDepth;
}

zan_win_CNestedLoopScope::~zan_win_CNestedLoopScope() {
    if (--sDepth == 0) {
        for (const std::function<void()>& hook : PrivHooks()) {
            hook();
        }
    }
}

bool zan_win_CNestedLoopScope::IsActive() noexcept {
    return sDepth > 0;
}

void zan_win_CNestedLoopScope::AddExitHook(std::function<void()> iHook) {
    PrivHooks().push_back(std::move(iHook));
}
