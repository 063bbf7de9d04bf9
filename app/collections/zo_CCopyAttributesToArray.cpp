// zo_CCopyAttributesToArray: copies attributes into a new case array of as many cases as the source.
#include "zo_CCopyAttributesToArray.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CHomoCaseArray.h"

// Makes a case array with the source's case count and lets the inherited copying run into it.
zo_CHomoCaseArray& zo_CCopyAttributesToArray::PrivNewArray(zo_CCaseDataNode& ioSource,
                                                           std::unique_ptr<zo_CHomoCaseArray>& oArray) {
    oArray = std::make_unique<zo_CHomoCaseArray>();
    oArray->AppendCases(ioSource.GetCaseCount());
    return *oArray;
}

zo_CCopyAttributesToArray::zo_CCopyAttributesToArray(zo_CCaseDataNode& ioSource)
    : zo_CCopyAttributes(ioSource, ioSource) {
    // The base is built before mArray exists, so it gets the source as a placeholder destination,
    // replaced here before Run can be called.
    mDestination = &PrivNewArray(ioSource, mArray);
}

zo_CCopyAttributesToArray::~zo_CCopyAttributesToArray() = default;

std::unique_ptr<zo_CHomoCaseArray> zo_CCopyAttributesToArray::ReleaseArray() {
    // mArray is null afterwards, while mDestination still points to the array.
    return std::move(mArray);
}
