// The summary table's frame and views: where the frame puts the table and its formulas, how the table view
// places and shrinks its parts, the corner's two zones, what the drop targets accept, and the frame of a
// header no scroller owns.
#include "SummaryTestSupport.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/summary_tables/zo_CMTCornerView.h"
#include "app/summary_tables/zo_CSumTableScrollerView.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTHeaderView.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_CPreserveMTStateCmd.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CStackedFormulaView.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/shell/windows/zo_CTextTitleBarView.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "app/summary_tables/zo_CMTColHeaderLayout.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/views/zan_CScroller.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QApplication>
#include <QKeyEvent>

#include <functional>

using namespace comptest;

// With a title of 20 and formulas of 40, a frame of 150 leaves 90 for the table: one needing 300
// gets 20 to 110, and one needing 50 ends at 70 with the formulas right below it. In a frame of 70
// only 10 would be left, so the minimum of 60 applies, cut to the 50 under the title, and the
// formulas run past the frame. A frame of 15 is shorter than the title, so the table's height is
// 0, not negative.
TEST(MeasuresTableFramePlacement, TheTableTakesWhatItNeedsAndKeepsRoomForTheFormulas) {
    const struct {
        double frameHeight, tableHeight, minimum;
        zan_SRect table, formulas;
    } cases[] = {
        {150, 300, 60, zan_SRect(0, 20, 250, 110), zan_SRect(0, 110, 120, 150)},
        {150, 50, 60, zan_SRect(0, 20, 250, 70), zan_SRect(0, 70, 120, 110)},
        // Less room than the title and the table's minimum: the table gets what is left under the title.
        {70, 300, 60, zan_SRect(0, 20, 250, 70), zan_SRect(0, 70, 120, 110)},
        {15, 300, 60, zan_SRect(0, 20, 250, 20), zan_SRect(0, 20, 120, 60)},
    };
    for (const auto& each : cases) {
        zan_SRect table;
        zan_SRect formulas;
        // The arguments are the frame's size, the title's height, the table's wanted and minimum
        // heights and the formulas' size. The last two receive the results.
        zo_CMeasuresTableFrame::PlaceViews(zan_SPoint(250, each.frameHeight), 20, each.tableHeight, each.minimum,
                                           zan_SPoint(120, 40), table, formulas);
        EXPECT_EQ(table, each.table) << each.frameHeight << " " << each.tableHeight;
        EXPECT_EQ(formulas, each.formulas) << each.frameHeight << " " << each.tableHeight;
    }
}

namespace {

// Sets up a real table component with sex on the rows and height on the columns, shown in a frame
// of 400 by 300. The tests change the model, the source or the views' sizes and then look at the
// parts of mView.
class MeasuresTableViews : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        zo_RegisterSummaryTables();
        mCollection = &Add<CCollection>("People");
        zo_CCollection& cases = mCollection->Collection();
        cases.AppendCases(4);
        zo_CAttributeReference sex;
        cases.AddAttribute(sex, zan_CString("sex"), 0);
        zo_CAttributeReference height;
        cases.AddAttribute(height, zan_CString("height"), 0);
        const char* sexes[] = {"f", "m", "f", "m"};
        for (int32_t i = 0; i < 4; ++i) {
            cases.SetCaseValue(i, sex, analysis_test::Text(sexes[i]));
            cases.SetCaseValue(i, height, analysis_test::Num(150.0 + 10 * i));
        }
        mTable = &Add<zo_CMeasuresTableComponent>();
        mTable->SetSourceRef(mCollection->GetReference());
        mTable->GetModel()->AddAttribute(sex, 1, -1);
        // The last argument matters: with 1 the table has a row summary, which several tests need,
        // while with 0, as set in the row summary test further down, it has none.
        mTable->GetModel()->AddAttribute(height, 0, 1);
        mPlatform.RunPosted();
        // A frame of another type gives null here, and the assertion then ends SetUp() and keeps
        // the test body from running.
        mFrame = dynamic_cast<zo_CMeasuresTableFrame*>(&Frame(*mTable, zan_SRect(10, 10, 410, 310)));
        ASSERT_NE(mFrame, nullptr);
        mView = mFrame->GetTableView();
        ASSERT_NE(mView, nullptr);
    }
    // Takes the source away and runs the resulting work while the document, the table and the
    // views still exist. It also runs after a failed assertion in SetUp(), so it uses only mTable,
    // which is set before the first one.
    void TearDown() override {
        mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
        mPlatform.RunPosted();
    }
    static zan_SRect FrameOf(const zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrame(frame);
        return frame;
    }
    // The extent is the room a view's contents ask for, whereas the frame is where its parent has
    // put it. The two differ once a part is shrunk.
    static zan_SPoint ExtentOf(const zan_CView* iView) {
        zan_SPoint extent;
        iView->GetExtent(extent);
        return extent;
    }

    summary_test::CQuietPlatform mPlatform;
    CCollection* mCollection = nullptr;
    zo_CMeasuresTableComponent* mTable = nullptr;
    zo_CMeasuresTableFrame* mFrame = nullptr;
    zo_CMTView* mView = nullptr;
};

} // namespace

