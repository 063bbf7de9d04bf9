// The inspector window and its frame: one window per component, placement, tabs kept in the model,
// the inspected case, the comment, the handlers, and closing with the component.
#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CAttributeTableLayout.h"
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CCommentsPanelView.h"
#include "app/collections/inspector/zo_CDispAttrTableModel.h"
#include "app/collections/inspector/zo_CInspectCaseHandler.h"
#include "app/collections/inspector/zo_CInspectCollectionHandler.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/inspector/zo_UInspectorPlacement.h"
#include "app/collections/tests/CaseEditingTestSupport.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/zo_CComplexThing.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/views/zan_CTabView.h"
#include "platform/zan_CPopupMenu.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"

#include <QApplication>

#include <cmath>
#include <string>

namespace {

// Each test starts with a collection "People" of ten cases whose attribute x equals its row
// number, so a value read back tells which row it came from: row 5 holds 5.
class InspectorWindow : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mComponent = &AddCollection("People");
        AddFrame(*mComponent, zan_SRect(400, 100, 600, 250));
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
        mX = coltest::AddNumbers(*mCollection, "x", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    // Runs before the base TearDown because it dereferences mComponent. It serves tests that leave
    // their inspector open as well as those that have closed it. CountOpen is a static count, so a
    // window left behind would upset the counts of a later test.
    void TearDown() override {
        zo_CInspectorWindow::CloseInspectorsOf(*mComponent);
        edittest::CEditFixture::TearDown();
    }
    // Goes through the same entry point for the first opening and for a repeat, so a second call
    // yields the window that is already there.
    zo_CInspectorWindow* Open() { return zo_CInspectorWindow::InspectComponent(mWindow, *mComponent); }
    // The model hangs on the component's content, not on the window, so a test can read or change
    // it while no inspector is open.
    zo_CInspectorModel& Model() { return mComponent->GetCollectionContent()->GetInspectorModel(); }

    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mX;
};

} // namespace

TEST_F(InspectorWindow, InspectTwiceGivesOneWindowAndChoosesTheCaseAgain) {
    // Rows count from 0, so row 3 is the case numbered 4. With several cases selected, the
    // inspector takes the lowest selected row.
    mCollection->SetCasesSelected(3, true, 1);
    mCollection->SetCasesSelected(6, true, 1);
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    zo_CInspectorFrame* frame = window->GetInspectorFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetCasesModel()->GetCaseIndex(), 3) << "cases numbered 4 and 7 selected: row 3";
    EXPECT_EQ(window->windowTitle().toStdString(), "Inspect People");
    // Moves away from the tab a fresh model starts on, so that the check after the second Open can
    // tell a kept tab from a reset one.
    frame->GetTabView()->SelectTab(zo_CInspectorTabView::kComments);
    // Changing the selection between the two calls shows that the second one chooses the case
    // again: the same window goes from row 3 to row 0.
    mCollection->ClearSelection();
    EXPECT_EQ(Open(), window);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1);
    EXPECT_EQ(frame->GetCasesModel()->GetCaseIndex(), 0) << "none selected: row 0";
    EXPECT_EQ(frame->GetTabView()->GetCurrentTab(), zo_CInspectorTabView::kComments) << "the tab stays";

    // The title follows the collection's name while the window is open; no further Open is needed.
    mCollection->SetName(zan_CString("Pupils"));
    EXPECT_EQ(window->windowTitle().toStdString(), "Inspect Pupils");
}

TEST_F(InspectorWindow, ClosedAndReopenedItComesBackWithItsTabAndTheModelStreamsThem) {
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->GetInspectorFrame()->GetTabView()->SelectTab(zo_CInspectorTabView::kDisplay);
    // Taken by value before closing, because the window pointer must not be used after
    // CloseInspector.
    const zan_SRect where = window->GetWindowBounds();
    zo_CInspectorWindow::CloseInspector(mComponent);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0);
    // Closing is what carries the bounds and the tab into the model; the next opening reads them
    // from there.
    EXPECT_EQ(Model().GetWindowRect(), where);
    EXPECT_EQ(Model().GetTab(), zo_CInspectorTabView::kDisplay);

    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetInspectorFrame()->GetTabView()->GetCurrentTab(), zo_CInspectorTabView::kDisplay);
    EXPECT_EQ(window->GetWindowBounds().left, where.left);
    EXPECT_EQ(window->GetWindowBounds().top, where.top);
}

