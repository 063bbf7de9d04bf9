// The expression view: its image size from the formula or the placeholder, following the owner's list,
// and the list's current index on clicks.
#include "app/formula_editor/zo_CExpressionView.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"
#include "app/formula/zo_UFormulaDrawing.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "platform/zan_CPopupMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zan_test;

namespace {

// Plays three parts at once: the list of formulas, the owner that hands out the list, and the
// notifier through which the view hears of changes. It starts with two empty formulas.
class COwner : public zo_MFormulaList, public zo_MFormulaListOwner, public zan_MNotifier {
public:
    // Any index outside the vector gives null, which covers the negative indexes -1 and -2 that
    // the view uses for a new formula and for no formula. The pointer refers into mFormulas and
    // ends with any change of the vector's size.
    zo_CFormula* GetFormula(int16_t iIndex) override {
        return iIndex >= 0 && iIndex < static_cast<int16_t>(mFormulas.size()) ? &mFormulas[iIndex] : nullptr;
    }
    // Copies the expression into the formula already there, so iIndex must name an existing one.
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool /*iAnnounce*/) override {
        mFormulas[static_cast<size_t>(iIndex)].CopyExpressionFrom(iFormula);
    }
    // Only key 1 leads to the list. Any other key, such as the 9 used below, stands for an owner
    // without a list.
    zo_MFormulaList* GetFormulaList(int32_t iKey) override { return iKey == 1 ? this : nullptr; }
    std::vector<zo_CFormula> mFormulas = std::vector<zo_CFormula>(2);
};

zo_CFormula Typed(const char* iKeys) {
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString(iKeys));
    return formula;
}

// Covers the placeholder's size for an empty formula and for a missing list, and then the moment
// at which a changed formula reaches the view.
TEST(ExpressionView, ImageSizeIsTheFormulaOrPlaceholderWidthPlusMarginsAtLeastALineHigh) {
    COwner owner;
    const zan_SPoint placeholder = zan_MeasureTextOnScreen(zan_CString("<new formula>"),
                                                           zo_CExpressionView::GetTextStyle());
    // The height of a line of text is the least height the view may report, whatever it shows.
    const zan_SPoint line = zan_MeasureTextOnScreen(zan_CString("Xg"), zo_CExpressionView::GetTextStyle());
    for (std::int32_t key : {1, 9}) { // an empty formula, then no list at all
        zo_CExpressionView view(nullptr, zan_SRect(0, 0, 200, 30), &owner, key, 0, 0);
        EXPECT_EQ(view.GetImageSize().h, placeholder.h + 6.0);
        EXPECT_GE(view.GetImageSize().v, line.v);
    }

    zo_CExpressionView view(nullptr, zan_SRect(0, 0, 200, 30), &owner, 1, 0, 0);
    // Changing the vector directly tells nobody, so the view goes on reporting the width it
    // measured for the placeholder.
    owner.mFormulas[0] = Typed("1");
    const double before = view.GetImageSize().h;
    EXPECT_EQ(before, placeholder.h + 6.0) << "no size change without the owner's notice";
    owner.mFormulas[0] = Typed("123456789+987654321");
    // The notice makes the view measure again. The expected width comes from the same formula
    // measured on its own, plus the 6 for the margins.
    owner.BroadcastCode(zo_CExpressionView::kFormulaListChanged);
    zan_SPoint formula;
    zo_MeasureFormula(formula, owner.mFormulas[0]);
    EXPECT_EQ(view.GetImageSize().h, formula.h + 6.0);
    EXPECT_GE(view.GetImageSize().v, line.v);
}

// Drives the view with mouse events sent to the window; the point (20, 20) lies inside its
// rectangle from (10, 10) to (200, 40).
TEST(ExpressionView, ClicksMakeItsFormulaTheListsCurrentOne) {
    TestWindow window;
    window.show();
    TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 400, 300));
    COwner owner;
    auto* view = new zo_CExpressionView(&frame, zan_SRect(10, 10, 200, 40), &owner, 1, zo_MFormulaList::kNoFormula,
                                        0);
    SendMouse(window, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(owner.GetLastSetIndex(), zo_MFormulaList::kNoFormula) << "a single click keeps -2";
    // The double click event takes the place of the second press, so press, release, double click
    // and release together are one user's double click.
    SendMouse(window, QEvent::MouseButtonDblClick, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(owner.GetLastSetIndex(), -1) << "a double click starts a new formula";
    // Counted over the single and the double click together, so the command must go out once in
    // all.
    EXPECT_EQ(std::count(window.mMenuCommands.begin(), window.mMenuCommands.end(), 39032), 1);
    // With a real index a single click is enough to make the formula current.
    view->SetIndex(1);
    SendMouse(window, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(owner.GetLastSetIndex(), 1);
}

// Asks the view for its menu directly, without a window, and checks what asking does besides
// returning the menu.
TEST(ExpressionView, ContextMenuMakesTheFormulaCurrentAndOffersTheFiveCommands) {
    COwner owner;
    zo_CExpressionView view(nullptr, zan_SRect(0, 0, 200, 30), &owner, 1, 1, 0);
    // Counts without looking at the code, which is enough because it listens for one code only.
    struct CHeard : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override { ++mCount; }
        int mCount = 0;
    } heard;
    heard.ListenTo(&view, zan_kSelectableMouseDown);
    zan_win_SMessage message;
    zan_CMouseEvent event(zan_kEventContextMenu, message, nullptr, 1);
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<zan_CPopupMenu> menu(view.GetContextMenu(event));
    ASSERT_NE(menu, nullptr);
    // Building the menu already sets the list's index, so that a command chosen from it applies to
    // the formula that was clicked.
    EXPECT_EQ(owner.GetLastSetIndex(), 1);
    EXPECT_EQ(heard.mCount, 1);
    // Items with id 0 are no commands and are left out. The comparison also fixes the order, in
    // which 39036 stands before 39034.
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < menu->GetItemCount(); ++i)
        if (menu->GetItemId(i) != 0)
            ids.push_back(menu->GetItemId(i));
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{39032, 39033, 39036, 39034, 39035}));
}

} // namespace
