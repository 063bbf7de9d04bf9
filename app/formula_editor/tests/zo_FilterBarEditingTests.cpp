// Editing a collection's filter in a formula bar through real Qt events: typing, accepting, the change
// command and its undo.
#include "app/formula_editor/zo_CEditFilterHandler.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaEditView.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/tests/zan_UiTestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <string>

using namespace zan_test;

namespace {

class CDocument : public zan_MCommandOwner {
public:
    ~CDocument() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/// What a filtered frame does for its bar: it shows the filter in force after every change.
class CBarHost : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // mBar is null before SetUp has made the bar and again once TearDown starts; changes to
        // the filter are then ignored.
        if (ioNotification.GetCode() == zo_kFilterChanged && mBar)
            mBar->SetFormula(mFilter->GetFilterFormula());
    }
    zo_CFormulaBarView* mBar = nullptr;
    zo_CCaseDataFilter* mFilter = nullptr;
};

// Sets up six cases with x from 1 to 6, a filter on them and a formula bar in a real window.
// Commands go from the bar's handler to the document's history, and mHost carries the filter back
// to the bar after a change.
class FilterBarEditing : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool sRegistered = [] {
            zo_RegisterDataModel();
            zo_RegisterFormulaLanguage();
            return true;
        }();
        (void)sRegistered;
        mCollection = std::make_unique<zo_CCollection>(0);
        zo_CAttributeReference x;
        mCollection->AddAttribute(x, zan_CString("x"), 0);
        mCollection->AppendCases(6);
        for (int32_t i = 0; i < 6; ++i) {
            zo_CAttributeValue value;
            value.SetDouble(i + 1);
            mCollection->SetCaseValue(i, x, value);
        }
        mFilter.SetSource(mCollection.get());

        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        TestFrame& frame = mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        auto* host = new OwnerView(&frame, zan_SRect(0, 0, 400, 300), &mDocument);
        mBar = new zo_CFormulaBarView(host, zan_SRect(0, 280, 400, 300), zo_CFormulaBarView::kViewId,
                                      mFilter.GetFilterFormula(), false, true);
        mBar->SetCaption(zan_CString("<new filter>"));
        // The handler has to be attached before a command is offered, since Command and EditFilter
        // both start from the bar.
        mBar->AttachHandler(new zo_CEditFilterHandler(*mBar, &mFilter));
        mHost.mBar = mBar;
        mHost.mFilter = &mFilter;
        // Listening starts after both pointers are set, because ReceiveNotification uses mFilter
        // without testing it.
        mHost.ListenTo(&mFilter, zo_kFilterChanged);
        // A second view that can take the target. Making it the target moves the typing focus away
        // from the bar, as a click elsewhere would.
        mElsewhere = new RecordingView(host, zan_SRect(10, 10, 100, 100));
        mElsewhere->mWantsTarget = true;
    }
    void TearDown() override {
        // Comes first, so that a filter change during the rest of the teardown can't reach a bar
        // already destroyed with the window.
        mHost.mBar = nullptr;
        mWindow.reset();
        // The filter lets go of the collection here, while the collection still exists.
        mFilter.SetSource(nullptr);
    }

    bool Command(std::uint32_t iId) {
        zan_CMenuEvent event(zan_kEventMenuCommand,
                             MakeMessage(mWindow->GetHandle(), zan_win_UMessages::kCommand, iId, 0),
                             mWindow->GetHandle());
        return zan_MEventHandler::OfferMenuCommand(mBar, event);
    }
    // Changes the filter without a command, so nothing reaches the history.
    void SetFilter(const char* iKeys) {
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString(iKeys));
        mFilter.SetFilterFormula(std::make_unique<zo_CFormula>(formula));
        mBar->SetFormula(mFilter.GetFilterFormula());
    }
    void EditFilter() {
        // The bar must be the target before the command is offered, as when a user has clicked it.
        ASSERT_TRUE(mBar->BecomeTarget(false));
        zan_CMenuEvent event(zan_kEventMenuCommand,
                             MakeMessage(mWindow->GetHandle(), zan_win_UMessages::kCommand,
                                         zo_CEditFilterHandler::kCommandId, 0),
                             mWindow->GetHandle());
        ASSERT_TRUE(zan_MEventHandler::OfferMenuCommand(mBar, event));
    }
    void Key(int iKey, const QString& iText = QString(), Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
        // Keys go to the window, not to the bar, so they arrive wherever the target is at that
        // moment. The tests thereby check the routing too.
        QApplication::sendEvent(mWindow.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
        QApplication::sendEvent(mWindow.get(), &release);
    }
    // One character per source case in order, '1' for a case that passes: "x>3" on the values 1 to
    // 6 gives "000111".
    std::string Passing() {
        std::string passing;
        for (int32_t i = 0; i < 6; ++i)
            passing += mFilter.IsSourceCasePassing(i) ? '1' : '0';
        return passing;
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    CDocument mDocument;
    std::unique_ptr<zo_CCollection> mCollection;
    zo_CCaseDataFilter mFilter;
    std::unique_ptr<TestWindow> mWindow;
    zo_CFormulaBarView* mBar = nullptr;
    RecordingView* mElsewhere = nullptr;
    CBarHost mHost;
};

TEST_F(FilterBarEditing, TypedFilterPassesTheRightCasesAndUndoRestoresIt) {
    // An empty filter shows the caption in place of a formula.
    EXPECT_EQ(mBar->GetShownText().ToStdString(), "<new filter>");
    EditFilter();
    ASSERT_TRUE(mBar->IsEditing());
    ASSERT_TRUE(mBar->GetEditView()->IsTarget());
    Key(Qt::Key_X, "x");
    Key(Qt::Key_Greater, ">", Qt::ShiftModifier);
    Key(Qt::Key_3, "3");
    Key(Qt::Key_Return, "\r");
    // Return ends the typing and puts the filter in force, as the editor window's OK does.
    EXPECT_FALSE(mBar->IsEditing());
    EXPECT_EQ(Passing(), "000111");
    // Leaving the bar after Return must not post the same change again; the count of one below
    // checks it.
    ASSERT_TRUE(mElsewhere->BecomeTarget(false));
    EXPECT_EQ(UndoText(), "&Undo Filter Change");
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);

    mDocument.mHistory.Undo();
    // The filter before the edit was empty, and an empty filter passes all cases.
    EXPECT_EQ(Passing(), "111111");
    EXPECT_TRUE(mFilter.GetFilterFormula()->IsEmpty());
    mDocument.mHistory.Redo();
    EXPECT_EQ(Passing(), "000111");
    EXPECT_FALSE(mBar->GetFormula()->IsEmpty()) << "the bar follows";
}

