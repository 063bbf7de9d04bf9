// The Graph menu items every graph has: remove an attribute, rescale, graph information.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zan_CComponentFrame;
class zan_MCommandOwner;
class zo_CGraphContent;
class zo_CGraphControlTextHandler;

/**
 * Remove X, Y and Legend Attribute are enabled while their slot holds an attribute; Rescale Graph Axes
 * unless both axes count as categorical (an empty axis counts so); Show/Hide Graph Info while the frame
 * has a text handler, named by whether the information text is shown. Keeps no state of its own.
 */
class zo_CGraphHandler : public zan_CMenuHandler {
public:
    zo_CGraphHandler(zan_CComponentFrame* iFrame, zan_MCommandOwner* iOwner, zo_CGraphContent& iContent,
                     zo_CGraphControlTextHandler* iTextHandler);
    ~zo_CGraphHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] zan_CComponentFrame* GetFrame() const noexcept { return mFrame; }
    /** The frame's text handler after its views were made again. */
    void SetTextHandler(zo_CGraphControlTextHandler* iHandler) noexcept { mTextHandler = iHandler; }

private:
    zan_CComponentFrame* mFrame;
    zan_MCommandOwner* mCommandOwner;
    zo_CGraphContent* mContent;
    zo_CGraphControlTextHandler* mTextHandler;
};
