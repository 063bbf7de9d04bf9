// Tests of the collection frame: its views, status line, re-run button and grow box.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CCollectionItemHandler.h"
#include "app/collections/zo_CCollectionMenuHandler.h"
#include "app/collections/zo_CCollapsedCollectionView.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/collections/zo_CCorralView.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "platform/zan_win_CImageSurface.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "app/collections/zo_CInsertCasesCommand.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CRunSet.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/shell/windows/zo_CTitleBarButtonView.h"
#include "framework/ui/views/zan_CCorneredScrollerView.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/controls/zan_CControlHelper.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"

namespace {

// Each test starts with one collection, "People", to which the fixture adds no attributes, cases
// or frames. The tests add those themselves, because several of them depend on whether the data or
// the frame comes first.
class CollectionFrames : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mComponent = &AddCollection("People");
        mContent = mComponent->GetCollectionContent();
        mCollection = &mContent->GetCollection();
    }
    // Turns the out-parameter of GetFrame into a return value, so that a test can keep the result
    // in a const rectangle.
    static zan_SRect FrameOf(const zan_CView& iView) {
        zan_SRect rect;
        iView.GetFrame(rect);
        return rect;
    }

    // Shortcuts into the component that SetUp adds, set anew for each test. The fixture only
    // borrows these objects and deletes none of them.
    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollectionContent* mContent = nullptr;
    zo_CCollection* mCollection = nullptr;
};

} // namespace

// The four numbers of the line are made to come from different sources: ten cases, three selected,
// four that pass the filter, and four of the five attributes.
TEST_F(CollectionFrames, TheStatusLineCountsCasesSelectionFilterAndUnflaggedAttributes) {
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const char* name : {"b", "c", "d"}) {
        zo_CAttributeReference reference;
        // The last argument of 0 leaves b, c and d unflagged, so they are counted. The 2 given for
        // "hidden" below makes that one flagged.
        mCollection->AddAttribute(reference, zan_CString(name), 0);
    }
    zo_CAttributeReference flagged;
    mCollection->AddAttribute(flagged, zan_CString("hidden"), 2);
    // Selects three cases from index 0, with the values 1, 2 and 3. None of them passes the filter
    // set next, so "Selected: 3" also shows that the filter does not reduce the selection count.
    mCollection->SetCasesSelected(0, true, 3);
    mContent->GetFilter().SetFilterEnabled(true);
    // "Filtered" counts the cases that pass, not those held back: 7, 8, 9 and 10 satisfy a > 6,
    // which gives 4.
    mContent->GetFilter().SetFilterFormula(coltest::Formula("a > 6"));
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zan_CString text;
    ASSERT_TRUE(frame.GetStatusText(text));
    // Five attributes (a, b, c, d, hidden) less one flagged gives 4. The literal below pins the
    // number, so a wrong helper count cannot slip through.
    const std::int32_t attributes =
        mCollection->GetAttributeCount() - zo_CountFlaggedAttributes(mCollection->GetAttributeList());
    EXPECT_EQ(attributes, 4);
    EXPECT_EQ(text, zan_CString("Cases: 10    Selected: 3    Filtered: 4    Attributes: 4"));
}

TEST_F(CollectionFrames, TheBodyEndsAboveTheFilterBarAndTheCorralFillsTheScroller) {
    struct SCase {
        bool mFilter;
        // Distance from the bottom of the scroller to the bottom of the frame. The filter bar
        // accounts for the step from 1 to 21.
        double mGap;
    };
    for (const SCase c : {SCase{false, 1}, SCase{true, 21}}) {
        SCOPED_TRACE(c.mFilter);
        // The filter is switched before the frame is made, so each pass checks the layout a new
        // frame starts with. The second pass adds another frame to the same component.
        mContent->GetFilter().SetFilterEnabled(c.mFilter);
        zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
        zan_SPoint size;
        frame.GetSize(size);
        ASSERT_NE(frame.GetScroller(), nullptr);
        const zan_SRect body = FrameOf(*frame.GetScroller());
        // The scroller's rectangle is in the frame's own coordinates, so it is compared with the
        // frame's size and not its location. At a height of 200 the body ends at 199 without the
        // filter bar and at 179 with it.
        EXPECT_EQ(size.v - body.bottom, c.mGap);
        EXPECT_EQ(body.left, 1);
        EXPECT_EQ(body.top, zo_CTitleBarView::GetTitleBarHeight());
        EXPECT_EQ(frame.GetScroller()->GetScrolledView(), frame.GetCorral());
        EXPECT_EQ(frame.GetCorral()->GetId(), zo_CCorralView::kViewId);
        EXPECT_EQ(frame.GetTitleButton()->GetId(), zo_CCollectionFrame::kTitleButtonId);
    }
}

