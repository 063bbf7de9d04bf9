// The summary table model: table counts and sizes that follow the analysis, the header and body layouts'
// texts, spans and measures, relayed codes, and the model's record.
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CMTColHeaderLayout.h"
#include "app/summary_tables/zo_CMTLayout.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"

#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UHandles.h"

#include <functional>
#include <string>
#include <vector>

using namespace summary_test;
using formula_test::Call;
using formula_test::Id;

namespace {

zo_CFormula Formula(const std::string& iText) {
    zo_CFormula formula;
    formula.SetText(zan_CString(iText));
    return formula;
}

/** Six cases: s of 2 categories, k of 3, numbers x and y; a model over them. */
class CTable {
public:
    // Each pairing of sex and k occurs in exactly one case: (f,p), (m,q), (f,r), (m,p), (f,q),
    // (m,r). With one attribute on each axis, a body cell therefore counts 1 and its mean of x is
    // that case's own x. The attributes are added before the model gets the collection as its
    // source.
    CTable() {
        mS = mData.AddTexts("sex", {"f", "m", "f", "m", "f", "m"});
        mK = mData.AddTexts("k", {"p", "q", "r", "p", "q", "r"});
        mX = mData.AddNumbers("x", {1, 2, 3, 4, 5, 6});
        mY = mData.AddNumbers("y", {6, 5, 4, 3, 2, 1});
        mModel.InitAnalysis();
        mModel.SetSourceNode(mData.Get());
    }
    [[nodiscard]] std::string Line(const zan_CTableCell& iCell, int32_t iLine) {
        zan_CString text;
        mModel.GetSharedLayout().GetBodyLineText(iCell, iLine, text);
        return text.ToStdString();
    }

    // The order of these members matters: they are destroyed from last to first, so the model goes
    // before the collection it reads, and the platform goes last.
    CQuietPlatform mPlatform;
    CTestCollection mData{6};
    zo_CAttributeReference mS;
    zo_CAttributeReference mK;
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CMTModel mModel{0};
};

/** Records the codes a notifier sends. */
class CCodes : public zan_MReceiver {
public:
    // Hears just the codes listed. A test that expects a code to be dropped must still list it
    // here, or its absence would prove nothing.
    CCodes(zan_MNotifier& iNotifier, const std::vector<const char*>& iCodes) {
        for (const char* code : iCodes)
            ListenTo(iNotifier, Code(code));
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const uint32_t code = ioNotification.GetCode();
        // Unpacks the code from its highest byte down into four letters and a space, so two codes
        // read "ATsc ATrs ". The string grows until a test clears it, which makes it a check on
        // number and order as well.
        mCodes += std::string{char(code >> 24), char(code >> 16), char(code >> 8), char(code)} + " ";
    }
    std::string mCodes;
};

// Columns come first, as in a cell's column and row, so {2, 3} is two columns by three rows and a
// failure prints it as "2x3".
struct SCounts {
    int32_t columns;
    int32_t rows;
    friend bool operator==(const SCounts&, const SCounts&) = default;
    friend std::ostream& operator<<(std::ostream& ioStream, const SCounts& iCounts) {
        return ioStream << iCounts.columns << "x" << iCounts.rows;
    }
};

SCounts CountsOf(const zan_CTable& iTable) {
    return {iTable.GetColumnCount(), iTable.GetRowCount()};
}

/** Two cases of the sexes, k's and x's given put back at places 1 and 4, as the undo of a delete does. */
void PutTwoCasesBackInTwoRuns(CTable& ioTable, const std::vector<std::string>& iSexes,
                              const std::vector<std::string>& iKs, const std::vector<double>& iXs) {
    // The cases to insert come from a collection of their own, with the same four attributes added
    // in the same order as in CTable. Both cases have a y of 0.
    CTestCollection back(2);
    (void)back.AddTexts("sex", iSexes);
    (void)back.AddTexts("k", iKs);
    (void)back.AddNumbers("x", iXs);
    (void)back.AddNumbers("y", {0, 0});
    zan_CRunSet runs;
    // Places 1 and 4 don't touch, so the set holds two separate runs and the insertion can't be
    // handled as one block.
    runs.Add(1);
    runs.Add(4);
    ioTable.mData->InsertCasesFromAtRuns(*back, runs);
}

// Reads the widths from the geometry as it stands and settles nothing. Callers run the posted work
// first if the model has just changed.
std::vector<double> BodyWidths(zo_CMTModel& ioModel) {
    std::vector<double> widths;
    for (int32_t c = 0; c < ioModel.GetBodyTable().GetColumnCount(); ++c)
        widths.push_back(ioModel.GetBodyTable().GetGeometry()->GetColumnWidth(c));
    return widths;
}

/** Categorical attributes, each on its axis (the axis and the attribute), and then mean(x). */
using SPlaces = std::vector<std::pair<int32_t, zo_CAttributeReference>>;

void PlaceWithMeanOfX(zo_CMTModel& ioModel, const SPlaces& iPlaces) {
    for (const auto& [axis, reference] : iPlaces)
        ioModel.AddAttribute(reference, axis, 1);
    // Placing a categorical attribute brings a count as formula 0, so the mean goes in at 1 and
    // becomes the second line of each cell. The attributes must therefore be placed before this
    // insertion.
    ioModel.GetAnalysis()->InsertFormula(1, Formula(Call("mean", {Id("x")})));
}

/** The body widths of a new model over the table's cases with the same places. */
std::vector<double> FreshWidths(CTable& ioTable, const SPlaces& iPlaces) {
    // The new model is fitted once from the present data, with no earlier widths to carry over.
    // Its result is thus the measure for a model that was refitted step by step.
    zo_CMTModel other(0);
    other.InitAnalysis();
    other.SetSourceNode(ioTable.mData.Get());
    PlaceWithMeanOfX(other, iPlaces);
    // Runs whatever is pending on the shared platform, not just the new model's work. The tests
    // settle their own model beforehand, since the order in which the two sides of EXPECT_EQ are
    // evaluated isn't fixed.
    ioTable.mPlatform.RunPosted();
    return BodyWidths(other);
}

} // namespace

