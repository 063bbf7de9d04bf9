// Tests of the document: open, save, the modified flag, atomic saving and the reported failures.
#include "ShellTestSupport.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "framework/core/zan_XPlatformError.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace shelltest;

// Expected when a document reads to its end but holds fewer frames than components. The tests
// compare alert texts whole, so a change of wording has to be made here too.
constexpr const char* kPartReadText = "Failed to open file. The specified file appears to be incomplete.\n"
                                      "Partial contents may be recovered, but caution is advised.";

// Reads in binary mode, so no byte is translated. A file that can't be opened gives an empty
// string and no error, so a test that compares two results should first make sure one of them has
// content.
std::string ReadBytes(const std::string& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A document with its page, the container interface installed over them, and a folder for its files.
class DocumentTest : public testing::Test {
protected:
    // The process id in the folder name keeps test programs that run at the same time apart. The
    // raw pointer is taken before the move, because cdc_SetContainerInterface becomes the owner
    // while Attach still has to change the interface.
    void SetUp() override {
        RegisterTestKinds();
        mFolder = std::filesystem::path(testing::TempDir()) / ("veltra_doc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
        auto face = std::make_unique<CTestInterface>();
        mInterface = face.get();
        cdc_SetContainerInterface(std::move(face));
        Attach(mDocument, mPage);
    }
    // Runs before the fixture's members are destroyed, so the interface, which points to the
    // document and the page, is taken down while both still exist.
    void TearDown() override {
        cdc_SetContainerInterface(nullptr);
        std::filesystem::remove_all(mFolder);
    }
    // Makes this pair the one the interface answers for and collects the document's reports in
    // mReports. There is one pair at a time: a test attaches a second document before opening it
    // and attaches mDocument again before it saves that one or ends.
    void Attach(CLoomfieldDoc& ioDocument, CTestPage& ioPage) {
        mInterface->mDocument = &ioDocument;
        mInterface->mPage = &ioPage;
        mInterface->mWindow = mWindow;
        ioDocument.SetFrameContainer(&ioPage);
        ioDocument.SetReporter([this](const std::string& iText) { mReports.push_back(iText); });
    }
    // The component joins the document before its frame is made and put on the page. The reference
    // is taken first because the move empties the pointer, and the unique_ptr adopts the raw frame
    // that CreateFrame returns.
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
    // Declared after mDocument and so destroyed before it: the frames go before the components
    // they show.
    CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    CTestInterface* mInterface = nullptr;
    std::vector<std::string> mReports;
};

// Saves a page with two frames for a document with one component left. Only the frame that still
// has its component may reach the file.
TEST_F(DocumentTest, AFrameWhoseComponentLeftTheDocumentIsNotSavedSoTheFileStaysReadable) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    ASSERT_EQ(mPage.GetFrameCount(), 2);
    // The second component leaves the document; its frame stays on the page.
    std::unique_ptr<zan_CComponent> gone = mDocument.RemoveComponent(*mDocument.NextComponent(*mDocument.FirstComponent()));
    // Held in a local variable, the removed component stays alive during the save, so the frame
    // left on the page does not refer to a destroyed object.
    ASSERT_NE(gone, nullptr);
    ASSERT_EQ(mPage.GetFrameCount(), 2);
    const std::string path = PathOf("orphan.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));

    CLoomfieldDoc reopened;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(reopened, page);
    ASSERT_TRUE(reopened.OnOpenDocument(path)) << (mReports.empty() ? "" : mReports.back());
    // Writing both frames would leave one that names a component the file does not hold, and such
    // a file is refused as damaged, as the case frame-naming-no-component.vlt below shows.
    EXPECT_FALSE(reopened.IsPartial());
    EXPECT_EQ(reopened.GetComponentCount(), 1);
    EXPECT_EQ(page.GetFrameCount(), 1);
    // The second document and its page are local and end with this test, so the interface is
    // pointed back at the fixture's own pair.
    Attach(mDocument, mPage);
}

TEST_F(DocumentTest, SaveOpenAndTheModifiedFlag) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    // Adding a component and its frame is enough to set the flag. No call here sets it directly.
    EXPECT_TRUE(mDocument.IsModified());
    const std::string path = PathOf("sample.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    EXPECT_FALSE(mDocument.IsModified());
    EXPECT_EQ(mDocument.GetTitle(), "sample.vlt");
    EXPECT_EQ(mDocument.GetPathName(), path);
    EXPECT_TRUE(mReports.empty());
    // Only the document is left in the folder: the temporary file was renamed.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()),
        1);

    CLoomfieldDoc reopened;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(reopened, page);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // Opening also adds components and frames, yet it must leave the flag clear, or each opened
    // document would count as changed.
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_FALSE(reopened.IsPartial());
    EXPECT_EQ(reopened.GetComponentCount(), 2);
    ASSERT_EQ(page.GetFrameCount(), 2);
    // The rectangle of the second frame shows that the order of the frames and their bounds both
    // survive the file.
    EXPECT_EQ(page.GetFrames()[1]->GetFrameRect(), zan_SRect(50, 60, 350, 260));
    // Any change sets the flag again.
    AddFramed(reopened, page, zan_SRect(0, 0, 100, 100));
    EXPECT_TRUE(reopened.IsModified());
    Attach(mDocument, mPage);
}

// Makes saves fail in two ways, by errors thrown from the step hook and by paths the system really
// refuses. After each one the old file, the path name and the report are checked.
TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileWholeAndNamesTheFileAndTheReason) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    const std::string path = PathOf("kept.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    const std::string before = ReadBytes(path);
    // An unreadable file also reads as empty, so without this check the later comparisons could
    // pass with no file at all.
    ASSERT_FALSE(before.empty());
    // Makes the document differ from the saved file, so that a save which touched the old file
    // would show in its bytes.
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));

    // Failures of the disk and the folder, met at the steps where the system reports them.
    using Step = CLoomfieldDoc::ESaveStep;
    struct Case {
        Step step;
        int error;
        const char* reason;
    };
    // Each row gives a step, the error met there and the system's text for that error. On Linux
    // ENOSPC is 28, so its report ends with "No space left on device.", a line break and "Error
    // Code: 28".
    const Case cases[] = {
        {Step::kStarted, EACCES, "Permission denied"},
        {Step::kStarted, EROFS, "Read-only file system"},
        {Step::kDocumentWritten, ENOSPC, "No space left on device"},
        {Step::kFileClosed, EIO, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        mReports.clear();
        // The hook throws in place of a failing system call, after the earlier steps have really
        // been carried out. At kDocumentWritten there is thus a real temporary file to remove. The
        // hook refers to the loop variable and is replaced in each round.
        mDocument.SetSaveStepHook([&c](Step iStep) {
            if (iStep == c.step)
                throw zan_XPlatformError(static_cast<std::uint32_t>(c.error));
        });
        EXPECT_FALSE(mDocument.OnSaveDocument(path));
        // The changes are still unsaved, so the flag has to stay set.
        EXPECT_TRUE(mDocument.IsModified());
        EXPECT_EQ(ReadBytes(path), before);
        // One entry is the old document alone: the temporary file of the failed save is gone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder),
                                std::filesystem::directory_iterator()),
                  1);
        ASSERT_EQ(mReports.size(), 1u);
        EXPECT_EQ(mReports[0], "The document \"" + path + "\" could not be saved: " + c.reason +
                                   ".\nError Code: " + std::to_string(c.error));
    }

    // Real failures of the path: a folder that does not exist, a file taken for a folder, and (for a
    // saver the permissions apply to) a folder without write permission.
    mDocument.SetSaveStepHook(nullptr);
    struct Place {
        std::string path;
        int error;
        const char* reason;
    };
    // kept.vlt is a regular file, so a path that goes through it fails with ENOTDIR, while a
    // folder that does not exist gives ENOENT.
    std::vector<Place> places = {{PathOf("missing/doc.vlt"), ENOENT, "No such file or directory"},
                                 {PathOf("kept.vlt/doc.vlt"), ENOTDIR, "Not a directory"}};
    // Root is not held back by permission bits, so for root the save into the locked folder would
    // succeed.
    if (::geteuid() != 0) {
        // The refused save leaves this folder empty, so the teardown can remove it although
        // nothing may be written in it.
        std::filesystem::create_directories(mFolder / "locked");
        std::filesystem::permissions(mFolder / "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        places.push_back({PathOf("locked/doc.vlt"), EACCES, "Permission denied"});
    }
    for (const Place& place : places) {
        SCOPED_TRACE(place.path);
        mReports.clear();
        EXPECT_FALSE(mDocument.OnSaveDocument(place.path));
        ASSERT_EQ(mReports.size(), 1u);
        EXPECT_EQ(mReports[0], "The document \"" + place.path + "\" could not be saved: " + place.reason +
                                   ".\nError Code: " + std::to_string(place.error));
    }
    // A failed save under another name does not rename the document: it keeps the path of its last
    // successful save.
    EXPECT_EQ(mDocument.GetPathName(), path);
    EXPECT_EQ(ReadBytes(path), before);
}

