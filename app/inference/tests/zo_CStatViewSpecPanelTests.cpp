// The stat view's table panel: a chi-square kind shows its table between the attribute panel and
// the report; another kind shows none.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CChiSquare.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"

#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CSpecPanelView.h"

#include "framework/ui/text/zan_CEditTextScrollerView.h"

#include <gtest/gtest.h>

using namespace inference_test;

namespace {

class StatViewSpecPanel : public CStatFixture {
protected:
    void SetUp() override {
        CStatFixture::SetUp();
        mTest = &AddStat<zo_CStatTestComponent>();
        std::unique_ptr<zan_CComponentFrame> frame(mTest->CreateFrame(mWindow, zan_SRect(0, 0, 400, 400)));
        mFrame = static_cast<zo_CStatTestFrame*>(frame.get());
        mPage.AddFrame(std::move(frame));
    }
    zo_CStatModel& Model() { return mTest->GetStatContent()->GetModel(); }
    static zan_SRect FrameOf(const zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrame(frame);
        return frame;
    }

    zo_CStatTestComponent* mTest = nullptr;
    zo_CStatTestFrame* mFrame = nullptr;
};

} // namespace

TEST_F(StatViewSpecPanel, ChiSquareKindsShowTheirTableBetweenTheSlotsAndTheReport) {
    zo_CStatView& view = *mFrame->GetStatView();
    EXPECT_EQ(view.GetSpecPanel(), nullptr) << "the empty test has none";
    for (const char* kind : {"Goodness of Fit", "Test for Independence"}) {
        ASSERT_TRUE(Model().SetKindByName(zan_CString(kind)));
        zo_CSpecPanelView* panel = view.GetSpecPanel();
        ASSERT_NE(panel, nullptr) << kind;
        EXPECT_EQ(view.FindView(zo_CStatView::kSpecPanelId), panel);
        auto* chiSquare = dynamic_cast<zo_CChiSquare*>(Model().GetKind());
        ASSERT_NE(chiSquare, nullptr);
        EXPECT_EQ(&panel->GetModel(), chiSquare->GetTableModel());
        // The kind hands out its table model itself, as the panel model's part.
        EXPECT_EQ(dynamic_cast<zo_CMTModel*>(Model().GetSpecPanelModel()), chiSquare->GetTableModel());
        // Under the attribute panel, as large as its content; the report starts under it.
        const zan_SRect slots = FrameOf(view.GetAttributePanel());
        const zan_SRect spec = FrameOf(panel);
        const zan_SPoint size = panel->GetContentSize();
        ASSERT_GT(size.h, 0) << kind;
        EXPECT_EQ(spec, zan_SRect(2, slots.bottom + 1, 2 + size.h, slots.bottom + 1 + size.v)) << kind;
        EXPECT_EQ(FrameOf(view.GetScroller()).top, spec.bottom + 1) << kind;
    }
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Test Mean")));
    EXPECT_EQ(view.GetSpecPanel(), nullptr);
    EXPECT_EQ(Model().GetSpecPanelModel(), nullptr);
    EXPECT_EQ(view.FindView(zo_CStatView::kSpecPanelId), nullptr);
    EXPECT_EQ(FrameOf(view.GetScroller()).top, FrameOf(view.GetAttributePanel()).bottom + 1);
}

TEST_F(StatViewSpecPanel, AnAttributeDroppedOnTheSlotGrowsThePanelToItsTable) {
    zo_CStatView& view = *mFrame->GetStatView();
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Goodness of Fit")));
    const zan_SPoint before = view.GetSpecPanel()->GetContentSize();
    std::unique_ptr<zan_CCommand> command =
        Model().MakeAttributeCommand(mTest, SleepRef(), zo_CAttributeReference(zan_CString("hours")), 0);
    ASSERT_TRUE(command);
    (void)command.release()->Post(true);
    // The rows are the four values of "hours": the panel is as large as its grown table, the report below.
    zo_CSpecPanelView* panel = view.GetSpecPanel();
    ASSERT_NE(panel, nullptr);
    const zan_SPoint after = panel->GetContentSize();
    EXPECT_GT(after.v, before.v);
    const zan_SRect spec = FrameOf(panel);
    EXPECT_EQ(zan_SPoint(spec.Width(), spec.Height()), after);
    EXPECT_EQ(FrameOf(view.GetScroller()).top, spec.bottom + 1);
}
