// The collection in the running program: inserted, selected, dragged, locked, saved and opened again,
// through the application's windows and real mouse events on the offscreen platform.
#include "CollectionsTestSupport.h"

#include "app/collections/inspector/zo_CInspectorWindow.h"

#include "app/collections/zo_CCaseAppearanceList.h"
#include "app/collections/zo_CCollapsedCollectionView.h"
#include "app/collections/zo_CCorralView.h"
#include "app/collections/zo_CLockDataItemHandler.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include <QMdiArea>
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include <filesystem>
#include <string>
#include <unistd.h>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

/// A drag loop that drops the offered items on one view at a window point and answers the drop's effect.
class CDropLoop : public zan_MInterchangePlatform {
public:
    // Callers pass the platform in force, which is read before this body replaces it. From here
    // until destruction a drag started in the program ends up in DoDragDrop below.
    explicit CDropLoop(zan_MInterchangePlatform* iPrevious) : mPrevious(iPrevious) {
        zan_SetInterchangePlatform(this);
    }
    // Puts the earlier platform back, so the object must live in a block that ends before the
    // program needs its real platform again.
    ~CDropLoop() override { zan_SetInterchangePlatform(mPrevious); }
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override { return nullptr; }
    void PutOnClipboard(std::vector<zan_SInterchangeItem>) override {}
    // Answers yes at once, without waiting for the mouse to travel. A plain press on a draggable
    // item is therefore enough to begin a drag while this platform is installed.
    bool DetectDrag(const zan_CMouseEvent&) override { return true; }
    // Carries out the whole drag inside the call: the target gets one DragEnter and, if it
    // accepts, one Drop at the same point. No mouse events are needed, and the source gets the
    // drop's effect back as the return value.
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&,
                             const zan_CDragImage* iImage, std::uint32_t iAllowed) override {
        mAllowed = iAllowed;
        // The source may offer no image; mImageOrigin then keeps its initial value.
        if (iImage != nullptr)
            mImageOrigin = iImage->GetOrigin();
        interchangetest::FakeClient client;
        // Copies each offered item into the fake client under its own format code. Building the
        // string from a begin and end pair keeps zero bytes inside the data, where a C string
        // would stop at the first one.
        for (const zan_SInterchangeItem& item : ioSource.GetItems())
            client.Set(0, item.formatCode, std::string(item.medium.bytes.begin(), item.medium.bytes.end()));
        client.SetDropEffect(zan_kDropEffectCopy);
        // Without a target the drag ends with effect 0, yet the allowed effects and the image
        // origin have already been recorded.
        if (mTarget == nullptr)
            return 0;
        // An effect of 0 from DragEnter means the target refuses the data, so Drop must not
        // follow.
        if (mTarget->DragEnter(client, mDropAt) == 0)
            return 0;
        return mTarget->Drop(client, mDropAt);
    }
    // Borrowed, not owned; it has to outlive this object because the destructor installs it again.
    zan_MInterchangePlatform* mPrevious;
    zan_MDroppable* mTarget = nullptr;
    // In window coordinates, as IconPoint gives them, not in the target's local ones.
    zan_SPoint mDropAt;
    std::uint32_t mAllowed = 0;
    zan_SPoint mImageOrigin;
};

// Holds what the mouse helpers need. The three pointers are borrowed from an application that
// lives inside the test body, so a test sets mView and mCollection before using the helpers, lets
// ShowBox set mCorral, and uses none of them once that application is gone.
class CollectionWindow : public testing::Test {
protected:
    void SetUp() override { coltest::Register(); }