// Three files that can't be opened: one with foreign content, one that does not exist and a FIFO.
// The reports add up over the test, so each is checked at its own index, and the document must not
// take over any of the paths.
TEST_F(DocumentTest, OpenFailuresAreReported) {
    const std::string notADocument = PathOf("text.vlt");
    std::ofstream(notADocument) << "just some text, not a document";
    EXPECT_FALSE(mDocument.OnOpenDocument(notADocument));
    ASSERT_EQ(mReports.size(), 1u);
    // rfind from position 0 that returns 0 means "starts with", so only the first sentence of the
    // report is fixed here.
    EXPECT_EQ(mReports[0].rfind("This file is not a valid or recent Veltra document.", 0), 0u) << mReports[0];
    EXPECT_FALSE(mDocument.HasPathName());

    EXPECT_FALSE(mDocument.OnOpenDocument(PathOf("absent.vlt")));
    ASSERT_EQ(mReports.size(), 2u);
    EXPECT_EQ(mReports[1], "Failed to open document.");

    // A FIFO answers at once, without waiting for a writer; one is let in after five seconds so that an
    // open that waits ends.
    const std::string fifo = PathOf("fifo.vlt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Shared between the test and the writer thread, hence atomic: it is set after the open
    // returns and read in the waiting loop.
    std::atomic<bool> opened{false};
    std::thread writer([&] {
        // 500 ticks of 10 milliseconds make the five seconds. The loop ends early once the open
        // has returned, so a passing test does not wait that long.
        for (int tick = 0; tick < 500 && !opened; ++tick)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // With O_NONBLOCK, opening the write end succeeds only when a reader is there, so the
        // helper can't block in its turn. Opening and closing it releases a reader that waits.
        if (!opened) {
            ADD_FAILURE() << "opening the FIFO waited for a writer";
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        }
    });
    EXPECT_FALSE(mDocument.OnOpenDocument(fifo));
    opened = true;
    // Joined before the next ASSERT, because leaving the test with a thread that is still joinable
    // would end the program through std::terminate.
    writer.join();
    ASSERT_EQ(mReports.size(), 3u);
    EXPECT_EQ(mReports[2], "Failed to open document.");
    EXPECT_FALSE(mDocument.HasPathName());
}

// Cuts a saved document at known places and checks the alert, its icon and what is kept. With one
// component read whole the document opens in part; with none it is refused.
TEST_F(DocumentTest, ADocumentReadInPartSaysWhyWithTheAlertOfItsCause) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    const std::string path = PathOf("whole.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    const std::string bytes = ReadBytes(path);
    // A third component without a frame: its frames record holds fewer frames than it has components.
    auto unframed = std::make_unique<CTestComponent>(&mDocument);
    mDocument.AddComponent(std::move(unframed));
    const std::string framesShortPath = PathOf("frames short.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(framesShortPath));

    // Opens the whole file once to learn where each component's record starts, so that the cuts
    // below fall inside a chosen component whatever the size of the records.
    std::vector<std::uint32_t> starts;
    {
        CLoomfieldDoc whole;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(whole, page);
        ASSERT_TRUE(whole.OnOpenDocument(path));
        for (const zan_CComponent* c = whole.FirstComponent(); c != nullptr; c = whole.NextComponent(*c))
            starts.push_back(whole.GetKeptPosition(c->GetKey()));
    }
    ASSERT_EQ(starts.size(), 2u);
    // The tag marks the start of the frames record. Cutting at this position removes the record,
    // and cutting 8 bytes later leaves only its beginning.
    const std::size_t frames = bytes.find("SFms");
    ASSERT_NE(frames, std::string::npos);

    const std::string failed = "Failed to open document.";
    const std::string damaged =
        "This file is not a valid or recent Veltra document.\nTry opening a different file.";
    struct Case {
        const char* name;
        std::string content;
        bool opens;
        std::int32_t components;
        std::string text;
        QMessageBox::Icon icon;
    };
    // The cut at starts[1] + 6 keeps the first component whole and breaks the second, hence one
    // component and an open that succeeds. The same cut at starts[0] leaves nothing whole, hence
    // none and a refusal.
    const Case cases[] = {
        {"inside the first component", bytes.substr(0, starts[0] + 6), false, 0, damaged,
         QMessageBox::Critical},
        {"inside the second component", bytes.substr(0, starts[1] + 6), true, 1, failed,
         QMessageBox::Critical},
        {"before the frames record", bytes.substr(0, frames), true, 2, failed, QMessageBox::Critical},
        {"inside the frames record", bytes.substr(0, frames + 8), true, 2, failed, QMessageBox::Critical},
        {"frames fewer than components", ReadBytes(framesShortPath), true, 3, kPartReadText,
         QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cutPath = PathOf("cut.vlt");
        // Truncates the file because each case reuses the same path, and a longer earlier case
        // would otherwise leave its tail behind.
        std::ofstream(cutPath, std::ios::binary | std::ios::trunc) << c.content;
        CLoomfieldDoc partial;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(partial, page);
        // The alert the user sees, not the reporter's text only.
        partial.SetReporter(nullptr);
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int alerts = 0;
        // Queued before the open and run by the event loop of the modal alert, since the open does
        // not return while the alert is up. It notes text and icon, then accepts the box so that
        // the test can go on.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++alerts;
                shown = box->text();
                icon = box->icon();
                box->accept();
            }
        });
        EXPECT_EQ(partial.OnOpenDocument(cutPath), c.opens);
        EXPECT_EQ(alerts, 1);
        EXPECT_EQ(shown.toStdString(), c.text);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(partial.GetComponentCount(), c.components);
        // Holds even where the frames record is cut off or has too few frames: a component without
        // a stored frame is given one.
        EXPECT_EQ(page.GetFrameCount(), c.components); // every component read got a frame
        // These three go together. A document opened in part is partial, modified and has its
        // path, while a refused one is none of these.
        EXPECT_EQ(partial.IsPartial(), c.opens);
        EXPECT_EQ(partial.IsModified(), c.opens);
        EXPECT_EQ(partial.HasPathName(), c.opens);
    }
    Attach(mDocument, mPage);
}

