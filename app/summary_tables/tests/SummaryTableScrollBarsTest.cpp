// A summary table's scroll bars in the running program follow its body as the table's columns change width.
#include "SummaryTableWindowSupport.h"

#include "app/shell/tests/ProgramStart.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "framework/ui/views/zan_CScroller.h"

using namespace summarywindow;

namespace {

// Starts the program in each test, builds a summary table and compares the frames or scroll
// offsets of its bars, body, headers and summaries as the data changes or the table is deleted and
// restored. The helpers return their results through reference parameters, because the ASSERT
// macros need functions that return void. StartWithACollection comes before NewSummaryTableOf,
// which needs the collection as its source; the test of the native bars uses neither and works
// with an empty table. After an undo the table's frame is looked up again, since the earlier
// pointer no longer serves.
class SummaryTableScrollBars : public SummaryTableWindow {
protected:
    /// The program started, and a new collection's frame moved to the page's right.
    void StartWithACollection(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame*& oChild,
                              zo_CCollectionFrame*& oPeople) {
        oChild = shelltest::StartProgram(ioApp);
        ASSERT_NE(oChild, nullptr);
        mView = oChild->GetView();
        ASSERT_TRUE(oChild->DoCommand(38952));
        // Relies on the new collection's frame being first in the container. If another kind of
        // frame were there, the cast would give null and the next check would stop the helper.
        oPeople = dynamic_cast<zo_CCollectionFrame*>(oChild->GetView()->GetFrames().GetFrames()[0].get());
        ASSERT_NE(oPeople, nullptr);
        oPeople->SetLocation(zan_SPoint(900, 20));
    }
    /// A new summary table (Ctrl+U) of the collection.
    void NewSummaryTableOf(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& iChild,
                           const zo_CCollectionFrame& iPeople, zo_CMeasuresTableFrame*& oFrame) {
        ASSERT_TRUE(ioApp.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
        oFrame = FindSummaryFrame(*iChild.GetView());
        ASSERT_NE(oFrame, nullptr);
        // The table has a source now but no attributes; each test adds its own through the model.
        oFrame->GetMeasuresComponent()->SetSourceRef(iPeople.GetComponentReference());
    }
};

} // namespace

TEST_F(SummaryTableScrollBars, TheHorizontalBarRunsUnderTheBodyAfterARowSummaryWidensAndNarrowsAgain) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = nullptr;
    zo_CCollectionFrame* people = nullptr;
    // A failed ASSERT leaves only the helper it stands in. The wrapper ends the test as well,
    // before the null child or collection could be dereferenced.
    ASSERT_NO_FATAL_FAILURE(StartWithACollection(app, child, people));
    zo_CCollection& cases = *people->GetCollection();
    zo_CAttributeReference group;
    cases.AddAttribute(group, zan_CString("group"), 0);
    // No cases are inserted separately, so the five come with the heights; the group values can be
    // set only after this.
    const zo_CAttributeReference height = coltest::AddNumbers(cases, "height", {150, 162, 171.5, 155, 140});
    for (std::int32_t i = 0; i < 5; ++i) {
        zo_CAttributeValue value;
        // Cases 0, 2 and 4 get a, cases 1 and 3 get b. The heights of a are 150, 171.5 and 140,
        // with a mean of about 153.83; those of b are 162 and 155, with a mean of 158.5.
        value.SetText(zan_CString(i % 2 == 0 ? "a" : "b"));
        cases.SetCaseValue(i, group, value);
    }
    zo_CMeasuresTableFrame* frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewSummaryTableOf(app, *child, *people, frame));
    zo_CMTModel& model = *frame->GetModel();
    model.AddAttribute(group, 0, -1);
    model.AddAttribute(height, 1, -1);
    frame->SetLocation(zan_SPoint(20, 20));
    QCoreApplication::processEvents();

    zo_CSumTableScrollerView* scroller = frame->GetScrollerView();
    ASSERT_NE(scroller, nullptr);
    zo_CMTView* table = frame->GetTableView();
    // Reads both rectangles afresh on each call, because a change of column width may move them,
    // and compares the left and right edges only.
    const auto barUnderBody = [&](const char* iWhen) {
        ASSERT_NE(scroller->GetHorizontalBar(), nullptr) << iWhen;
        zan_SRect body;
        table->GetBodyView()->GetFrame(body);
        zan_SRect bar;
        scroller->GetHorizontalBar()->GetFrame(bar);
        EXPECT_EQ(bar.left, body.left) << iWhen;
        EXPECT_EQ(bar.right, body.right) << iWhen;
    };
    barUnderBody("at first");
    // The body's frame before the error text is kept as the measure for the last check.
    zan_SRect narrow;
    table->GetBodyView()->GetFrame(narrow);

    // Text in the numeric column makes the row summary's mean an error text, wider than its number.
    zo_CAttributeValue value;
    value.SetText(zan_CString("a200"));
    cases.SetCaseValue(0, height, value);
    // Events run after each change of a case and before the measuring, so that layout work still
    // waiting in the queue is done.
    QCoreApplication::processEvents();
    barUnderBody("with the error text");

    // Case 0 gets back its first height, 150, so the data are again what they were when the narrow
    // frame was taken.
    value.SetDouble(150);
    cases.SetCaseValue(0, height, value);
    QCoreApplication::processEvents();
    barUnderBody("with the number again");
    zan_SRect body;
    table->GetBodyView()->GetFrame(body);
    // The bar check alone would also pass if the body kept its changed width and the bar followed
    // it; equal widths show that the layout really went back.
    EXPECT_EQ(body.Width(), narrow.Width());
}