TEST_F(CollectionFrames, TheGrowBoxIsPartEightAndShowsTheSizingCursor) {
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    const zan_SRect box = frame.GetGrowBox();
    ASSERT_FALSE(box.IsEmpty());
    // The centre of the box, in the frame's own coordinates. AdjustCursor takes the point as it
    // is, while HitPart needs the frame's location added; mixing the two would miss the box by the
    // frame's offset.
    const zan_SPoint inside((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const zan_SPoint location = frame.GetLocation();
    EXPECT_EQ(frame.HitPart(zan_SPoint(inside.h + location.h, inside.v + location.v)), 8);
    // A point near the top left, well away from the grow box, must give 0. Otherwise a frame that
    // answered 8 everywhere would pass.
    EXPECT_EQ(frame.HitPart(zan_SPoint(location.h + 20, location.v + 40)), 0);
    EXPECT_TRUE(frame.AdjustCursor(inside));
}

// The frame writes to the shared status bar only while the mouse is over it, and a bracket holds
// the writing back until it closes. A recording bar stands in for the real one to make both
// visible.
TEST_F(CollectionFrames, TheStatusLineUnderTheMouseFollowsChangesOnlyOutsideBrackets) {
    /// Records what the frame shows.
    class CRecordingBar : public zan_CStatusBar {
    public:
        void SetText(zan_HWND, const char* iText) override {
            mText = iText;
            ++mShown;
        }
        std::string mText;
        // Counts calls rather than changed texts, so showing the same line again inside the
        // bracket would be noticed too.
        int mShown = 0;
    };
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3, 4});
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    auto* bar = new CRecordingBar;
    zan_SetStatusBar(bar);
    zan_SRect inWindow;
    frame.GetFrameInWindow(inWindow);
    // A point 20 right of and 40 below the frame's corner, first in window coordinates. It is
    // converted to screen coordinates before it is given to the input state.
    zan_win_SIntPoint mouse{static_cast<int>(inWindow.left) + 20, static_cast<int>(inWindow.top) + 40};
    zan_ClientToScreenPoint(frame.GetWindowHandle(), mouse);
    // Sets the mouse position by hand, so the result does not depend on where the real pointer is.
    zan_win_CInputState::Get().PrivSet(0, 0, mouse);
    // Everything below relies on this: with the mouse elsewhere the frame would write nothing, and
    // the check inside the bracket would prove nothing.
    ASSERT_TRUE(frame.ContainsMouse());

    mCollection->SetCasesSelected(0, true, 1);
    // No filter is enabled in this test, so "Filtered" equals the number of cases.
    EXPECT_EQ(bar->mText, "Cases: 4    Selected: 1    Filtered: 4    Attributes: 1");
    {
        const zan_CNotifierBracketGuard bracket(*mCollection);
        // Taken after the bracket opens, so that only calls made by the two changes below could
        // raise the count.
        const int shown = bar->mShown;
        mCollection->SetCasesSelected(1, true, 2);
        // Two cases go in at index 4, behind the existing four, which makes 6. The selection call
        // before it added cases 1 and 2 to the already selected case 0, which makes 3.
        mCollection->InsertCases(4, 2);
        EXPECT_EQ(bar->mShown, shown) << "nothing shown inside the bracket";
    }
    // The guard's destructor has closed the bracket by now, and the line shows the combined result
    // of both changes.
    EXPECT_EQ(bar->mText, "Cases: 6    Selected: 3    Filtered: 6    Attributes: 1");

    zan_win_CInputState::Get().PrivSet(0, 0, zan_win_SIntPoint{-500, -500});
    // A marker text: if the frame wrote anything, it would be overwritten. Case 3 was not selected
    // before, so the next call is a real change that would otherwise alter the line.
    bar->mText = "elsewhere";
    mCollection->SetCasesSelected(3, true, 1);
    EXPECT_EQ(bar->mText, "elsewhere") << "the line is left to the frame under the mouse";
    // The status bar is set globally, so the recording bar is taken out before other tests run.
    zan_SetStatusBar(nullptr);
}

