// zan_CCommandTest.cpp - posting commands: the flag combinations, failures, own flags and disposal state.
#include "UndoTestSupport.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace undotest;

namespace {

// Posts commands against a document and checks four things: what ran, what the history kept,
// whether the owner was told of a change, and what state the command was given at disposal. That
// state is read as three digits: in effect, was undone, was redone. It is copied to a string
// outside the command, because Post(true) may have deleted the command by the time it is checked.
// The log is declared before the document in these tests, since destroying the document destroys
// the commands in its history and they still write to the log.
struct PostCase {
    const char* mName;
    bool mUndoable;
    bool mChangesOwner;
    bool mRetained;
    const char* mPrepared; // PrepareToDispose arguments seen by Post; "" when not called
    int mChangeCount;
    size_t mActionsAfter; // the history held one undoable action before
};

// Only the row with both flags set adds to the history, taking it from one action to two. A change
// of the owner that is not undoable empties it, from one to 0, while a command that does not
// change the owner leaves the earlier action in place.
const PostCase kPostCases[] = {
    {"undoable", true, true, true, "", 1, 2},
    {"changes owner only", false, true, false, "100", 1, 0},
    {"neither", false, false, false, "100", 0, 1},
    {"undoable without changing the owner is not retained", true, false, false, "100", 0, 1},
};

TEST(Command, PostCombinations) {
    for (const PostCase& postCase : kPostCases) {
        SCOPED_TRACE(postCase.mName);
        Log log;
        Document document;
        ASSERT_TRUE(PostCommand(document, log, "A"));
        // Posting A has already counted as a change, so the counter and the changed state are
        // reset to measure C alone.
        document.mChangeCount = 0;
        document.ClearChanged();

        std::string prepared;
        auto* command = new LoggingCommand(&document, log, "C", postCase.mUndoable, postCase.mChangesOwner);
        command->mPreparedOut = &prepared;
        command->SetUndoRedoText(zan_CString("&Undo C"), zan_CString("&Redo C"));
        EXPECT_EQ(command->Post(true), postCase.mRetained);

        EXPECT_EQ(prepared, postCase.mPrepared);
        EXPECT_EQ(document.mChangeCount, postCase.mChangeCount);
        EXPECT_EQ(document.IsChanged(), postCase.mChangeCount > 0);
        EXPECT_EQ(document.GetUndoHistory()->GetActions().size(), postCase.mActionsAfter);
        const bool destroyed = log.Text().find("xC") != std::string::npos;
        EXPECT_EQ(destroyed, !postCase.mRetained);
        // The pointer is compared only for a retained command; in the other rows Post has already
        // destroyed it.
        if (postCase.mRetained) {
            zan_CString undoText;
            zan_CString redoText;
            document.GetUndoHistory()->GetMenuTexts(undoText, redoText);
            EXPECT_STREQ(undoText.CStr(), "&Undo C");
            EXPECT_EQ(document.GetUndoHistory()->LastDone()->GetData(), command);
        }
    }
}

TEST(Command, PostMarkedIsMarkedBeforeDoItAndRecordedWithFlag8) {
    Log log;
    Document document;
    auto* command = new LoggingCommand(&document, log, "M");
    bool markedInDoIt = false;
    // The hook runs inside DoIt, so it sees the mark only if PostMarked sets it before running the
    // command.
    command->mOnDo = [&] { markedInDoIt = command->IsMarked(); };
    EXPECT_TRUE(command->PostMarked(true));
    EXPECT_TRUE(markedInDoIt);
    // The marked action is looked up in the pending list, not among the actions that GetActions
    // returns.
    const auto& pending = document.GetUndoHistory()->GetPending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->GetFlags(), zan_CUndoAction::kMarked);
    EXPECT_EQ(pending[0]->GetData(), command);
}

