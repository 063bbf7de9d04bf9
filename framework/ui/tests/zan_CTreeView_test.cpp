// Tests of the tree view over a toolkit tree, and of the tooltips of a view's rectangles.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/mfc/zan_mfc_CTreeView.h"
#include "framework/ui/mfc/zan_win_CToolTips.h"
#include "framework/ui/views/zan_CTreeView.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

using namespace zan_test;

namespace {

// Keeps the codes in the order they arrive, so comparing the whole vector checks the order of the
// notifications and also that no extra one came.
class Codes : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    std::vector<std::uint32_t> mCodes;
};

// Raises the caller's counter when built and lowers it when destroyed, which makes ownership
// visible from outside. The counter must outlive the object, because the destructor writes to it.
class Counted : public zan_NTreeView::MUserObject {
public:
    explicit Counted(int& ioAlive) : mAlive(&ioAlive) { ++*mAlive; }
    ~Counted() override { --*mAlive; }
    int* mAlive;
};

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
};

// Puts a space after each text, the last one included, so an expected string must end in a space
// as well.
std::string Walk(zan_mfc_CTreeView& iControl) {
    struct Collect : zan_NTreeView::CDoForEachItemFunc {
        zan_mfc_CTreeView* control;
        std::string out;
        void Do(zan_HTreeItem iItem) override { out += control->GetItemText(iItem).ToStdString() + " "; }
    } collect;
    // Has to be set before the walk starts, since Do reads the item texts through this pointer.
    collect.control = &iControl;
    iControl.ForEachItem(collect);
    return collect.out;
}

} // namespace

// Both levels are inserted out of order: Statistics before Arithmetic, sum before mean before
// count, sqrt before abs. A sort that stopped at the top level would leave the children as
// inserted and fail the comparison.
TEST_F(TreeTest, SortAllSortsEveryLevelAndTheWalkVisitsParentsBeforeChildren) {
    auto* view = new zan_CTreeView(mFrame, zan_SRect(10, 10, 210, 160), zan_STextStyle(), 0x74726565);
    zan_HTreeItem stats = view->InsertItem(zan_CString("Statistics"), nullptr);
    zan_HTreeItem arith = view->InsertItem(zan_CString("Arithmetic"), nullptr);
    for (const char* name : {"sum", "mean", "count"}) {
        view->InsertItem(zan_CString(name), stats);
    }
    view->InsertItem(zan_CString("sqrt"), arith);
    view->InsertItem(zan_CString("abs"), arith);
    view->SortAll();
    EXPECT_EQ(Walk(*view->GetTreeControl()), "Arithmetic abs sqrt Statistics count mean sum ");
    // The handle taken before the sort still names the same item afterwards, and its first child
    // leads back to it.
    EXPECT_EQ(view->GetParentItem(view->GetTreeControl()->GetFirstChild(stats)), stats);

    // The control sits one unit inside the view's frame and follows it.
    const QRect host = view->GetTreeControl()->GetTree()->parentWidget()->geometry();
    // QRect takes a position and a size. The view spans 10..210 by 10..160, which is 200 by 150;
    // one unit off each side gives position 11, 11 and size 198 by 148.
    EXPECT_EQ(host, QRect(11, 11, 198, 148));
    view->SetOrigin(zan_SPoint(20, 30));
    EXPECT_EQ(view->GetTreeControl()->GetTree()->parentWidget()->geometry().topLeft(), QPoint(21, 31));
}

