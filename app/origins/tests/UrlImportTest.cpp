// Internet locations imported against a server on 127.0.0.1: one undo step, failures, Cancel, shortcuts.
#include "ImportDocumentTestSupport.h"
#include "DialogAnswers.h"
#include "LocalHttpServer.h"

#include "app/origins/import/zo_CInternetIdleImporter.h"
#include "app/origins/import/zo_UUrlImport.h"
#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/shell/zo_UImportFiles.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_CInternetReadSink.h"
#include "platform/zan_CUrl.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Table = std::vector<std::vector<std::string>>;
using origintest::CLocalHttpServer;
using origintest::CancelProgressAfter;

// The first line holds the attribute names, so the two lines after it are the whole data: an
// import gives the rows Ann/150 and Bob/162 and a case count of 2. Many tests below count on that
// 2.
const std::string kHeights = "Name\tHeight\r\nAnn\t150\r\nBob\t162\r\n";

/// Streams a line of data every few milliseconds until the client goes away.
bool Endless(const std::function<bool(const std::string&)>& iSend) {
    // Both sends watch the result of iSend, since a false one is the only way out of this
    // function. A test that uses this stream therefore has to end the download from the client's
    // side.
    if (!iSend("x\r\n"))
        return false;
    while (iSend("1\r\n"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return false;
}

// Google Test builds a new fixture for each test, so every test has its own server and its own set
// of answers. What outlives a test is global: the last location, which SetUp resets, and the
// default read bounds, which a test that changes them must put back itself.
class UrlImportTest : public origintest::CImportDocumentTest {
protected:
    void SetUp() override {
        CImportDocumentTest::SetUp();
        mServer.Answer("/data/heights.txt", {200, "", kHeights});
        mServer.Answer("/", {200, "", kHeights});
        mServer.Answer("/empty", {200, "", ""});
        // Blank lines and a lone tab: a body that has bytes but yields no case, the counterpart of
        // the empty one above.
        mServer.Answer("/words", {200, "", "\n\n\t\n"});
        // The redirect leads from http to a local file. It must fail like a missing page and not
        // read the file.
        mServer.Answer("/redirect", {302, "Location: file:///etc/hostname\r\n", ""});
        mServer.Stream("/endless", &Endless);
        mServer.Hold("/silent", "");
        // The header promises 1000 bytes but only 8 follow, so a client that has read them waits
        // for 992 more that do not come. This is the case of a server that falls silent in the
        // middle of a body.
        mServer.Hold("/stalled", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\na\tb\n1\t2\n");
        mServer.Start();
        // The last location is a global that imports overwrite. Without this reset the first text
        // offered by the prompt would depend on which test ran before.
        zo_gLastInternetLocation = zan_CString("http://");
    }
    void TearDown() override {
        mServer.Stop();
        CImportDocumentTest::TearDown();
    }
    // Takes the content from the component itself, so the two always belong together. iReplace
    // applies to this one import; a later Run of the installed origin uses the origin's own flag
    // instead.
    bool Import(zo_CCollectionComponent& ioComponent, const std::string& iUrl, bool iReplace = false) {
        return zo_ImportUrlIntoCollection(nullptr, zan_CUrl(zan_CString(iUrl)), &ioComponent,
                                          *ioComponent.GetCollectionContent(), iReplace);
    }

    CLocalHttpServer mServer;
};

TEST_F(UrlImportTest, ABodyImportsAsOneUndoStepNamedAfterTheLocation) {
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    zo_CCollection& collection = content.GetCollection();
    // The address is kept, not a copy, because undo has to bring back the very same origin object.
    // The undo history keeps the replaced origin alive in the meantime.
    zo_CCollectionOrigin* before = &content.GetOrigin();
    const std::string url = mServer.Url("/data/heights.txt");
    ASSERT_TRUE(Import(component, url));
    EXPECT_TRUE(mAlerts.empty());
    EXPECT_EQ(origintest::Rows(collection), (Table{{"Ann", "150"}, {"Bob", "162"}}));
    // The name is the last part of the path without its extension: /data/heights.txt gives
    // "heights". The location "/" at the end of this test has no such part and falls back to
    // "Imported Collection".
    EXPECT_EQ(NameOf(collection), "heights");
    auto* origin = dynamic_cast<zo_CInternetImportOrigin*>(&content.GetOrigin());
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->GetUrl().GetText().ToStdString(), url);
    EXPECT_EQ(zo_gLastInternetLocation.ToStdString(), url);
    EXPECT_EQ(UndoText(), "&Undo Import");
    mDocument.GetUndoHistory()->Undo();
    // A single Undo has to remove the cases and restore the origin, and leave nothing more to
    // undo. If the import posted two commands, one of these three checks would fail.
    EXPECT_EQ(collection.GetCaseCount(), 0);
    EXPECT_EQ(&content.GetOrigin(), before);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    mDocument.GetUndoHistory()->Redo();
    EXPECT_EQ(&content.GetOrigin(), origin);

    // Import Again through the origin: replacing, then appending.
    origin->Run(nullptr, &component);
    // Still 2 and not 4: the first import was called with iReplace false, but Run passes the flag
    // of the origin, which starts out as true. With the flag off, the next run adds two more to
    // make 4.
    EXPECT_EQ(collection.GetCaseCount(), 2);
    origin->SetReplaceCases(false);
    origin->Run(nullptr, &component);
    EXPECT_EQ(collection.GetCaseCount(), 4);

    zo_CCollectionComponent& other = NewCollection();
    ASSERT_TRUE(Import(other, mServer.Url("/")));
    EXPECT_EQ(NameOf(other.GetCollectionContent()->GetCollection()), "Imported Collection");
}

TEST_F(UrlImportTest, ADownloadWithoutCasesKeepsTheChangeOfOriginAsTheStep) {
    zo_CCollectionComponent& imported = NewCollection();
    ASSERT_TRUE(Import(imported, mServer.Url("/data/heights.txt")));
    // Drops the step of the import above, so that the check further down that nothing is left to
    // undo speaks only of the step under test.
    mDocument.GetUndoHistory()->DisposeAll();
    zo_CCollectionComponent& fresh = NewCollection();
    // The new collection starts with 0 cases and the imported one with 2. Both counts must
    // survive, which shows that a download without cases does not empty a collection that already
    // has some.
    for (zo_CCollectionComponent* component : {&fresh, &imported}) {
        for (const char* path : {"/empty", "/words"}) {
            SCOPED_TRACE(std::string(path) + (component == &fresh ? " into a new collection" : " again"));
            zo_CCollectionContent& content = *component->GetCollectionContent();
            zo_CCollectionOrigin* before = &content.GetOrigin();
            const std::int32_t cases = content.GetCollection().GetCaseCount();
            mAlerts.clear();
            ASSERT_TRUE(Import(*component, mServer.Url(path)));
            EXPECT_TRUE(mAlerts.empty());
            EXPECT_EQ(content.GetCollection().GetCaseCount(), cases);
            auto* origin = dynamic_cast<zo_CInternetImportOrigin*>(&content.GetOrigin());
            ASSERT_NE(origin, nullptr);
            EXPECT_EQ(origin->GetUrl().GetText().ToStdString(), mServer.Url(path));
            // With no cases to add, the only thing done is the swap of origins, so the step
            // carries the text of that command and not "&Undo Import".
            EXPECT_EQ(UndoText(), "&Undo Change of Origin");

            zan_CUndoHistory& history = *mDocument.GetUndoHistory();
            history.Undo();
            EXPECT_EQ(&content.GetOrigin(), before);
            EXPECT_FALSE(history.CanUndo());
            zan_CString undo;
            zan_CString redo;
            history.GetMenuTexts(undo, redo);
            EXPECT_EQ(redo.ToStdString(), "&Redo Change of Origin");
            history.Redo();
            EXPECT_EQ(&content.GetOrigin(), origin);
            EXPECT_EQ(content.GetCollection().GetCaseCount(), cases);
            // Each pass starts from an empty history. This also disposes of the command and the
            // earlier origin it holds, so the address in before must not be used after this point;
            // the next pass reads it anew.
            history.DisposeAll();
        }
    }
}

TEST_F(UrlImportTest, CredentialsServeTheDownloadButAreNeverKept) {
    zo_CCollectionComponent& component = NewCollection();
    const std::string plain = mServer.Url("/data/heights.txt");
    const std::string secret = "http://ann:pw@" + plain.substr(7);
    ASSERT_TRUE(Import(component, secret));
    auto& origin = dynamic_cast<zo_CInternetImportOrigin&>(component.GetCollectionContent()->GetOrigin());
    // The import succeeded with the full location, yet the origin, which is saved with the
    // document, and the global last location both hold the plain one.
    EXPECT_EQ(origin.GetUrl().GetText().ToStdString(), plain);
    EXPECT_EQ(zo_gLastInternetLocation.ToStdString(), plain);
}

TEST_F(UrlImportTest, RefusedLocationsChangeNothingAndSayWhy) {
    struct SCase {
        std::string mUrl;
        std::string mAlertStart;
        std::string mLastLocation;
    };
    // The first three are well-formed and fail only on access, and they still become the last
    // location, so the user can correct them in the next prompt. The fourth is refused for its
    // scheme, with a different message.
    const std::vector<SCase> cases = {
        {mServer.Url("/missing"), "Unable to access the specified address.\n", mServer.Url("/missing")},
        {mServer.Url("/redirect"), "Unable to access the specified address.\n", mServer.Url("/redirect")},
        {"http://127.0.0.1:1/x.txt", "Unable to access the specified address.\n", "http://127.0.0.1:1/x.txt"},
        {"file:///etc/hostname", "The specified URL is not well-formed.", ""},
    };
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionOrigin* before = &component.GetCollectionContent()->GetOrigin();
    for (const SCase& test : cases) {
        mAlerts.clear();
        EXPECT_FALSE(Import(component, test.mUrl)) << test.mUrl;
        // Exactly one alert per failure: a second message from another layer for the same location
        // would be counted here.
        ASSERT_EQ(mAlerts.size(), 1u) << test.mUrl;
        EXPECT_EQ(mAlerts[0].substr(0, test.mAlertStart.size()), test.mAlertStart) << mAlerts[0];
        EXPECT_GT(mAlerts[0].size(), test.mAlertStart.size() - 1);
        EXPECT_EQ(zo_gLastInternetLocation.ToStdString(), test.mLastLocation);
        EXPECT_EQ(&component.GetCollectionContent()->GetOrigin(), before);
        EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 0);
        EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo()) << test.mUrl;
    }
}

