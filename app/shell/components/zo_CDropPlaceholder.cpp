// zo_CDropPlaceholder: the component a page drop makes while collections cannot be made here yet.
#include "zo_CDropPlaceholder.h"

#include "zo_CDropPlaceholderFrame.h"

#include "framework/core/zan_CStorageSpec.h"

zo_CDropPlaceholder::~zo_CDropPlaceholder() = default;

std::unique_ptr<zan_CComponent> zo_CDropPlaceholder::Create(const zan_CStorageSpec& iSpec) {
    return std::make_unique<zo_CDropPlaceholder>(iSpec.GetOwner());
}

zan_CComponentFrame* zo_CDropPlaceholder::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    auto frame = std::make_unique<zo_CDropPlaceholderFrame>(*this, iWindow, iBounds);
    frame->RebuildContent();
    return frame.release();
}
