// zan_win_CNestedLoopScope: marks the time a nested event loop (menu, dialog, progress pump) runs.
#pragma once

/// Scope object around a nested event loop. While one is alive, idle tasks and queued document commands
/// must wait: their runners ask IsActive and leave their work for the outermost loop.
class zan_win_CNestedLoopScope {
public:
    zan_win_CNestedLoopScope() noexcept { ++sDepth; }
    ~zan_win_CNestedLoopScope() { --sDepth; }
    zan_win_CNestedLoopScope(const zan_win_CNestedLoopScope&) = delete;
    zan_win_CNestedLoopScope& operator=(const zan_win_CNestedLoopScope&) = delete;

    /// True while some nested loop runs.
    [[nodiscard]] static bool IsActive() noexcept { return sDepth > 0; }

private:
    static inline int sDepth = 0;
};