TEST_F(CollectionFrames, TheRerunButtonReadsRerandomizeAndDoesNothingWhileLocked) {
    coltest::AddNumbers(*mCollection, "a", {1, 2});
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zan_CString text;
    ASSERT_TRUE(frame.GetRerunText(text));
    EXPECT_EQ(text, zan_CString("Rerandomize"));
    coltest::CRecorder recorder;
    recorder.Watch(*mCollection, {zo_kCaseValuesChanged});
    mCollection->SetLocked(true);
    frame.Rerun();
    // A locked collection must not even announce new values.
    EXPECT_EQ(recorder.Count(zo_kCaseValuesChanged), 0);
    mCollection->SetLocked(false);
    frame.Rerun();
    // Exactly one, not two: the attempt made while locked is dropped and not made up for after
    // unlocking.
    EXPECT_EQ(recorder.Count(zo_kCaseValuesChanged), 1);
}

TEST_F(CollectionFrames, AnEmptyBoxHasTheImageSixteenBroadAndThirtyTwoHigh) {
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zo_CCorralView& corral = *frame.GetCorral();
    // With no cases the image still has a size: 0 - (-16) = 16 across and 16 - (-16) = 32 down. It
    // begins left of and above the origin, so its start is not 0 even here.
    EXPECT_EQ(corral.GetImageBounds(), zan_SRect(-16, -16, 0, 16));
    zan_SPoint extent;
    corral.GetExtent(extent);
    EXPECT_EQ(extent, zan_SPoint(16, 32));
}

// The corral's image counts as valid or not. A selection leaves it valid; a change of case data
// makes it invalid until the bracket closes, so several changes in one bracket cost one
// computation.
TEST_F(CollectionFrames, TheImageSizeIsComputedOncePerBracketAndNotForSelections) {
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3});
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zo_CCorralView& corral = *frame.GetCorral();
    ASSERT_TRUE(corral.IsImageValid());
    mCollection->SetCasesSelected(1, true, 1);
    EXPECT_TRUE(corral.IsImageValid());
    {
        const zan_CNotifierBracketGuard bracket(*mCollection);
        // Setting the geometry is paired with a NotifyCaseData call wherever it is done in these
        // tests, since the notification is what tells the corral that its image is out of date.
        mCollection->GetAppearances().SetCaseGeometry(2, zan_SPoint(900, 700));
        mCollection->NotifyCaseData(zo_kCaseValuesChanged, 2, 1);
        EXPECT_FALSE(corral.IsImageValid());
    }
    EXPECT_TRUE(corral.IsImageValid());
    // Case 2 now lies at 900 across, so the image must reach at least that far. The exact edge
    // also depends on the size of the case, hence no equality.
    EXPECT_GE(corral.GetImageBounds().right, 900);
}