TEST_F(InspectorWindow, TheModelsRecordIsATabAndFourDoublesNaNByDefault) {
    zo_CInspectorModel model;
    const std::vector<std::uint8_t> bytes = coltest::Bytes(model);
    // Makes sure that stepping back 36 bytes from the end stays inside the vector. The 36 are 4
    // bytes for the tab and 4 times 8 for the doubles.
    ASSERT_GE(bytes.size(), 36u);
    // The last 36 bytes are the level's body: tab 0, then four quiet NaNs, big-endian.
    const std::vector<std::uint8_t> body(bytes.end() - 36, bytes.end());
    // The comparison is on bytes because a NaN is unequal even to itself, so comparing the doubles
    // read back would fail.
    std::vector<std::uint8_t> expected = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), {0x7F, 0xF8, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(body, expected);

    // A truncated record is a format error.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 5);
    // Five bytes fewer leave 31 of the 36: the tab, three whole doubles and 3 bytes of the fourth,
    // so the read breaks off inside a value.
    zan_CMemorySink sink(cut.data(), static_cast<std::int32_t>(cut.size()));
    zan_CReadStream in(sink, true);
    zo_CInspectorModel back;
    EXPECT_THROW(back.Read(in), zan_XFormatError);
}

TEST_F(InspectorWindow, BadRememberedPlacesAndTabsAreMended) {
    const double inf = std::numeric_limits<double>::infinity();
    // Both bad values go into the model before the window exists, since opening is when the
    // remembered place and tab are applied.
    Model().SetWindowRect(zan_SRect(0, 0, inf, 10));
    Model().SetTab(-3);
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(zo_IsFiniteRect(window->GetWindowBounds())) << "not finite: the default place";
    EXPECT_EQ(window->GetInspectorFrame()->GetTabView()->GetCurrentTab(), 0) << "a negative tab: the first";
    zo_CInspectorWindow::CloseInspector(mComponent);

    // Set after the close, because closing stores the window's own tab in the model and would
    // overwrite the 17. Valid tabs run from 0 to 3, so 17 becomes 3 and -3 became 0.
    Model().SetTab(17);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetInspectorFrame()->GetTabView()->GetCurrentTab(), 3) << "beyond the tabs: the last";
    EXPECT_EQ(Model().GetTab(), 3) << "and it is stored";
}

TEST_F(InspectorWindow, RemovingTheComponentClosesItsInspectorAndNothingElse) {
    zo_CCollectionComponent& other = AddCollection("Other");
    ASSERT_NE(Open(), nullptr);
    // CloseInspectorsOf is called directly here, first with a component that has no inspector, to
    // show that the call goes by component and does not simply close what is open.
    zo_CInspectorWindow::CloseInspectorsOf(other);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1) << "an unrelated component closes nothing";
    zo_CInspectorWindow::CloseInspectorsOf(*mComponent);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0);
}

