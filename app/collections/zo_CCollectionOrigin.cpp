// zo_CCollectionOrigin: where a collection's cases come from and how they are made again.
#include "zo_CCollectionOrigin.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"

zo_CCollectionOrigin::~zo_CCollectionOrigin() = default;

void zo_CCollectionOrigin::GetRerunText(zan_CString& oText) const {
    oText.Clear();
}

void zo_CCollectionOrigin::ReadLevel(zan_CReadStream& ioStream) {
    mReplaceCases = ioStream.ReadBool();
}
