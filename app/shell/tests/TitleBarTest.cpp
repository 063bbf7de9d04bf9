// Title bars, the data-source icon with renaming, the title bar button and the collapsed view.
#include "ComponentTestKinds.h"

#include "app/shell/windows/zo_CCollapsedView.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/shell/components/zo_CRenameDataSourceCommand.h"
#include "app/shell/menus/zo_CRenameDataSourceHandler.h"
#include "app/shell/windows/zo_CTextTitleBarView.h"
#include "app/shell/windows/zo_CThingAppearanceView.h"
#include "app/shell/windows/zo_CTitleBarButtonView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

#include <deque>

using namespace comptest;

namespace {

// Text width plus 8 units is the width an icon takes when neither its minimum nor its maximum
// applies: text measuring 50 gives 58. The truncation check below takes the same 8 back off the
// bar's 300.
double LabelWidth(const char* iText) {
    return zan_MeasureTextOnScreen(zan_CString(iText), zan_GetDefaultTextStyles().GetPlainStyle()).h + 8.0;
}

/// Answers the rename prompt from a list of answers (an empty list cancels) and counts the prompts.
class TitleBars : public testing::Test, public CDocumentFixture {
protected:
    // Every prompt in these tests goes through this replacement, so the dialog resource and the
    // 255 limit are checked each time a rename asks for a name, without any test repeating it.
    void SetUp() override {
        zo_GetComponentDialogs().mPromptFromList = [this](zan_HWND, std::int32_t iList, std::int32_t iItem,
                                                          zan_CString& ioText, std::int32_t iLimit) {
            // Counted before the answer is looked up, so a cancelled prompt counts as well.
            ++mPrompts;
            EXPECT_EQ(iList, 1345);
            EXPECT_EQ(iItem, 14);
            EXPECT_EQ(iLimit, 255);
            // Returning false here leaves ioText as the caller passed it.
            if (mAnswers.empty())
                return false;
            ioText = zan_CString(mAnswers.front().c_str());
            mAnswers.pop_front();
            return true;
        };
    }
    // The installed lambda captures this fixture, so it has to be removed before the fixture is
    // destroyed; a later prompt would otherwise reach a dead object.
    void TearDown() override { zo_ResetComponentDialogs(); }

    // The cast is unchecked and relies on Frame building a CFrame. The default rectangle is 300
    // wide, which is where the 300-unit limits in the icon tests come from.
    CFrame& FrameOf(zan_CComponent& ioComponent, const zan_SRect& iRect = zan_SRect(10, 10, 310, 210)) {
        return static_cast<CFrame&>(Frame(ioComponent, iRect));
    }
    // The component must already be framed, with an icon in its title bar, because both pointers
    // are followed directly.
    static zo_CDataSourceView& IconOf(CFrame& iFrame) { return *iFrame.mTitleBar->GetDataSourceView(); }
    /// A collection "People" shown by a case table, both framed.
    struct SShown {
        CCollection& collection;
        CTable& table;
        CFrame& collectionFrame;
        CFrame& tableFrame;
    };
    // The source is set before the table is framed, so the table's title bar has a collection to
    // name from the start. The frames lie side by side, 10 to 310 and 400 to 700, and do not
    // overlap.
    SShown AddShownCollection() {
        CCollection& collection = Add<CCollection>("People");
        CTable& table = Add<CTable>();
        table.SetSourceRef(collection.GetReference());
        CFrame& collectionFrame = FrameOf(collection);
        return {collection, table, collectionFrame, FrameOf(table, zan_SRect(400, 10, 700, 210))};
    }
    // Builds a left-button press at (20, 20) in the fixture's window. iClicks is handed on
    // unchanged; the rename tests pass 2 for a double click.
    zan_CMouseEvent Press(std::uint16_t iClicks) const {
        zan_win_SMessage message;
        message.hwnd = mWindow;
        message.message = zan_win_UMessages::kLButtonDown;
        message.lParam = zan_win_UMessages::MakePointParam(20, 20);
        return zan_CMouseEvent(4, message, mWindow, iClicks);
    }
    static zan_CString Label(const zo_CDataSourceView& iView) {
        zan_CString label;
        iView.GetLabel(label);
        return label;
    }

