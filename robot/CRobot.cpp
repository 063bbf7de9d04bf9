// CRobot: drives the program with seeded random real events and watches it for faults.
#include "CRobot.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

/// How long a program without windows is given to end, as one that quits does, and how often it is asked.
constexpr int kQuitWaitMs = 10000;
constexpr int kQuitPollMs = 50;
// How long a program seen with no main window gets to end by itself or show one again.
constexpr double kNoWindowWaitSeconds = 60.0;
// A ping answered this late is reported in verbose runs: a slow step that is not yet a hang.
constexpr long long kSlowAnswerMs = 300;

double PrivSecondsSince(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

std::string PrivReadFile(const std::string& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs a command line; its exit status, or -1 when it did not end normally.
int PrivSystem(const std::string& iCommand) {
    const int status = std::system(iCommand.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string PrivQuote(const std::string& iText) {
    std::string quoted = "'";
    for (const char c : iText)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// The stack of the process's main thread as gdb gives it, through the file.
std::string PrivMainThreadStack(int iPid, const std::string& iFile) {
    (void)PrivSystem("gdb -p " + std::to_string(iPid) + " -batch -ex 'thread apply 1 bt 40' > " +
                     PrivQuote(iFile) + " 2>&1");
    return PrivReadFile(iFile);
}

/// Saves a picture of the window into the file, as ImageMagick's import takes it.
void PrivPicture(unsigned long iWindow, const std::string& iFile) {
    (void)PrivSystem("import -window " + std::to_string(iWindow) + " " + PrivQuote(iFile) +
                     " > /dev/null 2>&1");
}

/// The line of the output that holds the marker, without addresses and thread numbers.
std::string PrivLineWith(const std::string& iOutput, const std::string& iMarker) {
    const std::size_t at = iOutput.find(iMarker);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = iOutput.rfind('\n', at) == std::string::npos ? 0 : iOutput.rfind('\n', at) + 1;
    const std::size_t end = iOutput.find('\n', at);
    return iOutput.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

/// The sanitizer's report: from its first line, at most 200 lines.
std::string PrivReportFrom(const std::string& iOutput, std::size_t iAt) {
    const std::size_t begin =
        iOutput.rfind('\n', iAt) == std::string::npos ? 0 : iOutput.rfind('\n', iAt) + 1;
    std::size_t end = begin;
    for (int lines = 0; lines < 200 && end != std::string::npos; ++lines)
        end = iOutput.find('\n', end + 1);
    return iOutput.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::size_t PrivFirstDifference(const std::string& iOne, const std::string& iOther) {
    std::size_t at = 0;
    while (at < iOne.size() && at < iOther.size() && iOne[at] == iOther[at])
        ++at;
    return at;
}

/// The class code of the record level the first differing byte lies in, as far as the bytes tell: the
/// nearest four letters before it that stand alone (no letter before them), so that a shrink keeps to
/// the same fault.
std::string PrivLevelOfFirstDifference(const std::string& iOne, const std::string& iOther) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const std::size_t first = PrivFirstDifference(iOne, iOther);
    for (std::size_t at = std::min(first, iOne.size()); at-- > 0;) {
        if (at + 4 > iOne.size() || at + 4 > first)
            continue;
        if (letter(iOne[at]) && letter(iOne[at + 1]) && letter(iOne[at + 2]) && letter(iOne[at + 3]) &&
            (at == 0 || !letter(iOne[at - 1])) && (at + 4 == iOne.size() || !letter(iOne[at + 4])))
            return iOne.substr(at, 4);
    }
    return {};
}

const char* const kKeys[] = {"Delete", "BackSpace", "Return", "Escape", "Tab", "Left",
                             "Right",  "Up",        "Down",   "Home",   "End", "Page_Down"};
const char* const kControlKeys[] = {"z", "r", "x", "c", "v", "a", "i", "e",
                                    "t", "g", "u", "l", "y", "h", "f"};
const char* const kTexts[] = {"3.5", "-12", "0", "1e6", "42", "abc", "x", "mean(mpg)", "a b", "2/0", "-"};

} // namespace

CRobot::CRobot(SRobotSetup iSetup) : mSetup(std::move(iSetup)) {}

CRobot::~CRobot() {
    if (mDocumentWatch >= 0)
        ::close(mDocumentWatch);
}

void CRobot::KeepOutput(const std::string& iPath) const {
    std::error_code error;
    std::filesystem::copy_file(mChild.GetOutputPath(), iPath,
                               std::filesystem::copy_options::overwrite_existing, error);
}

void CRobot::KeepSavedPair(const std::string& iPath) const {
    for (const char* name : {"saved.vlt", "saved-1.vlt"}) {
        const std::string from = mSetup.mWorkFolder + "/" + name;
        std::error_code error;
        if (std::filesystem::exists(from, error))
            std::filesystem::copy_file(from, iPath + "." + name,
                                       std::filesystem::copy_options::overwrite_existing, error);
    }
}

void CRobot::PrivRobotError(const std::string& iWhat) {
    ++mRobotErrors;
    // Every event so far, to replay the run up to the error.
    const std::string script =
        mSetup.mWorkFolder + "/robot-error-" + std::to_string(mRobotErrors) + ".events";
    const std::string summary = iWhat.substr(0, iWhat.find('\n'));
    const std::string kept = CRobotEvent::WriteScript(script, mEvents, "robot error: " + summary)
                                 ? "every event so far: " + script
                                 : "the events could not be kept";
    std::fprintf(stderr, "robot error: %s\n  (%s)\n", iWhat.c_str(), kept.c_str());
}

std::string CRobot::PrivSeen(const std::vector<SRobotWindow>& iWindows, std::size_t iFirst,
                             std::size_t iLast) const {
    std::string seen;
    for (const SRobotWindow& window : iWindows)
        seen += "\n  window \"" + window.mTitle + "\" " + std::to_string(window.mWidth) + "x" +
                std::to_string(window.mHeight) + (window.mPopup ? " pop-up" : "");
    // A run of waits (the robot waiting for a main window) is one line with its count.
    const std::size_t last = std::min(iLast, mEvents.size());
    for (std::size_t i = iFirst; i < last;) {
        std::size_t same = 1;
        if (mEvents[i].mKind == CRobotEvent::EKind::kWait)
            while (i + same < last && mEvents[i + same].mKind == CRobotEvent::EKind::kWait &&
                   mEvents[i + same].mAmount == mEvents[i].mAmount)
                ++same;
        seen += "\n  event " + mEvents[i].ToLine() + (same > 1 ? " (" + std::to_string(same) + " times)" : "");
        i += same;
    }
    return seen;
}

std::size_t CRobot::PrivFirstOfLastActions(std::size_t iCount) const {
    std::size_t first = mEvents.size();
    for (std::size_t actions = 0; first > 0 && actions < iCount;)
        if (mEvents[--first].mKind != CRobotEvent::EKind::kWait)
            ++actions;
    return first;
}

bool CRobot::Prepare() {
    if (!mDisplay.IsReady()) {
        std::fprintf(stderr, "robot error: no X display with XTEST (run through run-on-display.sh)\n");
        return false;
    }
    std::filesystem::create_directories(mSetup.mWorkFolder + "/program");
    mStartDocument = mSetup.mWorkFolder + "/start.vlt";
    mDocument = mSetup.mWorkFolder + "/program/robot.vlt";
    // The made document, opened and saved as the program saves what it opened: the start's own bytes.
    const std::string made = mSetup.mWorkFolder + "/start-made.vlt";
    const std::string command = "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                                PrivQuote(mSetup.mDocumentTool) + " make " + PrivQuote(mSetup.mData) + " " +
                                PrivQuote(made) + " > " + PrivQuote(mSetup.mWorkFolder + "/start.log") +
                                " 2>&1";
    if (PrivSystem(command) != 0 || PrivRoundTrip(made, mStartDocument).IsFound()) {
        std::fprintf(stderr,
                     "robot error: the start document was not made (see %s/start.log and check.log)\n",
                     mSetup.mWorkFolder.c_str());
        return false;
    }
    mStartBytes = PrivReadFile(mStartDocument);
    if (!PrivDescribe(mStartDocument, mSetup.mWorkFolder + "/start.txt")) {
        std::fprintf(stderr, "robot error: the start document can't be described (see %s/check.log)\n",
                     mSetup.mWorkFolder.c_str());
        return false;
    }
    mStartText = PrivReadFile(mSetup.mWorkFolder + "/start.txt");
    return true;
}

bool CRobot::PrivDescribe(const std::string& iDocument, const std::string& iText) {
    return PrivSystem("QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 120 " +
                      PrivQuote(mSetup.mDocumentTool) + " describe " + PrivQuote(iDocument) + " " +
                      PrivQuote(iText) + " > " + PrivQuote(mSetup.mWorkFolder + "/check.log") + " 2>&1") == 0;
}

std::string CRobot::PrivCloseOtherWindows(std::vector<SRobotWindow>& oWindows, int& oMain) {
    oWindows = PrivWindows(oMain);
    // Escape to the active one, then each asked to close, topmost first (a modal dialog under a window kept
    // above keeps that one from closing). A pop-up (a tool tip, a menu) is no window of its own.
    const auto others = [&] {
        std::string titles;
        for (const SRobotWindow& window : oWindows)
            if (static_cast<int>(&window - oWindows.data()) != oMain && !window.mPopup)
                titles += " \"" + window.mTitle + "\"";
        return titles;
    };
    for (int round = 0; round < 6 && oMain >= 0 && !others().empty(); ++round) {
        const std::uint64_t mainId = oWindows[static_cast<std::size_t>(oMain)].mId;
        mDisplay.Key("Escape", 0);
        mDisplay.Ping(mainId, mSetup.mPingLimitMs);
        if (round > 0) {
            oWindows = PrivWindows(oMain);
            for (std::size_t i = oWindows.size(); i-- > 0;)
                if (!oWindows[i].mPopup && oWindows[i].mId != mainId)
                    mDisplay.RequestClose(oWindows[i].mId);
            mDisplay.Ping(mainId, mSetup.mPingLimitMs);
        }
        oWindows = PrivWindows(oMain);
    }
    return oMain >= 0 ? others() : std::string();
}

SRobotFinding CRobot::PrivUndoCheck() {
    SRobotFinding finding;
    int main = -1;
    std::vector<SRobotWindow> windows;
    const std::string staying = PrivCloseOtherWindows(windows, main);
    if (main < 0) {
        std::printf("robot: no undo check: no main window\n");
        return finding;
    }
    if (!staying.empty()) {
        PrivRobotError("no undo check: windows stay open:" + staying);
        return finding;
    }
    // Taken before the check's own saves and readings of the file.
    PrivNoteDocumentReads();
    const bool reread = mDocumentReread;
    const std::uint64_t window = windows[static_cast<std::size_t>(main)].mId;
    mDisplay.Activate(window);
    // An edit in progress ends first, so that Ctrl+Z goes to the document's history.
    mDisplay.Key("Escape", 0);
    mDisplay.Key("Escape", 0);
    // Ctrl+S to the active document window; whether that rewrote the start document's file.
    const auto saveWrites = [&] {
        std::error_code error;
        const auto before = std::filesystem::last_write_time(mDocument, error);
        mDisplay.Activate(window);
        mDisplay.Key("s", 2);
        mDisplay.Ping(window, mSetup.mPingLimitMs);
        const auto after = std::filesystem::last_write_time(mDocument, error);
        return !error && after != before;
    };
    // A document made by the events (File > New) may be the active one: its save asks for a name; another
    // one may save to a file of its own. Ctrl+Tab goes on to the next document window until a save asks
    // nothing and rewrites the start document's file. None does when that document was closed.
    for (int turn = 0;; ++turn) {
        const bool written = saveWrites();
        windows = PrivWindows(main);
        const bool asked =
            main < 0 || std::any_of(windows.begin(), windows.end(), [&](const SRobotWindow& iOther) {
                return !iOther.mPopup && iOther.mId != window;
            });
        if (!asked && written)
            break;
        if (turn == 8 || (asked && !PrivCloseOtherWindows(windows, main).empty()) || main < 0) {
            std::printf("robot: no undo check: no document window saves to the start document's file "
                        "without asking\n");
            return PrivQuickCheck();
        }
        mDisplay.Activate(window);
        mDisplay.Key("Tab", 2);
        mDisplay.Ping(window, mSetup.mPingLimitMs);
    }
    // Undo in steps of 40, saving after each, until a save has the bytes of the one before.
    std::string before;
    const auto start = Clock::now();
    int undos = 0;
    bool done = false;
    while (!done && PrivSecondsSince(start) < 240) {
        for (int i = 0; i < 40; ++i)
            mDisplay.Key("z", 2);
        undos += 40;
        mDisplay.Ping(window, mSetup.mPingLimitMs);
        finding = PrivFullCheck();
        if (finding.IsFound() || !mChild.IsRunning())
            return finding;
        // Undoing may show a window again (an inspector, a component's own window): it goes, as before,
        // and a save while one was there is not counted.
        bool saved = false;
        for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
            const std::string opened = PrivCloseOtherWindows(windows, main);
            if (main < 0 || !opened.empty() || windows[static_cast<std::size_t>(main)].mId != window) {
                std::printf("robot: no undo check: a window opened while undoing stays:%s\n", opened.c_str());
                return PrivQuickCheck();
            }
            const bool written = saveWrites();
            windows = PrivWindows(main);
            saved =
                main >= 0 && std::none_of(windows.begin(), windows.end(), [&](const SRobotWindow& iOther) {
                    return !iOther.mPopup && iOther.mId != window;
                });
            if (saved && !written) {
                std::printf(
                    "robot: no undo check: a save while undoing did not rewrite the document's file\n");
                return PrivQuickCheck();
            }
        }
        if (!saved) {
            std::string titles;
            for (const SRobotWindow& other : windows)
                if (!other.mPopup && other.mId != window)
                    titles += " \"" + other.mTitle + "\"";
            std::printf("robot: no undo check: a window opens at every save:%s\n", titles.c_str());
            return PrivQuickCheck();
        }
        const std::string now = PrivReadFile(mDocument);
        done = now == before;
        before = now;
    }
    if (!done) {
        // A document halfway back is no start document.
        std::printf("robot: no undo check: the history did not end within 240 s (%d undos)\n", undos);
        return PrivQuickCheck();
    }
    const std::string text = mSetup.mWorkFolder + "/undone.txt";
    const std::string undone = mSetup.mWorkFolder + "/undone.vlt";
    std::error_code error;
    std::filesystem::copy_file(mDocument, undone, std::filesystem::copy_options::overwrite_existing, error);
    if (!PrivDescribe(undone, text)) {
        finding = PrivRoundTrip(undone, mSetup.mWorkFolder + "/saved-1.vlt");
        if (!finding.IsFound())
            PrivRobotError("the undone document can't be described");
        return finding;
    }
    // Against the description kept, not its file, which the program's file dialog can reach and delete.
    const bool same = PrivReadFile(text) == mStartText;
    if (!same && reread) {
        // The document opened again from its file, or a collection reverted to it (which forgets the
        // history): the history no longer goes back to the start.
        std::printf("robot: undo check after %d undos: differs from the start, not counted: the program read "
                    "the document's file again\n",
                    undos);
        std::fflush(stdout);
        return finding;
    }
    if (!same) {
        std::ofstream(mSetup.mWorkFolder + "/start.txt", std::ios::binary | std::ios::trunc) << mStartText;
        finding.mKind = "undo";
        finding.mKey = "undone to the start, the document differs from the start";
        finding.mReport = "after " + std::to_string(undos) + " undos the document (" + undone +
                          ") holds other things than the start document: compare " + text + " with " +
                          mSetup.mWorkFolder + "/start.txt";
    }
    std::printf("robot: undo check after %d undos: %s\n", undos, finding.IsFound() ? "differs" : "fine");
    std::fflush(stdout);
    return finding;
}

bool CRobot::PrivStartProgram() {
    mDisplay.ReleaseAll();
    std::error_code error;
    std::filesystem::remove_all(mSetup.mWorkFolder + "/program", error);
    std::filesystem::create_directories(mSetup.mWorkFolder + "/program");
    // From the bytes kept, not the file: a save through the program's file dialog can reach the work folder
    // and write over the start document, which every later start and undo check would then take as the start.
    if (PrivReadFile(mStartDocument) != mStartBytes) {
        std::printf("robot: the start document was written over (a save through a dialog); it is put back\n");
        std::ofstream(mStartDocument, std::ios::binary | std::ios::trunc) << mStartBytes;
    }
    std::ofstream(mDocument, std::ios::binary | std::ios::trunc) << mStartBytes;
    mPreferencesShown = false;
    if (!mChild.Start(mSetup.mProgram, mDocument, mSetup.mWorkFolder + "/program"))
        return false;
    mDrawn.clear();
    mSinceDrawn = 1000;
    mDialogEvents = 0;
    PrivWatchDocument();
    PrivKeepWindowManager();
    const auto start = Clock::now();
    while (PrivSecondsSince(start) < 60) {
        if (!mChild.IsRunning())
            return false;
        int main = -1;
        const auto windows = PrivWindows(main);
        if (main >= 0 && mDisplay.Ping(windows[static_cast<std::size_t>(main)].mId, 2000)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // The program's own opening of the document is no reading again.
            (void)PrivTakeDocumentReads();
            mDocumentReread = false;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void CRobot::PrivKeepWindowManager() {
    // The window manager's root menu has an Exit item that random clicks can reach; without a manager no
    // window of the program is found.
    if (mDisplay.HasWindowManager())
        return;
    PrivRobotError("the window manager went; starting it again");
    if (!mDisplay.StartWindowManager())
        PrivRobotError("no window manager came");
    mDisplay.TakeErrors();
}

void CRobot::PrivWatchDocument() {
    if (mDocumentWatch >= 0)
        ::close(mDocumentWatch);
    mDocumentWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const std::string folder = std::filesystem::path(mDocument).parent_path().string();
    if (mDocumentWatch >= 0 && inotify_add_watch(mDocumentWatch, folder.c_str(), IN_CLOSE_NOWRITE) < 0) {
        ::close(mDocumentWatch);
        mDocumentWatch = -1;
    }
    if (mDocumentWatch < 0)
        PrivRobotError("the document's folder can't be watched; reading it again goes unseen");
    mDocumentReread = false;
}

bool CRobot::PrivTakeDocumentReads() {
    if (mDocumentWatch < 0)
        return false;
    const std::string name = std::filesystem::path(mDocument).filename().string();
    bool read = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(mDocumentWatch, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // The name is padded with zero bytes; the folder's own events have none.
            if (event->len > 0 && name == event->name)
                read = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return read;
}

void CRobot::PrivStopProgram() {
    mChild.Kill();
    mDisplay.TakeErrors();
}

std::vector<SRobotWindow> CRobot::PrivWindows(int& oMain) {
    std::vector<SRobotWindow> windows = mDisplay.WindowsOf(mChild.GetPid());
    oMain = -1;
    long largest = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i].mPopup && windows[i].mTitle == "Veltra Preferences")
            mPreferencesShown = true;
        const long area = static_cast<long>(windows[i].mWidth) * windows[i].mHeight;
        if (!windows[i].mPopup && area > largest && windows[i].mTitle.find("Veltra") != std::string::npos) {
            largest = area;
            oMain = static_cast<int>(i);
        }
    }
    return windows;
}

/// A report line without what changes from run to run: process numbers and addresses.
static std::string PrivWithoutAddresses(const std::string& iLine) {
    std::string line;
    for (std::size_t i = 0; i < iLine.size(); ++i) {
        if (iLine.compare(i, 2, "==") == 0 && iLine.find("==", i + 2) != std::string::npos &&
            iLine.find("==", i + 2) - i < 12) {
            i = iLine.find("==", i + 2) + 1;
            continue;
        }
        if (iLine.compare(i, 2, "0x") == 0) {
            line += "0x";
            i += 2;
            while (i < iLine.size() && std::isxdigit(static_cast<unsigned char>(iLine[i])) != 0)
                ++i;
            --i;
            continue;
        }
        line += iLine[i];
    }
    return line;
}

SRobotFinding CRobot::PrivFromOutput(const std::string& iOutput) {
    SRobotFinding finding;
    const char* const markers[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                   "runtime error:", "Assertion Failure", "AddressSanitizer:DEADLYSIGNAL"};
    for (const char* marker : markers) {
        const std::size_t at = iOutput.find(marker);
        if (at == std::string::npos)
            continue;
        finding.mKind = "sanitizer";
        if (mChild.IsRunning() && &iOutput != &mLastOutput) {
            // The sanitizer is still writing its report: it ends the program when it has done.
            const auto start = Clock::now();
            while (mChild.IsRunning() && PrivSecondsSince(start) < 20)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            mLastOutput = mChild.ReadOutput();
            return PrivFromOutput(mLastOutput);
        }
        finding.mReport = PrivReportFrom(iOutput, at);
        const std::string summary = PrivLineWith(iOutput, "SUMMARY:");
        finding.mKey = PrivWithoutAddresses(!summary.empty() ? summary : PrivLineWith(iOutput, marker));
        if (std::string(marker) == "runtime error:") {
            const std::string line = PrivLineWith(iOutput, marker);
            finding.mKey = line.substr(0, line.find("runtime error:")) + "runtime error";
        }
        return finding;
    }
    return finding;
}

void CRobot::PrivNoteDocumentReads() {
    if (!PrivTakeDocumentReads())
        return;
    // A file dialog reads the files it lists: a reading while another window is open does not count.
    int main = -1;
    const auto windows = PrivWindows(main);
    const bool counted =
        main >= 0 && std::none_of(windows.begin(), windows.end(), [&](const SRobotWindow& iOther) {
            return !iOther.mPopup && &iOther != &windows[static_cast<std::size_t>(main)];
        });
    mDocumentReread |= counted;
    if (mSetup.mVerbose)
        std::printf("robot: the program read the document's file%s\n",
                    counted ? "" : " (another window open)");
}

SRobotFinding CRobot::PrivQuickCheck() {
    SRobotFinding finding;
    PrivNoteDocumentReads();
    if (!mChild.IsRunning()) {
        const std::string output = mChild.ReadOutput();
        finding = PrivFromOutput(output);
        if (finding.IsFound())
            return finding;
        if (mChild.EndedBadly()) {
            finding.mKind = "crash";
            finding.mKey = mChild.GetEnd();
            finding.mReport = "the program ended: " + mChild.GetEnd() + "\n" +
                              output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
            return finding;
        }
        // The program quit as asked (File > Exit, the main window closed): it starts again.
        ++mRestarts;
        if (mSetup.mVerbose)
            std::printf("the program quit (%s); starting it again\n", mChild.GetEnd().c_str());
        if (!PrivStartProgram())
            PrivRobotError("the program did not start again");
        return finding;
    }
    int main = -1;
    for (const SRobotWindow& window : PrivWindows(main)) {
        if (window.mTitle.find("Assertion Failure") != std::string::npos) {
            finding.mKind = "assertion";
            finding.mKey = "Assertion Failure";
            const std::string picture = mSetup.mWorkFolder + "/assertion.png";
            PrivPicture(window.mId, picture);
            finding.mReport = "an \"Assertion Failure\" box; its picture: " + picture;
            return finding;
        }
    }
    return PrivFromOutput(mChild.ReadOutput());
}

SRobotFinding CRobot::PrivFullCheck() {
    SRobotFinding finding = PrivQuickCheck();
    if (finding.IsFound() || !mChild.IsRunning())
        return finding;
    PrivKeepWindowManager();
    int main = -1;
    auto windows = PrivWindows(main);
    // A program that quits closes its windows before it ends; its end (as it ended) is what counts.
    for (int waited = 0; main < 0 && windows.empty() && waited < kQuitWaitMs && mChild.IsRunning();
         waited += kQuitPollMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kQuitPollMs));
        windows = PrivWindows(main);
    }
    if (!mChild.IsRunning())
        return PrivQuickCheck();
    // A program without its main window may still be ending (the sanitizers check for leaks at its exit),
    // or get the window back: it gets a while more for either.
    const auto since = Clock::now();
    while (main < 0 && mChild.IsRunning() && PrivSecondsSince(since) < kNoWindowWaitSeconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kQuitPollMs * 4));
        windows = PrivWindows(main);
    }
    if (!mChild.IsRunning()) {
        std::printf("robot: the program ended (%s) %.0f s after it was seen with no main window\n",
                    mChild.GetEnd().c_str(), PrivSecondsSince(since));
        return PrivQuickCheck();
    }
    if (main < 0) {
        const std::string output = mChild.ReadOutput();
        finding = PrivFromOutput(output);
        if (finding.IsFound())
            return finding;
        // The robot can't drive a program without its main window: it starts it again, and tells the windows
        // it found, the events that came last, back to the last actions before it began to wait, and the end
        // of the program's output.
        constexpr std::size_t kLastActions = 12;
        constexpr std::size_t kOutputEnd = 1500;
        std::string unmanaged;
        for (const std::string& line : mDisplay.UnmanagedWindowsOf(mChild.GetPid()))
            unmanaged += "\n  unmanaged window " + line;
        PrivRobotError("no main window of the program to ping; starting it again" +
                       PrivSeen(windows, PrivFirstOfLastActions(kLastActions), mEvents.size()) + unmanaged +
                       "\n  the end of its output:\n" +
                       output.substr(output.size() > kOutputEnd ? output.size() - kOutputEnd : 0) +
                       // Where its main thread waits: a loop that shows nothing, or a window that went.
                       "\n  its main thread:\n" +
                       PrivMainThreadStack(mChild.GetPid(), mSetup.mWorkFolder + "/no-window.txt"));
        CRobotEvent restart;
        restart.mKind = CRobotEvent::EKind::kRestart;
        mEvents.push_back(restart);
        PrivSend(restart);
        ++mRestarts;
        return finding;
    }
    const Clock::time_point pinged = Clock::now();
    const bool answered = mDisplay.Ping(windows[static_cast<std::size_t>(main)].mId, mSetup.mPingLimitMs);
    if (mSetup.mVerbose) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pinged).count();
        if (waited >= kSlowAnswerMs)
            std::printf("robot: the ping after event %zu was answered in %lld ms\n", mEvents.size(),
                        static_cast<long long>(waited));
    }
    if (!answered) {
        finding = PrivQuickCheck();
        if (finding.IsFound() || !mChild.IsRunning())
            return finding;
        // One answer lost is the robot's doubt, not yet the program's hang.
        if (mDisplay.Ping(windows[static_cast<std::size_t>(main)].mId, mSetup.mPingLimitMs)) {
            PrivRobotError("a ping went unanswered, the next was answered");
            return finding;
        }
        finding.mKind = "hang";
        finding.mKey = "no answer to a ping";
        finding.mReport =
            "the event loop did not answer within " + std::to_string(mSetup.mPingLimitMs) + " ms";
        finding.mReport += "\n" + PrivMainThreadStack(mChild.GetPid(), mSetup.mWorkFolder + "/hang.txt");
    }
    return finding;
}

