// Tests of the New Cases item and of the new collection command.
#include "CaseEditingTestSupport.h"

#include "app/collections/zo_CNewCasesHandler.h"
#include "app/collections/zo_CNewCollectionCommand.h"
#include "app/shell/container/cdc_CFrameContainer.h"

#include <cmath>

namespace {

constexpr std::uint32_t kNewCases = zo_CNewCasesHandler::kCommandId;

class NewCases : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mComponent = &AddCollection("People");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
        coltest::AddNumbers(*mCollection, "x", {1, 2, 3});
    }
    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
};

} // namespace

TEST_F(NewCases, AcceptingTheFirstAnswerAddsOneCaseAndUndoesIt) {
    zo_CNewCasesHandler handler(mWindow, &mDocument, mCollection);
    mPromptAnswer = "1";
    EXPECT_TRUE(edittest::Command(handler, kNewCases));
    EXPECT_EQ(mPrompts, (std::vector<int>{134516}));
    EXPECT_EQ(mPromptInitial, "1");
    EXPECT_EQ(mCollection->GetCaseCount(), 4);
    EXPECT_EQ(UndoText(), "&Undo New Cases");
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
}

TEST_F(NewCases, CountsOutsideOneToAThousandAreRefusedWithTheAlert) {
    zo_CNewCasesHandler handler(mWindow, &mDocument, mCollection);
    struct SCase {
        const char* mText;
        std::int32_t mAdded;
    };
    for (const SCase& c : {SCase{"1000", 1000}, SCase{"1001", 0}, SCase{"0", 0}, SCase{"-5", 0},
                           SCase{"abc", 0}, SCase{"", 0}, SCase{"12x", 0}}) {
        SCOPED_TRACE(c.mText);
        mAlerts.clear();
        const std::int32_t before = mCollection->GetCaseCount();
        mPromptAnswer = c.mText;
        EXPECT_TRUE(edittest::Command(handler, kNewCases));
        EXPECT_EQ(mCollection->GetCaseCount() - before, c.mAdded);
        EXPECT_EQ(mAlerts, c.mAdded == 0 ? std::vector<int>{134517} : std::vector<int>{});
    }
}

TEST_F(NewCases, CancelAddsNothingAndShowsNoAlert) {
    zo_CNewCasesHandler handler(mWindow, &mDocument, mCollection);
    mPromptAnswer.reset();
    EXPECT_TRUE(edittest::Command(handler, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
    EXPECT_TRUE(mAlerts.empty());
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

TEST_F(NewCases, TheItemIsGreyWithoutACollectionAndWhileLockedAndCasesGoToTheRoot) {
    edittest::CMenu menu({kNewCases});
    zo_CNewCasesHandler none(mWindow, &mDocument, nullptr);
    EXPECT_FALSE(menu.Update(none));
    EXPECT_FALSE(menu.IsEnabled(kNewCases));

    zo_CCaseDataFilter& filter = mComponent->GetCollectionContent()->GetFilter();
    zo_CNewCasesHandler filtered(mWindow, &mDocument, &filter);
    menu.Update(filtered);
    EXPECT_TRUE(menu.IsEnabled(kNewCases));
    mPromptAnswer = "2";
    EXPECT_TRUE(edittest::Command(filtered, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 5);

    mCollection->SetLocked(true);
    menu.Update(filtered);
    EXPECT_FALSE(menu.IsEnabled(kNewCases));
    EXPECT_FALSE(edittest::Command(filtered, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 5);
}

TEST_F(NewCases, EveryCollectionFrameCarriesTheItemThroughTheRegisteredMaker) {
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    edittest::CMenu menu({kNewCases});
    menu.Update(frame);
    EXPECT_TRUE(menu.IsEnabled(kNewCases));
    mPromptAnswer = "4";
    EXPECT_TRUE(edittest::Command(frame, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 7);
}

TEST_F(NewCases, ANewCollectionGetsASixtyBy56FrameAndUndoesWhole) {
    const std::int32_t before = mDocument.GetComponentCount();
    const std::size_t frames = mPage.GetFrames().size();
    std::unique_ptr<zo_CNewCollectionCommand> made = zo_CNewCollectionCommand::Make(&mDocument, mWindow, 0);
    ASSERT_NE(made, nullptr);
    zo_CNewCollectionCommand* command = made.release();
    ASSERT_TRUE(command->Post(true));
    ASSERT_EQ(mDocument.GetComponentCount(), before + 1);
    ASSERT_EQ(mPage.GetFrames().size(), frames + 1);
    zan_CComponent* component = command->GetComponent();
    ASSERT_NE(dynamic_cast<zo_CCollectionComponent*>(component), nullptr);
    zan_CString name;
    static_cast<zo_CCollectionComponent*>(component)->GetName(name);
    EXPECT_EQ(name.ToStdString(), "Collection 1");
    const zan_SRect bounds = mPage.GetFrames().back()->GetFrameRect();
    EXPECT_DOUBLE_EQ(bounds.Width(), 60);
    EXPECT_DOUBLE_EQ(bounds.Height(), 56);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), before);
    EXPECT_EQ(mPage.GetFrames().size(), frames);
    mDocument.mHistory.Redo();
    EXPECT_EQ(mDocument.GetComponentCount(), before + 1);
}
