// The program-wide number of the write in progress, which formula columns consult.
#include "zo_CStorageNumberScope.h"

zo_CStorageNumberScope::zo_CStorageNumberScope(int32_t iNumber) : mPrevious(sNumber) {
    sNumber = iNumber;
}

zo_CStorageNumberScope::~zo_CStorageNumberScope() {
    sNumber = mPrevious;
}
