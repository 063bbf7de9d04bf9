// The formula editor window through real Qt events: its frame's splits, the key pad, the insert list,
// OK, Cancel, Apply and the close box, and editing a collection's filter in it.
#include "app/formula_editor/zo_CEditFilterHandler.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditView.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/formula_editor/zo_UEditFormulaInWindow.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_win_UHandles.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/mfc/zan_mfc_CTreeView.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/views/zan_CTreeView.h"

#include "framework/ui/controls/zan_CKeyButtonPaneView.h"
#include "platform/zan_win_CInputState.h"
#include "platform/zan_win_UMessages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include "platform/zan_UWindowHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

using namespace zan_test;

namespace {

using ESplit = zo_CFormulaEditFrame::ESplit;

// The static is initialised once in the program's life, so the registrations run a single time
// however many tests call this.
void RegisterOnce() {
    static const bool sRegistered = [] {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        return true;
    }();
    (void)sRegistered;
}

// The splits are static and outlive every frame and window, so a test that depends on them sets
// them first. The values keep the distance the frame maintains: 63 + 152 = 215.
void ResetSplits() {
    zo_CFormulaEditFrame::sFormulaSplit = 63;
    zo_CFormulaEditFrame::sPanelSplit = 215;
}

void Key(QWidget* iWidget, int iKey, const QString& iText = QString(),
         Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
    QApplication::sendEvent(iWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
    QApplication::sendEvent(iWidget, &release);
}

/// Counts the window's 'EDac' and keeps the formula it had each time.
class CAcceptRecorder : public zan_MReceiver {
public:
    // Reads the formula during the notification itself, so each entry is what a listener could see
    // at that moment. Other codes from the window are passed over.
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() != zo_CFormulaEditWindow::kAccepted)
            return;
        auto* window = dynamic_cast<zo_CFormulaEditWindow*>(ioNotification.GetSender());
        ASSERT_NE(window, nullptr);
        zo_CFormula formula;
        window->GetFormula(formula);
        mTexts.push_back(formula.GetText().ToStdString());
    }
    std::vector<std::string> mTexts;
};

// Looks at direct children only and compares the whole shown text. The result is the first match,
// or null.
zan_HTreeItem FindChild(zan_CTreeView& iList, zan_HTreeItem iParent, const std::string& iText) {
    zan_mfc_CTreeView* tree = iList.GetTreeControl();
    for (zan_HTreeItem item = tree->GetFirstChild(iParent); item != nullptr;
         item = tree->GetNextSibling(item))
        if (tree->GetItemText(item).ToStdString() == iText)
            return item;
    return nullptr;
}

/// Double-clicks the item as the user does, on the tree control's own widget.
void DoubleClickItem(zan_CTreeView& iList, zan_HTreeItem iItem) {
    // An item handle is the address of the Qt item, which is why the casts here and below work.
    QTreeWidget* tree = iList.GetTreeControl()->GetTree();
    auto* item = reinterpret_cast<QTreeWidgetItem*>(iItem);
    // A real double click selects the item before it activates it, so the current item is set
    // before the signal is sent.
    tree->setCurrentItem(item);
    emit tree->itemDoubleClicked(item, 0);
}

/// Runs the edit with `iSteps` done from inside the window's own loop.
bool EditInWindow(zo_CFormula& ioFormula, std::function<void(zo_CFormulaEditWindow&)> iSteps,
                  zan_MReceiver* iReceiver = nullptr, bool iModal = true, QWidget* iFrom = nullptr) {
    // Queued before the call below, because that call returns only when the window has closed; the
    // timer then fires inside the window's own loop. The steps must therefore end by closing the
    // window. Closed windows that still exist are skipped.
    QTimer::singleShot(0, [steps = std::move(iSteps)] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget); window && !window->IsClosed())
                steps(*window);
    });
    // True means that the edit was accepted, false that it was cancelled.
    return zo_EditFormulaInWindow(iFrom, zan_CString("Formula"), ioFormula, iReceiver, iModal);
}

std::string Text(const zo_CFormula& iFormula) {
    return iFormula.GetText().ToStdString();
}

/// The text form of the formula typed with the keys.
std::string Typed(const char* iKeys) {
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString(iKeys));
    return Text(formula);
}

} // namespace

