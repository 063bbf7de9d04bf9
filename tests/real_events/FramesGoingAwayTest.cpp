// Frames that go away under the pointer (undo, delete) and the Delete key, through real events: the
// program goes on answering and the key acts on what is selected.
#include "CLessonFixture.h"

#include "app/collections/zo_CollectionsCodes.h"
#include "app/shell/zo_ShellCodes.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_SummaryTablesCodes.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/text/zan_CRichEditView.h"
#include "framework/ui/text/zan_CTextFrame.h"
#include "framework/ui/views/zan_CPictureComponent.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>

#include <atomic>
#include <chrono>
#include <thread>

#include <X11/keysym.h>

namespace {

constexpr std::uint32_t kPasteCommand = 57637;

class FramesGoingAway : public CLessonFixture {
protected:
    std::string UndoText() {
        return OnMain([&] {
            zan_CString undo;
            zan_CString redo;
            mProgram->Document().GetUndoHistory()->GetMenuTexts(undo, redo);
            return undo.ToStdString();
        });
    }
    int FrameCount() {
        return OnMain([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()); });
    }
    /// Moves the pointer over a frame in a few steps, so that it is entered and hovered.
    void Hover(QPoint iAt) {
        for (int i = 0; i < 3; ++i)
            mProgram->Input().MoveTo(iAt + QPoint(4 * i, 2 * i));
    }
    std::int64_t SelectedCount() {
        const zan_CRunSet* selection = mCars->GetSelection();
        return selection != nullptr ? selection->Count() : 0;
    }
    QPoint EmptyPage() { return OnMain([&] { return mProgram->PagePoint(1100, 700); }); }
    /// The text of the page's text frame, empty without one.
    std::string ShownText() {
        return OnMain([&] {
            zan_CString text;
            if (zan_CTextFrame* frame = FindFrame<zan_CTextFrame>())
                frame->GetEditView()->GetText(text);
            return text.ToStdString();
        });
    }
    /// Insert > Text with the empty page clicked; waits for the text's frame.
    void NewText() {
        mProgram->Input().Click(EmptyPage());
        ASSERT_TRUE(mProgram->Choose(zo_kCmdInsertText));
        ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() != nullptr; }));
        CProgramUnderTest::Settle(100);
    }
    /// A text typed into the first document, a second document made, and the first one brought back from
    /// the Window menu with the caret clicked into its text's end and more typed: the two documents.
    void TwoDocumentsWithTheCaretInAText(const char* iTyped, const char* iMore, zo_mfc_CChildFrame*& oFirst,
                                         zo_mfc_CChildFrame*& oSecond) {
        CXTestInjector& input = mProgram->Input();
        oFirst = OnMain([&] { return mProgram->Child(); });
        ASSERT_NO_FATAL_FAILURE(NewText());
        input.Type(iTyped);
        ASSERT_TRUE(WaitUntil([&] { return ShownText() == iTyped; }));
        input.Key(XK_n, CXTestInjector::kControl);
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != oFirst; }));
        oSecond = OnMain([&] { return mProgram->Child(); });
        ASSERT_TRUE(mProgram->Choose(zo_mfc_CMainFrame::kFirstChildWindow));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == oFirst; }));
        CProgramUnderTest::Settle(200);
        input.Click(OnMain([&] { return Middle(*FindFrame<zan_CTextFrame>()); }));
        input.Key(XK_End, CXTestInjector::kControl);
        input.Type(iMore);
        const std::string both = std::string(iTyped) + iMore;
        ASSERT_TRUE(WaitUntil([&] { return ShownText() == both; })) << ShownText();
    }
    /// The cars with their table in the first document, then a second document made and the first one
    /// brought back from the Window menu: the first document.
    void CarsWithASecondDocumentBehind(zo_mfc_CChildFrame*& oFirst) {
        ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
        oFirst = OnMain([&] { return mProgram->Child(); });
        mProgram->Input().Key(XK_n, CXTestInjector::kControl);
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != oFirst; }));
        ASSERT_TRUE(mProgram->Choose(zo_mfc_CMainFrame::kFirstChildWindow));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == oFirst; }));
        CProgramUnderTest::Settle(200);
    }
    /// The second document chosen from the Window menu, then the first one again.
    void AwayAndBack(zo_mfc_CChildFrame* iFirst) {
        ASSERT_TRUE(mProgram->Choose(zo_mfc_CMainFrame::kFirstChildWindow + 1));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != iFirst; }));
        CProgramUnderTest::Settle(200);
        ASSERT_TRUE(mProgram->Choose(zo_mfc_CMainFrame::kFirstChildWindow));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == iFirst; }));
        CProgramUnderTest::Settle(300);
    }
};

} // namespace

