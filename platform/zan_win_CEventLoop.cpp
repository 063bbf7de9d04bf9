// zan_win_CEventLoop: a nested event loop that runs until it is told to quit.
#include "zan_win_CEventLoop.h"

#include <QEventLoop>

zan_win_CEventLoop::zan_win_CEventLoop() : mLoop(std::make_unique<QEventLoop>()) {}

zan_win_CEventLoop::~zan_win_CEventLoop() = default;

void zan_win_CEventLoop::Run() {
    (void)mLoop->exec();
}

void zan_win_CEventLoop::Quit() {
    mLoop->quit();
}