TEST(MTModel, TableCountsFollowTheAttributesAsTheyComeAndGo) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    struct SStep {
        const char* what;
        std::function<void()> change;
        SCounts columnHeader, rowHeader, body, columnSummary, rowSummary, grandTotal;
    };
    // The steps build on each other, so their order can't change. Counts are columns by rows: with
    // k on the rows and sex on the columns, the column header is 2x2 (a name line over a category
    // line), the row header 2x3 (a name column beside a category column) and the body 2x3. The
    // grand total appears just when both axes have categories.
    const SStep steps[] = {
        {"new", [] {}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}},
        {"rows by k",
         [&] { model.AddAttribute(table.mK, 1, -1); },
         {1, 1},
         {2, 3},
         {1, 3},
         {1, 1},
         {0, 0},
         {0, 0}},
        {"columns by sex",
         [&] { model.AddAttribute(table.mS, 0, -1); },
         {2, 2},
         {2, 3},
         {2, 3},
         {2, 1},
         {1, 3},
         {1, 1}},
        {"rows emptied",
         [&] { model.RemoveAttributeAt(1, zo_CMeasuresAnalysis::kLastPosition); },
         {2, 2},
         {1, 1},
         {2, 1},
         {0, 0},
         {1, 1},
         {0, 0}},
        {"numbers on the columns",
         [&] {
             // Sex must leave the axis before the numbers come. Two numeric attributes then give
             // one column each and a single header line, 2x1, as there are no categories to list
             // and nothing to summarise.
             model.RemoveAttributeAt(0, 0);
             model.AddAttribute(table.mX, 0, -1);
             model.AddAttribute(table.mY, 0, -1);
         },
         {2, 1},
         {1, 1},
         {2, 1},
         {0, 0},
         {0, 0},
         {0, 0}},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        table.mPlatform.RunPosted();
        // The first step changes nothing, so the build is asked for here. The later steps rely on
        // their change to bring it about.
        if (std::string(step.what) == "new")
            model.RebuildTables();
        EXPECT_EQ(CountsOf(model.GetColumnHeaderTable()), step.columnHeader);
        EXPECT_EQ(CountsOf(model.GetRowHeaderTable()), step.rowHeader);
        EXPECT_EQ(CountsOf(model.GetBodyTable()), step.body);
        EXPECT_EQ(CountsOf(model.GetColumnSummaryTable()), step.columnSummary);
        EXPECT_EQ(CountsOf(model.GetRowSummaryTable()), step.rowSummary);
        EXPECT_EQ(CountsOf(model.GetGrandTotalTable()), step.grandTotal);
    }
    // Starts from a value the test doesn't expect, so a call that left the argument alone would
    // fail.
    int32_t mode = 7;
    model.GetAxisMode(0, mode);
    EXPECT_EQ(mode, 0);
}

TEST(MTModel, CasesInsertedInManyRunsWithNewCategoriesRefitTheTables) {
    // The undo of a delete puts cases back in many runs; here they bring a sex and a k of their own.
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mK, 1, -1);
    model.AddAttribute(table.mS, 0, -1);
    table.mPlatform.RunPosted();
    ASSERT_EQ(CountsOf(model.GetBodyTable()), (SCounts{2, 3}));
    // Both new cases carry the same new pair, sex "n" and k "s", so each axis grows by one
    // category and both cases fall into one cell.
    PutTwoCasesBackInTwoRuns(table, {"n", "n"}, {"s", "s"}, {7, 8});
    table.mPlatform.RunPosted();
    ASSERT_EQ(table.mData->GetCaseCount(), 8);
    EXPECT_EQ(model.GetSharedLayout().GetColumnCount(), 3);
    EXPECT_EQ(CountsOf(model.GetColumnHeaderTable()), (SCounts{3, 2}));
    EXPECT_EQ(CountsOf(model.GetRowHeaderTable()), (SCounts{2, 4}));
    EXPECT_EQ(CountsOf(model.GetBodyTable()), (SCounts{3, 4}));
    // Column 2 and row 3 are the new last categories: f, m, n across and p, q, r, s down. Both
    // inserted cases meet there, hence a count of 2.
    EXPECT_EQ(table.Line(zan_CTableCell(2, 3), 0), "2");
}

TEST(MTModel, WidthsAndHeightsFitTheLayoutsAndTheBodyFollowsItsHeaders) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mK, 1, -1);
    // One categorical row attribute: two header columns of at least 90 / 2.
    for (int32_t column = 0; column < 2; ++column)
        EXPECT_GE(model.GetRowHeaderTable().GetGeometry()->GetColumnWidth(column), 45.0);
    // The "Column Summary" caption under the row header shows whole on one line there.
    ASSERT_TRUE(model.HasColumnSummary());
    // In a measured text, h is its width and v its height.
    const double caption =
        zan_MeasureTextOnScreen(zan_CString("Column Summary"), zan_GetDefaultTextStyles().GetPlainStyle()).h;
    // Guards the next check. Two columns at their least width already give 45 + 45 = 90, so a
    // caption of 90 or less would fit without any widening.
    EXPECT_GT(caption, 90.0) << "the caption is wider than the header's least width";
    EXPECT_GE(model.GetRowHeaderTable().GetGeometry()->GetColumnWidth(0) +
                  model.GetRowHeaderTable().GetGeometry()->GetColumnWidth(1),
              caption);
    model.AddAttribute(table.mS, 0, -1);
    const zan_CTableGeometry& rowSummary = *model.GetRowSummaryTable().GetGeometry();
    const zan_CTableGeometry& total = *model.GetGrandTotalTable().GetGeometry();
    // These references are read again after later attributes come in, so a rebuild has to update
    // the tables' geometries in place. Replacing them would leave the references dangling.
    const zan_CTableGeometry& body = *model.GetBodyTable().GetGeometry();
    EXPECT_GE(rowSummary.GetColumnWidth(0), 50.0);
    EXPECT_EQ(total.GetColumnWidth(0), rowSummary.GetColumnWidth(0));
    EXPECT_EQ(total.GetRowHeight(0), body.GetRowHeight(0));
    for (int32_t column = 0; column < 2; ++column)
        EXPECT_EQ(body.GetColumnWidth(column),
                  model.GetColumnHeaderTable().GetGeometry()->GetColumnWidth(column));

    // A widened header column widens that body column alone.
    model.AddAttribute(table.mK, 0, 1);
    ASSERT_EQ(model.GetBodyTable().GetColumnCount(), 5);
    std::vector<double> before;
    for (int32_t column = 0; column < 5; ++column)
        before.push_back(body.GetColumnWidth(column));
    // Column 3 lies inside k's group, with a neighbour on each side that must keep its width. The
    // old widths were copied first because the body's geometry changes with this call.
    model.GetColumnHeaderTable().GetGeometry()->SetColumnWidth(3, before[3] + 40.0);
    for (int32_t column = 0; column < 5; ++column)
        EXPECT_EQ(body.GetColumnWidth(column), column == 3 ? before[3] + 40.0 : before[column]) << column;
    // Row heights follow the row header the way column widths follow the column header, one row at
    // a time.
    model.GetRowHeaderTable().GetGeometry()->SetRowHeight(1, 77.0);
    EXPECT_EQ(body.GetRowHeight(1), 77.0);
    EXPECT_NE(body.GetRowHeight(0), 77.0);
}