// Takes the extents once, while the table is unshrunk, and derives each part's expected frame from
// them at several sizes.
TEST_F(MeasuresTableViews, ThePartsStandAroundTheBodyAndTheHeadersShrinkFirst) {
    const zan_SPoint rh = ExtentOf(mView->GetRowHeaderView());
    const zan_SPoint ch = ExtentOf(mView->GetColumnHeaderView());
    const zan_SPoint cs = ExtentOf(mView->GetColumnSummaryView());
    const zan_SPoint rs = ExtentOf(mView->GetRowSummaryView());
    ASSERT_GT(rh.h, 2);
    ASSERT_GT(cs.v, 0);
    ASSERT_GT(rs.h, 0);
    EXPECT_EQ(ExtentOf(mView), zan_SPoint(rh.h + ch.h + rs.h, ch.v + rh.v + cs.v));
    // The widths stand for ample room, room for half the columns, and less than the fixed parts
    // need. If the row header is 60 wide, the columns 100 and the row summary 40, the columns get
    // 100 at width 1000, 50 at width 150, and max(0, 10 - 100) = 0 at width 10.
    for (const double width : {1000.0, rh.h + rs.h + ch.h / 2, 10.0}) {
        mView->SetSize(zan_SPoint(width, 1000));
        const double w = width >= rh.h + ch.h + rs.h ? ch.h : std::max(0.0, width - rh.h - rs.h);
        EXPECT_EQ(FrameOf(mView->GetCornerView()), zan_SRect(0, 0, rh.h, ch.v)) << width;
        EXPECT_EQ(FrameOf(mView->GetColumnHeaderView()), zan_SRect(rh.h, 0, rh.h + w, ch.v)) << width;
        // The row header is inset by one unit on each side, which is why its extent must be
        // greater than 2.
        EXPECT_EQ(FrameOf(mView->GetRowHeaderView()), zan_SRect(1, ch.v, rh.h - 1, ch.v + rh.v)) << width;
        EXPECT_EQ(FrameOf(mView->GetBodyView()), zan_SRect(rh.h, ch.v, rh.h + w, ch.v + rh.v)) << width;
        EXPECT_EQ(FrameOf(mView->GetRowSummaryView()), zan_SRect(rh.h + w, ch.v, rh.h + w + rs.h, ch.v + rh.v));
        EXPECT_EQ(FrameOf(mView->GetGrandTotalView()),
                  zan_SRect(rh.h + w, ch.v + rh.v, rh.h + w + rs.h, ch.v + rh.v + cs.v));
        const zan_SRect caption = FrameOf(mView->GetRowSummaryCaption());
        // The caption fills the lower two thirds of the column header's height: with a height of
        // 30 it starts at 10 and is 20 high. The thirds may not be exact in floating point, so the
        // comparison allows for rounding.
        EXPECT_DOUBLE_EQ(caption.top, ch.v / 3);
        EXPECT_DOUBLE_EQ(caption.Height(), 2 * ch.v / 3);
    }
    // Too little height is taken from the body, down to nothing, while the column summary keeps
    // its full height.
    mView->SetSize(zan_SPoint(1000, 10));
    EXPECT_EQ(FrameOf(mView->GetBodyView()).Height(), 0);
    EXPECT_EQ(FrameOf(mView->GetColumnSummaryView()).Height(), cs.v);
}

