// Tests of the document: open, save, the modified flag, atomic saving and the reported failures.
#include "ShellTestSupport.h"

#include "app/shell/CLoomfieldDoc.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace shelltest;

constexpr const char* kPartReadText = "Failed to open file. The specified file appears to be incomplete.\n"
                                      "Partial contents may be recovered, but caution is advised.";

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
    mDocument.SetSaveStepHook([](CLoomfieldDoc::ESaveStep iStep) {
        if (iStep == CLoomfieldDoc::ESaveStep::kPermissionsSet)
            throw zan_XPlatformError(ENOSPC);
    });
    EXPECT_FALSE(mDocument.OnSaveDocument(path));
    EXPECT_TRUE(mDocument.IsModified());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()), 1);
    ASSERT_EQ(mReports.size(), 1u);
    EXPECT_EQ(mReports[0], "An error occurred while saving the document.\nCheck the file and its disk and try "
                           "again.\nError Code: " + std::to_string(ENOSPC));

    // A folder that does not exist: nothing is written, the failure is reported.
    mDocument.SetSaveStepHook(nullptr);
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
    EXPECT_EQ(mReports, std::vector<std::string>{kPartReadText});
    Attach(mDocument, mPage);
}

TEST_F(DocumentTest, SavingKeepsThePermissionsAndWritesThroughALink) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    const std::string path = PathOf("private.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A link in another folder, relative to its own: the target is written, the link stays a link.
    std::filesystem::create_directories(mFolder / "links");
    const std::filesystem::path link = mFolder / "links" / "shown.vlt";
    std::filesystem::create_symlink("../private.vlt", link);
    const std::string beforeLink = ReadBytes(path);
    AddFramed(mDocument, mPage, zan_SRect(0, 0, 100, 100));
    ASSERT_TRUE(mDocument.OnSaveDocument(link.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    EXPECT_NE(ReadBytes(path), beforeLink);
    EXPECT_EQ(mDocument.GetPathName(), link.string());
    CLoomfieldDoc reopened;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(reopened, page);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetComponentCount(), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder / "links"),
                            std::filesystem::directory_iterator()),
              1);
    Attach(mDocument, mPage);
}

TEST_F(DocumentTest, ASaveKilledAtAnyStepLeavesAWholeFileAndTheNextSaveClearsUp) {
    using Step = CLoomfieldDoc::ESaveStep;
    struct Case {
        Step step;
        const char* name;
        bool renamed;  // the new file has taken the old one's place
        bool leftover; // a temporary file is left beside the document
    };
    const Case cases[] = {
        {Step::kStarted, "started.vlt", false, false},
        {Step::kFileCreated, "created.vlt", false, true},
        {Step::kDocumentWritten, "written.vlt", false, true},
        {Step::kFileClosed, "closed.vlt", false, true},
        {Step::kPermissionsSet, "permitted.vlt", false, true},
        {Step::kRenamed, "renamed.vlt", true, false},
        {Step::kFolderSynced, "synced.vlt", true, false},
    };
    // Each killed child runs this test again from its start: it is given the parent's folder, whose
    // documents the parent saved before.
    static const char* const kFolderVariable = "VELTRA_KILLED_SAVE_FOLDER";
    const char* inherited = std::getenv(kFolderVariable);
    const std::filesystem::path folder = inherited != nullptr ? std::filesystem::path(inherited) : mFolder;
    ::setenv(kFolderVariable, folder.c_str(), 1);
    const auto pathOf = [&](const Case& iCase) { return (folder / iCase.name).string(); };
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    if (inherited == nullptr) {
        for (const Case& c : cases)
            ASSERT_TRUE(mDocument.OnSaveDocument(pathOf(c)));
    }
    const std::string oldBytes = ReadBytes(pathOf(cases[0]));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                // The child's own folder is not the one it saves into, and it gets no teardown.
                std::filesystem::remove_all(mFolder);
                mDocument.SetSaveStepHook([&c](Step iStep) {
                    if (iStep == c.step)
                        ::kill(::getpid(), SIGKILL);
                });
                (void)mDocument.OnSaveDocument(pathOf(c));
            },
            testing::KilledBySignal(SIGKILL), "")
            << c.name;
    }
    ::unsetenv(kFolderVariable);

    // The bytes the killed saves were writing.
    ASSERT_TRUE(mDocument.OnSaveDocument(PathOf("new.vlt")));
    const std::string newBytes = ReadBytes(PathOf("new.vlt"));
    ASSERT_NE(oldBytes, newBytes);

    const auto temporaries = [&](const Case& iCase) {
        std::int32_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count +=
                entry.path().filename().string().starts_with("." + std::string(iCase.name) + ".") ? 1 : 0;
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old file as it was, or the whole new one (written by the child, under its own document key).
        const std::string bytes = ReadBytes(pathOf(c));
        if (c.renamed) {
            EXPECT_EQ(bytes.size(), newBytes.size());
        } else {
            EXPECT_EQ(bytes, oldBytes);
        }
        EXPECT_EQ(temporaries(c), c.leftover ? 1 : 0);
        CLoomfieldDoc reopened;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(reopened, page);
        ASSERT_TRUE(reopened.OnOpenDocument(pathOf(c)));
        EXPECT_FALSE(reopened.IsPartial());
        EXPECT_EQ(reopened.GetComponentCount(), c.renamed ? 2 : 1);
        // The next save of the document removes what the killed one left.
        Attach(mDocument, mPage);
        ASSERT_TRUE(mDocument.OnSaveDocument(pathOf(c)));
        EXPECT_EQ(temporaries(c), 0);
        EXPECT_EQ(ReadBytes(pathOf(c)), newBytes);
    }
    EXPECT_TRUE(mReports.empty());
}

