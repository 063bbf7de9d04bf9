// zo_CCopyRowsScope: copies of case columns made while it lives keep only the rows of a set.
#include "zo_CCopyRowsScope.h"

namespace {
thread_local zo_CCopyRowsScope* tInnermost = nullptr;
} // namespace

zo_CCopyRowsScope::zo_CCopyRowsScope(const zan_CRunSet& iRows, int32_t iRowCount) noexcept
    : mOuter(tInnermost), mRows(iRows), mRowCount(iRowCount) {
    tInnermost = this;
}

zo_CCopyRowsScope::~zo_CCopyRowsScope() {
    tInnermost = mOuter;
}

const zan_CRunSet* zo_CCopyRowsScope::RowsFor(int32_t iCount) noexcept {
    return tInnermost != nullptr && tInnermost->mRowCount == iCount ? &tInnermost->mRows : nullptr;
}
