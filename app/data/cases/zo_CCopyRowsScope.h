// zo_CCopyRowsScope: copies of case columns made while it lives keep only the rows of a set.
#pragma once

#include "framework/core/zan_CRunSet.h"

#include <cstdint>

/**
 * While a scope lives on a thread, each value storage of a case column copied there (zo_CHomoCaseAttribute)
 * that holds the scope's row count copies only the rows of the scope's set, in order, gathered in one pass:
 * a holder copied to keep a few of many rows does not copy the others first. Storages of another count are
 * copied whole. Scopes nest on a thread; the innermost one counts. The set must outlive the scope.
 */
class zo_CCopyRowsScope {
public:
    zo_CCopyRowsScope(const zan_CRunSet& iRows, int32_t iRowCount) noexcept;
    ~zo_CCopyRowsScope();
    zo_CCopyRowsScope(const zo_CCopyRowsScope&) = delete;
    zo_CCopyRowsScope& operator=(const zo_CCopyRowsScope&) = delete;

    /** The rows a copy of a storage of count rows keeps, or null when no scope of that count lives. */
    [[nodiscard]] static const zan_CRunSet* RowsFor(int32_t iCount) noexcept;

private:
    zo_CCopyRowsScope* mOuter;
    const zan_CRunSet& mRows;
    int32_t mRowCount;
};