TEST_F(UrlImportTest, TheSizeAndTimeBoundsStopAnImportAndChangeNothing) {
    const zan_CInternetReadSink::SBounds saved = zan_CInternetReadSink::GetDefaultBounds();
    struct SCase {
        const char* mPath;
        zan_CInternetReadSink::SBounds mBounds;
    };
    // Each row tightens one bound and leaves the others at their defaults, so it is clear which
    // one ended the import. The stream sends 3 bytes at a time, so the 64 bytes are passed with
    // the 22nd line, at 66 bytes, long before the 400 ms of the second row.
    const SCase cases[] = {
        {"/endless", {64, saved.mTimeLimitMs, saved.mStallSeconds}}, // past the size bound
        {"/endless", {saved.mSizeLimit, 400, saved.mStallSeconds}},  // past the time bound
    };
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionOrigin* before = &component.GetCollectionContent()->GetOrigin();
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.mPath) + " " + std::to_string(test.mBounds.mSizeLimit));
        zan_CInternetReadSink::SetDefaultBounds(test.mBounds);
        mAlerts.clear();
        const auto start = std::chrono::steady_clock::now();
        const bool imported = Import(component, mServer.Url(test.mPath));
        // Put back directly after the import and before any check, so the small bounds cannot
        // reach another download.
        zan_CInternetReadSink::SetDefaultBounds(saved);
        EXPECT_FALSE(imported);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
        // Running into a bound is an error the user is told about, unlike Cancel, which ends an
        // import without an alert.
        EXPECT_EQ(mAlerts.size(), 1u);
        EXPECT_EQ(&component.GetCollectionContent()->GetOrigin(), before);
        EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 0);
        EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    }
}

