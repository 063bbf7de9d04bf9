// The case table's four views, header band, scroll position, drops, header presses and row sweeps.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableRowHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableRowMarquee.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CCollapsedCaseTableView.h"
#include "app/collections/case_table/zo_CMoveAttributesCommand.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTableLayoutHelper.h"
#include "platform/zan_win_CImageSurface.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "platform/zan_win_CInputState.h"

#include <QImage>
#include <QTimer>

#include <algorithm>
#include <random>
#include <string>

namespace UM = zan_win_UMessages;

namespace {

// Runs a table component against a collection and checks how its four views, their shared layout
// and the document's history respond. SetUp makes the People collection and the table component; a
// test then builds the views with ShowPeople, Build or BuildInFrame before it uses mView. Drops go
// in as packed bytes, presses as mouse events or queued window events, and results are read back
// as column names, selected cases, view frames and undo texts. The views work on one model, so a
// change in a header's size or in the number of cases has to reach the frames beside it.
constexpr std::uint32_t kDescriptor = zan_FourCC("Zdrg");

// The table component belongs to mDocument and a frame from BuildInFrame to mPage. The fixture
// keeps plain pointers into them and deletes none of these objects itself.
class CaseTableViewsTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mPeople = &AddCollection("People");
        mCollection = &mPeople->GetCollectionContent()->GetCollection();
        // Sounds and alerts are recorded in place of being played or shown, and the prompt answers
        // false at once, so no test waits for a person. The recorders capture this fixture, which
        // is why TearDown has to reset them.
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iId) { mSounds.push_back(iId); };
        zo_GetComponentDialogs().mAlertInfo = [this](const zan_CString& iText) {
            mAlerts.push_back(iText.ToStdString());
        };
        zo_GetComponentDialogs().mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
        zo_GetComponentDialogs().mPromptFromList = [](zan_HWND, std::int32_t, std::int32_t, zan_CString&,
                                                      std::int32_t) { return false; };
        mTestWindow = std::make_unique<zan_test::TestWindow>();
        mTestWindow->show();
        QCoreApplication::processEvents();
        mFrame = &mTestWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mOwner = new zan_test::OwnerView(mFrame, zan_SRect(0, 0, 400, 300), &mDocument);
        std::unique_ptr<zan_CComponent> made =
            zo_CTableComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        // The plain pointer is taken before the move; afterwards made is empty and the document
        // owns the component.
        mTable = static_cast<zo_CTableComponent*>(made.get());
        mDocument.AddComponent(std::move(made));
        mContent = mTable->GetTableContent();
    }
    void TearDown() override {
        // The undo steps go while the table, the collection and the views they may touch still
        // exist. The base TearDown comes last because SetUp built everything here on top of the
        // base fixture.
        mDocument.mHistory.DisposeAll();
        mTestWindow.reset();
        zan_win_CInputState::Get().PrivSet(0, 0, {});
        zo_ResetComponentDialogs();
        coltest::CCollectionFixture::TearDown();
    }
    /// The table shows People with attributes a, b, c, d of iCases cases; views built.
    void ShowPeople(int iCases) {
        // Each attribute holds the case index as its value, so case 2 reads 2 in all four columns.
        // The source is set before Build, so the views are built over a table that already has its
        // columns.
        for (const char* name : {"a", "b", "c", "d"}) {
            std::vector<double> values;
            for (int c = 0; c < iCases; ++c)
                values.push_back(c);
            coltest::AddNumbers(*mCollection, name, values);
        }
        mContent->SetSourceRef(mPeople->GetReference());
        Build();
    }
    void Build() {
        // The view is made under mOwner and not kept in a smart pointer. Calling this or
        // BuildInFrame again points mView at the new view.
        mView = new zo_CCaseTableView(mOwner, zan_SRect(0, 0, 400, 300), zo_CCaseTableView::kViewId, *mContent);
        mView->BuildTree();
    }
    /// The views as the table's frame on the page builds them.
    zo_CTableFrame& BuildInFrame() {
        // The reference returned stays good after the move, since only ownership passes to mPage
        // and the frame itself stays where it is. The cast can leave mView null, so callers check
        // it before use.
        std::unique_ptr<zan_CComponentFrame> made(mTable->CreateFrame(CollectionWindow(), zan_SRect(10, 10, 410, 255)));
        auto& frame = static_cast<zo_CTableFrame&>(*made);
        mPage.AddFrame(std::move(made));
        mView = dynamic_cast<zo_CCaseTableView*>(frame.GetTableView());
        return frame;
    }
    zo_CCaseTableModel& Model() { return mContent->GetModel(); }
    zo_CCaseTableSharedLayout& Layout() { return *Model().GetSharedLayout(); }
    static zan_SRect FrameOf(const zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrame(frame);
        return frame;
    }
    // Joins the names in column order without separators, so "acbd" means that b and c changed
    // places. The "<new>" column of the header is not part of the layout's count and never shows
    // up here.
    std::string Columns() {
        std::string names;
        for (int c = 0; c < Layout().GetColumnCount(); ++c) {
            zo_CAttributeReference attribute;
            Layout().GetColumnAttribute(c, attribute);
            names += attribute.Name().ToStdString();
        }
        return names;
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    /// A drag descriptor of the own frame, another frame of the document, or another document.
    std::string From(const char* iWhere) {
        zan_CDragDescriptor own(0);
        mView->FillDropDescriptor(own);
        zan_CDragDescriptor from = own;
        // "own frame" keeps the descriptor as the view filled it, "other frame" changes just the
        // frame, and "other document" changes the frame and the object key.
        if (std::string(iWhere) != "own frame")
            from.mFrame = own.mFrame + 1000;
        if (std::string(iWhere) == "other document")
            from.mObjectKey = own.mObjectKey + 1;
        const zan_CDragDescriptor::Bytes bytes = from.Pack();
        // The string is only a container for bytes. Building it from two iterators keeps zero
        // bytes, which a C string would end at.
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string SourceBytes(const zan_CComponentReference& iReference) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, false);
        zo_CDataSourceFormat(&iReference, 0).WriteTo(out);
        const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
        return std::string(bytes.begin(), bytes.end());
    }
    // Packs the entries in the order given. An owner other than People or a name that no attribute
    // has can be passed on purpose, to see what the header makes of it.
    static std::string AttributeBytes(const std::vector<std::pair<zan_CComponentReference, const char*>>& iEntries) {
        zo_CAttributeFormat format;
        for (const auto& [owner, name] : iEntries)
            format.AddEntry(owner, zo_CAttributeReference(zan_CString(name)));
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, false);
        format.WriteTo(out);
        const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
        return std::string(bytes.begin(), bytes.end());
    }
    /// The move command the header makes for the data dropped at x in the header.
    std::unique_ptr<zan_CCommand> MoveAt(double iX, const std::string& iBytes) {
        // x is given in the header's own coordinates, where column 0 starts at 0, and is converted
        // because MakeMoveCommand takes a window point. The result is null when the bytes name no
        // attribute of the shown collection.
        zo_CCaseTableColHeaderView& header = *mView->GetColumnHeaderView();
        zan_SPoint point(iX, 5);
        header.LocalToWindow(point);
        zan_CInterchangeDataSink in(reinterpret_cast<const std::uint8_t*>(iBytes.data()), static_cast<std::int32_t>(iBytes.size()));
        zan_CReadStream stream(in, false);
        return header.MakeMoveCommand(stream, point);
    }
    /// A left press at the window point; the keys are the message's key bits (`UM::kMkShift`, ...).
    zan_CMouseEvent PressAt(int iX, int iY, int iClicks = 1, std::uintptr_t iKeys = 0) {
        // Message and shared input state describe the same press: the message carries the window
        // point, the state the screen point. The event is only returned, so the test chooses which
        // view receives it.
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(mTestWindow->GetHandle(), screen);
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        const zan_win_SMessage message = zan_test::MakeMessage(
            mTestWindow->GetHandle(), UM::kLButtonDown, UM::kMkLButton | iKeys, UM::MakePointParam(iX, iY));
        zan_CMouseEvent event(zan_kEventMouseDown, message, mTestWindow->GetHandle(), static_cast<std::uint16_t>(iClicks));
        return event;
    }
    // Fires when events are next processed, so a test queues its moves and the release before it
    // starts the press that will track them.
    void QueueMove(int iX, int iY) {
        QWidget* window = mTestWindow.get();
        QTimer::singleShot(0, window, [=] {
            zan_test::SendMouse(*window, QEvent::MouseMove, QPoint(iX, iY), Qt::NoButton, Qt::LeftButton);
        });
    }
    void QueueRelease(int iX, int iY) {
        QWidget* window = mTestWindow.get();
        QTimer::singleShot(0, window, [=] {
            zan_test::SendMouse(*window, QEvent::MouseButtonRelease, QPoint(iX, iY), Qt::LeftButton, Qt::NoButton);
        });
    }
    /// A press on the window point, dragged 30 to the right and let go, through the window's events.
    void DragHeaderFrom(int iX, int iY) {
        QWidget* window = mTestWindow.get();
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(mTestWindow->GetHandle(), screen);
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        // Two moves, as the first can be used up in detecting the drag. The last point is 30 from
        // the press, so a dragged column grows by 30.
        QueueMove(iX + 15, iY);
        QueueMove(iX + 30, iY);
        QueueRelease(iX + 30, iY);
        // Sent last because a press that starts a drag is tracked while it is being handled, and
        // the queued moves must be waiting by then.
        zan_test::SendMouse(*window, QEvent::MouseButtonPress, QPoint(iX, iY), Qt::LeftButton, Qt::LeftButton);
        // If the press was only a click, the moves and the release may still be queued; they are
        // run now so that they can't leak into the next drag.
        QCoreApplication::processEvents();
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }

    zo_CCollectionComponent* mPeople = nullptr;
    zo_CCollection* mCollection = nullptr;
    std::vector<std::uint16_t> mSounds;
    std::vector<std::string> mAlerts;
    std::unique_ptr<zan_test::TestWindow> mTestWindow;
    zan_test::TestFrame* mFrame = nullptr;
    zan_test::OwnerView* mOwner = nullptr;
    zo_CTableComponent* mTable = nullptr;
    zo_CTableContent* mContent = nullptr;
    // Null until ShowPeople, Build or BuildInFrame has run, and then the view built last.
    zo_CCaseTableView* mView = nullptr;
    // The base fixture has a window of its own, used for frames on the page. The mouse helpers
    // here work on mTestWindow instead.
    [[nodiscard]] zan_HWND CollectionWindow() const { return coltest::CCollectionFixture::mWindow; }
};