TEST_F(MeasuresTableViews, TheFilterBarKeepsItsRoomAlongTheFramesBottom) {
    // The table took the height the bar was given: the bar lay under it, out of sight and out of reach.
    zo_CMeasuresTableFrame& frame =
        dynamic_cast<zo_CMeasuresTableFrame&>(Frame(*mTable, zan_SRect(10, 10, 260, 130)));
    zan_SPoint before;
    frame.GetSize(before);
    // Measured before the filter is turned on, so the end of the test can show that the table gets
    // exactly this place back.
    const zan_SRect unfiltered = FrameOf(frame.GetScrollerView());
    frame.GetFilter()->SetFilterEnabled(true);
    zo_CFormulaBarView* bar = frame.GetFilterBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsShown());
    zan_SPoint after;
    frame.GetSize(after);
    // The frame grows by the height of the bar, so the bar does not have to take its room from the
    // table.
    EXPECT_EQ(after.v, before.v + zo_CFormulaBarView::GetBarHeight());
    const zan_SRect barFrame = FrameOf(bar);
    EXPECT_EQ(barFrame.bottom, after.v);
    EXPECT_LE(FrameOf(frame.GetScrollerView()).bottom, barFrame.top);
    // Formulas that run past the table's room go under the bar, which stays on top.
    EXPECT_GT(FrameOf(frame.GetFormulaView()).bottom, barFrame.top);
    EXPECT_EQ(frame.GetSubViews().back(), bar);
    // The bar taken away again, the frame and the table are as before.
    frame.GetFilter()->SetFilterEnabled(false);
    // Turning the filter off hides the bar but does not delete it, so the pointer fetched earlier
    // is still usable.
    EXPECT_FALSE(bar->IsShown());
    frame.GetSize(after);
    EXPECT_EQ(after.v, before.v);
    EXPECT_EQ(FrameOf(frame.GetScrollerView()), unfiltered);
}

TEST_F(MeasuresTableViews, WithoutSummariesTheirPartsAreHiddenAndTakeNoSpace) {
    zo_CMTModel& model = *mTable->GetModel();
    // Removes height, the first attribute on the column axis, and with it the reason for a row
    // summary.
    model.RemoveAttributeAt(0, 0);
    mPlatform.RunPosted();
    EXPECT_FALSE(model.HasRowSummary());
    // Leaves ample room, so that a hidden part is hidden for want of a summary and not for want of
    // space.
    mView->SetSize(zan_SPoint(1000, 1000));
    EXPECT_FALSE(mView->GetRowSummaryView()->IsShown());
    EXPECT_FALSE(mView->GetRowSummaryCaption()->IsShown());
    EXPECT_FALSE(mView->GetGrandTotalView()->IsShown());
    const zan_SPoint rh = ExtentOf(mView->GetRowHeaderView());
    const zan_SPoint ch = ExtentOf(mView->GetColumnHeaderView());
    EXPECT_EQ(ExtentOf(mView).h, rh.h + ch.h);
}

TEST_F(MeasuresTableViews, ATableScrolledToItsEndScrollsBackToItsCellsWhenAnAttributeIsRemoved) {
    // Thirty categories down the frame, scrolled to the last one; without them the table fits.
    zo_CCollection& cases = mCollection->Collection();
    // Together with the four cases from SetUp() this makes thirty, and the loop gives each its own
    // name, c0 to c29, hence thirty row categories.
    cases.AppendCases(26);
    zo_CAttributeReference name;
    cases.AddAttribute(name, zan_CString("name"), 0);
    for (int32_t i = 0; i < 30; ++i)
        cases.SetCaseValue(i, name, analysis_test::Text(("c" + std::to_string(i)).c_str()));
    zo_CMTModel& model = *mTable->GetModel();
    // Puts name in the place sex had, first on the row axis, so that removing that one attribute
    // later leaves the rows without categories.
    model.SetAttributeAt(name, 1, 0, -1);
    mPlatform.RunPosted();
    zo_CSumTableScrollerView& scroller = *mFrame->GetScrollerView();
    zan_CScrollInfo& rows = *scroller.GetScroller()->GetInfo(2);
    ASSERT_TRUE(scroller.IsVerticalBarShown());
    // A target far beyond the thirty rows asks for the end of the table without working out where
    // it is.
    ASSERT_TRUE(rows.ScrollTo(1e9));
    // Makes sure the table really moved. Otherwise the position of 0 checked below would prove
    // nothing.
    ASSERT_GT(rows.GetPosition(), 200.0);

    model.RemoveAttributeAt(1, 0);
    mPlatform.RunPosted();
    EXPECT_FALSE(scroller.IsVerticalBarShown());
    EXPECT_EQ(rows.GetPosition(), 0.0);
    // The scroll position alone is not enough: each scrolled part holds an offset of its own, and
    // one left behind would draw its cells out of sight although the position reads 0.
    for (zan_CView* part : std::initializer_list<zan_CView*>{mView->GetBodyView(), mView->GetRowHeaderView()})
        EXPECT_EQ(part->GetTransform().GetOffsetV(), 0.0) << "the cells lie in sight";
}