TEST_F(SummaryTableScrollBars, TheBarsAreTheFramesNativeWindowsAgainAfterADeleteIsUndone) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
    QCoreApplication::processEvents();
    // Counts the table's bars registered with its frame, one horizontal and one vertical. With no
    // table it gives -1, which cannot be mistaken for a count of zero bars.
    const auto registered = [&] {
        zo_CMeasuresTableFrame* frame = FindSummaryFrame(*child->GetView());
        return frame != nullptr ? shelltest::RegisteredBars(frame->GetScrollerView(), frame) : -1;
    };
    EXPECT_EQ(registered(), 2);
    child->GetView()->GetFrames().SetCurrentFrame(FindSummaryFrame(*child->GetView()));
    ASSERT_TRUE(child->DoCommand(34305)); // Delete
    QCoreApplication::processEvents();
    // Makes sure that the table is really gone, so the count after the undo belongs to a restored
    // table and not to one that was never deleted.
    ASSERT_EQ(FindSummaryFrame(*child->GetView()), nullptr);
    ASSERT_TRUE(child->DoCommand(kUndo));
    QCoreApplication::processEvents();
    EXPECT_EQ(registered(), 2) << "after the undo";
    // The frame read back builds its bars again: the first ones are gone, not left as stray windows.
    int bars = 0;
    // Counts the scroll bars directly inside the scroller view. Bars left over from an earlier
    // build would raise the sum above 2 even when the registered count is right.
    for (zan_CView* view : FindSummaryFrame(*child->GetView())->GetScrollerView()->GetSubViews())
        bars += dynamic_cast<zan_CScrollBar*>(view) != nullptr ? 1 : 0;
    EXPECT_EQ(bars, 2);
    // The redo deletes the table again and the undo restores it at once, with no events processed
    // in between.
    ASSERT_TRUE(child->DoCommand(kRedo));
    ASSERT_TRUE(child->DoCommand(kUndo));
    QCoreApplication::processEvents();
    EXPECT_EQ(registered(), 2) << "after a redo and another undo";
}