TEST_F(UrlImportTest, CancelDuringTheDownloadImportsNothing) {
    zo_CCollectionComponent& component = NewCollection();
    CancelProgressAfter(100);
    // The stream has no end of its own, so a return from this call already shows that Cancel was
    // noticed between the pieces of data.
    EXPECT_FALSE(Import(component, mServer.Url("/endless")));
    EXPECT_TRUE(mAlerts.empty());
    EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
}

TEST_F(UrlImportTest, CancelEndsTheImportAtOnceWhileTheServerIsSilent) {
    // A stall bound of a few seconds keeps a wait that ignores Cancel from running on for a minute.
    const zan_CInternetReadSink::SBounds saved = zan_CInternetReadSink::GetDefaultBounds();
    // The 4 seconds lie well above the 1500 ms allowed below. An import that came back only
    // because of the stall bound would fail the time check, so passing it means that Cancel ended
    // the wait.
    zan_CInternetReadSink::SetDefaultBounds({saved.mSizeLimit, saved.mTimeLimitMs, 4});
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionOrigin* before = &component.GetCollectionContent()->GetOrigin();
    for (const char* path : {"/silent", "/stalled"}) {
        SCOPED_TRACE(path);
        // Has to be armed before each import, because the call below blocks until the import is
        // over.
        CancelProgressAfter(200);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Import(component, mServer.Url(path)));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        EXPECT_TRUE(mAlerts.empty());
        EXPECT_EQ(&component.GetCollectionContent()->GetOrigin(), before);
        EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 0);
        EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    }

    // The bare download task: a Cancel while it connects gives the result 2 before construction ends.
    zan_CDequeSink sink;
    CancelProgressAfter(200);
    const auto start = std::chrono::steady_clock::now();
    // No step is run on this task. The connection is made inside the constructor, so a Cancel
    // during that wait must already show in the state right after it.
    const zan_CInternetDownloadTask task(nullptr, zan_CUrl(zan_CString(mServer.Url("/silent"))), &sink);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(task.GetState(), zan_CInternetDownloadTask::kCancelled);
    EXPECT_TRUE(mAlerts.empty());
    // Everything between the change of bounds and this line uses EXPECT, which does not leave the
    // test. An ASSERT there could return early and keep the 4 seconds for the tests that follow.
    zan_CInternetReadSink::SetDefaultBounds(saved);
}