TEST_F(CollectionFrames, ABoxScrolledToTheEndOfAnImageThatShrinksScrollsBackToItsCases) {
    // The box stayed scrolled where the larger image had ended, its bars gone and every case out of view.
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3});
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zan_CScroller* scroller = frame.GetScroller()->GetScroller();
    ASSERT_NE(scroller, nullptr);
    // Orientation 1 is horizontal and 2 is vertical, as in the other scroller calls here.
    const auto position = [&](std::int32_t iOrientation) {
        return scroller->GetInfo(iOrientation)->GetPosition();
    };
    // A copy of the place, kept so that the image can be shrunk back to exactly what it was.
    const zan_SPoint kept = mCollection->GetAppearances().GetCaseGeometry(2);
    mCollection->GetAppearances().SetCaseGeometry(2, zan_SPoint(3000, 3000));
    mCollection->NotifyCaseData(zo_kCaseValuesChanged, 2, 1);
    (void)frame.GetCorral()->IsImageValid();
    ASSERT_TRUE(scroller->ScrollToEnd(1));
    ASSERT_TRUE(scroller->ScrollToEnd(2));
    // Guards against an empty test. The box is only 300 wide and the case lies at 3000, so the end
    // of the image is well beyond 2000; without that there would be nothing to scroll back from.
    ASSERT_GT(position(1), 2000);
    ASSERT_GT(position(2), 2000);
    mCollection->GetAppearances().SetCaseGeometry(2, kept);
    mCollection->NotifyCaseData(zo_kCaseValuesChanged, 2, 1);
    EXPECT_TRUE(frame.GetCorral()->IsImageValid());
    // At most 0 and not exactly 0, because an image can begin at negative coordinates and its
    // start is then a negative position.
    EXPECT_LE(position(1), 0);
    EXPECT_LE(position(2), 0);
}

TEST_F(CollectionFrames, CasesLeftOfAndAboveTheOriginCanBeScrolledTo) {
    // The scroll range started at 0: a case at negative places stayed cut off or out of view for good.
    struct SCase {
        const char* mWhat;
        zan_SPoint mPlace;
        zan_SPoint mCaptionOffset;
        zan_SRect mFrame;
        // Chooses whether the case is moved before the frame exists or afterwards. The first
        // checks the range a new box computes, the second the update of an existing one.
        bool mPlacedBeforeTheBox;
    };
    // The first three boxes are 300 by 200 and hold the whole image, so no bars appear. The last
    // two are 200 by 150 with a case 400 to the left, so both bars must. In the first row the
    // place is at 0 across, yet the image starts below 0, because a case extends to the left of
    // its place.
    const SCase cases[] = {
        {"half across the left edge", zan_SPoint(0, 24), zan_SPoint(0, 8), zan_SRect(10, 10, 310, 210),
         false},
        {"its caption left of the edge", zan_SPoint(32, 24), zan_SPoint(-100, 8), zan_SRect(10, 10, 310, 210),
         false},
        {"moved out of a roomy box", zan_SPoint(-40, -30), zan_SPoint(0, 8), zan_SRect(10, 10, 310, 210),
         false},
        {"far out of a small box", zan_SPoint(-400, -300), zan_SPoint(0, 8), zan_SRect(10, 10, 210, 160),
         false},
        {"out before the box was made", zan_SPoint(-400, -300), zan_SPoint(0, 8), zan_SRect(10, 10, 210, 160),
         true},
    };
    coltest::AddNumbers(*mCollection, "a", {1, 2, 3});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        zo_CCollectionFrame* frame = c.mPlacedBeforeTheBox ? nullptr : &AddFrame(*mComponent, c.mFrame);
        mCollection->GetAppearances().SetCaseGeometry(0, c.mPlace);
        // The rows share one collection, so place and offset are both set on every pass. Otherwise
        // the -100 of the second row would carry over into the third.
        mCollection->GetAppearances().SetCaseCaptionOffset(0, c.mCaptionOffset);
        mCollection->NotifyCaseData(zo_kCaseValuesChanged, 0, 1);
        if (frame == nullptr)
            frame = &AddFrame(*mComponent, c.mFrame);
        zo_CCorralView& corral = *frame->GetCorral();
        ASSERT_TRUE(corral.IsImageValid());
        const zan_SRect image = corral.GetImageBounds();
        ASSERT_LT(image.left, 0);
        // In the first two rows the case lies at 24 down, so the image need not reach above the
        // origin; only its left edge must be negative in every row.
        ASSERT_LE(image.top, 0);
        zan_CScrollerView& scrollerView = *frame->GetScroller();
        zan_CScroller& scroller = *scrollerView.GetScroller();
        (void)scroller.ScrollToStart(1);
        (void)scroller.ScrollToStart(2);
        // The start of the scroll range is the edge of the image, not 0. With a range starting at
        // 0, a case at -400 could not be brought into view.
        EXPECT_EQ(scroller.GetInfo(1)->GetPosition(), image.left);
        EXPECT_EQ(scroller.GetInfo(2)->GetPosition(), image.top);
        const zan_SRect caseFrame = corral.GetAppearances().GetIndex().GetFrame(0);
        const zan_SRect visible = corral.GetVisibleBounds();
        // Checks the outcome itself: after scrolling to the start, the whole frame of case 0 is
        // visible.
        EXPECT_TRUE(visible.ContainsRect(caseFrame))
            << "case at " << caseFrame.left << ", " << caseFrame.top << "; in view from " << visible.left
            << ", " << visible.top;
        // A box too small for the image shows bars whose range starts there too.
        const bool small = c.mFrame.right - c.mFrame.left < 300;
        // A width of 310 - 10 = 300 is not small and expects no bars; 210 - 10 = 200 is small and
        // expects both.
        ASSERT_EQ(scrollerView.IsHorizontalBarShown(), small);
        ASSERT_EQ(scrollerView.IsVerticalBarShown(), small);
        if (small) {
            EXPECT_EQ(scrollerView.GetHorizontalBar()->GetHelper()->GetMinimum(), image.left);
            EXPECT_EQ(scrollerView.GetVerticalBar()->GetHelper()->GetMinimum(), image.top);
        }
    }
}