// The frame lays out its two splits on creation, on each change of size and on a drag, and stores
// them in its static members, which are read here.
TEST(FormulaEditFrame, SplitsFollowTheFrameHeight) {
    zan_test::TestWindow window;
    struct SCase {
        double height;
        double formula;
        double panel;
    };
    // A frame too low for both keeps the panel split 152 below the formula split's maximum.
    const SCase cases[] = {{277, 63, 215}, {240, 63, 215}, {230, 53, 215}};
    // Ten less height than 240 takes ten off the formula split, from 63 to 53, while the panel
    // split stays at 215.
    for (const SCase& c : cases) {
        ResetSplits();
        zo_CFormulaEditFrame frame(window.GetHandle(), zan_SRect(0, 0, 280, c.height), nullptr);
        frame.FinishCreate();
        EXPECT_EQ(zo_CFormulaEditFrame::sFormulaSplit, c.formula) << c.height;
        EXPECT_EQ(zo_CFormulaEditFrame::sPanelSplit, c.panel) << c.height;
    }

    // Starts again from the normal splits, as the last case above left the formula split at 53.
    ResetSplits();
    zo_CFormulaEditFrame frame(window.GetHandle(), zan_SRect(0, 0, 280, 277), nullptr);
    frame.FinishCreate();
    // The 30 of added height are shared equally: the formula area, the panel and the part below
    // each get 10. The splits move from 63 to 73 and from 215 to 235.
    frame.SetSize(zan_SPoint(280, 307));
    EXPECT_EQ(zo_CFormulaEditFrame::sFormulaSplit, 73);
    EXPECT_EQ(zo_CFormulaEditFrame::sPanelSplit, 235);
    zan_SRect panel;
    frame.GetControlView()->GetFrame(panel);
    // The panel keeps 3 away from each split, which gives 73 + 3 = 76 at the top and 235 - 3 = 232
    // at the bottom.
    EXPECT_EQ(panel.top, 76);
    EXPECT_EQ(panel.bottom, 232);
    // Goes through a smaller size first, so the old splits must come from what was saved for the
    // height 277 and not from reversing the last step.
    frame.SetSize(zan_SPoint(280, 240));
    frame.SetSize(zan_SPoint(280, 277));
    EXPECT_EQ(zo_CFormulaEditFrame::sFormulaSplit, 63) << "back at the saved height, the saved splits";
    EXPECT_EQ(zo_CFormulaEditFrame::sPanelSplit, 215);

    // A dragged split pushes the other one to stay 152 away and is kept within its limits.
    frame.MoveSplit(ESplit::kFormula, 90);
    // The panel split was at 235, nearer than 152 to the new 90, and is pushed down to 90 + 152 =
    // 242.
    EXPECT_EQ(zo_CFormulaEditFrame::sFormulaSplit, 90);
    EXPECT_EQ(zo_CFormulaEditFrame::sPanelSplit, 242);
    frame.MoveSplit(ESplit::kPanel, 190);
    EXPECT_EQ(zo_CFormulaEditFrame::sPanelSplit, 190);
    // Dragged upwards, the panel split pushes in the other direction: 190 - 152 = 38.
    EXPECT_EQ(zo_CFormulaEditFrame::sFormulaSplit, 38);
    // The bars are found from the static splits, now 38 and 190. A point 2 away from either one
    // hits its bar, and the point at 35, which is 3 above the first, no longer does.
    EXPECT_EQ(zo_CFormulaEditFrame::HitSplitBar(zan_SPoint(10, 40)), ESplit::kFormula);
    EXPECT_EQ(zo_CFormulaEditFrame::HitSplitBar(zan_SPoint(10, 188)), ESplit::kPanel);
    EXPECT_EQ(zo_CFormulaEditFrame::HitSplitBar(zan_SPoint(10, 35)), ESplit::kNone);
    // Over a split bar the split cursor, elsewhere the arrow.
    EXPECT_TRUE(frame.AdjustCursorAt(zan_SPoint(100, 39)));
    // The result tells whether the point lies on a bar, but the cursor is set either way, so that
    // leaving a bar brings the arrow back.
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetResourceCursor30981().GetHandle());
    EXPECT_FALSE(frame.AdjustCursorAt(zan_SPoint(100, 20)));
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetArrowCursor().GetHandle());
    ResetSplits();
}

// Registers what formulas need to be evaluated and gives each test the normal splits.
class FormulaEditWindow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOnce();
        ResetSplits();
    }
};

// Collects the ids whose picture cannot be loaded, so one run reports how many there are and not
// just the first.
TEST(FormulaControlView, EveryKeyOfThePadHasItsPicture) {
    std::vector<std::uint32_t> missing;
    // The list begins with all 34 ids, 268 to 298 and three more, and the ones that load are then
    // removed from it.
    for (std::uint32_t id = 268; id <= 298; ++id)
        missing.push_back(id);
    missing.insert(missing.end(), {370, 371, 372});
    std::erase_if(missing, [](std::uint32_t iId) {
        try {
            // A missing resource may show as an invalid icon or as an exception. Both leave the id
            // in the list.
            return zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), iId, 1).IsValid();
        } catch (const zan_XPlatformError&) {
            return false;
        }
    });
    // The text after the check is evaluated only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " key pictures missing, the first " << missing.front();
}

