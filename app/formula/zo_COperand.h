// A named value that a test, estimate or plot exposes to its formulas.
#pragma once

#include "framework/core/zan_LNamedValue.h"

#include "app/data/zo_CAttributeValue.h"

/** An operand: a named notifying value ('NVvc' on change, -102 when destroyed). */
class zo_COperand : public zan_LNamedValue<zo_CAttributeValue> {
public:
    zo_COperand(const zan_CString& iName, const zo_CAttributeValue& iValue) : zan_LNamedValue(iName, iValue) {}
};
