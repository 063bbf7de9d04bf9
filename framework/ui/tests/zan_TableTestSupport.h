// Test support of the table tests: a table of 50 by 16 cells with a range selection.
#pragma once

#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/table/zan_CTableStorage.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zan_test {

/// A table of the size, its cells 50 wide and 16 high, with the storage given (none by default).
inline std::unique_ptr<zan_CTable> MakeTable(std::int32_t iColumns, std::int32_t iRows,
                                             std::unique_ptr<zan_CTableStorage> iStorage = nullptr) {
    auto table = std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0),
                                              std::make_unique<zan_CTableRangeSelection>(), std::move(iStorage));
    table->AppendColumns(iColumns);
    table->AppendRows(iRows);
    return table;
}

} // namespace zan_test
