// Tests of the attribute-name check and prompt, answered through their replaceable dialogs.
#include "app/data/attributes/zo_UAttributeNameDialogs.h"

#include "framework/core/zan_CStringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises the attribute-name check and prompt without opening a window, by swapping the shared
// table of dialog functions for lambdas that record what they are asked. SetUp copies the table
// before replacing its entries and TearDown puts the copy back, so later tests find the functions
// as they were. A prompt test sets mAnswer first, calls the function, then reads the recorded
// prompt, shown text, limit and alerts. The recordings pile up within a test, so mAlerts has to be
// cleared between calls whose alerts are counted.
class AttributeNameDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        mSaved = zo_GetAttributeNameDialogs();
        zo_SAttributeNameDialogs& dialogs = zo_GetAttributeNameDialogs();
        dialogs.mOwnerOf = [this](zan_CView* iView) {
            mViews.push_back(iView);
            // The address of mOwner only serves as a recognisable window pointer; the lambdas
            // compare it and never dereference it.
            return reinterpret_cast<QWidget*>(&mOwner);
        };
        dialogs.mAlertFromList = [this](QWidget* iOwner, int32_t iList, int32_t iItem) {
            EXPECT_EQ(iOwner, reinterpret_cast<QWidget*>(&mOwner));
            zan_CString text;
            zan_CStringList(iList).GetItem(iItem, text);
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem) + " " + text.ToStdString());
        };
        dialogs.mPromptFromList = [this](QWidget* iOwner, int32_t iList, int32_t iItem, zan_CString& ioText,
                                         int32_t iLimit) {
            EXPECT_EQ(iOwner, reinterpret_cast<QWidget*>(&mOwner));
            zan_CStringList(iList).GetItem(iItem, mPrompt);
            mShown = ioText;
            mLimit = iLimit;
            if (mAnswer == nullptr)
                return false;
            // Reached only when there is an answer: a cancel has already returned, leaving the
            // caller's text as it was.
            ioText = zan_CString(mAnswer);
            return true;
        };
    }
    void TearDown() override { zo_GetAttributeNameDialogs() = mSaved; }

    zo_SAttributeNameDialogs mSaved;
    int mOwner = 0;
    std::vector<zan_CView*> mViews;
    std::vector<std::string> mAlerts;
    zan_CString mPrompt;
    zan_CString mShown;
    int32_t mLimit = 0;
    const char* mAnswer = nullptr; // null: the user cancels
};

const std::string kRule =
    "Attribute names begin with a letter and contain only letters, digits, or underscores (_).";

TEST_F(AttributeNameDialogs, ValidateTellsWhatWasWrong) {
    struct Case {
        std::string given;
        bool result;
        std::string name;
        std::string alert; // empty: none
    };
    // 63 characters is the longest name that passes unchanged. With one more, the x is cut off,
    // the result is still true, and item 21 is shown.
    const std::string name63(63, 'n');
    const Case cases[] = {
        {"_a", true, "_a", ""},
        {"abc", true, "abc", ""},
        {"9", false, "", "1345/20 " + kRule},
        {"a b-c", true, "abc", "1345/21 " + kRule + "\nInvalid characters have been removed."},
        {name63, true, name63, ""},
        {name63 + "x", true, name63, "1345/21 " + kRule + "\nInvalid characters have been removed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        mAlerts.clear();
        zan_CString name(c.given.c_str());
        EXPECT_EQ(zo_ValidateAttributeName(nullptr, name), c.result);
        EXPECT_EQ(name.ToStdString(), c.name);
        if (c.alert.empty()) {
            EXPECT_TRUE(mAlerts.empty());
        } else {
            // An ASSERT, because the next line indexes the first alert and must not run on an
            // empty vector.
            ASSERT_EQ(mAlerts.size(), 1u);
            EXPECT_EQ(mAlerts[0], c.alert);
        }
    }
}

TEST_F(AttributeNameDialogs, PromptAsksOverTheViewsWindowAndValidatesTheAnswer) {
    auto* view = reinterpret_cast<zan_CView*>(&mOwner);
    zan_CString name("old");
    mAnswer = "new name";
    EXPECT_TRUE(zo_PromptForAttributeName(view, name));
    EXPECT_EQ(name, zan_CString("newname"));
    EXPECT_EQ(mPrompt, zan_CString("Enter New Attribute Name"));
    EXPECT_EQ(mShown, zan_CString("old"));
    EXPECT_EQ(mLimit, 63);
    EXPECT_EQ(mAlerts.size(), 1u); // characters were removed
    ASSERT_FALSE(mViews.empty());
    EXPECT_EQ(mViews[0], view);

    mAlerts.clear();
    // A name cannot begin with a digit, so "123" loses every character and the call fails even
    // though the user accepted the prompt.
    mAnswer = "123";
    name = zan_CString("kept");
    EXPECT_FALSE(zo_PromptForAttributeName(view, name));
    EXPECT_EQ(mAlerts.size(), 1u); // nothing left

    mAlerts.clear();
    mAnswer = nullptr;
    name = zan_CString("kept");
    EXPECT_FALSE(zo_PromptForAttributeName(view, name));
    EXPECT_EQ(name, zan_CString("kept"));
    EXPECT_TRUE(mAlerts.empty());
}

} // namespace