namespace {

/// An item handler that reports its place.
class CPlaceHandler : public zo_CCollectionItemHandler {
public:
    CPlaceHandler(std::uint32_t iId, zo_CCollectionFrame& ioFrame)
        : zo_CCollectionItemHandler(iId, ioFrame) {}
    // Depends on the live state of the collection, which lets the test see that the handler is
    // connected to the right one.
    bool IsEnabled() override { return GetCollection() != nullptr && GetCollection()->GetCaseCount() > 0; }
    bool DoIt(zan_CMenuEvent&) override { return true; }
};

} // namespace

// Makers are registered per place, and a new frame builds its item handlers from them. The order
// must follow the places and not the registration, so the two are registered here in the reverse
// of the expected order.
TEST_F(CollectionFrames, TheMenuHandlerCarriesTheItemHandlersOfTheInstalledPlacesInOrder) {
    using EPlace = zo_CCollectionMenuHandler::EPlace;
    zo_CCollectionMenuHandler::SetMaker(EPlace::kSampleCases, [](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_CMenuHandler>(new CPlaceHandler(38992, ioFrame));
    });
    zo_CCollectionMenuHandler::SetMaker(EPlace::kImportTextFile, [](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_CMenuHandler>(new CPlaceHandler(38913, ioFrame));
    });
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    // Makers are static and would affect frames of later tests. They can be removed at once, since
    // the frame already has its handlers.
    zo_CCollectionMenuHandler::SetMaker(EPlace::kSampleCases, nullptr);
    zo_CCollectionMenuHandler::SetMaker(EPlace::kImportTextFile, nullptr);

    zo_CCollectionMenuHandler* carrier = nullptr;
    // The menu handler is attached to the frame and carries the item handlers in turn, so the
    // search goes down two levels.
    for (zan_MEventHandler* handler : frame.GetAttachedHandlers())
        if (auto* found = dynamic_cast<zo_CCollectionMenuHandler*>(handler))
            carrier = found;
    ASSERT_NE(carrier, nullptr);
    std::vector<std::uint32_t> ids;
    std::vector<CPlaceHandler*> placed;
    // Handlers of other classes are passed over, so only the two placed by this test are compared.
    for (zan_MEventHandler* handler : carrier->GetAttachedHandlers())
        if (auto* place = dynamic_cast<CPlaceHandler*>(handler)) {
            ids.push_back(place->GetCommandId());
            placed.push_back(place);
        }
    ASSERT_EQ(ids, (std::vector<std::uint32_t>{38913, 38992}));
    // Index 1 is the sample cases handler, 38992; the check of the ids above guarantees that it
    // exists.
    CPlaceHandler& sample = *placed[1];
    EXPECT_EQ(sample.GetContent(), mContent);
    // "People" has no cases yet. Adding one enables the same handler object, so the state is asked
    // for anew and not stored when the frame is made.
    EXPECT_FALSE(sample.IsEnabled());
    coltest::AddNumbers(*mCollection, "a", {1});
    EXPECT_TRUE(sample.IsEnabled());
}

