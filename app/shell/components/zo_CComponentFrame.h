// zo_CComponentFrame: the application's base of the frames of components that deal with cases.
#pragma once

#include "framework/ui/views/zan_COffscreenFrame.h"

#include <functional>
#include <memory>
#include <vector>

class zan_CMenuItemHandler;
class zan_CString;
class zan_MCommandOwner;
class zo_CCaseDataNode;

/// A frame drawn through an offscreen canvas. When its component offers case data, it puts on its handler
/// chain the Data-menu handlers that work on that case data (rename, the dynamic item, new cases from the
/// kind). Collapsed,
/// it shows the application's collapsed view with its kind's icon. Level `dspF`, empty, right after the
/// framework frame's level (the offscreen frame adds none to the record). Abstract: kinds give the class
/// code.
class zo_CComponentFrame : public zan_COffscreenFrame {
    ZAN_STREAMABLE_CLASS(zo_CComponentFrame, zan_CComponentFrame, zan_FourCC("dspF"))

    explicit zo_CComponentFrame(zan_HWND iWindow);
    zo_CComponentFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CComponentFrame() override;

    /// Builds the views (frames read from a document build them when their content is rebuilt, new ones
    /// when they are finished); the first time, FinishFrame.
    void BuildTree() override;

    /// The frame's own action for the dynamic menu item; nothing here.
    virtual void DoDynamicItem() {}
    /// The frame's own text for the dynamic menu item; false (no text) here.
    virtual bool GetDynamicItemText(zan_CString& /*oText*/) { return false; }
    /// The New Cases handler for the case data; a kind may answer none. Here the one of the maker the
    /// collections install (none without a maker).
    [[nodiscard]] virtual std::unique_ptr<zan_CMenuItemHandler>
    MakeNewCasesHandler(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode);
    using NewCasesHandlerMaker = std::function<std::unique_ptr<zan_CMenuItemHandler>(
        zan_HWND, zan_MCommandOwner*, zo_CCaseDataNode*)>;
    static void SetNewCasesHandlerMaker(NewCasesHandlerMaker iMaker);

    /// Makes the Data menu's lock handler for a frame whose component offers case data; the collections
    /// install it at start-up (none: no lock item).
    using LockHandlerMaker =
        std::function<std::unique_ptr<zan_CMenuItemHandler>(zan_MCommandOwner*, zo_CCaseDataNode*)>;
    static void SetLockHandlerMaker(LockHandlerMaker iMaker);

    /// The icon resource of the kind's collapsed view.
    [[nodiscard]] virtual std::int32_t GetCollapsedIconId() const { return 128; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    zan_CCollapsedView* CreateCollapsedView() override;
    /// Once, when the frame's views first stand: attaches the case-data handlers, then shows and hides a
    /// hidden frame once. Kinds that add handlers extend it.
    virtual void FinishFrame();
    /// The case-data handlers made again for the component's data source when it is no longer the one
    /// they work on (a summary table or test made empty gets its source from a drop, loses it to an undo).
    void FollowDataSource();

private:
    static LockHandlerMaker& PrivLockHandlerMaker();
    static NewCasesHandlerMaker& PrivNewCasesHandlerMaker();
    void PrivAttachCaseDataHandlers(zo_CCaseDataNode* iNode);

    bool mFinished = false;
    bool mHasCaseDataHandlers = false;
    /// The attached case-data handlers (owned as attached handlers) and the node they work on.
    std::vector<zan_MEventHandler*> mCaseDataHandlers;
    zo_CCaseDataNode* mCaseDataHandlersNode = nullptr;
};
