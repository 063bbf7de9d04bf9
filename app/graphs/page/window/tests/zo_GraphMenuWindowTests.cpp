// The Graph menu of a graph in the running program, opened as the first menu, as its update leaves it: the
// remove items follow the attributes the graph shows.
#include "GraphWindowFixture.h"

#include "app/data/collections/zo_CCollection.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

constexpr std::uint32_t kRemoveX = 41222;
constexpr std::uint32_t kRemoveY = 41223;
constexpr std::uint32_t kRemoveLegend = 41224;

class GraphMenuWindow : public CGraphWindowFixture {
protected:
    /// "X Y L" for the remove items the Graph menu shows enabled when it opens, "-" for each grey one.
    std::string RemoveItems() {
        zo_mfc_CMainFrame& frame = *mApp.GetMainFrame();
        QMenu* graphMenu = nullptr;
        for (QAction* action : frame.GetShownMenuBar()->actions())
            if (action->text() == QStringLiteral("&Graph"))
                graphMenu = action->menu();
        if (graphMenu == nullptr)
            return "no Graph menu";
        emit graphMenu->aboutToShow();
        std::string items;
        for (const auto& [id, name] :
             {std::pair{kRemoveX, "X"}, std::pair{kRemoveY, "Y"}, std::pair{kRemoveLegend, "L"}}) {
            const QAction* item = frame.FindItem(id);
            items += std::string(items.empty() ? "" : " ") + (item == nullptr     ? "?"
                                                              : item->isEnabled() ? name
                                                                                  : "-");
        }
        return items;
    }
};

} // namespace

TEST_F(GraphMenuWindow, OpenedFirstTheGraphMenuEnablesTheRemoveItemsOnlyForTheAttributesShown) {
    zo_CCollection& people = *mPeople->GetCollection();
    const zo_CAttributeReference x = coltest::AddNumbers(people, "x", {1, 2, 3});
    const zo_CAttributeReference y = coltest::AddNumbers(people, "y", {4, 5, 6});
    mGraph->GetContent()->SetSourceRef(mPeople->GetComponentReference());
    mView->GetFrames().SetCurrentFrame(mGraph);
    QCoreApplication::processEvents();
    EXPECT_EQ(RemoveItems(), "- - -") << "a graph without attributes";

    Graph().PlaceAttribute(x, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(RemoveItems(), "X - -");
    Graph().PlaceAttribute(y, 1, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(RemoveItems(), "X Y -");
    ASSERT_TRUE(mChild->DoCommand(kRemoveX));
    QCoreApplication::processEvents();
    EXPECT_EQ(RemoveItems(), "- Y -");
}
