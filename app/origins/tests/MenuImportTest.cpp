// File > Import From File... and Export File... in the running program, with timer-answered dialogs.
#include "DialogAnswers.h"
#include "ImportDocumentTestSupport.h"
#include "LocalHttpServer.h"

#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

namespace {

constexpr std::uint32_t kImportFile = 38913;
constexpr std::uint32_t kImportUrl = 38914;
constexpr std::uint32_t kExportFile = 38915;
constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kInsertCaseTable = 38953;

using Table = std::vector<std::vector<std::string>>;

using origintest::AnswerFileDialog;

class MenuImportTest : public origintest::CImportDocumentTest {
protected:
    bool Enabled(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId) {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        bar.EnableItem(iId, false);
        ioChild.UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        return menu != nullptr && menu->IsItemEnabled(position);
    }
    /// Chooses the item through its action in the shown menu bar.
    void Choose(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId) {
        ASSERT_TRUE(Enabled(ioApp, ioChild, iId)) << iId;
        QAction* action = ioApp.GetMainFrame()->FindItem(iId);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
};

TEST_F(MenuImportTest, ImportFromFileMakesACollectionInOneStepAndExportWritesItBack) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldDoc& document = child->GetDocument();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    EXPECT_FALSE(Enabled(app, *child, kExportFile));

    // A cancelled dialog changes nothing.
    AnswerFileDialog("");
    Choose(app, *child, kImportFile);
    EXPECT_EQ(document.GetComponentCount(), 0);
    EXPECT_FALSE(document.GetUndoHistory()->CanUndo());

    const std::string path = File("heights.csv", "Name,Height\nAnn,150\nBob,162\n");
    std::string title;
    AnswerFileDialog(path, &title);
    Choose(app, *child, kImportFile);
    EXPECT_EQ(title, "Select Import File");
    ASSERT_EQ(document.GetComponentCount(), 1);
    ASSERT_EQ(frames.GetFrameCount(), 1);
    auto* frame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsCollapsed());
    zo_CCollection& collection = *frame->GetCollection();
    EXPECT_EQ(NameOf(collection), "heights");
    EXPECT_EQ(origintest::Rows(collection), (Table{{"Ann", "150"}, {"Bob", "162"}}));
    EXPECT_NE(dynamic_cast<zo_CTextFileImportOrigin*>(&frame->GetContent()->GetOrigin()), nullptr);

    // On the current collection its frame's handlers take the commands: export is enabled with cases,
    // the imports are greyed while the collection is locked.
    frames.SetCurrentFrame(frame);
    EXPECT_TRUE(Enabled(app, *child, kImportFile));
    EXPECT_TRUE(Enabled(app, *child, kImportUrl));
    collection.SetLocked(true);
    EXPECT_FALSE(Enabled(app, *child, kImportFile));
    EXPECT_FALSE(Enabled(app, *child, kImportUrl));
    EXPECT_TRUE(Enabled(app, *child, kExportFile));
    collection.SetLocked(false);

    // Insert > Case Table on the current collection shows its cases.
    EXPECT_TRUE(child->DoCommand(kInsertCaseTable));
    ASSERT_EQ(document.GetComponentCount(), 2);
    auto* table = dynamic_cast<zo_CTableComponent*>(document.NextComponent(*document.FirstComponent()));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetCaseData(), nullptr);
    EXPECT_EQ(origintest::Rows(*table->GetCaseData()), (Table{{"Ann", "150"}, {"Bob", "162"}}));
    EXPECT_TRUE(child->DoCommand(kUndo));
    ASSERT_EQ(document.GetComponentCount(), 1);
    frames.SetCurrentFrame(frame);

    const std::string exported = (mFolder / "export.txt").string();
    AnswerFileDialog(exported, &title);
    Choose(app, *child, kExportFile);
    EXPECT_EQ(title, "Choose Export File");
    std::ifstream written(exported, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "Name\tHeight\r\nAnn\t150\r\nBob\t162\r\n");

    // The frame's own import appends into the collection, one step more.
    AnswerFileDialog(exported);
    Choose(app, *child, kImportFile);
    EXPECT_EQ(collection.GetCaseCount(), 4);
    EXPECT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(collection.GetCaseCount(), 2);
    EXPECT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(document.GetComponentCount(), 0);
    EXPECT_FALSE(document.GetUndoHistory()->CanUndo());
    EXPECT_TRUE(mAlerts.empty());
}