// Types a comparison with the pad's keys alone and evaluates it. The operands are chosen so that
// Ctrl on the middle key turns false into true: 2 = 3 and 2 ≠ 3, 2 > 2 and 2 ≥ 2, 3 < 3 and 3 ≤ 3.
TEST_F(FormulaEditWindow, KeyPadKeysAndTheirControlAlternatives) {
    struct SCase {
        std::vector<std::int32_t> keys;
        std::uint32_t modifiers; // for the middle key
        bool value;
    };
    // 269..277 type the digits 1..9; 292 is =, 294 >, 293 <; Ctrl gives ≠, ≥, ≤.
    const SCase cases[] = {
        {{270, 292, 271}, 0, false}, {{270, 292, 271}, 8, true},  {{270, 294, 270}, 0, false},
        {{270, 294, 270}, 8, true},  {{271, 293, 271}, 0, false}, {{271, 293, 271}, 8, true},
    };
    for (const SCase& c : cases) {
        zo_CFormula formula;
        ASSERT_TRUE(EditInWindow(formula, [&](zo_CFormulaEditWindow& ioWindow) {
            zo_CFormulaControlView* panel = ioWindow.GetFrameView()->GetControlView();
            panel->PressKey(c.keys[0], 0);
            // Ctrl is passed with this key only, so the digits on either side stay plain.
            panel->PressKey(c.keys[1], c.modifiers);
            panel->PressKey(c.keys[2], 0);
            panel->ButtonClicked(zo_CFormulaControlView::kOKButton);
        }));
        zo_CAttributeValue value;
        formula.Evaluate(value, -1);
        // The kind is checked as well as the value, since a comparison must give a boolean and not
        // a number.
        EXPECT_TRUE(value.IsBoolean()) << Text(formula);
        EXPECT_EQ(value.GetBoolean(), c.value) << Text(formula);
    }
}

// Goes through every way of ending an edit and checks three things: the result, the caller's
// formula and what a listener heard.
TEST_F(FormulaEditWindow, OkCloseBoxCancelAndApply) {
    // OK and the close box accept: 'EDac' once and the formula receives the edit; Cancel keeps it.
    for (const bool closeBox : {false, true}) {
        zo_CFormula formula;
        CAcceptRecorder recorder;
        EXPECT_TRUE(EditInWindow(
            formula,
            [closeBox](zo_CFormulaEditWindow& ioWindow) {
                // The key is sent to the window itself and arrives in the edit view without a
                // click on it first.
                Key(&ioWindow, Qt::Key_7, "7");
                if (closeBox)
                    ioWindow.close();
                else
                    ioWindow.GetFrameView()->GetControlView()->ButtonClicked(
                        zo_CFormulaControlView::kOKButton);
            },
            &recorder));
        EXPECT_EQ(Text(formula), Typed("7"));
        // A single entry shows that the notification came once and that the window already held
        // the typed formula when it was sent.
        EXPECT_EQ(recorder.mTexts, std::vector<std::string>{Typed("7")});
    }

    // Starts with content, so that an untouched formula can be told from an emptied one.
    zo_CFormula kept;
    kept.SetFromKeystrokes(zan_CString("5"));
    CAcceptRecorder cancelled;
    EXPECT_FALSE(EditInWindow(
        kept,
        [](zo_CFormulaEditWindow& ioWindow) {
            Key(&ioWindow, Qt::Key_8, "8");
            Key(&ioWindow, Qt::Key_Escape, QString(QChar(0x1B)));
        },
        &cancelled));
    EXPECT_EQ(Text(kept), Typed("5"));
    EXPECT_TRUE(cancelled.mTexts.empty());

    // Without the modal flag Apply broadcasts and stays open; a later Cancel broadcasts nothing.
    zo_CFormula applied;
    CAcceptRecorder recorder;
    // The result is false although the edit was applied twice, because the window was closed with
    // Cancel. The caller of such an edit gets its formulas through the notifications.
    EXPECT_FALSE(EditInWindow(
        applied,
        [](zo_CFormulaEditWindow& ioWindow) {
            Key(&ioWindow, Qt::Key_1, "1");
            // Return acts as Apply here and leaves the window open. The 2 typed next continues the
            // same formula, and so the second entry is 12 and not 2.
            Key(&ioWindow, Qt::Key_Return, "\r");
            EXPECT_FALSE(ioWindow.IsClosed());
            Key(&ioWindow, Qt::Key_2, "2");
            ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kApplyButton);
            ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kCancelButton);
        },
        &recorder, false));
    EXPECT_EQ(recorder.mTexts, (std::vector<std::string>{Typed("1"), Typed("12")}));

    // With it Apply (Return) is OK.
    zo_CFormula modal;
    EXPECT_TRUE(EditInWindow(modal, [](zo_CFormulaEditWindow& ioWindow) {
        Key(&ioWindow, Qt::Key_4, "4");
        Key(&ioWindow, Qt::Key_Return, "\r");
    }));
    EXPECT_EQ(Text(modal), Typed("4"));
}

