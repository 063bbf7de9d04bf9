// The kind's table panel: the model's parts placed as a block as large as its content, absent summaries
// hidden, the layout after a change of shape posted to the window and dropped with the panel.
#include "SummaryTestSupport.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/summary_tables/zo_CMTHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_CSpecPanelView.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"

#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "platform/zan_UWindowHelpers.h"

#include <QCoreApplication>

using namespace comptest;

namespace {

// Lays out a panel over a measures table's model and checks the frames, visibility and content
// size of its parts as the model changes shape. The fixture makes a collection of four cases,
// gives it to the table as source, and builds the panel over the table's model in a 400 x 300 host
// frame. Two queues matter: mPlatform.RunPosted() delivers what the model posts, and RunMessages()
// runs the Qt event loop, where the panel's own layout waits. Tests that look at a panel they did
// not rebuild must run both, in that order.
class SpecPanel : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        zo_RegisterSummaryTables();
        mCollection = &Add<CCollection>("People");
        zo_CCollection& cases = mCollection->Collection();
        cases.AppendCases(4);
        cases.AddAttribute(mSex, zan_CString("sex"), 0);
        cases.AddAttribute(mHeight, zan_CString("height"), 0);
        const char* sexes[] = {"f", "m", "f", "m"};
        for (int32_t i = 0; i < 4; ++i) {
            cases.SetCaseValue(i, mSex, analysis_test::Text(sexes[i]));
            // The heights are 150, 160, 170 and 180, so no two cases share a value, while sex has
            // two values for the four cases.
            cases.SetCaseValue(i, mHeight, analysis_test::Num(150.0 + 10 * i));
        }
        mTable = &Add<zo_CMeasuresTableComponent>();
        mTable->SetSourceRef(mCollection->GetReference());
        // The posted calls run before the panel is built, so that its first layout sees the model
        // with its source already attached.
        mPlatform.RunPosted();
        mHost = &mWindow.AddFrame(zan_SRect(0, 0, 400, 300));
        MakePanel();
    }
    /** A new panel over the table's model in place of the last one, as the test's view makes it. */
    void MakePanel() {
        // On the first call mPanel is null and the delete does nothing. Later calls destroy the
        // part views too, so a part pointer taken earlier must be fetched again from the new
        // panel.
        delete mPanel;
        // The bounds start empty because the panel takes its size from its content; a test below
        // compares its extent with GetContentSize().
        mPanel = new zo_CSpecPanelView(mHost, zan_SRect(), zan_FourCC("STsp"), *mTable->GetModel());
        mPanel->SetBinding(0x35);
        mPanel->FinishCreate();
    }
    void TearDown() override {
        // The table leaves its source and the calls this posts are run here, while the platform,
        // the window and the document are still alive. Members are destroyed only after
        // TearDown().
        mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
        mPlatform.RunPosted();
    }
    zo_CMTModel& Model() const { return *mTable->GetModel(); }
    /** Runs what the message loop has waiting. */
    static void RunMessages() {
        // Several passes are made because handling one event may post another, which a single
        // processEvents() call need not reach.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static zan_SRect FrameOf(const zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrame(frame);
        return frame;
    }
    static zan_SPoint ExtentOf(const zan_CView* iView) {
        zan_SPoint extent;
        iView->GetExtent(extent);
        return extent;
    }
    /** The bottom of the last body row, as the row header places it. */
    double LastRowBottom() const {
        zan_SRect cell;
        // With no rows the index is max(1, 0) - 1 = 0, so row 0 is asked for instead of row -1;
        // with four rows it is 3. The result is in the row header's coordinates, so callers add
        // the column header's height to get a position in the panel.
        mPanel->GetRowHeaderView()->GetCellBounds(zan_CTableCell(0, std::max(1, Model().GetRowCount()) - 1),
                                                  cell);
        return cell.bottom;
    }

    summary_test::CQuietPlatform mPlatform;
    CCollection* mCollection = nullptr;
    zo_CAttributeReference mSex;
    zo_CAttributeReference mHeight;
    zo_CMeasuresTableComponent* mTable = nullptr;
    zan_test::TestWindow mWindow;
    zan_test::TestFrame* mHost = nullptr;
    zo_CSpecPanelView* mPanel = nullptr;
};

} // namespace

