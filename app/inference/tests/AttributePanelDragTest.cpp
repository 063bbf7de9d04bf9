// The attribute panel in the running program, with real mouse presses: "Sex" dragged from the case table's
// column header onto the test's slot (the report follows, Ctrl+Z and Ctrl+R undo and redo it), then dragged
// out of the slot onto a summary table's row header; a stale drag onto the slot changes nothing.
#include "StatDocumentSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/ui/tests/DropLoopTestSupport.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "platform/zan_CPopupMenu.h"

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

using namespace inference_test;

namespace {

class AttributePanelDrag : public testing::Test {
protected:
    void SetUp() override {
        RegisterStatKinds();
        zo_RegisterSummaryTables();
    }
    // iHeld is the set of buttons down after the event: a press passes the left button, a release
    // passes an empty set. sendEvent is synchronous, so whatever the view does in answer has been
    // done when this returns.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), Qt::LeftButton, iHeld,
                          Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    /** A press at the window point, its release coming from the event loop. */
    void Click(QPoint iAt) {
        // The release is queued before the press is sent, because the press may run an event loop
        // of its own that waits for it. Sent the other way round, such a loop would find no
        // release to end it.
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton);
        // Delivers the queued release when the press returned without running a loop.
        QCoreApplication::processEvents();
    }
    // LocalToWindow changes its argument in place; iAt is taken by value, so the caller's point
    // stays as it was. The casts drop any fraction.
    static QPoint ToWindow(const zan_CView& iView, zan_SPoint iAt) {
        iView.LocalToWindow(iAt);
        return QPoint(static_cast<int>(iAt.h), static_cast<int>(iAt.v));
    }
    // Works in the view's own coordinates first: a view 120 wide and 40 high gives the local point
    // (60, 20), which is then moved into the window.
    static QPoint Centre(const zan_CView& iView) {
        zan_SPoint size;
        iView.GetSize(size);
        return ToWindow(iView, zan_SPoint(size.h / 2, size.v / 2));
    }
    // The line's rectangle is local to the panel, so the middle is the mean of its edges: a top of
    // 20 and a bottom of 36 give 28. The result goes stale when the panel moves.
    static QPoint LineCentre(const zo_CAttributePanel& iPanel, int32_t iLine) {
        const zan_SRect line = iPanel.GetLineRect(iLine);
        return ToWindow(iPanel, zan_SPoint((line.left + line.right) / 2, (line.top + line.bottom) / 2));
    }
    // Gives the first frame, in the container's order, that is a Frame or derives from it, or null
    // when there is none. The container keeps ownership. The tests use it as a lookup by kind, so
    // they rely on having one frame of the kind they ask for.
    template <class Frame> static Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames) {
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }

    /** "People" with "Sex" (f, m, f, m) in a case table, and a goodness-of-fit test beside it. */
    void OpenPeopleAndTest(zo_mfc_CLoomfieldApp& ioApp) {
        ioApp.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = ioApp.GetMainFrame()->GetActiveChildFrame();
        // A failed ASSERT leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop before they use pointers that were not filled.
        ASSERT_NE(child, nullptr);
        mChild = child;
        mView = child->GetView();
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();

        // "People" with "Sex", in a case table.
        ASSERT_TRUE(child->DoCommand(38952));
        // DoCommand tells only whether it worked, so the frame it made is looked up by type.
        auto* people = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(people, nullptr);
        mPeople = people;
        zo_CCollection& cases = *people->GetCollection();
        cases.SetName(zan_CString("People"));
        // AddAttribute fills mSex, and the values below are stored by that reference.
        cases.AddAttribute(mSex, zan_CString("Sex"), 0);
        cases.AppendCases(4);
        // Cases 0 and 2 get "f", cases 1 and 3 get "m". These two distinct values are why the
        // summary table is later expected to have two rows.
        for (int32_t i = 0; i < 4; ++i) {
            zo_CAttributeValue value;
            value.SetText(zan_CString(i % 2 == 0 ? "f" : "m"));
            cases.SetCaseValue(i, mSex, value);
        }
        // The frames go to horizontal positions 700, 10 and 300, spread out so that the mouse
        // points worked out later land on the view that is meant.
        people->SetLocation(zan_SPoint(700, 20));
        // The command below names no collection, so the one to show is made current first.
        frames.SetCurrentFrame(people);
        ASSERT_TRUE(child->DoCommand(38953));
        auto* caseFrame = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(caseFrame, nullptr);
        caseFrame->SetLocation(zan_SPoint(10, 20));
        auto* caseTable = dynamic_cast<zo_CCaseTableView*>(caseFrame->GetTableView());
        ASSERT_NE(caseTable, nullptr);
        mCaseTable = caseTable;

        // A goodness-of-fit test beside it.
        ASSERT_TRUE(child->DoCommand(38996));
        auto* test = FindFrame<zo_CStatTestFrame>(frames);
        ASSERT_NE(test, nullptr);
        // The drags need the slot's line and the report laid out, so a collapsed frame is opened
        // first.
        if (test->IsCollapsed())
            test->Expand(zan_SPoint(300, 250));
        test->SetLocation(zan_SPoint(300, 20));
        zan_CPopupMenuView* popup = test->GetTitleBar()->GetPopupView();
        int position = -1;
        // The kind is chosen by its menu text: the text gives a position, the position gives the
        // command id. The test frame is made current before that command is sent.
        ASSERT_TRUE(popup->GetMenu().FindItemByText(zan_CString("Goodness of Fit"), position));
        frames.SetCurrentFrame(test);
        ASSERT_TRUE(child->DoCommand(popup->GetMenu().GetItemId(position)));
        mTest = test;
        mModel = &test->GetStatContent()->GetModel();
        mPanel = test->GetStatView()->GetAttributePanel();
        // Queued events run and the view paints before a caller reads line or cell rectangles from
        // the layout.
        QCoreApplication::processEvents();
        mView->repaint();
    }
    /** The attribute name the slot holds; empty for an empty slot. */
    std::string SlotName(int32_t iSlot) const {
        zo_CAttributeReference held;
        mModel->GetSlotAttribute(iSlot, held);
        return held.Name().ToStdString();
    }
    // Reads the text held by the report's view, not the model, so a comparison also covers the
    // view following the model. Gives an empty string when the view has no control text.
    std::string ShownReport() const {
        zan_CString text;
        if (zan_CControlText* shown = mTest->GetStatView()->GetTextView()->GetControlText())
            shown->GetText(text);
        return text.ToStdString();
    }

    zo_mfc_CChildFrame* mChild = nullptr;
    // Must not be used after the collection has been deleted, as happens near the end of the
    // second test.
    zo_CCollectionFrame* mPeople = nullptr;
    zo_CCaseTableView* mCaseTable = nullptr;
    zo_CStatTestFrame* mTest = nullptr;
    zo_CStatModel* mModel = nullptr;
    zo_CAttributePanel* mPanel = nullptr;
    zo_CAttributeReference mSex;
    // The child frame's view as a widget. It receives every synthetic mouse event, in its own
    // coordinates, and the inner views are reached through it.
    QWidget* mView = nullptr;
};

} // namespace

