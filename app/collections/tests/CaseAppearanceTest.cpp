// Tests of the case appearances of the box of case icons and of the case selection marquee.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CCaseAppearanceList.h"
#include "app/collections/zo_CCaseSelectionMarquee.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CShape.h"
#include "framework/graphics/zan_CShapeListShape.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"
#include "framework/ui/views/zan_CView.h"

#include <set>

namespace {

/// A collection of cases placed in a row, 100 apart, and an appearance list over it.
class CaseAppearances : public coltest::CCollectionFixture {
protected:
    // Places twelve cases at 0, 100 and so on up to 1100, then builds the list over them. Each x
    // is 1, so a filter such as "x > 5" leaves out the whole row. The list is made after the cases
    // are placed; tests that change cases later tell the list themselves, through CasesChanged or
    // a similar call.
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mContent = AddCollection("Row").GetCollectionContent();
        mCollection = &mContent->GetCollection();
        coltest::AddNumbers(*mCollection, "x", std::vector<double>(12, 1.0));
        for (std::int32_t i = 0; i < 12; ++i)
            Appearances().SetCaseGeometry(i, zan_SPoint(100.0 * i, 0));
        mList = std::make_unique<zo_CCaseAppearanceList>(*mCollection, &mContent->GetFilter(), Appearances());
    }
    zo_CCollectionAppearances& Appearances() { return mCollection->GetAppearances(); }
    // Asks the appearances directly and not the list or its index, so it can serve as the expected
    // value for both.
    zan_SRect Frame(std::int32_t iCase) {
        zan_SRect frame;
        Appearances().GetCaseFrame(iCase, frame);
        return frame;
    }
    // Collects the indices into a set, so comparisons do not depend on the order of the live list.
    std::set<std::int32_t> Live() const {
        std::set<std::int32_t> live;
        for (const zo_CCaseAppearance& appearance : mList->GetLive())
            live.insert(appearance.GetCaseIndex());
        return live;
    }
    // The hit test needs a graphics context, and the shared temporary canvas provides one without
    // a window. The result is -1 where no case is hit.
    std::int32_t HitAt(const zan_SPoint& iPoint) const {
        zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
        return mList->FindCaseAt(context, iPoint);
    }

    zo_CCollectionContent* mContent = nullptr;
    zo_CCollection* mCollection = nullptr;
    std::unique_ptr<zo_CCaseAppearanceList> mList;
};

/// All shapes' foreground colours of a case's shape.
void CollectColors(const zan_CShape* iShape, std::vector<zan_SColor>& oColors) {
    // A list shape adds nothing of its own; the walk goes down to its parts, however deeply they
    // are nested. A null shape adds no colour.
    if (const auto* list = dynamic_cast<const zan_CShapeListShape*>(iShape)) {
        for (const zan_CShape* shape : *list->GetShapes())
            CollectColors(shape, oColors);
        return;
    }
    if (iShape != nullptr)
        oColors.push_back(iShape->GetFillStyle().mForeground);
}

} // namespace

TEST_F(CaseAppearances, TheLiveListFollowsTheViewWithABandOfFifty) {
    // The scroll distances below are built from the icon's width. It has to be less than the
    // spacing of 100, or neighbouring icons would overlap and the expected sets would not hold.
    const double width = Frame(0).right - Frame(0).left;
    ASSERT_GT(width, 0);
    ASSERT_LT(width, 100);
    // The view ends at 250, so it takes in the cases at 0, 100 and 200 and not the one at 300.
    mList->SetVisibleRect(zan_SRect(0, -20, 250, 80));
    EXPECT_EQ(Live(), (std::set<std::int32_t>{0, 1, 2}));
    // Scrolled right past case 0 (by less than 50 beyond it) and back: case 0 stays, and case 3, which
    // came into view, stays within 50 of the view too.
    mList->SetVisibleRect(zan_SRect(30 + width, -20, 280 + width, 80));
    EXPECT_EQ(Live(), (std::set<std::int32_t>{0, 1, 2, 3}));
    mList->SetVisibleRect(zan_SRect(0, -20, 250, 80));
    EXPECT_EQ(Live(), (std::set<std::int32_t>{0, 1, 2, 3}));
    // Far away, every earlier appearance goes.
    mList->SetVisibleRect(zan_SRect(800, -20, 1000, 80));
    // The cases at 800, 900 and 1000 are live, the last one although its origin lies on the view's
    // right edge.
    EXPECT_EQ(Live(), (std::set<std::int32_t>{8, 9, 10}));
}