TEST_F(SpecPanel, ThePartsShowTheModelsTablesUnderTheirOwnIds) {
    EXPECT_EQ(mPanel->FindView(zan_FourCC("SPch")), mPanel->GetColumnHeaderView());
    EXPECT_EQ(mPanel->FindView(zan_FourCC("SPbd")), mPanel->GetBodyView());
    EXPECT_EQ(mPanel->FindView(zan_FourCC("SPgt")), mPanel->GetGrandTotalView());
    EXPECT_EQ(mPanel->GetRowHeaderView()->GetTable(), &Model().GetRowHeaderTable());
    EXPECT_EQ(mPanel->GetBodyView()->GetTable(), &Model().GetBodyTable());
    EXPECT_EQ(mPanel->GetRowSummaryView()->GetTable(), &Model().GetRowSummaryTable());
    EXPECT_EQ(mPanel->GetColumnSummaryCaption()->GetTextShape().GetText().ToStdString(), "Column Summary");
    EXPECT_EQ(mPanel->GetRowSummaryCaption()->GetTextShape().GetText().ToStdString(), "Row Summary");
}

TEST_F(SpecPanel, SummariesAppearOnlyWhereTheModelHasThemAndTheBlockIsAsLargeAsItsContent) {
    // Neither axis has one categorical attribute: headers and body only.
    EXPECT_FALSE(Model().HasColumnSummary());
    for (zan_CView* part : std::initializer_list<zan_CView*>{
             mPanel->GetColumnSummaryView(), mPanel->GetRowSummaryView(), mPanel->GetGrandTotalView(),
             mPanel->GetColumnSummaryCaption(), mPanel->GetRowSummaryCaption()})
        EXPECT_FALSE(part->IsShown());
    zan_SPoint rh = ExtentOf(mPanel->GetRowHeaderView());
    zan_SPoint ch = ExtentOf(mPanel->GetColumnHeaderView());
    // Without summaries the block is the two headers joined at a corner: row header width plus
    // column header width, and column header height plus row header height.
    EXPECT_EQ(mPanel->GetContentSize(), zan_SPoint(rh.h + ch.h, ch.v + rh.v));

    // One attribute on the rows: the column summary and its caption under the last row, no grand total.
    Model().AddAttribute(mSex, 1, -1);
    mPlatform.RunPosted();
    // A rebuilt panel is laid out during its creation, so the checks that follow need no
    // RunMessages().
    MakePanel();
    ASSERT_TRUE(Model().HasColumnSummary());
    ASSERT_FALSE(Model().HasRowSummary());
    rh = ExtentOf(mPanel->GetRowHeaderView());
    ch = ExtentOf(mPanel->GetColumnHeaderView());
    zan_SPoint cs = ExtentOf(mPanel->GetColumnSummaryView());
    // The summary's place is measured from the last row's bottom, while the content height below
    // counts the row header's whole extent rh.v. The two are kept apart because they need not be
    // equal.
    double b = LastRowBottom();
    EXPECT_TRUE(mPanel->GetColumnSummaryView()->IsShown());
    EXPECT_TRUE(mPanel->GetColumnSummaryCaption()->IsShown());
    EXPECT_FALSE(mPanel->GetRowSummaryView()->IsShown());
    EXPECT_FALSE(mPanel->GetGrandTotalView()->IsShown());
    EXPECT_EQ(FrameOf(mPanel->GetColumnSummaryView()),
              zan_SRect(rh.h, ch.v + b, rh.h + ch.h, ch.v + b + cs.v));
    // The caption stands in the row header's column, 4 lower than the summary beside it and with
    // the same height, so its bottom also lies 4 below the summary's.
    EXPECT_EQ(FrameOf(mPanel->GetColumnSummaryCaption()),
              zan_SRect(0, ch.v + b + 4, rh.h, ch.v + b + 4 + cs.v));
    EXPECT_EQ(mPanel->GetContentSize(), zan_SPoint(rh.h + ch.h, ch.v + rh.v + cs.v));

    // One each way: the row summary right of the body, the grand total at the bottom right.
    Model().AddAttribute(mHeight, 0, 1);
    mPlatform.RunPosted();
    MakePanel();
    ASSERT_TRUE(Model().HasRowSummary());
    rh = ExtentOf(mPanel->GetRowHeaderView());
    ch = ExtentOf(mPanel->GetColumnHeaderView());
    cs = ExtentOf(mPanel->GetColumnSummaryView());
    const zan_SPoint rs = ExtentOf(mPanel->GetRowSummaryView());
    b = LastRowBottom();
    EXPECT_EQ(FrameOf(mPanel->GetColumnHeaderView()), zan_SRect(rh.h, 0, rh.h + ch.h, ch.v));
    EXPECT_EQ(FrameOf(mPanel->GetRowHeaderView()), zan_SRect(0, ch.v, rh.h, ch.v + rh.v));
    EXPECT_EQ(FrameOf(mPanel->GetBodyView()), zan_SRect(rh.h, ch.v, rh.h + ch.h, ch.v + rh.v));
    // The row summary ends at the last row, b, whereas the body's frame above runs for the row
    // header's full extent.
    EXPECT_EQ(FrameOf(mPanel->GetRowSummaryView()),
              zan_SRect(rh.h + ch.h, ch.v, rh.h + ch.h + rs.h, ch.v + b));
    // The grand total fills the corner between the summaries: as wide as the row summary, as high
    // as the column summary, and starting where each of them ends.
    EXPECT_EQ(FrameOf(mPanel->GetGrandTotalView()),
              zan_SRect(rh.h + ch.h, ch.v + b, rh.h + ch.h + rs.h, ch.v + b + cs.v));
    const zan_SRect caption = FrameOf(mPanel->GetRowSummaryCaption());
    // The caption takes the lower two thirds of the column header's height. With a height of 30 it
    // runs from 10 to 30 and so ends where the row summary begins.
    EXPECT_DOUBLE_EQ(caption.top, ch.v / 3);
    EXPECT_DOUBLE_EQ(caption.Height(), 2 * ch.v / 3);
    EXPECT_TRUE(mPanel->GetGrandTotalView()->IsShown());
    EXPECT_EQ(mPanel->GetContentSize(), zan_SPoint(rh.h + ch.h + rs.h, ch.v + rh.v + cs.v));
    zan_SPoint extent;
    mPanel->GetExtent(extent);
    // The panel has resized itself to its content, although it was created with an empty
    // rectangle.
    EXPECT_EQ(extent, mPanel->GetContentSize());

    // The column attribute goes again: the row summary, its caption and the grand total are hidden.
    Model().RemoveAttributeAt(0, 0);
    mPlatform.RunPosted();
    MakePanel();
    EXPECT_FALSE(mPanel->GetRowSummaryView()->IsShown());
    EXPECT_FALSE(mPanel->GetRowSummaryCaption()->IsShown());
    EXPECT_FALSE(mPanel->GetGrandTotalView()->IsShown());
    EXPECT_TRUE(mPanel->GetColumnSummaryView()->IsShown());
}

