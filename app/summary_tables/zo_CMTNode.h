// The case node of an analysis table: a filter over the collection the table is attached to.
#pragma once

#include "app/data/cases/zo_CCaseDataFilter.h"

/** A case-data filter whose source the table's content sets; streamed as the filter is. */
class zo_CMTNode : public zo_CCaseDataFilter {
public:
    zo_CMTNode() = default;
    ~zo_CMTNode() override;

    /** Stops following the source and forgets it, without any notification. */
    void Detach() { ForgetSource(); }
};
