// Tests of the Graph menu handlers and the plot-kind pop-up handler.
#include "app/graphs/model/tests/GraphCommandDocument.h"

#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/views/plots/zo_CDescPlotMenuH.h"
#include "app/graphs/views/plots/zo_CDotPlotMenuH.h"
#include "app/graphs/page/zo_CGraphHandler.h"
#include "app/graphs/page/zo_CGraphPopupHandler.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/views/plots/zo_CScatterPlotMenuH.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace graph_test;

namespace {

/** A menu bar with one menu holding the given command ids. */
class CMenu {
public:
    // Every item starts with the label "text", so any other label read back later was written by a
    // handler during an update. mMenu is kept after AddMenu because the other methods query the
    // same menu that the handler reaches through mBar.
    explicit CMenu(const std::vector<std::uint32_t>& iIds) : mIds(iIds) {
        mMenu = new zan_CMenu(3072, zan_CString("&Graph"));
        for (std::uint32_t id : iIds)
            mMenu->AppendItem(zan_CString("text"), id);
        mBar.AddMenu(mMenu);
    }
    /** "+" enabled or "-" disabled for each id, "*" after a checked one, after an update. */
    std::string Update(zan_MEventHandler& ioHandler, bool* oResult = nullptr) {
        // Clearing both states first makes each sign and star the work of this one call, with
        // nothing left over from an earlier update. An item the handler ignores therefore reads as
        // "-".
        mMenu->DisableAllItems();
        mMenu->UncheckAllItems();
        const bool result = ioHandler.HandleMenuUpdate(&mBar, true);
        if (oResult != nullptr)
            *oResult = result;
        std::string out;
        // The string follows the order in which the ids were given, and a star belongs to the sign
        // before it: "+*-" is a checked, enabled item followed by a disabled one.
        for (int i = 0; i < mMenu->GetItemCount(); ++i) {
            out += mMenu->IsItemEnabled(i) ? '+' : '-';
            if (mMenu->IsItemChecked(i))
                out += '*';
        }
        return out;
    }
    // The label is looked up by id, not position. An id that is not in the menu gives back the
    // default-constructed string.
    [[nodiscard]] std::string Text(std::uint32_t iId) const {
        int position = -1;
        zan_CString text;
        if (mMenu->FindItemIndex(iId, position))
            mMenu->GetItemTextNoShortcut(position, text);
        return text.ToStdString();
    }
    std::vector<std::uint32_t> mIds;
    zan_CMenuBar mBar;
    zan_CMenu* mMenu = nullptr;
};

// Sends the id straight to the handler without going through a menu, so an item's enabled state
// plays no part. The result is the handler's own answer, false where it does not take the command.
bool Command(zan_MEventHandler& ioHandler, std::uint32_t iId) {
    zan_win_SMessage message;
    message.message = 0x0111;
    message.wParam = iId;
    zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
    return ioHandler.HandleMenuCommand(event);
}

/** A root view whose commands go to the graph component. */
class COwnerView : public zan_CSuperView {
public:
    explicit COwnerView(zan_MCommandOwner* iOwner) : zan_CSuperView(nullptr, zan_SRect(0, 0, 400, 300), 0), mOwner(iOwner) {}
    // The owner is held as a plain pointer and not deleted here, so it must outlive the view. The
    // tests declare the document before the view, which destroys the view first.
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }
    zan_MCommandOwner* mOwner;
};

} // namespace

