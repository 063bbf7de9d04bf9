// One function's entry in the function registry, held for as long as the function is registered.
#pragma once

#include <cstdint>

class zo_CFormulaFunction;

/** Adds the function to the registry on construction and removes it on destruction. */
class zo_CFunctionRegistration {
public:
    zo_CFunctionRegistration(uint16_t iNameList, uint16_t iNameItem, uint16_t iHelpItem, int32_t iCategory,
                             zo_CFormulaFunction* iFunction, int32_t iSubcategory);
    zo_CFunctionRegistration(const zo_CFunctionRegistration&) = delete;
    zo_CFunctionRegistration& operator=(const zo_CFunctionRegistration&) = delete;
    ~zo_CFunctionRegistration();

    [[nodiscard]] int32_t GetId() const { return mId; }

private:
    int32_t mId;
};