TEST_F(InspectorWindow, RemovingACollectionClosesTheInspectorsOfCollectionsDerivedFromIt) {
    // A collection drawn from People, as a derived collection's origin makes it: its content reads People.
    zo_CCollectionComponent& derived = AddCollection("Sample of People");
    AddFrame(derived, zan_SRect(50, 300, 250, 450));
    // This reference is the link CloseInspectorsOf has to follow. It works in one direction:
    // closing for People reaches the derived collection, closing for the derived one leaves
    // People's inspector open.
    derived.GetCollectionContent()->SetSourceRef(mComponent->GetReference());
    ASSERT_EQ(derived.GetCollectionContent()->GetSourceRef(), mComponent->GetReference());
    zo_CCollectionComponent& other = AddCollection("Other");
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(zo_CInspectorWindow::InspectComponent(mWindow, derived), nullptr);
    ASSERT_NE(zo_CInspectorWindow::InspectComponent(mWindow, other), nullptr);
    ASSERT_EQ(zo_CInspectorWindow::CountOpen(), 3);

    // The derived collection going closes only its own inspector.
    zo_CInspectorWindow::CloseInspectorsOf(derived);
    EXPECT_EQ(zo_CInspectorWindow::Find(&derived), nullptr);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 2);
    // Opened again so that all three inspectors are up before People's turn; otherwise the derived
    // one would be missing for the wrong reason.
    ASSERT_NE(zo_CInspectorWindow::InspectComponent(mWindow, derived), nullptr);
    // People going closes its own and the derived collection's, not the unrelated one's.
    zo_CInspectorWindow::CloseInspectorsOf(*mComponent);
    EXPECT_EQ(zo_CInspectorWindow::Find(mComponent), nullptr);
    EXPECT_EQ(zo_CInspectorWindow::Find(&derived), nullptr);
    EXPECT_NE(zo_CInspectorWindow::Find(&other), nullptr);
    // TearDown closes the inspectors of mComponent, and this unrelated one is not among them, so
    // the test has to close it itself.
    zo_CInspectorWindow::CloseInspectorsOf(other);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0);
}

TEST_F(InspectorWindow, TheTabsReportTheirModelsAndTheInspectedCase) {
    mCollection->SetCasesSelected(4, true, 1);
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    zo_CInspectorFrame& frame = *window->GetInspectorFrame();
    zo_CInspectorTabView& tabs = *frame.GetTabView();
    // One row per tab: the tab, the table model it should report and the inspected case. Measures
    // belong to the collection as a whole, so their case is -1; Comments has neither a table model
    // nor a case.
    struct SCase {
        std::int32_t mTab;
        zo_CAttributeTableModel* mModel;
        std::int32_t mCase;
    };
    const SCase cases[] = {{0, frame.GetCasesModel(), 4},
                           {1, frame.GetMeasuresModel(), -1},
                           {2, nullptr, -1},
                           {3, frame.GetDisplayModel(), 4}};
    zan_CMouseEvent press(4, zan_win_SMessage(), nullptr, 1);
    for (const SCase& c : cases) {
        // Adds the tab number to a failure message, since the same checks run for all four tabs.
        SCOPED_TRACE(c.mTab);
        tabs.SelectTab(c.mTab);
        EXPECT_EQ(tabs.GetCurrentTableModel(), c.mModel);
        EXPECT_EQ(tabs.GetInspectedCaseIndex(), c.mCase);
        // The caller owns the returned menu, so it is freed at the end of each pass. A null result
        // is a valid answer and means there is no menu.
        std::unique_ptr<zan_CPopupMenu> menu(frame.GetContextMenu(press));
        EXPECT_EQ(menu != nullptr, c.mModel != nullptr) << "no menu on Comments";
    }
}

