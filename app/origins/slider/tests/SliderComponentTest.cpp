// The slider component, content and frame on a test page: records, size rules, kind, defaults, deletion;
// the slider view's decimals and animation.
#include "app/origins/slider/zo_CDragSliderTracker.h"
#include "app/origins/slider/zo_CNewSliderCommand.h"
#include "app/origins/slider/zo_CPacedValueAnimator.h"
#include "app/origins/slider/zo_CSliderComponent.h"
#include "app/origins/slider/zo_CSliderContent.h"
#include "app/origins/slider/zo_CSliderControlText.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_CSliderView.h"
#include "app/origins/slider/zo_CThumbView.h"
#include "app/origins/slider/zo_RegisterSliders.h"

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueNugget.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/controls/zan_CIconButtonView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_win_UMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace UM = zan_win_UMessages;

namespace {

/** "code/size" of each level of the record at the offset. */
std::vector<std::string> Levels(const std::vector<std::uint8_t>& iRecord, std::size_t iOffset = 0) {
    // Reads the record as two bytes that are skipped here, a two-byte count with the high byte
    // first, and then one six-byte entry per level: four characters of code and a two-byte size,
    // high byte first. Nothing is checked against the record's length, so the offset must stand at
    // the start of a whole record. An entry 'G','l','V','l',0x00,0x0D comes out as "GlVl/13".
    std::vector<std::string> codes;
    const std::size_t count = static_cast<std::size_t>(iRecord[iOffset + 2]) << 8 | iRecord[iOffset + 3];
    std::size_t at = iOffset + 4;
    for (std::size_t i = 0; i < count; ++i) {
        std::string code(iRecord.begin() + static_cast<std::ptrdiff_t>(at),
                         iRecord.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = static_cast<std::size_t>(iRecord[at + 4]) << 8 | iRecord[at + 5];
        codes.push_back(code + "/" + std::to_string(size));
        at += 6;
    }
    return codes;
}

/** Where the record's level bodies start. */
std::size_t BodyStart(const std::vector<std::uint8_t>& iRecord, std::size_t iOffset = 0) {
    // The bodies follow the last level entry, so two levels put the first body at offset + 4 + 12,
    // which is 16 for a record that starts at 0. A record nested in a body is reached by passing
    // the result back in as the next offset.
    const std::size_t count = static_cast<std::size_t>(iRecord[iOffset + 2]) << 8 | iRecord[iOffset + 3];
    return iOffset + 4 + 6 * count;
}

// Fixture for sliders on a document page. Sliders find and register their global value in a scope
// kept under the document's key, so the scope is made before the first slider and outlives the
// last one.
class SliderComponent : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        zo_RegisterSliders();
        mScope = &zo_CGlobalValueScope::CreateForDocument(mDocument.GetDocumentKey());
    }
    void TearDown() override {
        // The order matters from here on: the undo history is emptied while the frames and
        // components its commands worked on still exist, then the frames go, then the components,
        // and the scope last.
        mPage.DeselectAllFrames();
        mDocument.mHistory.DisposeAll();
        // The front frame is fetched anew on every pass because each removal changes the list that
        // is being read.
        while (!mPage.GetFrames().empty())
            (void)mPage.RemoveFrame(*mPage.GetFrames().front());
        mDocument.RemoveAllComponents();
        // A slider model takes its name out of the scope when it is deleted, so the scope may go
        // only after all components are gone.
        zo_CGlobalValueScope::DestroyForDocument(mDocument.GetDocumentKey());
        coltest::CCollectionFixture::TearDown();
    }
    /** A slider made as Insert > Slider makes it. */
    zo_CSliderComponent& NewSlider() {
        // The rectangle runs from 10 to 220 and so makes the frame 210 wide, the number that the
        // tests of decimals and animation steps calculate with. The frame's height comes from the
        // slider view's preferred height instead.
        auto* command = new zo_CNewSliderCommand(&mDocument, mDocument, mPage, zo_CSliderComponent::kClassID,
                                                 zan_SRect(10, 10, 220, 90), 0);
        EXPECT_TRUE(command->Post(true));
        // The command is still read after it was posted and is not deleted here. The component is
        // returned by reference, so a failed cast would not give the caller a null to test for.
        return *dynamic_cast<zo_CSliderComponent*>(command->GetComponent());
    }
    // Finds the first frame that shows the component, by comparing references. The result is null
    // when the page has no such frame, for example after an undone insert, and also when the frame
    // is of another class.
    zo_CSliderFrame* FrameOf(const zo_CSliderComponent& iComponent) {
        for (const auto& frame : mPage.GetFrames())
            if (frame->GetComponentReference() == iComponent.GetReference())
                return dynamic_cast<zo_CSliderFrame*>(frame.get());
        return nullptr;
    }

