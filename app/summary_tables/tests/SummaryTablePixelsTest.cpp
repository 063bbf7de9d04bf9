// What the summary table paints in the running program, read back from the document window's pixels as the
// window paints itself: the corner's two arrows, and the feedback drawn while something is dragged over the
// corner or a header.
#include "SummaryTableWindowSupport.h"

#include "app/summary_tables/zo_CMTCornerView.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/views/zan_CScroller.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

#include <QImage>

#include <utility>

using namespace summarywindow;

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// The pixels of a rectangle of an image, row by row (0x00RRGGBB).
struct SPixels {
    int left = 0;
    int top = 0;
    QImage image;

    [[nodiscard]] std::uint32_t At(int iX, int iY) const {
        return image.pixel(iX - left, iY - top) & 0xFFFFFFu;
    }
};

class SummaryTablePixels : public SummaryTableWindow {
protected:
    void SetUp() override {
        SummaryTableWindow::SetUp();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        mView = mChild->GetView();

        // Six cases: "a" with two categories, "b" with three; both on the table's columns.
        ASSERT_TRUE(mChild->DoCommand(38952));
        auto* people =
            dynamic_cast<zo_CCollectionFrame*>(mChild->GetView()->GetFrames().GetFrames()[0].get());
        ASSERT_NE(people, nullptr);
        people->SetLocation(zan_SPoint(900, 20));
        zo_CCollection& cases = *people->GetCollection();
        zo_CAttributeReference a;
        zo_CAttributeReference b;
        cases.AddAttribute(a, zan_CString("a"), 0);
        cases.AddAttribute(b, zan_CString("b"), 0);
        if (cases.GetCaseCount() < 6)
            cases.AppendCases(6 - cases.GetCaseCount());
        const char* as[] = {"x", "y", "x", "y", "x", "y"};
        const char* bs[] = {"p", "q", "r", "p", "q", "r"};
        for (std::int32_t i = 0; i < 6; ++i) {
            zo_CAttributeValue value;
            value.SetText(zan_CString(as[i]));
            cases.SetCaseValue(i, a, value);
            value.SetText(zan_CString(bs[i]));
            cases.SetCaseValue(i, b, value);
        }

        ASSERT_TRUE(mApp.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
        mFrame = FindSummaryFrame(*mChild->GetView());
        ASSERT_NE(mFrame, nullptr);
        mFrame->GetMeasuresComponent()->SetSourceRef(people->GetComponentReference());
        zo_CMTModel& model = *mFrame->GetModel();
        model.AddAttribute(a, 0, -1);
        model.AddAttribute(b, 0, -1);
        ASSERT_EQ(model.GetColumnHeaderTable().GetColumnCount(), 5);
        mFrame->SetLocation(zan_SPoint(20, 20));
        mFrame->SetSize(zan_SPoint(700, 400));
        PaintPage();
    }
    /// The whole document window painted afresh onto its surface, as it shows itself.
    void PaintPage() {
        QCoreApplication::processEvents();
        CLoomfieldView& view = *mChild->GetView();
        view.InvalidateArea(view.rect());
        view.UpdateNow();
        Surface().EndDrawing();
    }
    zan_win_CImageSurface& Surface() { return *zan_GetWindowSurface(mChild->GetView()->GetHandle()); }
    /// One pixel of the document window (0x00BBGGRR).
    std::uint32_t Pixel(double iX, double iY) {
        Surface().EndDrawing();
        return Surface().GetPixel(static_cast<int>(iX), static_cast<int>(iY));
    }
    /// The document window's pixels in the window rectangle.
    SPixels Shot(const zan_SRect& iRect) {
        zan_win_CImageSurface& surface = Surface();
        surface.EndDrawing();
        SPixels pixels;
        pixels.left = static_cast<int>(iRect.left);
        pixels.top = static_cast<int>(iRect.top);
        pixels.image = surface.GetImage().copy(pixels.left, pixels.top, static_cast<int>(iRect.Width()),
                                               static_cast<int>(iRect.Height()));
        return pixels;
    }
    static zan_SRect InWindow(const zan_CView& iView) {
        zan_SRect frame;
        iView.GetFrameInWindow(frame);
        return frame;
    }
    static zan_SRect Grown(zan_SRect iRect, double iBy) {
        iRect.Inset(-iBy, -iBy);
        return iRect;
    }
    /// The window points where the two shots differ.
    static std::vector<QPoint> Changed(const SPixels& iBefore, const SPixels& iAfter) {
        std::vector<QPoint> changed;
        for (int y = 0; y < iBefore.image.height(); ++y)
            for (int x = 0; x < iBefore.image.width(); ++x)
                if (iBefore.image.pixel(x, y) != iAfter.image.pixel(x, y))
                    changed.emplace_back(x + iBefore.left, y + iBefore.top);
        return changed;
    }
    static bool Inside(const std::vector<QPoint>& iPoints, const zan_SRect& iRect) {
        return std::all_of(iPoints.begin(), iPoints.end(), [&](const QPoint& p) {
            return p.x() >= iRect.left && p.x() < iRect.right && p.y() >= iRect.top && p.y() < iRect.bottom;
        });
    }
    /// The cells of the columns of the table view, in window coordinates.
    static zan_SRect ColumnsInWindow(const zan_CTableView& iView, std::int32_t iFirst, std::int32_t iLast) {
        const zan_CTableGeometry& geometry = *iView.GetTable()->GetGeometry();
        const std::int32_t rows = iView.GetTable()->GetRowCount();
        const zan_SRect first = geometry.GetCellRect(zan_CTableCell(iFirst, 0));
        const zan_SRect last = geometry.GetCellRect(zan_CTableCell(iLast, rows - 1));
        zan_SPoint topLeft(first.left, first.top);
        zan_SPoint bottomRight(last.right, last.bottom);
        iView.LocalToWindow(topLeft);
        iView.LocalToWindow(bottomRight);
        return zan_SRect(topLeft.h, topLeft.v, bottomRight.h, bottomRight.v);
    }

    /// The first and last columns of the pixels that hold ink of a header's text (neither the button face,
    /// nor white, nor light), or -1 and -1.
    static std::pair<int, int> InkColumns(const SPixels& iPixels) {
        const std::uint32_t face = zan_GetSystemColors().GetButtonFaceColor().GetValue();
        int first = -1;
        int last = -1;
        for (int x = 0; x < iPixels.image.width(); ++x)
            for (int y = 0; y < iPixels.image.height(); ++y) {
                const std::uint32_t pixel = iPixels.image.pixel(x, y) & 0xFFFFFFu;
                if (pixel != face && pixel != kWhite && (pixel & 0xFF) < 0x80) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        return {first, last};
    }
    /// The attribute at a position across goes down, and the frame is made too narrow for the categories
    /// left across.
    void MoveToTheRowsInANarrowFrame(std::int32_t iPosition) {
        zo_CMTModel& model = *mFrame->GetModel();
        zo_CAttributeReference moved;
        model.GetAttributeAt(0, iPosition, moved);
        model.RemoveAttributeAt(0, iPosition);
        model.AddAttribute(moved, 1, -1);
        mFrame->SetSize(zan_SPoint(240, 400));
        PaintPage();
    }
    /// The column header's first attribute name is drawn in the part of its span that the header shows,
    /// its ink centred there.
    void ExpectTheNameCentredInTheShownPart(const char* iWhen) {
        SCOPED_TRACE(iWhen);
        Surface().EndDrawing();
        const zo_CMTDragDropHeaderView& header = *mFrame->GetTableView()->GetColumnHeaderView();
        zan_CTableRange span;
        mFrame->GetModel()->GetColumnHeaderLayout().GetCellSpan(zan_CTableCell(0, 0), span);
        const zan_SRect name = header.GetTable()->GetGeometry()->GetRangeRect(span);
        zan_SRect shown;
        header.GetVisibleRectInRoot(shown);
        header.RootToLocal(shown);
        header.LocalToWindow(shown);
        zan_SPoint left(name.left, name.top);
        zan_SPoint right(name.right, name.bottom);
        header.LocalToWindow(left);
        header.LocalToWindow(right);
        EXPECT_GT(right.h - left.h, shown.Width() + 10.0) << "the span is wider than the part shown";
        const double from = std::max(left.h, shown.left);
        const double to = std::min(right.h, shown.right);
        ASSERT_GT(to - from, 12.0);
        const SPixels row = Shot(zan_SRect(from + 1, left.v + 2, to - 1, right.v - 2));
        const auto [first, last] = InkColumns(row);
        ASSERT_GE(first, 0) << "the name shows";
        EXPECT_NEAR(row.left + (first + last) / 2.0, (from + to) / 2.0, 2.0);
    }

    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    zo_CMeasuresTableFrame* mFrame = nullptr;
};

} // namespace

TEST_F(SummaryTablePixels, TheCornerShowsAnArrowToTheColumnsAndOneDownToTheRows) {
    const zan_SRect corner = InWindow(*mFrame->GetTableView()->GetCornerView());
    ASSERT_GT(corner.Width(), 40);
    ASSERT_GT(corner.Height(), 30);
    const std::uint32_t face = zan_GetSystemColors().GetButtonFaceColor().GetValue();
    ASSERT_NE(face, kWhite);
    const double middle = corner.top + corner.Height() / 2;
    // Points of the two arrows and of the white around them: the right arrow's tip is 3 inside the right
    // edge at mid-height, the down arrow's tip 3 above the bottom on the line 14.396 from the left; both
    // are 14 long with a head 11.4 and a shaft 4.8 wide.
    const zan_SPoint right(corner.right - 3, middle);
    const zan_SPoint down(corner.left + 14.396, corner.bottom - 3);
    const struct {
        const char* what;
        zan_SPoint at;
        std::uint32_t colour;
    } cases[] = {
        {"right arrow's shaft", zan_SPoint(right.h - 11, right.v), face},
        {"right arrow's head", zan_SPoint(right.h - 3, right.v), face},
        {"right arrow's head, wide near the tip", zan_SPoint(right.h - 4.5, right.v - 3.5), face},
        {"beside the right arrow's shaft", zan_SPoint(right.h - 11, right.v - 4), kWhite},
        {"beyond the right arrow's tip", zan_SPoint(right.h + 1, right.v), kWhite},
        {"down arrow's shaft", zan_SPoint(down.h, down.v - 11), face},
        {"down arrow's head", zan_SPoint(down.h, down.v - 3), face},
        {"down arrow's head, wide near the tip", zan_SPoint(down.h + 3.5, down.v - 4.5), face},
        {"beside the down arrow's shaft", zan_SPoint(down.h + 4, down.v - 11), kWhite},
        {"beyond the down arrow's tip", zan_SPoint(down.h, down.v + 1), kWhite},
        {"the cell's left side", zan_SPoint(corner.left, middle), kBlack},
        {"the cell's middle", zan_SPoint(corner.left + corner.Width() / 2, middle), kWhite},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Pixel(each.at.h, each.at.v), each.colour) << each.what;
}

TEST_F(SummaryTablePixels, ADragOverTheCornerThickensTheArrowOfItsHalfAndLeavingRestoresIt) {
    zo_CMTCornerView& corner = *mFrame->GetTableView()->GetCornerView();
    const zan_SRect cell = InWindow(corner);
    const double middle = cell.top + cell.Height() / 2;
    // Each arrow's bounds with the two units its erasing takes around it.
    const zan_SRect rightArrow(cell.right - 3 - 14 - 2, middle - 5.7 - 2, cell.right - 3 + 2,
                               middle + 5.7 + 2);
    const zan_SRect downArrow(cell.left + 14.396 - 5.7 - 2, cell.bottom - 3 - 14 - 2,
                              cell.left + 14.396 + 5.7 + 2, cell.bottom - 3 + 2);
    const SPixels before = Shot(Grown(cell, 2));
    interchangetest::FakeClient client;

    (void)corner.DragEnter(client, zan_SPoint(cell.right - 5, cell.top + 5));
    EXPECT_EQ(corner.GetDropZone(), 1);
    const SPixels columns = Shot(Grown(cell, 2));
    std::vector<QPoint> changed = Changed(before, columns);
    ASSERT_FALSE(changed.empty()) << "the right arrow thickens";
    EXPECT_TRUE(Inside(changed, rightArrow));
    for (const QPoint& p : changed)
        EXPECT_EQ(columns.At(p.x(), p.y()), kBlack) << p.x() << "," << p.y();

    // Into the lower left half: the right arrow is thin again, the down arrow thick.
    (void)corner.DragWithin(client, zan_SPoint(cell.left + 5, cell.bottom - 5));
    EXPECT_EQ(corner.GetDropZone(), 2);
    const SPixels rows = Shot(Grown(cell, 2));
    changed = Changed(before, rows);
    ASSERT_FALSE(changed.empty()) << "the down arrow thickens";
    EXPECT_TRUE(Inside(changed, downArrow));
    for (const QPoint& p : changed)
        EXPECT_EQ(rows.At(p.x(), p.y()), kBlack) << p.x() << "," << p.y();

    corner.DragLeave(client);
    EXPECT_TRUE(Changed(before, Shot(Grown(cell, 2))).empty()) << "leaving draws the thin arrow again";
}

TEST_F(SummaryTablePixels, ADragOverAHeaderFramesTheAttributeUnderTheMouse) {
    zo_CMTDragDropHeaderView& header = *mFrame->GetTableView()->GetColumnHeaderView();
    // "a" has the header's columns 0 and 1, "b" its columns 2 to 4.
    const zan_SRect a = ColumnsInWindow(header, 0, 1);
    const zan_SRect b = ColumnsInWindow(header, 2, 4);
    const zan_SRect around = Grown(InWindow(header), 4);
    const SPixels before = Shot(around);
    const auto framed = [&](const SPixels& iShot, const std::vector<QPoint>& iChanged) {
        return std::all_of(iChanged.begin(), iChanged.end(),
                           [&](const QPoint& p) { return iShot.At(p.x(), p.y()) == kBlack; });
    };
    const auto at = [&](std::int32_t iColumn) {
        const QPoint point = CellPoint(header, zan_CTableCell(iColumn, 1));
        return zan_SPoint(point.x(), point.y());
    };
    interchangetest::FakeClient client;

    (void)header.DragEnter(client, at(0));
    PaintPage();
    const SPixels overA = Shot(around);
    std::vector<QPoint> changed = Changed(before, overA);
    ASSERT_FALSE(changed.empty());
    EXPECT_TRUE(Inside(changed, Grown(a, 3))) << "only around the cells of a";
    EXPECT_TRUE(framed(overA, changed));
    // A point on a's frame is drawn over, one inside its cells is not.
    EXPECT_NE(overA.At(static_cast<int>(a.left) + 1, static_cast<int>((a.top + a.bottom) / 2)),
              before.At(static_cast<int>(a.left) + 1, static_cast<int>((a.top + a.bottom) / 2)));
    EXPECT_EQ(overA.At(static_cast<int>((a.left + a.right) / 2), static_cast<int>((a.top + a.bottom) / 2)),
              before.At(static_cast<int>((a.left + a.right) / 2), static_cast<int>((a.top + a.bottom) / 2)));

    // Another category of the same attribute keeps the frame as it is.
    (void)header.DragWithin(client, at(1));
    PaintPage();
    EXPECT_TRUE(Changed(overA, Shot(around)).empty());

    // Over b: a's frame is gone, b's is drawn.
    (void)header.DragWithin(client, at(3));
    PaintPage();
    const SPixels overB = Shot(around);
    changed = Changed(before, overB);
    ASSERT_FALSE(changed.empty());
    EXPECT_TRUE(Inside(changed, Grown(b, 3))) << "only around the cells of b";
    EXPECT_TRUE(framed(overB, changed));

    header.DragLeave(client);
    PaintPage();
    EXPECT_TRUE(Changed(before, Shot(around)).empty()) << "hidden, the frame is gone at the next paint";
}

TEST_F(SummaryTablePixels, AHeaderPaintsItsNameLineButtonFaceAndItsCategoryLineWhite) {
    const zo_CMTDragDropHeaderView& header = *mFrame->GetTableView()->GetColumnHeaderView();
    const zan_CTableGeometry& geometry = *header.GetTable()->GetGeometry();
    const std::uint32_t face = zan_GetSystemColors().GetButtonFaceColor().GetValue();
    // Just inside the left edge of a cell, clear of its centred text and of the lines around it.
    const auto inCell = [&](std::int32_t iColumn, std::int32_t iRow) {
        const zan_SRect cell = geometry.GetCellRect(zan_CTableCell(iColumn, iRow));
        zan_SPoint point(cell.left + 4, (cell.top + cell.bottom) / 2);
        header.LocalToWindow(point);
        return Pixel(point.h, point.v);
    };
    for (const std::int32_t column : {0, 1, 2, 4}) {
        EXPECT_EQ(inCell(column, 0), face) << "name line, column " << column;
        EXPECT_EQ(inCell(column, 1), kWhite) << "category line, column " << column;
    }
}

// A name over more categories than the frame shows is drawn in the middle of the part that shows, whole,
// however the table is scrolled.
TEST_F(SummaryTablePixels, AnAttributesNameStaysInTheShownPartOfItsSpan) {
    // "a" (x, y) alone across and "b" down: a row summary beside the body, which shows one column.
    MoveToTheRowsInANarrowFrame(1);
    ExpectTheNameCentredInTheShownPart("at the start");
    ASSERT_TRUE(mFrame->GetScrollerView()->GetScroller()->ScrollToEnd(1));
    PaintPage();
    ExpectTheNameCentredInTheShownPart("scrolled to the end");
}

TEST_F(SummaryTablePixels, AnAttributesNameShowsWithItsFirstCategoryScrolledOutOfSight) {
    // "b" (p, q, r) alone across and "a" down, scrolled a line at a time until "p" is out of sight: the
    // name was drawn by its first category's cell only, and the repaints of the scroll left it out.
    MoveToTheRowsInANarrowFrame(0);
    const zo_CMTDragDropHeaderView& header = *mFrame->GetTableView()->GetColumnHeaderView();
    const zan_SRect first = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, 0));
    zan_CScroller& scroller = *mFrame->GetScrollerView()->GetScroller();
    const auto firstShown = [&] {
        zan_SRect shown;
        header.GetVisibleRectInRoot(shown);
        header.RootToLocal(shown);
        return shown.left < first.right;
    };
    for (int line = 0; line < 100 && firstShown(); ++line) {
        ASSERT_TRUE(scroller.ScrollLine(1, 1));
        QCoreApplication::processEvents();
        mChild->GetView()->UpdateNow();
    }
    ASSERT_FALSE(firstShown());
    ExpectTheNameCentredInTheShownPart("after the scroll's repaints");
    PaintPage();
    ExpectTheNameCentredInTheShownPart("painted afresh");
}