TEST_F(InspectorWindow, DeleteInspectedCaseDeletesExactlyThatCaseAndIsGreyWhereItCannot) {
    mCollection->SetCasesSelected(5, true, 1);
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    zo_CInspectorFrame& frame = *window->GetInspectorFrame();
    // The handler is bound to the tab view, so the command's state depends on the tab showing at
    // the time of Update. That is why each change of tab or lock below is followed by another
    // Update.
    zo_CInspectCaseHandler handler(*frame.GetTabView());
    edittest::CMenu menu({zo_CInspectCaseHandler::kDeleteInspectedCase});
    // The Measures tab inspects no case, so there is nothing to delete even though row 5 is
    // selected.
    frame.GetTabView()->SelectTab(zo_CInspectorTabView::kMeasures);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(zo_CInspectCaseHandler::kDeleteInspectedCase));
    frame.GetTabView()->SelectTab(zo_CInspectorTabView::kCases);
    mCollection->SetLocked(true);
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(zo_CInspectCaseHandler::kDeleteInspectedCase)) << "locked";
    mCollection->SetLocked(false);
    menu.Update(handler);
    ASSERT_TRUE(menu.IsEnabled(zo_CInspectCaseHandler::kDeleteInspectedCase));
    EXPECT_TRUE(edittest::Command(handler, zo_CInspectCaseHandler::kDeleteInspectedCase));
    ASSERT_EQ(mCollection->GetCaseCount(), 9);
    // Values equal rows before the deletion. Once row 5 is gone the later rows move up by one, so
    // row 5 now holds 6, and the inspected index can stay at 5.
    EXPECT_EQ(mCollection->GetCaseDouble(5, mX), 6.0) << "case 5 (value 5) went";
    EXPECT_EQ(UndoText(), "&Undo Delete Case");
    EXPECT_EQ(frame.GetCasesModel()->GetCaseIndex(), 5) << "the case that took its place";
}

TEST_F(InspectorWindow, TheCommentKeepsLettersAndLineBreaksAndIsStoredOutsideTheUndoHistory) {
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The cast gives null both when no view has this id and when the view is of another type; the
    // assertion below covers both.
    auto* panel = dynamic_cast<zo_CCommentsPanelView*>(
        window->GetInspectorFrame()->FindViewInTree(zo_CInspectorTabView::kCommentsPageId));
    ASSERT_NE(panel, nullptr);
    const std::string undo = UndoText();
    // Cleared after the window has opened, so that the modified flag checked below can come only
    // from storing the comment.
    mDocument.ClearModified();
    // The two bytes C3 BC are one letter in UTF-8. Storing keeps them, turns the line feed into a
    // carriage return and line feed, and drops the control character 01.
    panel->SetCommentText(zan_CString("M\xC3\xBCller\nzweite\x01 Zeile"));
    panel->StoreComment();
    EXPECT_EQ(UndoText(), undo) << "no command";
    EXPECT_TRUE(mDocument.IsModified()) << "the document is saved with it";
    zo_CAttributeReference comment;
    // The comment is kept as the value of an attribute, found through the measures model, and is
    // read from the collection's own data rather than from the panel.
    ASSERT_TRUE(window->GetInspectorFrame()->GetMeasuresModel()->FindCommentAttribute(comment));
    zo_CAttributeValue value;
    mCollection->GetThing()->GetValue(comment, value);
    zan_CString text;
    value.GetText(text);
    EXPECT_EQ(text.ToStdString(), "M\xC3\xBCller\r\nzweite Zeile");
    mDocument.mHistory.Undo();
    mCollection->GetThing()->GetValue(comment, value);
    value.GetText(text);
    EXPECT_EQ(text.ToStdString(), "M\xC3\xBCller\r\nzweite Zeile") << "an Undo leaves the comment";

    // A megabyte with invalid UTF-8 is stored whole and shown again when the inspector reopens, the bad
    // byte as the replacement character.
    std::string big(1 << 20, 'a');
    // FF cannot occur in valid UTF-8, so exactly one byte of the text is bad and its position is
    // known.
    big[10] = '\xFF';
    panel->SetCommentText(zan_CString(big.c_str()));
    panel->StoreComment();
    // Closing first makes the text read below come from storage and not from what the panel still
    // held. It also ends the life of the old panel, which is therefore looked up again.
    zo_CInspectorWindow::CloseInspector(mComponent);
    window = Open();
    ASSERT_NE(window, nullptr);
    panel = dynamic_cast<zo_CCommentsPanelView*>(
        window->GetInspectorFrame()->FindViewInTree(zo_CInspectorTabView::kCommentsPageId));
    ASSERT_NE(panel, nullptr);
    panel->GetCommentText(text);
    // The one bad byte becomes the three bytes EF BF BD, so 1048576 grows by 2 to 1048578.
    ASSERT_EQ(text.GetLength(), (1 << 20) + 2);
    // Byte 9 is an a, bytes 10 to 12 are the replacement character and byte 13 is an a again. The
    // literal is split because a following a would be read as another digit of the hex escape.
    EXPECT_EQ(text.ToStdString().substr(9, 5), "a\xEF\xBF\xBD" "a");
}

