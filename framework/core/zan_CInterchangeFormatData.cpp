// zan_CInterchangeFormatData: one payload in one interchange format.
#include "zan_CInterchangeFormatData.h"

#include <utility>

// Copies out, hands over or drops an item's medium; DetachMedium ends in Forget, so the byte view
// is cleared along with the bytes it may point into.
zan_CInterchangeFormatData::~zan_CInterchangeFormatData() = default;

void zan_CInterchangeFormatData::GetMedium(zan_SInterchangeMedium& oMedium) const {
    oMedium = mMedium;
}

void zan_CInterchangeFormatData::DetachMedium(zan_SInterchangeMedium& oMedium) {
    oMedium = std::move(mMedium);
    Forget();
}

void zan_CInterchangeFormatData::Forget() {
    SetData(nullptr, 0);
    mMedium = zan_SInterchangeMedium{};
}
