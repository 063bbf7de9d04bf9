// Collections of a summary table's cells in the running program: Analyze > Collect Measures on a table's
// frame makes a new one, a table's cells dropped with real Qt drop events on an empty collection make that
// collection one, each in one undoable step "Collect Cells".
#include "DerivedTestSupport.h"

#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CDefaultCollectionOrigin.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/summary_tables/zo_CCellAnalysisOrigin.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>

namespace {

// Drives the whole application: the fixture opens the main window, makes a collection and a
// summary table of it, and the tests then collect the table's cells by menu or by drop. A drop
// takes the cells as the table writes them, wraps them as mime data and sends them to the view as
// Qt events. Results are read from the origin of the target collection, its cases, the undo text
// and the recorded sounds. The undo history is emptied before the step under test, so what it
// holds afterwards comes from that step.
constexpr std::uint32_t kCollectMeasures = 38994;
constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kRedo = 57644;

class CellsCollectionRunning : public origintest::CImportTest {
protected:
    // The summary tables and the function library are registered before the application starts,
    // and the window must be there before any command can be sent to it.
    void SetUp() override {
        CImportTest::SetUp();
        zo_RegisterSummaryTables();
        zo_RegisterFunctionLibrary();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iSound) { mSounds.push_back(iSound); };

        // "People": six cases of "Sex" f/m and "Height".
        ASSERT_TRUE(mChild->DoCommand(38952));
        // The command appends its frame to the list, so the new collection is found at the back.
        mPeople = dynamic_cast<zo_CCollectionFrame*>(Frames().GetFrames().back().get());
        ASSERT_NE(mPeople, nullptr);
        zo_CCollection& people = *mPeople->GetCollection();
        people.SetName(zan_CString("People"));
        zo_CAttributeReference height;
        people.AddAttribute(mSex, zan_CString("Sex"), 0);
        people.AddAttribute(height, zan_CString("Height"), 0);
        people.AppendCases(6);
        // Cases 0, 2 and 4 get "f" and cases 1, 3 and 5 get "m", with heights from 150 to 155. The
        // two values of "Sex" are what give the table two cells.
        for (std::int32_t i = 0; i < 6; ++i) {
            zo_CAttributeValue sex;
            sex.SetText(zan_CString(i % 2 == 0 ? "f" : "m"));
            people.SetCaseValue(i, mSex, sex);
            people.SetCaseValue(i, height, derivedtest::Num(150.0 + i));
        }
        // Frames are put at fixed places because a drop is aimed by coordinates and should meet
        // the frame that is meant.
        mPeople->SetLocation(zan_SPoint(600, 20));

        // A summary table of People with "Sex" on its rows: two cells.
        ASSERT_TRUE(mApp.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
        for (const auto& each : Frames().GetFrames())
            if (auto* frame = dynamic_cast<zo_CMeasuresTableFrame*>(each.get()))
                mTableFrame = frame;
        ASSERT_NE(mTableFrame, nullptr);
        mTableFrame->SetLocation(zan_SPoint(20, 20));
        mTable = mTableFrame->GetMeasuresComponent();
        ASSERT_NE(mTable, nullptr);
        mTable->SetSourceRef(mPeople->GetComponentReference());
        mTable->GetModel()->AddAttribute(mSex, 1, -1);
        // Lets pending updates run before the history is emptied, so that the preparation leaves
        // no step behind for a test to find.
        QCoreApplication::processEvents();
        Document().GetUndoHistory()->DisposeAll();
    }
    // The sound hook holds a pointer to this fixture, so it has to be taken out before the fixture
    // goes.
    void TearDown() override { zo_ResetComponentDialogs(); }