TEST(MTModel, CellsAreMeasuredByTheirLinesAndOnlyNewTextsAreMeasuredAgain) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    const zo_CMTLayout& body = model.GetBodyLayout();
    const zan_STextStyle style = body.GetTextStyle({0, 0});
    // No formula: one line "100".
    ASSERT_EQ(model.GetAnalysis()->CountFormulas(), 0);
    const zan_SPoint hundred = zan_MeasureTextOnScreen(zan_CString("100"), style);
    zan_SPoint size = body.GetCellContentSize({0, 0});
    EXPECT_DOUBLE_EQ(size.h, hundred.h + 6.0);
    // The height is 3 + n * (3 + v) for n lines of height v. Here n is 1; with two formulas
    // further down it is 2.
    EXPECT_DOUBLE_EQ(size.v, 3.0 + 3.0 + hundred.v);

    model.AddAttribute(table.mS, 1, -1);
    zo_CMeasuresAnalysis& analysis = *model.GetAnalysis();
    ASSERT_EQ(analysis.CountFormulas(), 1);
    analysis.InsertFormula(1, Formula(Call("mean", {Id("x")})));
    table.mPlatform.RunPosted();
    // The first row is "f" with three cases, and its mean of x is (1 + 3 + 5) / 3 = 3. Both lines
    // read "3", so the cell's width is that of a single digit plus 6.
    ASSERT_EQ(table.Line({0, 0}, 0), "3");
    ASSERT_EQ(table.Line({0, 0}, 1), "3");
    size = body.GetCellContentSize({0, 0});
    const zan_SPoint three = zan_MeasureTextOnScreen(zan_CString("3"), style);
    EXPECT_DOUBLE_EQ(size.v, 3.0 + 2.0 * (3.0 + three.v));
    EXPECT_DOUBLE_EQ(size.h, three.h + 6.0);

    // A changed value measures its new texts only, not every cell again.
    const size_t measured = body.GetTextSizes().GetMeasureCount();
    const double width = model.GetBodyTable().GetGeometry()->GetColumnWidth(0);
    // Case 0 is an "f", so the mean becomes (1001 + 3 + 5) / 3 = 336.33333 while the count stays
    // 3. The longer text must also widen the column.
    table.mData->SetCaseValue(0, table.mX, Num(1001));
    table.mPlatform.RunPosted();
    EXPECT_EQ(table.Line({0, 0}, 1), "336.33333");
    EXPECT_LE(body.GetTextSizes().GetMeasureCount() - measured, 2u);
    EXPECT_GT(model.GetBodyTable().GetGeometry()->GetColumnWidth(0), width);
    const size_t after = body.GetTextSizes().GetMeasureCount();
    // Nothing has changed since the last fit, so a full rebuild must find each text's size already
    // kept and measure none.
    model.RebuildTables();
    EXPECT_EQ(body.GetTextSizes().GetMeasureCount(), after);
}

TEST(MTModel, AChangedValueRefitsOnlyItsCellAndTheWidthsStayThoseOfAFreshModel) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    // Sex goes down and k across, so the body is 2 rows by 3 columns with one case in each cell.
    const SPlaces places{{1, table.mS}, {0, table.mK}};
    PlaceWithMeanOfX(model, places);
    table.mPlatform.RunPosted();
    ASSERT_EQ(model.GetBodyTable().GetRowCount(), 2);
    ASSERT_EQ(model.GetBodyTable().GetColumnCount(), 3);
    const zo_CMTLayout& body = model.GetBodyLayout();
    ASSERT_EQ(BodyWidths(model), FreshWidths(table, places));

    // Case 1 (m, q): one cell's mean grows wide, then narrow again; the other cells keep their sizes.
    for (const double x : {123456.78125, 2.0}) {
        // This counts the cells measured for a fit, where GetTextSizes().GetMeasureCount() counts
        // measured texts. It is read before the change, so that the difference belongs to this
        // round alone.
        const size_t measured = body.GetFitMeasureCount();
        // The cell holds this one case, so its mean is x itself. The second round restores the
        // original 2, which makes the column shrink; widths that could only grow would pass the
        // first round and fail the second.
        table.mData->SetCaseValue(1, table.mX, Num(x));
        table.mPlatform.RunPosted();
        EXPECT_EQ(body.GetFitMeasureCount() - measured, 1u) << x;
        EXPECT_EQ(BodyWidths(model), FreshWidths(table, places)) << x;
    }
    // Another formula changes every cell's texts: each is measured again.
    const size_t measured = body.GetFitMeasureCount();
    model.GetAnalysis()->InsertFormula(2, Formula(Call("sum", {Id("y")})));
    table.mPlatform.RunPosted();
    // Two rows by three columns make six cells, and the new third line alters each of them. The
    // count may be higher, but not lower.
    EXPECT_GE(body.GetFitMeasureCount() - measured, 6u);
    const std::vector<double> after = BodyWidths(model);
    // FreshWidths places the mean alone, so the model to compare with is built here by hand with
    // sum(y) as its third formula too.
    zo_CMTModel other(0);
    other.InitAnalysis();
    other.SetSourceNode(table.mData.Get());
    PlaceWithMeanOfX(other, places);
    other.GetAnalysis()->InsertFormula(2, Formula(Call("sum", {Id("y")})));
    table.mPlatform.RunPosted();
    EXPECT_EQ(after, BodyWidths(other));
}