// Checks the state of the owner around an edit, the least size of the window, and that the next
// window opens with the last one's size.
TEST_F(FormulaEditWindow, OwnerDisabledWhileOpenAndTheLastRectangleReused) {
    QWidget owner;
    owner.resize(500, 400);
    owner.show();
    zo_CFormula formula;
    // Set by the steps in the first window and read in the second one, so it has to live outside
    // both.
    QRect moved;
    EXPECT_TRUE(EditInWindow(
        formula,
        [&](zo_CFormulaEditWindow& ioWindow) {
            EXPECT_FALSE(owner.isEnabled());
            EXPECT_EQ(zo_CFormulaEditWindow::CountOpenWindows(), 1);
            EXPECT_GE(ioWindow.width(), zo_CFormulaEditWindow::kMinimumWidth);
            // A size below the minimum is raised to it in both directions.
            ioWindow.resize(200, 200);
            EXPECT_EQ(ioWindow.width(), zo_CFormulaEditWindow::kMinimumWidth) << "no smaller than 280 by 277";
            EXPECT_EQ(ioWindow.height(), zo_CFormulaEditWindow::kMinimumHeight);
            // Larger than the minimum both ways, so the rectangle is taken as given. It is read
            // back from the window in case the platform adjusts it.
            ioWindow.setGeometry(40, 50, 320, 300);
            moved = ioWindow.geometry();
            ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
        },
        nullptr, true, &owner));
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(zo_CFormulaEditWindow::CountOpenWindows(), 0);
    EXPECT_TRUE(EditInWindow(formula, [&](zo_CFormulaEditWindow& ioWindow) {
        // The second window gets no size from the test, so it can only have taken it from the
        // first one.
        EXPECT_EQ(ioWindow.size(), moved.size());
        ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
    }));
}

// Two windows have to be disabled here, the component's own one and the top-level window that owns
// it, and the edit has to end well even when the first of them is gone.
TEST_F(FormulaEditWindow, FromAWindowOfItsOwnTheTopLevelWindowIsDisabledTooAndTheOwnerMayGo) {
    // A component's own window, owned by the application's top-level window as View in Window makes it.
    QWidget top;
    top.resize(500, 400);
    top.show();
    // Made with new because the test deletes it in the middle of the edit.
    auto* own = new QWidget(nullptr, Qt::Tool);
    own->resize(300, 200);
    zan_SetWindowOwner(*own, &top);
    own->show();
    // Checks the arrangement itself first, as the rest of the test means nothing without this
    // ownership.
    ASSERT_EQ(zan_GetTopLevelOwner(own), &top);
    zo_CFormula formula;
    EXPECT_TRUE(EditInWindow(
        formula,
        [&](zo_CFormulaEditWindow& ioWindow) {
            EXPECT_FALSE(own->isEnabled());
            EXPECT_FALSE(top.isEnabled()) << "whose menus could delete the component being edited";
            // The component deleted meanwhile takes its window with it; the edit still closes cleanly.
            QTimer::singleShot(0, [&] {
                // Runs from the edit's loop after the steps have returned. The owner disappears
                // while still disabled, so closing the window must enable top again without
                // touching the deleted one.
                delete own;
                ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
            });
        },
        nullptr, true, own));
    EXPECT_TRUE(top.isEnabled());
}

// A request to quit ends the window's loop with neither OK nor Cancel pressed. It has to count as
// Cancel: the caller's 5 stays and the owner is enabled again.
TEST_F(FormulaEditWindow, QuitEndsTheEditAsCancelled) {
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString("5"));
    QWidget owner;
    owner.show();
    EXPECT_FALSE(EditInWindow(
        formula,
        [](zo_CFormulaEditWindow& ioWindow) {
            Key(&ioWindow, Qt::Key_9, "9");
            QCoreApplication::exit(0);
        },
        nullptr, true, &owner));
    EXPECT_EQ(Text(formula), Typed("5"));
    EXPECT_TRUE(owner.isEnabled());
    // The application's own loop clears the quit request, which would end every later loop at once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    (void)QApplication::exec();
}

namespace {

/// The item at the path of texts from the top level, or null.
zan_HTreeItem FindPath(zan_CTreeView& iList, std::initializer_list<const char*> iPath) {
    // A null item stands for the level above the top-level items, and so the first text is looked
    // up among those and each later one among the children of the item found before.
    zan_HTreeItem item = nullptr;
    QTreeWidget* tree = iList.GetTreeControl()->GetTree();
    for (const char* text : iPath) {
        if (item == nullptr) {
            for (int i = 0; i < tree->topLevelItemCount() && item == nullptr; ++i)
                if (tree->topLevelItem(i)->text(0).toStdString() == text)
                    item = reinterpret_cast<zan_HTreeItem>(tree->topLevelItem(i));
        } else {
            item = FindChild(iList, item, text);
        }
        // Stopping here is needed, as a null item would make the next text start again at the top
        // level and perhaps find an unrelated item.
        if (item == nullptr)
            return nullptr;
    }
    return item;
}

// The texts in the order shown. A null parent gives the top-level items, which come from the Qt
// tree directly.
std::vector<std::string> Children(zan_CTreeView& iList, zan_HTreeItem iParent) {
    std::vector<std::string> texts;
    zan_mfc_CTreeView* tree = iList.GetTreeControl();
    if (iParent == nullptr) {
        for (int i = 0; i < tree->GetTree()->topLevelItemCount(); ++i)
            texts.push_back(tree->GetTree()->topLevelItem(i)->text(0).toStdString());
        return texts;
    }
    for (zan_HTreeItem item = tree->GetFirstChild(iParent); item != nullptr;
         item = tree->GetNextSibling(item))
        texts.push_back(tree->GetItemText(item).ToStdString());
    return texts;
}

} // namespace