TEST_F(FilterBarEditing, AnEditThatChangesNothingPostsNothing) {
    EditFilter();
    // An arrow key reaches the editor but leaves the formula alone, so leaving the bar afterwards
    // has nothing to post.
    Key(Qt::Key_Right);
    ASSERT_TRUE(mElsewhere->BecomeTarget(false));
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // Return twice without typing between: the second finds the typing over and posts nothing more.
    EditFilter();
    Key(Qt::Key_X, "x");
    Key(Qt::Key_Greater, ">", Qt::ShiftModifier);
    Key(Qt::Key_5, "5");
    Key(Qt::Key_Return, "\r");
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    EXPECT_EQ(Passing(), "000001");
    // Edited again, the whole formula typed over: a change of its own.
    EditFilter();
    // Nothing is deleted first: the edit opens so that typing replaces the old "x>5". The result
    // "000011" fits "x>4" by itself.
    Key(Qt::Key_X, "x");
    Key(Qt::Key_Greater, ">", Qt::ShiftModifier);
    Key(Qt::Key_4, "4");
    Key(Qt::Key_Return, "\r");
    ASSERT_TRUE(mElsewhere->BecomeTarget(false));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 2);
    EXPECT_EQ(Passing(), "000011");
    // Each undo takes back one edit: first to "x>5", which passes the value 6 alone, then to no
    // filter.
    mDocument.mHistory.Undo();
    EXPECT_EQ(Passing(), "000001");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Passing(), "111111");
}

TEST_F(FilterBarEditing, CutCopyPasteAndClearFormulaAreFilterChanges) {
    zan_mfc_InstallInterchangePlatform();
    QApplication::clipboard()->clear();
    SetFilter("x>4");
    ASSERT_EQ(Passing(), "000011");

    ASSERT_TRUE(Command(zo_CEditFilterHandler::kCopyFormula));
    EXPECT_FALSE(mDocument.mHistory.CanUndo()) << "Copy changes nothing";
    ASSERT_TRUE(Command(zo_CEditFilterHandler::kClearFormula));
    EXPECT_EQ(Passing(), "111111");
    EXPECT_EQ(UndoText(), "&Undo Filter Change");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Passing(), "000011");

    // A different filter goes in so that the paste has a visible effect. It is not on the history,
    // so the undo after the paste must restore what the paste itself found, "x>1" with "011111".
    SetFilter("x>1");
    ASSERT_TRUE(Command(zo_CEditFilterHandler::kPasteFormula));
    EXPECT_EQ(Passing(), "000011") << "the copied filter pasted";
    mDocument.mHistory.Undo();
    EXPECT_EQ(Passing(), "011111") << "undo restores the filter in force before the paste";
    mDocument.mHistory.Redo();
    EXPECT_EQ(Passing(), "000011");

    const int done = mDocument.mHistory.CountDone();
    auto* data = new QMimeData;
    // The bracket is never closed, so the data has the right format but can't be read as a
    // formula.
    data->setData("TrevikFormat1", QByteArray("plus[unclosed"));
    QApplication::clipboard()->setMimeData(data);
    // The command counts as handled even though nothing is pasted.
    ASSERT_TRUE(Command(zo_CEditFilterHandler::kPasteFormula));
    EXPECT_EQ(mDocument.mHistory.CountDone(), done) << "a paste that does not parse posts nothing";

    // The failed paste left "x>4" in force, so Cut has a filter to take, and it replaces the
    // unreadable data on the clipboard.
    ASSERT_TRUE(Command(zo_CEditFilterHandler::kCutFormula));
    EXPECT_EQ(Passing(), "111111");
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("TrevikFormat1"));
    ASSERT_TRUE(Command(zo_CEditFilterHandler::kClearFormula)) << "handled, but nothing to clear";
    // Cut is the one command added since `done` was read; the failed paste and the Clear on an
    // empty filter add none.
    EXPECT_EQ(mDocument.mHistory.CountDone(), done + 1);
}

} // namespace