    // Answers are taken from the front, one for each prompt. Assigning a new list also discards
    // answers left over from an earlier step.
    std::deque<std::string> mAnswers;
    int mPrompts = 0;
};

} // namespace

TEST_F(TitleBars, TheBarIsTwentyTwoHighAndTheOptionFlagLeavesTheBottomLine) {
    EXPECT_EQ(zo_CTitleBarView::GetTitleBarHeight(), 22.0);
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        zo_CTitleBarView bar(nullptr, zan_SRect(0, 0, 100, 22), zan_FourCC("tstt"), nullptr);
        bar.SetShowsDataSource(false);
        bar.SetOptionFlag(flag);
        // Taller than the 22-unit bar, so that a row just below it can show that drawing stays
        // inside.
        zan_win_CImageSurface surface(100, 30);
        // Sampled before drawing. The same value is later compared with row 22, which works
        // because the untouched surface has one colour in both rows.
        const std::uint32_t before = surface.GetPixel(50, 21);
        {
            // The inner scope ends the canvas and the device context before the pixels are read
            // back.
            zan_win_CDeviceContext device(surface);
            zan_CPaintCanvas canvas(device);
            bar.Draw(canvas);
        }
        const std::uint32_t window = zan_GetSystemColors().GetWindowColor().GetValue();
        EXPECT_EQ(surface.GetPixel(50, 20), window);
        // Row 21 is the last of the rows 0 to 21. With the flag set it keeps its old pixel;
        // otherwise it is filled like row 20.
        EXPECT_EQ(surface.GetPixel(50, 21), flag ? before : window);
        EXPECT_EQ(surface.GetPixel(50, 22), before);
    }
}

