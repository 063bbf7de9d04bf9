// CRobotEvent: one step of the robot, as a line of an event script.
#pragma once

#include <string>
#include <vector>

/// One thing the robot does. Points are screen coordinates. The script form is one event a line:
///   move X Y | click X Y BUTTON MODS | dclick X Y | drag X1 Y1 X2 Y2 MODS | wheel X Y CLICKS
///   key KEYSYM MODS | type TEXT | resize X Y W H | close [N] | save | wait MS | restart | undo
/// "close N" asks the Nth window below the topmost one other than the main window to close (0 when left out).
/// "undo" undoes as far as the history goes and compares the document with the start document.
/// MODS is a mask: 1 Shift, 2 Control. Blank lines and lines from '#' are comments.
struct CRobotEvent {
    enum class EKind {
        kMove,
        kClick,
        kDoubleClick,
        kDrag,
        kWheel,
        kKey,
        kType,
        kResize,
        kClose,
        kSave,
        kWait,
        kRestart,
        kUndoAll
    };

    EKind mKind = EKind::kWait;
    int mX = 0;
    int mY = 0;
    int mX2 = 0;
    int mY2 = 0;
    /// Button, wheel clicks, width, milliseconds or the window a close is for, by kind.
    int mAmount = 0;
    /// Height of a resize.
    int mExtra = 0;
    unsigned mModifiers = 0;
    /// Keysym name of a key, text of a typing.
    std::string mText;

    [[nodiscard]] std::string ToLine() const;
    /// False when the line is no event (a comment, a blank line or a line it can't read).
    static bool FromLine(const std::string& iLine, CRobotEvent& oEvent, std::string* oError = nullptr);

    static std::vector<CRobotEvent> ReadScript(const std::string& iPath, std::string& oError);
    static bool WriteScript(const std::string& iPath, const std::vector<CRobotEvent>& iEvents,
                            const std::string& iHeader);
};
