// zan_win_CNestedLoopScope: marks the time a nested event loop (menu, dialog, progress pump) runs.
#pragma once

#include <functional>

/// Scope object around a nested event loop. While one is alive, idle tasks and queued document commands
/// wait: their runners ask IsActive and leave their work for the outermost loop, and the work left is
/// resumed by the hooks that run when the last scope ends.
class zan_win_CNestedLoopScope {
public:
    zan_win_CNestedLoopScope() noexcept;
    ~zan_win_CNestedLoopScope();
    zan_win_CNestedLoopScope(const zan_win_CNestedLoopScope&) = delete;
    zan_win_CNestedLoopScope& operator=(const zan_win_CNestedLoopScope&) = delete;

    /// True while some nested loop runs.
    [[nodiscard]] static bool IsActive() noexcept;
    /// Adds a hook that runs each time the outermost scope ends.
    static void AddExitHook(std::function<void()> iHook);
};