TEST_F(MeasuresTableViews, TheCornersDiagonalSplitsColumnsFromRows) {
    zo_CMTCornerView& corner = *mView->GetCornerView();
    zan_SRect bounds;
    corner.GetLocalBounds(bounds);
    ASSERT_GT(bounds.Width(), 0);
    // ZoneAt() takes window coordinates, so a point given in the corner's own coordinates is
    // converted first.
    const auto zone = [&](double iH, double iV) {
        zan_SPoint at(iH, iV);
        corner.LocalToWindow(at);
        return corner.ZoneAt(at);
    };
    // Points on the diagonal from top left to bottom right count as zone 1, the columns, as do the
    // points above it. In a corner of 60 by 30 the diagonal is at 29.5 for h = 59, so (59, 1) lies
    // above it, and at 0.5 for h = 1, so (1, 29) lies below it in zone 2.
    EXPECT_EQ(zone(0, 0), 1);
    EXPECT_EQ(zone(bounds.right / 2, bounds.bottom / 2), 1);
    EXPECT_EQ(zone(bounds.right, bounds.bottom), 1);
    EXPECT_EQ(zone(bounds.right - 1, 1), 1);
    EXPECT_EQ(zone(0, bounds.bottom / 2), 2);
    EXPECT_EQ(zone(1, bounds.bottom - 1), 2);
}

TEST_F(MeasuresTableViews, AHeaderNoScrollerOwnsIsFramedInBlackAndAScrolledOneIsNot) {
    zo_CMTModel& model = *mTable->GetModel();
    // Declared before the header so that it is destroyed after it, since the header is added to it
    // further down.
    zan_CScroller scroller(nullptr, nullptr);
    zo_CMTHeaderView header(nullptr, zan_SRect(), zan_FourCC("SPrh"), model);
    header.SetTable(&model.GetRowHeaderTable());
    header.SetLayoutHelper(&model.GetRowHeaderLayout());
    const zan_SPoint extent = ExtentOf(&header);
    // The header starts with an empty rectangle. Sized to its extent, it fills the image exactly,
    // and its frame falls on the outermost pixels.
    header.SetSize(extent);
    const int width = static_cast<int>(extent.h);
    const int height = static_cast<int>(extent.v);
    ASSERT_GT(width, 10);
    ASSERT_GT(height, 10);
    const auto render = [&] {
        // Each call draws on a fresh surface, so nothing from the framed picture can remain in the
        // scrolled one.
        zan_win_CImageSurface surface(width, height);
        {
            // The inner block ends the canvas and the device context before EndDrawing() is called
            // and the image is read.
            zan_win_CDeviceContext device(surface);
            zan_CPaintCanvas canvas(device);
            header.Draw(canvas);
        }
        surface.EndDrawing();
        // A deep copy, because the surface is local and its image must outlive it.
        return surface.GetImage().copy();
    };
    const auto onBorder = [&](int iX, int iY) {
        return iX == 0 || iY == 0 || iX == width - 1 || iY == height - 1;
    };
    // Has to be drawn before AddScrollable() gives the header an owner, as that is the only
    // difference between the two pictures.
    const QImage framed = render();
    scroller.AddScrollable(&header, 2);
    ASSERT_EQ(header.GetScroller(), &scroller);
    const QImage scrolled = render();
    int unframed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!onBorder(x, y)) {
                EXPECT_EQ(framed.pixel(x, y), scrolled.pixel(x, y))
                    << "the frame keeps to the bounds " << x << "," << y;
                continue;
            }
            // The mask drops the alpha byte, so only red, green and blue have to be 0 for black.
            EXPECT_EQ(framed.pixel(x, y) & 0xFFFFFFu, 0u) << x << "," << y;
            // One border pixel that is not black is enough to show that the frame is missing. Not
            // all are required to differ, as the header's own drawing may put black at its edge.
            unframed += (scrolled.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        }
    EXPECT_GT(unframed, 0) << "a scrolled header draws no frame";
}

