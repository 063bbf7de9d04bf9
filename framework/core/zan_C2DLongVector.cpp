// zan_C2DLongVector: a streamable rectangular table of 32-bit integers.
#include "zan_C2DLongVector.h"

#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_XFormatError.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Keeps the cells in one block, row by row, whose length is always the row count times the column
// count. Resize sets that length and both counts together, and ReadLevel goes through it before
// filling the cells. The sums add as unsigned, where overflow is defined, and convert back at the
// end: 2147483647 + 1 gives -2147483648. WriteLevel and ReadLevel must keep the same order: rows,
// columns, cells.
std::int32_t PrivWrappingSum(std::uint32_t iSum) {
    return static_cast<std::int32_t>(iSum);
}

} // namespace

zan_C2DLongVector::~zan_C2DLongVector() = default;

void zan_C2DLongVector::Resize(std::int32_t iRows, std::int32_t iColumns) {
    const std::int32_t rows = std::max(iRows, 0);
    const std::int32_t columns = std::max(iColumns, 0);
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    // With the same width every kept cell keeps its index, so adding or cutting cells at the end
    // of the block is enough.
    if (columns == mColumnCount) {
        mCells.resize(cells, 0);
    } else {
        // A new width moves the cells: (1, 0) is at index 3 with three columns but at 2 with two.
        // Building a second block also leaves the table as it was if the allocation throws.
        std::vector<std::int32_t> resized(cells, 0);
        const std::int32_t keptRows = std::min(rows, mRowCount);
        const std::int32_t keptColumns = std::min(columns, mColumnCount);
        for (std::int32_t row = 0; row < keptRows; ++row) {
            // PrivIndex still uses the old column count here, so the members may change only after
            // this loop.
            const auto from = mCells.begin() + static_cast<std::ptrdiff_t>(PrivIndex(row, 0));
            std::copy(from, from + keptColumns,
                      resized.begin() +
                          static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(columns));
        }
        mCells.swap(resized);
    }
    mRowCount = rows;
    mColumnCount = columns;
}

void zan_C2DLongVector::SetCount(bool iColumns, std::int32_t iCount) {
    if (iColumns) {
        SetColumnCount(iCount);
    } else {
        SetRowCount(iCount);
    }
}

std::int32_t zan_C2DLongVector::GetRowSum(std::int32_t iRow) const {
    std::uint32_t sum = 0;
    for (std::int32_t column = 0; column < mColumnCount; ++column) {
        sum += static_cast<std::uint32_t>(Get(iRow, column));
    }
    return PrivWrappingSum(sum);
}

std::int32_t zan_C2DLongVector::GetColumnSum(std::int32_t iColumn) const {
    std::uint32_t sum = 0;
    for (std::int32_t row = 0; row < mRowCount; ++row) {
        sum += static_cast<std::uint32_t>(Get(row, iColumn));
    }
    return PrivWrappingSum(sum);
}

std::int32_t zan_C2DLongVector::GetTotal() const {
    std::uint32_t sum = 0;
    for (std::int32_t cell : mCells) {
        sum += static_cast<std::uint32_t>(cell);
    }
    return PrivWrappingSum(sum);
}

std::int32_t zan_C2DLongVector::GetLevelSize() const {
    // Computed in 64 bits so that the limit can be tested before narrowing. A 2 x 3 table takes 8
    // + 24 = 32 bytes.
    const std::int64_t size = 8 + 4 * static_cast<std::int64_t>(mCells.size());
    if (size > INT32_MAX) {
        throw std::length_error("zan_C2DLongVector: level longer than 2147483647 bytes");
    }
    return static_cast<std::int32_t>(size);
}

void zan_C2DLongVector::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mRowCount);
    ioStream.WriteInt32(mColumnCount);
    ioStream.WriteArray(mCells.data(), static_cast<std::int32_t>(mCells.size()));
}

void zan_C2DLongVector::ReadLevel(zan_CReadStream& ioStream) {
    ioStream.CheckReadable(8);
    const std::int32_t rows = ioStream.ReadInt32();
    const std::int32_t columns = ioStream.ReadInt32();
    if (rows < 0 || columns < 0) {
        throw zan_XFormatError();
    }
    const std::int64_t cells = std::int64_t{rows} * std::int64_t{columns};
    // The product of two int32 counts fits in 64 bits. This bound, 536870911 cells, keeps both the
    // cell count and its size in bytes within int32.
    if (cells > INT32_MAX / 4) {
        throw zan_XFormatError();
    }
    // Checked before Resize, so that counts the level cannot back neither allocate memory nor
    // change the table.
    ioStream.CheckReadable(cells * 4);
    // Resize keeps cells; the whole block is read over them.
    Resize(rows, columns);
    ioStream.ReadArray(mCells.data(), static_cast<std::int32_t>(cells));
}