TEST(MTModel, TextSizesKeepAsManyTextsAsTheirTableAsksRoomFor) {
    CQuietPlatform platform;
    const zan_STextStyle style = zan_GetDefaultTextStyles().GetPlainStyle();
    const auto measureAll = [&](const zo_CMTTextSizes& iSizes) {
        // The loop includes its upper bound, so it measures kMaxTexts + 1 different texts, one
        // more than are kept by default.
        for (size_t i = 0; i <= zo_CMTTextSizes::kMaxTexts; ++i)
            (void)iSizes.Measure(zan_CString(std::to_string(i)), style);
    };
    // By default more texts than kMaxTexts are forgotten and measured again; with room asked, once.
    for (const bool room : {false, true}) {
        zo_CMTTextSizes sizes;
        if (room)
            sizes.KeepAtLeast(2 * zo_CMTTextSizes::kMaxTexts);
        measureAll(sizes);
        const size_t first = sizes.GetMeasureCount();
        EXPECT_EQ(first, zo_CMTTextSizes::kMaxTexts + 1);
        measureAll(sizes);
        // With room for 2 * kMaxTexts the second pass finds each text kept and measures none.
        // Without it, the one text too many costs a new measurement for each text of the pass.
        EXPECT_EQ(sizes.GetMeasureCount() - first, room ? 0u : zo_CMTTextSizes::kMaxTexts + 1) << room;
    }
}

TEST(MTModel, TextSizesAreKeptForEachStyleATextIsMeasuredIn) {
    CQuietPlatform platform;
    zan_STextStyle small = zan_GetDefaultTextStyles().GetPlainStyle();
    small.SetSize(14.0);
    // The copy differs in size alone, so the tests below show that the size of the style is part
    // of what a kept text is found by.
    zan_STextStyle large = small;
    large.SetSize(18.0);
    zo_CMTTextSizes sizes;
    const zan_CString text("153.83333");
    const zan_SPoint first = sizes.Measure(text, small);
    // The larger fonts of the preferences measure the text again, larger; each size is then kept.
    const zan_SPoint bigger = sizes.Measure(text, large);
    EXPECT_GT(bigger.v, first.v);
    EXPECT_GT(bigger.h, first.h);
    EXPECT_EQ(sizes.GetMeasureCount(), 2u);
    // Asking for the small style after the large one shows that the second measurement didn't
    // replace the first. The count stays at 2 after four requests.
    EXPECT_EQ(sizes.Measure(text, small).v, first.v);
    EXPECT_EQ(sizes.Measure(text, large).v, bigger.v);
    EXPECT_EQ(sizes.GetMeasureCount(), 2u);
}

TEST(MTModel, HeaderNamesSpanTheirCategoriesAndAPressSelectsOneAttribute) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    // Across stand sex in columns 0 and 1 and k in columns 2 to 4, and sex stands on the rows as
    // well. In the column header, row 0 holds the names and row 1 the categories.
    model.AddAttribute(table.mS, 0, 1);
    model.AddAttribute(table.mK, 0, 1);
    model.AddAttribute(table.mS, 1, 1);
    const zo_CMTColHeaderLayout& header = model.GetColumnHeaderLayout();
    // Names once, drawn by the first category's cell and spanning its categories.
    const bool shown[] = {true, false, true, false, false};
    // A range is left, top, right, bottom. Each cell of a name line answers with the whole span of
    // its attribute, even where it isn't shown itself: columns 2, 3 and 4 each give {2, 0, 4, 0}.
    const zan_CTableRange spans[] = {{0, 0, 1, 0}, {0, 0, 1, 0}, {2, 0, 4, 0}, {2, 0, 4, 0}, {2, 0, 4, 0}};
    for (int32_t column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(header.IsCellShown({column, 0}), shown[column]);
        EXPECT_TRUE(header.IsCellShown({column, 1}));
        zan_CTableRange span;
        header.GetCellSpan({column, 0}, span);
        EXPECT_EQ(span, spans[column]);
        header.GetCellSpan({column, 1}, span);
        EXPECT_EQ(span, zan_CTableRange(column, 1, column, 1));
    }
    zan_CString text;
    header.GetCellText({2, 0}, text);
    EXPECT_EQ(text.ToStdString(), "k");
    header.GetCellText({3, 1}, text);
    EXPECT_EQ(text.ToStdString(), "q");
    // Each name cell of "sex" asks for half the name's width.
    const zan_SPoint name = zan_MeasureTextOnScreen(zan_CString("sex"), header.GetTextStyle({0, 0}));
    // The name is drawn over two columns, so each column needs to provide only half of its width.
    EXPECT_DOUBLE_EQ(header.GetCellContentSize({1, 0}).h, name.h / 2.0);
    zan_SPoint rowName = model.GetRowHeaderLayout().GetCellContentSize({0, 1});
    // In the row header the name runs down two rows, so there it is the height that is shared
    // between them.
    EXPECT_DOUBLE_EQ(rowName.v, name.v / 2.0);

    // A press on a category of the second column attribute selects that attribute alone.
    zo_CMTSharedLayout& shared = model.GetSharedLayout();
    // Listening starts before the first press, so the expected string covers both presses and the
    // deselection of the row attribute between them.
    CCodes codes(shared, {"ATcs", "ATrs", "ATsc"});
    model.GetRowHeaderLayout().SelectAttributeOf({1, 0});
    EXPECT_TRUE(shared.IsRowSelected(0));
    // The press is on column 3, k's "q", yet the whole attribute becomes selected: column 4 is in
    // and column 1, which belongs to sex, is out. Its position on the axis is 1, after sex.
    model.GetColumnHeaderLayout().SelectAttributeOf({3, 1});
    EXPECT_FALSE(shared.IsRowSelected(0));
    // Both start at -1, which is neither an axis nor a position, so an answer that was never
    // filled in can't pass.
    int32_t axis = -1;
    int32_t position = -1;
    model.GetSelectedAttribute(axis, position);
    EXPECT_EQ(axis, 0);
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(shared.IsColumnSelected(4));
    EXPECT_FALSE(shared.IsColumnSelected(1));
    EXPECT_FALSE(model.IsHeaderSelectionEmpty());
    EXPECT_EQ(codes.mCodes, "ATsc ATrs ATsc ATsc ATcs ");
    // A rebuild deselects every header attribute.
    model.AddAttribute(table.mK, 1, 1);
    EXPECT_TRUE(model.IsHeaderSelectionEmpty());
}