// Follows the icon's label through a source being set, taken away and replaced, and then through
// undo and redo of the same change.
TEST_F(MeasuresTableViews, TheTitleBarsIconNamesTheCollectionTheTableReadsAsItChanges) {
    zo_CDataSourceView* icon = mFrame->GetTitleView()->GetDataSourceView();
    ASSERT_NE(icon, nullptr);
    const auto label = [&] {
        zan_CString text;
        icon->GetLabel(text);
        return text.ToStdString();
    };
    EXPECT_EQ(label(), "People");
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    EXPECT_EQ(label(), "no data");
    CCollection& other = Add<CCollection>("Mammals");
    mTable->SetSourceRef(other.GetReference());
    mPlatform.RunPosted();
    EXPECT_EQ(label(), "Mammals");

    // The undo of a first drop on a table without a collection gives the icon its empty text back: the
    // table's state from before the drop is put back as a drop's step keeps it.
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    (void)(new zo_CPreserveMTStateCmd(mTable, mTable->GetMeasuresContent(), 770, 6, 7))->Post(true);
    // Stands for the drop itself: the state was preserved just before it, with no collection, and
    // that is what the undo has to bring back.
    mTable->SetSourceRef(other.GetReference());
    mPlatform.RunPosted();
    ASSERT_EQ(label(), "Mammals");
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(label(), "no data");
    // The table itself must have lost its source. A label of "no data" alone could hide a link
    // that is still there.
    EXPECT_EQ(mTable->GetMeasuresContent()->GetTableNode().NextSource(nullptr), nullptr);
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    EXPECT_EQ(label(), "Mammals");
}

// The state is preserved with data present and the source is then removed, so undo and redo move
// between two different column widths.
TEST_F(MeasuresTableViews, AfterAnUndoOrARedoOfTheTablesStateThePartsHaveTheSizesItPutsBack) {
    // The views take the sizes the state puts back, also when the table, refitted, keeps them as they are.
    mTable->GetModel()->AddBasicStatistics();
    mPlatform.RunPosted();
    zan_CTable& body = mTable->GetModel()->GetBodyTable();
    const auto tableWidth = [&] {
        double left = 0;
        double right = 0;
        // The right edge of the last column is the width of the whole table. This needs at least
        // one column, as the index is the count less one.
        body.GetGeometry()->GetColumnExtent(body.GetColumnCount() - 1, left, right);
        return right;
    };
    // The body and the column header show the same columns, so if only one of them took the new
    // width they would no longer line up.
    const auto expectTheViewsFollow = [&](const char* iWhen) {
        EXPECT_EQ(ExtentOf(mView->GetBodyView()).h, tableWidth()) << iWhen;
        EXPECT_EQ(ExtentOf(mView->GetColumnHeaderView()).h, tableWidth()) << iWhen;
    };
    const double withData = tableWidth();
    (void)(new zo_CPreserveMTStateCmd(mTable, mTable->GetMeasuresContent(), 770, 6, 7))->Post(true);
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    // If both states had the same width, views that were never resized would pass the checks
    // below.
    ASSERT_NE(tableWidth(), withData) << "the texts without data have another width";
    expectTheViewsFollow("without data");
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    ASSERT_EQ(tableWidth(), withData);
    expectTheViewsFollow("after the undo");
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    expectTheViewsFollow("after the redo");
}

