// A value or a name typed into a cell of the inspector, and then a click elsewhere instead of Return:
// what was typed is kept, as the case table keeps it, while Escape still throws it away.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CAttributeTableLayout.h"
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CAttributeTableView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "framework/ui/controls/zan_CIconButtonView.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/views/zan_CTabView.h"

#include <QApplication>
#include <QMenuBar>

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>

namespace {

// Sends clicks and keys to the inspector's attribute table, leaves text in an open cell editor and
// then clicks another cell, the step arrow, a menu or a tab. Whether the text was kept is judged
// from the cars' collection, not from what the cells draw. The fixture's helpers turn an attribute
// name into a screen point, type there and read numbers and names back, going through OnMain for
// program state. Input takes effect some time after it is sent, so expected changes are awaited
// with WaitUntil. OpenTheInspector has to succeed first, because the cell helpers use the Cases
// page without checking it for null.
constexpr std::uint32_t kInspect = 38983;

class InspectorCellEdits : public CLessonFixture {
protected:
    /// The cars imported and the inspector opened on their collection, its Cases page shown.
    void OpenTheInspector() {
        ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
        // The click on the collection's frame comes before the command so that the inspector opens
        // on the collection, not on the case table imported with it.
        mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
        ASSERT_TRUE(mProgram->Choose(kInspect));
        ASSERT_TRUE(WaitUntil([] { return CasesPage() != nullptr; }));
        CProgramUnderTest::Settle(300);
    }
    static zo_CAttributeListView* CasesPage() { return InspectorCasesPage(); }
    /// The case the Cases page shows.
    static std::int32_t InspectedCase() {
        return OnMain([] { return CasesPage()->GetModel()->GetCaseIndex(); });
    }
    /// The screen point of the middle of a cell of the Cases page: the name (field 0) or value (field 1)
    /// of the attribute's row, or of the "<new>" row for an empty name.
    static QPoint InspectorCell(const std::string& iName, std::int32_t iField) {
        // The point holds for the layout at the moment of the call, so the tests ask for it anew
        // before each click instead of keeping it.
        return OnMain([&] {
            const zo_CAttributeTableView& view = *CasesPage()->GetTableView();
            const zo_CAttributeTableLayout& layout = *CasesPage()->GetModel()->GetLayout();
            // The "<new>" row is the starting answer, and it stays the answer when no attribute
            // bears the name: a misspelt name yields that row, not an error.
            std::int32_t row = layout.GetNewRowIndex();
            // The test for an empty name sits in the loop's condition, so for "" no row is
            // compared and the "<new>" row stands.
            for (std::int32_t i = 0; i < layout.GetAttributeCount() && !iName.empty(); ++i) {
                zan_CString name;
                layout.GetCellText(zan_CTableCell(0, i), name);
                if (name.ToStdString() == iName)
                    row = i;
            }
            zan_SRect cell;
            // The field is mapped to its column through the layout, while the row found above is
            // used as it is. The middle is the mean of the opposite edges: a cell from 40 to 100
            // across is clicked at 70.
            view.GetCellBounds(zan_CTableCell(layout.ColumnOfField(iField), row), cell);
            return CProgramUnderTest::Global(view, (cell.left + cell.right) / 2.0,
                                             (cell.top + cell.bottom) / 2.0);
        });
    }
    /// Clicks the cell and types the text over what it shows, without Return.
    void TypeInto(QPoint iCell, const std::string& iText) {
        mProgram->Input().Click(iCell);
        // Typing waits for an editor to be open; keys sent earlier would not reach one.
        ASSERT_TRUE(WaitUntil([] { return CasesPage()->GetTableView()->GetCurrentEditView() != nullptr; }))
            << "no edit began";
        CProgramUnderTest::Settle(100);
        mProgram->Input().Type(iText);
        CProgramUnderTest::Settle(100);
    }
    /// A case's number for the cars' attribute; NaN when there is none.
    double Value(std::int32_t iCase, const std::string& iName) {
        // The case is looked up by its index in the collection, so the answer does not depend on
        // which case or tab the inspector shows. NaN equals nothing, itself included, so a missing
        // attribute fails the equality checks, though it passes a check for inequality.
        return OnMain([&] {
            zo_CAttributeReference reference;
            if (!mCars->FindAttribute(zan_CString(iName.c_str()), reference, false))
                return std::nan("");
            zo_CAttributeValue value;
            mCars->GetCaseValue(iCase, reference, value);
            return value.GetDouble();
        });
    }
    bool HasAttribute(const std::string& iName) {
        const std::vector<std::string> names = OnMain([&] { return AttributeNames(); });
        return std::find(names.begin(), names.end(), iName) != names.end();
    }
};

} // namespace