TEST_F(CaseTableViewsTest, TheFourViewsTileTheTableAndARebuildReplacesThem) {
    ShowPeople(3);
    ASSERT_EQ(mView->CountSubViews(), 4);
    // The case numbers take 40 on the left and the header band 20 at the top; the body gets the
    // rest of the 400 by 300 view. The edges meet without gap or overlap.
    EXPECT_EQ(FrameOf(mView->GetCornerView()), zan_SRect(0, 0, 40, 20));
    EXPECT_EQ(FrameOf(mView->GetColumnHeaderView()), zan_SRect(40, 0, 400, 20));
    EXPECT_EQ(FrameOf(mView->GetRowHeaderView()), zan_SRect(0, 20, 40, 300));
    EXPECT_EQ(FrameOf(mView->GetBodyView()), zan_SRect(40, 20, 400, 300));
    EXPECT_EQ(mView->FindViewById(zo_CCaseTableView::kBodyId), mView->GetBodyView());
    // Building the subviews again must replace the old ones; if it only added, the count would be
    // 8.
    mView->CreateSubViews();
    EXPECT_EQ(mView->CountSubViews(), 4);
}

TEST_F(CaseTableViewsTest, ShowingFormulasGrowsTheBandAndTheCornerFollowsTheFormulaRow) {
    ShowPeople(3);
    Model().SetShowFormulas(true);
    // The formulas are a second header row of 20, so the band grows from 20 to 40 and the row
    // header and the body start 20 lower.
    EXPECT_EQ(FrameOf(mView->GetColumnHeaderView()), zan_SRect(40, 0, 400, 40));
    EXPECT_EQ(FrameOf(mView->GetCornerView()), zan_SRect(0, 0, 40, 40));
    EXPECT_EQ(FrameOf(mView->GetRowHeaderView()), zan_SRect(0, 40, 40, 300));
    EXPECT_EQ(FrameOf(mView->GetBodyView()), zan_SRect(40, 40, 400, 300));
    // The height is set in the column header's table alone. The corner's table has to follow, and
    // the body moves to 20 + 35 = 55.
    Model().GetColumnHeaderTable()->GetGeometry()->SetRowHeight(1, 35.0);
    EXPECT_EQ(Model().GetCornerTable()->GetGeometry()->GetRowHeight(1), 35.0);
    EXPECT_EQ(FrameOf(mView->GetBodyView()), zan_SRect(40, 55, 400, 300));
    Model().SetShowFormulas(false);
    // Hiding the formulas takes away the whole second row, including the 35 it had been given, so
    // the band is back at 20.
    EXPECT_EQ(FrameOf(mView->GetColumnHeaderView()), zan_SRect(40, 0, 400, 20));
    EXPECT_EQ(FrameOf(mView->GetRowHeaderView()), zan_SRect(0, 20, 40, 300));
}

