// CRobotChild: the program the robot drives, as a child process on the robot's display.
#pragma once

#include <string>

/// Starts the program with a document in a folder of its own, its standard output and error in a file
/// there; tells whether it is still running and what its error output says.
class CRobotChild {
public:
    CRobotChild() = default;
    ~CRobotChild();
    CRobotChild(const CRobotChild&) = delete;
    CRobotChild& operator=(const CRobotChild&) = delete;

    bool Start(const std::string& iProgram, const std::string& iDocument, const std::string& iFolder);
    /// True while the process runs; once it ended, its status is kept.
    bool IsRunning();
    /// Ends the process (SIGKILL) and waits for it.
    void Kill();
    /// Asks the process to end (SIGTERM) and waits up to the limit for the sanitizers' leak report.
    void Stop(int iLimitMs);
    [[nodiscard]] int GetPid() const { return mPid; }
    /// How the process ended: "exit N" or "signal N"; empty while it runs.
    [[nodiscard]] const std::string& GetEnd() const { return mEnd; }
    [[nodiscard]] bool EndedBadly() const { return mBadEnd; }
    /// The error output so far.
    [[nodiscard]] std::string ReadOutput() const;
    [[nodiscard]] const std::string& GetOutputPath() const { return mOutputPath; }

private:
    int mPid = -1;
    std::string mEnd;
    bool mBadEnd = false;
    std::string mOutputPath;
};