TEST_F(SummaryTableScrollBars, HeadersAndSummariesScrollWithTheBodyAfterADeleteIsUndone) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = nullptr;
    zo_CCollectionFrame* people = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithACollection(app, child, people));
    zo_CCollection& cases = *people->GetCollection();
    // Thirty categories on each axis: more than the table shows either way.
    zo_CAttributeReference name;
    zo_CAttributeReference group;
    cases.AddAttribute(name, zan_CString("name"), 0);
    cases.AddAttribute(group, zan_CString("group"), 1);
    cases.InsertCases(0, 30);
    for (std::int32_t i = 0; i < 30; ++i) {
        zo_CAttributeValue value;
        // Adding 10 gives n10 to n39: thirty different names, so thirty categories, all of the
        // same length and with the same order as text and as numbers. From n0 on, n10 would sort
        // before n2.
        value.SetText(zan_CString(("n" + std::to_string(i + 10)).c_str()));
        cases.SetCaseValue(i, name, value);
        value.SetText(zan_CString(("g" + std::to_string(i + 10)).c_str()));
        cases.SetCaseValue(i, group, value);
    }
    zo_CMeasuresTableFrame* frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewSummaryTableOf(app, *child, *people, frame));
    frame->GetModel()->AddAttribute(name, 0, -1);
    frame->GetModel()->AddAttribute(group, 1, -1);
    frame->SetLocation(zan_SPoint(20, 20));
    QCoreApplication::processEvents();

    // Orientation 1 reads the horizontal offset, any other the vertical. A missing view or one
    // without a transform counts as not scrolled, so a header left behind shows 0 against the
    // body's offset.
    const auto offset = [](zan_CView* iView, std::int32_t iOrientation) {
        if (iView == nullptr || !iView->HasTransform())
            return 0.0;
        const zan_STransform& transform = iView->GetTransform();
        return iOrientation == 1 ? transform.GetOffsetH() : transform.GetOffsetV();
    };
    // One line each way moves the body as far as in the table first made (the steps snap to its cells);
    // the header and the summary on that axis move with it.
    double madeSteps[3] = {0.0, 0.0, 0.0};
    const auto scrollsTogether = [&](const char* iWhen, bool iMade) {
        // The frame, its views and its scroller are fetched on each call, because the delete and
        // undo between calls leave the pointers of the first table out of date.
        zo_CMeasuresTableFrame* shown = FindSummaryFrame(*child->GetView());
        ASSERT_NE(shown, nullptr) << iWhen;
        zo_CMTView* table = shown->GetTableView();
        zan_CScroller* scroller = shown->GetScrollerView()->GetScroller();
        ASSERT_NE(scroller, nullptr) << iWhen;
        const struct {
            std::int32_t mOrientation;
            zan_CView* mHeader;
            zan_CView* mSummary;
        } axes[] = {{1, table->GetColumnHeaderView(), table->GetColumnSummaryView()},
                    {2, table->GetRowHeaderView(), table->GetRowSummaryView()}};
        // Each axis goes back to its start at the end of its turn, so every measurement is a
        // single line step from the beginning, in this call and in the next.
        for (const auto& axis : axes) {
            const std::int32_t o = axis.mOrientation;
            ASSERT_TRUE(scroller->ScrollLine(o, 1)) << iWhen << " " << o;
            QCoreApplication::processEvents();
            const double body = offset(table->GetBodyView(), o);
            // The first call records the body's step, indexed by orientation 1 or 2, with slot 0
            // unused. Later calls pass false and are held to the recorded distance.
            if (iMade)
                madeSteps[o] = body;
            EXPECT_EQ(body, madeSteps[o]) << iWhen << " " << o;
            EXPECT_EQ(offset(axis.mHeader, o), body) << iWhen << " " << o;
            EXPECT_EQ(offset(axis.mSummary, o), body) << iWhen << " " << o;
            (void)scroller->ScrollToStart(o);
        }
    };
    scrollsTogether("made", true);

    // The last use of this pointer; from the deletion on, the table is found through the view.
    child->GetView()->GetFrames().SetCurrentFrame(frame);
    ASSERT_TRUE(child->DoCommand(34305)); // Delete
    QCoreApplication::processEvents();
    ASSERT_EQ(FindSummaryFrame(*child->GetView()), nullptr);
    ASSERT_TRUE(child->DoCommand(kUndo));
    QCoreApplication::processEvents();
    scrollsTogether("after the undo", false);
    // A second round trip, since a table restored once must also survive being deleted and
    // restored again.
    ASSERT_TRUE(child->DoCommand(kRedo));
    ASSERT_TRUE(child->DoCommand(kUndo));
    QCoreApplication::processEvents();
    scrollsTogether("after a redo and another undo", false);
}