TEST_F(InspectorCellEdits, WhatWasTypedIsKeptWhenAnotherCellIsClicked) {
    ASSERT_NO_FATAL_FAILURE(OpenTheInspector());
    const std::int32_t inspected = InspectedCase();
    const double mpg = Value(inspected, "mpg");
    const double wt = Value(inspected, "wt");
    // Were the value 55 already, the later wait for 55 would succeed without the edit having been
    // kept.
    ASSERT_NE(mpg, 55.0);

    ASSERT_NO_FATAL_FAILURE(TypeInto(InspectorCell("mpg", 1), "55"));
    mProgram->Input().Key(XK_Escape);
    // The click elsewhere is the same one that keeps the text in the next round, so the two rounds
    // differ just in the Escape before it.
    mProgram->Input().Click(InspectorCell("wt", 1));
    // A value that should stay as it is gives nothing to wait for, so a fixed pause leaves time
    // for a wrong change to show.
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(Value(inspected, "mpg"), mpg) << "Escape kept what was typed";

    ASSERT_NO_FATAL_FAILURE(TypeInto(InspectorCell("mpg", 1), "55"));
    mProgram->Input().Click(InspectorCell("wt", 1));
    EXPECT_TRUE(WaitUntil([&] { return Value(inspected, "mpg") == 55.0; }))
        << "the mpg of the case is " << Value(inspected, "mpg");
    EXPECT_EQ(Value(inspected, "wt"), wt) << "the click began an edit of wt and changed nothing yet";

    // The empty name picks the "<new>" row and field 0 its name cell, so leaving this editor
    // should create an attribute named zz.
    ASSERT_NO_FATAL_FAILURE(TypeInto(InspectorCell("", 0), "zz"));
    mProgram->Input().Click(InspectorCell("mpg", 1));
    EXPECT_TRUE(WaitUntil([&] { return HasAttribute("zz"); })) << "the name typed in \"<new>\" was lost";
    EXPECT_EQ(Value(inspected, "mpg"), 55.0);
}

TEST_F(InspectorCellEdits, WhatWasTypedGoesToTheCaseLeftByTheStepArrow) {
    ASSERT_NO_FATAL_FAILURE(OpenTheInspector());
    const std::int32_t left = InspectedCase();
    const double next = Value(left + 1, "mpg");
    // With 55 already in the next case, an edit put there by mistake would look the same as an
    // untouched value.
    ASSERT_NE(next, 55.0);

    ASSERT_NO_FATAL_FAILURE(TypeInto(InspectorCell("mpg", 1), "55"));
    mProgram->Input().Click(OnMain([] { return Middle(*CasesPage()->GetNextButton()); }));
    // The step is awaited before the values are read, so the inspector already shows the next case
    // when the edit is looked for in the one left.
    ASSERT_TRUE(WaitUntil([&] { return InspectedCase() == left + 1; })) << "the arrow did not step";
    EXPECT_TRUE(WaitUntil([&] { return Value(left, "mpg") == 55.0; }))
        << "the mpg of the case left is " << Value(left, "mpg");
    // Read after the wait for the left case, when the edit should have landed: a 55 here would
    // mean it was stored by the case shown now, not by the case it was typed for.
    EXPECT_EQ(Value(left + 1, "mpg"), next) << "the edit went to the case stepped to";
}

TEST_F(InspectorCellEdits, WhatWasTypedIsKeptWhenTheMainWindowsMenuBarIsClicked) {
    ASSERT_NO_FATAL_FAILURE(OpenTheInspector());
    const std::int32_t inspected = InspectedCase();

    ASSERT_NO_FATAL_FAILURE(TypeInto(InspectorCell("mpg", 1), "55"));
    const QPoint firstMenu = OnMain([&] {
        // A hidden menu bar cannot be clicked, so a visible one is sought; if several are visible,
        // the last found is used.
        QMenuBar* shown = nullptr;
        for (QMenuBar* bar : mProgram->Main().findChildren<QMenuBar*>())
            if (bar->isVisible())
                shown = bar;
        // The action's rectangle is relative to the menu bar, so its centre is mapped to the
        // screen, where the injected click lands.
        return shown->mapToGlobal(shown->actionGeometry(shown->actions().at(0)).center());
    });
    mProgram->Input().Click(firstMenu);
    EXPECT_TRUE(WaitUntil([&] { return Value(inspected, "mpg") == 55.0; }))
        << "the mpg of the case is " << Value(inspected, "mpg");
    // Closes the menu the click opened, so that it is not still up when the fixture is torn down.
    mProgram->Input().Key(XK_Escape);
}

