// Small value operations shared by the value sort, the namespaces and the tests.
#pragma once

#include <cstdint>

class zo_CAttributeValue;

/** Empty, or a number whose double is finite; text, references, booleans and error numbers are not. */
[[nodiscard]] bool zo_IsUsableValue(const zo_CAttributeValue& iValue);
/** -1 when only the first is usable, 1 when only the second; both usable: their error codes, the smaller
 *  first (0 for a number that is not an error); 0 otherwise. */
[[nodiscard]] std::int32_t zo_CompareValueUsability(const zo_CAttributeValue& iA, const zo_CAttributeValue& iB);
/** The value becomes the text of the string list's item; a missing item gives the empty text. */
void zo_SetValueFromListText(zo_CAttributeValue& oValue, std::int32_t iList, std::int32_t iItem);
void zo_AssignValue(zo_CAttributeValue& oTarget, const zo_CAttributeValue& iSource);