TEST_F(TitleBars, TheIconFitsItsLabelWithinFortyAndTheBarsWidth) {
    CCollection& collection = Add<CCollection>("People");
    CFrame& frame = FrameOf(collection);
    zo_CDataSourceView& icon = IconOf(frame);
    zan_SPoint size;
    icon.GetSize(size);
    EXPECT_DOUBLE_EQ(size.h, LabelWidth("People"));
    EXPECT_EQ(size.v, 22.0);

    struct Case {
        const char* name;
        double width;
    };
    // The empty name would need about 8 units and is raised to 40; the long one is cut to the 300
    // of the frame. "People" above falls between the limits and gets its exact label width.
    const Case cases[] = {
        {"", 40.0},
        {"A", 40.0},
        {"A name much longer than the whole title bar of three hundred units, surely", 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No refresh follows: the name change alone has to resize the icon.
        collection.SetName(zan_CString(c.name));
        icon.GetSize(size);
        EXPECT_DOUBLE_EQ(size.h, c.width);
    }
    // The long label is drawn shortened with "...".
    zan_CString label = Label(icon);
    zan_win_CImageSurface surface(400, 50);
    zan_win_CDeviceContext device(surface);
    zan_CPaintCanvas canvas(device);
    zan_CGraphicsContext context(canvas);
    // GetLabel hands out the full text, so the test shortens it itself, to 300 - 8 = 292 units. A
    // length above 3 shows that some of the name survives before the dots.
    zan_TruncateTextToWidth(context, 300.0 - 8.0, zan_GetDefaultTextStyles().GetPlainStyle(), label);
    EXPECT_TRUE(label.GetLength() > 3 && label.View().ends_with("..."));
}

TEST_F(TitleBars, WithoutASourceTheIconShowsItsEmptyText) {
    zo_CDataSourceView alone(nullptr, zan_SRect(0, 0, 100, 22), zan_FourCC("dsrc"), nullptr, true, 1,
                             zan_SColor(255, 255, 255));
    EXPECT_EQ(Label(alone), zan_CString("no data"));
    // The text is picked by a list number and an item number, and replaces "no data" at once.
    alone.SetEmptyText(839, 1);
    EXPECT_EQ(Label(alone), zan_CString("From Summary Statistics"));
    zan_CComponentReference reference;
    EXPECT_FALSE(alone.GetSourceReference(reference));
    // With no source the press is reported as not handled, even as a double click. The event is
    // built on the heap so that a temporary can be passed as an lvalue.
    EXPECT_FALSE(alone.DoMouseDown(*std::make_unique<zan_CMouseEvent>(Press(2))));

    // A table without a source shows the empty text too; one with a source names the collection.
    CTable& table = Add<CTable>();
    CFrame& frame = FrameOf(table);
    // A framed table's icon has a blank empty text, unlike the "no data" of the icon constructed
    // directly above.
    EXPECT_EQ(Label(IconOf(frame)), zan_CString(""));
    CCollection& collection = Add<CCollection>("Mammals");
    table.SetSourceRef(collection.GetReference());
    frame.mTitleBar->RefreshDataSource();
    EXPECT_EQ(Label(IconOf(frame)), zan_CString("Mammals"));
}

TEST_F(TitleBars, DoubleClickRenamesAndUndoRestoresTheNameOnEveryIcon) {
    const SShown pair = AddShownCollection();
    zo_CDataSourceView& own = IconOf(pair.collectionFrame);
    zo_CDataSourceView& shown = IconOf(pair.tableFrame);

    mAnswers = {"Friends"};
    zan_CMouseEvent event = Press(2);
    EXPECT_TRUE(own.DoMouseDown(event));
    EXPECT_EQ(mPrompts, 1);
    EXPECT_EQ(Label(own), zan_CString("Friends"));
    // Only the collection's own icon was clicked; the table's icon must follow, in text and in
    // width.
    EXPECT_EQ(Label(shown), zan_CString("Friends"));
    zan_SPoint size;
    shown.GetSize(size);
    EXPECT_DOUBLE_EQ(size.h, LabelWidth("Friends"));

    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo, zan_CString("Undo Rename Collection"));
    mDocument.mHistory.Undo();
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(redo, zan_CString("Redo Rename Collection"));
    EXPECT_EQ(Label(own), zan_CString("People"));
    EXPECT_EQ(Label(shown), zan_CString("People"));

    // Cancel and the unchanged name make no command.
    mDocument.mHistory.Redo();
    // After the redo the name is "Friends" again, so the answer below equals the current name.
    const int done = mDocument.mHistory.CountDone();
    mAnswers = {"Friends"};
    // The first press uses up the single answer, which changes nothing; the second finds the list
    // empty and is cancelled. Both are still handled, and the count of done commands stays put.
    EXPECT_TRUE(own.DoMouseDown(event));
    EXPECT_TRUE(own.DoMouseDown(event));
    EXPECT_EQ(mDocument.mHistory.CountDone(), done);
}

TEST_F(TitleBars, TheDataMenuRenamesToAnEmptyOrBlankNameAndUndoRestoresTheOldOne) {
    const SShown pair = AddShownCollection();
    zo_CDataSourceView& own = IconOf(pair.collectionFrame);
    zo_CDataSourceView& shown = IconOf(pair.tableFrame);
    // The handler is given the table and its client node, not the collection, yet the rename must
    // land on the collection.
    zo_CRenameDataSourceHandler handler(mWindow, &pair.table, &pair.table.Content().mNode);
    zan_CMenuEvent event = MenuEvent(zo_CRenameDataSourceHandler::kCommandId, mWindow);
    const auto name = [&] {
        zan_CString text;
        pair.collection.Collection().GetName(text);
        return text;
    };
    for (const char* entered : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + entered + "'");
        // Reset for each pass, so that the expected count is 1 both times.
        mPrompts = 0;
        mAnswers = {entered};
        EXPECT_TRUE(handler.DoIt(event));
        EXPECT_EQ(mPrompts, 1) << "the answer is taken, not asked again";
        EXPECT_EQ(name(), zan_CString(entered));
        EXPECT_EQ(Label(own), zan_CString(entered));
        EXPECT_EQ(Label(shown), zan_CString(entered));
        zan_SPoint size;
        own.GetSize(size);
        // Three blanks are kept as typed, not trimmed, and still fit in the 40-unit minimum.
        EXPECT_DOUBLE_EQ(size.h, 40.0);

        mDocument.mHistory.Undo();
        EXPECT_EQ(name(), zan_CString("People"));
        EXPECT_EQ(Label(shown), zan_CString("People"));
        mDocument.mHistory.Redo();
        EXPECT_EQ(Label(shown), zan_CString(entered));
        // Leaves the collection named "People" for the next pass, whose undo check expects that
        // name.
        mDocument.mHistory.Undo();
    }
}