SRobotFinding CRobot::PrivSaveCheck() {
    SRobotFinding finding;
    if (!mSaveWritten) {
        // The file is still the one opened or saved before: there is no save of this program to check.
        if (mSetup.mVerbose)
            std::printf("robot: the document was not saved again; no save check\n");
        return finding;
    }
    if (mPreferencesShown) {
        // Tables fitted under large fonts and those fitted before keep their sizes; a new run starts
        // without large fonts and fits them all again.
        if (mSetup.mVerbose)
            std::printf("robot: the preferences were open in this run of the program; no save check\n");
        return finding;
    }
    const std::string saved = mSetup.mWorkFolder + "/saved.vlt";
    std::error_code error;
    PrivNoteDocumentReads();
    std::filesystem::copy_file(mDocument, saved, std::filesystem::copy_options::overwrite_existing, error);
    // The robot's own reading of the file.
    (void)PrivTakeDocumentReads();
    if (error) {
        PrivRobotError("the saved document is not there to check (" + error.message() + ")");
        return finding;
    }
    // The program's save, reopened and saved: the same bytes.
    const std::string again = mSetup.mWorkFolder + "/saved-1.vlt";
    finding = PrivRoundTrip(saved, again);
    const std::string savedBytes = PrivReadFile(saved);
    const std::string againBytes = PrivReadFile(again);
    if (!finding.IsFound() && savedBytes != againBytes) {
        const std::string level = PrivLevelOfFirstDifference(savedBytes, againBytes);
        finding.mKind = "save";
        finding.mKey = "saved again differs" + (level.empty() ? std::string() : " in '" + level + "'");
        finding.mReport = "the program's save " + saved + ", reopened and saved as " + again +
                          ", has other bytes (first at byte " +
                          std::to_string(PrivFirstDifference(savedBytes, againBytes)) + ")";
    }
    return finding;
}

