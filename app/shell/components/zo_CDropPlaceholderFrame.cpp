// zo_CDropPlaceholderFrame: the frame of a page drop's placeholder component.
#include "zo_CDropPlaceholderFrame.h"

zo_CDropPlaceholderFrame::~zo_CDropPlaceholderFrame() = default;

std::unique_ptr<zan_CComponentFrame> zo_CDropPlaceholderFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zo_CDropPlaceholderFrame>(iWindow);
}
