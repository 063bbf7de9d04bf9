// The keys of a filtered case table through the real window system: after a click on the filter bar, a
// click or a right click in the table's headers takes the formula commands back from the filter to the
// table.
#include "CLessonFixture.h"

#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/shell/windows/zo_CTitleBarView.h"

#include <QApplication>

#include <X11/keysym.h>

#include <functional>
#include <string>

namespace {

constexpr std::uint32_t kEditFormula = 39032;

/// The shown formula editor's window; null when none is shown.
zo_CFormulaEditWindow* Editor() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(window);
            editor != nullptr && window->isVisible())
            return editor;
    return nullptr;
}

class TableKeysAfterFilterBar : public CLessonFixture {
protected:
    /// The cars in a case table with "cyl>4" typed into its new filter's bar, not yet in force.
    void TypeAFilter() {
        ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
        mProgram->Input().Click(OnMain([&] { return Middle(*mTableFrame->GetTitleBar()); }));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(mTableFrame); }));
        ASSERT_TRUE(AddFilterWithCtrlF(*mTableFrame));
        mProgram->Input().Type("cyl>4");
        CProgramUnderTest::Settle(200);
    }
    /// The filter typed and put in force with Return (21 cars pass), then a click on the filter's text.
    void FilterTheTableAndClickTheBar() {
        ASSERT_NO_FATAL_FAILURE(TypeAFilter());
        mProgram->Input().Key(XK_Return);
        ASSERT_TRUE(WaitUntil([&] { return mTableFrame->GetFilter()->GetCaseCount() == 21; }));
        CProgramUnderTest::Settle(300);
        mProgram->Input().Click(OnMain([&] {
            const QPoint middle = Middle(*mTableFrame->GetFilterBar());
            zan_SPoint size;
            mTableFrame->GetFilterBar()->GetSize(size);
            return QPoint(middle.x() - static_cast<int>(size.h / 2) + 20, middle.y());
        }));
        ASSERT_TRUE(WaitUntil([&] { return mTableFrame->GetFilterBar()->IsTarget(); }));
        CProgramUnderTest::Settle(300);
    }
    std::string FilterText() {
        return OnMain([&] { return mTableFrame->GetFilter()->GetFilterFormula()->GetText().ToStdString(); });
    }
    /// The screen point of the name of the column "mpg".
    QPoint MpgName() {
        return OnMain([&] { return HeaderPoint(ColumnOf("mpg")); });
    }
    /// A click on the name of the column "mpg", once the column shows selected.
    void SelectMpg() {
        mProgram->Input().Click(MpgName());
        ASSERT_TRUE(
            WaitUntil([&] { return mTableFrame->GetSharedLayout()->IsColumnSelected(ColumnOf("mpg")); }));
        CProgramUnderTest::Settle(200);
    }
    /// `iOpen` opens the editor on the formula of the column "mpg"; Escape closes it and the filter stays.
    void ExpectTheColumnsFormulaOpenedBy(const std::string& iGesture, const std::function<void()>& iOpen) {
        ASSERT_NO_FATAL_FAILURE(iOpen()) << iGesture;
        const std::string filter = FilterText();
        ASSERT_TRUE(WaitUntil([] { return Editor() != nullptr; })) << iGesture << " opened no formula editor";
        EXPECT_EQ(OnMain([] { return Editor()->windowTitle().toStdString(); }), "mpg formula") << iGesture;
        CProgramUnderTest::Settle(200);
        mProgram->Input().Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return Editor() == nullptr; })) << iGesture;
        EXPECT_EQ(FilterText(), filter) << iGesture;
    }
};

} // namespace