TEST(MTModel, HeaderNamesShowARenameThatChangesOnlyTheLettersCase) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mK, 0, 1);
    model.AddAttribute(table.mS, 1, 1);
    // Reads both names from the layouts anew on each call, so the same lambda serves before and
    // after the renames.
    auto names = [&] {
        zan_CString column;
        zan_CString row;
        model.GetColumnHeaderLayout().GetCellText({0, 0}, column);
        model.GetRowHeaderLayout().GetCellText({0, 0}, row);
        return column.ToStdString() + " " + row.ToStdString();
    };
    ASSERT_EQ(names(), "k sex");
    // "k" and "K" are equal to a comparison that ignores case, so a header that looked for changes
    // that way would keep the old name. No posted work is run before the names are read again.
    table.mData->RenameAttribute(table.mK, zan_CString("K"));
    table.mData->RenameAttribute(table.mS, zan_CString("Sex"));
    EXPECT_EQ(names(), "K Sex");
}

TEST(MTModel, TheModeFollowsTheValuesAndCodesAreRelayedOrDropped) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mX, 1, -1);
    int32_t mode = -2;
    model.GetAxisMode(1, mode);
    EXPECT_EQ(mode, 0);
    // A categorical attribute turns the axis to mode 1 and displaces the number on it: x is no
    // longer on the rows afterwards.
    model.AddAttribute(table.mS, 1, -1);
    model.GetAxisMode(1, mode);
    EXPECT_EQ(mode, 1);
    EXPECT_FALSE(model.HasAttribute(table.mX, 1));

    CCodes codes(model, {"Ccmv", "Tslc", "Ccvl", "NSbg", "NSen"});
    zo_CMeasuresAnalysis& analysis = *model.GetAnalysis();
    // Both codes are sent through the analysis, but the model's listeners hear just "Tslc". "Ccmv"
    // stops at the model.
    for (const char* code : {"Ccmv", "Tslc"}) {
        zan_CNotification notification(Code(code));
        analysis.Notify(notification);
    }
    EXPECT_EQ(codes.mCodes, "Tslc ");
    // A value change inside the model's own bracket is passed on without a rebuild's bracket.
    codes.mCodes.clear();
    model.BeginBracket();
    // Clears what the model's own bracket may have sent, so that the string below holds the answer
    // to the value change alone.
    codes.mCodes.clear();
    zan_CNotification value(Code("Ccvl"));
    analysis.Notify(value);
    EXPECT_EQ(codes.mCodes, "Ccvl ");
    model.EndBracket();
    // The analysis's bracket brackets the tables once; the end rebuilds and is passed on.
    codes.mCodes.clear();
    zan_CNotification begin(Code("NSbg"));
    analysis.Notify(begin);
    EXPECT_TRUE(model.GetColumnHeaderTable().IsInBracket());
    // A second begin without an end between them. The single end further down must still take the
    // tables out of their bracket, so the model may not bracket them once for each begin it hears.
    analysis.Notify(begin);
    zan_CNotification end(Code("NSen"));
    analysis.Notify(end);
    EXPECT_FALSE(model.GetColumnHeaderTable().IsInBracket());
    // Two begins and one end went in, yet the listeners hear two of each, so whoever counts
    // brackets on the model comes out even.
    EXPECT_EQ(codes.mCodes, "NSbg NSbg NSen NSen ");
}

TEST(MTModel, TheRecordReadsIntoANewModelAndWritesTheSameBytes) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mS, 0, -1);
    model.AddAttribute(table.mK, 1, -1);
    model.AddBasicStatistics();
    // Settles the tables before writing, so the record holds their final sizes.
    table.mPlatform.RunPosted();
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { model.Write(s); });
    // The announced size must match what Write produces byte for byte, so a field added to one of
    // them has to be added to the other.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), model.GetStreamedSize());

    zo_CMTModel copy(0);
    // The copy gets its analysis and its source before it reads, the same preparation the original
    // had.
    copy.InitAnalysis();
    copy.SetSourceNode(table.mData.Get());
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
    // Refresh and the posted work rebuild the copy's tables from its analysis. Only after that are
    // its counts, and the bytes it writes, comparable with the original's.
    copy.Refresh();
    table.mPlatform.RunPosted();
    EXPECT_EQ(CountsOf(copy.GetBodyTable()), (SCounts{2, 3}));
    EXPECT_TRUE(copy.HasBasicStatistics());
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { copy.Write(s); }), bytes);
    zan_CString line;
    copy.GetSharedLayout().GetBodyLineText({1, 2}, 1, line);
    EXPECT_EQ(line.ToStdString(), table.Line({1, 2}, 1));
}