TEST_F(FramesGoingAway, UndoingANewCollectionUnderThePointer) {
    CXTestInjector& input = mProgram->Input();
    input.Click(EmptyPage());
    input.Key(XK_l, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    const QPoint collection = OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); });
    Hover(collection);
    input.Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() == nullptr; }));
    // The pointer goes on moving where the frame was, and away.
    Hover(collection);
    Hover(EmptyPage());
    input.Key(XK_r, CXTestInjector::kControl);
    Hover(collection);
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    EXPECT_EQ(FrameCount(), 1);
}

TEST_F(FramesGoingAway, UndoingANewCaseTableAndDeletingACollectionUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const QPoint table = OnMain([&] { return Middle(*mTableFrame); });
    Hover(table);
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() == nullptr; }));
    Hover(table);
    Hover(EmptyPage());

    // Undo New Collection (the import) with the pointer over the collection's box.
    const QPoint box = OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); });
    Hover(box);
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() == nullptr; }));
    Hover(box);
    ASSERT_TRUE(mProgram->Choose(menu_id::kRedo));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    Hover(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));

    // Edit > Delete Collection on the current collection, then back over where it was.
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kDeleteObject));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() == nullptr; }));
    Hover(box);
    Hover(EmptyPage());
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(FramesGoingAway, AKeyPressedAsATextsContextMenuClosesWaitsForTheMenu) {
    ASSERT_NO_FATAL_FAILURE(NewText());
    CXTestInjector& input = mProgram->Input();
    const QPoint inText = OnMain([&] {
        auto* helper =
            static_cast<zan_mfc_CEditHelper*>(FindFrame<zan_CTextFrame>()->GetEditView()->GetHelper());
        QWidget* viewport = helper->GetEditor()->viewport();
        return viewport->mapToGlobal(viewport->rect().center());
    });
    const auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    input.Click(inText, 3);
    ASSERT_TRUE(WaitUntil([&] { return popup() != nullptr; }));
    CProgramUnderTest::Settle(100);
    const QPoint shown = OnMain([&] { return popup()->geometry().topLeft(); });
    EXPECT_LE((shown - inText).manhattanLength(), 4) << "the menu opens at the click";

    // Escape and Ctrl+Z come while the program is busy (as on a loaded machine) and are taken in one
    // pass of the menu's loop, which ends only after both. The undo of the new text ran in it and
    // deleted the editor the menu was opened from, under Qt's delivery of the right press. It waits
    // for the menu now, then undoes.
    std::atomic<bool> busy = false;
    QMetaObject::invokeMethod(
        qApp,
        [&busy] {
            busy = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        },
        Qt::QueuedConnection);
    for (int i = 0; i < 2000 && !busy; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(busy.load());
    input.Keys({{XK_Escape, 0}, {XK_z, CXTestInjector::kControl}});
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() == nullptr; }));
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain(popup), nullptr) << "one right click, one menu";
    Hover(inText);
    input.Click(EmptyPage());
    EXPECT_EQ(FrameCount(), 0);
    input.Key(XK_r, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() != nullptr; }));
}

TEST_F(FramesGoingAway, TheTypingOfATextFollowsTheTextWhenItIsMadeAgain) {
    // A text's typing remembered the frame it was typed in: once the text was undone and redone, or
    // deleted and brought back, its frame was a new one, and the typing's redo or undo changed nothing
    // while the menu showed it done (the typed words were lost).
    ASSERT_NO_FATAL_FAILURE(NewText());
    CXTestInjector& input = mProgram->Input();
    input.Type("abc def");
    ASSERT_TRUE(WaitUntil([&] { return ShownText() == "abc def"; }));
    input.Click(EmptyPage());
    ASSERT_TRUE(WaitUntil([&] { return UndoText().find("Typing") != std::string::npos; })) << UndoText();

    input.Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return ShownText().empty(); }));
    input.Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() == nullptr; }));
    input.Key(XK_r, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() != nullptr; }));
    input.Key(XK_r, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return ShownText() == "abc def"; })) << ShownText();

    // The frame selected by a click on its top edge, then deleted from the Edit menu.
    input.Click(OnMain([&] { return CProgramUnderTest::Global(*FindFrame<zan_CTextFrame>(), 40, 3); }));
    ASSERT_TRUE(mProgram->Choose(zo_kCmdDeleteObject));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() == nullptr; }));
    input.Click(EmptyPage());
    input.Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() != nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return ShownText() == "abc def"; })) << ShownText();
    input.Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return ShownText().empty(); })) << ShownText();
}

