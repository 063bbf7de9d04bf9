// CXTestInjector: pointer and key events put into the X server through XTest.
#pragma once

#include <QPoint>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

struct _XDisplay;

/// Sends device events through the XTEST extension on an X connection of its own. It is used from the
/// test's thread while the program's thread runs its event loop, so that a nested loop of the program (a
/// drag, a modal dialog, a menu) goes on running while a gesture is sent. Each operation returns once the
/// server has taken its events and the program has had a moment to handle them.
class CXTestInjector {
public:
    CXTestInjector();
    ~CXTestInjector();
    CXTestInjector(const CXTestInjector&) = delete;
    CXTestInjector& operator=(const CXTestInjector&) = delete;

    /// True when the display was opened and has XTEST.
    [[nodiscard]] bool IsReady() const { return mDisplay != nullptr; }

    void MoveTo(QPoint iGlobal);
    void Click(QPoint iGlobal, int iButton = 1, unsigned iModifiers = 0);
    void DoubleClick(QPoint iGlobal);
    void Press(QPoint iGlobal, int iButton = 1);
    /// Holds the modifiers down (kShift, kControl, kAlt), or lets them go.
    void HoldModifiers(unsigned iModifiers, bool iDown);
    void Release(QPoint iGlobal, int iButton = 1);
    /// Presses at `iFrom`, moves in `iSteps` steps to `iTo` with a pause between, releases there.
    void Drag(QPoint iFrom, QPoint iTo, int iSteps = 16, unsigned iModifiers = 0);
    /// Like Drag, but the modifiers go down only over `iTo`, before the drop, as a user holds them there.
    void DragWithModifiersAtDrop(QPoint iFrom, QPoint iTo, unsigned iModifiers);
    /// Like Drag, but presses Escape at `iTo` before letting go.
    void DragAndEscape(QPoint iFrom, QPoint iTo);
    void Wheel(QPoint iGlobal, int iClicks);
    /// Presses and lets go of one key (an X keysym) with the modifiers held (kShift, kControl, kAlt).
    void Key(unsigned long iKeysym, unsigned iModifiers = 0);
    /// Types the characters of an ASCII text.
    void Type(const std::string& iText);
    /// Presses keys (keysym and modifiers) one after another without waiting for the program between
    /// them, as a quick hand does: they may all reach it in one pass of its event loop.
    void Keys(std::initializer_list<std::pair<unsigned long, unsigned>> iStrokes);

    /// Asks a top-level window to close, as the window manager does when its close button is clicked
    /// (WM_DELETE_WINDOW).
    void AskToClose(unsigned long iWindow);

    static constexpr unsigned kShift = 1;
    static constexpr unsigned kControl = 2;
    static constexpr unsigned kAlt = 4;

private:
    using Action = std::function<void(_XDisplay*)>;
    void PrivRun(const Action& iAction);

    _XDisplay* mDisplay = nullptr;
};