TEST_F(DocumentTest, DamagedDocumentsShowTheProgramsOwnText) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    const std::string path = PathOf("whole.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    std::string bytes = ReadBytes(path);
    // The frames record claims more frames than its bytes can hold.
    const std::size_t frames = bytes.find("SFms");
    ASSERT_NE(frames, std::string::npos);
    std::string damaged = bytes;
    for (std::size_t at = frames + 4; at < std::min(frames + 40, damaged.size()); ++at)
        damaged[at] = '\x7F';
    const std::string damagedPath = PathOf("damaged.vlt");
    std::ofstream(damagedPath, std::ios::binary) << damaged;
    CLoomfieldDoc other;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(other, page);
    // The component before the frames is read: the document opens in part and says so.
    EXPECT_TRUE(other.OnOpenDocument(damagedPath));
    EXPECT_TRUE(other.IsPartial());
    EXPECT_EQ(mReports, std::vector<std::string>{kPartReadText});
    Attach(mDocument, mPage);
}

TEST_F(DocumentTest, CraftedDocumentsOpenWithTheDamagedTextOrSaveWithinBounds) {
    const std::filesystem::path crafted =
        std::filesystem::path(VELTRA_FUZZ_FOLDER) / "crashes/DocumentFileFuzz";
    const std::string damagedText =
        "This file is not a valid or recent Veltra document.\nTry opening a different file.";
    struct Case {
        const char* file;
        bool damaged;
    };
    const Case cases[] = {
        {"../../corpus/DocumentFileFuzz/every-kind.vlt", false}, // as written
        {"picture-huge-bounds.vlt", false}, // 32,767 pixels a side: its bitmap form is rendered at 4,096
        {"picture-beyond-any-page.vlt", true},
        {"metafile-least-corner.vlt", true},
        {"frame-huge-rectangle.vlt", true},
        {"frame-naming-no-component.vlt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        mReports.clear();
        CLoomfieldDoc document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(document, page);
        const bool opened = document.OnOpenDocument((crafted / c.file).string());
        if (c.damaged) {
            // Refused as a whole: none of the components read before the damage, and no frame, stays.
            EXPECT_EQ(mReports, std::vector<std::string>{damagedText});
            EXPECT_FALSE(opened);
            EXPECT_EQ(document.GetComponentCount(), 0);
            EXPECT_EQ(page.GetFrameCount(), 0);
            continue;
        }
        ASSERT_TRUE(opened);
        EXPECT_TRUE(mReports.empty()) << mReports.front();
        const std::string saved = PathOf("saved.vlt");
        ASSERT_TRUE(document.OnSaveDocument(saved));
        EXPECT_LT(std::filesystem::file_size(saved), std::uintmax_t{64} << 20);
        CLoomfieldDoc reopened;
        CTestPage again(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(reopened, again);
        EXPECT_TRUE(reopened.OnOpenDocument(saved));
        EXPECT_EQ(reopened.GetComponentCount(), document.GetComponentCount());
    }
    Attach(mDocument, mPage);
}

TEST_F(DocumentTest, CutAndFlippedDocumentsOfEveryKindOpenOrAreRefused) {
    const std::string whole = ReadBytes(
        (std::filesystem::path(VELTRA_FUZZ_FOLDER) / "corpus/DocumentFileFuzz/every-kind.vlt").string());
    ASSERT_GT(whole.size(), 200u);
    std::vector<std::string> variants;
    for (std::size_t length = 0; length < whole.size(); length += whole.size() / 48 + 1)
        variants.push_back(whole.substr(0, length));
    for (std::size_t i = 0; i < 96; ++i) {
        std::string flipped = whole;
        flipped[i * whole.size() / 96] ^= static_cast<char>(1 << (i % 8));
        variants.push_back(flipped);
    }
    const std::string path = PathOf("variant.vlt");
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << variants[i];
        mReports.clear();
        CLoomfieldDoc document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(document, page);
        const bool opened = document.OnOpenDocument(path);
        // Refused or read in part, it says so; read whole, it says nothing.
        EXPECT_EQ(mReports.empty(), opened && !document.IsPartial());
        for (const std::string& report : mReports)
            EXPECT_EQ(report.find("zan_"), std::string::npos) << report;
    }
    Attach(mDocument, mPage);
}

}  // namespace
