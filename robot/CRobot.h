// CRobot: drives the program with seeded random real events and watches it for faults.
#pragma once

#include "CRobotChild.h"
#include "CRobotDisplay.h"
#include "CRobotEvent.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

/// What the robot found wrong with the program; an empty kind is nothing.
struct SRobotFinding {
    /// "crash", "sanitizer", "assertion", "hang", "save" or "undo".
    std::string mKind;
    /// What tells this finding from another of its kind (the sanitizer's summary line, the signal).
    std::string mKey;
    /// The report: the sanitizer's output, the end of the program, the differing save.
    std::string mReport;
    [[nodiscard]] bool IsFound() const { return !mKind.empty(); }
    [[nodiscard]] bool IsSameAs(const SRobotFinding& iOther) const {
        return mKind == iOther.mKind && mKey == iOther.mKey;
    }
};

struct SRobotSetup {
    std::string mProgram;
    /// The document helper (veltra_robot_doc): makes the start document, reopens saved ones.
    std::string mDocumentTool;
    std::string mData;
    std::string mWorkFolder;
    int mPingLimitMs = 10000;
    /// Events between two full checks (a ping; every fifth also a save round trip).
    int mCheckEvery = 200;
    bool mVerbose = false;
};

/// Runs the program as a child on the display and sends it events: random ones from a seed, or those of a
/// script. Faults of the robot itself (an X error, a window that went away, a dialog it can't get rid of)
/// are counted as robot errors and never make a finding.
class CRobot {
public:
    explicit CRobot(SRobotSetup iSetup);
    ~CRobot();
    CRobot(const CRobot&) = delete;
    CRobot& operator=(const CRobot&) = delete;

    /// Makes the start document once; false (with the reason on standard error) when it can't.
    bool Prepare();
    /// Random events for the given time; the events sent are in GetEvents().
    SRobotFinding Run(std::uint64_t iSeed, double iSeconds);
    /// The events of a script in a fresh program, then a full check.
    SRobotFinding Replay(const std::vector<CRobotEvent>& iEvents);
    /// The shortest list found within the time that still gives the same finding (delta debugging).
    std::vector<CRobotEvent> Shrink(const std::vector<CRobotEvent>& iEvents, const SRobotFinding& iFinding,
                                    double iSeconds);

    /// Copies the program's whole output of the last run to the path.
    void KeepOutput(const std::string& iPath) const;
    /// The last save check's pair (the program's save and its reopened save), as PATH.saved.vlt and
    /// PATH.saved-1.vlt, when there is one.
    void KeepSavedPair(const std::string& iPath) const;

    [[nodiscard]] const std::vector<CRobotEvent>& GetEvents() const { return mEvents; }
    [[nodiscard]] int GetRobotErrors() const { return mRobotErrors; }
    /// The program could not be started at all: running on makes no sense.
    [[nodiscard]] bool HasStartFailed() const { return mStartFailed; }
    [[nodiscard]] int GetRestarts() const { return mRestarts; }
    [[nodiscard]] double GetEventSeconds() const { return mEventSeconds; }

private:
    bool PrivStartProgram();
    void PrivStopProgram();
    /// Starts the window manager again when it went.
    void PrivKeepWindowManager();
    /// Watches the document's folder for the program's reading of the document's file.
    void PrivWatchDocument();
    /// Takes the watch's waiting events: true when one is a reading of the document's file.
    bool PrivTakeDocumentReads();
    /// Notes a reading of the document's file by the program since the last look.
    void PrivNoteDocumentReads();
    /// The program's windows now; the main window's index in them, or -1.
    std::vector<SRobotWindow> PrivWindows(int& oMain);
    void PrivSend(const CRobotEvent& iEvent);
    /// The light check after every event: alive, no report, no assertion box.
    SRobotFinding PrivQuickCheck();
    /// The quick check and a ping that must be answered in time.
    SRobotFinding PrivFullCheck();
    SRobotFinding PrivSaveCheck();
    /// The document tool opens the document and saves it under the other path; a finding when it can't.
    SRobotFinding PrivRoundTrip(const std::string& iFrom, const std::string& iTo);
    SRobotFinding PrivStartFinding();
    /// Closes every window of the program but the main one (pop-ups aside); the titles of those that stay.
    std::string PrivCloseOtherWindows(std::vector<SRobotWindow>& oWindows, int& oMain);
    /// Undoes as far as the history goes and compares what the document holds with the start document.
    SRobotFinding PrivUndoCheck();
    /// The document tool's description of the document in the text file; false when it can't.
    bool PrivDescribe(const std::string& iDocument, const std::string& iText);
    SRobotFinding PrivFromOutput(const std::string& iOutput);
    CRobotEvent PrivNext(std::mt19937_64& ioRandom);
    void PrivRobotError(const std::string& iWhat);
    /// Lines telling the windows, then the events from iFirst to iLast (indices into the events sent), each run
    /// of equal waits as one line.
    [[nodiscard]] std::string PrivSeen(const std::vector<SRobotWindow>& iWindows, std::size_t iFirst,
                                       std::size_t iLast) const;
    /// The index from which the events sent hold the last iCount that are not waits (0 when fewer are).
    [[nodiscard]] std::size_t PrivFirstOfLastActions(std::size_t iCount) const;

    SRobotSetup mSetup;
    CRobotDisplay mDisplay;
    CRobotChild mChild;
    std::vector<CRobotEvent> mEvents;
    std::string mStartDocument;
    /// The start document's bytes as made: the program can save over its file.
    std::string mStartBytes;
    /// The start document's description, kept for the same reason: a file dialog can also delete it.
    std::string mStartText;
    std::string mDocument;
    std::string mLastOutput;
    std::vector<std::pair<int, int>> mDrawn;
    int mSinceDrawn = 1000;
    int mRobotErrors = 0;
    int mRestarts = 0;
    bool mStartFailed = false;
    int mDialogEvents = 0;
    /// The last save event rewrote the document's file.
    bool mSaveWritten = false;
    // The preferences dialog was open in this run of the program: text sizes may follow its large fonts,
    // which a new run (the save check's reopening) does not share.
    bool mPreferencesShown = false;
    double mEventSeconds = 0;
    int mDocumentWatch = -1;
    /// The program read the document's file again since it started (opening it again, reverting): its
    /// history no longer reaches the start.
    bool mDocumentReread = false;
};