TEST(MTModel, DamagedRecordsAreRefusedOrRead) {
    CTable table;
    table.mModel.AddAttribute(table.mS, 0, -1);
    table.mModel.AddAttribute(table.mK, 1, -1);
    table.mModel.AddBasicStatistics();
    const auto [read, refused] =
        FuzzBytes([&](zan_CWriteStream& s) { table.mModel.Write(s); },
                  [&](const Bytes& iBytes, bool iSwap) {
                      // Each damaged record is read into a model of its own, so nothing left by
                      // one can affect the next.
                      zo_CMTModel target(0);
                      target.InitAnalysis();
                      target.SetSourceNode(table.mData.Get());
                      (void)ReadBytes(
                          iBytes, [&](zan_CReadStream& s) { target.Read(s); }, iSwap);
                      // The model is used after the read whatever its outcome: tables are rebuilt
                      // and a cell's text is fetched. A record that is accepted but leaves the
                      // model in a bad state would thus come to light here.
                      target.Refresh();
                      table.mPlatform.RunPosted();
                      zan_CString text;
                      target.GetSharedLayout().GetBodyLineText({0, 0}, 0, text);
                  },
                  4040);
    // Both counts must be above zero. If each record were refused, or each read, one of the two
    // paths would have gone untested.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(MTModel, SelectionsAnswerForTheSelectedHeaderAttribute) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mS, 0, 1);
    model.AddAttribute(table.mK, 0, 1);
    model.AddAttribute(table.mK, 1, 1);
    // The three selections have no cells of their own to choose; they answer from the header
    // attribute that is selected. That is why one press below changes all of them.
    zan_CTableSelection& body = *model.GetBodyTable().GetSelection();
    zan_CTableSelection& columns = *model.GetColumnHeaderTable().GetSelection();
    zan_CTableSelection& rows = *model.GetRowHeaderTable().GetSelection();
    zan_CTableCell cell;
    zan_CTableRange range;
    for (zan_CTableSelection* selection : {&body, &columns, &rows}) {
        EXPECT_TRUE(selection->IsEmpty());
        EXPECT_FALSE(selection->GetFirstCell(cell));
        EXPECT_FALSE(selection->GetFirstRange(range));
        EXPECT_FALSE(selection->Contains({0, 0}));
    }
    // The listeners sit on the body and on the row header, while the press is made in the column
    // header. Both tables must still be told, once each.
    CCodes bodyCodes(model.GetBodyTable(), {"TBsl"});
    CCodes rowCodes(model.GetRowHeaderTable(), {"TBsl"});
    // The second column attribute (k: columns 2 to 4) by a press on its category line.
    model.GetColumnHeaderLayout().SelectAttributeOf({3, 1});
    EXPECT_EQ(bodyCodes.mCodes, "TBsl ");
    EXPECT_EQ(rowCodes.mCodes, "TBsl ");
    EXPECT_TRUE(rows.IsEmpty());
    EXPECT_FALSE(rows.Contains({0, 1}));
    EXPECT_TRUE(columns.Contains({2, 0}));
    EXPECT_FALSE(columns.Contains({1, 1}));
    std::vector<zan_CTableRange> ranges;
    for (bool more = body.GetFirstRange(range); more; more = body.GetNextRange(range))
        ranges.push_back(range);
    // For a column attribute there is one range per column, each over the three rows of k.
    EXPECT_EQ(ranges, (std::vector<zan_CTableRange>{{2, 0, 2, 2}, {3, 0, 3, 2}, {4, 0, 4, 2}}));
    std::vector<zan_CTableCell> cells;
    // The limit of 20 ends the loop if GetNextCell should never report the end. The right number
    // is 3 columns * 3 rows = 9.
    for (bool more = body.GetFirstCell(cell); more && cells.size() < 20; more = body.GetNextCell(cell))
        cells.push_back(cell);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0], zan_CTableCell(2, 0));
    // The walk goes down a column before it moves on, so the first three cells are column 2 and
    // the fourth is the top of column 3.
    EXPECT_EQ(cells[3], zan_CTableCell(3, 0));
    // Selecting cells or the whole table changes nothing.
    bodyCodes.mCodes.clear();
    body.SelectAllCells();
    body.AddRange({0, 0, 1, 1});
    body.ExtendToCell({0, 2});
    EXPECT_FALSE(body.Contains({0, 0}));
    EXPECT_EQ(bodyCodes.mCodes, "");

    // A row attribute: whole rows of the body and the row header.
    model.GetRowHeaderLayout().SelectAttributeOf({1, 2});
    EXPECT_TRUE(columns.IsEmpty());
    EXPECT_TRUE(body.Contains({4, 1}));
    EXPECT_TRUE(rows.Contains({1, 2}));
    ASSERT_TRUE(body.GetFirstRange(range));
    // For a row attribute the ranges turn: one per row, across all five columns.
    EXPECT_EQ(range, zan_CTableRange(0, 0, 4, 0));
}

TEST(MTModel, GridLinesAreTwoPixelsAtAttributeBoundariesAndOneElsewhere) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.AddAttribute(table.mS, 0, 1);
    model.AddAttribute(table.mK, 0, 1);
    model.AddAttribute(table.mS, 1, 1);
    zan_CTable& body = model.GetBodyTable();
    ASSERT_EQ(body.GetColumnCount(), 5);
    const zan_CTableGeometry& geometry = *body.GetGeometry();
    // The extra 10 pixels leave room for the samples taken to the right of the far edge, which
    // reach 2 units past the total width.
    zan_win_CImageSurface surface(static_cast<int32_t>(geometry.GetTotalWidth()) + 10,
                                  static_cast<int32_t>(geometry.GetTotalHeight()) + 10);
    {
        // The canvas and the context live in a block of their own, so that they are gone before
        // EndDrawing and before the pixels are read.
        zan_CBitmapCanvas canvas(nullptr, surface);
        zan_CGraphicsContext context(canvas);
        model.GetBodyLayout().DrawGrid(context, body.GetBounds());
    }
    surface.EndDrawing();
    double top = 0.0;
    double bottom = 0.0;
    geometry.GetRowExtent(0, top, bottom);
    // The middle of row 0 keeps the scan clear of the horizontal lines, which would count as
    // coloured along the whole stretch.
    const int32_t y = static_cast<int32_t>((top + bottom) / 2.0);
    // Non-white pixels on the scan line around the line 1 unit left of each column edge.
    const auto thickness = [&](int32_t iColumn) {
        double left = 0.0;
        double right = 0.0;
        // Column 5 is one past the last. Its left edge is taken as the right end of the body,
        // which is how the far edge gets tested.
        geometry.GetColumnExtent(iColumn, left, right);
        const int32_t x = static_cast<int32_t>(left) - 1;
        int count = 0;
        // Looks at seven pixels, from x - 3 to x + 3, so a line that is drawn a little off or too
        // thick is still counted in full. Since DrawGrid alone was called, no cell text can
        // interfere.
        for (int32_t at = x - 3; at <= x + 3; ++at)
            count += surface.GetPixel(at, y) != 0x00FFFFFFu ? 1 : 0;
        return count;
    };
    // Edge 1 lies between sex's two categories and edge 3 within k. Edge 2 separates the two
    // attributes and is the thick one.
    EXPECT_EQ(thickness(1), 1);
    EXPECT_EQ(thickness(2), 2);
    EXPECT_EQ(thickness(3), 1);
    EXPECT_EQ(thickness(5), 1) << "the far edge";

    // The header: lines between categories stop at the name line, boundaries cross it.
    zan_CTable& header = model.GetColumnHeaderTable();
    const zan_CTableGeometry& headerGeometry = *header.GetGeometry();
    zan_win_CImageSurface headerSurface(static_cast<int32_t>(headerGeometry.GetTotalWidth()) + 10,
                                        static_cast<int32_t>(headerGeometry.GetTotalHeight()) + 10);
    {
        zan_CBitmapCanvas canvas(nullptr, headerSurface);
        zan_CGraphicsContext context(canvas);
        model.GetColumnHeaderLayout().DrawGrid(context, header.GetBounds());
    }
    headerSurface.EndDrawing();
    const auto headerThickness = [&](int32_t iColumn, int32_t iRow) {
        double left = 0.0;
        double right = 0.0;
        headerGeometry.GetColumnExtent(iColumn, left, right);
        double rowTop = 0.0;
        double rowBottom = 0.0;
        headerGeometry.GetRowExtent(iRow, rowTop, rowBottom);
        const int32_t x = static_cast<int32_t>(left) - 1;
        const int32_t at = static_cast<int32_t>((rowTop + rowBottom) / 2.0);
        int count = 0;
        for (int32_t h = x - 3; h <= x + 3; ++h)
            count += headerSurface.GetPixel(h, at) != 0x00FFFFFFu ? 1 : 0;
        return count;
    };
    // At edge 1 the name line shows nothing, because the name "sex" spans both columns there,
    // while the category line below has its thin line. Edge 2 is thick on both lines.
    EXPECT_EQ(headerThickness(1, 0), 0);
    EXPECT_EQ(headerThickness(1, 1), 1);
    EXPECT_EQ(headerThickness(2, 0), 2);
    EXPECT_EQ(headerThickness(2, 1), 2);
}