// Goes from a numeric column axis to a categorical one and back, watching the row summary and its
// caption together.
TEST_F(MeasuresTableViews, AnUndoBackToANumericColumnAxisHidesTheRowSummaryAgain) {
    // The numeric height on the columns replaced by a categorical attribute, as a drop on its header does,
    // then undone: the row summary and its caption went with the categorical table.
    zo_CCollection& cases = mCollection->Collection();
    zo_CAttributeReference team;
    cases.AddAttribute(team, zan_CString("team"), 0);
    const char* teams[] = {"a", "b", "a", "c"};
    for (int32_t i = 0; i < 4; ++i)
        cases.SetCaseValue(i, team, analysis_test::Text(teams[i]));
    zo_CMTModel& model = *mTable->GetModel();
    zo_CAttributeReference height;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("height"), height, false));
    // SetUp() added height with 1 as the last argument, which gives a row summary. Setting it
    // again with 0 makes it plainly numeric, so the test starts without one.
    model.SetAttributeAt(height, 0, 0, 0);
    mView->SetSize(zan_SPoint(1000, 1000));
    // Runs the posted work before looking, so the undo and redo below need no separate
    // RunPosted().
    const auto shown = [&] {
        mPlatform.RunPosted();
        return std::pair(mView->GetRowSummaryView()->IsShown(), mView->GetRowSummaryCaption()->IsShown());
    };
    ASSERT_EQ(shown(), std::pair(false, false));
    (void)(new zo_CPreserveMTStateCmd(mTable, mTable->GetMeasuresContent(), 770, 6, 7))->Post(true);
    // The teams a, b and c become three column categories, and rows that are split into categories
    // have something to sum up.
    model.SetAttributeAt(team, 0, 0, -1);
    ASSERT_EQ(shown(), std::pair(true, true));
    mDocument.mHistory.Undo();
    EXPECT_EQ(shown(), std::pair(false, false));
    mDocument.mHistory.Redo();
    EXPECT_EQ(shown(), std::pair(true, true));
}

// The corner takes attributes at any time but offers to take a collection only while the table has
// none.
TEST_F(MeasuresTableViews, CollectionsAreAcceptedOnlyWithoutASourceAndAttributesOnlyFromTheDocument) {
    std::vector<uint32_t> formats;
    mView->GetCornerView()->GetAcceptedFormats(formats);
    EXPECT_EQ(formats, (std::vector<uint32_t>{zan_FourCC("DCar")}));
    formats.clear();
    mView->GetRowHeaderView()->GetAcceptedFormats(formats);
    EXPECT_EQ(formats, (std::vector<uint32_t>{zan_FourCC("DCar")}));
    // An attribute dragged from elsewhere (no descriptor of this document) is refused.
    interchangetest::FakeClient client;
    client.Set(0, zan_FourCC("DCar"), std::string(4, '\0'));
    uint32_t code = 0;
    EXPECT_FALSE(mView->GetCornerView()->CanAcceptAny(client, 0, code));
    // A refusal must leave the code untouched, so that a caller does not take it for an accepted
    // format.
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(mView->GetColumnHeaderView()->CanAcceptAny(client, 0, code));

    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    formats.clear();
    mView->GetCornerView()->GetAcceptedFormats(formats);
    // The order is part of the check: the attribute format comes before the collection format.
    EXPECT_EQ(formats, (std::vector<uint32_t>{zan_FourCC("DCar"), zan_FourCC("DCrf")}));
}

TEST_F(MeasuresTableViews, ThePartsShowTheModelsTables) {
    // The addresses are compared, so a view showing an equal copy of a table would fail. It would
    // miss later changes to the model.
    EXPECT_EQ(mView->GetColumnHeaderView()->GetTable(), &mTable->GetModel()->GetColumnHeaderTable());
    EXPECT_EQ(mView->GetRowHeaderView()->GetTable(), &mTable->GetModel()->GetRowHeaderTable());
    EXPECT_EQ(mView->GetBodyView()->GetTable(), &mTable->GetModel()->GetBodyTable());
    EXPECT_EQ(mView->GetBodyView()->GetFormatCode(), zan_FourCC("DCel"));
    EXPECT_EQ(mView->GetGrandTotalView()->GetTable(), &mTable->GetModel()->GetGrandTotalTable());
    EXPECT_EQ(mView->GetRowSummaryCaption()->GetTextShape().GetText().ToStdString(), "Row Summary");
    EXPECT_EQ(mView->GetColumnSummaryCaption()->GetTextShape().GetText().ToStdString(), "Column Summary");
    // The frame's summary menu gets the model's three items when the table view rebuilds it.
    mView->RebuildMenu();
    ASSERT_NE(mFrame->GetSummaryMenu(), nullptr);
    EXPECT_EQ(mFrame->GetSummaryMenu()->GetItemCount(), 3);
}

