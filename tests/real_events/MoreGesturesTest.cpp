// More gestures through the real window system: numeric attributes on a summary table's axes, the
// inspector as a drop target, cases dragged between collections, and drops on targets that have gone.
#include "CLessonFixture.h"

#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/ui/zan_CTable.h"

#include <X11/keysym.h>

#include <string>
#include <vector>

namespace {

class MoreGestures : public CLessonFixture {
protected:
    /// The row header's text of the cell at the header level and row.
    static std::string RowHeaderText(zo_CMTModel& ioModel, std::int32_t iLevel, std::int32_t iRow) {
        zan_CString text;
        ioModel.GetRowHeaderLayout().GetCellText(zan_CTableCell(iLevel, iRow), text);
        return text.ToStdString();
    }
    /// The lines of every body cell, row by row, a row's cells joined by " | ".
    static std::vector<std::string> BodyLines(zo_CMTModel& ioModel) {
        std::vector<std::string> rows;
        zo_CMTSharedLayout& layout = ioModel.GetSharedLayout();
        const zan_CTable& body = ioModel.GetBodyTable();
        for (std::int32_t row = 0; row < body.GetRowCount(); ++row) {
            std::string shown;
            for (std::int32_t column = 0; column < body.GetColumnCount(); ++column) {
                const zan_CTableCell cell(column, row);
                for (std::int32_t line = 0; line < layout.GetLineCount(cell); ++line) {
                    zan_CString text;
                    layout.GetBodyLineText(cell, line, text);
                    shown += (shown.empty() ? "" : " | ") + text.ToStdString();
                }
            }
            rows.push_back(shown);
        }
        return rows;
    }
    /// The cells that the row header's first name cell covers, as "column,row..column,row".
    static std::string NameSpan(zo_CMTModel& ioModel) {
        zan_CTableRange span;
        ioModel.GetRowHeaderLayout().GetCellSpan(zan_CTableCell(0, 0), span);
        return std::to_string(span.left) + "," + std::to_string(span.top) + ".." +
               std::to_string(span.right) + "," + std::to_string(span.bottom);
    }
    static std::int32_t AxisMode(zo_CMTModel& ioModel, std::int32_t iAxis) {
        std::int32_t mode = -2;
        ioModel.GetAxisMode(iAxis, mode);
        return mode;
    }
    zo_CMeasuresTableFrame* NewSummaryTable() {
        if (!mProgram->Choose(menu_id::kNewSummaryTable))
            return nullptr;
        if (!WaitUntil([&] { return FindFrame<zo_CMeasuresTableFrame>() != nullptr; }))
            return nullptr;
        CProgramUnderTest::Settle(300);
        return OnMain([&] { return FindFrame<zo_CMeasuresTableFrame>(); });
    }
};

std::string Joined(const std::vector<std::string>& iLines) {
    std::string joined;
    for (const std::string& line : iLines)
        joined += (joined.empty() ? "" : " / ") + line;
    return joined;
}

} // namespace

TEST_F(MoreGestures, NumericAttributesOnASummaryTableShowTheirNameAndTheirMean) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    zo_CMTModel* model = OnMain([&] { return summary->GetModel(); });

    // cyl holds numbers only: it goes on the rows as one position, labelled with its name.
    DragColumnTo("cyl", OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(1); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 1); }), 0);
    EXPECT_EQ(OnMain([&] { return model->GetBodyTable().GetRowCount(); }), 1);
    EXPECT_TRUE(WaitUntil([&] { return RowHeaderText(*model, 0, 0) == "cyl"; }))
        << OnMain([&] { return RowHeaderText(*model, 0, 0); });
    // Its cell: R's mean(mtcars$cyl).
    EXPECT_TRUE(WaitUntil([&] { return Joined(BodyLines(*model)) == "6.1875"; }))
        << OnMain([&] { return Joined(BodyLines(*model)); });

    // mpg onto the columns: only one axis holds numeric attributes, so the rows let cyl go and the one
    // cell shows R's mean(mtcars$mpg).
    DragColumnTo("mpg", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(0); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 0); }), 0);
    EXPECT_FALSE(OnMain([&] { return model->HasAttributes(1); }));
    EXPECT_TRUE(WaitUntil([&] { return Joined(BodyLines(*model)) == "20.090625"; }))
        << OnMain([&] { return Joined(BodyLines(*model)); });

    // cyl again, with Shift held at the drop: broken down by its three categories, each row the mean of
    // mpg over its cars (R's tapply(mpg, cyl, mean)).
    const QPoint rows = OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); });
    const std::int32_t column = OnMain([&] { return ColumnOf("cyl"); });
    mProgram->Input().DragWithModifiersAtDrop(OnMain([&] { return HeaderPoint(column); }), rows,
                                              CXTestInjector::kShift);
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(1); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 1); }), 1);
    EXPECT_EQ(OnMain([&] { return RowHeaderText(*model, 0, 0); }), "cyl");
    EXPECT_EQ(OnMain([&] {
                  return RowHeaderText(*model, 1, 0) + " " + RowHeaderText(*model, 1, 1) + " " +
                         RowHeaderText(*model, 1, 2);
              }),
              "4 6 8");
    // The name is drawn once, centred over the name column of its three rows.
    EXPECT_EQ(OnMain([&] { return NameSpan(*model); }), "0,0..0,2") << "span as columns,rows";
    // Each row: the mean of mpg over its cars (R's tapply(mpg, cyl, mean)), then the count that a
    // breakdown by category adds.
    EXPECT_TRUE(WaitUntil([&] {
        return Joined(BodyLines(*model)) == "26.663636 | 11 / 19.742857 | 7 / 15.1 | 14";
    })) << OnMain([&] { return Joined(BodyLines(*model)); });
}