TEST_F(CaseTableViewsTest, TheScrollOriginAddsTheHeadersPositions) {
    ShowPeople(3);
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(0, 0));
    // The horizontal part is read from the column header and the vertical part from the row
    // header, with the sign turned: content shifted by -30 and -40 means a scroll position of 30
    // and 40.
    mView->GetColumnHeaderView()->GetTransform().SetOffset(-30, 0);
    mView->GetColumnHeaderView()->NotifyTransformChanged();
    mView->GetRowHeaderView()->GetTransform().SetOffset(0, -40);
    mView->GetRowHeaderView()->NotifyTransformChanged();
    EXPECT_EQ(mView->GetScrollOrigin(), zan_SPoint(30, 40));
}

TEST_F(CaseTableViewsTest, OnlyACellSelectionKeepsAnEditGoing) {
    ShowPeople(3);
    zan_CTableView& body = *mView->GetBodyView();
    // Kind 1 is the cell selection, the one under which an edit goes on. It comes first, then the
    // three kinds that must end the edit.
    for (const std::int32_t kind : {1, 0, 2, 3}) {
        body.BeginEdit(zan_CTableCell(0, 0));
        ASSERT_NE(body.GetCurrentEditView(), nullptr);
        // Starts from a kind other than the one under test, so that the later call is a real
        // change. For kind 1 this passes through 0, which ends the edit; hence the second
        // BeginEdit.
        Layout().SetSelectionKind(kind == 1 ? 0 : 1);
        body.BeginEdit(zan_CTableCell(0, 0));
        Layout().SetSelectionKind(kind);
        EXPECT_EQ(body.GetCurrentEditView() != nullptr, kind == 1) << kind;
        body.EndEdit();
    }
    body.BeginEdit(zan_CTableCell(0, 0));
    // A case inserted at 0 pushes the edited case down a row, so the edit must end although the
    // selection kind has not changed.
    mCollection->InsertCases(0, 1);
    EXPECT_EQ(body.GetCurrentEditView(), nullptr);
}