// Plays through a move between two boxes of one collection: the copies are inserted first, then
// the source corral supplies a command that deletes the originals. Both must form one undo step.
TEST_F(CollectionFrames, CasesMovedOutToAnotherBoxOfTheCollectionLeaveTheirFirstBox) {
    coltest::AddNumbers(*mCollection, "a", {10, 11, 12, 13});
    zo_CCollectionFrame& first = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zo_CCorralView& corral = *first.GetCorral();
    mCollection->SetCasesSelected(1, true, 2);
    zan_CInterchangeSource source;
    EXPECT_EQ(corral.GetAllowedEffects(source), zan_kDropEffectCopy | zan_kDropEffectMove);
    // The other box inserts the copies (and selects them), as its drop does; the move then deletes the
    // dragged originals, in the drag's undo group.
    zan_CRunSet dragged;
    // The range includes both ends: cases 1 and 2, with the values 11 and 12.
    dragged.AddRange(1, 2);
    zo_CCollectionCases copies;
    copies.CopyCasesFrom(mCollection->GetCases(), dragged);
    const std::vector<std::uint8_t> bytes = coltest::Bytes(copies, false);
    interchangetest::FakeClient client;
    client.Add(zan_FourCC("DCol"), std::string(bytes.begin(), bytes.end()));
    // Opened before the insertion, so that the insertion and the later deletion are undone
    // together.
    mDocument.mHistory.BeginGroup(&mDocument);
    ASSERT_TRUE((new zo_CInsertCasesCommand(&mDocument, *mCollection, client))->Post(true));
    // When the drag ended as a copy the originals must stay, so there is no command to run.
    EXPECT_EQ(corral.CreateMoveCommand(source, zan_kDropEffectCopy), nullptr);
    std::unique_ptr<zan_CCommand> move = corral.CreateMoveCommand(source, zan_kDropEffectMove);
    ASSERT_NE(move, nullptr);
    // The pointer gives up ownership before posting, just as the insert command above is posted
    // straight from new.
    ASSERT_TRUE(move.release()->Post(true));
    mDocument.mHistory.EndGroup(&mDocument, zan_CString(), zan_CString());
    zo_CAttributeReference a;
    ASSERT_TRUE(mCollection->FindAttribute(zan_CString("a"), a, false));
    std::vector<double> values;
    for (std::int32_t i = 0; i < mCollection->GetCaseCount(); ++i)
        values.push_back(mCollection->GetCaseDouble(i, a));
    // The insertion gives 10, 11, 12, 13, 11, 12, and deleting the originals at 1 and 2 leaves 10,
    // 13, 11, 12. Had the deletion followed the current selection, the copies would have gone and
    // the order would be 10, 11, 12, 13.
    EXPECT_EQ(values, (std::vector<double>{10, 13, 11, 12}));
    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "&Undo Drag Cases");
    mDocument.mHistory.Undo();
    // A single Undo takes back both commands; undoing the deletion alone would leave six cases.
    EXPECT_EQ(mCollection->GetCaseCount(), 4);

    // A locked collection lets its cases be copied only.
    mCollection->SetLocked(true);
    EXPECT_EQ(corral.GetAllowedEffects(source), zan_kDropEffectCopy);
    EXPECT_EQ(corral.CreateMoveCommand(source, zan_kDropEffectMove), nullptr);
}

