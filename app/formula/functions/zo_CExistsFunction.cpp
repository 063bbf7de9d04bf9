// The exists function.
#include "zo_CExistsFunction.h"

#include "zo_USimpleFunctions.h"

// Negates the missing-or-error test that the count aggregate also uses for values other than
// booleans.
zo_CAttributeValue zo_CExistsFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    return zo_UFunctionLibrary::MakeBoolean(!zo_UFunctionLibrary::IsMissingOrError(iArguments[0]));
}
