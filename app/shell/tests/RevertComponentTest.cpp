// Reverting a collection to the document's saved file.
#include "ComponentTestKinds.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/menus/zo_CRevertCollectionHandler.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CCommand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

using namespace comptest;

namespace {

// Drives the revert handler over a document, a page and a temporary file: the tests save, change a
// collection, revert, and then look at its name, the undo history and the errors. Add gives each
// component a frame and remembers it, so that MakeCurrent can choose what the handler works on.
// The dialog callbacks are replaced: mConfirm plays the user's answer, while mCautions and mErrors
// record what would have been shown. Callbacks and container interface are process-wide and refer
// to this fixture, so TearDown takes them out again.
class RevertCollection : public testing::Test {
protected:
    void SetUp() override {
        mInterface = InstallInterface(mDocument, mPage, mWindow);
        mDocument.SetFrameContainer(&mPage);
        // What the document reports is dropped; the errors the tests check arrive through
        // mAlertError.
        mDocument.SetReporter([](const std::string&) {});
        zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
        // The lambda captures this fixture, so it must not stay installed after the test. A
        // caution with another list or item number fails the test but still gets an answer.
        dialogs.mAlertCautionFromList = [this](std::int32_t iList, std::int32_t iItem) {
            EXPECT_EQ(iList, 576);
            EXPECT_EQ(iItem, 5);
            ++mCautions;
            return mConfirm;
        };
        dialogs.mAlertError = [this](const zan_CString& iText) { mErrors.push_back(iText.ToStdString()); };
    }
    void TearDown() override {
        zo_ResetComponentDialogs();
        mPage.DeselectAllFrames();
        cdc_SetContainerInterface(nullptr);
        // The result is ignored because the file may not exist, as when a test has already removed
        // it.
        std::remove(mPath.c_str());
    }