SRobotFinding CRobot::PrivRoundTrip(const std::string& iFrom, const std::string& iTo) {
    SRobotFinding finding;
    std::error_code error;
    std::filesystem::remove(iTo, error);
    const std::string log = mSetup.mWorkFolder + "/check.log";
    // On the program's display, so that texts measure as they do in the program (table heights are saved).
    const int status = PrivSystem("QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 timeout 120 " +
                                  PrivQuote(mSetup.mDocumentTool) + " check " + PrivQuote(iFrom) + " " +
                                  PrivQuote(iTo) + " > " + PrivQuote(log) + " 2>&1");
    if (status != 0) {
        const std::string output = PrivReadFile(log);
        finding = PrivFromOutput(output);
        finding.mKind = "save";
        if (finding.mKey.empty())
            finding.mKey = "a saved document does not reopen";
        finding.mReport = "the saved document " + iFrom + " does not reopen and save: status " +
                          std::to_string(status) + "\n" + output;
    }
    return finding;
}

void CRobot::PrivSend(const CRobotEvent& iEvent) {
    int main = -1;
    switch (iEvent.mKind) {
    case CRobotEvent::EKind::kMove:
        mDisplay.Move(iEvent.mX, iEvent.mY);
        break;
    case CRobotEvent::EKind::kClick:
        mDisplay.Click(iEvent.mX, iEvent.mY, iEvent.mAmount, iEvent.mModifiers);
        break;
    case CRobotEvent::EKind::kDoubleClick:
        mDisplay.DoubleClick(iEvent.mX, iEvent.mY);
        break;
    case CRobotEvent::EKind::kDrag:
        mDisplay.Drag(iEvent.mX, iEvent.mY, iEvent.mX2, iEvent.mY2, iEvent.mModifiers);
        break;
    case CRobotEvent::EKind::kWheel:
        mDisplay.Wheel(iEvent.mX, iEvent.mY, iEvent.mAmount);
        break;
    case CRobotEvent::EKind::kKey:
        if (!mDisplay.Key(iEvent.mText, iEvent.mModifiers))
            PrivRobotError("unknown key " + iEvent.mText);
        break;
    case CRobotEvent::EKind::kType:
        mDisplay.Type(iEvent.mText);
        break;
    case CRobotEvent::EKind::kResize: {
        const auto windows = PrivWindows(main);
        if (main >= 0)
            mDisplay.MoveResize(windows[static_cast<std::size_t>(main)].mId, iEvent.mX, iEvent.mY,
                                iEvent.mAmount, iEvent.mExtra);
        break;
    }
    case CRobotEvent::EKind::kClose: {
        // The other window that many places below the topmost one (counting round).
        const auto windows = PrivWindows(main);
        std::vector<unsigned long> others;
        for (std::size_t i = windows.size(); i-- > 0;)
            if (!windows[i].mPopup && static_cast<int>(i) != main)
                others.push_back(windows[i].mId);
        if (!others.empty())
            mDisplay.RequestClose(
                others[static_cast<std::size_t>(std::max(0, iEvent.mAmount)) % others.size()]);
        break;
    }
    case CRobotEvent::EKind::kSave: {
        const auto windows = PrivWindows(main);
        mSaveWritten = false;
        if (main >= 0) {
            std::error_code error;
            const auto before = std::filesystem::last_write_time(mDocument, error);
            // A click outside may have left another window active: Ctrl+S must reach the program.
            mDisplay.Activate(windows[static_cast<std::size_t>(main)].mId);
            mDisplay.Key("s", 2);
            mDisplay.Ping(windows[static_cast<std::size_t>(main)].mId, mSetup.mPingLimitMs);
            mSaveWritten = std::filesystem::last_write_time(mDocument, error) != before && !error;
        }
        break;
    }
    case CRobotEvent::EKind::kWait:
        std::this_thread::sleep_for(std::chrono::milliseconds(iEvent.mAmount));
        break;
    case CRobotEvent::EKind::kRestart:
        PrivStopProgram();
        if (!PrivStartProgram())
            PrivRobotError("the program did not start again");
        break;
    case CRobotEvent::EKind::kUndoAll:
        // The check that sends the undos and compares runs from the loop: it makes a finding.
        break;
    }
    const int errors = mDisplay.TakeErrors();
    if (errors > 0 && mSetup.mVerbose)
        std::printf("robot: %d X errors after \"%s\" (a window went)\n", errors, iEvent.ToLine().c_str());
}