// Checks the groups of the insert list, the help shown for a selected item, and what double clicks
// put into the formula.
TEST_F(FormulaEditWindow, InsertListGroupsHelpAndDoubleClicks) {
    zo_CCollection collection(0);
    zo_CAttributeReference reference;
    collection.AddAttribute(reference, zan_CString("height"), 0);
    // An attribute with this flag must not appear in the list. The next one shares its name with
    // an operator, to see which of the two a double click inserts.
    collection.AddAttribute(reference, zan_CString("kept"), zo_CAttribute::kAttrKeepLast);
    collection.AddAttribute(reference, zan_CString("and"), 0);
    collection.AddAttribute(reference, zan_CString("age"), 0);
    // Belongs to the collection itself and not to its cases, but is listed together with the
    // others.
    collection.ObtainThing()->AddAttribute(reference, zan_CString("measure"), 0);
    zo_CCaseDataNamespace space(0, &collection);
    zo_CFormula formula;
    // The window takes the attributes for its list from the formula's namespace. The namespace and
    // the collection are declared before the formula and so outlive it.
    formula.SetNamespace(&space, false);
    std::vector<std::string> shown;
    ASSERT_TRUE(EditInWindow(formula, [&](zo_CFormulaEditWindow& ioWindow) {
        zo_CFormulaControlView* panel = ioWindow.GetFrameView()->GetControlView();
        // Presses OK when the steps are left in any way, also by a failed ASSERT, which returns
        // early. Otherwise the window would stay open and the edit would not return.
        struct SPressOk {
            zo_CFormulaControlView* panel;
            ~SPressOk() { panel->ButtonClicked(zo_CFormulaControlView::kOKButton); }
        } pressOk{panel};
        zan_CTreeView& list = *panel->GetList();
        EXPECT_EQ(
            Children(list, nullptr),
            (std::vector<std::string>{"Attributes", "Functions", "Global Values", "Icon Names", "Special"}));
        EXPECT_EQ(Children(list, panel->GetFunctionsItem()),
                  (std::vector<std::string>{"Arithmetic", "Conditional", "Distributions", "Logical",
                                            "Random numbers", "Statistical", "Text", "Trigonometric"}));
        EXPECT_EQ(Children(list, panel->GetSpecialItem()),
                  (std::vector<std::string>{"caseIndex", "false", "pi", "true"}));
        EXPECT_EQ(Children(list, panel->GetAttributesItem()),
                  (std::vector<std::string>{"age", "and", "height", "measure"}))
            << "sorted, the collection's own attributes too, keep-last ones hidden";
        EXPECT_TRUE(Children(list, panel->GetGlobalValuesItem()).empty())
            << "a document without global values";
        // A function is looked up by name and not compared in a full list, so new functions do not
        // break the test.
        const std::vector<std::string> trigonometric =
            Children(list, FindPath(list, {"Functions", "Trigonometric"}));
        EXPECT_NE(std::find(trigonometric.begin(), trigonometric.end(), "sin"), trigonometric.end());
        ASSERT_NE(FindPath(list, {"Functions", "Distributions", "Normal"}), nullptr);

        QTreeWidget* tree = list.GetTreeControl()->GetTree();
        // The ASSERT shows that the tree has become the window's focus widget. The focus event
        // sent by hand then lets it give the focus back, so that keys go on reaching the formula.
        tree->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(ioWindow.focusWidget(), tree);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(tree, &focusIn);
        EXPECT_EQ(ioWindow.focusWidget(), &ioWindow)
            << "a click in the list gives the focus back to the window";
        // Selecting an item puts its help into the message line. The texts are collected here and
        // compared after the window has closed.
        const auto help = [&](zan_HTreeItem iItem) {
            tree->setCurrentItem(reinterpret_cast<QTreeWidgetItem*>(iItem));
            shown.push_back(
                ioWindow.GetFrameView()->GetMessageLine()->GetTextShape().GetText().ToStdString());
        };
        help(FindPath(list, {"Functions", "Distributions"}));
        help(FindPath(list, {"Special", "pi"}));
        help(FindPath(list, {"Attributes", "age"}));
        help(FindPath(list, {"Functions", "Trigonometric", "sin"}));

        zan_HTreeItem mean = FindPath(list, {"Functions", "Statistical", "One Attribute", "mean"});
        ASSERT_NE(mean, nullptr);
        for (zan_HTreeItem group :
             {panel->GetSpecialItem(), FindPath(list, {"Functions", "Statistical"}),
              FindPath(list, {"Functions", "Statistical", "One Attribute"}), panel->GetGlobalValuesItem()})
            DoubleClickItem(list, group); // groups, also an empty one, insert nothing
        // Builds the formula step by step: mean opens with the caret between its parentheses, age
        // fills them, and the operator and height follow.
        DoubleClickItem(list, mean);
        DoubleClickItem(list, FindPath(list, {"Attributes", "age"}));
        // Moves the caret out behind the closing parenthesis. Without it the operator and height
        // would become part of the argument.
        Key(&ioWindow, Qt::Key_Right, QString());
        DoubleClickItem(list, FindPath(list, {"Attributes", "and"})); // the operator, not the name
        DoubleClickItem(list, FindPath(list, {"Attributes", "height"}));
    }));
    // Fatal because the four texts are indexed next; steps that ended early would have left fewer.
    ASSERT_EQ(shown.size(), 4u);
    // A search backwards from position 0 can match only at the start, so this compares the
    // beginning of the help text and leaves its wording free after that.
    EXPECT_EQ(shown[0].rfind("Distribution functions compute", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1].rfind("\"pi\" is the ratio", 0), 0u) << shown[1];
    EXPECT_EQ(shown[2], "") << "an attribute has no help";
    EXPECT_EQ(shown[3].rfind("sin returns the sin", 0), 0u) << shown[3];
    EXPECT_EQ(Text(formula), Typed("mean(age)&height")) << Text(formula);
}