    // Set by SetUp and not owned; it is valid until TearDown destroys the document's scope.
    zo_CGlobalValueScope* mScope = nullptr;
};

TEST_F(SliderComponent, KindNameIsSliderAndNamesTakeTheFirstFreeNumber) {
    zo_CSliderComponent& first = NewSlider();
    zo_CSliderComponent& second = NewSlider();
    zan_CString text;
    first.GetKindName(text);
    EXPECT_EQ(text.ToStdString(), "Slider");
    first.GetName(text);
    EXPECT_EQ(text.ToStdString(), "Slider 1");
    second.GetName(text);
    EXPECT_EQ(text.ToStdString(), "Slider 2");
    EXPECT_EQ(second.GetModel()->GetGlobalValue().GetName().ToStdString(), "V2");
    // With only number 2 left, a new slider gets number 1 again.
    first.SetName(zan_CString("Other"));
    // The component's name and its global value's name are two separate names. Both are changed
    // here, so that number 1 is free for "Slider 1" as well as for "V1".
    first.GetModel()->GetGlobalValue().SetName(zan_CString("W"));
    zo_CSliderComponent& third = NewSlider();
    third.GetName(text);
    EXPECT_EQ(text.ToStdString(), "Slider 1");
    EXPECT_EQ(third.GetModel()->GetGlobalValue().GetName().ToStdString(), "V1");
}

TEST_F(SliderComponent, InsertUndoRedoKeepTheScopeRight) {
    zo_CSliderComponent& slider = NewSlider();
    // The reference is held across undo and redo, and the lookups compare addresses. The redo must
    // therefore bring back the same value object, not an equal copy, or anything that still points
    // to it would be left behind.
    zo_CGlobalValue& value = slider.GetModel()->GetGlobalValue();
    EXPECT_EQ(mScope->Find(zan_CString("V1")), &value);
    mDocument.mHistory.Undo();
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
    mDocument.mHistory.Redo();
    EXPECT_EQ(mScope->Find(zan_CString("V1")), &value);
    // The model follows renames again after the redo.
    value.SetName(zan_CString("speed"));
    zan_CString label;
    // The axis gets its label from the value's name by way of the model, so the new label shows
    // that the model is listening to its value again.
    slider.GetModel()->GetLinearAxis().GetLabel(label);
    EXPECT_EQ(label.ToStdString(), "speed");
}

TEST_F(SliderComponent, FrameIsAtLeast65WideOfFixedHeightAndNeverCollapses) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderFrame* frame = FrameOf(slider);
    ASSERT_NE(frame, nullptr);
    // The expected height is asked from the view and not written as a number, since it depends on
    // the axis and its labels.
    const double height = frame->GetSliderView()->GetPreferredHeight();
    zan_SPoint size;
    frame->GetSize(size);
    EXPECT_EQ(size.v, height);
    zan_SRect limits;
    frame->GetSizeLimits(limits);
    EXPECT_EQ(limits.left, 65.0);
    // The largest double stands for no upper limit on the width, while equal top and bottom limits
    // fix the height.
    EXPECT_EQ(limits.right, std::numeric_limits<double>::max());
    EXPECT_EQ(limits.top, height);
    EXPECT_EQ(limits.bottom, height);
    for (const std::int32_t part : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_TRUE(frame->CanResize(part)) << part;
    EXPECT_FALSE(frame->CanResize(7));
    EXPECT_FALSE(frame->CanResize(9));
    // Both directions are out of range: 20 is below the least width and is raised to 65, and the
    // height of 300 is replaced by the fixed one.
    zan_SPoint small(20.0, 300.0);
    frame->RequestResize(small);
    frame->GetSize(size);
    EXPECT_EQ(size.h, 65.0);
    EXPECT_EQ(size.v, height);
    frame->Collapse();
    EXPECT_FALSE(frame->IsCollapsed());
}

