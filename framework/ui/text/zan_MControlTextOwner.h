// zan_MControlTextOwner: the interface of objects that own a control text.
#pragma once

class zan_CControlText;

/// What the change-text-nugget command asks its owner for.
class zan_MControlTextOwner {
public:
    virtual ~zan_MControlTextOwner() = default;
    [[nodiscard]] virtual zan_CControlText* GetControlText() = 0;
};
