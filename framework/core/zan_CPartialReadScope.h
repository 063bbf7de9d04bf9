// zan_CPartialReadScope: what a reader of a whole file learns of records read only in part.
#pragma once

#include <cstdint>

/// While a scope lives, a reader that cannot read a part of its record whole, drops that part and reads
/// on (a formula nested deeper than its text reader takes, say) notes the loss here, so that the reader
/// of the whole file knows the file was read only in part. Scopes nest on a thread; a loss is noted in
/// the innermost one, and nowhere outside every scope.
class zan_CPartialReadScope {
public:
    zan_CPartialReadScope() noexcept;
    ~zan_CPartialReadScope();
    zan_CPartialReadScope(const zan_CPartialReadScope&) = delete;
    zan_CPartialReadScope& operator=(const zan_CPartialReadScope&) = delete;

    /// Notes a loss in the innermost scope of the thread.
    static void NoteLoss() noexcept;
    /// How many losses were noted in this scope.
    [[nodiscard]] std::int32_t GetLossCount() const noexcept { return mLosses; }

private:
    zan_CPartialReadScope* mOuter;
    std::int32_t mLosses = 0;
};