TEST_F(SliderComponent, TheFrameFollowsTheHeightItsAxisLabelsLeave) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderFrame* frame = FrameOf(slider);
    ASSERT_NE(frame, nullptr);
    zo_CCellLinearAxis& axis = slider.GetModel()->GetLinearAxis();
    // GetSize fills a point given to it, so the lambda asks again on each call. A height read once
    // would not show whether the frame had followed the axis.
    auto height = [&] {
        zan_SPoint size;
        frame->GetSize(size);
        return size.v;
    };
    const double labelled = height();
    // Bounds whose width overflows leave no tick to label: the axis is thinner, and a frame read again
    // takes that height, so the frame on the page takes it at once.
    constexpr double kMax = std::numeric_limits<double>::max();
    axis.SetBounds(-kMax, kMax);
    EXPECT_LT(frame->GetSliderView()->GetPreferredHeight(), labelled);
    EXPECT_EQ(height(), frame->GetSliderView()->GetPreferredHeight());
    // Ordinary bounds bring the tick labels back, and the frame must grow to its first height
    // again without being told to.
    axis.SetBounds(0.0, 10.0);
    EXPECT_EQ(height(), labelled);
}

TEST_F(SliderComponent, RecordsHoldTheLevelsOfComponentContentModelAndFrame) {
    zo_CSliderComponent& slider = NewSlider();
    const std::vector<std::uint8_t> component = coltest::Bytes(slider);
    const std::vector<std::string> levels = Levels(component);
    // The count is asserted, not just expected, because the lines below index the levels.
    ASSERT_EQ(levels.size(), 3u);
    // Where the size depends on the contents, only the code and the slash are compared. A level
    // such as "slid/0" is compared whole, since the slider adds no bytes of its own to the
    // component's record.
    EXPECT_EQ(levels[0].substr(0, 5), "ZCmp/");
    EXPECT_EQ(levels[1].substr(0, 5), "DCmp/");
    EXPECT_EQ(levels[2], "slid/0");

    const std::vector<std::uint8_t> content = coltest::Bytes(*slider.GetSliderContent());
    const std::vector<std::string> contentLevels = Levels(content);
    ASSERT_EQ(contentLevels.size(), 2u);
    EXPECT_EQ(contentLevels[0], "ZCnt/0");
    // The "ZCnt" level is empty, so the first body byte already belongs to "SlCn". With two levels
    // that is offset 16, and everything from there to the end of the record must be the size that
    // "SlCn" states.
    const std::size_t modelAt = BodyStart(content);
    EXPECT_EQ(contentLevels[1], "SlCn/" + std::to_string(content.size() - modelAt));
    const std::vector<std::string> modelLevels = Levels(content, modelAt);
    ASSERT_EQ(modelLevels.size(), 1u);
    EXPECT_EQ(modelLevels[0].substr(0, 5), "SlMd/");
    // The model's record has one level and thus a header of 10 bytes, which puts the global
    // value's record at 16 + 10 = 26.
    const std::size_t valueAt = BodyStart(content, modelAt);
    const std::vector<std::string> valueLevels = Levels(content, valueAt);
    ASSERT_EQ(valueLevels.size(), 1u);
    EXPECT_EQ(valueLevels[0].substr(0, 5), "GlVl/");
    // The streamed size includes the record's own header, so adding it to the start of the value's
    // record lands on the axis record. For "V1" with a number it is 10 + 13 = 23 bytes, which
    // gives offset 49.
    const std::size_t valueSize =
        static_cast<std::size_t>(slider.GetModel()->GetGlobalValue().GetStreamedSize());
    const std::vector<std::string> axisLevels = Levels(content, valueAt + valueSize);
    ASSERT_EQ(axisLevels.size(), 3u);
    EXPECT_EQ(axisLevels[0].substr(0, 5), "AXIS/");
    EXPECT_EQ(axisLevels[1].substr(0, 5), "axcd/");
    EXPECT_EQ(axisLevels[2].substr(0, 5), "axcl/");

    const std::vector<std::uint8_t> frame = coltest::Bytes(*FrameOf(slider));
    const std::vector<std::string> frameLevels = Levels(frame);
    ASSERT_EQ(frameLevels.size(), 3u);
    EXPECT_EQ(frameLevels[0].substr(0, 5), "CmpF/");
    EXPECT_EQ(frameLevels[1], "OffF/0");
    EXPECT_EQ(frameLevels[2], "SldF/0");
}

