// The proportion aggregate.
#include "zo_CProportionFunction.h"

#include "app/formula/namespaces/zo_CNamespace.h"
#include "zo_SAggregateContext.h"
#include "zo_UFunctionLibrary.h"

// Runs the inherited count and divides it by the namespace's proportion base: a count of 3 over a
// base of 12 gives 0.25.
zo_CAttributeValue zo_CProportionFunction::EvaluateAggregate(const zo_SAggregateContext& iContext) {
    zo_CAttributeValue result = zo_CCountFunction::EvaluateAggregate(iContext);
    double count = 0.0;
    // A count that does not read as a number is returned unchanged.
    if (zo_UFunctionLibrary::GetNumber(result, count)) {
        const double base = iContext.mNamespace ? iContext.mNamespace->GetProportionBase() : 0;
        result.SetDouble(count / base);
    }
    return result;
}
