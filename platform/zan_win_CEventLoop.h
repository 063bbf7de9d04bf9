// zan_win_CEventLoop: a nested event loop that runs until it is told to quit.
#pragma once

#include <memory>

class QEventLoop;

/// Runs the program's events from inside a call (a modal edit) until `Quit`, or until the application
/// quits meanwhile.
class zan_win_CEventLoop {
public:
    zan_win_CEventLoop();
    ~zan_win_CEventLoop();
    zan_win_CEventLoop(const zan_win_CEventLoop&) = delete;
    zan_win_CEventLoop& operator=(const zan_win_CEventLoop&) = delete;

    /// Handles events until `Quit` is called.
    void Run();
    /// Ends `Run` once the event being handled is over.
    void Quit();

private:
    std::unique_ptr<QEventLoop> mLoop;
};