TEST(Command, OwnRecordFollowsUndoAndRedo) {
    Log log;
    Document document;
    auto* command = new LoggingCommand(&document, log, "A");
    ASSERT_TRUE(command->Post(true));
    EXPECT_TRUE(command->IsDone());
    EXPECT_FALSE(command->WasUndone());

    // Counting starts after the post, so the undo brings the counter to 1 and the redo to 2.
    document.mChangeCount = 0;
    document.GetUndoHistory()->Undo();
    EXPECT_FALSE(command->IsDone());
    EXPECT_TRUE(command->WasUndone());
    EXPECT_FALSE(command->WasRedone());
    EXPECT_EQ(document.mChangeCount, 1);

    document.GetUndoHistory()->Redo();
    EXPECT_TRUE(command->IsDone());
    // A redo does not clear the undone flag: both flags record what has ever happened, while
    // IsDone gives the present state.
    EXPECT_TRUE(command->WasUndone());
    EXPECT_TRUE(command->WasRedone());
    EXPECT_EQ(document.mChangeCount, 2);
}

TEST(Command, DisposalReportsTheHistoryRecordState) {
    struct DisposalCase {
        const char* mSteps;
        const char* mPrepared;
    };
    // In the steps, u is an undo and r a redo. For "ur" the undo gives 010 and the redo then gives
    // 111; one more undo clears only the first digit, giving 011.
    const DisposalCase cases[] = {{"", "100"}, {"u", "010"}, {"ur", "111"}, {"uru", "011"}};
    for (const DisposalCase& disposal : cases) {
        SCOPED_TRACE(disposal.mSteps);
        Log log;
        std::string prepared;
        {
            // The inner scope destroys the document, and with it the history and the command,
            // before the digits are checked.
            Document document;
            auto* command = new LoggingCommand(&document, log, "A");
            command->mPreparedOut = &prepared;
            ASSERT_TRUE(command->Post(true));
            for (const char* step = disposal.mSteps; *step != '\0'; ++step) {
                if (*step == 'u') {
                    document.GetUndoHistory()->Undo();
                } else {
                    document.GetUndoHistory()->Redo();
                }
            }
        }
        EXPECT_EQ(prepared, disposal.mPrepared);
    }
}

TEST(Command, ExceptionFromDoItReachesTheCallerAndDestroysTheCommand) {
    Log log;
    Document document;
    ASSERT_TRUE(PostCommand(document, log, "A"));
    document.mChangeCount = 0;

    std::string prepared;
    auto* command = new LoggingCommand(&document, log, "C");
    command->mPreparedOut = &prepared;
    command->mOnDo = [] { throw std::runtime_error("cannot"); };
    EXPECT_THROW(command->Post(true), std::runtime_error);
    // DoIt did not finish, so the command is reported as not in effect, unlike the 100 of a
    // command that ran but was not kept.
    EXPECT_EQ(prepared, "000");
    // The entry +C is there because DoIt logs before it calls the throwing hook.
    EXPECT_EQ(log.Text(), "+A +C xC");
    EXPECT_EQ(document.mChangeCount, 0);
    EXPECT_EQ(document.GetUndoHistory()->GetActions().size(), 1u);

    // Without the request to delete, the caller keeps the command.
    auto* kept = new LoggingCommand(&document, log, "K");
    kept->mOnDo = [] { throw std::runtime_error("cannot"); };
    EXPECT_THROW(kept->Post(false), std::runtime_error);
    // The disposal state is reported even though the command is not deleted, and it can be read
    // from the command itself because the caller still owns it.
    EXPECT_EQ(kept->mPrepared, "000");
    delete kept;
}

// A history whose recording fails, as when memory runs out while it copies the action.
class FailingHistory : public zan_CUndoHistory {
public:
    // Throws without calling the base class, so nothing reaches the lists of the history.
    void AddAction(const zan_CUndoAction&) override { throw std::bad_alloc(); }
};

TEST(Command, FailureWhileRecordingLeavesTheChangeAndNothingInTheHistory) {
    Log log;
    Document document;
    document.mHistory = std::make_unique<FailingHistory>();
    std::string prepared;
    auto* command = new LoggingCommand(&document, log, "C");
    command->mPreparedOut = &prepared;
    // A failure to record comes back as false, whereas an exception from DoIt is passed on to the
    // caller. DoIt has already run by then, so the change stands and the digits are 100.
    EXPECT_FALSE(command->Post(true));
    EXPECT_EQ(prepared, "100");
    EXPECT_EQ(log.Text(), "+C xC");
    EXPECT_TRUE(document.IsChanged());
    EXPECT_TRUE(document.GetUndoHistory()->GetActions().empty());
    EXPECT_FALSE(document.GetUndoHistory()->CanUndo());
}

