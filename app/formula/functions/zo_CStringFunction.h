// Base of the text functions.
#pragma once

#include "zo_CFormulaFunction.h"

#include "framework/core/zan_CString.h"

/** Gives the text functions one reading of an argument as text. */
class zo_CStringFunction : public zo_CFormulaFunction {
public:
    zo_CStringFunction(int32_t iMinArgCount, int32_t iMaxArgCount)
        : zo_CFormulaFunction(false, false, iMinArgCount, iMaxArgCount) {}

    /** A missing or error value: the empty text; any other value: its text in the default number format. */
    static void GetArgumentText(const zo_CAttributeValue& iValue, zan_CString& oText);
};
