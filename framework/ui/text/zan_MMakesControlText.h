// zan_MMakesControlText: the interface of frames and views that can state themselves as a control text.
#pragma once

class zan_CControlText;

/// Appends the nuggets of the object's current text to a control text.
class zan_MMakesControlText {
public:
    virtual ~zan_MMakesControlText() = default;
    virtual void FillControlText(zan_CControlText& ioText) = 0;
};