namespace {

class CUndoOwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

} // namespace

TEST(MTModel, TypedCountsAreWholeAndRefusedWhenNegativeOrNotANumber) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    // Two categories on each axis make a 2x2 body of counts to type into. With fewer rows, editing
    // is refused, as the end of this test shows.
    model.SetRowCategoryCount(2);
    model.SetColumnCategoryCount(2);
    zo_CMTLayout& body = model.GetBodyLayout();
    zo_CMTSharedLayout& shared = model.GetSharedLayout();
    CUndoOwner owner;
    const zan_CTableCell cell(1, 0);
    struct SCase {
        const char* text;
        double stored;
        const char* alert;
    };
    // The cases share one cell and run in order, so each refused text must leave the 7 from the
    // first. 7.6 is cut to 7, not rounded to 8. "nan" and "0x10" are refused though strtod would
    // read them, and 3000000000 is above 2147483647, the largest int32_t. An empty alert means
    // that none may appear; a null one leaves it unchecked.
    const SCase cases[] = {
        {"7.6", 7.0, ""},  {"-1", 7.0, "771/1"}, {"1e999", 7.0, nullptr}, {"nan", 7.0, ""},
        {"0x10", 7.0, ""}, {"ten", 7.0, ""},     {"", 7.0, ""},           {"3000000000", 7.0, "771/1"},
        {"12", 12.0, ""}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Alerts pile up in the platform, so each case starts with an empty list.
        table.mPlatform.mAlerts.clear();
        body.CommitText(cell, zan_CString(c.text), &owner);
        EXPECT_EQ(shared.GetCellValue(cell), c.stored);
        // "1e999" is either no number or out of range: nothing changes, with or without the alert.
        if (c.alert != nullptr) {
            EXPECT_EQ(table.mPlatform.mAlerts,
                      c.alert[0] ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
        }
    }
    EXPECT_EQ(shared.GetCellValue(zan_CTableCell(0, 0)), 0.0);
    // Only the two accepted counts were recorded; undo goes back through them.
    zan_CString undo;
    zan_CString redo;
    owner.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "Undo Frequency Change");
    // The accepted counts were 7 and then 12, so the first undo gives 7 and the second 0. That
    // nothing remains afterwards proves the refused texts left no steps behind.
    owner.mHistory.Undo();
    EXPECT_EQ(shared.GetCellValue(cell), 7.0);
    owner.mHistory.Undo();
    EXPECT_EQ(shared.GetCellValue(cell), 0.0);
    EXPECT_EQ(owner.mHistory.CountDone(), 0);

    // The I-beam over an editable cell; one row category: the arrow and no editing.
    EXPECT_TRUE(body.AdjustCursor({}, cell));
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetIBeamCursor().GetHandle());
    model.SetRowCategoryCount(1);
    EXPECT_TRUE(body.AdjustCursor({}, zan_CTableCell(0, 0)));
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetArrowCursor().GetHandle());
    // The text is a valid count, but with a single row category the cell can't be edited. The
    // commit must be ignored without an alert or a change.
    body.CommitText(zan_CTableCell(0, 0), zan_CString("5"), &owner);
    EXPECT_EQ(shared.GetCellValue(zan_CTableCell(0, 0)), 0.0);
}

TEST(MTModel, EnteredCategoriesAreRenamedInTheHeaderOnlyToNewNames) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    model.SetRowCategoryCount(2);
    model.SetColumnCategoryCount(3);
    CUndoOwner owner;
    const auto name = [&](const zo_CMTHeaderLayout& iHeader, const zan_CTableCell& iCell) {
        zan_CString text;
        iHeader.GetCellText(iCell, text);
        return text.ToStdString();
    };
    zo_CMTColHeaderLayout& columns = model.GetColumnHeaderLayout();
    zo_CMTRowHeaderLayout& rows = model.GetRowHeaderLayout();
    // Takes the name the model itself gave to the second column category, so the test doesn't
    // depend on its wording.
    const std::string second = name(columns, {1, 1});
    // In the column header the categories are in row 1, while in the row header they are in column
    // 1, hence {2, 1} here and {1, 0} for the first row.
    columns.CommitText({2, 1}, zan_CString("wide"), &owner);
    EXPECT_EQ(name(columns, {2, 1}), "wide");
    rows.CommitText({1, 0}, zan_CString("top"), &owner);
    EXPECT_EQ(name(rows, {1, 0}), "top");
    EXPECT_TRUE(table.mPlatform.mAlerts.empty());
    // A name the axis has (another category's or its own, ignoring nothing) is refused with the alert;
    // an empty name or a name-line cell changes nothing, silently.
    for (const char* refused : {"wide", second.c_str()}) {
        table.mPlatform.mAlerts.clear();
        columns.CommitText({0, 1}, zan_CString(refused), &owner);
        EXPECT_EQ(table.mPlatform.mAlerts, std::vector<std::string>{"1345/3"}) << refused;
    }
    table.mPlatform.mAlerts.clear();
    columns.CommitText({0, 1}, zan_CString(), &owner);
    columns.CommitText({0, 0}, zan_CString("name"), &owner);
    EXPECT_TRUE(table.mPlatform.mAlerts.empty());
    // The text typed into the name cell must not land on the category beneath it either.
    EXPECT_NE(name(columns, {0, 1}), "name");
    // Only the two accepted renames became steps, so two undos take back first the row's name and
    // then the column's.
    EXPECT_EQ(owner.mHistory.CountDone(), 2);
    owner.mHistory.Undo();
    owner.mHistory.Undo();
    EXPECT_NE(name(columns, {2, 1}), "wide");
    EXPECT_NE(name(rows, {1, 0}), "top");
}