TEST_F(SliderComponent, DeletingTheSliderTakesItsNameAwayAndUndoBringsItBack) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CGlobalValue& value = slider.GetModel()->GetGlobalValue();
    // The handler works through the document's undo history, so the steps below undo and redo the
    // whole deletion. The value must come back as the same object, as the address comparison after
    // the undo shows.
    zo_CDeleteComponentHandler deletion(&mDocument, mDocument, mPage);
    deletion.DeleteFrameComponent(*FrameOf(slider));
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
    mDocument.mHistory.Undo();
    EXPECT_EQ(mScope->Find(zan_CString("V1")), &value);
    mDocument.mHistory.Redo();
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
}

// Builds a left button press as the window would deliver it, from a point in the view's own
// coordinates. The modifiers travel in wParam and the click count is handed to the event
// separately.
zan_CMouseEvent PrivMouseAt(zan_CView& iView, const zan_SPoint& iLocal, std::uint16_t iClicks,
                            std::uint32_t iModifiers) {
    // LocalToWindow changes the point in place, hence the copy of the caller's point.
    zan_SPoint at = iLocal;
    iView.LocalToWindow(at);
    zan_win_SMessage message{};
    message.hwnd = iView.GetWindowHandle();
    message.message = UM::kLButtonDown;
    message.wParam = iModifiers;
    // Message coordinates are whole pixels, so fractions are cut off here. A point right on an
    // edge could land beside the target; the callers pass points well inside it.
    message.lParam = UM::MakePointParam(static_cast<int>(at.h), static_cast<int>(at.v));
    return zan_CMouseEvent(1, message, iView.GetWindowHandle(), iClicks);
}

TEST_F(SliderComponent, APlainDoubleClickOnTheThumbOrButtonGoesNoFurther) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderView& view = *FrameOf(slider)->GetSliderView();
    const zan_SRect thumb = view.GetThumbView()->GetThumbRect();
    // The middle of the thumb is used because its rectangle depends on the slider's value and the
    // axis width.
    const zan_SPoint onThumb((thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2);
    struct SCase {
        zan_CView* mView;
        zan_SPoint mPoint;
        std::uint16_t mClicks;
        std::uint32_t mModifiers;
        bool mConsumed;
    };
    // The first two rows are the consumed cases. The next three differ from the thumb's row in one
    // thing each, a modifier or the click count, and the last is a plain double click on the axis.
    const SCase cases[] = {
        {view.GetThumbView(), onThumb, 2, 0, true},
        {view.GetAnimationButton(), zan_SPoint(10, 10), 2, 0, true},
        {view.GetThumbView(), onThumb, 2, zan_kModShift, false},
        {view.GetThumbView(), onThumb, 2, zan_kModControl, false},
        {view.GetThumbView(), onThumb, 1, 0, false},
        {view.GetAxisView(), zan_SPoint(100, 10), 2, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mClicks << " clicks, modifiers " << c.mModifiers);
        zan_CMouseEvent event = PrivMouseAt(*c.mView, c.mPoint, c.mClicks, c.mModifiers);
        // The press goes to the slider view itself; the child view of the row serves only to work
        // out the window position. The slider view has to tell from the position what was hit.
        EXPECT_EQ(view.DoMouseDown(event), c.mConsumed);
    }
}

/** An axis view whose pixels convert to no number. */
class CNaNAxisView : public zo_CCellLinearAxisView {
public:
    using zo_CCellLinearAxisView::zo_CCellLinearAxisView;
    // The answer is no number for every pixel, which lets the test below reach the tracker's
    // handling of a position that cannot be turned into a value.
    double PixelToValue(std::int32_t, double) override { return std::numeric_limits<double>::quiet_NaN(); }
};

