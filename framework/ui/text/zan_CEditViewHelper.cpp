// zan_CEditViewHelper: the interface between an edit view and the native text control that shows it.
#include "zan_CEditViewHelper.h"

namespace {
void (*sIBeamFunction)() = nullptr;
} // namespace

void zan_SetIBeamCursorFunction(void (*iFunction)()) {
    sIBeamFunction = iFunction;
}

void zan_CEditViewHelper::Activate() {
    SetFocus();
    ShowCaret();
}

void zan_CEditViewHelper::Deactivate() {
    HideCaret();
}

std::int32_t zan_CEditViewHelper::GetTextHeight() const {
    const std::int32_t count = GetLineCount();
    std::int32_t height = 0;
    for (std::int32_t line = 0; line < count; ++line) {
        height += GetLineHeight(line);
    }
    return height;
}

std::int32_t zan_CEditViewHelper::GetRemainingLength() const {
    return GetLimitText() - GetTextLength();
}

bool zan_CEditViewHelper::AdjustCursor() {
    if (sIBeamFunction != nullptr) {
        sIBeamFunction();
    }
    return true;
}

void zan_CEditViewHelper::SelectAll() {
    SetSel(0, GetLimitText(), false);
}

zan_SPoint& zan_CEditViewHelper::GetTextOffset(zan_SPoint& oPoint, std::int32_t) const {
    oPoint = zan_SPoint(0, 0);
    return oPoint;
}