// The stages build on each other: the slot filled by the first drag is undone and redone, and is
// then the source of the second drag, so their order matters.
TEST_F(AttributePanelDrag, AnAttributeDraggedOntoTheSlotCanBeDraggedOutOntoASummaryTable) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    ASSERT_NO_FATAL_FAILURE(OpenPeopleAndTest(app));
    zo_mfc_CChildFrame* child = mChild;
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zo_CCollectionFrame* people = mPeople;
    zo_CCaseTableView* caseTable = mCaseTable;
    zo_CStatModel& model = *mModel;
    zo_CAttributePanel& panel = *mPanel;
    // Taken while the slot is empty, as the baseline that the report after the drop must differ
    // from.
    const std::string emptyReport = ShownReport();

    // The column header's "Sex" pressed and dragged onto the slot's line.
    zo_CCaseTableColHeaderView& header = *caseTable->GetColumnHeaderView();
    // Cell (0, 0) is the header of the first column, and "Sex" is the only attribute. The
    // rectangle is local to the header view.
    const zan_SRect column = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, 0));
    const QPoint sexHeader =
        ToWindow(header, zan_SPoint((column.left + column.right) / 2, (column.top + column.bottom) / 2));
    // The goodness-of-fit frame is current after the setup, so this press brings the case table
    // forward. The drag comes from the second press, made under the drop loop.
    Click(sexHeader);
    {
        droptest::CDropLoop loop(zan_GetInterchangePlatform());
        // Target and drop point must be set before Click, since the whole drag runs inside it.
        loop.mTarget = &panel;
        const QPoint slot = LineCentre(panel, 0);
        loop.mDropAt = zan_SPoint(slot.x(), slot.y());
        Click(sexHeader);
        ASSERT_TRUE(loop.mEntered);
    }
    QCoreApplication::processEvents();
    zan_CString name;
    model.GetSlotAttributeName(0, name);
    EXPECT_EQ(name.ToStdString(), "Sex");
    // Kept whole, so that the redo below can be held to exactly the same text.
    const std::string sexReport = ShownReport();
    EXPECT_NE(sexReport, emptyReport);
    EXPECT_NE(sexReport.find("Sex"), std::string::npos) << sexReport;

    // Ctrl+Z takes the attribute out of the slot and the report back; Ctrl+R puts both back.
    ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+Z"))));
    EXPECT_EQ(SlotName(0), "");
    EXPECT_EQ(ShownReport().find("Sex"), std::string::npos) << ShownReport();
    ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+R"))));
    EXPECT_EQ(SlotName(0), "Sex");
    EXPECT_EQ(ShownReport(), sexReport);

    // A summary table of nothing yet; the filled slot's line pressed and dragged onto its row header.
    ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
    // The shortcut above made the table; its frame is found by type.
    auto* tableFrame = FindFrame<zo_CMeasuresTableFrame>(frames);
    ASSERT_NE(tableFrame, nullptr);
    // Level with the test's frame but 380 lower, so that the mouse can reach both the slot's line
    // and the table's row header.
    tableFrame->SetLocation(zan_SPoint(300, 400));
    QCoreApplication::processEvents();
    mView->repaint();
    zo_CMTView& table = *tableFrame->GetTableView();
    // The first press brings the test's frame forward.
    Click(LineCentre(panel, 0));

    {
        // A new loop for this drag, so that its drag count and items belong to this press alone.
        droptest::CDropLoop loop(zan_GetInterchangePlatform());
        loop.mTarget = table.GetRowHeaderView();
        const QPoint rows = Centre(*table.GetRowHeaderView());
        loop.mDropAt = zan_SPoint(rows.x(), rows.y());
        Click(LineCentre(panel, 0));
        ASSERT_EQ(loop.mDrags, 1);
        EXPECT_TRUE(loop.mEntered);
        // The drag carried the slot's attribute as an attribute list of one entry, and its name as text.
        ASSERT_EQ(loop.mItems.count(zan_FourCC("Ztxt")), 1u);
        // Only the first three bytes are compared; whatever follows the name in the text item does
        // not matter.
        EXPECT_EQ(loop.mItems[zan_FourCC("Ztxt")].substr(0, 3), "Sex");
        ASSERT_EQ(loop.mItems.count(zan_FourCC("DCar")), 1u);
        const std::string& bytes = loop.mItems[zan_FourCC("DCar")];
        zan_CInterchangeDataSink sink(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      static_cast<int32_t>(bytes.size()));
        // The bytes are read back through the format class, so the checks concern entries and not
        // the byte layout.
        zan_CReadStream stream(sink, false);
        zo_CAttributeFormat format;
        format.ReadFrom(stream);
        ASSERT_EQ(format.GetCount(), 1);
        zan_CComponentReference source;
        zo_CAttributeReference attribute;
        format.GetEntry(0, source, attribute);
        // The entry names the collection as its source, not the test that the attribute was
        // dragged out of.
        EXPECT_EQ(source, people->GetComponentReference());
    }
    QCoreApplication::processEvents();
    zo_CMTModel& summary = *tableFrame->GetModel();
    ASSERT_TRUE(summary.HasAttributes(1)) << "the rows take the dragged attribute";
    // One row each for "f" and "m"; the four cases fall into these two values.
    EXPECT_EQ(summary.GetRowCount(), 2);
    EXPECT_EQ(model.GetHighlightedSlot(), 0) << "the press highlighted the slot it dragged";
}

