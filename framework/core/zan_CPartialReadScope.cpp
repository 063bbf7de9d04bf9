// zan_CPartialReadScope: what a reader of a whole file learns of records read only in part.
#include "zan_CPartialReadScope.h"

namespace {
thread_local zan_CPartialReadScope* tInnermost = nullptr;
} // namespace

zan_CPartialReadScope::zan_CPartialReadScope() noexcept : mOuter(tInnermost) {
    tInnermost = this;
}

zan_CPartialReadScope::~zan_CPartialReadScope() {
    tInnermost = mOuter;
}

void zan_CPartialReadScope::NoteLoss() noexcept {
    if (tInnermost != nullptr && tInnermost->mLosses < INT32_MAX)
        ++tInnermost->mLosses;
}