TEST_F(TitleBars, AnUnlockedCollectionIsRenamedFromItsTablesIconTooALockedOneStartsADrag) {
    const SShown pair = AddShownCollection();
    CCollection& collection = pair.collection;
    CTable& table = pair.table;
    CFrame& collectionFrame = pair.collectionFrame;
    CFrame& tableFrame = pair.tableFrame;
    zan_CMouseEvent event = Press(2);
    const auto name = [&] {
        zan_CString text;
        collection.Collection().GetName(text);
        return text.ToStdString();
    };

    // The table's icon shows the table's client node, which names the collection and answers its lock.
    mAnswers = {"Other"};
    EXPECT_TRUE(IconOf(tableFrame).DoMouseDown(event));
    EXPECT_EQ(mPrompts, 1);
    EXPECT_EQ(name(), "Other");

    collection.Collection().SetLocked(true);
    // Two answers are ready so that a wrongly shown prompt would succeed and alter the name as
    // well as the count. The presses are still handled, but as drags.
    mAnswers = {"Again", "Again"};
    EXPECT_TRUE(IconOf(tableFrame).DoMouseDown(event));
    EXPECT_TRUE(IconOf(collectionFrame).DoMouseDown(event));
    EXPECT_EQ(mPrompts, 1) << "a locked collection is dragged, never renamed";
    EXPECT_EQ(name(), "Other");

    zo_CRenameDataSourceHandler handler(mWindow, &collection, &collection.Collection());
    zo_CRenameDataSourceHandler tableHandler(mWindow, &table, &table.Content().mNode);
    EXPECT_FALSE(handler.IsEnabled());
    EXPECT_FALSE(tableHandler.IsEnabled());
    // The same handler objects change their answer, so the lock is looked up at each call and not
    // remembered from construction.
    collection.Collection().SetLocked(false);
    EXPECT_TRUE(handler.IsEnabled());
    EXPECT_TRUE(tableHandler.IsEnabled());
    EXPECT_FALSE(zo_CRenameDataSourceHandler(mWindow, &table, nullptr).IsEnabled());

    // A client that reaches no collection, as an empty graph's, renames nothing: the item is off and a
    // double click on its icon asks for no name.
    table.Content().mNode.SetSource(nullptr);
    EXPECT_FALSE(tableHandler.IsEnabled());
    // Replaces the two unused answers. The result of the press does not matter here, only that the
    // prompt count stays at 1.
    mAnswers = {"Nowhere"};
    (void)IconOf(tableFrame).DoMouseDown(event);
    EXPECT_EQ(mPrompts, 1);
}

TEST_F(TitleBars, AnIconWhoseSourceIsGoneShowsItsEmptyTextAndNeverRenames) {
    // Owned by the test and not by the document, so it can be destroyed while the icon still
    // refers to it.
    auto collection = std::make_unique<zo_CCollection>(7);
    collection->SetName(zan_CString("Doomed"));
    zo_CDataSourceView icon(nullptr, zan_SRect(0, 0, 100, 22), zan_FourCC("dsrc"), nullptr, true, 1,
                            zan_SColor(255, 255, 255));
    (void)icon.SetComponent(nullptr, collection.get());
    EXPECT_EQ(Label(icon), zan_CString("Doomed"));
    collection.reset();
    // The icon must notice the destruction by itself: nothing tells it to refresh between the
    // reset and these checks.
    EXPECT_EQ(icon.GetSource(), nullptr);
    EXPECT_EQ(Label(icon), zan_CString("no data"));
}