TEST_F(CaseTableViewsTest, ACollectionFromAnotherFrameIsTakenWithTheSoundAndOthersAreRefused) {
    zo_CTableFrame& frame = BuildInFrame();
    ASSERT_NE(mView, nullptr);
    ASSERT_NE(mView->GetBodyView(), nullptr);
    zo_CCollectionComponent& other = AddCollection("Other");
    const std::string bytes = SourceBytes(other.GetReference());
    for (const char* where : {"own frame", "other document", "other frame"}) {
        interchangetest::FakeClient client;
        // The drag offers two formats on the same item: the collection itself and the descriptor
        // telling where it comes from. The view needs both to decide.
        client.Set(0, zo_CCaseTableView::kDataSourceFormat, bytes);
        client.Set(0, kDescriptor, From(where));
        // 99 is neither of the expected results, so a refusal that leaves the code untouched is
        // caught: it has to become 0.
        std::uint32_t code = 99;
        const bool accepted = mView->CanAcceptAny(client, 0, code);
        EXPECT_EQ(accepted, std::string(where) == "other frame") << where;
        EXPECT_EQ(code, accepted ? zo_CCaseTableView::kDataSourceFormat : 0U) << where;
    }
    zan_CInterchangeDataSink in(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(in, false);
    mView->AcceptSourceDrop(stream);
    EXPECT_EQ(mContent->GetSourceNode(), other.GetCaseData());
    // The new source is taken with exactly one sound, number 257.
    EXPECT_EQ(mSounds, (std::vector<std::uint16_t>{257}));

    // The same source again changes nothing and plays nothing; the icon hands its drops to the view.
    zo_CCollapsedCaseTableView icon(&frame, zan_SRect(0, 0, 50, 50), zan_FourCC("icon"), 261, nullptr, *mView);
    std::vector<std::uint32_t> formats;
    // The icon offers the data source format and nothing else, so attributes can't be dropped on
    // it.
    icon.GetAcceptedFormats(formats);
    EXPECT_EQ(formats, (std::vector<std::uint32_t>{zo_CCaseTableView::kDataSourceFormat}));
    zan_CInterchangeDataSink again(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream sameStream(again, false);
    icon.ActivateDropHandler(sameStream, zan_CStorageSpec(0, zo_CCaseTableView::kDataSourceFormat));
    // Still one sound, since the table already showed this collection.
    EXPECT_EQ(mSounds.size(), 1U);
    const std::string people = SourceBytes(mPeople->GetReference());
    zan_CInterchangeDataSink back(reinterpret_cast<const std::uint8_t*>(people.data()), static_cast<std::int32_t>(people.size()));
    zan_CReadStream peopleStream(back, false);
    // Back to People is a real change, so the drop through the icon sets the source and plays the
    // second sound.
    icon.ActivateDropHandler(peopleStream, zan_CStorageSpec(0, zo_CCaseTableView::kDataSourceFormat));
    EXPECT_EQ(mContent->GetSourceNode(), mPeople->GetCaseData());
    EXPECT_EQ(mSounds.size(), 2U);
}

TEST_F(CaseTableViewsTest, AttributesDroppedBetweenColumnsMoveToThatBoundary) {
    ShowPeople(2);
    const zan_CComponentReference people = mPeople->GetReference();
    struct SCase {
        double x;
        std::size_t moves;
        const char* after;
    };
    // Columns are 60 wide: b (column 1) spans 60 to 120.
    const SCase cases[] = {{125.0, 0, "abcd"}, {55.0, 0, "abcd"}, {185.0, 1, "acbd"}, {300.0, 1, "acdb"}};
    for (const SCase& c : cases) {
        // The boundaries lie at 0, 60, 120, 180 and 240. 125 and 55 are nearest to 120 and 60, the
        // two sides of b itself, so nothing moves. 185 is nearest to 180, behind c, which gives
        // "acbd"; 300 lies past d, so b goes to the end.
        std::unique_ptr<zan_CCommand> command = MoveAt(c.x, AttributeBytes({{people, "b"}}));
        ASSERT_NE(command, nullptr) << c.x;
        auto* move = dynamic_cast<zo_CMoveAttributesCommand*>(command.get());
        ASSERT_NE(move, nullptr);
        // A drop beside the attribute itself still makes a command, but one without moves. Null is
        // kept for bytes that name nothing usable.
        EXPECT_EQ(move->GetMoves().size(), c.moves) << c.x;
        // release hands the command to Post; from here on move must not be used, which is why the
        // moves are counted first.
        command.release()->Post(true);
        EXPECT_EQ(Columns(), c.after) << c.x;
        if (c.moves > 0)
            mDocument.mHistory.Undo();
        // Each drop is worked out from "abcd", so the order has to be restored before the next
        // one.
        EXPECT_EQ(Columns(), "abcd");
    }
    // Two attributes after column 3 keep their order; names of other collections and unknown names count
    // for nothing.
    const zan_CComponentReference other = AddCollection("Other").GetReference();
    std::unique_ptr<zan_CCommand> both = MoveAt(300.0, AttributeBytes({{people, "a"}, {other, "c"}, {people, "zz"}, {people, "b"}}));
    ASSERT_NE(both, nullptr);
    both.release()->Post(true);
    // Only a and b count, and they land behind d in the order they were dragged: c, d, a, b.
    EXPECT_EQ(Columns(), "cdab");
    EXPECT_EQ(UndoText(), "&Undo Move Attributes");
    // With no attribute of the shown collection left there is nothing to move, and so no command.
    EXPECT_EQ(MoveAt(300.0, AttributeBytes({{other, "a"}})), nullptr);
}

TEST_F(CaseTableViewsTest, RandomAttributeBytesNeverBreakTheMoveCommand) {
    ShowPeople(2);
    const std::string valid = AttributeBytes({{mPeople->GetReference(), "b"}, {mPeople->GetReference(), "c"}});
    // A fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937 random(29);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = valid;
        // One to four bytes are overwritten, and each seventh round also cuts the data short, by
        // at least one byte and possibly down to nothing.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        if (round % 7 == 0)
            bytes.resize(random() % bytes.size());
        // Damaged data may be refused with one of the two exceptions caught below, or may still
        // give a command, which is then carried out. Any other exception fails the test.
        try {
            std::unique_ptr<zan_CCommand> command = MoveAt(static_cast<double>(random() % 400), bytes);
            if (command)
                command.release()->Post(true);
        } catch (const zan_XFormatError&) {
        } catch (const std::underflow_error&) {
        }
        // Moves may reorder the columns, and the order carries over from round to round, but none
        // may be lost or doubled.
        EXPECT_EQ(Layout().GetColumnCount(), 4);
    }
}

TEST_F(CaseTableViewsTest, HeaderPressesNearColumnEdgesDragWidthsAndOthersSelect) {
    ShowPeople(2);
    // The widths are read from the header's own table, whose columns include "<new>" as number 4.
    zan_CTableGeometry& widths = *Model().GetColumnHeaderTable()->GetGeometry();
    // Header columns start at window x 40: column 2 spans 160 to 220.
    DragHeaderFrom(40 + 177, 10); // 3 left of column 2's right edge
    // 60 wide and dragged 30 to the right gives 90. The press was inside the column, just left of
    // its right edge.
    EXPECT_EQ(widths.GetColumnWidth(2), 90.0);
    EXPECT_EQ(UndoText(), "&Undo Width Change");
    // Puts the edges back where the next presses expect them; a wider column would shift all the
    // columns to its right.
    mDocument.mHistory.Undo();
    DragHeaderFrom(40 + 121, 10); // 1 right of column 2's left edge: column 1
    // Just past an edge, the column to its left is resized, so a press at 121 widens column 1 and
    // not column 2, in which it lies.
    EXPECT_EQ(widths.GetColumnWidth(1), 90.0);
    mDocument.mHistory.Undo();
    DragHeaderFrom(40 + 1, 10); // at column 0's left edge: a click
    // No column lies to the left of column 0, so a press at its left edge has nothing to resize.
    EXPECT_EQ(widths.GetColumnWidth(0), 60.0);
    // "<new>" (column 4, 240 to 300) never resizes.
    DragHeaderFrom(40 + 298, 10);
    EXPECT_EQ(widths.GetColumnWidth(4), 60.0);
}

TEST_F(CaseTableViewsTest, NamesTypedIntoTheHeaderRenameOrAddAttributes) {
    ShowPeople(1);
    BuildInFrame();
    ASSERT_NE(mView, nullptr);
    zo_CCaseTableColHeaderView& header = *mView->GetColumnHeaderView();
    // Column 4 is the "<new>" column. Leaving its text as it was or emptying it adds no attribute
    // and leaves no undo step.
    header.CommitName(zan_CTableCell(4, 0), zan_CString("<new>"));
    header.CommitName(zan_CTableCell(4, 0), zan_CString(""));
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    header.CommitName(zan_CTableCell(4, 0), zan_CString("tall"));
    EXPECT_EQ(Columns(), "abcdtall");
    EXPECT_EQ(UndoText(), "&Undo New Attribute");
    // The same call on a column that has an attribute renames it in place: b becomes weight and
    // keeps its position between a and c.
    header.CommitName(zan_CTableCell(1, 0), zan_CString("weight"));
    EXPECT_EQ(Columns(), "aweightcdtall");
    EXPECT_EQ(UndoText(), "&Undo Rename Attribute");
    // Adding and renaming are separate steps, so it takes two undos to get back to "abcd".
    mDocument.mHistory.Undo();
    mDocument.mHistory.Undo();
    EXPECT_EQ(Columns(), "abcd");
}

TEST_F(CaseTableViewsTest, ASweepOverTheNumbersSelectsCasesButNeverTheNewCaseRow) {
    ShowPeople(5);
    zo_CCaseTableRowHeaderView& rows = *mView->GetRowHeaderView();
    {
        zo_CCaseTableRowMarquee marquee(rows, Model(), false, false);
        // Rows are 20 tall, so y 45 lies in row 2 (40 to 60), and 500 is far below the new-case
        // row at 100 to 120. Cases 2 to 4 are selected.
        marquee.UpdateSelection(zan_SRect(0, 45, 40, 500)); // from row 2 past the new-case row
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(mCollection->IsCaseSelected(c), c >= 2) << c;
        // The sweep now covers row 0 only. Cases 2 to 4 must be dropped again, because each update
        // replaces what the one before selected.
        marquee.UpdateSelection(zan_SRect(0, -30, 40, 10));
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(mCollection->IsCaseSelected(c), c == 0) << c;
    }
    // Cases 0 to 2 are selected before the toggling sweep begins. Over rows 1 to 3 it turns 1 and
    // 2 off and 3 on, and leaves 0 alone.
    mCollection->SetCasesSelected(0, true, 3);
    zo_CCaseTableRowMarquee toggle(rows, Model(), false, true);
    toggle.UpdateSelection(zan_SRect(0, 25, 40, 70)); // rows 1 to 3
    EXPECT_TRUE(mCollection->IsCaseSelected(0));
    EXPECT_FALSE(mCollection->IsCaseSelected(1));
    EXPECT_FALSE(mCollection->IsCaseSelected(2));
    EXPECT_TRUE(mCollection->IsCaseSelected(3));
    // Shrunk to row 1, the sweep gives rows 2 and 3 the state they had before it began: 2
    // selected, 3 not. Toggling from the last update instead would get this wrong.
    toggle.UpdateSelection(zan_SRect(0, 25, 40, 30));
    EXPECT_TRUE(mCollection->IsCaseSelected(2));
    EXPECT_FALSE(mCollection->IsCaseSelected(3));
    zan_CMouseEvent press = PressAt(10, 30);
    // A press on a case number is not the start of a drag of the cell, which leaves the mouse free
    // for the sweep.
    EXPECT_FALSE(rows.CanDragCell(press, zan_SPoint(10, 10), zan_CTableCell(0, 0)));
}

TEST_F(CaseTableViewsTest, AShiftPressOnTheNumbersSweepsOnlyOnceTheMouseMoves) {
    // The sweep that follows the press took the pressed row before the mouse had moved, and selected again
    // the case that a Shift-click had just deselected.
    ShowPeople(5);
    zo_CCaseTableRowHeaderView& rows = *mView->GetRowHeaderView();
    // Gives a point in the row header's own coordinates, taken from the table's geometry so that
    // the test does not depend on the row height.
    const auto middleOfRow = [&](std::int32_t iRow) {
        const zan_SRect cell = rows.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, iRow));
        return zan_SPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    };
    struct SSweep {
        std::int32_t mFirst; // selected before, with the next
        std::int32_t mCount;
        std::int32_t mFrom; // pressed with Shift on this row, let go on the other
        std::int32_t mTo;
        const char* mSelected;
    };
    const SSweep sweeps[] = {
        {1, 1, 1, 1, ""},        // the only case selected, clicked
        {1, 3, 2, 2, "1 3"},     // one inside a run, clicked
        {1, 1, 3, 4, "1 2 3 4"}, // spanned from the lowest selected, then swept on
        {2, 1, 2, 3, "2 3"},     // deselected by the press, taken again by the sweep
    };
    // In the last sweep the press on case 2 deselects it, and moving on to row 3 then selects 2
    // and 3 together. The selection is cleared first so that no sweep builds on the one before.
    for (const SSweep& sweep : sweeps) {
        mCollection->ClearSelection();
        mCollection->SetCasesSelected(sweep.mFirst, true, sweep.mCount);
        zan_SPoint from = middleOfRow(sweep.mFrom);
        zan_SPoint to = middleOfRow(sweep.mTo);
        // LocalToWindow changes its point in place, so the local copy is kept here: ClickCell
        // takes the local point, while the mouse events need the window point.
        const zan_SPoint local = from;
        rows.LocalToWindow(from);
        rows.LocalToWindow(to);
        zan_CMouseEvent press = PressAt(static_cast<int>(from.h), static_cast<int>(from.v), 1, UM::kMkShift);
        // A plain click gets no move at all, only the release on the pressed point. That is how
        // the test tells a click from a sweep.
        if (sweep.mTo != sweep.mFrom)
            QueueMove(static_cast<int>(to.h), static_cast<int>(to.v));
        QueueRelease(static_cast<int>(to.h), static_cast<int>(to.v));
        // The release is already queued, so a sweep started by this call can end and the selection
        // can be read right after it.
        rows.ClickCell(press, local, zan_CTableCell(0, sweep.mFrom));
        std::string selected;
        for (std::int32_t c = 0; c < mCollection->GetCaseCount(); ++c)
            if (mCollection->IsCaseSelected(c))
                selected += (selected.empty() ? "" : " ") + std::to_string(c);
        EXPECT_EQ(selected, sweep.mSelected) << "pressed on " << sweep.mFrom << ", let go on " << sweep.mTo;
    }
}

