// zo_CCollectionDropFactory: what the drops on a collection frame make and import, replaceable.
#include "zo_CCollectionDropFactory.h"

zo_CCollectionDropFactory& zo_GetCollectionDropFactory() {
    static zo_CCollectionDropFactory sFactory;
    return sFactory;
}

void zo_ResetCollectionDropFactory() {
    zo_GetCollectionDropFactory() = zo_CCollectionDropFactory();
}
