// The packed arguments of one aggregate call.
#pragma once

#include <cstdint>

struct ME_Program;
class zo_CNamespace;

/** What an aggregate call passes to its function: id, cache slot, argument sub-programs, namespace, case. */
struct zo_SAggregateContext {
    int32_t mFunctionId = -1;
    int32_t mSlot = -1;
    const ME_Program* const* mArguments = nullptr;
    int32_t mArgCount = 0;
    zo_CNamespace* mNamespace = nullptr;
    int32_t mCase = -1;
};