TEST_F(SliderComponent, ADragOverAnAxisOfNoNumbersLeavesTheValue) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderView& view = *FrameOf(slider)->GetSliderView();
    zo_CSliderModel& model = *slider.GetModel();
    auto* axis = new CNaNAxisView(&view, zan_SRect(0, 60, 200, 90), &model, 0, &model.GetLinearAxis(),
                                  zo_kHorizontalAxis);
    // The tracker takes the axis view as a separate argument, so an axis that gives no numbers can
    // stand in for the slider's own while thumb and model stay the real ones.
    zo_CDragSliderTracker tracker(*view.GetThumbView(), *axis, model);
    tracker.TrackPoint(zan_SPoint(10, 5), zan_SPoint(40, 5));
    // The drag of 30 pixels would move the value on a working axis. Here it keeps the 5.0 of a new
    // slider, and NaN never gets as far as the model.
    EXPECT_EQ(model.GetValue(), 5.0);
    // The real axis: past the right end lands on the bound, a point that did not move changes nothing.
    zo_CDragSliderTracker real(*view.GetThumbView(), *view.GetAxisView(), model);
    real.TrackPoint(zan_SPoint(10, 5), zan_SPoint(5000, 5));
    EXPECT_EQ(model.GetValue(), 10.0);
    real.TrackPoint(zan_SPoint(20, 5), zan_SPoint(20, 5));
    EXPECT_EQ(model.GetValue(), 10.0);
    // The same limit holds at the other end: 300 pixels left of the axis gives the lower bound and
    // not a negative value.
    real.TrackPoint(zan_SPoint(10, 5), zan_SPoint(-300, 5));
    EXPECT_EQ(model.GetValue(), 0.0);
    // The extra axis view was made on the slider view, so it goes before TearDown removes the
    // frame that holds that view.
    delete axis;
}

TEST(SliderViewDecimals, FollowTheValueWidthOfOnePixel) {
    // The result is the fewest decimals whose last place is no wider than one pixel: 0.025 needs
    // 2, because 0.1 is wider and 0.01 is not. From 1 upwards none are needed. No count would do
    // for a width of zero, which gets 12, and NaN gets 0.
    const std::pair<double, std::int16_t> cases[] = {{2.5, 0},   {1.0, 0},         {0.5, 1},    {0.1, 1},
                                                     {0.025, 2}, {0.001, 3},       {1e-11, 11}, {9e-12, 12},
                                                     {0.0, 12},  {std::nan(""), 0}};
    for (const auto& [width, decimals] : cases)
        EXPECT_EQ(zo_CSliderView::DecimalsForPixelWidth(width), decimals) << width;
}

TEST_F(SliderComponent, ViewShowsDecimalsOfOnePixelAndAnimatesAboutAPixelAStep) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderFrame* frame = FrameOf(slider);
    zo_CSliderView& view = *frame->GetSliderView();
    zo_CSliderModel& model = *slider.GetModel();
    zan_SPoint size;
    view.GetSize(size);
    // Asserted because 210 is written into the calculations below, which would mean nothing at
    // another width.
    ASSERT_EQ(size.h, 210.0);
    // 10 over 210 pixels: 0.048 a pixel, 2 decimals.
    EXPECT_EQ(model.GetControlText().NuggetAt(2)->PeekText().ToStdString(), "5.00");
    // The last change went down: the animation starts downwards, one pixel's worth of the tick spacing.
    model.SetValue(4.0);
    view.StartAnimation();
    ASSERT_TRUE(view.IsAnimating());
    const double spacing = model.GetLinearAxis().GetTickSpacing();
    // A tick covers this many whole pixels. With a spacing of 2 on 0 to 10 that is 2 * 210 / 10 =
    // 42, and the step is 2 / 42, about 0.048. Cutting to whole pixels makes an exact number of
    // steps fit one tick.
    const double pixels = std::trunc(spacing * 210.0 / 10.0);
    EXPECT_DOUBLE_EQ(view.GetAnimator()->GetStep(), -spacing / pixels);
    // New bounds apply at once.
    model.GetLinearAxis().SetUpperBound(100.0);
    const double wider = model.GetLinearAxis().GetTickSpacing();
    // Only the size of the step is compared, not its direction. The range is now 100, so a spacing
    // of 20 would again be 42 pixels and give a step of about 0.48.
    EXPECT_DOUBLE_EQ(std::fabs(view.GetAnimator()->GetStep()), wider / std::trunc(wider * 210.0 / 100.0));
    EXPECT_EQ(view.GetAnimator()->GetHigh(), 100.0);
    // The button stops it; the idle list no longer holds it.
    const std::int32_t tasks = zan_GetIdleTaskList().GetCount();
    view.StopAnimation();
    EXPECT_FALSE(view.IsAnimating());
    EXPECT_EQ(zan_GetIdleTaskList().GetCount(), tasks - 1);
    // An aborted idle list ends the animation too.
    view.StartAnimation();
    // This time the list drops its tasks by itself. The view must notice, or it would go on
    // reporting an animation that nothing steps any more.
    zan_GetIdleTaskList().AbortTasks();
    EXPECT_FALSE(view.IsAnimating());
}

