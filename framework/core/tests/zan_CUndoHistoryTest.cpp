// zan_CUndoHistoryTest.cpp - history scenarios: groups, markers, forgetting, marked actions, menu texts.
#include "UndoTestSupport.h"

#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MEditingLevelOwner.h"
#include "framework/core/zan_SendEscapeToFocusWindow.h"
#include "framework/core/zan_UpdateUndoMenuItems.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

using namespace undotest;

namespace {

// Steps, separated by spaces:
//   A      post command A with the texts "&Undo A" / "&Redo A" (a lower-case name: empty texts)
//   A*M    post A, whose DoIt and RedoIt each post the marked command M
//   A/M    post A, whose UndoIt posts the marked command M
//   *M     post the marked command M
//   u r    Undo, Redo
//   [ ]    begin a group, end it with empty texts; ]G ends it with "&Undo G" / "&Redo G"
//   {      begin a group that keeps the redo tail until something is recorded in it
//   !      cancel the innermost group
//   m e f  post a marker, close the editing level (PrivUndoGroup), forget the undoable actions
//   F- Fi Fe   no window has the focus / the focused window ignores Escape / the focused editor closes
//              its level on Escape
//   mo o-  post a marker owned by an editor that, asked to cancel, logs "c" and closes the level / the
//          editor is destroyed
struct Scenario {
    // The name also becomes the test's name with each character other than a letter or digit
    // turned into '_', so two rows must still differ after that.
    const char* mName;
    const char* mSteps;
    // The four values from here on describe the history after the last step, not at any point in
    // between.
    bool mCanUndo;
    bool mCanRedo;
    const char* mUndoText;
    const char* mRedoText;
    // Entries are in order of occurrence: + done, - undone, ^ redone, x disposed of, each with the
    // command's name, and c for an editor asked to cancel.
    const char* mLog;
};

// The log fixes the order of disposal as well as the final state. In "A B u u C" both undos leave
// B and A as the redo tail; posting C runs it first (+C) and then drops the tail from its newest
// end (xB xA).
const Scenario kScenarios[] = {
    {"empty history", "", false, false, "Can't &Undo", "Can't &Redo", ""},
    {"one command", "A", true, false, "&Undo A", "Can't &Redo", "+A"},
    {"command undone", "A u", false, true, "Can't &Undo", "&Redo A", "+A -A"},
    {"command redone", "A u r", true, false, "&Undo A", "Can't &Redo", "+A -A ^A"},
    {"empty texts", "a", true, false, "&Undo", "Can't &Redo", "+a"},
    {"empty texts undone", "a u", false, true, "Can't &Undo", "&Redo", "+a -a"},
    {"posting cuts the redo tail newest first", "A B u u C", true, false, "&Undo C", "Can't &Redo",
     "+A +B -B -A +C xB xA"},
    {"group shows its last texts", "[ A B ]", true, false, "&Undo B", "Can't &Redo", "+A +B"},
    {"group undone newest first", "[ A B ] u", false, true, "Can't &Undo", "&Redo B", "+A +B -B -A"},
    {"group redone oldest first", "[ A B ] u r", true, false, "&Undo B", "Can't &Redo", "+A +B -B -A ^A ^B"},
    {"group with texts", "[ A B ]G", true, false, "&Undo G", "Can't &Redo", "+A +B"},
    {"group with texts undone", "[ A B ]G u", false, true, "Can't &Undo", "&Redo G", "+A +B -B -A"},
    {"nested groups are one step", "Z [ A [ B ] C ]G u", true, true, "&Undo Z", "&Redo G",
     "+Z +A +B +C -C -B -A"},
    {"empty group leaves no trace", "A u [ ]", false, false, "Can't &Undo", "Can't &Redo", "+A -A xA"},
    {"empty group keeping redo gives the tail back", "A B u u { ] r", true, true, "&Undo A", "&Redo B",
     "+A +B -B -A ^A"},
    {"group keeping redo cuts the tail once used", "A u { B ]", true, false, "&Undo B", "Can't &Redo",
     "+A -A +B xA"},
    {"empty inner groups leave the tail held", "A u { [ ] [ ! { ] ]", false, true, "Can't &Undo", "&Redo A",
     "+A -A"},
    {"cancelled group keeping redo gives the tail back", "A u { !", false, true, "Can't &Undo", "&Redo A",
     "+A -A"},
    {"forget in a group keeping redo drops the tail too", "A u { f ]", false, false, "Can't &Undo",
     "Can't &Redo", "+A -A xA"},
    {"cancelled group", "Z [ A B !", true, false, "&Undo Z", "Can't &Redo", "+Z +A +B -B xB -A xA"},
    {"cancelled inner group", "Z [ A [ B ! ]", true, false, "&Undo A", "Can't &Redo", "+Z +A +B -B xB"},
    {"cancel without an open group does nothing", "Z !", true, false, "&Undo Z", "Can't &Redo", "+Z"},
    {"end without an open group does nothing", "Z ]", true, false, "&Undo Z", "Can't &Redo", "+Z"},
    {"cancelling a group drops its marker", "Z [ m A ! f", false, false, "Can't &Undo", "Can't &Redo",
     "+Z +A -A xA xZ"},
    {"open group blocks undo", "Z [ A", false, false, "Can't &Undo", "Can't &Redo", "+Z +A"},
    {"forget inside a group waits", "Z [ A [ B f ]", false, false, "Can't &Undo", "Can't &Redo", "+Z +A +B"},
    {"forget after the outermost group", "Z [ A [ B f ] ]", false, false, "Can't &Undo", "Can't &Redo",
     "+Z +A +B xZ xA xB"},
    {"forget everything", "A B u f", false, false, "Can't &Undo", "Can't &Redo", "+A +B -B xB xA"},
    {"forget inside an editing level", "Z m A B f", true, false, "&Undo Z", "Can't &Redo", "+Z +A +B xA xB"},
    {"typing undone one by one", "Z m A B u u", true, true, "&Undo Z", "&Redo A", "+Z +A +B -B -A"},
    {"closing a level stops at an outer marker", "Fi Z m m A u u", true, false, "&Undo Z", "Can't &Redo",
     "+Z +A -A xA"},
    {"nothing before the marker", "m A u", false, true, "Can't &Undo", "&Redo A", "+A -A"},
    {"no focus: undo closes the level", "F- Z m A B u u u", false, true, "Can't &Undo", "&Redo Z",
     "+Z +A +B -B -A xA xB -Z"},
    {"focused editor closes the level", "Fe Z m A B u u u", false, true, "Can't &Undo", "&Redo Z",
     "+Z +A +B -B -A xA xB -Z"},
    {"editor ignoring Escape undoes one action", "Fi Y Z m A u u", true, true, "&Undo Y", "&Redo Z",
     "+Y +Z +A -A xA -Z"},
    {"focus elsewhere: the level's editor cancels", "Fi Z mo A u u", false, true, "Can't &Undo", "&Redo Z",
     "+Z +A -A c xA -Z"},
    {"no focus: the level's editor cancels", "F- Z mo A u u", false, true, "Can't &Undo", "&Redo Z",
     "+Z +A -A c xA -Z"},
    {"an editor that closed on Escape is not asked", "Fe Z mo A u u", false, true, "Can't &Undo", "&Redo Z",
     "+Z +A -A xA -Z"},
    {"the level of an editor gone is closed here", "Fi Z mo A o- u u", false, true, "Can't &Undo", "&Redo Z",
     "+Z +A -A xA -Z"},
    {"closing a level keeps its effects", "Z m A B e", true, false, "&Undo Z", "Can't &Redo",
     "+Z +A +B xA xB"},
    {"closing no level does nothing", "Z e", true, false, "&Undo Z", "Can't &Redo", "+Z"},
    {"marked command attaches to its cause", "A*M", true, false, "&Undo A", "Can't &Redo", "+A +M"},
    {"undo undoes the attached, then drops it", "A*M u", false, true, "Can't &Undo", "&Redo A",
     "+A +M -A -M xM"},
    {"redo attaches what it posts", "A*M u r u", false, true, "Can't &Undo", "&Redo A",
     "+A +M -A -M xM ^A +M -A -M xM"},
    {"a redo posting a marked command keeps the later steps", "A*M B u u r", true, true, "&Undo A", "&Redo B",
     "+A +M +B -B -A -M xM ^A +M"},
    {"an undo posting a marked command keeps the later steps", "A/M B u u r r", true, false, "&Undo B",
     "Can't &Redo", "+A +B -B -A +M ^A ^B"},
    {"pending marked command waits", "*M", false, false, "Can't &Undo", "Can't &Redo", "+M"},
    {"next command takes the pending", "*M *N A u", false, true, "Can't &Undo", "&Redo A",
     "+M +N +A -A -N xN -M xM"},
    {"group start takes the pending", "*M [ A ] u", false, true, "Can't &Undo", "&Redo A", "+M +A -A -M xM"},
    {"marker takes the pending", "*M m A e", false, false, "Can't &Undo", "Can't &Redo", "+M +A xM xA"},
    {"empty group hands the pending on", "*M [ ] A u", false, true, "Can't &Undo", "&Redo A",
     "+M +A -A -M xM"},
};

class UndoHistoryScenario : public ::testing::TestWithParam<Scenario> {
protected:
    // The hook outlives a single scenario, and the one set by Fe refers to a history that is gone
    // once the test body ends. Clearing it keeps it out of the next test.
    void TearDown() override { zan_SetFocusEscapeHook({}); }
};

/// Posts the command named so, whose DoIt and RedoIt, or else whose UndoIt, post the marked command.
void PostWithMarked(Document& ioDocument, Log& ioLog, const std::string& iName, const std::string& iMarked,
                    bool iOnUndo) {
    // Nothing here deletes the command: the history it is posted to disposes of it, which the logs
    // show as an x entry.
    auto* command = new LoggingCommand(&ioDocument, ioLog, iName);
    command->SetUndoRedoText(zan_CString(("&Undo " + iName).c_str()),
                             zan_CString(("&Redo " + iName).c_str()));
    // The marked name is captured by value because the callback can run long after the caller's
    // temporary string is gone. The document and the log are captured by reference and must
    // outlive the command.
    auto postMarked = [&ioDocument, &ioLog, iMarked] { PostMarkedCommand(ioDocument, ioLog, iMarked); };
    // The callbacks have to be in place before Post, which runs DoIt at once.
    if (iOnUndo) {
        command->mOnUndo = postMarked;
    } else {
        // Undoing A also undoes M and drops it, so the redo has to post M afresh: "A*M u r" logs
        // +A +M -A -M xM ^A +M.
        command->mOnDo = postMarked;
        command->mOnRedo = postMarked;
    }
    ASSERT_TRUE(command->Post(true));
}

/// An in-place editor that owns its editing level: asked to cancel, it logs "c" and closes the level.
class LevelEditor : public zan_MEditingLevelOwner {
public:
    LevelEditor(zan_CUndoHistory& ioHistory, Log& ioLog) : mHistory(ioHistory), mLog(ioLog) {}
    void CancelEditingLevel() override {
        // Logging comes before closing, so that "c" stands ahead of the disposals that closing
        // causes, as in "+Z +A -A c xA -Z".
        mLog.Add("c");
        mHistory.PrivUndoGroup();
    }

private:
    // Both references are borrowed, so the history and the log must live longer than the editor.
    zan_CUndoHistory& mHistory;
    Log& mLog;
};

// State lives in the document, so a test may call this several times to continue one history. Only
// the editor belongs to a single call. The function returns void because ASSERT_TRUE needs that.
void RunSteps(Document& ioDocument, Log& ioLog, const std::string& iSteps) {
    zan_CUndoHistory& history = *ioDocument.GetUndoHistory();
    // The editor exists from "mo" until "o-", another "mo" or the return of this function.
    // Destroying it while its marker is still in the history is a case under test: the level is
    // then closed without a "c".
    std::optional<LevelEditor> editor;
    std::istringstream steps(iSteps);
    std::string step;
    while (steps >> step) {
        // Whole steps are matched before command names, so u, r, m, e and f cannot serve as names
        // of commands.
        if (step == "u") {
            history.Undo();
        } else if (step == "r") {
            history.Redo();
        } else if (step == "[") {
            // A plain group gives up the redo tail as soon as it begins: "A u [ ]" logs xA
            // although nothing was recorded in the group.
            history.BeginGroup(&ioDocument);
        } else if (step == "{") {
            // Here the tail is only set aside. "A B u u { ] r" can still redo A, while "A u { B ]"
            // logs xA once B is recorded.
            history.BeginGroupKeepingRedo(&ioDocument);
        } else if (step == "]") {
            // With empty texts the group shows those of its last action, so "[ A B ]" offers
            // "&Undo B".
            history.EndGroup(&ioDocument, zan_CString(), zan_CString());
        } else if (step == "]G") {
            history.EndGroup(&ioDocument, zan_CString("&Undo G"), zan_CString("&Redo G"));
        } else if (step == "!") {
            // Cancelling undoes and disposes of the group's actions from the newest back. In "Z [
            // A [ B ! ]" that is B alone, and A stays in the outer group.
            history.CancelGroup();
        } else if (step == "m") {
            history.PostMarker();
        } else if (step == "mo") {
            // emplace destroys an earlier editor, if there is one, before it builds the new one
            // whose address the marker receives.
            history.PostMarker(&editor.emplace(history, ioLog));
        } else if (step == "o-") {
            editor.reset();
        } else if (step == "e") {
            // Closing a level disposes of its actions without undoing them: "Z m A B e" logs xA xB
            // with no minus entries, and Z can be undone again.
            history.PrivUndoGroup();
        } else if (step == "f") {
            // Forgetting stops at a marker, so "Z m A B f" keeps Z. Inside a group it waits until
            // the outermost one ends: "Z [ A [ B f ]" has no x entry, and the second ] brings xZ
            // xA xB.
            history.ForgetUndoableActions();
        } else if (step == "F-") {
            zan_SetFocusEscapeHook({});
        } else if (step == "Fi") {
            // This hook and the one for Fe both return true, so the result alone does not tell
            // whether the level was closed. With Fi the level is still open, and an editor that
            // owns it is asked to cancel.
            zan_SetFocusEscapeHook([] { return true; });
        } else if (step == "Fe") {
            // The level is already closed when this hook returns, so the owning editor is not
            // asked as well: "Fe Z mo A u u" has no "c" in its log.
            zan_SetFocusEscapeHook([&history] {
                history.PrivUndoGroup();
                return true;
            });
        } else if (step[0] == '*') {
            // This test must come before the next one, which would also find the '*' at index 0
            // and split the step into an empty command name and M. Commands left waiting attach to
            // the next action in order: "*M *N A u" undoes A, then N, then M.
            PostMarkedCommand(ioDocument, ioLog, step.substr(1));
        } else if (const auto at = step.find_first_of("*/"); at != std::string::npos) {
            // "A/M" splits at index 1 into "A" and "M". The separator found there decides whether
            // M is posted on undo or on do and redo.
            PostWithMarked(ioDocument, ioLog, step.substr(0, at), step.substr(at + 1), step[at] == '/');
        } else {
            // A name such as "a" gets no texts, so the menu falls back to the bare "&Undo" and
            // "&Redo".
            const bool withTexts = step[0] >= 'A' && step[0] <= 'Z';
            ASSERT_TRUE(PostCommand(ioDocument, ioLog, step, withTexts));
        }
    }
}

TEST_P(UndoHistoryScenario, GivesStateTextsAndOrder) {
    const Scenario& scenario = GetParam();
    Log log;
    Document document;
    RunSteps(document, log, scenario.mSteps);

    zan_CUndoHistory& history = *document.GetUndoHistory();
    EXPECT_EQ(history.CanUndo(), scenario.mCanUndo);
    EXPECT_EQ(history.CanRedo(), scenario.mCanRedo);
    zan_CString undoText;
    zan_CString redoText;
    history.GetMenuTexts(undoText, redoText);
    EXPECT_STREQ(undoText.CStr(), scenario.mUndoText);
    EXPECT_STREQ(redoText.CStr(), scenario.mRedoText);
    EXPECT_EQ(log.Text(), scenario.mLog);

    // The history's own marker count is checked against a walk over its actions, since forgetting,
    // cancelling and closing all remove actions and could leave the count behind.
    int32_t markers = 0;
    for (const auto& action : history.GetActions()) {
        markers += action->GetKind() == zan_CUndoAction::kMarker ? 1 : 0;
    }
    EXPECT_EQ(history.GetMarkerCount(), markers);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoHistoryScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& iInfo) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names. The cast is needed because isalnum is undefined for a
                             // negative char.
                             for (const char* c = iInfo.param.mName; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST(UndoHistory, DestructionDisposesTheRedoTailNewestFirstThenTheRestOldestFirst) {
    Log log;
    {
        // The inner scope destroys the document, and the history with it, before the log is read.
        // The log is declared outside because the commands still write to it while they are
        // disposed of.
        Document document;
        // M waits and attaches to A. The two undos leave C and D as the redo tail, so D and C go
        // first, then A with its M, then B.
        RunSteps(document, log, "*M A B C D u u");
        // Clearing the log leaves just the entries written by the destruction.
        log.mEntries.clear();
    }
    EXPECT_EQ(log.Text(), "xD xC xA xM xB");
}

TEST(UndoHistory, DestructionInAGroupKeepingRedoDisposesTheHeldTailAsTheRedoTail) {
    Log log;
    {
        Document document;
        // B and C are undone and then held by the open group. They still go first and newest
        // first, ahead of A, just as if the group had not been opened.
        RunSteps(document, log, "A B C u u {");
        log.mEntries.clear();
    }
    EXPECT_EQ(log.Text(), "xC xB xA");
}

TEST(UndoHistory, CountsTheActionsOfTheOpenGroup) {
    Log log;
    Document document;
    zan_CUndoHistory& history = *document.GetUndoHistory();
    EXPECT_EQ(history.CountOpenGroupActions(), 0);
    RunSteps(document, log, "Z [");
    // The start of the group counts as an action, so a group with nothing recorded in it gives 1
    // and posting A gives 2. Z lies before the group and is left out.
    EXPECT_EQ(history.CountOpenGroupActions(), 1);
    RunSteps(document, log, "A");
    EXPECT_EQ(history.CountOpenGroupActions(), 2);
    RunSteps(document, log, "]");
    EXPECT_EQ(history.CountOpenGroupActions(), 0);
}

TEST(UndoHistory, GroupScopeLeftByAnExceptionUndoesItsGroup) {
    Log log;
    Document document;
    RunSteps(document, log, "Z");
    try {
        // The exception leaves the scope without a call to CloseWithText, so the destructor
        // cancels the group. B and A are undone and disposed of, and Z stays.
        zan_CUndoGroup group(document.GetUndoHistory(), &document);
        RunSteps(document, log, "A B");
        throw std::runtime_error("gesture failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(log.Text(), "+Z +A +B -B xB -A xA");
    EXPECT_EQ(document.GetUndoHistory()->GetOpenGroupCount(), 0);

    {
        zan_CUndoGroup group(document.GetUndoHistory(), &document);
        RunSteps(document, log, "C");
        // Closing with texts completes the group, so the destructor that follows has nothing to
        // cancel and the menu offers G.
        group.CloseWithText(zan_CString("&Undo G"), zan_CString("&Redo G"));
    }
    zan_CString undoText;
    zan_CString redoText;
    document.GetUndoHistory()->GetMenuTexts(undoText, redoText);
    EXPECT_STREQ(undoText.CStr(), "&Undo G");
}

TEST(UndoHistory, FailingUndoOfACommandHasMovedPastIt) {
    Log log;
    Document document;
    zan_CUndoHistory& history = *document.GetUndoHistory();
    RunSteps(document, log, "A");
    auto* failing = new LoggingCommand(&document, log, "B");
    failing->mOnUndo = [] { throw std::runtime_error("undo failed"); };
    ASSERT_TRUE(failing->Post(true));

    EXPECT_THROW(history.Undo(), std::runtime_error);
    // The position went from 2 to 1 although the undo threw, so it moves before the command's own
    // undo runs. B now lies in the redo tail and is still alive, which lets the next line read its
    // flag.
    EXPECT_EQ(history.CountDone(), 1);
    EXPECT_TRUE(failing->IsDone()) << "the command's own flags are not updated";
}

TEST(UndoHistory, FailingUndoInsideAGroupLeavesThePosition) {
    Log log;
    Document document;
    zan_CUndoHistory& history = *document.GetUndoHistory();
    RunSteps(document, log, "[ A");
    auto* failing = new LoggingCommand(&document, log, "B");
    failing->mOnUndo = [] { throw std::runtime_error("undo failed"); };
    ASSERT_TRUE(failing->Post(true));
    RunSteps(document, log, "C ]");

    EXPECT_THROW(history.Undo(), std::runtime_error);
    // The five actions are the group's start, A, B, C and its end. C was undone before B threw,
    // yet the position stays at 5 because it moves only after the whole group has been walked.
    EXPECT_EQ(history.CountDone(), 5);
    EXPECT_EQ(log.Text(), "+A +B +C -C -B");
}

// A dependent object may save its state (a marked command) while an undo changes what it depends on; the
// action being undone must survive, and the marked command waits for the next action.
TEST(UndoHistory, MarkedCommandPostedDuringUndoOrGroupRedoLeavesTheWalkedActions) {
    Log log;
    Document document;
    zan_CUndoHistory& history = *document.GetUndoHistory();
    auto* command = new LoggingCommand(&document, log, "A");
    command->mOnUndo = [&] { PostMarkedCommand(document, log, "M"); };
    ASSERT_TRUE(command->Post(true));
    history.Undo();
    // M was posted in the middle of the undo, so it waits instead of attaching to A. It must not
    // cut the redo tail either, since A has just become part of it.
    EXPECT_EQ(history.GetPending().size(), 1u);
    EXPECT_TRUE(history.CanRedo());
    history.Redo();
    EXPECT_EQ(history.GetPending().size(), 0u);
    // The redo of A took the waiting M as its attachment, which is why the log shows ^A with no
    // second +M.
    EXPECT_EQ(history.LastDone()->GetAttached().size(), 1u);

    RunSteps(document, log, "[");
    auto* inGroup = new LoggingCommand(&document, log, "B");
    // N is posted while the group is being redone, between B and C. It has to attach to B and
    // leave C in place, which gives "^B +N ^C".
    inGroup->mOnRedo = [&] { PostMarkedCommand(document, log, "N"); };
    ASSERT_TRUE(inGroup->Post(true));
    RunSteps(document, log, "C ] u r");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(log.Text(), "+A -A +M ^A +B +C -C -B ^B +N ^C");
    EXPECT_TRUE(history.GetPending().empty());
    // A holds M and B holds N. C and the group's start and end must have nothing attached.
    for (const auto& action : history.GetActions()) {
        EXPECT_EQ(action->GetAttached().size(),
                  action->GetData() == command || action->GetData() == inGroup ? 1u : 0u);
    }
}

} // namespace

namespace {

TEST(UndoHistory, MenuUpdateSetsUndoAndRedoItems) {
    Log log;
    Document document;
    RunSteps(document, log, "A B u");
    // Both callbacks write into one entry per item, which operator[] creates on first use. A size
    // of 2 therefore shows that no other item was touched.
    std::map<int32_t, std::pair<std::string, bool>> items;
    zan_UpdateUndoMenuItems(
        document.GetUndoHistory(),
        [&](int32_t iID, const zan_CString& iText) { items[iID].first = iText.CStr(); },
        [&](int32_t iID, bool iEnabled) { items[iID].second = iEnabled; });
    ASSERT_EQ(items.size(), 2u);
    // After "A B u" one action lies on each side of the position, so both items are enabled, undo
    // with the text of A and redo with that of B.
    EXPECT_EQ(items[57643], std::make_pair(std::string("&Undo A"), true));
    EXPECT_EQ(items[57644], std::make_pair(std::string("&Redo B"), true));

    // With A undone as well, nothing is left to undo. The update has to replace the old "&Undo A"
    // and disable the item, not skip it.
    RunSteps(document, log, "u");
    zan_UpdateUndoMenuItems(
        document.GetUndoHistory(),
        [&](int32_t iID, const zan_CString& iText) { items[iID].first = iText.CStr(); },
        [&](int32_t iID, bool iEnabled) { items[iID].second = iEnabled; });
    EXPECT_EQ(items[57643], std::make_pair(std::string("Can't &Undo"), false));
}

} // namespace
