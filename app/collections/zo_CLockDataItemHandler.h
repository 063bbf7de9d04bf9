// zo_CLockDataItemHandler: the lock toggle of the Data menu.
#pragma once

#include "framework/ui/zan_CToggleItemHandler.h"
#include "zo_CollectionsCodes.h"

class zan_MCommandOwner;
class zo_CCaseDataNode;

/// Command 38977: "&Lock Collection" while the data is unlocked, "Un&lock Collection" while locked (list
/// 577 items 0 and 1); enabled while the case data is a collection or is fed by one. Choosing it posts a
/// zo_CLockDataCommand for the opposite state.
class zo_CLockDataItemHandler : public zan_CToggleItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdLockCollection;

    /// Neither is owned; the case data may be null.
    zo_CLockDataItemHandler(zan_MCommandOwner* iOwner, zo_CCaseDataNode* iCaseData);
    ~zo_CLockDataItemHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    [[nodiscard]] bool IsOn() override;
    void SetOn(bool iOn) override;

private:
    zan_MCommandOwner* mCommandOwner;
    zo_CCaseDataNode* mCaseData;
};