    // Delivers the event synchronously to mView. iButton is the button that changed and iHeld the
    // buttons down after the event: a press passes the left button in both, a release passes it
    // with nothing held, and a move passes no changed button.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld,
               Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, iModifiers);
        QApplication::sendEvent(mView, &event);
    }
    /// A press and release at the point; the release arrives while the press is being handled.
    void Click(QPoint iAt, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        // Queued before the press is sent, because a press handler that tracks the mouse in its
        // own event loop does not return until it sees the release. If the handler returns at once
        // instead, processEvents below delivers the release. The lambda copies the point since it
        // runs later, and mView as context cancels it should the view be destroyed.
        QTimer::singleShot(
            0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}, iModifiers); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton, iModifiers);
        QCoreApplication::processEvents();
    }
    /// A press, moves to the end and a release there.
    void Drag(QPoint iFrom, QPoint iTo) {
        // Gives the drag a stop on the way: from (0, 0) to (100, 40) the moves arrive at (50, 20),
        // (100, 40) and (100, 40).
        const QPoint middle = (iFrom + iTo) / 2;
        // Moves and release are all queued ahead of the press, in the order they must arrive, for
        // the same reason as in Click: the tracking loop started by the press consumes them.
        for (const QPoint at : {middle, iTo, iTo})
            QTimer::singleShot(0, mView,
                               [=, this] { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, iTo, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iFrom, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    /// Places the frame at (20, 20) and expands it to show its box of icons, drawn once.
    void ShowBox(zo_CCollectionFrame& ioFrame) {
        ioFrame.SetLocation(zan_SPoint(20, 20));
        ioFrame.Expand(zan_SPoint(420, 260));
        // IconPoint converts through this corral, so ShowBox has to run before any icon is
        // clicked.
        mCorral = ioFrame.GetCorral();
        QCoreApplication::processEvents();
        // repaint draws immediately rather than scheduling a paint. The event processing before it
        // lets the expansion settle, and the one after it delivers whatever the drawing posted.
        mView->repaint();
        QCoreApplication::processEvents();
    }
    /// The window point of a case's icon centre.
    QPoint IconPoint(std::int32_t iCase) {
        zan_SRect frame;
        mCollection->GetAppearances().GetCaseFrame(iCase, frame);
        // The appearance list answers in the corral's own coordinates. LocalToWindow below
        // rewrites the point in place to window coordinates, which Mouse takes as a position in
        // the view; the casts then drop any fraction.
        zan_SPoint at = mCollection->GetAppearances().GetCaseGeometry(iCase);
        at.h += 8;
        at.v += 8;
        mCorral->LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    // Asks the collection rather than the icons, and walks the cases upwards, so the result is in
    // ascending case order however the cases were clicked. Expected lists must be written in that
    // order.
    std::vector<std::int32_t> Selected() const {
        std::vector<std::int32_t> selected;
        for (std::int32_t i = 0; i < mCollection->GetCaseCount(); ++i)
            if (mCollection->IsCaseSelected(i))
                selected.push_back(i);
        return selected;
    }
    // Answers the item's text with its shortcut stripped and reports through oEnabled whether it
    // can be chosen. A command that stands in no menu gives an empty text and false.
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId,
                         bool& oEnabled) {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        // Refreshes the menus first, because texts such as the name of the step to undo, or Lock
        // against Unlock, depend on the state at this moment.
        ioChild.UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        // Copies the characters, since the local zan_CString that holds them ends with this
        // function.
        return std::string(text.CStr());
    }

    QWidget* mView = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CCorralView* mCorral = nullptr;
};

} // namespace

// Runs two applications one after the other. The first builds, changes and saves a collection; the
// second opens the saved document. Only the path, the moved positions and the frame's rectangle
// are carried between them, so what the second block finds must have come from the document on
// disk.
TEST_F(CollectionWindow, InsertSelectDragLockSaveAndOpenAgain) {
    // The process id keeps test processes running at the same time apart: process 4711 works in
    // veltra_collection_4711.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_collection_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "cases.vlt").string();
    std::vector<zan_SPoint> moved;
    zan_SRect frameRect;
    {
        // Scoped so that this application is completely gone before the second one is built.
        zo_mfc_CLoomfieldApp app;
        // Answers the save's question for a name, so no dialog waits for a user. The lambda holds
        // path by reference, which is sound because path is declared outside this block.
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        CLoomfieldView* view = child->GetView();
        mView = view;

        // Insert > Collection places "Collection 1".
        bool enabled = false;
        EXPECT_EQ(MenuText(app, *child, 38952, enabled), "&Collection");
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(child->DoCommand(38952));
        // A reference to the view's own container, so later changes to the frames show through it.
        cdc_COverlapFrameContainer& frames = view->GetFrames();
        ASSERT_EQ(frames.GetFrameCount(), 1);
        // The container keeps ownership. The cast gives null if the frame is of another kind,
        // which the next assertion catches before it is used.
        auto* frame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
        ASSERT_NE(frame, nullptr);
        zan_CComponent* component = frame->GetContainerEntry();
        ASSERT_NE(component, nullptr);
        zan_CString name;
        static_cast<zo_CComponent*>(component)->GetName(name);
        EXPECT_EQ(name, zan_CString("Collection 1"));

        // The new collection stands collapsed on the page, an empty box; cases (as New Cases would make
        // them) fill it; expanded, it shows its box of icons.
        EXPECT_TRUE(frame->IsCollapsed());
        auto* collapsed = dynamic_cast<zo_CCollapsedCollectionView*>(frame->GetCollapsedView());
        ASSERT_NE(collapsed, nullptr);
        EXPECT_EQ(collapsed->GetIconId(), zo_CCollapsedCollectionView::kEmptyIcon);
        mCollection = frame->GetCollection();
        // One attribute with five values makes five cases, which is where "Cases: 5" and
        // "Attributes: 1" in the status texts below come from.
        coltest::AddNumbers(*mCollection, "x", {1, 2, 3, 4, 5});
        // The same collapsed view object is asked again, so the icon must follow the collection's
        // contents without the view being made anew.
        EXPECT_EQ(collapsed->GetIconId(), zo_CCollapsedCollectionView::kFullIcon);
        ShowBox(*frame);
        // Stops here unless there is an icon for each of the cases 0 to 4 that the clicks below
        // address.
        ASSERT_EQ(mCorral->GetAppearances().GetLive().size(), 5u);

        // A click selects a case, Shift adds one; the status line follows while the mouse is over it.
        Click(IconPoint(1));
        EXPECT_EQ(Selected(), (std::vector<std::int32_t>{1}));
        Click(IconPoint(3), Qt::ShiftModifier);
        EXPECT_EQ(Selected(), (std::vector<std::int32_t>{1, 3}));
        Click(IconPoint(4), Qt::ControlModifier);
        EXPECT_EQ(Selected(), (std::vector<std::int32_t>{1, 3, 4}));
        // A plain click on a selected case keeps the whole selection (it would start a drag of it).
        Click(IconPoint(3));
        EXPECT_EQ(Selected(), (std::vector<std::int32_t>{1, 3, 4}));
        // A move with no button held counts as hovering. It brings the mouse over the box so that
        // the status line describes this collection.
        Mouse(QEvent::MouseMove, IconPoint(3) + QPoint(2, 2), Qt::NoButton, {});
        // Reads the message afresh on each call, so the same lambda serves before, inside and
        // after the bracket below.
        const auto status = [&] { return app.GetMainFrame()->statusBar()->currentMessage().toStdString(); };
        EXPECT_EQ(status(), "Cases: 5    Selected: 3    Filtered: 5    Attributes: 1");
        // Inside a bracket of changes the line waits for the bracket's end.
        {
            const zan_CNotifierBracketGuard bracket(*mCollection);
            // Adds case 0 to the selected cases 1, 3 and 4, which makes four. The line still says
            // 3 until the guard's destructor closes the bracket.
            mCollection->SetCasesSelected(0, true, 1);
            EXPECT_EQ(status(), "Cases: 5    Selected: 3    Filtered: 5    Attributes: 1");
        }
        // No mouse event was sent since the change, so the text can only have been renewed by the
        // collection's own notification.
        EXPECT_EQ(status(), "Cases: 5    Selected: 4    Filtered: 5    Attributes: 1");

        // A double click opens the inspector, wherever it falls, and leaves the selection.
        frames.SetCurrentFrame(frame);
        // A real double click arrives as press, release, double click, release, so an ordinary
        // click comes first. Case 2 was the one case not selected, and this click makes it the
        // whole selection, as checked at the end of the step.
        Click(IconPoint(2));
        // Queued ahead of the double click for the same reason as in Click, which cannot be used
        // here because it sends an ordinary press.
        QTimer::singleShot(
            0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, IconPoint(2), Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonDblClick, IconPoint(2), Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_NE(zo_CInspectorWindow::Find(frame->GetContainerEntry()), nullptr);
        zo_CInspectorWindow::CloseInspector(frame->GetContainerEntry());
        EXPECT_EQ(Selected(), (std::vector<std::int32_t>{2}));

        // A marquee from empty space over the first two icons selects exactly them.
        zan_SRect first;
        mCollection->GetAppearances().GetCaseFrame(0, first);
        // Starts 6 to the left of the first case's frame and 30 below it, clear of the icon. With
        // a frame whose left is 10 and bottom 40 that is (4, 70); the marquee from there to the
        // second icon covers cases 0 and 1.
        zan_SPoint corner(first.left - 6, first.bottom + 30);
        mCorral->LocalToWindow(corner);
        Drag(QPoint(static_cast<int>(corner.h), static_cast<int>(corner.v)), IconPoint(1));
        EXPECT_EQ(Selected(), (std::vector<std::int32_t>{0, 1}));

        // Dragging the selected icons moves them by the way the mouse went; Undo moves them back.
        std::vector<zan_SPoint> before;
        // Copies of the positions, taken before the drag, serve as the base for the expected move,
        // the undo and the drag image.
        for (std::int32_t i = 0; i < 5; ++i)
            before.push_back(mCollection->GetAppearances().GetCaseGeometry(i));
        {
            // The block limits the replaced platform to this one drag; the checks after it run
            // with the earlier platform back in place.
            CDropLoop loop(zan_GetInterchangePlatform());
            // The box the icons come from is also the drop target, so the drop rearranges its
            // cases instead of adding new ones.
            loop.mTarget = mCorral;
            const QPoint grab = IconPoint(0);
            // Measured from the grabbed point, so the mouse travels exactly 40 across and 30 down.
            loop.mDropAt = zan_SPoint(grab.x() + 40, grab.y() + 30);
            // A click is enough: DetectDrag turns the press into a drag and DoDragDrop completes
            // it before the press returns. Case 0 belongs to the selection, so the press keeps
            // case 1 selected and both are dragged.
            Click(grab);
            EXPECT_EQ(loop.mAllowed, zan_kDropEffectCopy | zan_kDropEffectMove);
            // The drag image is the grabbed case's icon where it stood: centre less half its 16 pixels.
            zan_SPoint icon = before[0];
            const zan_SPoint offset = mCollection->GetAppearances().GetCasePictureOffset(0);
            icon.h += offset.h - 8;
            icon.v += offset.v - 8;
            mCorral->LocalToWindow(icon);
            EXPECT_EQ(loop.mImageOrigin, icon);
        }
        for (std::int32_t i = 0; i < 5; ++i) {
            // Cases 0 and 1 shift by the mouse's travel, for instance from (10, 10) to (50, 40);
            // the unselected cases 2 to 4 must stay exactly where they were.
            const zan_SPoint expected = i < 2 ? zan_SPoint(before[i].h + 40, before[i].v + 30) : before[i];
            EXPECT_EQ(mCollection->GetAppearances().GetCaseGeometry(i), expected) << "case " << i;
        }
        EXPECT_EQ(MenuText(app, *child, 57643, enabled), "&Undo Drag Cases");
        ASSERT_TRUE(child->DoCommand(57643));
        EXPECT_EQ(mCollection->GetAppearances().GetCaseGeometry(0), before[0]);
        // Redo puts the icons back at their dropped places before the positions are recorded, so
        // the saved document holds moved positions and not the ones the icons started with.
        ASSERT_TRUE(child->DoCommand(57644));
        for (std::int32_t i = 0; i < 5; ++i)
            moved.push_back(mCollection->GetAppearances().GetCaseGeometry(i));

        // Data > Lock Collection turns to Unlock and the box refuses dropped cases.
        frames.SetCurrentFrame(frame);
        EXPECT_EQ(MenuText(app, *child, zo_CLockDataItemHandler::kCommandId, enabled), "&Lock Collection");
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(child->DoCommand(zo_CLockDataItemHandler::kCommandId));
        EXPECT_TRUE(mCollection->IsLocked());
        EXPECT_EQ(MenuText(app, *child, zo_CLockDataItemHandler::kCommandId, enabled), "Un&lock Collection");
        std::vector<std::uint32_t> accepted;
        // With no accepted format there is nothing the box can take from a drag, which is how the
        // lock shows itself to a drop.
        mCorral->GetAcceptedFormats(accepted);
        EXPECT_TRUE(accepted.empty());

        frame->GetContent()->GetFilter().SetFilterEnabled(true);
        // Of the values 1 to 5, the formula passes 3, 4 and 5; the reopened document must count
        // the same three cases.
        frame->GetContent()->GetFilter().SetFilterFormula(coltest::Formula("x > 2"));
        // Read after the filter is switched on, since showing the filter bar can lengthen the
        // frame and the saved rectangle is the final one.
        frameRect = frame->GetFrameRect();
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        zo_mfc_CLoomfieldApp app;
        // Passing the path opens the saved document at start, in place of the new one the first
        // block began with.
        ASSERT_TRUE(app.InitInstance({path}, false));
        cdc_COverlapFrameContainer& frames =
            app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames();
        ASSERT_EQ(frames.GetFrameCount(), 1);
        auto* frame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetFrameRect(), frameRect);
        zo_CCollection* collection = frame->GetCollection();
        ASSERT_NE(collection, nullptr);
        ASSERT_EQ(collection->GetCaseCount(), 5);
        // Compares by case index, so this also requires the cases to come back in the order they
        // were saved.
        for (std::int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(collection->GetAppearances().GetCaseGeometry(i), moved[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(collection->IsLocked());
        EXPECT_TRUE(frame->GetContent()->GetFilter().IsFilterEnabled());
        EXPECT_EQ(frame->GetContent()->GetFilter().GetCaseCount(), 3);
        EXPECT_TRUE(frame->IsFilterShown());
        ASSERT_NE(frame->GetCorral(), nullptr);
    }
    std::filesystem::remove_all(folder);
}

// Sets up a conflict between two notions of the active document: the main frame's active child is
// the second document, while the active window is an inspector on the first. Undo has to follow
// the inspector.
TEST_F(CollectionWindow, UndoInAnInspectorUndoesItsCollectionsDocumentWhileAnotherDocumentIsActive) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* first = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(first, nullptr);
    // A new collection in each document, the last step of each; the second document's window active.
    ASSERT_TRUE(first->DoCommand(38952));
    auto* box = dynamic_cast<zo_CCollectionFrame*>(first->GetView()->GetFrames().GetFrames().at(0).get());
    ASSERT_NE(box, nullptr);
    zo_mfc_CChildFrame* second = app.OnFileNew();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->DoCommand(38952));
    // Makes the second document active explicitly instead of relying on what opening it did.
    app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(second);
    // The first collection's inspector, the active window: Undo (its key's command) takes back the first
    // document's collection, not the second's.
    zo_CInspectorWindow* inspector =
        zo_CInspectorWindow::InspectComponent(first->GetView()->GetHandle(), *box->GetContainerEntry());
    ASSERT_NE(inspector, nullptr);
    inspector->activateWindow();
    QCoreApplication::processEvents();
    // This assertion and the next secure the precondition. If the inspector were not active, or
    // the first document had become the active child, the undo below would prove nothing.
    ASSERT_EQ(zo_CInspectorWindow::FindActiveInspector(), inspector);
    ASSERT_EQ(app.GetMainFrame()->GetActiveChildFrame(), second);
    // Goes to the main frame, which has to find the right document itself; sending it to the first
    // child would settle the answer in advance.
    EXPECT_TRUE(app.GetMainFrame()->DoCommand(57643));
    // Inserting the collection was the first document's last step, so undoing it leaves no
    // component there, while the second document keeps its one.
    EXPECT_EQ(first->GetDocument().GetComponentCount(), 0);
    EXPECT_EQ(second->GetDocument().GetComponentCount(), 1);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0) << "the inspector goes with its collection";
}

// Takes the filter from the keyboard through to the icons: a shortcut opens the bar, keys enter
// the formula, a click outside commits it, and undo and redo then switch between the filtered and
// the unfiltered picture.
TEST_F(CollectionWindow, AFilterTypedInTheBarGreysTheCasesItLeavesOutAndUndoBringsThemBack) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    ASSERT_TRUE(child->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* frame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(frame, nullptr);
    mCollection = frame->GetCollection();
    coltest::AddNumbers(*mCollection, "x", {1, 2, 3, 4, 5});
    ShowBox(*frame);
    ASSERT_EQ(mCorral->GetAppearances().GetLive().size(), 5u);
    // A copy, so that the frame's growth can be measured after the bar appears.
    const zan_SRect before = frame->GetFrameRect();

    // Ctrl+F on the current collection shows the bar, lengthens the frame and begins editing the filter.
    frames.SetCurrentFrame(frame);
    const auto press = [&](int iKey, const QString& iText, Qt::KeyboardModifiers iModifiers) {
        // Looked up for each key, because opening the bar moves the focus and the following keys
        // must reach the editor. With no focused widget the view receives the key.
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
        // Control keys take Qt's shortcut route, since an event sent straight to a widget bypasses
        // the shortcut matching. Plain keys are sent to the focused widget as a press and a
        // release.
        if (iModifiers & Qt::ControlModifier) {
            (void)qt_sendShortcutOverrideEvent(focus, 0, iKey, iModifiers, iText, false, 1);
        } else {
            QKeyEvent down(QEvent::KeyPress, iKey, iModifiers, iText);
            QApplication::sendEvent(focus, &down);
            QKeyEvent up(QEvent::KeyRelease, iKey, iModifiers, iText);
            QApplication::sendEvent(focus, &up);
        }
        QCoreApplication::processEvents();
    };
    // Window shortcuts work only in the active window, so the main frame is activated and the
    // change processed before the first key.
    app.GetMainFrame()->activateWindow();
    QCoreApplication::processEvents();
    // Character 6 is the text a keyboard yields for Ctrl+F, F being the sixth letter.
    press(Qt::Key_F, QString(QChar(6)), Qt::ControlModifier);
    zo_CFormulaBarView* bar = frame->GetFilterBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(frame->IsFilterShown());
    // The bar's height is added at the bottom: a frame that ended at 260 ends at 280.
    EXPECT_EQ(frame->GetFrameRect().bottom - before.bottom, 20.0);
    ASSERT_TRUE(bar->IsEditing());

    press(Qt::Key_X, "x", Qt::NoModifier);
    press(Qt::Key_Greater, ">", Qt::ShiftModifier);
    press(Qt::Key_2, "2", Qt::NoModifier);
    press(Qt::Key_Return, "\r", Qt::NoModifier);
    // A click on the page beside the frame ends the edit, which filters the cases in one undoable step.
    ASSERT_GT(mView->width(), 500);
    // 480 lies to the right of the 420 that ShowBox hands to Expand, so the click hits the page
    // and not the collection.
    Click(QPoint(480, 100));
    EXPECT_FALSE(bar->IsEditing());
    zo_CCaseDataFilter& filter = frame->GetContent()->GetFilter();
    EXPECT_EQ(filter.GetCaseCount(), 3);

    // Repaints, then answers one character for each live icon, 1 for a case that passes the filter
    // and 0 for one that does not. The values 1 to 5 under x>2 give "00111".
    const auto shown = [&] {
        view->repaint();
        QCoreApplication::processEvents();
        std::string passing;
        for (const zo_CCaseAppearance& appearance : mCorral->GetAppearances().GetLive()) {
            const zan_SColor color = appearance.GetForeColor();
            const bool grey = color == zan_SColor(zo_CCaseAppearance::kFilteredGrey[0],
                                                  zo_CCaseAppearance::kFilteredGrey[1],
                                                  zo_CCaseAppearance::kFilteredGrey[2]);
            // Compares in both directions: a grey icon whose case passes fails just as a left-out
            // case in normal colour does. Every call of shown therefore checks the colours too.
            EXPECT_EQ(grey, !appearance.PassesFilter()) << "case " << appearance.GetCaseIndex();
            passing += appearance.PassesFilter() ? '1' : '0';
        }
        return passing;
    };
    EXPECT_EQ(shown(), "00111");
    // A point in the corral's coordinates. The mouse has to be over the box again for the status
    // line to describe the collection.
    zan_SPoint empty(300, 150);
    mCorral->LocalToWindow(empty);
    Mouse(QEvent::MouseMove, QPoint(static_cast<int>(empty.h), static_cast<int>(empty.v)), Qt::NoButton, {});
    EXPECT_EQ(app.GetMainFrame()->statusBar()->currentMessage().toStdString(),
              "Cases: 5    Selected: 0    Filtered: 3    Attributes: 1");

    bool enabled = false;
    EXPECT_EQ(MenuText(app, *child, 57643, enabled), "&Undo Filter Change");
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(shown(), "11111");
    // The reference taken before the undo is still used here, so the undo must restore the formula
    // in the same filter object.
    EXPECT_EQ(filter.GetCaseCount(), 5);
    EXPECT_TRUE(frame->IsFilterShown()) << "only the formula is undone; the bar stays";
    ASSERT_TRUE(child->DoCommand(57644));
    EXPECT_EQ(shown(), "00111");
}
