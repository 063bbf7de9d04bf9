// Updates and carries out the items of a test's or estimate's "&Test" menu.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zo_CStatComponent;
class zo_CStatModel;
class zo_CStatView;

/**
 * 42752 shows the distribution graph (through the installed maker; grey without one), 42753 toggles the
 * verbose report (checked while verbose), 42754 removes the pressed slot's attribute (only while it
 * resolves); every change is an undoable command of the component.
 */
class zo_CStatMenuHandler : public zan_CMenuHandler {
public:
    /** Makes a new graph for the test and hands it to the component; false when none was made. */
    using GraphMaker = bool (*)(zo_CStatComponent& ioComponent, zan_MEventHandler& ioFrame);
    static void SetGraphMaker(GraphMaker iMaker);

    zo_CStatMenuHandler(zan_MEventHandler* iNext, zo_CStatComponent* iComponent, zo_CStatModel* iModel,
                        zo_CStatView* iStatView);
    ~zo_CStatMenuHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    void ShowDistribution();

private:
    static GraphMaker& PrivGraphMaker();

    zan_MEventHandler* mFrame;
    zo_CStatComponent* mComponent;
    zo_CStatModel* mModel;
    zo_CStatView* mStatView;
};
