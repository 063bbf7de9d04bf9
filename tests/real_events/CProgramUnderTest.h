// CProgramUnderTest: the whole program in this process, shown on the X display, with the means a test
// needs to drive it as a user does: where a view is on the screen, the menu bar clicked, dialogs found.
// The program runs on the main thread's event loop; a test runs on a thread of its own and reaches the
// program's objects only through OnMain, so that modal loops of the program never stop the test.
#pragma once

#include "CXTestInjector.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/views/zan_CView.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QImage>
#include <QPoint>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class QMenu;

/// Owns the application object for one test: its main frame shown, a first document open. Made and
/// used on the test's thread.
class CProgramUnderTest {
public:
    /// Runs `iWork` on the program's thread, within whatever loop runs there now, and answers its result.
    template <class Work> static auto OnMain(Work&& iWork) -> std::invoke_result_t<Work> {
        using Result = std::invoke_result_t<Work>;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            return iWork();
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { iWork(); }, Qt::BlockingQueuedConnection);
        } else {
            Result result{};
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { result = iWork(); }, Qt::BlockingQueuedConnection);
            return result;
        }
    }

    CProgramUnderTest();
    ~CProgramUnderTest();

    /// True when the program started and its window is on the screen.
    [[nodiscard]] bool IsUp() const { return mUp; }
    // The program's objects: for use inside OnMain only.
    [[nodiscard]] zo_mfc_CLoomfieldApp& App() { return *mApp; }
    [[nodiscard]] zo_mfc_CMainFrame& Main() { return *mApp->GetMainFrame(); }
    [[nodiscard]] zo_mfc_CChildFrame* Child() { return mApp->GetMainFrame()->GetActiveChildFrame(); }
    [[nodiscard]] CLoomfieldDoc& Document() { return Child()->GetDocument(); }
    [[nodiscard]] cdc_COverlapFrameContainer& Frames() { return Child()->GetView()->GetFrames(); }
    [[nodiscard]] CXTestInjector& Input() { return mInput; }

    /// Asks `iCondition` on the program's thread until it holds or `iLimit` passes; its last answer.
    static bool WaitUntil(const std::function<bool()>& iCondition,
                          std::chrono::milliseconds iLimit = std::chrono::milliseconds(8000));
    /// Lets the program run for a while, for drawing that has no state to wait on.
    static void Settle(int iMilliseconds = 100);

    // On the program's thread:
    /// The screen point of a point in a view's own coordinates.
    [[nodiscard]] static QPoint Global(const zan_CView& iView, double iH, double iV);
    /// The screen point of the centre of a view.
    [[nodiscard]] static QPoint Centre(const zan_CView& iView);
    /// The screen point of a point of the page (the document view's coordinates).
    [[nodiscard]] QPoint PagePoint(double iH, double iV);
    /// The screen's pixels of a rectangle of the screen, as RGB32.
    [[nodiscard]] static QImage ScreenPixels(QPoint iAt, int iWidth, int iHeight);
    /// The screen's pixels of a view's whole frame.
    [[nodiscard]] static QImage ViewPixels(const zan_CView& iView);
    /// The screen's pixels of a rectangle of the page.
    [[nodiscard]] QImage PagePixels(const zan_SRect& iRect);

    // On the test's thread:
    /// Opens the menu that holds the command through the menu bar and clicks its item; false when the
    /// item is not in the shown menu bar or is greyed.
    bool Choose(std::uint32_t iCommandId);
    /// Clicks the item of the pop-up menu shown now whose text (without its mnemonic mark) is `iText`;
    /// false when no pop-up came or it has no such enabled item.
    bool ChoosePopupItem(const std::string& iText);
    /// Whether the command's item is enabled as the menu bar shows it when opened.
    bool IsEnabled(std::uint32_t iCommandId);
    /// The command's item text as the menu bar shows it when opened, without its shortcut; empty when the
    /// item is not in the shown menu bar. A click on the menu's title closes it again, so the keys go
    /// where they went before (Escape would leave them with the menu bar).
    std::string ItemText(std::uint32_t iCommandId);

    /// Waits for a modal window and answers its message text (the text of a message box, or every
    /// label of another dialog); false when none came.
    static bool WaitForModal(std::string* oText = nullptr,
                             std::chrono::milliseconds iLimit = std::chrono::milliseconds(8000));
    /// Whether a modal window is shown now.
    [[nodiscard]] static bool HasModal();
    /// Presses the default button of the shown modal window (Return) and waits for it to go.
    bool AcceptModal();
    /// Types a path into the shown file dialog without pressing Return; false when no file dialog came or
    /// its name field does not hold the path.
    bool TypeIntoFileDialog(const std::string& iPath);
    /// Types a path into the shown file dialog and presses Return; false when no file dialog came.
    bool AnswerFileDialog(const std::string& iPath);

private:
    /// Opens the menu bar's menu holding the command; the item's screen point, or nothing.
    bool PrivOpenMenuOf(std::uint32_t iCommandId, QPoint& oItem, bool& oEnabled, std::string* oText = nullptr,
                        QPoint* oTitle = nullptr);
    void PrivCloseMenus();

    std::unique_ptr<zo_mfc_CLoomfieldApp> mApp;
    CXTestInjector mInput;
    bool mUp = false;
};
