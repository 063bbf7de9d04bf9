// Tests of the document: open, save, the modified flag, atomic saving and the reported failures.
#include "ShellTestSupport.h"

#include "app/shell/CLoomfieldDoc.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace shelltest;

std::string ReadBytes(const std::string& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A document with its page, the container interface installed over them, and a folder for its files.
class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestKinds();
        mFolder = std::filesystem::path(testing::TempDir()) / ("veltra_doc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
        auto face = std::make_unique<CTestInterface>();
        mInterface = face.get();
        cdc_SetContainerInterface(std::move(face));
        Attach(mDocument, mPage);
    }
    void TearDown() override {
        cdc_SetContainerInterface(nullptr);
        std::filesystem::remove_all(mFolder);
    }
    void Attach(CLoomfieldDoc& ioDocument, CTestPage& ioPage) {
        mInterface->mDocument = &ioDocument;
        mInterface->mPage = &ioPage;
        mInterface->mWindow = mWindow;
        ioDocument.SetFrameContainer(&ioPage);
        ioDocument.SetReporter([this](const std::string& iText) { mReports.push_back(iText); });
    }
    void AddFramed(CLoomfieldDoc& ioDocument, CTestPage& ioPage, const zan_SRect& iRect) {
        auto component = std::make_unique<CTestComponent>(&ioDocument);
        CTestComponent& ref = *component;
        ioDocument.AddComponent(std::move(component));
        ioPage.AddFrame(std::unique_ptr<zan_CComponentFrame>(ref.CreateFrame(mWindow, iRect)));
    }
    [[nodiscard]] std::string PathOf(const char* iName) const { return (mFolder / iName).string(); }

    std::filesystem::path mFolder;
    zan_HWND mWindow = TestWindow();
    CLoomfieldDoc mDocument;
    CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    CTestInterface* mInterface = nullptr;
    std::vector<std::string> mReports;
};

TEST_F(DocumentTest, SaveOpenAndTheModifiedFlag) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    EXPECT_TRUE(mDocument.IsModified());
    const std::string path = PathOf("sample.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    EXPECT_FALSE(mDocument.IsModified());
    EXPECT_EQ(mDocument.GetTitle(), "sample.vlt");
    EXPECT_EQ(mDocument.GetPathName(), path);
    EXPECT_TRUE(mReports.empty());
    // Only the document is left in the folder: the temporary file was renamed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()), 1);

    CLoomfieldDoc reopened;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(reopened, page);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_FALSE(reopened.IsPartial());
    EXPECT_EQ(reopened.GetComponentCount(), 2);
    ASSERT_EQ(page.GetFrameCount(), 2);
    EXPECT_EQ(page.GetFrames()[1]->GetFrameRect(), zan_SRect(50, 60, 350, 260));
    // Any change sets the flag again.
    AddFramed(reopened, page, zan_SRect(0, 0, 100, 100));
    EXPECT_TRUE(reopened.IsModified());
    Attach(mDocument, mPage);
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileWholeAndTheDocumentModified) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    const std::string path = PathOf("kept.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    const std::string before = ReadBytes(path);
    ASSERT_FALSE(before.empty());

    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    mDocument.SetBeforeRenameHook([](const std::string&) { throw zan_XPlatformError(ENOSPC); });
    EXPECT_FALSE(mDocument.OnSaveDocument(path));
    EXPECT_TRUE(mDocument.IsModified());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()), 1);
    ASSERT_EQ(mReports.size(), 1u);
    EXPECT_EQ(mReports[0], "An error occurred while saving the document.\nCheck the file and its disk and try "
                           "again.\nError Code: " + std::to_string(ENOSPC));

    // A folder that does not exist: nothing is written, the failure is reported.
    mDocument.SetBeforeRenameHook(nullptr);
    EXPECT_FALSE(mDocument.OnSaveDocument(PathOf("missing/doc.vlt")));
    EXPECT_EQ(mReports.size(), 2u);
    EXPECT_EQ(mDocument.GetPathName(), path);
}

TEST_F(DocumentTest, OpenFailuresAreReported) {
    const std::string notADocument = PathOf("text.vlt");
    std::ofstream(notADocument) << "just some text, not a document";
    EXPECT_FALSE(mDocument.OnOpenDocument(notADocument));
    ASSERT_EQ(mReports.size(), 1u);
    EXPECT_EQ(mReports[0].rfind("This file is not a valid or recent Veltra document.", 0), 0u) << mReports[0];
    EXPECT_FALSE(mDocument.HasPathName());

    EXPECT_FALSE(mDocument.OnOpenDocument(PathOf("absent.vlt")));
    ASSERT_EQ(mReports.size(), 2u);
    EXPECT_EQ(mReports[1], "Failed to open document.");
}

TEST_F(DocumentTest, AFileCutShortOpensInPartAndIsModified) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    const std::string path = PathOf("whole.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    // Drop the frames record and what follows: the components are there, their frames are not.
    const std::string bytes = ReadBytes(path);
    const std::string cutPath = PathOf("cut.vlt");
    const std::size_t cut = bytes.find("SFms");
    ASSERT_NE(cut, std::string::npos);
    std::ofstream(cutPath, std::ios::binary) << bytes.substr(0, cut);

    CLoomfieldDoc partial;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(partial, page);
    ASSERT_TRUE(partial.OnOpenDocument(cutPath));
    EXPECT_TRUE(partial.IsPartial());
    EXPECT_TRUE(partial.IsModified());
    EXPECT_EQ(partial.GetComponentCount(), 2);
    EXPECT_EQ(page.GetFrameCount(), 2);  // every component got a frame
    EXPECT_EQ(mReports.size(), 1u);
    Attach(mDocument, mPage);
}

}  // namespace
