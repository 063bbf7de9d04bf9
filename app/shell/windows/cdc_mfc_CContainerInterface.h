// cdc_mfc_CContainerInterface: the program's container interface over its open document windows.
#pragma once

#include "app/shell/container/cdc_CDefContainerInterface.h"

/// Finds documents, their windows and their page frame containers among the open document windows.
/// Frames stand in their view's window coordinates; the view's scroll origin turns them into page ones.
/// A window inside a view belongs to that view's document.
class cdc_mfc_CContainerInterface : public cdc_CDefContainerInterface {
public:
    /// The program's one menu bar (not owned; none allowed) is what every window reports.
    explicit cdc_mfc_CContainerInterface(zan_CMenuBar* iMenuBar = nullptr) : mMenuBar(iMenuBar) {}

    cdc_CComponentContainer* GetComponentContainer(std::uint32_t iDocumentKey) override;
    cdc_CFrameContainer* GetFrameContainer(zan_HWND iWindow) override;
    void GetScrollPosition(zan_HWND iWindow, zan_SPoint& oPoint) override;
    std::uint32_t GetDocumentKeyOfWindow(zan_HWND iWindow) override;
    /// Scrolls the frame's document view so that the frame lies inside it.
    bool ScrollFrameIntoView(zan_CComponentFrame* iFrame) override;
    zan_HWND GetDocumentWindow(std::uint32_t iDocumentKey) override;
    zan_CMenuBar* GetMenuBar(zan_HWND /*iWindow*/) override { return mMenuBar; }
    /// A window in a document view: the view sets the menu's items (Undo and Redo) and the answer is true.
    bool UpdateMenus(zan_HWND iWindow, zan_CMenuBar* ioMenu) override;

private:
    zan_CMenuBar* mMenuBar;
};
