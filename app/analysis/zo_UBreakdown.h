// The visitor interfaces of the breakdown engine.
#pragma once

#include <cstdint>
#include <vector>

class zo_CCellCaseList;

/** What callers derive from to visit a breakdown engine's cases, cells and rows. */
class zo_UBreakdown {
public:
    /** (row, column, case index, selected). */
    class zo_CDoToEachCaseFunc {
    public:
        virtual ~zo_CDoToEachCaseFunc() = default;
        virtual void operator()(int32_t iRow, int32_t iColumn, int32_t iCase, bool iSelected) = 0;
    };
    /** (row, column, the cell). */
    class zo_CDoToCellFunc {
    public:
        virtual ~zo_CDoToCellFunc() = default;
        virtual void operator()(int32_t iRow, int32_t iColumn, const zo_CCellCaseList& iCell) = 0;
    };
    /** (row, column, the cell, the result index); true stops. */
    class CTestCellFunc {
    public:
        virtual ~CTestCellFunc() = default;
        virtual bool operator()(int32_t iRow, int32_t iColumn, const zo_CCellCaseList& iCell,
                                int32_t* ioResult) = 0;
    };
    /** (row, the row's cells in column order). */
    class zo_CDoToRowFunc {
    public:
        virtual ~zo_CDoToRowFunc() = default;
        virtual void operator()(int32_t iRow, const std::vector<const zo_CCellCaseList*>& iCells) = 0;
    };
    /** (row, the row's cells); true stops. */
    class zo_CTestRowFunc {
    public:
        virtual ~zo_CTestRowFunc() = default;
        virtual bool operator()(int32_t iRow, const std::vector<const zo_CCellCaseList*>& iCells) = 0;
    };
};
