// Tests of the control helper base: the window it serves and the range change around a hidden control.
#include "framework/ui/controls/zan_CControlHelper.h"

#include "framework/core/zan_CString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exercises the control helper base through a subclass that writes its value, minimum, maximum and
// show calls into a log. The first test compares that log with what the base's range change calls,
// for a shown control, a hidden one and one whose maximum throws. The second test gives a helper
// made-up window handles and looks it up again by handle, so no real window is needed.
class Helper : public zan_CControlHelper {
public:
    int GetValue() override { return 0; }
    void SetBounds(const zan_win_SIntRect&) override {}
    void SetValue(int iValue) override { mLog.push_back("value " + std::to_string(iValue)); }
    void SetMinimum(int iValue) override { mLog.push_back("min " + std::to_string(iValue)); }
    void SetMaximum(int iValue) override {
        // The throw comes before the log entry, so a refused maximum leaves no "max" line and the
        // log lists completed calls.
        if (mFailMaximum) {
            throw std::runtime_error("range refused");
        }
        mLog.push_back("max " + std::to_string(iValue));
    }
    bool IsShown() override { return mShown; }
    void Show(bool iShow) override {
        mShown = iShow;
        mLog.push_back(iShow ? "show" : "hide");
    }
    const char* GetWindowClass() override { return "test"; }
    zan_HWND CreateControlWindow(zan_HWND, const zan_win_SIntPoint&, const zan_win_SIntPoint&) override {
        return nullptr;
    }
    std::vector<std::string> mLog;
    bool mShown = true;
    bool mFailMaximum = false;
};

} // namespace

TEST(ControlHelper, SetRangeHidesAShownControlAndShowsItAgainAlsoOnFailure) {
    Helper helper;
    helper.SetRange(1, 9);
    EXPECT_EQ(helper.mLog, (std::vector<std::string>{"hide", "min 1", "max 9", "show"}));
    helper.mLog.clear();
    // Set directly rather than through Show(), which would add an entry to the log just cleared.
    helper.mShown = false;
    helper.SetRange(2, 3);
    EXPECT_EQ(helper.mLog, (std::vector<std::string>{"min 2", "max 3"}));
    helper.mLog.clear();
    helper.mShown = true;
    helper.mFailMaximum = true;
    EXPECT_THROW(helper.SetRange(0, 5), std::runtime_error);
    EXPECT_EQ(helper.mLog, (std::vector<std::string>{"hide", "min 0", "show"}));
    helper.mLog.clear();
    // Of the two numbers, just the 4 reaches a logged call; the page size 10 leaves no trace
    // through this helper.
    helper.SetValueAndPage(4, 10);
    EXPECT_EQ(helper.mLog, std::vector<std::string>{"value 4"});
    zan_CString text("x");
    helper.GetText(text);
    EXPECT_STREQ(text.CStr(), "");
}

TEST(ControlHelper, TheWindowLeadsBackToItsHelper) {
    // Plain numbers cast to handles: they serve as lookup keys, and the test makes no window
    // behind them.
    const auto window = reinterpret_cast<zan_HWND>(std::uintptr_t{0x5000});
    const auto other = reinterpret_cast<zan_HWND>(std::uintptr_t{0x5001});
    {
        Helper helper;
        helper.SetWindow(window);
        EXPECT_EQ(zan_CControlHelper::FromWindow(window), &helper);
        helper.SetWindow(other);
        EXPECT_EQ(zan_CControlHelper::FromWindow(window), nullptr);
        EXPECT_EQ(zan_CControlHelper::FromWindow(other), &helper);
    }
    // The helper went out of scope with the block, so its destructor has to have taken the handle
    // out of the lookup; otherwise this would return a dangling pointer.
    EXPECT_EQ(zan_CControlHelper::FromWindow(other), nullptr);
}
