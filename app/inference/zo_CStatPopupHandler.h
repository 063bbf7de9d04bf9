// Carries out a choice in a test's or estimate's kind popup.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zan_CPopupMenuView;
class zo_CStatModel;
class zo_CStatView;

/** Commands 42772 to 42772 + n - 1 (n the popup's items) post the kind command of the item's name. */
class zo_CStatPopupHandler : public zan_CMenuHandler {
public:
    zo_CStatPopupHandler(zan_MEventHandler* iNext, zo_CStatModel* iModel, zo_CStatView* iStatView,
                         zan_CPopupMenuView* iKindPopup);
    ~zo_CStatPopupHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* /*ioMenuBar*/, bool /*iApply*/) override { return false; }
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

private:
    zo_CStatModel* mModel;
    zo_CStatView* mStatView;
    zan_CPopupMenuView* mKindPopup;
};