TEST_F(MenuImportTest, AFileWithoutDataLeavesNoCollection) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    AnswerFileDialog(File("nothing.txt", ""));
    Choose(app, *child, kImportFile);
    EXPECT_EQ(child->GetDocument().GetComponentCount(), 0);
    EXPECT_FALSE(child->GetDocument().GetUndoHistory()->CanUndo());
    EXPECT_EQ(mAlerts, std::vector<std::string>{"No importable data found."});
}

TEST_F(MenuImportTest, ImportFromUrlWithoutCasesKeepsTheNewCollectionAsOneStep) {
    origintest::CLocalHttpServer server;
    server.Answer("/empty", {200, "", ""});
    server.Answer("/words", {200, "", "\n\n\t\n"});
    server.Start();
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldDoc& document = child->GetDocument();
    for (const char* path : {"/empty", "/words"}) {
        SCOPED_TRACE(path);
        child->GetView()->GetFrames().SetCurrentFrame(nullptr);
        origintest::AnswerPrompt(server.Url(path));
        Choose(app, *child, kImportUrl);
        EXPECT_TRUE(mAlerts.empty());
        ASSERT_EQ(document.GetComponentCount(), 1);
        auto* component = dynamic_cast<zo_CCollectionComponent*>(document.FirstComponent());
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->GetCollectionContent()->GetCollection().GetCaseCount(), 0);
        EXPECT_NE(dynamic_cast<zo_CInternetImportOrigin*>(&component->GetCollectionContent()->GetOrigin()),
                  nullptr);
        zan_CString undo;
        zan_CString redo;
        document.GetUndoHistory()->GetMenuTexts(undo, redo);
        EXPECT_EQ(undo.ToStdString(), "&Undo Change of Origin");
        EXPECT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(document.GetComponentCount(), 0);
        EXPECT_FALSE(document.GetUndoHistory()->CanUndo());
    }
    server.Stop();
}

TEST_F(MenuImportTest, ImportFromUrlShowsProgressAndCancelChangesNothing) {
    origintest::CLocalHttpServer server;
    server.Answer("/data/heights.txt", {200, "", "Name\tHeight\r\nAnn\t150\r\n"});
    server.Stream("/endless", [](const std::function<bool(const std::string&)>& iSend) {
        if (!iSend("x\r\n"))
            return false;
        while (iSend("1\r\n"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    });
    server.Start();
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldDoc& document = child->GetDocument();

    origintest::AnswerPrompt(server.Url("/endless"));
    origintest::CancelProgressAfter(50);
    Choose(app, *child, kImportUrl);
    EXPECT_EQ(document.GetComponentCount(), 0);
    EXPECT_FALSE(document.GetUndoHistory()->CanUndo());

    std::string shown;
    origintest::AnswerPrompt(server.Url("/data/heights.txt"), &shown);
    Choose(app, *child, kImportUrl);
    EXPECT_EQ(shown, server.Url("/endless"));
    ASSERT_EQ(document.GetComponentCount(), 1);
    auto* component = dynamic_cast<zo_CCollectionComponent*>(document.FirstComponent());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(NameOf(component->GetCollectionContent()->GetCollection()), "heights");
    EXPECT_EQ(origintest::Rows(component->GetCollectionContent()->GetCollection()), (Table{{"Ann", "150"}}));
    EXPECT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(document.GetComponentCount(), 0);
    EXPECT_TRUE(mAlerts.empty());
    server.Stop();
}

} // namespace