TEST_F(FramesGoingAway, KeysAfterAnotherFrameIsMadeActiveStayOutOfTheTextLeftBehind) {
    // Tab handed the toolkit's focus to the text's control once another frame was the active one, and the
    // keys typed then went into the text behind its view's back: no undo step, no change marked, and not
    // the text that Save wrote.
    ASSERT_NO_FATAL_FAILURE(NewText());
    CXTestInjector& input = mProgram->Input();
    input.Type("one");
    ASSERT_TRUE(WaitUntil([&] { return ShownText() == "one"; }));
    const int frames = FrameCount();
    input.Key(XK_u, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == frames + 1; }));
    const auto summaryMade = [&] { return UndoText().find("New Summary Table") != std::string::npos; };
    ASSERT_TRUE(WaitUntil(summaryMade)) << UndoText();
    for (int i = 0; i < 3; ++i) {
        input.Key(XK_Tab);
        input.Type("two");
    }
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(ShownText(), "one");
    EXPECT_TRUE(summaryMade()) << UndoText();
}

TEST_F(FramesGoingAway, ACaseTablesContextMenuDeletesTheTable) {
    // The context menus' Delete and View In Window items were never enabled: the document's own
    // handlers did not take part in a context menu's update.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const QPoint table = OnMain([&] { return Middle(*mTableFrame); });
    mProgram->Input().Click(table, 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Case Table"));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() == nullptr; }));
    Hover(table);
    EXPECT_NE(UndoText().find("Delete"), std::string::npos) << UndoText();
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() != nullptr; }));
}

TEST_F(FramesGoingAway, APicturesContextMenuDeletesThePicture) {
    // A right click on a picture showed no menu at all.
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    PutImageOnClipboard(image);
    mProgram->Input().Click(EmptyPage());
    ASSERT_TRUE(mProgram->Choose(kPasteCommand));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CPictureFrame>() != nullptr; }));
    const QPoint picture = OnMain([&] { return Middle(*FindFrame<zan_CPictureFrame>()); });
    mProgram->Input().Click(picture, 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Picture"));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CPictureFrame>() == nullptr; }));
    Hover(picture);
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zan_CPictureFrame>() != nullptr; }));
}

TEST_F(FramesGoingAway, DeleteWithACaseSelectedDeletesTheCase) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const QPoint rowHeader = OnMain([&] { return RowHeaderPoint(1); });
    mProgram->Input().Click(rowHeader);
    ASSERT_TRUE(WaitUntil([&] { return SelectedCount() == 1; }));
    mProgram->Input().Key(XK_Delete);
    EXPECT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == 31; })) << OnMain([&] { return mCars->GetCaseCount(); });
    EXPECT_NE(OnMain([&] { return FindFrame<zo_CTableFrame>(); }), nullptr);
    EXPECT_EQ(UndoText(), "&Undo Delete Case");
    // With nothing selected, the key deletes the current frame, under the pointer.
    ASSERT_EQ(SelectedCount(), 0);
    Hover(rowHeader);
    mProgram->Input().Key(XK_Delete);
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() == nullptr; }));
    EXPECT_EQ(UndoText(), "&Undo Delete Case Table");
    Hover(rowHeader + QPoint(10, 10));
    EXPECT_EQ(mCars->GetCaseCount(), 31);
}

TEST_F(FramesGoingAway, DeleteWithACaseOfALockedCollectionSelectedKeepsTheTable) {
    // The locked collection's cases cannot be deleted, and the key went on to delete the case table.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const QPoint rowHeader = OnMain([&] { return RowHeaderPoint(1); });
    mProgram->Input().Click(rowHeader);
    ASSERT_TRUE(mProgram->Choose(zo_kCmdLockCollection));
    ASSERT_TRUE(WaitUntil([&] { return mCars->IsLocked(); })) << "the collection is locked";
    mProgram->Input().Click(rowHeader);
    ASSERT_TRUE(WaitUntil([&] { return SelectedCount() == 1; }));
    const std::string undoBefore = UndoText();
    mProgram->Input().Key(XK_Delete);
    CProgramUnderTest::Settle(500);
    EXPECT_NE(OnMain([&] { return FindFrame<zo_CTableFrame>(); }), nullptr);
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
    EXPECT_EQ(UndoText(), undoBefore);
}