namespace {

// The least a command needs from a document: an undo history. The history is emptied in the
// destructor's body, while the member itself still exists.
class CDocument : public zan_MCommandOwner {
public:
    ~CDocument() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

} // namespace

// Follows a filter from the menu command on its bar through the edit window to the cases it lets
// pass, and back again with Undo.
TEST_F(FormulaEditWindow, FilterTypedWithKeysAndTheListFromTheFilterBar) {
    zo_CCollection collection(0);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.AppendCases(6);
    // The six cases get the values 1 to 6.
    for (int32_t i = 0; i < 6; ++i) {
        zo_CAttributeValue value;
        value.SetDouble(i + 1);
        collection.SetCaseValue(i, x, value);
    }
    zo_CCaseDataFilter filter;
    filter.SetSource(&collection);
    // Declared outside the block, so the window and its views are gone before the document and the
    // filter they refer to.
    CDocument document;
    {
        TestWindow window;
        window.show();
        TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 400, 300));
        // Stands between the bar and the frame so that the filter's change, made from the bar,
        // finds the document and goes into its undo history.
        auto* host = new OwnerView(&frame, zan_SRect(0, 0, 400, 300), &document);
        auto* bar = new zo_CFormulaBarView(host, zan_SRect(0, 280, 400, 300), zo_CFormulaBarView::kViewId,
                                           filter.GetFilterFormula(), false, true);
        bar->AttachHandler(new zo_CEditFilterHandler(*bar, &filter));

        std::string help;
        // Queued before the menu command is offered, as that call opens the edit window and
        // returns only after it has closed.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(widget);
                if (editor == nullptr || editor->IsClosed())
                    continue;
                EXPECT_FALSE(window.isEnabled());
                zo_CFormulaControlView* panel = editor->GetFrameView()->GetControlView();
                zan_CTreeView& list = *panel->GetList();
                // Names in the list come from the collection that is the filter's source.
                zan_HTreeItem item = FindChild(list, panel->GetAttributesItem(), "x");
                ASSERT_NE(item, nullptr) << "the filter's attributes are in the list";
                DoubleClickItem(list, panel->GetAttributesItem()); // a group inserts nothing
                DoubleClickItem(list, item);
                Key(editor, Qt::Key_Greater, ">", Qt::ShiftModifier);
                Key(editor, Qt::Key_3, "3");
                zo_CFormula shown;
                // The window's formula is read before OK, so a wrong key or list entry shows up
                // here and not only in the filter's result.
                editor->GetFormula(shown);
                EXPECT_EQ(Text(shown), Typed("x>3"));
                panel->ButtonClicked(zo_CFormulaControlView::kOKButton);
            }
        });
        zan_CMenuEvent event(zan_kEventMenuCommand,
                             MakeMessage(window.GetHandle(), zan_win_UMessages::kCommand,
                                         zo_CEditFilterHandler::kEditFormula, 0),
                             window.GetHandle());
        // By the time this returns, the edit is over and the new filter is in force.
        ASSERT_TRUE(zan_MEventHandler::OfferMenuCommand(bar, event));
        EXPECT_TRUE(window.isEnabled());
        std::string passing;
        for (int32_t i = 0; i < 6; ++i)
            passing += filter.IsSourceCasePassing(i) ? '1' : '0';
        // With x > 3 the values 1, 2 and 3 fail and 4, 5 and 6 pass.
        EXPECT_EQ(passing, "000111");
        zan_CString undo;
        zan_CString redo;
        document.mHistory.GetMenuTexts(undo, redo);
        EXPECT_EQ(undo.ToStdString(), "&Undo Filter Change");
        document.mHistory.Undo();
        passing.clear();
        for (int32_t i = 0; i < 6; ++i)
            passing += filter.IsSourceCasePassing(i) ? '1' : '0';
        // Undo brings the empty filter back, and an empty filter lets every case pass.
        EXPECT_EQ(passing, "111111");
    }
    // Takes the filter off the collection while both still exist.
    filter.SetSource(nullptr);
}