    CLoomfieldDoc& Document() { return mChild->GetDocument(); }
    cdc_COverlapFrameContainer& Frames() { return mChild->GetView()->GetFrames(); }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        Document().GetUndoHistory()->GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    // Gives the frames in page order as a snapshot; it has to be called again after a command,
    // undo or redo that adds or removes a frame.
    std::vector<zo_CCollectionFrame*> CollectionFrames() {
        std::vector<zo_CCollectionFrame*> found;
        for (const auto& each : Frames().GetFrames())
            if (auto* frame = dynamic_cast<zo_CCollectionFrame*>(each.get()))
                found.push_back(frame);
        return found;
    }
    static std::string NameOf(zo_CCollection& iCases) {
        zan_CString name;
        iCases.GetName(name);
        return name.ToStdString();
    }
    /// The table's cells, as its body offers them to a drag, dropped at the frame's centre.
    bool DropCellsOn(const zo_CCollectionFrame& iTarget) { return DropCellsOf(*mTable, iTarget); }
    // Answers true only when the view accepts both the enter and the drop. The table is a
    // parameter so that one from another document can be dropped as well.
    bool DropCellsOf(zo_CMeasuresTableComponent& ioTable, const zo_CCollectionFrame& iTarget) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, false);
        // The bytes come from the content's own writer in the interchange format, so the drop
        // reads just what the table offers. The code given here and the end of the mime type below
        // must agree.
        ioTable.GetContent()->WriteData(out,
                                        zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("DCel")));
        const std::vector<std::uint8_t> bytes = sink.GetBytes();
        QMimeData data;
        data.setData(QStringLiteral("application/x-veltra-DCel"),
                     QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
        const zan_SRect bounds = iTarget.GetFrameRect();
        const QPoint at(static_cast<int>((bounds.left + bounds.right) / 2),
                        static_cast<int>((bounds.top + bounds.bottom) / 2));
        QWidget& view = *mChild->GetView();
        // Qt sends an enter before a drop, and the view gets both in that order. sendEvent
        // delivers at once and leaves the event to the caller, so the events can live on the stack
        // and be asked afterwards whether they were accepted.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        QCoreApplication::processEvents();
        return enter.isAccepted() && drop.isAccepted();
    }

    // Declared before the pointers below, which own nothing and refer to objects of the running
    // application.
    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    zo_CCollectionFrame* mPeople = nullptr;
    zo_CMeasuresTableFrame* mTableFrame = nullptr;
    zo_CMeasuresTableComponent* mTable = nullptr;
    zo_CAttributeReference mSex;
    std::vector<std::uint16_t> mSounds;
};

} // namespace

TEST_F(CellsCollectionRunning, CollectMeasuresOnATableMakesACollectionOfItsCellsInOneUndoableStep) {
    // The command works on the current frame, so the table has to be made current before the menu
    // is updated.
    Frames().SetCurrentFrame(mTableFrame);
    QAction* action = mApp.GetMainFrame()->FindItem(kCollectMeasures);
    ASSERT_NE(action, nullptr);
    mSounds.clear();
    zan_CMenuBar& bar = *mApp.GetMenuBar();
    // The item is disabled first, so that finding it enabled shows the work of UpdateMenus and not
    // an earlier state.
    bar.EnableItem(kCollectMeasures, false);
    mChild->UpdateMenus(bar);
    ASSERT_TRUE(action->isEnabled());
    // A disabled action ignores trigger(), which is why the state is asserted before.
    action->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(CollectionFrames().size(), 2u);
    // Picks the frame that is not that of People, so the order of the list does not matter.
    zo_CCollectionFrame* made =
        CollectionFrames()[0] == mPeople ? CollectionFrames()[1] : CollectionFrames()[0];
    zo_CCollection& cells = *made->GetCollection();
    EXPECT_EQ(cells.GetCaseCount(), 2);
    EXPECT_EQ(NameOf(cells), "Measures from People Table");
    EXPECT_NE(dynamic_cast<zo_CCellAnalysisOrigin*>(&made->GetContent()->GetOrigin()), nullptr);
    EXPECT_EQ(UndoText(), "&Undo Collect Cells");
    EXPECT_EQ(mSounds, std::vector<std::uint16_t>{257});

    // The cells follow the table: a second row attribute category.
    zo_CAttributeValue other;
    // Case 0 turns from "f" to "x" while cases 2 and 4 keep "f", so the values are now "f", "m"
    // and "x" and the cells go from two to three.
    other.SetText(zan_CString("x"));
    mPeople->GetCollection()->SetCaseValue(0, mSex, other);
    QCoreApplication::processEvents();
    EXPECT_EQ(cells.GetCaseCount(), 3);

    // One undo has to remove the collection, although a case value was changed after it was made:
    // that direct change is expected to add no step of its own.
    ASSERT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(CollectionFrames().size(), 1u);
    ASSERT_TRUE(mChild->DoCommand(kRedo));
    ASSERT_EQ(CollectionFrames().size(), 2u);
}