TEST_F(CaseTableViewsTest, WithoutACollectionPressesOnTheNumbersDoNothing) {
    // Build without ShowPeople leaves the table without a source. The press must come back without
    // selecting, and the selection kind stays 0.
    Build();
    zan_CMouseEvent press = PressAt(10, 30);
    mView->GetRowHeaderView()->ClickCell(press, zan_SPoint(10, 10), zan_CTableCell(0, 0));
    EXPECT_EQ(Layout().GetSelectionKind(), 0);
}

} // namespace

TEST_F(CaseTableViewsTest, TheCaseNumbersWidenToHoldTheLargestNumberWhole) {
    ShowPeople(3);
    const zan_SRect narrow = FrameOf(mView->GetRowHeaderView());
    EXPECT_EQ(narrow.Width(), 40.0) << "small numbers keep the usual width";
    // Added behind the three existing cases, which makes 100000 in all and a largest number of six
    // digits. The frames are read after pending events have run.
    mCollection->InsertCases(3, 100000 - 3);
    QCoreApplication::processEvents();

    // The header is as wide as "100000" needs, and the views beside it move over.
    zan_STextStyle style = zan_GetDefaultTextStyles().GetPlainStyle();
    style.mStyleBits |= 1;
    const double needed = zan_MeasureTextOnScreen(zan_CString("100000"), style).h + 6.0;
    const zan_SRect numbers = FrameOf(mView->GetRowHeaderView());
    // Only a lower limit, as the header may be wider than the text needs. The checks after it
    // compare with the actual width and hold for any value.
    EXPECT_GE(numbers.Width(), needed);
    EXPECT_EQ(Model().GetRowHeaderTable()->GetGeometry()->GetColumnWidth(0), numbers.Width());
    EXPECT_EQ(FrameOf(mView->GetCornerView()).Width(), numbers.Width());
    EXPECT_EQ(FrameOf(mView->GetBodyView()).left, numbers.right);
    EXPECT_EQ(FrameOf(mView->GetColumnHeaderView()).left, numbers.right);
    // The right edge stays at 400: the body gives up the width the numbers gain and is not pushed
    // out of the view.
    EXPECT_EQ(FrameOf(mView->GetBodyView()).right, 400.0);

    // Drawn, the last number's ink stays clear of the cell's sides.
    zan_CTableView& rows = *mView->GetRowHeaderView();
    // Rows count from 0, so row 99999 is the last case. The surface is exactly as large as its
    // cell.
    const zan_SRect cell = rows.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, 99999));
    zan_win_CImageSurface surface(static_cast<int>(cell.Width()), static_cast<int>(cell.Height()));
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    // Shifts the cell's top left corner to 0, 0 of the small surface; without it the cell would be
    // drawn far outside.
    context.GetTransform().SetOffset(-cell.left, -cell.top);
    rows.GetLayoutHelper()->DrawBackground(context, zan_CTableRange(0, 99999, 0, 99999));
    rows.GetLayoutHelper()->DrawCell(context, zan_CTableCell(0, 99999));
    surface.EndDrawing();
    const QImage image = surface.GetImage();
    // The corner pixel stands for the background, and each pixel of another colour counts as ink.
    const QRgb face = image.pixel(0, 0);
    // The limits start out crossed, so with no ink at all right stays -1 and the check below stops
    // the test.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != face) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "the number is drawn";
    // Two pixel columns stay free on either side: 0 and 1 on the left, width - 2 and width - 1 on
    // the right.
    EXPECT_GE(left, 2);
    EXPECT_LE(right, image.width() - 3);

    // Fewer cases give the room back.
    mCollection->RemoveCases(10, 100000 - 10);
    // Ten cases are left, so the header must shrink to its usual 40 and not keep the widest size
    // it has had; the body moves back with it.
    QCoreApplication::processEvents();
    EXPECT_EQ(FrameOf(mView->GetRowHeaderView()).Width(), 40.0);
    EXPECT_EQ(FrameOf(mView->GetBodyView()).left, 40.0);
}