TEST_F(InspectorWindow, ARevertShowsTheNameAndTheCommentReadBack) {
    // Revert Collection reads the component's record again: the open inspector shows what was read.
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    zo_CInspectorFrame& frame = *window->GetInspectorFrame();
    auto* panel =
        dynamic_cast<zo_CCommentsPanelView*>(frame.FindViewInTree(zo_CInspectorTabView::kCommentsPageId));
    ASSERT_NE(panel, nullptr);
    panel->SetCommentText(zan_CString("saved"));
    panel->StoreComment();
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    // The record is written while the name is "People" and the comment "saved"; everything changed
    // after this point has to be gone after the revert.
    mComponent->WriteTo(out, spec);

    frame.GetTabView()->SelectTab(zo_CInspectorTabView::kComments);
    mCollection->SetName(zan_CString("zz"));
    panel->SetCommentText(zan_CString("note two"));
    panel->StoreComment();
    // Proves that the title had really changed, so that finding "Inspect People" below is the work
    // of the revert.
    ASSERT_EQ(window->windowTitle().toStdString(), "Inspect zz");

    // Writing has moved the sink's position past the record, so it is set back to the start before
    // reading.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    mComponent->Revert(in, spec);
    EXPECT_EQ(window->windowTitle().toStdString(), "Inspect People");
    zan_CString text;
    panel->GetCommentText(text);
    EXPECT_EQ(text.ToStdString(), "saved");
    // Accepting the panel's edit now stores nothing stale.
    panel->StoreComment();
    zo_CAttributeReference comment;
    ASSERT_TRUE(frame.GetMeasuresModel()->FindCommentAttribute(comment));
    zo_CAttributeValue value;
    mCollection->GetThing()->GetValue(comment, value);
    value.GetText(text);
    EXPECT_EQ(text.ToStdString(), "saved");
}

TEST_F(InspectorWindow, TheStripStepsThroughTheCasesAndTheLastColumnTakesTheWidth) {
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* list = dynamic_cast<zo_CAttributeListView*>(
        window->GetInspectorFrame()->FindViewInTree(zo_CInspectorTabView::kCasesPageId));
    ASSERT_NE(list, nullptr);
    zan_CString text;
    list->GetNavigationText(text);
    // The strip counts from 1 while the model counts from 0. Two steps from row 0 lead to row 2,
    // shown as "3/10", where x is 2.
    EXPECT_EQ(text.ToStdString(), "1/10");
    list->StepCase(zo_CAttributeListView::kNextId, false);
    list->StepCase(zo_CAttributeListView::kNextId, false);
    list->GetNavigationText(text);
    EXPECT_EQ(text.ToStdString(), "3/10");
    zo_CAttributeTableModel& model = *window->GetInspectorFrame()->GetCasesModel();
    zan_CString value;
    // A cell is given as column, then row: column 1 holds the value, row 0 is the attribute x.
    model.GetLayout()->GetCellText(zan_CTableCell(1, 0), value);
    EXPECT_EQ(value.ToStdString(), "2");

    const double before = model.GetTable()->GetGeometry()->GetColumnWidth(2);
    zan_SPoint size;
    list->GetSize(size);
    list->SetSize(zan_SPoint(size.h + 40, size.v));
    EXPECT_EQ(model.GetTable()->GetGeometry()->GetColumnWidth(2), before + 40);
    // The header is a table of its own with its own geometry, so its last column has to grow by
    // the same 40 to stay in line with the body.
    EXPECT_EQ(model.GetHeaderTable()->GetGeometry()->GetColumnWidth(2), before + 40);
    // A width of 10 leaves no room for the last column, which then keeps the width it had.
    list->SetSize(zan_SPoint(10, size.v));
    EXPECT_EQ(model.GetTable()->GetGeometry()->GetColumnWidth(2), before + 40) << "never below 60";
}

