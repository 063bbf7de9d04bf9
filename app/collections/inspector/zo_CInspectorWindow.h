// zo_CInspectorWindow: the inspector window of one collection component, and the registry of them.
#pragma once

#include "zo_mfc_CInspectorWindow.h"

#include "framework/core/zan_MReceiver.h"

#include <map>
#include <memory>

class zan_CComponent;
class zo_CCollection;
class zo_CCollectionOrigin;
class zo_CInspectorModel;

/// At most one per component. Opens beside the component's frame (or where it was last closed), shows
/// the inspector frame, and when it goes (closed by the user, or because its component or one it
/// depends on left the document) it remembers its rectangle in the inspector model.
class zo_CInspectorWindow : public zo_mfc_CInspectorWindow, public zan_MReceiver {
public:
    /// Opens or raises the inspector of a collection component (its content a collection content).
    static zo_CInspectorWindow* InspectComponent(zan_HWND iViewWindow, zan_CComponent& ioComponent);
    /// A new window is placed beside the component's frame on the page of the document that holds the
    /// window (a document view or a component's own window) and is owned by that document's view.
    static zo_CInspectorWindow* OpenInspector(zan_HWND iWindow, zo_CCollection& ioCollection,
                                              zan_CComponent& ioComponent, zo_CInspectorModel* iModel,
                                              zo_CCollectionOrigin* iOrigin);
    /// The default rectangle of a new inspector beside the component's frame on the view window's page.
    [[nodiscard]] static zan_SRect CalcDefaultRect(zan_HWND iViewWindow, const zan_CComponent& iComponent);
    /// Closes the inspectors of the component and of every component that depends on it.
    static void CloseInspectorsOf(const zan_CComponent& iComponent);
    static void CloseInspector(const zan_CComponent* iComponent);
    /// The registered window that is the active window, or null.
    [[nodiscard]] static zo_CInspectorWindow* FindActiveInspector();
    [[nodiscard]] static zo_CInspectorWindow* Find(const zan_CComponent* iComponent);
    [[nodiscard]] static zo_CInspectorWindow* FromHandle(zan_HWND iWindow);
    [[nodiscard]] static int CountOpen() noexcept;
    /// Lets the document view reach the active inspector and the document close inspectors.
    static void InstallDocumentHooks();

    ~zo_CInspectorWindow() override;

    [[nodiscard]] zo_CInspectorFrame* GetInspectorFrame() const override;
    [[nodiscard]] zan_CView* GetRootView() const override;
    void SetRootView(std::unique_ptr<zo_CInspectorFrame> iView);
    /// The window's rectangle into the frame's inspector model.
    void SaveWindowRect();
    /// Closes and deletes the window at once.
    void Close();

    void ReceiveNotification(zan_CNotification& ioNotification) override;

protected:
    [[nodiscard]] bool OnCloseRequest() override;

private:
    zo_CInspectorWindow(zan_HWND iViewWindow, const zan_CString& iTitle);
    /// The screen position and size of the component's frame on the view window's page; left as they are
    /// when it has none there.
    static void PrivFindFrameOnScreen(zan_HWND iViewWindow, const zan_CComponent& iComponent,
                                      zan_SPoint& oPosition, zan_SPoint& oSize);
    [[nodiscard]] static double PrivFrameScreenLeft(zan_HWND iViewWindow, const zan_CComponent& iComponent);
    /// Widens the window from the rectangle it was given until the last tab of its strip ends inside it.
    void PrivWidenToTabs(zan_SRect& ioRect, double iFrameLeft);
    /// Closes the window of the handle from the event loop, outside any nested loop.
    static void PrivCloseLater(zan_HWND iHandle);

    std::unique_ptr<zo_CInspectorFrame> mRootView;
    const zan_CComponent* mComponent = nullptr;
    bool mClosing = false;
};