TEST_F(TitleBars, ATextTitleBarIsNeverLowerThanTheBar) {
    CGraph& graph = Add<CGraph>();
    zo_CTextTitleBarView bar(nullptr, zan_SRect(0, 0, 300, 22), zan_FourCC("atit"), &graph,
                             zan_CString("Summary Table"));
    bar.BuildTree();
    const zan_SPoint preferred = bar.GetPreferredSize();
    EXPECT_GE(preferred.v, 22.0);
    const zan_SPoint text =
        zan_MeasureTextOnScreen(zan_CString("Summary Table"), zan_GetDefaultTextStyles().GetPlainStyle());
    // The preferred width is the title, 12 units and an empty label. If the title measures 80 and
    // empty text 0, that is 80 + 12 + 8 = 100; the icon's 40-unit minimum does not enter.
    EXPECT_DOUBLE_EQ(preferred.h, text.h + 12.0 + LabelWidth(""));
}

TEST_F(TitleBars, TheButtonShowsWithATitleAtTheRightEnd) {
    CCollection& collection = Add<CCollection>();
    struct CPresses : zan_MReceiver {
        int mCount = 0;
        // Counts notifications of whatever kind, so the final count of 1 also proves that setting
        // the title and resizing sent none.
        void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    } presses;
    zan_CSuperView frame(nullptr, zan_SRect(0, 0, 300, 100), 1);
    auto* bar = new zo_CTitleBarButtonView(&frame, zan_SRect(0, 0, 300, 22), &presses, zan_FourCC("ctit"),
                                           &collection);
    frame.BuildTree();
    zan_CTextButtonView& button = *bar->GetButton();
    // Without a title the button exists but stays hidden.
    EXPECT_FALSE(button.IsShown());

    bar->SetButtonTitle(zan_CString("Lock"));
    EXPECT_TRUE(button.IsShown());
    zan_SRect place;
    button.GetFrame(place);
    const double width = button.GetTitleWidth();
    // One unit is kept free at the right, top and bottom. A button 40 wide in the 300-unit bar
    // runs from 259 to 299.
    EXPECT_DOUBLE_EQ(place.left, 300.0 - width - 1.0);
    EXPECT_DOUBLE_EQ(place.right, 299.0);
    EXPECT_EQ(place.top, 1.0);
    EXPECT_EQ(place.bottom, 21.0);

    // Only the enclosing view is widened, by 100; the bar and its button must follow, taking the
    // right edge from 299 to 399.
    frame.SetSize(zan_SPoint(400, 100));
    button.GetFrame(place);
    EXPECT_DOUBLE_EQ(place.right, 399.0);

    button.BroadcastViewChanged();
    EXPECT_EQ(presses.mCount, 1);
    bar->SetButtonTitle(zan_CString());
    EXPECT_FALSE(button.IsShown());
}

TEST_F(TitleBars, ACollapsedFrameFollowsRenamesOfItsSource) {
    CCollection& collection = Add<CCollection>("Cats");
    CGraph& graph = Add<CGraph>();
    graph.SetSourceRef(collection.GetReference());
    CFrame& frame = FrameOf(graph);
    frame.Collapse();
    auto* collapsed = dynamic_cast<zo_CCollapsedView*>(frame.GetCollapsedView());
    // Fatal, because the pointer is dereferenced just below.
    ASSERT_NE(collapsed, nullptr);
    // The framed label is two pixels higher than its text above and below.
    const double labelHeight = collapsed->GetDataSourceView()->GetPreferredSize().v + 4.0;
    zan_SPoint size;
    frame.GetSize(size);
    EXPECT_DOUBLE_EQ(size.h, std::max(42.0, LabelWidth("Cats")));
    EXPECT_DOUBLE_EQ(size.v, 42.0 + labelHeight);

    collection.SetName(zan_CString("Cats and dogs of the neighbourhood"));
    // The old width, kept because size is overwritten next. With a "Cats" label under 42 it is 42,
    // so a new label of 200 gives 42 + 200 - 42 = 200.
    const double before = size.h;
    frame.GetSize(size);
    EXPECT_DOUBLE_EQ(size.h, before + LabelWidth("Cats and dogs of the neighbourhood") -
                                 std::max(42.0, LabelWidth("Cats")));
    EXPECT_DOUBLE_EQ(size.v, 42.0 + labelHeight);

    // Hidden, the collapsed frame keeps its size.
    frame.SetShown(false);
    // The shorter name would narrow a visible frame; size still holds the wide measurement to
    // compare against.
    collection.SetName(zan_CString("Cats"));
    zan_SPoint hidden;
    frame.GetSize(hidden);
    EXPECT_EQ(hidden, size);
}