TEST_F(CellsCollectionRunning, TheTablesCellsDroppedOnAnEmptyCollectionMakeItTheirCollectionUntilUndone) {
    ASSERT_TRUE(mChild->DoCommand(38952));
    zo_CCollectionFrame* target = CollectionFrames().back();
    ASSERT_NE(target, mPeople);
    target->SetLocation(zan_SPoint(600, 300));
    QCoreApplication::processEvents();
    // repaint() paints at once, so the view has drawn the moved frame before the drop is aimed at
    // it.
    mChild->GetView()->repaint();
    zo_CCollectionContent& content = *target->GetContent();
    // The address is kept because undo must bring back this very object, not an equal one.
    zo_CCollectionOrigin* ordinary = &content.GetOrigin();
    Document().GetUndoHistory()->DisposeAll();
    mSounds.clear();

    ASSERT_TRUE(DropCellsOn(*target));
    // This pointer is used again after undo and redo, so the history has to keep the cells origin
    // alive while it is out of the collection.
    auto* cells = dynamic_cast<zo_CCellAnalysisOrigin*>(&content.GetOrigin());
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(content.GetCollection().GetCaseCount(), 2);
    EXPECT_EQ(NameOf(content.GetCollection()), "Measures from People Table");
    EXPECT_EQ(content.GetSourceRef(), mTable->GetReference());
    EXPECT_EQ(UndoText(), "&Undo Collect Cells");
    EXPECT_EQ(mSounds, std::vector<std::uint16_t>{257});

    // Undo puts the ordinary origin back; the parked cells origin no longer follows the table.
    ASSERT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(&content.GetOrigin(), ordinary);
    // Undo changes the origin but not the source reference, which still names the table.
    EXPECT_EQ(content.GetSourceRef(), mTable->GetReference());
    // The count is read instead of written as a figure, since the point is that the change below
    // leaves it alone.
    const std::int32_t kept = content.GetCollection().GetCaseCount();
    zo_CAttributeValue other;
    other.SetText(zan_CString("x"));
    mPeople->GetCollection()->SetCaseValue(0, mSex, other);
    QCoreApplication::processEvents();
    EXPECT_EQ(content.GetCollection().GetCaseCount(), kept);
    // Redo fills it anew from the table as it is now.
    ASSERT_TRUE(mChild->DoCommand(kRedo));
    EXPECT_EQ(&content.GetOrigin(), static_cast<zo_CCollectionOrigin*>(cells));
    // Three cells, because "x" was added while the origin was parked; a redo that brought back the
    // old cases would give two.
    EXPECT_EQ(content.GetCollection().GetCaseCount(), 3);
}

TEST_F(CellsCollectionRunning, ATableOfAnotherDocumentIsRefused) {
    ASSERT_TRUE(mChild->DoCommand(38952));
    zo_CCollectionFrame* target = CollectionFrames().back();
    target->SetLocation(zan_SPoint(600, 300));
    zo_CCollectionContent& content = *target->GetContent();
    zo_CCollectionOrigin* ordinary = &content.GetOrigin();
    Document().GetUndoHistory()->DisposeAll();

    // The new document gets its own window, which becomes the active one. mChild still names the
    // first, so Document() and DropCellsOf go on working there.
    mApp.OnFileNew();
    zo_mfc_CChildFrame* second = mApp.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(second, mChild);
    // The shortcut goes to the active window, so this table is made in the second document.
    ASSERT_TRUE(mApp.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
    zo_CMeasuresTableComponent* foreign = nullptr;
    for (const auto& each : second->GetView()->GetFrames().GetFrames())
        if (auto* frame = dynamic_cast<zo_CMeasuresTableFrame*>(each.get()))
            foreign = frame->GetMeasuresComponent();
    ASSERT_NE(foreign, nullptr);
    // Without different document keys the drop would be an ordinary one and the test would prove
    // nothing.
    ASSERT_NE(foreign->GetReference().GetDocumentKey(), mTable->GetReference().GetDocumentKey());

    (void)DropCellsOf(*foreign, *target);
    // What the drop returned is left aside; the refusal shows in the unchanged origin and in a
    // history that is still empty.
    EXPECT_EQ(&content.GetOrigin(), ordinary);
    EXPECT_FALSE(Document().GetUndoHistory()->CanUndo());
}