TEST_F(CaseAppearances, HitsUseToleranceZeroAndTheLowerIndexWinsWhereIconsOverlap) {
    // Puts case 1 exactly where case 0 is, so that one point lies on both icons.
    Appearances().SetCaseGeometry(1, Appearances().GetCaseGeometry(0));
    mList->CasesChanged(1, 1);
    mList->SetVisibleRect(zan_SRect(-50, -50, 450, 150));
    // The view from -50 to 450 takes in the two stacked cases at 0 and those at 200, 300 and 400,
    // which makes five.
    ASSERT_EQ(mList->GetLive().size(), 5u);
    const zo_CCaseAppearance& first = mList->GetLive().front();
    const auto* parts = dynamic_cast<const zan_CShapeListShape*>(first.GetShape().get());
    ASSERT_NE(parts, nullptr);
    ASSERT_FALSE(parts->GetShapes()->empty());
    zan_SRect icon;
    // Aims at the first part of the shape and not at the whole appearance, whose bounds also take
    // in a margin and the other parts.
    parts->GetShapes()->front()->GetBounds(icon);
    EXPECT_EQ(HitAt(zan_SPoint((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2)), 0);
    // The icon's top left corner still counts as inside it.
    EXPECT_EQ(HitAt(zan_SPoint(icon.left, icon.top)), 0);
    // Within the 2-unit margin of the bounds but outside every shape: no case.
    const zan_SRect bounds = first.GetBounds();
    EXPECT_EQ(HitAt(zan_SPoint(bounds.left + 0.5, bounds.top + 0.5)), -1);
}

TEST_F(CaseAppearances, InsertionsAndRemovalsShiftIndicesAndMarkRemovedCasesDirty) {
    mList->SetVisibleRect(zan_SRect(0, -20, 350, 80));
    ASSERT_EQ(Live(), (std::set<std::int32_t>{0, 1, 2, 3}));
    // The order is the same for insertions and removals: the collection changes first, then the
    // list is told with the same numbers. Between the two calls the list still uses the old
    // indices.
    mCollection->InsertCases(0, 2);
    // The new cases are placed far to the right of the view, so they must not turn up among the
    // live ones.
    Appearances().SetCaseGeometry(0, zan_SPoint(2000, 0));
    Appearances().SetCaseGeometry(1, zan_SPoint(2100, 0));
    mList->InsertCases(0, 2);
    // Cases 0 to 3 are the same icons as before, each now numbered two higher.
    EXPECT_EQ(Live(), (std::set<std::int32_t>{2, 3, 4, 5}));
    // Empties the dirty list so that what it holds afterwards comes from the removal alone.
    mList->ClearDirty();
    mCollection->RemoveCases(3, 2);
    mList->RemoveCases(3, 2);
    // Cases 3 and 4 are gone; case 2 keeps its number and the former case 5 closes up to 3.
    EXPECT_EQ(Live(), (std::set<std::int32_t>{2, 3}));
    std::set<std::int32_t> dirty;
    for (const zo_CCaseAppearance& appearance : mList->GetDirty())
        dirty.insert(appearance.GetCaseIndex());
    // Removed cases are listed under the indices they had before the removal, which is why 3
    // appears here as well as among the live cases.
    EXPECT_EQ(dirty, (std::set<std::int32_t>{3, 4}));
    zan_SRect bounds;
    // The removed icons still contribute their area, so the place they leave can be redrawn.
    mList->GetDirtyBounds(bounds);
    EXPECT_FALSE(bounds.IsEmpty());
}

TEST_F(CaseAppearances, SelectedCasesTakeTheHighlightTextColourAndFilteredOnesGrey) {
    mList->SetVisibleRect(zan_SRect(0, -20, 250, 80));
    // A selection change for a case without appearance changes none.
    mCollection->SetCasesSelected(9, true, 1);
    mList->SelectionChanged(9, 1);
    EXPECT_TRUE(mList->GetDirty().empty());

    mCollection->SetCasesSelected(1, true, 1);
    // The reported range covers cases 0 to 2, but only case 1 looks different, so it alone becomes
    // dirty.
    mList->SelectionChanged(0, 3);
    ASSERT_EQ(mList->GetDirty().size(), 1u);
    EXPECT_EQ(mList->GetDirty()[0].GetCaseIndex(), 1);
    mContent->GetFilter().SetFilterEnabled(true);
    // With each x at 1 the formula is false for the whole row, case 1 included. Case 1 is thus
    // both selected and filtered out, and the check below shows that the selection colour wins.
    mContent->GetFilter().SetFilterFormula(coltest::Formula("x > 5"));
    mList->FilterChanged();

    const zan_SSystemColors& colors = zan_GetSystemColors();
    for (const zo_CCaseAppearance& appearance : mList->GetLive()) {
        SCOPED_TRACE(appearance.GetCaseIndex());
        std::vector<zan_SColor> seen;
        CollectColors(appearance.GetShape().get(), seen);
        // Without this check a shape that gave no colours would pass the loop below unnoticed.
        ASSERT_FALSE(seen.empty());
        const zan_SColor expected =
            appearance.GetCaseIndex() == 1 ? colors.GetHighlightTextColor() : zan_SColor(160, 160, 164);
        for (const zan_SColor& color : seen)
            EXPECT_EQ(color, expected);
    }
}

TEST_F(CaseAppearances, ContentBoundsCoverEveryCaseAndFollowMoves) {
    zan_SRect bounds;
    // No visible rectangle has been set, so the bounds must come from the collection's cases and
    // not from live appearances.
    mList->GetContentBounds(bounds);
    EXPECT_EQ(bounds.left, Frame(0).left);
    EXPECT_EQ(bounds.right, Frame(11).right);
    // Case 11 was the rightmost. Once moved it sets the left and top edges, and the right edge
    // must shrink back to case 10.
    Appearances().SetCaseGeometry(11, zan_SPoint(-300, -40));
    mList->CasesChanged(11, 1);
    mList->GetContentBounds(bounds);
    EXPECT_EQ(bounds.left, Frame(11).left);
    EXPECT_EQ(bounds.top, Frame(11).top);
    EXPECT_EQ(bounds.right, Frame(10).right);

    zo_CCollectionContent empty(7);
    zo_CCaseAppearanceList none(empty.GetCollection(), nullptr, empty.GetCollection().GetAppearances());
    // The rectangle still holds the earlier bounds, so this also shows that an empty collection
    // overwrites it. The list accepts a null filter.
    none.GetContentBounds(bounds);
    EXPECT_EQ(bounds, zan_SRect());
}

TEST_F(CaseAppearances, HiddenThenShownTheFirstDrawingRebuildsWhatIsInView) {
    const zan_SRect view(0, -20, 250, 80);
    mList->SetVisibleRect(view);
    // Passing false empties the live list.
    mList->ResetIfHidden(false);
    EXPECT_TRUE(mList->GetLive().empty());
    // The rectangle is the same as before the reset, so the list must not skip the work on the
    // grounds that the view has not moved.
    mList->SetVisibleRect(view);
    EXPECT_EQ(Live(), (std::set<std::int32_t>{0, 1, 2}));
}

namespace {

/// A marquee whose cases in the rectangle are given by the test: the rectangle's left edge names them.
class CTableMarquee : public zo_CCaseSelectionMarquee {
public:
    CTableMarquee(zan_CView& iView, zo_CCaseDataNode& iNode, bool iToggle)
        : zo_CCaseSelectionMarquee(iView, iNode, false, iToggle, true) {}
    // A rectangle whose left edge is not in the table holds no cases. The result is cleared first
    // so that nothing remains from an earlier call.
    void FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) override {
        oCases.Clear();
        const auto found = mSets.find(static_cast<int>(iRect.left));
        if (found != mSets.end())
            for (std::int32_t i : found->second)
                oCases.Add(i);
    }
    std::map<int, std::vector<std::int32_t>> mSets;
};

std::set<std::int32_t> Selected(zo_CCollection& iCollection) {
    std::set<std::int32_t> selected;
    for (std::int32_t i = 0; i < iCollection.GetCaseCount(); ++i)
        if (iCollection.IsCaseSelected(i))
            selected.insert(i);
    return selected;
}

} // namespace

