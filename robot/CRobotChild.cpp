// CRobotChild: the program the robot drives, as a child process on the robot's display.
#include "CRobotChild.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The child's process id, or -1 when there is none. It stands outside the class because a signal
// handler gets no object; Start sets it together with mPid, and IsRunning and Kill reset both once
// the child is reaped, since the system may give that id to another process.
volatile sig_atomic_t gRunning = -1;

void PrivOnSignal(int iSignal) {
    // The program goes with the robot.
    if (gRunning > 0)
        kill(static_cast<pid_t>(gRunning), SIGKILL);
    // With the default action back, raising the signal again ends the robot with the status a
    // caller expects of that signal.
    signal(iSignal, SIG_DFL);
    raise(iSignal);
}

} // namespace

CRobotChild::~CRobotChild() {
    Kill();
}

bool CRobotChild::Start(const std::string& iProgram, const std::string& iDocument,
                        const std::string& iFolder) {
    // An object holds one child at a time: the previous one must be reaped before mPid is
    // overwritten.
    Kill();
    mEnd.clear();
    mBadEnd = false;
    mOutputPath = iFolder + "/program.out";
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // From here to the end of the block the code runs in the child. It leaves through _exit,
        // so the robot's copied buffers and exit handlers don't run twice. A failure shows up
        // later in IsRunning as "exit 127", while Start has already returned true.
        if (chdir(iFolder.c_str()) != 0)
            _exit(127);
        const int out = open(mOutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
            close(out);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        setpgid(0, 0);
        execl(iProgram.c_str(), iProgram.c_str(), iDocument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    mPid = pid;
    gRunning = pid;
    for (const int stop : {SIGTERM, SIGINT, SIGHUP})
        signal(stop, &PrivOnSignal);
    return true;
}

bool CRobotChild::IsRunning() {
    if (mPid <= 0)
        return false;
    int status = 0;
    // Zero means still running. The first call after the end reaps the child and keeps its status;
    // later calls stop at the mPid test.
    const pid_t done = waitpid(mPid, &status, WNOHANG);
    if (done == 0)
        return true;
    if (WIFEXITED(status)) {
        mEnd = "exit " + std::to_string(WEXITSTATUS(status));
        mBadEnd = WEXITSTATUS(status) != 0;
    } else if (WIFSIGNALED(status)) {
        mEnd = "signal " + std::to_string(WTERMSIG(status));
        mBadEnd = true;
    }
    mPid = -1;
    gRunning = -1;
    return false;
}

void CRobotChild::Kill() {
    if (mPid <= 0)
        return;
    // The end status is not recorded here, so a kill by the robot leaves GetEnd and EndedBadly as
    // they were.
    kill(mPid, SIGKILL);
    int status = 0;
    waitpid(mPid, &status, 0);
    mPid = -1;
    gRunning = -1;
}

void CRobotChild::Stop(int iLimitMs) {
    if (mPid <= 0)
        return;
    kill(mPid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iLimitMs);
    // IsRunning reaps a child that ends in time and records how; the Kill below then finds no
    // process and returns.
    while (IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Kill();
}

std::string CRobotChild::ReadOutput() const {
    std::ifstream in(mOutputPath);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