TEST_F(InspectorWindow, DisplayValuesMoveTheIconUndoably) {
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    zo_CDispAttrTableModel& display = *window->GetInspectorFrame()->GetDisplayModel();
    zo_CAttributeReference x;
    ASSERT_TRUE(mCollection->GetAppearances().FindOriginX(x));
    const std::int32_t row = display.GetLayout()->IndexOfAttribute(x);
    // The cells below are addressed with a literal row 0, so this has to hold for them to mean the
    // icon's x.
    ASSERT_EQ(row, 0);
    zan_CString old;
    display.GetLayout()->GetCellText(zan_CTableCell(1, 0), old);
    display.GetLayout()->SetCellText(zan_CTableCell(1, 0), zan_CString("123"));
    EXPECT_EQ(UndoText(), "&Undo Value Change");
    // Nothing is selected, so the inspected case is row 0, and the text "123" arrives there as a
    // number.
    EXPECT_EQ(mCollection->GetCaseDouble(0, x), 123.0);
    mDocument.mHistory.Undo();
    zan_CString back;
    display.GetLayout()->GetCellText(zan_CTableCell(1, 0), back);
    EXPECT_EQ(back.ToStdString(), old.ToStdString());
}

TEST_F(InspectorWindow, InspectNamesWhatIsSelected) {
    zo_CInspectCollectionHandler handler(mWindow, &mDocument, mCollection, mComponent);
    edittest::CMenu menu({zo_CInspectItemHandler::kInspectCommand});
    struct SCase {
        std::vector<std::int32_t> mSelected;
        const char* mText;
    };
    const SCase cases[] = {{{}, "&Inspect Collection"}, {{2}, "&Inspect Case"}, {{2, 3, 4}, "&Inspect Cases"}};
    for (const SCase& c : cases) {
        // Without this the selections would add up from one entry to the next. The text depends on
        // the number selected: none, one, or more than one.
        mCollection->ClearSelection();
        for (std::int32_t i : c.mSelected)
            mCollection->SetCasesSelected(i, true, 1);
        menu.Update(handler);
        EXPECT_EQ(menu.Text(zo_CInspectItemHandler::kInspectCommand), c.mText);
        EXPECT_TRUE(menu.IsEnabled(zo_CInspectItemHandler::kInspectCommand));
    }
    // Three cases are still selected from the last entry, and the command opens the inspector of
    // the component the handler was given.
    EXPECT_TRUE(edittest::Command(handler, zo_CInspectItemHandler::kInspectCommand));
    EXPECT_NE(zo_CInspectorWindow::Find(mComponent), nullptr);
}

TEST_F(InspectorWindow, LargeFontsLayTheTabStripOutAgainInTheNewSize) {
    zo_CInspectorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    zan_CTabView* strip = window->GetInspectorFrame()->GetTabView()->GetTabView();
    ASSERT_NE(strip, nullptr);
    // These preferences belong to the application and not to the test, so the large size has to be
    // switched off again below; the assertion here relies on starting from the normal size.
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    ASSERT_FALSE(preferences.UsesLargeFonts());
    const double normal = strip->GetTabRect(0).right - strip->GetTabRect(0).left;

    // The strip is not rebuilt or reopened by the test: the same pointer is asked again, so the
    // open window itself must react to the change.
    preferences.SetLargeFonts(true);
    const double large = strip->GetTabRect(0).right - strip->GetTabRect(0).left;
    preferences.SetLargeFonts(false);
    const double back = strip->GetTabRect(0).right - strip->GetTabRect(0).left;

    EXPECT_GT(large, normal) << "the tab text is measured again in the 18-point style";
    EXPECT_EQ(back, normal);
    // The second tab must start exactly where the first ends, which would fail if the positions
    // were not worked out again along with the widths.
    EXPECT_EQ(strip->GetTabRect(1).left, strip->GetTabRect(0).right) << "the tabs stand side by side";
}