// Saves over a file with narrowed permissions, then through a symbolic link. Each save replaces
// the file, so both properties have to be carried over on purpose.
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
    // The target is relative to the folder of the link, not to the working folder, so the save has
    // to resolve it from there.
    std::filesystem::create_symlink("../private.vlt", link);
    const std::string beforeLink = ReadBytes(path);
    AddFramed(mDocument, mPage, zan_SRect(0, 0, 100, 100));
    ASSERT_TRUE(mDocument.OnSaveDocument(link.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    EXPECT_NE(ReadBytes(path), beforeLink);
    // The document keeps the name it was saved under, the link, and not the target that was
    // written.
    EXPECT_EQ(mDocument.GetPathName(), link.string());
    CLoomfieldDoc reopened;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(reopened, page);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetComponentCount(), 3);
    // The link is the only entry in its folder, so no temporary file was left next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder / "links"),
                            std::filesystem::directory_iterator()),
              1);
    Attach(mDocument, mPage);
}

// Uses names at or near the usual limit of 255 bytes. A temporary name made by adding to such a
// name would be too long, so the save has to cope with that.
TEST_F(DocumentTest, AnyNameTheFolderTakesCanBeSavedAndReplaced) {
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    // Each round adds one accented letter of two bytes in UTF-8: 125 letters make 250 bytes, and
    // 254 with the extension. The limit counts bytes, not letters.
    std::string accents;
    for (int i = 0; i < 125; ++i)
        accents += "\xc3\xa9";
    const std::string names[] = {std::string(246, 'L') + ".vlt", std::string(255, 'M'), accents + ".vlt"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string path = PathOf(name.c_str());
        mReports.clear();
        ASSERT_TRUE(mDocument.OnSaveDocument(path)) << (mReports.empty() ? "" : mReports[0]);
        AddFramed(mDocument, mPage, zan_SRect(0, 0, 100, 100));
        // The first save created the file and this one replaces it. Both have to work with the
        // long name.
        ASSERT_TRUE(mDocument.OnSaveDocument(path)) << (mReports.empty() ? "" : mReports[0]);
        CLoomfieldDoc reopened;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(reopened, page);
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        EXPECT_EQ(reopened.GetComponentCount(), mDocument.GetComponentCount());
        Attach(mDocument, mPage);
        std::filesystem::remove(path);
        EXPECT_TRUE(std::filesystem::is_empty(mFolder)) << "no temporary file is left";
    }
}

