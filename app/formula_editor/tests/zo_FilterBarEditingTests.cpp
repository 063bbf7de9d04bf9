// Editing a collection's filter in a formula bar through real Qt events: typing, accepting, the change
// command and its undo.
#include "app/formula_editor/zo_CEditFilterHandler.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaEditView.h"

#include "app/data/zo_CAttributeValue.h"
#include "app/data/zo_CCaseDataFilter.h"
#include "app/data/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/tests/zan_UiTestWindow.h"

#include <QApplication>
#include <QKeyEvent>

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
        mBar->AttachHandler(new zo_CEditFilterHandler(*mBar, &mFilter));
        mElsewhere = new RecordingView(host, zan_SRect(10, 10, 100, 100));
        mElsewhere->mWantsTarget = true;
    }
    void TearDown() override {
        mWindow.reset();
        mFilter.SetSource(nullptr);
    }

    void EditFilter() {
        ASSERT_TRUE(mBar->BecomeTarget(false));
        zan_CMenuEvent event(zan_kEventMenuCommand,
                             MakeMessage(mWindow->GetHandle(), zan_win_UMessages::kCommand,
                                         zo_CEditFilterHandler::kCommandId, 0),
                             mWindow->GetHandle());
        ASSERT_TRUE(zan_MEventHandler::OfferMenuCommand(mBar, event));
    }
    void Key(int iKey, const QString& iText = QString(), Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
        QApplication::sendEvent(mWindow.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
        QApplication::sendEvent(mWindow.get(), &release);
    }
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
};

TEST_F(FilterBarEditing, TypedFilterPassesTheRightCasesAndUndoRestoresIt) {
    EXPECT_EQ(mBar->GetShownText().ToStdString(), "<new filter>");
    EditFilter();
    ASSERT_TRUE(mBar->IsEditing());
    ASSERT_TRUE(mBar->GetEditView()->IsTarget());
    Key(Qt::Key_X, "x");
    Key(Qt::Key_Greater, ">", Qt::ShiftModifier);
    Key(Qt::Key_3, "3");
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(Passing(), "111111") << "accepting shows the formula; the cases wait for the command";
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    ASSERT_TRUE(mElsewhere->BecomeTarget(false));
    EXPECT_FALSE(mBar->IsEditing());
    EXPECT_EQ(Passing(), "000111");
    EXPECT_EQ(UndoText(), "&Undo Filter Change");
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);

    mDocument.mHistory.Undo();
    EXPECT_EQ(Passing(), "111111");
    EXPECT_TRUE(mFilter.GetFilterFormula()->IsEmpty());
    mDocument.mHistory.Redo();
    EXPECT_EQ(Passing(), "000111");
    EXPECT_FALSE(mBar->GetFormula().IsEmpty()) << "the bar follows";
}

TEST_F(FilterBarEditing, AnEditThatChangesNothingPostsNothing) {
    EditFilter();
    Key(Qt::Key_Right);
    ASSERT_TRUE(mElsewhere->BecomeTarget(false));
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // Accepted twice before the edit ends: one command.
    EditFilter();
    Key(Qt::Key_X, "x");
    Key(Qt::Key_Greater, ">", Qt::ShiftModifier);
    Key(Qt::Key_5, "5");
    Key(Qt::Key_Return, "\r");
    Key(Qt::Key_Backspace, "\b");
    Key(Qt::Key_4, "4");
    Key(Qt::Key_Return, "\r");
    ASSERT_TRUE(mElsewhere->BecomeTarget(false));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    EXPECT_EQ(Passing(), "000011");
    mDocument.mHistory.Undo();
    EXPECT_EQ(Passing(), "111111");
}

} // namespace