TEST_F(FramesGoingAway, TheUndoOfADeleteOfCasesInManyRunsPutsTheirRowsBackInASummaryTable) {
    // The table kept the rows of the cases left: the cases came back in three runs, and the table fitted
    // itself before its categories had heard of them.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    const auto rows = [&] {
        return OnMain([&] {
            zo_CMTModel& model = *summary->GetModel();
            return std::to_string(model.GetRowCount()) + " " +
                   std::to_string(model.GetRowHeaderTable().GetRowCount());
        });
    };
    ASSERT_TRUE(WaitUntil([&] { return rows() == "32 32"; })) << rows();
    for (const std::int32_t row : {1, 3, 5}) {
        const QPoint rowHeader = OnMain([&] { return RowHeaderPoint(row); });
        mProgram->Input().Click(rowHeader, 1, row == 1 ? 0u : 2u);
    }
    ASSERT_TRUE(WaitUntil([&] { return SelectedCount() == 3; })) << SelectedCount();
    mProgram->Input().Key(XK_Delete);
    ASSERT_TRUE(WaitUntil([&] { return rows() == "29 29"; })) << rows();
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    EXPECT_TRUE(WaitUntil([&] { return rows() == "32 32"; })) << rows();
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
}

TEST_F(FramesGoingAway, ASummaryTableShowsItsWholeTextsWhenTheDeleteOfItsCollectionIsRedone) {
    // The redo put back the widths the error texts had taken, which the table's refit then found right:
    // its parts kept the narrow widths of the numbers, and cut the texts.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    DragColumnTo("mpg", OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return summary->GetModel()->HasAttributes(1); }); }));
    ASSERT_TRUE(mProgram->Choose(zo_kCmdAddBasicStatistics));
    const auto widths = [&] {
        return OnMain([&] {
            zan_CTable& body = summary->GetModel()->GetBodyTable();
            double left = 0;
            double right = 0;
            body.GetGeometry()->GetColumnExtent(body.GetColumnCount() - 1, left, right);
            zan_SPoint extent;
            summary->GetTableView()->GetBodyView()->GetExtent(extent);
            return std::make_pair(right, extent.h);
        });
    };
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return summary->GetModel()->HasBasicStatistics(); }); }));
    const double numbers = widths().first;
    const auto collection = [&] { return OnMain([&] { return FindFrame<zo_CCollectionFrame>(); }); };
    mProgram->Input().Click(OnMain([&] { return Middle(*collection()); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kDeleteObject));
    ASSERT_TRUE(WaitUntil([&] { return collection() == nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return widths().first > numbers; })) << widths().first;
    const double texts = widths().first;
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return collection() != nullptr; }));
    EXPECT_TRUE(WaitUntil([&] { return widths() == std::make_pair(numbers, numbers); }))
        << widths().first << " " << widths().second;
    ASSERT_TRUE(mProgram->Choose(menu_id::kRedo));
    ASSERT_TRUE(WaitUntil([&] { return collection() == nullptr; }));
    EXPECT_TRUE(WaitUntil([&] { return widths() == std::make_pair(texts, texts); }))
        << widths().first << " " << widths().second;
}

TEST_F(FramesGoingAway, ACaseTablesContextMenuActsOnTheColumnOrCaseRightClicked) {
    // A right click left the selection as it was: with "mpg" selected, "Delete Attribute" from a right click
    // on the header of "wt" deleted "mpg"; with case 2 selected, "Delete Case" from a right click on case 4
    // deleted case 2.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::int32_t mpg = OnMain([&] { return ColumnOf("mpg"); });
    const std::int32_t wt = OnMain([&] { return ColumnOf("wt"); });
    ASSERT_GE(mpg, 0);
    ASSERT_GE(wt, 0);
    mProgram->Input().Click(OnMain([&] { return HeaderPoint(mpg); }));
    CProgramUnderTest::Settle(200);
    mProgram->Input().Click(OnMain([&] { return HeaderPoint(wt); }), 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Attribute"));
    ASSERT_TRUE(WaitUntil([&] { return ColumnOf("wt") < 0; }));
    EXPECT_GE(OnMain([&] { return ColumnOf("mpg"); }), 0);

    const auto rowHeader = [&](std::int32_t iRow) { return OnMain([&] { return RowHeaderPoint(iRow); }); };
    const auto name = [&](std::int32_t iCase) {
        return OnMain([&] {
            zo_CAttributeReference names;
            (void)mCars->FindAttribute(zan_CString(AttributeNames().at(0).c_str()), names, false);
            zo_CAttributeValue value;
            mCars->GetCaseValue(iCase, names, value);
            zan_CString text;
            value.GetText(text);
            return text.ToStdString();
        });
    };
    const std::string second = name(1);
    const std::string fourth = name(3);
    mProgram->Input().Click(rowHeader(1));
    ASSERT_TRUE(WaitUntil([&] { return SelectedCount() == 1; }));
    mProgram->Input().Click(rowHeader(3), 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Case"));
    ASSERT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == 31; }));
    EXPECT_EQ(name(1), second);
    EXPECT_NE(name(3), fourth);
}