// Undo and redo by keys, with the formula read in between to see the undone state.
TEST_F(FormulaEditWindow, ControlZAndControlRUndoAndRedoInEveryWindow) {
    // Two windows in a row: an earlier window must not leave the next one without an undo state. A run of
    // typing is one undo step.
    for (int round = 0; round < 2; ++round) {
        zo_CFormula formula;
        std::string undone;
        EXPECT_TRUE(EditInWindow(formula, [&](zo_CFormulaEditWindow& ioWindow) {
            Key(&ioWindow, Qt::Key_1, "1");
            Key(&ioWindow, Qt::Key_2, "2");
            // With Ctrl held, a keyboard delivers a control character as the text: 0x1A for Z, the
            // 26th letter, and 0x12 for R, the 18th. The events here do the same.
            Key(&ioWindow, Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
            zo_CFormula shown;
            ioWindow.GetFormula(shown);
            undone = Text(shown);
            Key(&ioWindow, Qt::Key_R, QString(QChar(0x12)), Qt::ControlModifier);
            ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
        }));
        // The two digits are one step, so a single undo empties the formula and does not stop at
        // 1.
        EXPECT_EQ(undone, "") << "round " << round;
        EXPECT_EQ(Text(formula), Typed("12")) << "round " << round;
    }
}

// Compares pictures of the key pad without Ctrl, with it and after its release, and then drags a
// split bar with the mouse.
TEST_F(FormulaEditWindow, ControlRedrawsTheKeyPadAndASplitBarFollowsAMouseDrag) {
    zan_win_CInputState::Get().PrivSet(0, 0, {}); // no key held from an earlier test
    zo_CFormula formula;
    QImage plain;
    QImage held;
    QImage released;
    double formulaSplit = 0.0;
    double panelSplit = 0.0;
    (void)EditInWindow(formula, [&](zo_CFormulaEditWindow& ioWindow) {
        QWidget& window = ioWindow;
        // Only the key pad is compared: the caret may blink elsewhere between the pictures.
        zan_SRect pad;
        // In window coordinates, because the picture is taken from the window.
        ioWindow.GetFrameView()->GetControlView()->GetKeyPad()->GetFrameInWindow(pad);
        const QRect padRect(static_cast<int>(pad.left), static_cast<int>(pad.top), static_cast<int>(pad.Width()),
                            static_cast<int>(pad.Height()));
        // Waiting repaints are carried out first, so the picture shows the state after the last
        // event.
        const auto grabPad = [&] {
            QCoreApplication::processEvents();
            return window.grab(padRect).toImage();
        };
        plain = grabPad();
        // Ctrl down shows the alternative pictures (≥, ≤, ≠ and the comma's); Ctrl up the plain ones again.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QApplication::sendEvent(&window, &down);
        // The key event and the shared input state both say that Ctrl is held by the time the pad
        // is drawn. The release below undoes both in the same way.
        zan_win_CInputState::Get().PrivSetModifiers(zan_win_CInputState::kControl);
        held = grabPad();
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
        zan_win_CInputState::Get().PrivSetModifiers(0);
        released = grabPad();

        // The formula split bar pressed and dragged 20 down by the mouse.
        const QPoint from(100, static_cast<int>(zo_CFormulaEditFrame::sFormulaSplit));
        const QPoint to = from + QPoint(0, 20);
        // iHeld is the set of buttons down after the event, which is none for the release.
        const auto mouse = [&window](QEvent::Type iType, QPoint iAt, Qt::MouseButtons iHeld) {
            QMouseEvent event(iType, QPointF(iAt), QPointF(window.mapToGlobal(iAt)), Qt::LeftButton, iHeld,
                              Qt::NoModifier);
            QApplication::sendEvent(&window, &event);
        };
        // The moves and the release are queued before the press is sent, because the press starts
        // a drag that runs until the button is up and takes its events from the queue.
        for (const QPoint at : {from + QPoint(0, 10), to, to})
            QTimer::singleShot(0, &window, [=] { mouse(QEvent::MouseMove, at, Qt::LeftButton); });
        QTimer::singleShot(0, &window, [=] { mouse(QEvent::MouseButtonRelease, to, Qt::NoButton); });
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Read before the window closes and compared after the steps are done.
        formulaSplit = zo_CFormulaEditFrame::sFormulaSplit;
        panelSplit = zo_CFormulaEditFrame::sPanelSplit;
        ioWindow.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kCancelButton);
    });
    // If the steps had not run, all three pictures would be null and equal to each other, and the
    // comparison after the release would mean nothing.
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(held, plain) << "Ctrl changes the key pictures";
    EXPECT_EQ(released, plain) << "and its release puts them back";
    // The split follows the mouse by its full 20, from 63 to 83, and pushes the panel split from
    // 215 to 83 + 152 = 235.
    EXPECT_EQ(formulaSplit, 63 + 20);
    EXPECT_EQ(panelSplit, 63 + 20 + 152) << "the panel split keeps 152 below";
    // The splits and the input state are shared by all tests in the program and are put back here.
    ResetSplits();
    zan_win_CInputState::Get().PrivSet(0, 0, {});
}