TEST_F(InspectorCellEdits, WhatWasTypedIsKeptWhenAnotherTabIsChosen) {
    ASSERT_NO_FATAL_FAILURE(OpenTheInspector());
    const std::int32_t inspected = InspectedCase();

    ASSERT_NO_FATAL_FAILURE(TypeInto(InspectorCell("mpg", 1), "55"));
    const QPoint measures = OnMain([] {
        // The cast is to a reference, so a view of another type under this id throws std::bad_cast
        // instead of giving a null pointer.
        auto& strip = dynamic_cast<zan_CTabView&>(
            *zo_CInspectorWindow::FindActiveInspector()->GetInspectorFrame()->FindViewInTree(
                zo_CInspectorTabView::kTabStripId));
        const zan_SRect tab = strip.GetTabRect(zo_CInspectorTabView::kMeasures);
        return CProgramUnderTest::Global(strip, (tab.left + tab.right) / 2.0, (tab.top + tab.bottom) / 2.0);
    });
    mProgram->Input().Click(measures);
    // Confirms that the click reached the tab; without this, a kept value could come from a click
    // that merely took the focus from the editor.
    ASSERT_TRUE(WaitUntil([] {
        return zo_CInspectorWindow::FindActiveInspector()
                   ->GetInspectorFrame()
                   ->GetTabView()
                   ->GetCurrentTab() == zo_CInspectorTabView::kMeasures;
    })) << "the click did not choose the Measures tab";
    EXPECT_TRUE(WaitUntil([&] { return Value(inspected, "mpg") == 55.0; }))
        << "the mpg of the case is " << Value(inspected, "mpg");
}

TEST_F(InspectorCellEdits, TheKeysGoToTheInspectorAgainOnceARefusedNamesBoxIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(OpenTheInspector());
    QWidget* inspector = OnMain([]() -> QWidget* { return zo_CInspectorWindow::FindActiveInspector(); });
    // The inspector has to be active at the start, so that finding it active after the box shows
    // that it got the activation back.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == inspector; }));

    // A name already taken, then a click on another cell instead of Return: the name is refused in a box.
    mProgram->Input().DoubleClick(InspectorCell("hp", 0));
    ASSERT_TRUE(WaitUntil([] { return CasesPage()->GetTableView()->GetCurrentEditView() != nullptr; }))
        << "no edit began";
    CProgramUnderTest::Settle(100);
    // Selects the old name so that the typed one replaces it. Added to the old text it could give
    // a name such as hpwt, which is not taken, and no box would come.
    mProgram->Input().Key(XK_a, CXTestInjector::kControl);
    mProgram->Input().Type("wt");
    CProgramUnderTest::Settle(100);
    mProgram->Input().Click(InspectorCell("cyl", 1));
    std::string text;
    ASSERT_TRUE(CProgramUnderTest::WaitForModal(&text)) << "no refusal box";
    EXPECT_NE(text.find("must be unique"), std::string::npos) << text;
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_Return);
    ASSERT_TRUE(WaitUntil([] { return !CProgramUnderTest::HasModal(); })) << "Return did not close the box";
    // The refused edit must leave the attribute under its old name.
    EXPECT_TRUE(HasAttribute("hp"));

    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == inspector; }))
        << "the inspector is not the active window after the box";
    CProgramUnderTest::Settle(300);
    // An active window alone does not prove where keys go, so the widget holding the focus is
    // checked to lie in the inspector too.
    EXPECT_TRUE(OnMain([&] {
        return QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == inspector;
    })) << "the keys go to another window than the inspector";

    // Whether the click goes on to edit the other cell depends on when its release arrives; an editor
    // left open takes what is typed.
    if (OnMain([] {
            return CasesPage() != nullptr && CasesPage()->GetTableView()->GetCurrentEditView() != nullptr;
        })) {
        mProgram->Input().Type("4");
        EXPECT_TRUE(WaitUntil([] {
            zan_CEditView* edit =
                CasesPage() != nullptr ? CasesPage()->GetTableView()->GetCurrentEditView() : nullptr;
            // Stays empty when no editor is open, so the comparison fails and the wait goes on.
            // The match with "4" is exact: the digit has to replace the cell's text, not join it.
            zan_CString typed;
            if (edit != nullptr)
                edit->GetText(typed);
            return typed.ToStdString() == "4";
        })) << "the 4 typed after the box did not reach the inspector's editor";
    }
    // Discards what an editor still open holds, so the 4 is not left as a pending edit.
    mProgram->Input().Key(XK_Escape);
}
