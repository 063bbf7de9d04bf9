// Argument steps shared by the simple built-in functions.
#pragma once

#include "zo_UFunctionLibrary.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>

/** The Scan and Numbers steps of the simple functions, and the bounds of the random draws. */
class zo_USimpleFunctions {
public:
    /**
     * Scan, then Numbers: the first missing or error argument becomes oResult; else any argument that is
     * not a number makes oResult the type error; else oNumbers[0 .. iCount - 1] are the arguments' doubles.
     * False when oResult holds the function's answer.
     */
    static bool ScanNumbers(const zo_CAttributeValue* iArguments, int32_t iCount, double* oNumbers,
                            zo_CAttributeValue& oResult);
    /** No argument: 0 to 1; one: 0 to a; two: a to b. */
    static void GetRandomBounds(const double* iNumbers, int32_t iCount, double& oLow, double& oHigh);
};