// Feeds both drop formats, as altered bytes, to the corner and to the row header. The table is not
// reset between inputs, so each one meets whatever the accepted ones before it left behind.
TEST_F(MeasuresTableViews, DamagedDroppedDataIsRefusedOrTakenWhole) {
    // Dropped data arrives through the interchange sink, which refuses reads past its bytes; a command
    // made from what could be read either changes the table soundly or not at all.
    zo_CAttributeFormat format;
    zo_CAttributeReference sex;
    ASSERT_TRUE(mCollection->Collection().FindAttribute(zan_CString("sex"), sex, true));
    format.AddEntry(mCollection->GetReference(), sex);
    const zan_CComponentReference reference = mCollection->GetReference();
    const struct {
        uint32_t code;
        std::function<void(zan_CWriteStream&)> write;
    } kinds[] = {
        {zan_FourCC("DCar"), [&](zan_CWriteStream& s) { format.WriteTo(s); }},
        {zan_FourCC("DCrf"), [&](zan_CWriteStream& s) { zo_CDataSourceFormat(&reference, 0).WriteTo(s); }},
    };
    for (const auto& kind : kinds) {
        const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, kind.code);
        // The casts to the shared base let views of two different types stand in one list.
        for (zan_MDroppableView* target : {static_cast<zan_MDroppableView*>(mView->GetCornerView()),
                                           static_cast<zan_MDroppableView*>(mView->GetRowHeaderView())}) {
            const auto [ok, refused] = summary_test::FuzzBytes(
                kind.write,
                [&](const Bytes& iBytes, bool iSwap) {
                    // The sink is given the exact size of the bytes, so input that was cut short
                    // runs out where it ends and does not continue into other memory.
                    zan_CInterchangeDataSink sink(iBytes.data(), static_cast<int32_t>(iBytes.size()));
                    zan_CReadStream stream(sink, iSwap);
                    // No command means that the data was refused. Otherwise release() gives up
                    // ownership to the posted command, which must not be deleted here as well.
                    if (std::unique_ptr<zan_CCommand> command = target->CreateDropCommand(stream, spec))
                        (void)command.release()->Post(true);
                    // Run for each input, so that a rebuild that fails does so with the bytes that
                    // caused it.
                    mPlatform.RunPosted();
                },
                41);
            // Both counts must be above zero: a target refusing everything, or one taking
            // everything, would otherwise pass unnoticed.
            EXPECT_GT(ok, 0);
            EXPECT_GT(refused, 0);
            // Whatever was taken, the table answers for every cell.
            zo_CMTModel& model = *mTable->GetModel();
            zan_CString text;
            // The texts are not compared. What counts is that each cell of the body can be asked
            // for its text after the drops.
            for (int32_t r = 0; r < model.GetBodyTable().GetRowCount(); ++r)
                for (int32_t c = 0; c < model.GetBodyTable().GetColumnCount(); ++c)
                    model.GetSharedLayout().GetBodyLineText(zan_CTableCell(c, r), 0, text);
        }
    }
}

