// Clicks and sweeps on a case table's case numbers through the real window system, with and without
// Shift and Control.
#include "CLessonFixture.h"

#include <string>

namespace {

class CaseNumberClicks : public CLessonFixture {
protected:
    /// The selected cars by the numbers the table shows them under, runs joined: "3-4 6-7".
    std::string SelectedNumbers() {
        return OnMain([&] {
            std::string shown;
            const std::int32_t count = mCars->GetCaseCount();
            for (std::int32_t first = 0; first < count; ++first) {
                if (!mCars->IsCaseSelected(first))
                    continue;
                std::int32_t last = first;
                while (last + 1 < count && mCars->IsCaseSelected(last + 1))
                    ++last;
                shown += (shown.empty() ? "" : " ") + std::to_string(first + 1);
                if (last > first)
                    shown += "-" + std::to_string(last + 1);
                first = last;
            }
            return shown;
        });
    }
    /// The screen point of the case number shown on a row (numbered from 1).
    QPoint NumberPoint(std::int32_t iNumber) {
        return OnMain([&] { return RowHeaderPoint(iNumber - 1); });
    }
};

} // namespace

TEST_F(CaseNumberClicks, ShiftOnASelectedNumberDeselectsItAndOnAnotherSpansFromTheLowestSelected) {
    // The sweep that follows a press applied its rectangle at the press, before the mouse had moved: it
    // selected again the case that the Shift-click had just deselected.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    constexpr unsigned kShift = CXTestInjector::kShift;
    constexpr unsigned kControl = CXTestInjector::kControl;
    struct SClick {
        std::int32_t mNumber;
        unsigned mModifiers;
        const char* mSelected;
    };
    const SClick clicks[] = {
        {5, 0, "5"},
        {5, kShift, ""},        // the only one selected
        {8, kShift, "8"},       // nothing selected: that case alone
        {7, 0, "7"},            // a plain click chooses it alone
        {3, kShift, "3-7"},     // up to the lowest selected
        {5, kShift, "3-4 6-7"}, // one inside a span
        {1, kShift, "1-4 6-7"}, // from the lowest; what was deselected stays so
        {5, kControl, "1-7"},
        {5, kControl, "1-4 6-7"},
    };
    for (const SClick& click : clicks) {
        mProgram->Input().Click(NumberPoint(click.mNumber), 1, click.mModifiers);
        // Each click starts from what the ones before it left.
        ASSERT_TRUE(WaitUntil([&] { return SelectedNumbers() == click.mSelected; }))
            << "after a click on " << click.mNumber << " with modifiers " << click.mModifiers << ": "
            << SelectedNumbers() << " selected, not " << click.mSelected;
    }
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(SelectedNumbers(), "1-4 6-7");
}

TEST_F(CaseNumberClicks, AShiftSweepOverTheNumbersSelectsTheCasesItCovers) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    mProgram->Input().Click(NumberPoint(2));
    ASSERT_TRUE(WaitUntil([&] { return SelectedNumbers() == "2"; })) << SelectedNumbers();
    // From the selected number: the press deselects it, the sweep takes it and the ones below.
    mProgram->Input().Drag(NumberPoint(2), NumberPoint(4), 12, CXTestInjector::kShift);
    EXPECT_TRUE(WaitUntil([&] { return SelectedNumbers() == "2-4"; })) << SelectedNumbers();
    // From an unselected one: the press spans from the lowest selected, the sweep goes on past it.
    mProgram->Input().Drag(NumberPoint(7), NumberPoint(9), 12, CXTestInjector::kShift);
    EXPECT_TRUE(WaitUntil([&] { return SelectedNumbers() == "2-9"; })) << SelectedNumbers();
}