// Looks at the temporary file's mode at each step of a save, once over an existing document and
// once for a new one. Other users must not get more access to the unfinished file than the
// document gives them.
TEST_F(DocumentTest, TheTemporaryFileIsNeverOpenToMoreThanTheDocument) {
    using Step = CLoomfieldDoc::ESaveStep;
    namespace fs = std::filesystem;
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    const std::string shared = PathOf("shared.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(shared));
    ::chmod(shared.c_str(), 0640);
    // The mask can only be read by setting it, so it is set to any value and restored at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // Gives the twelve permission bits without the file type, or -1 if the file can't be examined.
    const auto modeOf = [](const std::string& iPath) {
        struct stat status {};
        return ::stat(iPath.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
    };
    // The mode of the temporary file at each step, as a killed save would leave it.
    std::map<Step, int> modes;
    std::string name;
    // One hook serves both cases because it reads the current name by reference. It stores an
    // entry only when the temporary file exists, so a step without an entry means there was none.
    mDocument.SetSaveStepHook([&](Step iStep) {
        for (const auto& entry : fs::directory_iterator(mFolder))
            if (entry.path().filename().string().starts_with("." + name + "."))
                modes[iStep] = modeOf(entry.path().string());
    });
    struct Case {
        const char* name;
        int created; // from the file's creation to its last byte
        int written; // from then on, and the document's mode once saved
    };
    // The replaced document gives its own 0640 from the start. The new one stays at 0600 until its
    // bytes are complete and then gets the usual mode: with a mask of 022, 0666 becomes 0644.
    const Case cases[] = {{"shared.vlt", 0640, 0640}, {"new.vlt", 0600, static_cast<int>(0666 & ~mask)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        name = c.name;
        modes.clear();
        AddFramed(mDocument, mPage, zan_SRect(0, 0, 100, 100));
        ASSERT_TRUE(mDocument.OnSaveDocument(PathOf(c.name)));
        EXPECT_EQ(modes.count(Step::kStarted), 0u);
        // At creation no bit beyond reading and writing by the owner may be set. The exact mode is
        // checked from the next step on.
        EXPECT_EQ(modes[Step::kFileCreated] & ~0600, 0);
        EXPECT_EQ(modes[Step::kPermissionsSet], c.created);
        EXPECT_EQ(modes[Step::kDocumentWritten], c.created);
        EXPECT_EQ(modes[Step::kFileClosed], c.written);
        // After the rename no file with the temporary name is left, so this step has no entry,
        // like kStarted before the file was created.
        EXPECT_EQ(modes.count(Step::kRenamed), 0u);
        EXPECT_EQ(modeOf(PathOf(c.name)), c.written);
    }
    EXPECT_TRUE(mReports.empty());
}

// Saves a document that belongs to another user, first as root, who can keep owner and group, then
// as an ordinary user in a child process, who can't give the file away.
TEST_F(DocumentTest, ASaveKeepsTheOwnerAndGroupAndSaysSoWhenItCannot) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another owner needs root";
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    const std::string path = PathOf("group.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    // A document of another user, shared with its group.
    constexpr uid_t kOwner = 41001;
    constexpr gid_t kGroup = 41002;
    // Plain numbers will do: chown by root does not ask whether accounts with these ids exist.
    ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Asks the system anew at each call, because a save puts a new file at the path and an earlier
    // status would describe the old one.
    const auto statusOf = [&] {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status;
    };
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    EXPECT_EQ(statusOf().st_uid, kOwner);
    EXPECT_EQ(statusOf().st_gid, kGroup);
    EXPECT_EQ(statusOf().st_mode & 07777, 0640u);
    EXPECT_TRUE(mReports.empty());

    // Saved by another user, a member of the group or not, in a folder open to all: the owner can't be
    // kept, the group only for a member; never is the saver's own group given the document's group access.
    ::chmod(mFolder.c_str(), 0777);
    constexpr uid_t kSaver = 41003;
    constexpr gid_t kSaversGroup = 41004;
    struct Case {
        bool member;
        gid_t group;
        mode_t mode;
        const char* report;
    };
    // A member of the group can keep the group and with it mode 0640. For anyone else the file
    // falls to the saver's own group, so the group bits are dropped and 0640 becomes 0600.
    const Case cases[] = {
        {true, kGroup, 0640, "owner could not be kept: it now belongs to you."},
        {false, kSaversGroup, 0600,
         "owner and group could not be kept: it now belongs to you, without group access."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The save of the round before left the file to kSaver, so owner and mode are put back for
        // each case.
        ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        const std::string expected = "The document \"" + path + "\" was saved, but its " + c.report;
        // The identity is changed in a child process only, so the test itself stays root and can
        // restore the file for the next case.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const gid_t groups[] = {kSaversGroup, kGroup};
            // The order matters: setting the groups needs root's rights, which seteuid gives up,
            // so it comes last. A count of 1 leaves kGroup out of the list for the saver who is no
            // member.
            const bool switched = ::setgroups(c.member ? 2 : 1, groups) == 0 &&
                                  ::setegid(kSaversGroup) == 0 && ::seteuid(kSaver) == 0;
            mReports.clear();
            // The child ends through _exit, which runs no destructors and no teardown, so the
            // folder and its files stay for the parent to examine.
            const bool saved = switched && mDocument.OnSaveDocument(path);
            ::_exit(!switched ? 2 : !saved ? 3 : mReports != std::vector<std::string>{expected} ? 4 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // 2 means the identity could not be changed, 3 that the save failed, and 4 that the
        // reports were not exactly the expected one.
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(statusOf().st_uid, kSaver);
        EXPECT_EQ(statusOf().st_gid, c.group);
        EXPECT_EQ(statusOf().st_mode & 07777, c.mode);
    }
}

TEST_F(DocumentTest, ALinkLoopFailsAndStaysAndAReadOnlyDocumentIsReplacedOnlyWhenTheUserAgrees) {
    namespace fs = std::filesystem;
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    // Links that lead only to each other, or to themselves.
    fs::create_symlink("second.vlt", mFolder / "first.vlt");
    fs::create_symlink("first.vlt", mFolder / "second.vlt");
    fs::create_symlink("self.vlt", mFolder / "self.vlt");
    // first.vlt needs two links to come back to itself and self.vlt only one. Both have to end
    // with ELOOP instead of being followed without end.
    for (const char* name : {"first.vlt", "self.vlt"}) {
        SCOPED_TRACE(name);
        mReports.clear();
        EXPECT_FALSE(mDocument.OnSaveDocument(PathOf(name)));
        ASSERT_EQ(mReports.size(), 1u);
        EXPECT_EQ(mReports[0], "The document \"" + PathOf(name) +
                                   "\" could not be saved: Too many levels of symbolic links.\nError Code: " +
                                   std::to_string(ELOOP));
    }
    // symlink_status looks at the link itself. Following it, as status does, would run into the
    // loop.
    for (const char* name : {"first.vlt", "second.vlt", "self.vlt"})
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mFolder / name))) << name;
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder), fs::directory_iterator()), 3);
    EXPECT_TRUE(mDocument.IsModified());

    const std::string path = PathOf("locked.vlt");
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    ::chmod(path.c_str(), 0444);
    const std::string before = ReadBytes(path);
    std::vector<std::string> questions;
    bool agree = false;
    // Stands in for the question to the user: it records the text and gives the answer in agree,
    // which the test changes between the two saves.
    mDocument.SetConfirmer([&](const std::string& iQuestion) {
        questions.push_back(iQuestion);
        return agree;
    });
    mReports.clear();
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));
    // A declined question makes the save answer false, like a failure, but the bytes stay as they
    // were and no report is made.
    EXPECT_FALSE(mDocument.OnSaveDocument(path));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "The document \"" + path + "\" is read-only. Do you want to replace it?");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(mDocument.IsModified());
    agree = true;
    ASSERT_TRUE(mDocument.OnSaveDocument(path));
    // The question is put again for the second save, and the earlier refusal does not decide it.
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_NE(ReadBytes(path), before);
    // Even after the agreed replacement the document is read-only again: the new file takes over
    // mode 0444.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(mDocument.IsModified());
    EXPECT_TRUE(mReports.empty()); // declining is no failure to report
}

