// zan_LFixedArray2D: a rows x columns array whose size is fixed when it is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Elements kept row by row: (row, column) is element row * columns + column. Get and Set do not check
/// their indexes; callers keep 0 <= row < rows and 0 <= column < columns. Destroying the array frees the
/// elements only, never what they point to.
template <class T> class zan_LFixedArray2D {
public:
    zan_LFixedArray2D(std::int32_t iRows, std::int32_t iColumns, const T& iFill)
        : mRowCount(iRows < 0 ? 0 : iRows), mColumnCount(iColumns < 0 ? 0 : iColumns),
          mElements(static_cast<std::size_t>(mRowCount) * static_cast<std::size_t>(mColumnCount), iFill) {}

    [[nodiscard]] std::int32_t GetRowCount() const { return mRowCount; }
    [[nodiscard]] std::int32_t GetColumnCount() const { return mColumnCount; }
    [[nodiscard]] T& Get(std::int32_t iRow, std::int32_t iColumn) {
        return mElements[PrivIndex(iRow, iColumn)];
    }
    [[nodiscard]] const T& Get(std::int32_t iRow, std::int32_t iColumn) const {
        return mElements[PrivIndex(iRow, iColumn)];
    }
    void Set(std::int32_t iRow, std::int32_t iColumn, const T& iValue) {
        mElements[PrivIndex(iRow, iColumn)] = iValue;
    }
    /// Element i in row-major order.
    [[nodiscard]] const T& GetElement(std::size_t iIndex) const { return mElements[iIndex]; }

private:
    [[nodiscard]] std::size_t PrivIndex(std::int32_t iRow, std::int32_t iColumn) const {
        return static_cast<std::size_t>(iRow) * static_cast<std::size_t>(mColumnCount) +
               static_cast<std::size_t>(iColumn);
    }

    std::int32_t mRowCount;
    std::int32_t mColumnCount;
    std::vector<T> mElements;
};