TEST_F(FramesGoingAway, TheWindowMenuBringsAnotherDocumentForwardFromACaretInAText) {
    // The text's edit ended as its document window stopped being the active one, and gave the focus back
    // to that window's page: the work area made the window left the active one again, in the middle of
    // activating the one chosen, which came up small and inactive, and the keys typed next were lost.
    CXTestInjector& input = mProgram->Input();
    zo_mfc_CChildFrame* first = nullptr;
    zo_mfc_CChildFrame* second = nullptr;
    ASSERT_NO_FATAL_FAILURE(TwoDocumentsWithTheCaretInAText("one", " more", first, second));
    constexpr std::uint32_t kFirstListedWindow = zo_mfc_CMainFrame::kFirstChildWindow;

    ASSERT_TRUE(mProgram->Choose(kFirstListedWindow + 1));
    EXPECT_TRUE(WaitUntil([&] { return mProgram->Child() == second; })) << "the document left stayed active";
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain([&] { return mProgram->Child(); }), second);
    EXPECT_TRUE(OnMain([&] { return second->isMaximized(); })) << "the document chosen came up small";
    EXPECT_TRUE(OnMain([&] { return second->isAncestorOf(QApplication::focusWidget()); }))
        << "the keys do not go to the document chosen";
    input.Key(XK_l, CXTestInjector::kControl);
    const auto collections = [&](zo_mfc_CChildFrame* iDocument) {
        return OnMain([&] { return CountFrames<zo_CCollectionFrame>(iDocument); });
    };
    EXPECT_TRUE(WaitUntil([&] { return collections(second) == 1; })) << "Ctrl+L missed the document chosen";
    EXPECT_EQ(collections(first), 0);
    ASSERT_TRUE(mProgram->Choose(kFirstListedWindow));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == first; }));
    EXPECT_EQ(ShownText(), "one more");
}

TEST_F(FramesGoingAway, KeysGoOnIntoTheTextAfterSwitchingToAnotherDocumentAndBack) {
    // The text's edit ended as its document window stopped being the active one; coming back, the frame
    // showed no caret and the keys typed went nowhere until a click into the text.
    CXTestInjector& input = mProgram->Input();
    zo_mfc_CChildFrame* first = nullptr;
    zo_mfc_CChildFrame* second = nullptr;
    ASSERT_NO_FATAL_FAILURE(TwoDocumentsWithTheCaretInAText("abc", "d", first, second));
    constexpr std::uint32_t kFirstListedWindow = zo_mfc_CMainFrame::kFirstChildWindow;

    ASSERT_TRUE(mProgram->Choose(kFirstListedWindow + 1));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == second; }));
    CProgramUnderTest::Settle(200);
    ASSERT_TRUE(mProgram->Choose(kFirstListedWindow));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == first; }));
    CProgramUnderTest::Settle(300);
    EXPECT_TRUE(OnMain([&] { return first->isAncestorOf(QApplication::focusWidget()); }))
        << "the keys do not go to the document brought back";
    input.Type("Q");
    EXPECT_TRUE(WaitUntil([&] { return ShownText() == "abcdQ"; })) << ShownText();
}

TEST_F(FramesGoingAway, KeysGoOnIntoTheTextLeftByANewDocumentRightAfterTyping) {
    // Ctrl+N ended the text's edit before it made the new document: the page, as its window went inactive,
    // saw no edit to give the keys back to, and coming back the keys typed went nowhere.
    CXTestInjector& input = mProgram->Input();
    zo_mfc_CChildFrame* const first = OnMain([&] { return mProgram->Child(); });
    ASSERT_NO_FATAL_FAILURE(NewText());
    input.Type("abc");
    ASSERT_TRUE(WaitUntil([&] { return ShownText() == "abc"; }));
    input.Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != first; }));
    CProgramUnderTest::Settle(200);
    ASSERT_TRUE(mProgram->Choose(zo_mfc_CMainFrame::kFirstChildWindow));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == first; }));
    CProgramUnderTest::Settle(300);
    input.Type("Q");
    EXPECT_TRUE(WaitUntil([&] { return ShownText() == "abcQ"; })) << ShownText();
}