TEST(Command, OwnerWithoutHistoryKeepsTheChangeOnly) {
    class Orphan : public zan_MCommandOwner {
    public:
        zan_CUndoHistory* GetUndoHistory() override { return nullptr; }
    };
    Log log;
    Orphan owner;
    // With no history to record in, both kinds of command run, are destroyed and return false, yet
    // the owner still counts as changed.
    for (const bool undoable : {true, false}) {
        auto* command = new LoggingCommand(&owner, log, "C", undoable, true);
        EXPECT_FALSE(command->Post(true));
    }
    EXPECT_EQ(log.Text(), "+C xC +C xC");
    EXPECT_TRUE(owner.IsChanged());
}

} // namespace

namespace {

TEST(Command, TextsComeInPairsFromTheStringTable) {
    struct TextCase {
        int32_t mVariant;
        const char* mUndoText;
        const char* mRedoText;
    };
    const TextCase cases[] = {{5, "&Undo Cut Text", "&Redo Cut Text"},
                              {7, "&Undo Clear Text", "&Redo Clear Text"}};
    for (const TextCase& textCase : cases) {
        SCOPED_TRACE(textCase.mVariant);
        Log log;
        // The command is never posted, so it can live on the stack and needs no owner; only the
        // texts in its own record are read.
        LoggingCommand command(nullptr, log, "T");
        // One call sets both texts. Only the third argument differs between the cases, and it
        // selects Cut Text or Clear Text.
        command.SetUndoRedoTextPair(129, 0, textCase.mVariant, 5);
        EXPECT_STREQ(command.GetOwnRecord().GetUndoText().CStr(), textCase.mUndoText);
        EXPECT_STREQ(command.GetOwnRecord().GetRedoText().CStr(), textCase.mRedoText);
    }
}

TEST(Command, FilledPlaceholderReachesTheMenuAndAMissingItemGivesTheDefault) {
    Log log;
    Document document;
    auto* change = new LoggingCommand(&document, log, "V");
    change->SetUndoRedoTextFromList(129, 16, 17);
    // The placeholders are filled in local strings, so the record shows the result only once
    // SetUndoRedoText puts them back. This happens before Post, so that the recorded action
    // carries the finished texts.
    zan_CString undoText = change->GetOwnRecord().GetUndoText();
    zan_CString redoText = change->GetOwnRecord().GetRedoText();
    undoText.ReplacePlaceholder(1, "Value");
    redoText.ReplacePlaceholder(1, "Value");
    change->SetUndoRedoText(undoText, redoText);
    ASSERT_TRUE(change->Post(true));

    zan_CString menuUndo;
    zan_CString menuRedo;
    document.GetUndoHistory()->GetMenuTexts(menuUndo, menuRedo);
    EXPECT_STREQ(menuUndo.CStr(), "&Undo Value Change");
    // The redo text is checked after an undo, when there is an action to redo.
    document.GetUndoHistory()->Undo();
    document.GetUndoHistory()->GetMenuTexts(menuUndo, menuRedo);
    EXPECT_STREQ(menuRedo.CStr(), "&Redo Value Change");

    auto* untitled = new LoggingCommand(&document, log, "U");
    // Nothing is found for this list, so the command's text stays empty. Posting still succeeds,
    // and the menu then falls back to the plain "&Undo".
    untitled->SetUndoRedoTextFromList(4095, 0, 1);
    EXPECT_TRUE(untitled->GetOwnRecord().GetUndoText().IsEmpty());
    ASSERT_TRUE(untitled->Post(true));
    document.GetUndoHistory()->GetMenuTexts(menuUndo, menuRedo);
    EXPECT_STREQ(menuUndo.CStr(), "&Undo");
}

} // namespace