TEST_F(TreeTest, UserObjectsAreOwnedAndReplacedSelectionAndClicksAreRelayed) {
    int alive = 0;
    {
        // Held by a unique_ptr, so the test can destroy the view itself while the frame still
        // exists.
        auto view = std::make_unique<zan_CTreeView>(mFrame, zan_SRect(10, 10, 210, 160), zan_STextStyle(), 0);
        Codes codes;
        for (std::uint32_t code :
             {zan_kTreeClicked, zan_kTreeDoubleClicked, zan_kTreeGotFocus, zan_kTreeSelectionChanged}) {
            codes.ListenTo(view.get(), code);
        }
        // 300 characters do not fit a length held in one byte; the length check below shows that
        // the text comes back whole.
        zan_HTreeItem item = view->InsertItem(zan_CString(std::string(300, 'x')), nullptr);
        view->InsertItem(zan_CString("child"), item);
        auto* first = new Counted(alive);
        view->SetItemUserObject(item, first);
        EXPECT_EQ(view->GetItemUserObject(item), first);
        // The new object is built before the call, so the count is briefly 2 and falls back to 1
        // when the old one is deleted. From here on the pointer in first must not be used.
        view->SetItemUserObject(item, new Counted(alive));
        EXPECT_EQ(alive, 1) << "the replaced object is deleted at once";

        zan_CString text;
        // No item is current yet, so there is no text to give and the call reports false.
        EXPECT_FALSE(view->GetSelectedText(text));
        QTreeWidget* tree = view->GetTreeControl()->GetTree();
        tree->setCurrentItem(tree->topLevelItem(0));
        // Selecting from code sends the selection code once and no click code, although the
        // receiver listens for all four.
        EXPECT_EQ(codes.mCodes, std::vector<std::uint32_t>{zan_kTreeSelectionChanged});
        EXPECT_TRUE(view->GetSelectedText(text));
        EXPECT_EQ(text.GetLength(), 300);
        EXPECT_TRUE(view->SelectedItemHasChildren());
        codes.mCodes.clear();
        // Emitting the signals directly stands for the mouse and leaves the selection as it is, so
        // just the two click codes are expected after the clear.
        emit tree->itemClicked(tree->topLevelItem(0), 0);
        emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
        EXPECT_EQ(codes.mCodes, (std::vector<std::uint32_t>{zan_kTreeClicked, zan_kTreeDoubleClicked}));
        // Destroys the view while the receiver is still listening to it; at the end of the block
        // the receiver would go first.
        view.reset();
    }
    EXPECT_EQ(alive, 0) << "destroying the view deletes the remaining objects";
}

TEST_F(TreeTest, ToolTipsNumberTheirToolsAndShowTheTextUnderThePointer) {
    auto* view = new RecordingView(mFrame, zan_SRect(50, 40, 350, 80));
    zan_win_CToolTips tips(view);
    for (int i = 0; i < 10; ++i) {
        tips.AddTool(zan_SRect(i * 24.0, 0, i * 24.0 + 24.0, 24), zan_CString::LoadListItem(519, i));
    }
    EXPECT_EQ(tips.GetTools().size(), 10u);
    // Tools are given in the view's coordinates, but the point is in the window's. The view starts
    // at 50, 40, so 51, 41 is 1, 1 inside it and hits tool 0; 267, 41 is 217, 1 and hits tool 9,
    // which spans 216..240.
    EXPECT_EQ(tips.ToolAt(zan_win_SIntPoint{51, 41}), 0);
    EXPECT_EQ(tips.ToolAt(zan_win_SIntPoint{50 + 9 * 24 + 1, 41}), 9);
    EXPECT_EQ(tips.ToolAt(zan_win_SIntPoint{10, 10}), -1);
    EXPECT_EQ(tips.GetTools()[9].text, zan_CString("New Hypothesis Test"));

    tips.AddTool(zan_SRect(0, 30, 24, 40), zan_CString("Cut & Paste"));
    // The point 55, 75 is 5, 35 in the view, inside the tool just added at 30..40 and below the
    // first ten, which end at 24.
    QHelpEvent help(QEvent::ToolTip, QPoint(55, 75), mWindow->mapToGlobal(QPoint(55, 75)));
    QApplication::sendEvent(mWindow.get(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText("Cut & Paste")) << "shown as plain text";
    // Qt keeps one tooltip for the whole application, so it is hidden here before other tests run.
    QToolTip::hideText();
}