TEST_F(CollectionFrames, ACollapsedCollectionHandsDroppedCasesToItsBox) {
    coltest::AddNumbers(*mCollection, "a", {10, 11, 12});
    // Two frames of the same component: the drag starts in the open one and ends on the collapsed
    // one.
    zo_CCollectionFrame& open = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    zo_CCollectionFrame& shut = AddFrame(*mComponent, zan_SRect(400, 10, 700, 210));
    shut.Collapse();
    auto* collapsed = dynamic_cast<zo_CCollapsedCollectionView*>(shut.GetCollapsedView());
    ASSERT_NE(collapsed, nullptr);

    // Cases dragged from the open box of the same collection.
    zan_CRunSet dragged;
    // Cases 0 and 1, both ends included.
    dragged.AddRange(0, 1);
    zo_CCollectionCases copies;
    copies.CopyCasesFrom(mCollection->GetCases(), dragged);
    const std::vector<std::uint8_t> bytes = coltest::Bytes(copies, false);
    zan_CDragDescriptor descriptor(1);
    // The source corral describes the drag itself, as in a real one. The descriptor travels beside
    // the case data.
    open.GetCorral()->FillDropDescriptor(descriptor);
    const zan_CDragDescriptor::Bytes packed = descriptor.Pack();
    // Builds a new client for each drag. It captures by reference, so the case bytes and the
    // packed descriptor must outlive it.
    const auto drag = [&] {
        auto client = std::make_unique<interchangetest::FakeClient>();
        client->Set(0, zan_FourCC("DCol"), std::string(bytes.begin(), bytes.end()));
        client->Set(0, zan_kDragDescriptorFormat, std::string(packed.begin(), packed.end()));
        return client;
    };
    std::unique_ptr<interchangetest::FakeClient> client = drag();
    const zan_SPoint at(450, 100);
    EXPECT_EQ(collapsed->GetDropEffect(*client, at), zan_kDropEffectMove);
    // The platform gives the client the effect the target chose on entering.
    client->SetDropEffect(collapsed->DragEnter(*client, at));
    EXPECT_EQ(collapsed->Drop(*client, at), zan_kDropEffectMove);
    // Three cases plus two copies. The drop only inserts; removing the originals is up to the
    // source of the drag, and no move command is posted here.
    EXPECT_EQ(mCollection->GetCaseCount(), 5);

    // Cases of another collection, and any cases while locked, are refused.
    zo_CCollection& other = AddCollection("Other").GetCollectionContent()->GetCollection();
    coltest::AddNumbers(other, "a", {1});
    zo_CCollectionCases foreign;
    zan_CRunSet one;
    one.Add(0);
    foreign.CopyCasesFrom(other.GetCases(), one);
    const std::vector<std::uint8_t> foreignBytes = coltest::Bytes(foreign, false);
    interchangetest::FakeClient stranger;
    // Offers case data alone, without a drag descriptor, so nothing links it to this collection.
    stranger.Set(0, zan_FourCC("DCol"), std::string(foreignBytes.begin(), foreignBytes.end()));
    EXPECT_EQ(collapsed->GetDropEffect(stranger, at), zan_kDropEffectNone);
    mCollection->SetLocked(true);
    // A new client, because the earlier one still holds the effect set for the accepted drop.
    client = drag();
    EXPECT_EQ(collapsed->GetDropEffect(*client, at), zan_kDropEffectNone);
    EXPECT_EQ(collapsed->DragEnter(*client, at), 0u);
    // Neither asking for the effect nor entering the view has inserted anything.
    EXPECT_EQ(mCollection->GetCaseCount(), 5);
}

