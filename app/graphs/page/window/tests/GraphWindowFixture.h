// The running program with the collection "People" and a graph frame beside it, and the Qt mouse events
// and menu look-ups the graph window tests drive it with.
#pragma once

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CInputState.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** A document with the collection "People" and a graph frame, in the program's main window. */
class CGraphWindowFixture : public testing::Test {
protected:
    // Both registrations run before InitInstance opens a document, and each Insert command acts on
    // the document of mChild. The two frame loops keep the last frame of their type, which is the
    // only one here because each kind is inserted once.
    void SetUp() override {
        coltest::Register();
        zo_RegisterGraphPage();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        mView = mChild->GetView();
        cdc_COverlapFrameContainer& frames = mView->GetFrames();
        ASSERT_TRUE(mChild->DoCommand(38952)); // Insert > Collection
        for (const auto& frame : frames.GetFrames())
            if (auto* found = dynamic_cast<zo_CCollectionFrame*>(frame.get()))
                mPeople = found;
        ASSERT_NE(mPeople, nullptr);
        // The graph is inserted while the People frame is current. No source reference is set
        // here, so a test calls SetSourceRef before it places an attribute.
        frames.SetCurrentFrame(mPeople);
        ASSERT_TRUE(mChild->DoCommand(38954)); // Insert > Graph
        for (const auto& frame : frames.GetFrames())
            if (auto* found = dynamic_cast<zo_CGraphFrame*>(frame.get()))
                mGraph = found;
        ASSERT_NE(mGraph, nullptr);
        if (mGraph->IsCollapsed())
            mGraph->Expand(zan_SPoint(360, 280));
        mGraph->SetLocation(zan_SPoint(200, 60));
        frames.SetCurrentFrame(mGraph);
        QCoreApplication::processEvents();
    }
    // The input state is reached through a static Get and outlasts one test, so it is zeroed here
    // to keep a held button or modifier out of the next one.
    void TearDown() override { zan_win_CInputState::Get().PrivSet(0, 0, {}); }

    [[nodiscard]] zo_CGraph& Graph() const { return *mGraph->GetContent()->GetLayout().GetGraph(); }
    // Gives null both when the graph has no plot view and when its first view is of another class.
    // Fetch it again after a change of plot kind or an undo instead of keeping the old pointer.
    template <class View> [[nodiscard]] View* PlotView() const {
        const std::vector<zo_CPlotView*> views = mGraph->GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<View*>(views.front());
    }
    /** The view's local point in the main view's widget coordinates. */
    static QPoint At(const zan_CView& iView, const zan_SPoint& iLocal) {
        // LocalToWindow overwrites its argument, hence the copy. The casts drop the fraction, so
        // 103.9 becomes 103, and tests compare dragged values with a tolerance.
        zan_SPoint at = iLocal;
        iView.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    // iButton is the button that changes and iHeld the buttons down afterwards, so a move passes
    // NoButton with LeftButton held and a release passes an empty iHeld.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld,
               Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, iModifiers);
        QApplication::sendEvent(mView, &event);
    }
    /** Presses at the first point, moves through the others and releases at the last, as the user does. */
    void Drag(const std::vector<QPoint>& iPath, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        // The moves and the release are queued before the press is sent, because the press handler
        // may track the mouse in a loop of its own that ends only at the release. The path must
        // not be empty; a single point gives a press and a release without a move.
        for (std::size_t i = 1; i < iPath.size(); ++i) {
            const QPoint to = iPath[i];
            QTimer::singleShot(0, mView, [=, this] {
                Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, iModifiers);
            });
        }
        const QPoint end = iPath.back();
        QTimer::singleShot(
            0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, {}, iModifiers); });
        Mouse(QEvent::MouseButtonPress, iPath.front(), Qt::LeftButton, Qt::LeftButton, iModifiers);
        // Delivers whatever is still queued if the press handler returned without running a loop.
        QCoreApplication::processEvents();
    }
    // The menus are updated first, so text, check mark and enabled state belong to the present
    // selection and history. An item found in no menu gives an empty text and false for both
    // flags.
    std::string MenuText(std::uint32_t iId, bool* oChecked = nullptr, bool* oEnabled = nullptr) {
        zan_CMenuBar& bar = *mApp.GetMenuBar();
        mChild->UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        if (oChecked != nullptr)
            *oChecked = menu != nullptr && menu->IsItemChecked(position);
        if (oEnabled != nullptr)
            *oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        return text.ToStdString();
    }

    // Built with the fixture, before SetUp, and destroyed after TearDown. The pointers below are
    // borrowed from it and own nothing.
    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    CLoomfieldView* mView = nullptr;
    zo_CCollectionFrame* mPeople = nullptr;
    zo_CGraphFrame* mGraph = nullptr;
};