TEST_F(SliderComponent, ATickUnderOnePixelStepsAWholeTick) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderView& view = *FrameOf(slider)->GetSliderView();
    zan_SPoint size;
    view.GetSize(size);
    view.SetSize(zan_SPoint(3.0, size.v)); // a fifth of the axis is 0.6 pixels
    view.StartAnimation();
    // Whole pixels per tick would come to 0 here and cannot be divided by, so the step is the tick
    // spacing itself. It is positive because a new slider counts as increasing.
    EXPECT_DOUBLE_EQ(view.GetAnimator()->GetStep(), slider.GetModel()->GetLinearAxis().GetTickSpacing());
    view.StopAnimation();
}

TEST_F(SliderComponent, TheAnimationEndsWithTheSlidersFrame) {
    zo_CSliderComponent& slider = NewSlider();
    zo_CSliderFrame* frame = FrameOf(slider);
    // Taken before the start, so that one more task shows the animation was added and the same
    // count later shows it was removed.
    const std::int32_t tasks = zan_GetIdleTaskList().GetCount();
    frame->GetSliderView()->StartAnimation();
    EXPECT_EQ(zan_GetIdleTaskList().GetCount(), tasks + 1);
    (void)mPage.RemoveFrame(*frame);
    // StopAnimation was not called: removing the frame alone has to take the task out, since the
    // task would otherwise step a value for a view that is gone. The component stays in the
    // document, which is why its model can still be read below.
    EXPECT_EQ(zan_GetIdleTaskList().GetCount(), tasks);
    zan_GetIdleTaskList().RunTasks(); // nothing left that steps a value
    EXPECT_EQ(slider.GetModel()->GetValue(), 5.0);
}

TEST(SliderAnimator, StepsAtMostEvery20msWithoutCatchingUpAndTurnsAtTheBounds) {
    zo_CGlobalValue value(zan_CString("V1"), zo_CAttributeValue());
    zo_CAttributeValue start;
    start.SetDouble(0.12);
    value.SetValue(start);
    // The clock is a variable that the animator reads through the lambda, so time passes only
    // where the test adds to it and no real waiting is involved.
    auto now = std::chrono::steady_clock::time_point{};
    zo_CPacedValueAnimator animator(&value, [&] { return now; });
    // The arguments are the lower bound, the upper bound and the step, whose sign is the direction
    // of the first move.
    animator.Configure(0.0, 10.0, -0.05);
    std::vector<double> seen;
    for (int i = 0; i < 5; ++i) {
        // The very first call steps at once, without 20 ms having to pass first. After that an
        // interval of exactly 20 ms is enough.
        animator.Step();
        animator.Step(); // the same moment: no second step
        seen.push_back(value.GetValue().GetDouble());
        now += std::chrono::milliseconds(20);
    }
    // From 0.12 the value falls to 0.07 and 0.02. The next step would give -0.03, so it stops on
    // the bound 0 and turns, and the following steps rise to 0.05 and 0.1.
    const std::vector<double> expected{0.07, 0.02, 0.0, 0.05, 0.1};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-12) << i;
    EXPECT_EQ(seen[2], 0.0) << "exactly on the bound";
    // A long pause gives one step, not the missed ones.
    now += std::chrono::seconds(1);
    // More than a second would hold over 50 intervals, yet the value moves once, from 0.1 to 0.15.
    // The second call comes at the same moment and does nothing.
    animator.Step();
    animator.Step();
    EXPECT_NEAR(value.GetValue().GetDouble(), 0.15, 1e-12);
}

} // namespace
