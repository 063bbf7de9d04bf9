// zo_UNominal: the category visitors of the nominal analysis engine.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

/** Function objects that a nominal engine calls once per category or per case, in a fixed order. */
class zo_UNominal {
public:
    /** (category index, name, count, selected count). */
    class CDoToEachCategoryFunc {
    public:
        virtual ~CDoToEachCategoryFunc() = default;
        virtual void operator()(int32_t iCategory, const zan_CString& iName, int32_t iCount,
                                int32_t iSelectedCount) = 0;
    };
    /** The same four arguments; true stops the walk. */
    class CTestCategoryFunc {
    public:
        virtual ~CTestCategoryFunc() = default;
        virtual bool operator()(int32_t iCategory, const zan_CString& iName, int32_t iCount,
                                int32_t iSelectedCount) = 0;
    };
    /** (case index, category index or -1). */
    class CDoToEachCaseFunc {
    public:
        virtual ~CDoToEachCaseFunc() = default;
        virtual void operator()(int32_t iCase, int32_t iCategory) = 0;
    };
};