// A plain marquee selects what it holds and deselects what it lets go, even if that was selected
// before: from 4 and 7, holding 2 to 5 and then 2 and 3 leaves 2, 3 and 7. A toggling one reverses
// each held case against the state at its start: from 3, holding 2 to 4 gives 2 and 4, and holding
// nothing gives 3 again.
TEST_F(CaseAppearances, TheMarqueeSelectsWhatItHoldsAndTogglesFromTheStart) {
    zan_CView view(nullptr, zan_SRect(0, 0, 500, 500), 0);
    struct SStep {
        int mRect;
        std::set<std::int32_t> mSelected;
    };
    struct SCase {
        const char* mWhat;
        bool mToggle;
        std::vector<std::int32_t> mBefore;
        std::vector<SStep> mSteps;
    };
    // Rectangle 1 holds 2 to 5, 2 holds 2 and 3, 3 holds 2 to 4, 4 holds nothing, 5 holds 1, 3, 5 and 6,
    // 6 holds 2, 3, 6 and 8.
    const SCase cases[] = {
        {"plain: shrinking deselects 4 and 5, selected before or not",
         false,
         {4, 7},
         {{1, {2, 3, 4, 5, 7}}, {2, {2, 3, 7}}}},
        {"toggle: 3 selected before", true, {3}, {{3, {2, 4}}, {4, {3}}}},
        {"empty twice changes nothing", false, {1}, {{4, {1}}, {4, {1}}}},
        {"plain over gaps: runs that meet, part and overlap",
         false,
         {9},
         {{5, {1, 3, 5, 6, 9}}, {6, {2, 3, 6, 8, 9}}, {1, {2, 3, 4, 5, 9}}}},
        {"toggle over gaps", true, {3, 8}, {{5, {1, 5, 6, 8}}, {6, {2, 6}}, {4, {3, 8}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // The collection is shared by all the rows, so the last row's selection has to go first.
        mCollection->ClearSelection();
        for (std::int32_t i : c.mBefore)
            mCollection->SetCasesSelected(i, true, 1);
        // The marquee is made after the initial selection because toggling starts from the state
        // found then.
        CTableMarquee marquee(view, *mCollection, c.mToggle);
        marquee.mSets = {
            {1, {2, 3, 4, 5}}, {2, {2, 3}}, {3, {2, 3, 4}}, {5, {1, 3, 5, 6}}, {6, {2, 3, 6, 8}}};
        for (const SStep& step : c.mSteps) {
            // A new recorder for each step, so the count below belongs to that step alone.
            coltest::CRecorder recorder;
            recorder.Watch(*mCollection, {zo_kSelectionChanged});
            // Tells whether the step ought to be announced: in the row that holds nothing twice,
            // the selection stays the same and no change may be reported.
            const std::set<std::int32_t> before = Selected(*mCollection);
            (void)marquee.UpdateSelection(zan_SRect(step.mRect, 0, step.mRect + 10, 10));
            EXPECT_EQ(Selected(*mCollection), step.mSelected);
            // Each step that changes anything reaches the collection as one selection change.
            EXPECT_EQ(recorder.Count(zo_kSelectionChanged), before == step.mSelected ? 0 : 1);
        }
        // The finishing step only erases the band.
        const std::set<std::int32_t> last = Selected(*mCollection);
        (void)marquee.OnEnd(zan_SPoint(0, 0), zan_SPoint(20, 20));
        EXPECT_EQ(Selected(*mCollection), last);
    }
}

TEST_F(CaseAppearances, IconsThatLookAlikeTakeTheirFramesFromTheirOriginsAndLeaveThatWhenOneDiffers) {
    zan_SRect shared;
    // Succeeds while all twelve icons look alike; one frame around the origin then serves each of
    // them.
    ASSERT_TRUE(Appearances().GetFrameAroundOrigins(12, shared));
    zo_CCaseFrameIndex& index = mList->GetIndex();
    zan_SRect all;
    for (std::int32_t i = 0; i < 12; ++i) {
        // The index must agree with the frames worked out case by case, whichever way it gets
        // them.
        EXPECT_EQ(index.GetFrame(i), Frame(i)) << i;
        all.Union(Frame(i));
    }
    EXPECT_EQ(index.GetBounds(), all);

    // One longer caption: the looks differ, and that case's frame is its own.
    Appearances().SetCaseCaption(11, zan_CString("a case with a long caption"));
    mList->CasesChanged(11, 1);
    EXPECT_FALSE(Appearances().GetFrameAroundOrigins(12, shared));
    EXPECT_GT(Frame(11).Width(), Frame(10).Width());
    // The index was in use before the caption changed, so it must have dropped the shared frame
    // for case 11.
    EXPECT_EQ(index.GetFrame(11), Frame(11));
    EXPECT_EQ(index.GetBounds().right, Frame(11).right);
    // Makes the index start afresh, now with differing looks. It must reach the same frames as it
    // did by following the single change.
    index.Invalidate();
    for (std::int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(index.GetFrame(i), Frame(i)) << i;
}

TEST_F(CaseAppearances, ACollectionReadBackKeepsItsLooksAlikeAndItsFrames) {
    // The same storage spec is used for writing and for reading.
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    mContent->WriteData(out, spec);
    const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
    zo_CCollectionContent back(7);
    zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(in, true);
    back.ReadData(stream, spec);
    zo_CCollection& collection = back.GetCollection();
    ASSERT_EQ(collection.GetCaseCount(), 12);
    zan_SRect shared;
    // The looks are recognised as alike straight after reading, with no call that sets the cases'
    // places or captions again.
    EXPECT_TRUE(collection.GetAppearances().GetFrameAroundOrigins(12, shared));
    zo_CCaseAppearanceList list(collection, &back.GetFilter(), collection.GetAppearances());
    zan_SRect bounds;
    list.GetContentBounds(bounds);
    zan_SRect all;
    for (std::int32_t i = 0; i < 12; ++i) {
        // Frame asks the original collection, so this compares the frames after reading with those
        // before writing.
        EXPECT_EQ(list.GetIndex().GetFrame(i), Frame(i)) << i;
        all.Union(Frame(i));
    }
    EXPECT_EQ(bounds, all);
}

TEST_F(CaseAppearances, RectanglesFindTheCasesTheyMeetWhetherTheIconsLieInReadingOrderOrNot) {
    zo_CCaseFrameIndex& index = mList->GetIndex();
    // The rectangles are the start of the row, a flat strip further along, an area left of the
    // row, the surroundings of the place case 11 moves to, and one large enough for all cases in
    // each state.
    const std::vector<zan_SRect> rects = {zan_SRect(0, -20, 250, 80),    zan_SRect(310, 0, 520, 10),
                                          zan_SRect(-50, -50, -10, -10), zan_SRect(-400, -60, -250, -30),
                                          zan_SRect(-1000, -100, 2000, 100)};
    // Compares the index with a plain search through all twelve frames. The insertion check inside
    // the callback also fails if the index reports a case twice.
    const auto check = [&](const char* iState) {
        for (const zan_SRect& rect : rects) {
            std::set<std::int32_t> expected;
            for (std::int32_t i = 0; i < 12; ++i) {
                zan_SRect common = Frame(i);
                common.Intersect(rect);
                if (!common.IsEmpty())
                    expected.insert(i);
            }
            std::set<std::int32_t> found;
            index.ForEachCaseIn(rect, [&](std::int32_t iCase) { EXPECT_TRUE(found.insert(iCase).second); });
            EXPECT_EQ(found, expected) << iState << " " << rect.left << "," << rect.top;
        }
    };
    // In reading order, then with the last case moved up and left of the first, then moved back.
    check("in order");
    // Case 11 now comes before case 0 on the screen while keeping the highest index, so a search
    // that relies on icons following case order would miss it.
    Appearances().SetCaseGeometry(11, zan_SPoint(-300, -40));
    mList->CasesChanged(11, 1);
    check("out of order");
    // 1100 is the place SetUp gave case 11, so the row is in order again.
    Appearances().SetCaseGeometry(11, zan_SPoint(1100, 0));
    mList->CasesChanged(11, 1);
    check("in order again");
}