TEST_F(TitleBars, ACollapsedViewIsAtLeastFortyTwoWide) {
    CGraph& graph = Add<CGraph>();
    CFrame& frame = FrameOf(graph);
    zo_CCollapsedView view(&frame, zan_SRect(0, 0, 42, 60), 0, 521, &graph);
    view.BuildTree();
    // The graph's source has no name: a label much narrower than the icon.
    ASSERT_LT(view.GetDataSourceView()->GetPreferredSize().h, 42.0);
    // The assertion above makes this meaningful: with a narrower label, 42 can only come from the
    // minimum.
    EXPECT_EQ(view.GetPreferredSize().h, 42.0);
    zan_SPoint icon;
    view.GetAppearanceView()->GetSize(icon);
    EXPECT_EQ(icon.h, 42.0);
}

TEST_F(TitleBars, TheIconDragsAReferenceToTheCollectionItNames) {
    CCollection& collection = Add<CCollection>("People");
    CTable& table = Add<CTable>();
    CFrame& tableFrame = FrameOf(table);
    std::vector<std::uint32_t> formats;
    IconOf(tableFrame).GetDragFormats(formats);
    EXPECT_TRUE(formats.empty()); // no source yet

    table.SetSourceRef(collection.GetReference());
    // Both icons must yield identical bytes: the table's icon drags the collection it names, not
    // the table.
    for (zo_CDataSourceView* icon :
         {&IconOf(FrameOf(collection, zan_SRect(400, 10, 500, 110))), &IconOf(tableFrame)}) {
        // Emptied so that the entry from the previous icon cannot affect the comparison.
        formats.clear();
        icon->GetDragFormats(formats);
        EXPECT_EQ(formats, std::vector<std::uint32_t>{zan_FourCC("DCrf")});
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, true);
        icon->WriteDragData(stream, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("DCrf")));
        // Numbers are written highest byte first, so 0, 0, 0, 7 is 7. The collection's key is cast
        // to a single byte, so this expectation holds only for keys below 256.
        const std::vector<std::uint8_t> expected = {
            0x00, 0x00, 0x00, 0x01,
            'C',  'm',  'R',  'f',
            0x00, 0x08,             // the reference record
            0x00, 0x00, 0x00, 0x07, // document key
            0x00, 0x00, 0x00, static_cast<std::uint8_t>(collection.GetKey()),
            0x00, 0x00, 0x00, 0x00, // the word that is not an address
        };
        EXPECT_EQ(shelltest::TakeBytes(sink), expected);
    }
}

TEST_F(TitleBars, APopupWhoseTitleChangesStaysOneUnitInsideTheRightEdge) {
    CGraph& graph = Add<CGraph>();
    zo_CTitleBarPopupView bar(nullptr, zan_SRect(0, 0, 300, 22), zan_FourCC("gtit"), &graph);
    bar.BuildTree();
    zan_CPopupMenuView& popup = *bar.GetPopupView();
    for (const char* title : {"Dot Plot", "A rather long plot name"}) {
        SCOPED_TRACE(title);
        // No layout call follows, so the text change itself must move the popup. The right edge
        // stays at 299 and the left one shifts: a preferred width of 80 puts it at 219.
        popup.SetText(zan_CString(title));
        zan_SPoint preferred;
        popup.GetPreferredSize(preferred);
        zan_SRect place;
        popup.GetFrame(place);
        EXPECT_DOUBLE_EQ(place.right, 299.0);
        EXPECT_DOUBLE_EQ(place.left, 299.0 - preferred.h);
        EXPECT_EQ(place.top, 1.0);
        EXPECT_EQ(place.bottom, 21.0);
    }
}