TEST_F(FramesGoingAway, KeysGoOnIntoTheCaseTablesCellAfterSwitchingToAnotherDocumentAndBack) {
    // The cell's edit ended as its document window stopped being the active one, and its editor was hidden:
    // coming back, the keys typed went nowhere until a click into the table.
    zo_mfc_CChildFrame* first = nullptr;
    ASSERT_NO_FATAL_FAILURE(CarsWithASecondDocumentBehind(first));
    CXTestInjector& input = mProgram->Input();
    zo_CAttributeReference mpg;
    ASSERT_TRUE(OnMain([&] { return mCars->FindAttribute(zan_CString("mpg"), mpg, false); }));
    const auto value = [&](std::int32_t iCase) {
        return OnMain([&] { return mCars->GetCaseDouble(iCase, mpg); });
    };
    const auto edit = [&](std::int32_t iCase) {
        const QPoint cell = OnMain([&] { return CellPoint(ColumnOf("mpg"), iCase); });
        input.Click(cell);
        input.Click(cell);
        return WaitUntil(
            [&] { return OnMain([&] { return mTable->GetBodyView()->GetCurrentEditView() != nullptr; }); });
    };

    // Away by the Window menu, with the cell's text selected: what is typed coming back replaces it.
    ASSERT_TRUE(edit(0));
    ASSERT_NO_FATAL_FAILURE(AwayAndBack(first));
    input.Type("11\n");
    EXPECT_TRUE(WaitUntil([&] { return value(0) == 11.0; })) << value(0);

    // Away by a new document, right after typing: the value typed is kept, and the keys go on after it.
    ASSERT_TRUE(edit(1));
    for (int i = 0; i < 6; ++i) {
        input.Key(XK_BackSpace);
        input.Key(XK_Delete);
    }
    input.Type("5");
    input.Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != first; }));
    EXPECT_EQ(value(1), 5.0);
    ASSERT_TRUE(mProgram->Choose(zo_mfc_CMainFrame::kFirstChildWindow));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == first; }));
    CProgramUnderTest::Settle(300);
    input.Type("5\n");
    EXPECT_TRUE(WaitUntil([&] { return value(1) == 55.0; })) << value(1);
}

TEST_F(FramesGoingAway, KeysGoBackIntoTheTextAMenuCommandTookThemFromUntilAClickElsewhere) {
    // A command the text does not take itself ends its edit and leaves the window active; the keys go back
    // into the text once the window has been left and comes back, unless a click put them elsewhere.
    zo_mfc_CChildFrame* first = nullptr;
    ASSERT_NO_FATAL_FAILURE(CarsWithASecondDocumentBehind(first));
    CXTestInjector& input = mProgram->Input();
    ASSERT_NO_FATAL_FAILURE(NewText());
    input.Type("abc");
    ASSERT_TRUE(WaitUntil([&] { return ShownText() == "abc"; }));
    ASSERT_TRUE(mProgram->Choose(zo_kCmdRerandomize));
    ASSERT_NO_FATAL_FAILURE(AwayAndBack(first));
    input.Type("Q");
    EXPECT_TRUE(WaitUntil([&] { return ShownText() == "abcQ"; })) << ShownText();

    // The collection's box clicked, then the text's frame by its edge: the frame is current without an edit.
    ASSERT_TRUE(mProgram->Choose(zo_kCmdRerandomize));
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    input.Click(OnMain([&] { return CProgramUnderTest::Global(*FindFrame<zan_CTextFrame>(), 40, -2); }));
    CProgramUnderTest::Settle(200);
    ASSERT_TRUE(OnMain([&] {
        zan_CTextFrame* text = FindFrame<zan_CTextFrame>();
        return mProgram->Frames().GetCurrentFrame() == text && !text->GetEditView()->IsTarget();
    }));
    ASSERT_NO_FATAL_FAILURE(AwayAndBack(first));
    input.Type("R");
    CProgramUnderTest::Settle(500);
    EXPECT_EQ(ShownText(), "abcQ");
}
