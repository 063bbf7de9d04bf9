// Argument steps shared by the simple built-in functions.
#include "zo_USimpleFunctions.h"

#include "app/data/zo_ErrorValues.h"

// Works in two passes so that a missing or error argument wins over an earlier argument of the
// wrong type: for a text followed by an error, the answer is that error, not the type error. The
// caller provides room for iCount doubles, which the random bounds then take by position.
bool zo_USimpleFunctions::ScanNumbers(const zo_CAttributeValue* iArguments, int32_t iCount, double* oNumbers,
                                      zo_CAttributeValue& oResult) {
    for (int32_t i = 0; i < iCount; ++i) {
        if (zo_UFunctionLibrary::IsMissingOrError(iArguments[i])) {
            oResult = iArguments[i];
            return false;
        }
    }
    for (int32_t i = 0; i < iCount; ++i) {
        if (!iArguments[i].IsNumber()) {
            oResult.SetDouble(zo_TypeErrorValue());
            return false;
        }
        oNumbers[i] = iArguments[i].GetDouble();
    }
    return true;
}

void zo_USimpleFunctions::GetRandomBounds(const double* iNumbers, int32_t iCount, double& oLow,
                                          double& oHigh) {
    oLow = 0.0;
    oHigh = 1.0;
    // The bounds are not put in order: 5 and 2 give low 5 and high 2.
    if (iCount == 1) {
        oHigh = iNumbers[0];
    } else if (iCount >= 2) {
        oLow = iNumbers[0];
        oHigh = iNumbers[1];
    }
}