TEST_F(SummaryTablePixels, ACategoryPartlyScrolledAwayLeavesTheNextCategorysTextAlone) {
    // "b" across with names wider than one letter, scrolled a line at a time: every category wholly in sight
    // has its own text in the middle of its cell. A category partly out of sight was centred over the sliver
    // that showed and ran over the next one.
    MoveToTheRowsInANarrowFrame(0);
    zo_CCaseDataNode& cases = *mFrame->GetModel()->GetAnalysis()->GetSource();
    zo_CAttributeReference b;
    mFrame->GetModel()->GetAttributeAt(0, 0, b);
    const char* names[] = {"Europe", "Japan", "Oceania", "Europe", "Japan", "Oceania"};
    for (std::int32_t i = 0; i < 6; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(names[i]));
        cases.SetCaseValue(i, b, value);
    }
    // Wide enough for one category and part of another.
    mFrame->SetSize(zan_SPoint(330, 400));
    PaintPage();
    const zo_CMTDragDropHeaderView& header = *mFrame->GetTableView()->GetColumnHeaderView();
    const zan_CTableGeometry& geometry = *header.GetTable()->GetGeometry();
    ASSERT_EQ(header.GetTable()->GetColumnCount(), 3);
    zan_CScroller& scroller = *mFrame->GetScrollerView()->GetScroller();
    int checked = 0;
    for (int line = 0; line < 100; ++line) {
        Surface().EndDrawing();
        zan_SRect shown;
        header.GetVisibleRectInRoot(shown);
        header.RootToLocal(shown);
        for (std::int32_t column = 0; column < 3; ++column) {
            zan_SRect cell = geometry.GetCellRect(zan_CTableCell(column, 1));
            if (cell.left < shown.left || cell.right > shown.right)
                continue;
            header.LocalToWindow(cell);
            const SPixels pixels =
                Shot(zan_SRect(cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2));
            const auto [first, last] = InkColumns(pixels);
            ASSERT_GE(first, 0) << "line " << line << ", column " << column;
            EXPECT_NEAR(pixels.left + (first + last) / 2.0, (cell.left + cell.right) / 2.0, 2.0)
                << "line " << line << ", column " << column;
            ++checked;
        }
        if (!scroller.ScrollLine(1, 1))
            break;
        QCoreApplication::processEvents();
        mChild->GetView()->UpdateNow();
    }
    EXPECT_GT(checked, 3);
}