TEST(MTModel, HeaderNameCellsShowTheOpenHandOnlyOverAnAxisWithAttributes) {
    CTable table;
    zo_CMTModel& model = table.mModel;
    // Sets a known cursor first, since the layout is expected to leave it alone over an empty axis
    // and to say so by returning false.
    zan_win_UHandles::SetCursorHandle(zan_GetArrowCursor().GetHandle());
    EXPECT_FALSE(model.GetColumnHeaderLayout().AdjustCursor({}, {0, 0}));
    model.AddAttribute(table.mS, 0, 1);
    model.AddAttribute(table.mK, 1, 1);
    struct SCase {
        zo_CMTHeaderLayout* header;
        zan_CTableCell cell;
        bool hand;
    };
    // Name cells are row 0 of the column header and column 0 of the row header. A category cell in
    // each serves as the counterpart that must not show the hand.
    for (const SCase& c : {SCase{&model.GetColumnHeaderLayout(), {0, 0}, true},
                           SCase{&model.GetColumnHeaderLayout(), {1, 1}, false},
                           SCase{&model.GetRowHeaderLayout(), {0, 2}, true},
                           SCase{&model.GetRowHeaderLayout(), {1, 2}, false}}) {
        SCOPED_TRACE(c.cell.column * 10 + c.cell.row);
        // Put back for each case, as the hand of the one before would otherwise still be showing.
        zan_win_UHandles::SetCursorHandle(zan_GetArrowCursor().GetHandle());
        EXPECT_EQ(c.header->AdjustCursor({}, c.cell), c.hand);
        EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(),
                  (c.hand ? zan_GetResourceCursor28670() : zan_GetArrowCursor()).GetHandle());
    }
}

TEST(MTModel, ATypedInTableIsFittedToEachEditAndReadsBackToTheSameBytes) {
    // The sizes saved must be those a refresh after reading gives: each case makes texts the sizes fit.
    using FEdit = std::function<void(zo_CMTModel&, zan_MCommandOwner*)>;
    // Wraps an edit so that the model first gets two categories on each axis, giving the edit
    // cells to work on. The returned function keeps its own copy of iEdit, so the temporary passed
    // in may go.
    const auto typedIn = [](FEdit iEdit) -> FEdit {
        return [iEdit](zo_CMTModel& ioModel, zan_MCommandOwner* iOwner) {
            ioModel.SetRowCategoryCount(2);
            ioModel.SetColumnCategoryCount(2);
            iEdit(ioModel, iOwner);
        };
    };
    // Declared before the cases, because their lambdas hold it by reference and are called in the
    // loop below.
    const std::string wide = "a much wider text than a cell";
    struct SCase {
        const char* mName;
        FEdit mEdit;
    };
    const SCase cases[] = {
        {"just made", [](zo_CMTModel&, zan_MCommandOwner*) {}},
        {"just made, showing expected counts",
         [](zo_CMTModel& ioModel, zan_MCommandOwner*) { ioModel.SetShowsExpectedCounts(true); }},
        {"a count", typedIn([](zo_CMTModel& ioModel, zan_MCommandOwner* iOwner) {
             // Ten digits, but still below 2147483647, so the count is accepted and makes its
             // column wider.
             ioModel.GetBodyLayout().CommitText({1, 0}, zan_CString("1234567890"), iOwner);
         })},
        {"a column category", typedIn([&](zo_CMTModel& ioModel, zan_MCommandOwner* iOwner) {
             ioModel.GetColumnHeaderLayout().CommitText({1, 1}, zan_CString(wide), iOwner);
         })},
        {"a row category", typedIn([&](zo_CMTModel& ioModel, zan_MCommandOwner* iOwner) {
             ioModel.GetRowHeaderLayout().CommitText({1, 1}, zan_CString(wide), iOwner);
         })},
        {"the row attribute's name", typedIn([&](zo_CMTModel& ioModel, zan_MCommandOwner*) {
             ioModel.SetRowAttributeName(zan_CString(wide));
         })},
        {"the column attribute's name", typedIn([&](zo_CMTModel& ioModel, zan_MCommandOwner*) {
             ioModel.SetColumnAttributeName(zan_CString(wide));
         })},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.mName);
        // Each case has a platform and a model of its own. There is no source collection: all
        // contents come from the edits.
        CQuietPlatform platform;
        zo_CMTModel model(0);
        model.InitAnalysis();
        CUndoOwner owner;
        item.mEdit(model, &owner);
        // The edit's refit must be finished before the write, as the record contains the sizes it
        // leads to.
        platform.RunPosted();
        const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { model.Write(s); });

        zo_CMTModel copy(0);
        copy.InitAnalysis();
        EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { copy.Read(s); }), 0);
        // Fits the copy afresh from its texts. If the edit had left a stale size in the record,
        // this would replace it and the bytes written next would differ.
        copy.Refresh();
        platform.RunPosted();
        EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { copy.Write(s); }), bytes);
    }
}

TEST(MTModel, EveryAttributesCellsAcrossAreFittedToAChangeAsAFreshModelFitsThem) {
    // sex and k across: a cell engine for each. The table fitted itself when the first engine passed the
    // change on, before the second knew of it: k's column kept the width of its old mean, and the body cut
    // the new one.
    CTable table;
    zo_CMTModel& model = table.mModel;
    // Both attributes stand across, so case 1 counts in two columns at once: "m" of sex and "q" of
    // k.
    const SPlaces places{{0, table.mS}, {0, table.mK}};
    PlaceWithMeanOfX(model, places);
    table.mPlatform.RunPosted();
    ASSERT_EQ(BodyWidths(model), FreshWidths(table, places));
    for (const double x : {123456.78125, 2.0}) {
        // With 123456.78125 the mean under "m" becomes (123456.78125 + 4 + 6) / 3 = 41155.59375
        // and the one under "q" (123456.78125 + 5) / 2 = 61730.890625. Both columns need a new
        // width. The second round brings back 4 and 3.5, and both must shrink again.
        table.mData->SetCaseValue(1, table.mX, Num(x));
        table.mPlatform.RunPosted();
        EXPECT_EQ(BodyWidths(model), FreshWidths(table, places)) << x;
    }
    // Cases put back in two runs, one of them with a mean of its own in k's "q".
    PutTwoCasesBackInTwoRuns(table, {"n", "m"}, {"q", "q"}, {70000.125, 8});
    table.mPlatform.RunPosted();
    EXPECT_EQ(BodyWidths(model), FreshWidths(table, places));
}