// Opens the window once with the normal text size and once with a larger one. The normal layout is
// checked against fixed numbers, the larger one by what has to fit and by comparison with the
// normal.
TEST_F(FormulaEditWindow, LaidOutForTheButtonFontInUse) {
    // What the Large Fonts preference changes: the default styles and the buttons' standard style.
    const auto setTextSize = [](double iSize) {
        zan_GetDefaultTextStyles().SetSize(iSize);
        zan_GetStandardTextStyles()[0].SetSize(iSize);
        zan_GetStandardTextStyles()[2].SetSize(iSize);
    };
    // All frames are taken in window coordinates, so views with different parents can be compared.
    const auto frameOf = [](const zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrameInWindow(frame);
        return frame;
    };
    // The order matters: the frames are collected in it and compared with the expected rectangles
    // by position.
    const std::uint32_t buttons[] = {zo_CFormulaControlView::kCancelButton,
                                     zo_CFormulaControlView::kApplyButton, zo_CFormulaControlView::kOKButton};
    double normalEditHeight = 0;
    // The normal size comes first because its edit height is the measure for the larger one.
    for (const double size : {14.0, 18.0}) {
        SCOPED_TRACE(size);
        setTextSize(size);
        // Makes each round open like the first window of the program. Otherwise the second would
        // take over the rectangle left by the first.
        zo_CFormulaEditWindow::sFirstOpen = true;
        zo_CFormulaEditWindow::sWindowRect = zan_SRect(0, 0, 280, 277);
        ResetSplits();
        zo_CFormula formula;
        EXPECT_TRUE(EditInWindow(formula, [&](zo_CFormulaEditWindow& ioWindow) {
            zo_CFormulaControlView* panel = ioWindow.GetFrameView()->GetControlView();
            std::vector<zan_SRect> frames;
            for (const std::uint32_t id : buttons) {
                const zan_CTextButtonView* button = panel->GetButton(id);
                const zan_SRect frame = frameOf(button);
                frames.push_back(frame);
                const zan_SPoint title = zan_MeasureTextOnScreen(button->GetTitle(), button->GetTextStyle());
                if (size > 14.0) {
                    // A little room on each side, where the normal font leaves a pixel.
                    EXPECT_LE(title.h + 4, frame.right - frame.left) << button->GetTitle().ToStdString();
                    EXPECT_LE(title.v, frame.bottom - frame.top) << button->GetTitle().ToStdString();
                }
            }
            const zan_SRect edit = frameOf(ioWindow.GetFrameView()->GetFormulaView());
            // A fraction with a square root in it, typed, shows whole in the edit area.
            Key(&ioWindow, Qt::Key_2, "2");
            Key(&ioWindow, Qt::Key_Slash, "/");
            // The pad's square root key, as the check for "sqrt" below confirms. The formula
            // becomes 2 over the root of 3.
            panel->PressKey(285, 0);
            Key(&ioWindow, Qt::Key_3, "3");
            zo_CFormula tall;
            ioWindow.GetFormula(tall);
            zan_SPoint tallSize;
            zo_MeasureFormula(tallSize, tall);
            EXPECT_NE(Text(tall).find("sqrt"), std::string::npos) << Text(tall);
            // Measured on its own, the formula must fit into the edit area with 2 to spare.
            EXPECT_LE(tallSize.v, edit.bottom - edit.top - 2);
            const QSize least = ioWindow.minimumSize();
            if (size == 14.0) {
                EXPECT_EQ(ioWindow.size(), QSize(280, 277));
                EXPECT_EQ(least, QSize(280, 277));
                // The normal layout, in window coordinates: Cancel, Apply, OK, then the edit view.
                const zan_SRect expected[] = {{131, 192, 173.353, 210},
                                              {177.588, 192, 224.176, 210},
                                              {228.412, 192, 270.765, 210},
                                              {1, 1, 279, 60}};
                // The edit view's frame goes in as the fourth, matching the last expected
                // rectangle.
                frames.push_back(edit);
                for (std::size_t i = 0; i < frames.size(); ++i) {
                    // The buttons lie at fractional positions, which are given to three places
                    // only, hence the tolerance.
                    EXPECT_NEAR(frames[i].left, expected[i].left, 0.001) << i;
                    EXPECT_NEAR(frames[i].top, expected[i].top, 0.001) << i;
                    EXPECT_NEAR(frames[i].right, expected[i].right, 0.001) << i;
                    EXPECT_NEAR(frames[i].bottom, expected[i].bottom, 0.001) << i;
                }
                normalEditHeight = edit.bottom - edit.top;
            } else {
                // The first window opens at its grown minimum, and the edit area takes a share of it.
                EXPECT_GT(least.width(), 280);
                EXPECT_GT(least.height(), 277);
                EXPECT_EQ(ioWindow.size(), least);
                // The normal edit area is 60 - 1 = 59 high, so the larger one must exceed 79.
                EXPECT_GT(edit.bottom - edit.top, normalEditHeight + 20);
                // The grown minimum also holds against a later resize, not only when the window
                // opens.
                ioWindow.resize(200, 200);
                EXPECT_EQ(ioWindow.size(), least);
            }
            panel->ButtonClicked(zo_CFormulaControlView::kOKButton);
        }));
    }
    // Puts back the normal text size, the first-open state and the rectangle, all of which are
    // shared with other tests.
    setTextSize(14.0);
    zo_CFormulaEditWindow::sFirstOpen = true;
    zo_CFormulaEditWindow::sWindowRect = zan_SRect(0, 0, 280, 277);
    ResetSplits();
}
