// Typing into the rich edit view: one character at the end of a long text, through the whole key path.
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/text/zan_CRichEditView.h"
#include "platform/zan_win_CWnd.h"

#include "bench/BenchApplication.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times a key press sent to the Qt editor behind a rich edit view whose text is already close to
// its length limit. A frame supplies the event dispatcher and passes on a command owner with an
// undo history, so typing runs with the surroundings an edit view expects. The view must be the
// target and have its caret at the end before the loop starts, and the text is restored at
// intervals with the timer stopped.
QApplication& PrivApplication() {
    return veltrabench::Application();
}

class BenchFrame : public zan_CFrameView {
public:
    BenchFrame(zan_HWND iWindow, const zan_SRect& iRect)
        : zan_CFrameView(iWindow, iRect), mDispatcher(this) {}
    zan_CEventDispatcher* GetEventDispatcher() override { return &mDispatcher; }
    zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }
    zan_CEventDispatcher mDispatcher;
    zan_MCommandOwner* mOwner = nullptr;
};

class BenchOwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/// 496 lines of 62 letters, each ended by CR LF: 31,744 characters.
zan_CString PrivLongText() {
    std::string text;
    for (int line = 0; line < 496; ++line) {
        for (int i = 0; i < 62; ++i) {
            text += static_cast<char>('a' + (line + i) % 26);
        }
        text += "\r\n";
    }
    return zan_CString(text);
}

void BM_RichEditTypeAtEndOfLongText(benchmark::State& ioState) {
    PrivApplication();
    zan_win_CWnd window;
    window.resize(600, 400);
    window.show();
    BenchOwner owner;
    auto frame = std::make_unique<BenchFrame>(window.GetHandle(), zan_SRect(0, 0, 600, 400));
    frame->mOwner = &owner;
    const zan_CString text = PrivLongText();
    auto* view =
        new zan_CRichEditView(frame.get(), zan_SRect(10, 10, 590, 390), text, zan_STextStyle("Arial", 14.0),
                              zan_CTextAlignment(), 1, 32767, zan_kEditAcceptsReturn | zan_kEditAutoScroll);
    view->BecomeTarget(false);
    QWidget* editor = static_cast<zan_mfc_CEditHelper*>(view->GetHelper())->GetEditor();
    view->SetSelection(text.GetLength(), text.GetLength());
    // Handles the events left by showing the window and focusing the view, so they don't fall into
    // the first timed key press.
    QCoreApplication::processEvents();
    int typed = 0;
    for (auto _ : ioState) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        // sendEvent delivers the event before it returns, so the measured time includes the
        // editor's handling of the key.
        QApplication::sendEvent(editor, &press);
        // Keeps the text below the limit of 32767 given to the view: 31744 + 512 = 32256. It also
        // keeps the length nearly constant between iterations.
        if (++typed == 512) {
            ioState.PauseTiming();
            view->SetText(text);
            view->SetSelection(text.GetLength(), text.GetLength());
            typed = 0;
            ioState.ResumeTiming();
        }
    }
    ioState.SetItemsProcessed(ioState.iterations());
    view->ResignTarget();
    // Deleted while the owner and the window, which the frame points to, are still alive.
    frame.reset();
}
BENCHMARK(BM_RichEditTypeAtEndOfLongText)->Unit(benchmark::kMicrosecond);

} // namespace