CRobotEvent CRobot::PrivNext(std::mt19937_64& ioRandom) {
    auto below = [&](int iLimit) {
        return iLimit <= 0 ? 0 : static_cast<int>(ioRandom() % static_cast<unsigned>(iLimit));
    };
    auto chance = [&](int iPercent) { return below(100) < iPercent; };
    int main = -1;
    const std::vector<SRobotWindow> windows = PrivWindows(main);
    CRobotEvent event;
    if (main < 0) {
        event.mKind = CRobotEvent::EKind::kWait;
        event.mAmount = 100;
        return event;
    }
    const SRobotWindow& mainWindow = windows[static_cast<std::size_t>(main)];
    const SRobotWindow* popup = nullptr;
    std::vector<const SRobotWindow*> others;
    for (const SRobotWindow& window : windows) {
        if (window.mPopup)
            popup = &window;
        else if (&window != &mainWindow)
            others.push_back(&window);
    }
    // The topmost other window, and in turn those below it while one stays through many events: a window
    // kept above (an inspector) must not hide the modal dialog that keeps it from closing.
    const int otherIndex = others.empty() ? 0 : (mDialogEvents / 30) % static_cast<int>(others.size());
    const SRobotWindow* other = others.empty() ? nullptr : others[others.size() - 1 - otherIndex];
    auto inside = [&](const SRobotWindow& iWindow, int& oX, int& oY) {
        oX = iWindow.mX + 2 + below(std::max(1, iWindow.mWidth - 4));
        oY = iWindow.mY + 2 + below(std::max(1, iWindow.mHeight - 4));
    };
    if (popup != nullptr) {
        // A menu is open: an item of it, or away.
        if (chance(75)) {
            event.mKind = chance(70) ? CRobotEvent::EKind::kClick : CRobotEvent::EKind::kMove;
            inside(*popup, event.mX, event.mY);
            event.mAmount = 1;
        } else {
            event.mKind = CRobotEvent::EKind::kKey;
            event.mText = chance(70) ? "Escape" : (chance(50) ? "Down" : "Return");
        }
        return event;
    }
    const bool inOther = other != nullptr && chance(60);
    if (other != nullptr) {
        ++mDialogEvents;
        // A window that stays through many events is answered, then closed.
        if (mDialogEvents > 40 || chance(10)) {
            event.mKind = CRobotEvent::EKind::kKey;
            event.mText = chance(50) ? "Escape" : "Return";
            if (mDialogEvents % 30 > 20 || chance(30)) {
                event.mKind = CRobotEvent::EKind::kClose;
                event.mAmount = otherIndex;
            }
            if (mDialogEvents > 30 * static_cast<int>(others.size()) + 60) {
                std::string titles;
                for (const SRobotWindow* window : others)
                    titles += " \"" + window->mTitle + "\"";
                // The events before the windows stayed, the last ones, and a picture of the top one.
                constexpr std::size_t kBefore = 12;
                constexpr std::size_t kLast = 6;
                const std::size_t stayed =
                    mEvents.size() - std::min(mEvents.size(), static_cast<std::size_t>(mDialogEvents));
                const std::string picture = mSetup.mWorkFolder + "/staying.png";
                PrivPicture(others.back()->mId, picture);
                PrivRobotError(
                    "windows that do not go:" + titles + " (a picture: " + picture + ")" +
                    PrivSeen(windows, stayed - std::min(stayed, kBefore), stayed + 2) + "\n  ..." +
                    PrivSeen({}, mEvents.size() - std::min(mEvents.size(), kLast), mEvents.size()));
                mDialogEvents = 0;
            }
            return event;
        }
    } else {
        mDialogEvents = 0;
    }
    const SRobotWindow& target = inOther ? *other : mainWindow;
    if (!inOther && ++mSinceDrawn > 25) {
        mDrawn = mDisplay.DrawnPoints(mainWindow, 200, ioRandom());
        mSinceDrawn = 0;
    }
    auto point = [&](int& oX, int& oY) {
        if (!inOther && !mDrawn.empty() && chance(75)) {
            const auto& at = mDrawn[static_cast<std::size_t>(below(static_cast<int>(mDrawn.size())))];
            oX = at.first;
            oY = at.second;
        } else {
            inside(target, oX, oY);
        }
    };
    const int roll = below(100);
    if (roll < 20) {
        event.mKind = CRobotEvent::EKind::kClick;
        point(event.mX, event.mY);
        event.mAmount = chance(12) ? 3 : 1;
        event.mModifiers = chance(10) ? 1u : (chance(8) ? 2u : 0u);
    } else if (roll < 26) {
        event.mKind = CRobotEvent::EKind::kDoubleClick;
        point(event.mX, event.mY);
    } else if (roll < 37) {
        event.mKind = CRobotEvent::EKind::kDrag;
        point(event.mX, event.mY);
        point(event.mX2, event.mY2);
        event.mModifiers = chance(8) ? 1u : 0u;
    } else if (roll < 46) {
        event.mKind = CRobotEvent::EKind::kMove;
        point(event.mX, event.mY);
    } else if (roll < 50) {
        event.mKind = CRobotEvent::EKind::kWheel;
        point(event.mX, event.mY);
        event.mAmount = chance(50) ? -(1 + below(3)) : 1 + below(3);
    } else if (roll < 66) {
        event.mKind = CRobotEvent::EKind::kKey;
        event.mText = kKeys[below(static_cast<int>(std::size(kKeys)))];
        event.mModifiers = chance(10) ? 1u : 0u;
    } else if (roll < 76) {
        event.mKind = CRobotEvent::EKind::kKey;
        event.mText = kControlKeys[below(static_cast<int>(std::size(kControlKeys)))];
        event.mModifiers = 2;
    } else if (roll < 84) {
        event.mKind = CRobotEvent::EKind::kType;
        event.mText = kTexts[below(static_cast<int>(std::size(kTexts)))];
    } else if (roll < 96 && !inOther) {
        // The menu bar: its titles stand in the first row of the main window.
        event.mKind = CRobotEvent::EKind::kClick;
        event.mX = mainWindow.mX + 8 + below(420);
        event.mY = mainWindow.mY + 6 + below(12);
        event.mAmount = 1;
    } else if (roll < 98 && !inOther) {
        event.mKind = CRobotEvent::EKind::kResize;
        event.mAmount = 500 + below(mDisplay.ScreenWidth() - 520);
        event.mExtra = 400 + below(mDisplay.ScreenHeight() - 460);
        event.mX = below(mDisplay.ScreenWidth() - event.mAmount);
        event.mY = below(mDisplay.ScreenHeight() - event.mExtra - 30);
    } else if (other != nullptr) {
        event.mKind = CRobotEvent::EKind::kClose;
        event.mAmount = otherIndex;
    } else {
        event.mKind = CRobotEvent::EKind::kKey;
        event.mText = chance(50) ? "i" : "v";
        event.mModifiers = event.mText == "i" ? 2u : 4u;
    }
    return event;
}