TEST_F(UrlImportTest, TheCollectionsEndStopsTheDownload) {
    // Also while a read waits for a server that has stopped sending.
    for (const char* path : {"/endless", "/stalled"}) {
        SCOPED_TRACE(path);
        auto collection = std::make_unique<zo_CCollection>(1);
        // The timer fires on this thread, so the collection can only go away while the importer
        // lets events be handled. It happens 100 ms in, when both downloads are still unfinished.
        QTimer::singleShot(100, [&collection] { collection.reset(); });
        const auto start = std::chrono::steady_clock::now();
        // The importer gets a plain pointer while the test keeps the ownership. Once the timer has
        // fired that pointer is dangling, so the importer has to end without using it.
        zo_CInternetIdleImporter importer(nullptr, zan_CUrl(zan_CString(mServer.Url(path))), &mDocument,
                                          collection.get(), false);
        EXPECT_EQ(importer.RunToCompletion(), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        // Shows that the timer did fire; otherwise the import might have ended for another reason.
        EXPECT_EQ(collection, nullptr);
        EXPECT_FALSE(importer.HasImported());
        EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    }
}

TEST_F(UrlImportTest, AStepMovesAtMostOneChunk) {
    std::string body;
    for (int line = 0; body.size() < 10000; ++line)
        body += std::to_string(line) + "\r\n";
    mServer.Answer("/long", {200, "", body});
    zan_CDequeSink sink;
    zan_CInternetDownloadTask task(nullptr, zan_CUrl(zan_CString(mServer.Url("/long"))), &sink);
    std::size_t written = 0;
    while (task.IsPending()) {
        task.Step();
        // The limit applies to the growth since the last look and not to the total. As written
        // starts at 0, bytes written during construction would count towards the first step.
        EXPECT_LE(sink.GetBytes().size() - written, 4096u);
        written = sink.GetBytes().size();
    }
    EXPECT_EQ(task.GetState(), 0);
    EXPECT_EQ(std::string(sink.GetBytes().begin(), sink.GetBytes().end()), body);
}

TEST_F(UrlImportTest, AnEmptyBodyEndsWithResultZeroAndNothingWritten) {
    zan_CDequeSink sink;
    zan_CInternetDownloadTask task(nullptr, zan_CUrl(zan_CString(mServer.Url("/empty"))), &sink);
    ASSERT_TRUE(task.IsPending());
    int steps = 0;
    // The limit of 100 turns a task that never finishes into a failed check instead of a hanging
    // test.
    while (task.IsPending() && steps < 100) {
        task.Step();
        ++steps;
    }
    EXPECT_EQ(task.GetState(), 0);
    // Even a body without bytes takes exactly two steps; the task is still pending after the
    // constructor and after the first step.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(sink.GetBytes().empty());
    // A further step after the end must be harmless and leave the result as it is.
    task.Step();
    EXPECT_EQ(task.GetState(), 0);

    // An unreachable host: the task has its result straight after construction.
    zan_CInternetDownloadTask refused(nullptr, zan_CUrl(zan_CString("http://127.0.0.1:1/")), &sink);
    EXPECT_EQ(refused.GetState(), zan_CInternetDownloadTask::kNotOpened);
    // Running a task that has already failed returns the stored result at once. The single alert
    // counted below covers the constructor and this call together, so the failure is not reported
    // twice.
    EXPECT_EQ(refused.RunToCompletion(), zan_CInternetDownloadTask::kNotOpened);
    EXPECT_EQ(mAlerts.size(), 1u);
}

TEST_F(UrlImportTest, ShortcutFilesGiveTheirLocationOrSayWhatIsWrong) {
    const std::string location = mServer.Url("/data/heights.txt");
    struct SCase {
        std::string mName;
        std::string mText;
        bool mRead;
        std::string mMessage;
    };
    const std::string long2046 = "http://127.0.0.1/" + std::string(2046 - 17, 'a');
    const std::string long2047 = long2046 + "b";
    // The accepted rows show that the case of the section, the key and the file extension does not
    // matter, nor do blanks around the equals sign or the kind of line end. A URL key under
    // another section does not count.
    const std::vector<SCase> cases = {
        {"a.url", "[InternetShortcut]\r\nURL=" + location + "\r\n", true, ""},
        {"b.URL", "[internetshortcut]\nurl = " + location + "\n", true, ""},
        {"c.url", "[InternetShortcut]\r\nURL=\r\n", false, "No URL found in c.url"},
        {"d.url", "[Other]\r\nURL=" + location + "\r\n", false, "No URL found in d.url"},
        {"e.url", "[InternetShortcut]\r\nURL=" + long2046 + "\r\n", true, ""},
        {"f.url", "[InternetShortcut]\r\nURL=" + long2047 + "\r\n", false, "The URL contained in f.url is too long"},
    };
    for (const SCase& test : cases) {
        // Both are new in each pass, so a message or location left by an earlier file cannot
        // satisfy the checks.
        zan_CUrl url;
        zan_CString message;
        EXPECT_EQ(zo_ReadUrlFromShortcutFile(zan_CFileSpec(File(test.mName, test.mText).c_str()), url, &message),
                  test.mRead)
            << test.mName;
        EXPECT_EQ(message.ToStdString(), test.mMessage);
    }
    // A FIFO is not waited on for a writer (one is let in after five seconds so that a wait ends).
    const std::string fifo = (mFolder / "g.url").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Shared between the two threads without a lock, hence atomic.
    std::atomic<bool> read{false};
    std::thread writer([&] {
        // 500 waits of 10 ms make the five seconds. The loop ends early as soon as the read has
        // returned.
        for (int tick = 0; tick < 500 && !read; ++tick)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!read) {
            // Opening the write end releases a reader blocked in its open, and closing it at once
            // gives that reader the end of the file. O_NONBLOCK keeps this thread from blocking in
            // turn, since without a reader the open simply fails.
            ADD_FAILURE() << "reading the FIFO waited for a writer";
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        }
    });
    zan_CUrl url;
    zan_CString message;
    // EXPECT and not ASSERT: leaving the test here would destroy a thread that has not been
    // joined, which ends the whole program.
    EXPECT_FALSE(zo_ReadUrlFromShortcutFile(zan_CFileSpec(fifo.c_str()), url, &message));
    // Must come before the join, or the writer would sit out its five seconds and report a
    // failure.
    read = true;
    writer.join();
    EXPECT_EQ(message.ToStdString(), "No URL found in g.url");

    // Dropped on a collection: the location is imported; a shortcut without one alerts.
    zo_CCollectionComponent& component = NewCollection();
    // Uses the files a.url and c.url that the loop above has written to the test's folder.
    ASSERT_TRUE(zo_ImportUrlShortcutIntoCollection(nullptr, zan_CFileSpec((mFolder / "a.url").string().c_str()),
                                                   &component, *component.GetCollectionContent(), false));
    EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 2);
    EXPECT_FALSE(zo_ImportUrlShortcutIntoCollection(nullptr, zan_CFileSpec((mFolder / "c.url").string().c_str()),
                                                    &component, *component.GetCollectionContent(), false));
    // Compares the whole list, so it also shows that the good shortcut raised no alert.
    EXPECT_EQ(mAlerts, std::vector<std::string>{"No URL found in c.url"});
}

