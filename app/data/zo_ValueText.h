// Text forms of values: what a user sees, and what a typed text becomes.
#pragma once

#include "framework/core/zan_CString.h"

class zan_CSimplePropertyList;
class zo_CAttributeValue;

/** Numbers through the number format (NaN as its error text), booleans as "true"/"false", texts as stored. */
void zo_ValueToText(const zan_CSimplePropertyList& iFormat, const zo_CAttributeValue& iValue,
                    zan_CString& oText);
/** zo_ValueToText with an empty property list: the general number format. */
void zo_ValueToTextDefault(const zo_CAttributeValue& iValue, zan_CString& oText);
/** The text of the error code the value carries; codes above 9 show the text of code 0. */
void zo_ErrorText(double iErrorValue, zan_CString& oText);
/** Trimmed text to an integer, a double, a boolean (three spellings each) or a string. */
void zo_TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue);
/** The same characters, case included, and the same length. */
[[nodiscard]] bool zo_TextEquals(const zan_CString& iText, const char* iCText);