SRobotFinding CRobot::PrivStartFinding() {
    // A sanitizer report while starting is the program's; a program that can't be run is the robot's.
    SRobotFinding finding = PrivFromOutput(mChild.ReadOutput());
    if (!finding.IsFound()) {
        PrivRobotError("the program did not start (" +
                       (mChild.GetEnd().empty() ? "no window" : mChild.GetEnd()) + ")");
        mStartFailed = true;
    }
    PrivStopProgram();
    return finding;
}

SRobotFinding CRobot::Run(std::uint64_t iSeed, double iSeconds) {
    mEvents.clear();
    mEventSeconds = 0;
    std::mt19937_64 random(iSeed);
    SRobotFinding finding;
    if (!PrivStartProgram())
        return PrivStartFinding();
    const auto start = Clock::now();
    int sinceCheck = 0;
    int checks = 0;
    while (PrivSecondsSince(start) < iSeconds) {
        const CRobotEvent event = PrivNext(random);
        mEvents.push_back(event);
        const auto sent = Clock::now();
        PrivSend(event);
        mEventSeconds += PrivSecondsSince(sent);
        finding = PrivQuickCheck();
        if (!finding.IsFound() && ++sinceCheck >= mSetup.mCheckEvery) {
            sinceCheck = 0;
            const bool saveNow = ++checks % 5 == 0;
            finding = PrivFullCheck();
            int main = -1;
            auto windows = PrivWindows(main);
            if (!finding.IsFound() && main >= 0 && windows.size() == 1 &&
                mDisplay.IsPlainInside(windows[static_cast<std::size_t>(main)])) {
                // No document on the screen any more (closed or minimized): a fresh start is worth more.
                CRobotEvent restart;
                restart.mKind = CRobotEvent::EKind::kRestart;
                mEvents.push_back(restart);
                PrivSend(restart);
                ++mRestarts;
                windows = PrivWindows(main);
            }
            const bool alone = saveNow && main >= 0 && windows.size() == 1;
            if (!finding.IsFound() && alone) {
                CRobotEvent save;
                save.mKind = CRobotEvent::EKind::kSave;
                mEvents.push_back(save);
                PrivSend(save);
                finding = PrivQuickCheck();
                if (!finding.IsFound())
                    finding = PrivSaveCheck();
            }
        }
        if (finding.IsFound())
            break;
    }
    if (!finding.IsFound())
        finding = PrivFullCheck();
    if (!finding.IsFound() && mChild.IsRunning()) {
        CRobotEvent undo;
        undo.mKind = CRobotEvent::EKind::kUndoAll;
        mEvents.push_back(undo);
        finding = PrivUndoCheck();
    }
    PrivStopProgram();
    return finding;
}