// Kills a child process at each step of a save and looks at what is left. Before the rename that
// must be the old file, after it the complete new one, and the next save clears away any leftover.
TEST_F(DocumentTest, ASaveKilledAtAnyStepLeavesAWholeFileAndTheNextSaveClearsUp) {
    using Step = CLoomfieldDoc::ESaveStep;
    struct Case {
        Step step;
        const char* name;
        bool renamed;  // the new file has taken the old one's place
        bool leftover; // a temporary file is left beside the document
    };
    // The leftover exists from the creation of the temporary file up to the rename, which turns it
    // into the document. So leftover and renamed are never true together, and at kStarted both are
    // false.
    const Case cases[] = {
        {Step::kStarted, "started.vlt", false, false},
        {Step::kFileCreated, "created.vlt", false, true},
        {Step::kPermissionsSet, "permitted.vlt", false, true},
        {Step::kDocumentWritten, "written.vlt", false, true},
        {Step::kFileClosed, "closed.vlt", false, true},
        {Step::kRenamed, "renamed.vlt", true, false},
        {Step::kFolderSynced, "synced.vlt", true, false},
    };
    // Each killed child runs this test again from its start: it is given the parent's folder, whose
    // documents the parent saved before.
    static const char* const kFolderVariable = "VELTRA_KILLED_SAVE_FOLDER";
    const char* inherited = std::getenv(kFolderVariable);
    // A child has its own process id and so its own mFolder, but it must save over the documents
    // of the parent. The variable carries that folder to it, and its presence tells a child from
    // the parent.
    const std::filesystem::path folder = inherited != nullptr ? std::filesystem::path(inherited) : mFolder;
    ::setenv(kFolderVariable, folder.c_str(), 1);
    const auto pathOf = [&](const Case& iCase) { return (folder / iCase.name).string(); };
    AddFramed(mDocument, mPage, zan_SRect(20, 30, 220, 130));
    if (inherited == nullptr) {
        // Private documents: what a killed save leaves must be no less private.
        for (const Case& c : cases) {
            ASSERT_TRUE(mDocument.OnSaveDocument(pathOf(c)));
            ASSERT_EQ(::chmod(pathOf(c).c_str(), 0600), 0);
        }
    }
    // One file stands for all of them: the parent saved the same unchanged document under each
    // name.
    const std::string oldBytes = ReadBytes(pathOf(cases[0]));
    AddFramed(mDocument, mPage, zan_SRect(50, 60, 350, 260));

    // In this style the child starts the test program anew instead of going on from a fork, which
    // is why it passes through the code above once more.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                // The child's own folder is not the one it saves into, and it gets no teardown.
                std::filesystem::remove_all(mFolder);
                mDocument.SetSaveStepHook([&c](Step iStep) {
                    // SIGKILL can't be caught, so the child has no chance to clean up, as when a
                    // program is ended from outside.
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
    // If the two were equal, the checks below could not tell an old file from a new one.
    ASSERT_NE(oldBytes, newBytes);

    // Counts the temporary files that belong to one document, known by a dot, its name and another
    // dot. On the way it checks that each is private: 0600 & 0177 is 0, while 0640 would leave
    // 040.
    const auto temporaries = [&](const Case& iCase) {
        std::int32_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.path().filename().string().starts_with("." + std::string(iCase.name) + "."))
                continue;
            ++count;
            struct stat status {};
            EXPECT_EQ(::stat(entry.path().c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0177, 0u) << entry.path();
        }
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old file as it was, or the whole new one (written by the child, under its own document key).
        const std::string bytes = ReadBytes(pathOf(c));
        if (c.renamed) {
            // The child wrote its own document with another key, so the bytes may differ and only
            // the length can be compared.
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
        // The old file holds the one component saved by the parent, the new one also the component
        // added before the kill.
        EXPECT_EQ(reopened.GetComponentCount(), c.renamed ? 2 : 1);
        // The next save of the document removes what the killed one left.
        Attach(mDocument, mPage);
        ASSERT_TRUE(mDocument.OnSaveDocument(pathOf(c)));
        EXPECT_EQ(temporaries(c), 0);
        // This save comes from the parent's document, the one that wrote newBytes, so here the
        // bytes must match exactly.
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
    // The tag stays intact and up to 36 bytes after it are overwritten, so the record is still
    // found but its numbers are absurd. The std::min keeps the loop inside a shorter file.
    for (std::size_t at = frames + 4; at < std::min(frames + 40, damaged.size()); ++at)
        damaged[at] = '\x7F';
    const std::string damagedPath = PathOf("damaged.vlt");
    std::ofstream(damagedPath, std::ios::binary) << damaged;
    CLoomfieldDoc other;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    Attach(other, page);
    // The component before the frames is read: the document opens in part after the failure to open it.
    EXPECT_TRUE(other.OnOpenDocument(damagedPath));
    EXPECT_TRUE(other.IsPartial());
    // Exactly one report, in the program's own words: neither a second message nor the text of an
    // inner error may reach the user.
    EXPECT_EQ(mReports, std::vector<std::string>{"Failed to open document."});
    Attach(mDocument, mPage);
}

// Opens prepared files. Damaged ones must be refused as a whole; the others must open, save to a
// file of limited size and open again with the same number of components.
TEST_F(DocumentTest, CraftedDocumentsOpenWithTheDamagedTextOrSaveWithinBounds) {
    const std::filesystem::path crafted =
        std::filesystem::path(VELTRA_FUZZ_FOLDER) / "crashes/DocumentFileFuzz";
    const std::string damagedText =
        "This file is not a valid or recent Veltra document.\nTry opening a different file.";
    struct Case {
        const char* file;
        bool damaged;
    };
    // The paths start at the crashes folder, so the first one climbs two levels to reach the
    // corpus.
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
        // The limit is 64 MiB, or 67,108,864 bytes. A bitmap of 32,767 pixels a side has over
        // 1,073 million pixels and would exceed it even at one byte each. The uintmax_t makes the
        // shift a 64-bit one.
        EXPECT_LT(std::filesystem::file_size(saved), std::uintmax_t{64} << 20);
        CLoomfieldDoc reopened;
        CTestPage again(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(reopened, again);
        EXPECT_TRUE(reopened.OnOpenDocument(saved));
        EXPECT_EQ(reopened.GetComponentCount(), document.GetComponentCount());
    }
    Attach(mDocument, mPage);
}

// Opens many damaged forms of one document that holds every kind, some cut short and some with one
// bit flipped. Whether a form opens is left free; what is checked is that the reports agree with
// the result.
TEST_F(DocumentTest, CutAndFlippedDocumentsOfEveryKindOpenOrAreRefused) {
    const std::string whole = ReadBytes(
        (std::filesystem::path(VELTRA_FUZZ_FOLDER) / "corpus/DocumentFileFuzz/every-kind.vlt").string());
    ASSERT_GT(whole.size(), 200u);
    std::vector<std::string> variants;
    // The step is chosen to give at most 48 cuts, whatever the size, beginning with an empty file.
    // For 4,800 bytes it is 101, and the lengths run 0, 101, up to 4,747.
    for (std::size_t length = 0; length < whole.size(); length += whole.size() / 48 + 1)
        variants.push_back(whole.substr(0, length));
    for (std::size_t i = 0; i < 96; ++i) {
        std::string flipped = whole;
        // Spreads the 96 flips evenly over the file and goes through the eight bits in turn. For
        // 4,800 bytes, i = 10 changes bit 2 of byte 500.
        flipped[i * whole.size() / 96] ^= static_cast<char>(1 << (i % 8));
        variants.push_back(flipped);
    }
    const std::string path = PathOf("variant.vlt");
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << variants[i];
        mReports.clear();
        // Each variant gets a new document and page, so nothing read from one can affect the next.
        CLoomfieldDoc document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        Attach(document, page);
        const bool opened = document.OnOpenDocument(path);
        // Refused or read in part, it says so; read whole, it says nothing.
        EXPECT_EQ(mReports.empty(), opened && !document.IsPartial());
        // The names of the program's own classes begin with this prefix, so finding it would mean
        // that an inner error text had reached the user.
        for (const std::string& report : mReports)
            EXPECT_EQ(report.find("zan_"), std::string::npos) << report;
    }
    Attach(mDocument, mPage);
}

} // namespace