TEST_F(SpecPanel, NewRowsMoveTheColumnSummaryOnlyWhenThePostedLayoutRuns) {
    // The table is detached first, so that the category counts set below decide its shape and not
    // the attributes of a collection.
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    Model().SetRowCategoryCount(2);
    Model().SetColumnCategoryCount(2);
    mPlatform.RunPosted();
    // The first layout has to be finished here; otherwise the position kept in before would not be
    // a settled one.
    RunMessages();
    ASSERT_TRUE(mPanel->GetColumnSummaryView()->IsShown());
    const double before = FrameOf(mPanel->GetColumnSummaryView()).top;

    Model().SetRowCategoryCount(4);
    mPlatform.RunPosted();
    // The model's notification has been delivered, but the layout it caused is still waiting in
    // the event loop, so the summary has not moved yet.
    EXPECT_EQ(FrameOf(mPanel->GetColumnSummaryView()).top, before);
    RunMessages();
    const double ch = ExtentOf(mPanel->GetColumnHeaderView()).v;
    // This shows that the two added rows really reach past the old position. Without it the
    // equality below could hold even if no layout had run.
    EXPECT_GT(LastRowBottom() + ch, before);
    EXPECT_EQ(FrameOf(mPanel->GetColumnSummaryView()).top, ch + LastRowBottom());
}

