// zo_CCTShowFormulasHandler: the Show Formulas / Hide Formulas item of a case table.
#pragma once

#include "framework/ui/zan_CToggleItemHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

class zan_MCommandOwner;
class zo_CCaseTableModel;

/// Command 38938: reads "Show &Formulas" while the formula row is hidden and "Hide &Formulas" while it is
/// shown (list 640 items 8, 9); choosing it posts a zo_CCTShowFormulasCommand. Always enabled.
class zo_CCTShowFormulasHandler : public zan_CToggleItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdShowFormulas;

    zo_CCTShowFormulasHandler(zan_MCommandOwner* iOwner, zo_CCaseTableModel& ioModel,
                              zan_MEventHandler* iNextHandler = nullptr);
    ~zo_CCTShowFormulasHandler() override;

    [[nodiscard]] bool IsOn() override;
    void SetOn(bool iOn) override;

private:
    zan_MCommandOwner* mOwner;
    zo_CCaseTableModel& mModel;
};