TEST_F(TableKeysAfterFilterBar, CtrlEAfterAClickOnAColumnsNameEditsThatColumnsFormula) {
    // The header's click left the keys with the filter bar: Ctrl+E opened "Edit Filter", and a formula
    // typed there replaced the filter.
    ASSERT_NO_FATAL_FAILURE(FilterTheTableAndClickTheBar());
    ExpectTheColumnsFormulaOpenedBy("Ctrl+E", [&] {
        SelectMpg();
        mProgram->Input().Key(XK_e, CXTestInjector::kControl);
    });
}

TEST_F(TableKeysAfterFilterBar, EditFormulaOfTheEditMenuAfterAClickOnAColumnsNameEditsThatColumnsFormula) {
    ASSERT_NO_FATAL_FAILURE(FilterTheTableAndClickTheBar());
    ExpectTheColumnsFormulaOpenedBy("Edit > Edit Formula", [&] {
        SelectMpg();
        ASSERT_TRUE(mProgram->Choose(kEditFormula));
    });
}

TEST_F(TableKeysAfterFilterBar, EditFormulaOfAColumnsRightClickMenuEditsThatColumnsFormula) {
    ASSERT_NO_FATAL_FAILURE(FilterTheTableAndClickTheBar());
    ExpectTheColumnsFormulaOpenedBy("the column's right-click menu", [&] {
        mProgram->Input().Click(MpgName(), 3);
        ASSERT_TRUE(mProgram->ChoosePopupItem("Edit Formula"));
    });
}

TEST_F(TableKeysAfterFilterBar, AClickOnAColumnsNameWhileTheFilterIsTypedPutsItInForce) {
    // As a click on a cell does: the typing ends, and the keys are the table's.
    ASSERT_NO_FATAL_FAILURE(TypeAFilter());
    ASSERT_EQ(OnMain([&] { return mTableFrame->GetFilter()->GetCaseCount(); }), 32);
    ExpectTheColumnsFormulaOpenedBy("Ctrl+E", [&] {
        SelectMpg();
        ASSERT_TRUE(WaitUntil([&] { return mTableFrame->GetFilter()->GetCaseCount() == 21; }))
            << OnMain([&] { return mTableFrame->GetFilter()->GetCaseCount(); });
        mProgram->Input().Key(XK_e, CXTestInjector::kControl);
    });
}

TEST_F(TableKeysAfterFilterBar, CasesSelectedByTheirNumbersLeaveEditFormulaToTheTable) {
    // With cases selected the table has no formula to edit: the filter's Edit Formula stayed in the menu.
    ASSERT_NO_FATAL_FAILURE(FilterTheTableAndClickTheBar());
    ASSERT_TRUE(mProgram->IsEnabled(kEditFormula)) << "the filter's, with the bar clicked";
    mProgram->Input().Click(OnMain([&] { return RowHeaderPoint(2); }));
    ASSERT_TRUE(WaitUntil([&] { return mTableFrame->GetSharedLayout()->GetSelectionKind() == 2; }));
    CProgramUnderTest::Settle(200);
    EXPECT_FALSE(mProgram->IsEnabled(kEditFormula));
}

TEST_F(TableKeysAfterFilterBar,
       AClickOnACaseNumberWhileTheFilterIsTypedSelectsThatCaseAndPutsTheFilterInForce) {
    // The filter put in force moves the rows: the car clicked, not the one on its row afterwards, is
    // selected.
    ASSERT_NO_FATAL_FAILURE(TypeAFilter());
    constexpr std::int32_t kHornet4Drive = 3; // six cylinders: it passes
    mProgram->Input().Click(OnMain([&] { return RowHeaderPoint(kHornet4Drive); }));
    ASSERT_TRUE(WaitUntil([&] { return mTableFrame->GetFilter()->GetCaseCount() == 21; }))
        << OnMain([&] { return mTableFrame->GetFilter()->GetCaseCount(); });
    EXPECT_TRUE(OnMain([&] { return mCars->IsCaseSelected(kHornet4Drive); }));
    EXPECT_EQ(OnMain([&] { return mCars->GetSelectedCount(); }), 1);
}