TEST_F(UrlImportTest, ThePromptOffersTheLastLocationAndAsksAgainAfterABadOne) {
    std::vector<std::string> shown;
    std::vector<std::string> answers = {"http://exa mple.org:99999/", mServer.Url("/data/heights.txt")};
    // The prompt blocks inside its own event loop, so the answers have to come from a timer that
    // keeps firing there. Every 10 ms it looks for an open dialog with an edit field, and other
    // windows are left alone.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        auto* edit = modal != nullptr ? modal->findChild<QLineEdit*>() : nullptr;
        if (dialog == nullptr || edit == nullptr)
            return;
        // Noted before the field is overwritten, as this is the text the prompt offered.
        shown.push_back(edit->text().toStdString());
        // When the answers are used up the dialog is cancelled. The last prompt of this test
        // relies on that to return false.
        if (answers.empty()) {
            dialog->reject();
            return;
        }
        edit->setText(QString::fromStdString(answers.front()));
        answers.erase(answers.begin());
        dialog->accept();
    });
    timer->start(10);
    zan_CUrl url;
    ASSERT_TRUE(zo_PromptForUrl(nullptr, url, true));
    EXPECT_EQ(url.GetText().ToStdString(), mServer.Url("/data/heights.txt"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "http://");
    // After the alert the prompt shows the bad text again for correction, not the last good
    // location.
    EXPECT_EQ(shown[1], "http://exa mple.org:99999/");
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mAlerts[0].substr(0, 17), "Badly formed URL.");

    zo_CCollectionComponent& component = NewCollection();
    // The import makes this location the last one, which the next prompt then offers.
    ASSERT_TRUE(Import(component, url.GetText().ToStdString()));
    zan_CUrl next;
    EXPECT_FALSE(zo_PromptForUrl(nullptr, next, true));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], mServer.Url("/data/heights.txt"));
    // The timer has no parent, and its callback refers to local variables of this test, so it must
    // not outlive them.
    delete timer;
}

} // namespace