SRobotFinding CRobot::Replay(const std::vector<CRobotEvent>& iEvents) {
    SRobotFinding finding;
    if (!PrivStartProgram())
        return PrivStartFinding();
    for (const CRobotEvent& event : iEvents) {
        PrivSend(event);
        finding = PrivQuickCheck();
        if (!finding.IsFound() && event.mKind == CRobotEvent::EKind::kUndoAll)
            finding = PrivUndoCheck();
        if (!finding.IsFound() && event.mKind == CRobotEvent::EKind::kSave) {
            finding = PrivFullCheck();
            if (!finding.IsFound())
                finding = PrivSaveCheck();
        }
        if (finding.IsFound())
            break;
    }
    if (!finding.IsFound()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        finding = PrivFullCheck();
    }
    PrivStopProgram();
    return finding;
}

std::vector<CRobotEvent> CRobot::Shrink(const std::vector<CRobotEvent>& iEvents,
                                        const SRobotFinding& iFinding, double iSeconds) {
    const auto start = Clock::now();
    int trials = 0;
    auto reproduces = [&](const std::vector<CRobotEvent>& iTrial) {
        ++trials;
        const SRobotFinding found = Replay(iTrial);
        if (mSetup.mVerbose)
            std::printf("shrink: %zu events: %s\n", iTrial.size(),
                        found.IsSameAs(iFinding) ? "same finding" : "no");
        return found.IsSameAs(iFinding);
    };
    std::vector<CRobotEvent> current = iEvents;
    // Most findings need only the last events: try ever longer tails first.
    for (std::size_t tail = 8; tail < current.size() && PrivSecondsSince(start) < iSeconds; tail *= 4) {
        std::vector<CRobotEvent> trial(current.end() - static_cast<std::ptrdiff_t>(tail), current.end());
        if (reproduces(trial)) {
            current = trial;
            break;
        }
    }
    std::size_t parts = 2;
    while (current.size() >= 2 && PrivSecondsSince(start) < iSeconds) {
        const std::size_t size = current.size();
        const std::size_t chunk = (size + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t begin = 0; begin < size && PrivSecondsSince(start) < iSeconds; begin += chunk) {
            // The list without one part.
            std::vector<CRobotEvent> trial(current.begin(),
                                           current.begin() + static_cast<std::ptrdiff_t>(begin));
            trial.insert(trial.end(),
                         current.begin() + static_cast<std::ptrdiff_t>(std::min(size, begin + chunk)),
                         current.end());
            if (!trial.empty() && reproduces(trial)) {
                current = trial;
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (parts >= size)
                break;
            parts = std::min(size, parts * 2);
        }
    }
    std::printf("shrink: %zu events to %zu in %d trials, %.0f s\n", iEvents.size(), current.size(), trials,
                PrivSecondsSince(start));
    return current;
}