// Calls the panel's DragEnter and Drop directly with bytes captured earlier, so that a drag can be
// offered after its source has gone. An accepted drop between the two refusals shows that the
// captured bytes are good in themselves.
TEST_F(AttributePanelDrag, AStaleAttributeDroppedOnTheSlotIsRefusedWithoutAChange) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    ASSERT_NO_FATAL_FAILURE(OpenPeopleAndTest(app));
    cdc_COverlapFrameContainer& frames = mChild->GetView()->GetFrames();
    zan_CUndoHistory& history = *mChild->GetDocument().GetUndoHistory();
    const QPoint slot = LineCentre(*mPanel, 0);
    const zan_SPoint dropAt(slot.x(), slot.y());

    // What a drag of the column header offers, kept without dropping it anywhere.
    zo_CCaseTableColHeaderView& header = *mCaseTable->GetColumnHeaderView();
    const zan_SRect column = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, 0));
    const QPoint sexHeader =
        ToWindow(header, zan_SPoint((column.left + column.right) / 2, (column.top + column.bottom) / 2));
    Click(sexHeader);
    std::string dragged;
    {
        droptest::CDropLoop loop(zan_GetInterchangePlatform());
        Click(sexHeader);
        // Checked before the lookup, because operator[] on a map would quietly insert an empty
        // string for a missing code.
        ASSERT_EQ(loop.mItems.count(zo_CAttributeFormat::kFormatCode), 1u);
        dragged = loop.mItems[zo_CAttributeFormat::kFormatCode];
    }
    // The same attribute, as another document's drag names it.
    zo_CAttributeFormat foreign;
    const zan_CComponentReference people = mPeople->GetComponentReference();
    // Only the document key differs, by one; component key and attribute match the real ones, so
    // the document alone can be the ground for refusal.
    foreign.AddEntry(zan_CComponentReference(people.GetDocumentKey() + 1, people.GetComponentKey()), mSex);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, false);
    foreign.WriteTo(out);
    // Writing leaves the position at the end, so it is set back to the start before the bytes are
    // read out.
    sink.SetPosition(0);
    std::string foreignBytes(static_cast<size_t>(sink.GetLength()), '\0');
    zan_CReadStream in(sink, false);
    in.ReadBytes(foreignBytes.data(), static_cast<int32_t>(foreignBytes.size()));

    // Follows the order of a real drag: Drop is called only when DragEnter returned an effect
    // other than 0. A refusal may therefore come from either call.
    const auto drop = [&](const std::string& iBytes) {
        interchangetest::FakeClient client;
        client.Set(0, zo_CAttributeFormat::kFormatCode, iBytes);
        client.SetDropEffect(zan_kDropEffectCopy);
        if (mPanel->DragEnter(client, dropAt) != 0)
            (void)mPanel->Drop(client, dropAt);
        QCoreApplication::processEvents();
    };
    // Needs an empty slot on entry, since it expects an empty one afterwards. The report is taken
    // before the drop, and iDone is the history count that must still hold after it.
    const auto dropRefused = [&](const std::string& iBytes, int32_t iDone, const char* iCase) {
        SCOPED_TRACE(iCase);
        const std::string report = ShownReport();
        drop(iBytes);
        EXPECT_EQ(SlotName(0), "");
        EXPECT_TRUE(mTest->GetStatContent()->GetSourceRef().IsEmpty());
        EXPECT_EQ(ShownReport(), report);
        EXPECT_EQ(history.CountDone(), iDone) << "no step is recorded";
    };

    const int32_t done = history.CountDone();
    // Another document's collection: refused with the program's message, closed here.
    std::string alert;
    // Queued before the drop, because the message box blocks in its own event loop and the timer
    // fires inside that loop. The text is copied before the box is accepted.
    QTimer::singleShot(0, [&alert] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            alert = box->text().toStdString();
            box->accept();
        }
    });
    dropRefused(foreignBytes, done, "from another document");
    EXPECT_FALSE(alert.empty()) << "the refusal says why";

    // The same path takes the drag while "People" lives, and Ctrl+Z takes it back out.
    drop(dragged);
    // Shows that the same bytes and the same path do work, so that the refusal after the deletion
    // can be put down to the missing collection.
    ASSERT_EQ(SlotName(0), "Sex");
    ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+Z"))));
    // The slot must be empty again before dropRefused is used a second time.
    ASSERT_EQ(SlotName(0), "");

    // "People" deleted: the drag's collection no longer resolves.
    frames.SetCurrentFrame(mPeople);
    ASSERT_TRUE(mChild->DoCommand(CLoomfieldView::kDeleteCommand));
    ASSERT_EQ(FindFrame<zo_CCollectionFrame>(frames), nullptr);
    // The deletion is itself a recorded step, so the second refusal is measured against a new
    // count.
    const int32_t afterDelete = history.CountDone();
    ASSERT_GT(afterDelete, done);
    dropRefused(dragged, afterDelete, "its collection deleted");
}