TEST_F(SpecPanel, ALayoutPostedForAPanelThatIsGoneDoesNothing) {
    // Calls may already be waiting from the set-up, so the later counts are compared with this
    // number and not with zero.
    const std::size_t waiting = zan_PrivCountPostedCalls();
    // The source goes ('Csrm'), then rows are typed in ('TBri'): each posts a layout.
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    Model().SetRowCategoryCount(3);
    mPlatform.RunPosted();
    // At least one layout must be waiting, or deleting the panel would prove nothing.
    ASSERT_GT(zan_PrivCountPostedCalls(), waiting);
    delete mPanel;
    mPanel = nullptr;
    // The count is back at its start as soon as the destructor returns: the panel withdraws its
    // own waiting calls and leaves the others in the queue.
    EXPECT_EQ(zan_PrivCountPostedCalls(), waiting);
    RunMessages();
}

TEST_F(SpecPanel, ResizingEndsCellEditingAfterTheLayout) {
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    Model().SetRowCategoryCount(2);
    Model().SetColumnCategoryCount(2);
    mPlatform.RunPosted();
    RunMessages();
    zan_CTableView& body = *mPanel->GetBodyView();
    body.BeginEdit(zan_CTableCell(0, 0));
    zan_CTableCell editing;
    // Editing must really have begun, or the check after the resize would pass without testing
    // anything.
    ASSERT_TRUE(body.GetEditCell(editing));
    mPanel->SetSize(zan_SPoint(500, 400));
    // No messages are run in between, so the editing has ended by the time SetSize() returns.
    EXPECT_FALSE(body.GetEditCell(editing));
}

TEST_F(SpecPanel, APanelWhoseModelGoesFirstLetsGoOfItsTables) {
    zo_CSpecPanelView* orphan = nullptr;
    {
        // The model lives only in this block and is destroyed at its closing brace while the panel
        // still exists. That is the reverse of the usual order, in which the panel goes first.
        zo_CMTModel table(0);
        table.InitAnalysis();
        table.SetRowCategoryCount(2);
        table.SetColumnCategoryCount(2);
        mPlatform.RunPosted();
        orphan = new zo_CSpecPanelView(mHost, zan_SRect(), zan_FourCC("STsp"), table);
        orphan->FinishCreate();
        // A width above zero here gives meaning to the empty content size expected after the model
        // is gone.
        ASSERT_GT(orphan->GetContentSize().h, 0);
    }
    // Hidden and empty; deleting it later touches nothing of the model.
    EXPECT_FALSE(orphan->IsShown());
    EXPECT_EQ(orphan->GetBodyView()->GetTable(), nullptr);
    EXPECT_EQ(orphan->GetColumnHeaderView()->GetLayoutHelper(), nullptr);
    EXPECT_EQ(orphan->GetContentSize(), zan_SPoint());
    // A layout still waiting from before the model's end would run here and must not reach the
    // destroyed model.
    RunMessages();
    delete orphan;
}