TEST(GraphMenuHandlers, BasicItemsFollowThePlacement) {
    CCommandDocument d;
    zo_CGraphHandler handler(nullptr, d.mGraph, *d.mGraph->GetGraphContent(), nullptr);
    CMenu menu({41222, 41223, 41224, 41225, 41226});
    // mHMode fills slot 0 (x), mWMode fills slot 1 (y), and mLegend puts the H attribute in slot 2
    // as well. The signs in mExpected follow the order of the ids given to the menu.
    struct SCase {
        std::int32_t mHMode; // -2 not placed, else the placement mode (0 numeric, 1 categorical)
        std::int32_t mWMode;
        bool mLegend;
        const char* mExpected; // Remove X, Y, Legend, Rescale, Graph Info
    };
    // Rescale is on as soon as one axis is numeric. The last case must stay last, because the
    // commands after the loop work on the placement it leaves behind.
    const SCase cases[] = {
        {-2, -2, false, "-----"}, // empty: both axes count as categorical
        {1, 1, false, "++---"},   // categorical on each axis
        {0, -2, false, "+--+-"},  // one numeric attribute on x
        {-2, 0, false, "-+-+-"},  // one numeric attribute on y
        {1, 0, true, "++++-"},    // categorical x, numeric y, a legend
    };
    for (const SCase& c : cases) {
        // Emptying all three slots makes the cases independent of each other.
        for (std::int32_t slot = 2; slot >= 0; --slot)
            d.Graph().RemoveAttribute(slot);
        if (c.mHMode != -2)
            d.Graph().PlaceAttribute(d.mH, 0, c.mHMode);
        if (c.mWMode != -2)
            d.Graph().PlaceAttribute(d.mW, 1, c.mWMode);
        if (c.mLegend)
            d.Graph().PlaceAttribute(d.mH, 2, 1);
        // Starts as true so that the false expected below has to come from the update itself.
        bool result = true;
        EXPECT_EQ(menu.Update(handler, &result), c.mExpected) << d.Placement();
        EXPECT_FALSE(result) << "the update goes on along the chain";
    }
    EXPECT_EQ(menu.Text(41226), "text") << "without a text handler the item keeps its text";
    EXPECT_FALSE(Command(handler, 41226));
    EXPECT_FALSE(Command(handler, 41227));

    // The legend removal is the later of the two commands, so the single undo restores only the
    // legend and takes "H W -" back to "H W H".
    ASSERT_TRUE(Command(handler, 41225));
    EXPECT_EQ(d.UndoText(), "Undo Rescale Axes");
    ASSERT_TRUE(Command(handler, 41224));
    EXPECT_EQ(d.UndoText(), "Undo Remove Attribute");
    EXPECT_EQ(d.Placement(), "H W -");
    d.History().Undo();
    EXPECT_EQ(d.Placement(), "H W H");
}

TEST(GraphMenuHandlers, PopupItemsMakeTheKindTheyName) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, 0);
    COwnerView root(d.mGraph);
    auto* popup = new zan_CPopupMenuView(&root, zan_SRect(0, 0, 100, 16), 0, zan_CString("Dot Plot"), 0);
    // The item count is read before each append, so the ids run on from kFirstItem without gaps.
    // The third item, "Box Plot", is the one command 41318 picks below.
    for (const char* name : {"Dot Plot", "Histogram", "Box Plot"})
        popup->AppendItem(zan_CString(name), zo_CGraphPopupHandler::kFirstItem + static_cast<std::uint32_t>(
                                                                                     popup->GetMenu().GetItemCount()));
    zo_CGraphPopupHandler handler(nullptr, *d.mGraph->GetGraphContent(), *popup);
    CMenu menu({41222});
    EXPECT_EQ(menu.Update(handler), "-") << "the pop-up names nothing in the bar";
    EXPECT_FALSE(Command(handler, 41319)) << "beyond the pop-up's items";
    EXPECT_FALSE(Command(handler, 41315));
    ASSERT_TRUE(Command(handler, 41318));
    // Only the first four characters, the code of the plot kind, are compared: "plbx" after the
    // command and "pldt" again after the undo.
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()).substr(0, 4), "plbx");
    EXPECT_EQ(d.UndoText(), "Undo Plot Change");
    d.History().Undo();
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()).substr(0, 4), "pldt");
}