TEST_F(UrlImportTest, AnHtmlPageImportedAgainReplacesOrAppendsAsTheFlagSays) {
    // A page's parser keeps the results of its best block: the flag must reach the import all the same.
    mServer.Answer("/cars.html", {200, "",
                                  "<html><body><h1>Cars</h1><table><tr><th>make</th><th>mpg</th></tr>"
                                  "<tr><td>Fiat</td><td>30</td></tr><tr><td>Ford</td><td>32</td></tr>"
                                  "</table></body></html>"});
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    zo_CCollection& collection = content.GetCollection();
    ASSERT_TRUE(Import(component, mServer.Url("/cars.html")));
    // The row of th cells gives the attribute names and is not a case, so the table yields two
    // cases.
    ASSERT_EQ(origintest::Rows(collection), (Table{{"Fiat", "30"}, {"Ford", "32"}}));
    auto* origin = dynamic_cast<zo_CInternetImportOrigin*>(&content.GetOrigin());
    ASSERT_NE(origin, nullptr);
    // The import above passed iReplace false, but the new origin replaces by default; the first
    // Run below depends on that.
    ASSERT_TRUE(origin->GetReplaceCases());
    origin->Run(nullptr, &component);
    // Replacing with the same page gives the same two rows, so a run that wrongly appended would
    // show four here.
    EXPECT_EQ(origintest::Rows(collection), (Table{{"Fiat", "30"}, {"Ford", "32"}})) << "replaced";
    origin->SetReplaceCases(false);
    origin->Run(nullptr, &component);
    EXPECT_EQ(collection.GetCaseCount(), 4) << "appended";
}