namespace {

/// A bitmap canvas that answers as a printer or a picture recorder would.
class CPaperCanvas : public zan_CBitmapCanvas {
public:
    CPaperCanvas(zan_win_CImageSurface& ioBitmap, bool iPrinting, bool iPicture)
        : zan_CBitmapCanvas(nullptr, ioBitmap), mPrinting(iPrinting), mPicture(iPicture) {}
    // Drawing code asks the canvas what it is drawing on. These two answers let a plain bitmap
    // pass for paper while its pixels can still be read.
    bool IsPrinting() const override { return mPrinting; }
    bool IsPicture() const override { return mPicture; }
    bool mPrinting;
    bool mPicture;
};

} // namespace

TEST_F(CollectionFrames, TheGrowBoxIsButtonFaceOnScreenAndWhiteOnPaper) {
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    const zan_SRect box = frame.GetGrowBox();
    ASSERT_FALSE(box.IsEmpty());
    const zan_SPoint at = frame.GetLocation();
    // The grow box is in the frame's coordinates, so the frame's location is added to reach the
    // matching pixel of the bitmap.
    const auto x = static_cast<std::int32_t>(at.h + (box.left + box.right) / 2);
    const auto y = static_cast<std::int32_t>(at.v + (box.top + box.bottom) / 2);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    ASSERT_NE(face.mValue, 0xFFFFFFu); // else the screen case would show nothing
    struct SCase {
        bool mPrinting;
        bool mPicture;
        bool mWhite;
    };
    // Printing and picture recording are tried separately, since either one alone must turn the
    // box white.
    for (const SCase& c : {SCase{false, false, false}, SCase{true, false, true}, SCase{false, true, true}}) {
        zan_win_CImageSurface bitmap(400, 300);
        {
            // The canvas lives in its own block, so it is finished with the bitmap before the
            // pixel is read.
            CPaperCanvas canvas(bitmap, c.mPrinting, c.mPicture);
            frame.Draw(canvas);
        }
        EXPECT_EQ(bitmap.GetPixel(x, y), c.mWhite ? 0xFFFFFFu : face.mValue) << c.mPrinting << c.mPicture;
    }
}

TEST_F(CollectionFrames, ACollapsedBoxShowsItsNameWholeInsideTheLabelsFrame) {
    // The label was as high as its text, so the frame's bottom line covered descenders and underscores.
    mCollection->SetName(zan_CString("__________"));
    // The name consists of underscores because their ink sits at the very bottom of the text, just
    // where the label's frame could hide it.
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    frame.Collapse();
    auto* collapsed = dynamic_cast<zo_CCollapsedCollectionView*>(frame.GetCollapsedView());
    ASSERT_NE(collapsed, nullptr);
    zan_SRect label;
    collapsed->GetDataSourceView()->GetFrameInWindow(label);
    zan_win_CImageSurface bitmap(400, 300);
    {
        zan_CBitmapCanvas canvas(nullptr, bitmap);
        (void)frame.DrawIfVisible(canvas);
    }
    const auto left = static_cast<std::int32_t>(label.left);
    const auto top = static_cast<std::int32_t>(label.top);
    const auto right = static_cast<std::int32_t>(label.right);
    const auto bottom = static_cast<std::int32_t>(label.bottom);
    // The bottom edge is exclusive, so the last row of the label is bottom - 1. The mask drops the
    // top byte and compares only the colour, which must be black.
    ASSERT_EQ(bitmap.GetPixel(left + 2, bottom - 1) & 0xFFFFFFu, 0u) << "the frame's bottom line";
    std::int32_t inked = 0;
    // Leaves out the outermost row or column on each side, so the label's own frame is not counted
    // as ink. With top 100 and bottom 118, rows 101 to 116 are examined.
    for (std::int32_t y = top + 1; y < bottom - 1; ++y)
        for (std::int32_t x = left + 1; x < right - 1; ++x)
            inked += (bitmap.GetPixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    // Underscores covered by the bottom line would leave the inside white and the count near 0.
    EXPECT_GT(inked, 20) << "the underscores, inside the frame";
}
