// The registry of a collection's formula attributes, as far as case attributes use it.
#pragma once

#include <vector>

class zo_CCaseAttribute;

/**
 * Keeps the case attributes whose formulas a collection recomputes. Case attributes enter while they
 * hold a non-empty formula whose namespace belongs to the registry's collection.
 */
class zo_CAttrFormulaRegistry {
public:
    zo_CAttrFormulaRegistry() = default;
    zo_CAttrFormulaRegistry(const zo_CAttrFormulaRegistry&) = delete;
    zo_CAttrFormulaRegistry& operator=(const zo_CAttrFormulaRegistry&) = delete;
    virtual ~zo_CAttrFormulaRegistry() = default;

    /** Enters the attribute (once). */
    virtual void Register(zo_CCaseAttribute* iAttribute);
    /** Removes the attribute's entry; nothing when it has none. */
    virtual void Unregister(zo_CCaseAttribute* iAttribute);
    [[nodiscard]] bool IsRegistered(const zo_CCaseAttribute* iAttribute) const;
    [[nodiscard]] int GetCount() const { return static_cast<int>(mAttributes.size()); }

private:
    std::vector<zo_CCaseAttribute*> mAttributes;
};