// Without a source the table holds counts typed by hand. The edits here pass through the views'
// editors, not the model's setters, so the checks and undo steps behind an edit are covered too.
TEST_F(MeasuresTableViews, AnEnteredTableTakesTypedCountsAndCategoryNamesThroughItsViews) {
    mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
    mPlatform.RunPosted();
    zo_CMTModel& model = *mTable->GetModel();
    model.SetRowCategoryCount(2);
    model.SetColumnCategoryCount(2);
    mPlatform.RunPosted();
    // Each edit goes in through the view's in-place editor, ended by Return, and becomes one step of the
    // document.
    const auto edit = [](zan_CTableView& ioView, const zan_CTableCell& iCell, const char* iText) {
        // Inside a lambda the assertion on the editor only leaves the lambda, so the test itself
        // goes on after such a failure.
        ioView.BeginEdit(iCell);
        zan_CEditView* editor = ioView.GetCurrentEditView();
        ASSERT_NE(editor, nullptr);
        editor->SetText(zan_CString(iText));
        QWidget* widget = static_cast<zan_mfc_CEditHelper*>(editor->GetHelper())->GetEditor();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // sendEvent() delivers the key at once, so the edit is finished when the lambda returns
        // and needs no event loop.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(widget, &release);
        zan_CTableCell editing;
        // No cell may still be in editing, which shows that Return closed the editor.
        EXPECT_FALSE(ioView.GetEditCell(editing));
    };
    const auto undoText = [&] {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    };
    const zan_CTableCell cell(1, 1);
    edit(*mView->GetBodyView(), cell, "7.6");
    // The fraction is cut off and not rounded: 7.6 gives 7, not 8.
    EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 7.0);
    EXPECT_EQ(undoText(), "Undo Frequency Change");
    edit(*mView->GetBodyView(), cell, "-1");
    // A negative count brings up one alert and leaves the 7 in place. As the whole list is
    // compared, the edit to 7.6 must have raised none.
    EXPECT_EQ(mPlatform.mAlerts, std::vector<std::string>{"771/1"});
    EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 7.0);

    // The name before the edit is kept, so the undo can be checked without knowing the default
    // text.
    zan_CString before;
    model.GetColumnHeaderLayout().GetCellText({0, 1}, before);
    edit(*mView->GetColumnHeaderView(), {0, 1}, "wide");
    zan_CString after;
    model.GetColumnHeaderLayout().GetCellText({0, 1}, after);
    EXPECT_EQ(after.ToStdString(), "wide");
    EXPECT_EQ(undoText(), "Undo Category Change");
    mDocument.mHistory.Undo();
    model.GetColumnHeaderLayout().GetCellText({0, 1}, after);
    EXPECT_EQ(after, before);
    // The second undo goes straight back to the count from before the 7, so the refused -1 left no
    // step in the history.
    mDocument.mHistory.Undo();
    EXPECT_EQ(model.GetSharedLayout().GetCellValue(cell), 0.0);
}

TEST_F(MeasuresTableViews, LargeFontsTurnedOnGrowTheFormulasAndSizeTheCellsAsANewTableHasThem) {
    // The formulas' column and the cells under normal text, then under large text as the page hears of it.
    const double formulas = ExtentOf(mFrame->GetFormulaView()).v;
    const zan_SPoint body = ExtentOf(mView->GetBodyView());
    ASSERT_GT(formulas, 0);
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    // The sizes are read right after this call with no RunPosted() between, so the views must
    // follow the preference at once.
    preferences.SetLargeFonts(true);
    const double largeFormulas = ExtentOf(mFrame->GetFormulaView()).v;
    const zan_SPoint largeBody = ExtentOf(mView->GetBodyView());
    // A table made under large text.
    zo_CMeasuresTableFrame* made =
        dynamic_cast<zo_CMeasuresTableFrame*>(&Frame(*mTable, zan_SRect(10, 10, 410, 310)));
    ASSERT_NE(made, nullptr);
    const double madeFormulas = ExtentOf(made->GetFormulaView()).v;
    const zan_SPoint madeBody = ExtentOf(made->GetTableView()->GetBodyView());
    // The preference belongs to the application, not to this fixture, so it is turned off again
    // for later tests. The large sizes are already in local variables and can still be compared.
    preferences.SetLargeFonts(false);
    EXPECT_GT(largeFormulas, formulas);
    EXPECT_GT(largeBody.v, body.v) << "the rows grow with their text";
    EXPECT_EQ(largeFormulas, madeFormulas);
    EXPECT_EQ(largeBody, madeBody);
    // Going back has to restore the very sizes measured at the start, so growing and shrinking
    // must not add up to a drift.
    EXPECT_EQ(ExtentOf(mFrame->GetFormulaView()).v, formulas) << "back to normal text";
    EXPECT_EQ(ExtentOf(mView->GetBodyView()), body);
}
