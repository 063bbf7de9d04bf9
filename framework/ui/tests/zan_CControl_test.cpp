// Tests of the native-control view: activation reaches the helper only while visible; drawing goes to it.
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/controls/zan_CControl.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks what a native-control view passes on to its helper, using a helper that counts
// activations, deactivations and draws. The control under test creates this helper in its
// constructor, gives it to the base and hands a plain pointer back to the test. While shown,
// activation and drawing must arrive at the helper; once hidden, activation must stop at the view.
class CountingHelper : public zan_CControlHelper {
public:
    int GetValue() override { return 0; }
    void SetBounds(const zan_win_SIntRect&) override {}
    void SetValue(int) override {}
    void Show(bool) override {}
    void Activate() override { ++mActivations; }
    void Deactivate() override { ++mDeactivations; }
    void DrawToDevice(zan_win_CDeviceContext&) override { ++mDraws; }
    const char* GetWindowClass() override { return "test"; }
    zan_HWND CreateControlWindow(zan_HWND, const zan_win_SIntPoint&, const zan_win_SIntPoint&) override {
        return nullptr;
    }
    int mActivations = 0;
    int mDeactivations = 0;
    int mDraws = 0;
};

class TestControl : public zan_CControl {
public:
    TestControl(zan_CSuperView* iSuper, CountingHelper*& oHelper)
        : zan_CControl(iSuper, zan_SRect(0, 0, 20, 20), 5, 7, 9) {
        auto helper = std::make_unique<CountingHelper>();
        // The address is noted before the move empties the unique pointer. It stays usable for as
        // long as the control keeps its helper.
        oHelper = helper.get();
        SetHelper(std::move(helper));
    }
};

} // namespace

TEST(Control, ActivationReachesTheHelperOnlyWhileVisibleAndDrawingAsksItToDraw) {
    zan_CSuperView root(nullptr, zan_SRect(0, 0, 100, 100), 0);
    CountingHelper* helper = nullptr;
    auto* control = new TestControl(&root, helper);
    // The last two constructor arguments, 7 and 9, come back as the first and second value.
    EXPECT_EQ(control->GetValue1(), 7);
    EXPECT_EQ(control->GetValue2(), 9);
    control->Activate();
    control->Deactivate();
    EXPECT_EQ(helper->mActivations, 1);
    EXPECT_EQ(helper->mDeactivations, 1);
    control->SetShown(false);
    control->Activate();
    control->Deactivate();
    EXPECT_EQ(helper->mActivations, 1) << "a hidden control is left alone";
    EXPECT_EQ(helper->mDeactivations, 1);

    // Image, device and canvas are declared in this order because each later one draws on the one
    // before it and must be destroyed first.
    QImage image(20, 20, QImage::Format_ARGB32);
    zan_win_CDeviceContext device(image, 1, false);
    zan_CPaintCanvas canvas(device);
    control->Draw(canvas);
    EXPECT_EQ(helper->mDraws, 1);
}
