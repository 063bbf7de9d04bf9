// zo_UCell: the per-case visitor of the cell engines.
#pragma once

#include <cstdint>

/** Function objects that a cell engine calls once per case that lies in a cell. */
class zo_UCell {
public:
    /** (cell index, case index, selected). */
    class CDoToEachCaseFunc {
    public:
        virtual ~CDoToEachCaseFunc() = default;
        virtual void operator()(int32_t iCell, int32_t iCase, bool iSelected) = 0;
    };
};