TEST(GraphMenuHandlers, ScatterItemsShowTheLinesWithCheckMarks) {
    CCommandDocument d;
    // A numeric attribute on both axes is what yields a scatter plot, and the cast below depends
    // on it.
    d.Graph().PlaceAttribute(d.mH, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    auto* scatter = dynamic_cast<zo_CScatterPlot*>(d.Graph().GetPlot());
    ASSERT_NE(scatter, nullptr) << CGraphFixture::Kinds(d.Graph());
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    COwnerView view(d.mGraph);
    auto* handler = new zo_CScatterPlotMenuH(view, nullptr, layout, *scatter); // owned by the view
    // Least-squares, median-median, movable, squares, residual, lock, plot value, plot function.
    CMenu menu({41216, 41221, 41220, 41217, 41231, 41229, 41219, 41230});
    bool result = false;
    EXPECT_EQ(menu.Update(*handler, &result), "+++---++") << "no line: squares, residual and lock are off";
    EXPECT_TRUE(result) << "the scatter handler ends the update";
    EXPECT_FALSE(Command(*handler, 41231)) << "no line to choose";

    // The line is switched on in the plot itself, not by a command, so the next update shows that
    // the handler reads its check marks from the plot's state.
    scatter->ToggleMovableLine();
    EXPECT_EQ(menu.Update(*handler), "+++*+++++") << "only the movable line";
    ASSERT_TRUE(Command(*handler, 41231));
    ASSERT_TRUE(layout.HasResidualGraph());
    EXPECT_EQ(menu.Update(*handler), "+++*++*+++") << "the residual plot shows the chosen line";
    ASSERT_TRUE(Command(*handler, 41231)) << "chosen again it removes the residual plot";
    EXPECT_FALSE(layout.HasResidualGraph());

    ASSERT_TRUE(Command(*handler, 41216));
    EXPECT_TRUE(scatter->ShowsLeastSquaresLine());
    // Read in pairs: "+*" least-squares, "+" median-median, "+*" movable, "+" squares, "-"
    // residual, then three plain "+". Squares and lock stay on with two lines, while the residual
    // item needs a single choice.
    EXPECT_EQ(menu.Update(*handler), "+*++*+-+++") << "two lines, none picked: no residual plot";
    EXPECT_FALSE(Command(*handler, 41232));
    // The view owns the handler until it is detached. Only then may the test delete it, otherwise
    // the view would be left with a dangling pointer.
    EXPECT_TRUE(view.DetachHandler(handler));
    delete handler;
}

TEST(GraphMenuHandlers, DescriptiveAndDotPlotItems) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, 0);
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    COwnerView view(d.mGraph);
    auto* desc = new zo_CDescPlotMenuH(view, nullptr, layout);
    ASSERT_NE(desc->GetPlot(), nullptr);
    CMenu menu({41219, 41230, 41220, 41217});
    EXPECT_EQ(menu.Update(*desc), "+-+-") << "one numeric axis: no function; nothing shown: no squares";
    // The handler sets these labels during the update, so Update has to run before Text.
    EXPECT_EQ(menu.Text(41220), "Movable Line");
    EXPECT_EQ(menu.Text(41217), "Show Squares");
    // Here the shown state is told by the changed label and not by a check mark, unlike the
    // scatter items. Showing the value also enables the squares item.
    desc->GetPlot()->ToggleMovableValue();
    EXPECT_EQ(menu.Update(*desc), "+-++");
    EXPECT_EQ(menu.Text(41220), "Hide Movable Line");
    ASSERT_TRUE(Command(*desc, 41219));
    EXPECT_EQ(desc->GetPlot()->GetNewFormulaKind(), zo_kPlottedValueKey);
    // The last update left this item disabled, yet the command is still taken, since Command
    // bypasses the menu. The new formula kind changes from the value key to the function key.
    ASSERT_TRUE(Command(*desc, 41230));
    EXPECT_EQ(desc->GetPlot()->GetNewFormulaKind(), zo_kPlottedFunctionKey);
    EXPECT_TRUE(view.DetachHandler(desc));
    delete desc;

    auto* dots = dynamic_cast<zo_CSimpleDotPlot*>(d.Graph().GetPlot());
    ASSERT_NE(dots, nullptr);
    // This handler lives on the stack and is not given to a view, so it needs no detaching.
    zo_CDotPlotMenuH stack(d.mGraph, dots);
    CMenu stackMenu({41234});
    bool result = false;
    // The plot starts out stacked, hence the check mark. The command toggles it, and the undo
    // entry is named after the direction taken.
    EXPECT_EQ(stackMenu.Update(stack, &result), "+*");
    EXPECT_TRUE(result);
    EXPECT_FALSE(Command(stack, 41233));
    ASSERT_TRUE(Command(stack, 41234));
    EXPECT_EQ(stackMenu.Update(stack), "+");
    EXPECT_EQ(d.UndoText(), "Undo Unstack Dots");
    d.History().Undo();
    // The pointer was taken before the command, so this also relies on undo restoring the same
    // plot object and not replacing it.
    EXPECT_TRUE(dots->IsStacked());
}