    // Moving the unique_ptr hands over ownership without moving the object, so the reference and
    // the pointer in mFrames stay good while the document and the page keep their objects.
    template <class Kind> Kind& Add(const char* iName) {
        auto component = std::make_unique<Kind>(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        Kind& ref = *component;
        ref.SetName(zan_CString(iName));
        mDocument.AddComponent(std::move(component));
        std::unique_ptr<zan_CComponentFrame> frame(ref.CreateFrame(mWindow, zan_SRect(10, 10, 110, 110)));
        mFrames[&ref] = frame.get();
        mPage.AddFrame(std::move(frame));
        return ref;
    }
    // Pass only components made by Add: operator[] would enter a null frame for an unknown one.
    void MakeCurrent(zan_CComponent& iComponent) { mPage.SetCurrentFrame(mFrames[&iComponent]); }
    static std::string NameOf(const zo_CComponent& iComponent) {
        zan_CString name;
        iComponent.GetName(name);
        return name.ToStdString();
    }
    // True means that the command was handled, not that anything was reverted: the tests also get
    // true when the user declines and when the file cannot be read.
    bool Revert() {
        zan_CMenuEvent event = MenuEvent(zo_CRevertCollectionHandler::kCommandId, mWindow);
        return mHandler.DoIt(event);
    }
    /// Renames through the undo history, so that there is something to forget.
    void RenameUndoably(CCollection& ioCollection, const char* iName) {
        class CRename : public zan_CCommand {
        public:
            CRename(CCollection& ioTarget, const char* iName)
                : zan_CCommand(&ioTarget, 1, true, true), mTarget(ioTarget), mName(iName) {}
            // There is only a forward step here. The tests ask whether the history can undo, but
            // never undo the rename.
            void DoIt() override { mTarget.SetName(mName); }
            CCollection& mTarget;
            zan_CString mName;
        };
        (void)(new CRename(ioCollection, iName))->Post(true);
    }

    zan_HWND mWindow = shelltest::TestWindow();
    CLoomfieldDoc mDocument;
    shelltest::CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    shelltest::CTestInterface* mInterface = nullptr;
    std::map<zan_CComponent*, zan_CComponentFrame*> mFrames;
    // The process id keeps test processes that run at the same time from sharing a file.
    std::string mPath = testing::TempDir() + "veltra_revert_" + std::to_string(::getpid()) + ".vlt";
    // The path is asked for at each call, because the document has none yet when the handler is
    // made. The handler also refers to mDocument, so it is declared after it.
    zo_CRevertCollectionHandler mHandler{&mDocument, mDocument, mWindow,
                                         [this] { return mDocument.GetPathName(); }};
    bool mConfirm = true;
    int mCautions = 0;
    std::vector<std::string> mErrors;
};

} // namespace

TEST_F(RevertCollection, IsOfferedOnlyForASavedCollectionWithAPosition) {
    CGraph& graph = Add<CGraph>("Graph 1");
    CCollection& collection = Add<CCollection>("People");
    MakeCurrent(collection);
    EXPECT_FALSE(mHandler.IsEnabled()); // never saved
    ASSERT_TRUE(mDocument.OnSaveDocument(mPath));
    EXPECT_TRUE(mHandler.IsEnabled());
    MakeCurrent(graph);
    EXPECT_FALSE(mHandler.IsEnabled());
    mPage.ClearCurrentFrame();
    EXPECT_FALSE(mHandler.IsEnabled());
    // This collection was added after the save, so the file holds no state for it, although the
    // document itself has been saved.
    CCollection& later = Add<CCollection>("Later");
    MakeCurrent(later);
    EXPECT_FALSE(mHandler.IsEnabled());
}

TEST_F(RevertCollection, ReadsTheSavedStateAgainAndForgetsTheUndoHistory) {
    // The graph is added before the collection so that its name, growing from 7 to 38 characters,
    // moves the collection's data in the second file. A position kept from the first save would
    // then point at the wrong place.
    CGraph& graph = Add<CGraph>("Graph 1");
    CCollection& collection = Add<CCollection>("People");
    ASSERT_TRUE(mDocument.OnSaveDocument(mPath));
    // Saved again after an earlier component grew: the kept position follows the new file.
    graph.SetName(zan_CString("A much longer name for the first graph"));
    ASSERT_TRUE(mDocument.OnSaveDocument(mPath));
    RenameUndoably(collection, "Friends");
    MakeCurrent(collection);

    mConfirm = false;
    EXPECT_TRUE(Revert());
    EXPECT_EQ(NameOf(collection), "Friends");
    EXPECT_TRUE(mDocument.GetUndoHistory()->CanUndo());

    mConfirm = true;
    EXPECT_TRUE(Revert());
    // The question was asked in both rounds, the declined one included.
    EXPECT_EQ(mCautions, 2);
    EXPECT_EQ(NameOf(collection), "People");
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(RevertCollection, AFileThatChangedIsReportedAndTheHistoryKept) {
    CCollection& collection = Add<CCollection>("People");
    ASSERT_TRUE(mDocument.OnSaveDocument(mPath));
    RenameUndoably(collection, "Friends");
    MakeCurrent(collection);

    // One text has bytes that are no document, the other leaves a file of length zero; both must
    // fail without touching the collection.
    const char* contents[] = {"not a document at all", ""};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        std::ofstream(mPath, std::ios::binary | std::ios::trunc) << text;
        // Cleared in each round so that the size check means exactly one error per attempt.
        mErrors.clear();
        EXPECT_TRUE(Revert());
        ASSERT_EQ(mErrors.size(), 1u);
        EXPECT_NE(mErrors[0].find("could not be reverted"), std::string::npos);
        EXPECT_EQ(NameOf(collection), "Friends");
        EXPECT_TRUE(mDocument.GetUndoHistory()->CanUndo());
    }
    // The third case is a file that is gone altogether; here the number of errors is checked, not
    // their wording.
    std::remove(mPath.c_str());
    mErrors.clear();
    EXPECT_TRUE(Revert());
    EXPECT_EQ(mErrors.size(), 1u);
    EXPECT_TRUE(mDocument.GetUndoHistory()->CanUndo());
}
