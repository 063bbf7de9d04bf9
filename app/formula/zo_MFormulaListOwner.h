// The mix-in of objects that own formula lists by key (graphs, summary-table models, test models).
#pragma once

#include <cstdint>

class zo_MFormulaList;

/** Gives its formula lists by key. */
class zo_MFormulaListOwner {
public:
    zo_MFormulaListOwner() = default;
    zo_MFormulaListOwner(const zo_MFormulaListOwner&) = default;
    zo_MFormulaListOwner& operator=(const zo_MFormulaListOwner&) = default;
    virtual ~zo_MFormulaListOwner() = default;

    /** The list for the key, or null. */
    [[nodiscard]] virtual zo_MFormulaList* GetFormulaList(int32_t iKey) = 0;
};
