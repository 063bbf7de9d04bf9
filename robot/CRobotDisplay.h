// CRobotDisplay: the robot's X connection: device events through XTest, the program's windows, pings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

/// A window of the program on the screen.
struct SRobotWindow {
    unsigned long mId = 0;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::string mTitle;
    /// A pop-up (a menu, a tool tip): a window the window manager does not manage.
    bool mPopup = false;
};

/// Sends pointer and key events into the X server and looks at the windows of one process. X errors (a
/// window that went while the robot looked at it) are counted, never fatal.
class CRobotDisplay {
public:
    CRobotDisplay();
    ~CRobotDisplay();
    CRobotDisplay(const CRobotDisplay&) = delete;
    CRobotDisplay& operator=(const CRobotDisplay&) = delete;

    [[nodiscard]] bool IsReady() const { return mDisplay != nullptr; }
    [[nodiscard]] int ScreenWidth() const;
    [[nodiscard]] int ScreenHeight() const;

    void Move(int iX, int iY);
    void Click(int iX, int iY, int iButton, unsigned iModifiers);
    void DoubleClick(int iX, int iY);
    void Drag(int iX, int iY, int iX2, int iY2, unsigned iModifiers);
    void Wheel(int iX, int iY, int iClicks);
    /// False when the keysym name is unknown.
    bool Key(const std::string& iKeysym, unsigned iModifiers);
    void Type(const std::string& iText);
    /// Lets go of every button and modifier the robot may hold.
    void ReleaseAll();

    /// The managed top-level windows of the process, bottom to top, then its mapped pop-ups.
    [[nodiscard]] std::vector<SRobotWindow> WindowsOf(int iPid);
    /// Lines telling the process's windows that stand on the root unmanaged (a window the program withdrew
    /// comes back there): the title, the size and whether it is mapped.
    [[nodiscard]] std::vector<std::string> UnmanagedWindowsOf(int iPid);
    void MoveResize(unsigned long iWindow, int iX, int iY, int iWidth, int iHeight);
    /// Asks the window to close as the window manager's close button does.
    void RequestClose(unsigned long iWindow);
    /// Asks the window manager to make the window the active one, so that keys go to it.
    void Activate(unsigned long iWindow);
    /// Sends _NET_WM_PING to the window; true when the answer came within the limit.
    bool Ping(unsigned long iWindow, int iLimitMs);
    /// Up to `iCount` random screen points of the window where something is drawn (neither white nor the
    /// background).
    [[nodiscard]] std::vector<std::pair<int, int>> DrawnPoints(const SRobotWindow& iWindow, int iCount,
                                                               std::uint64_t iSeed);
    /// Whether the middle of the window is one plain colour (no document shown in it).
    [[nodiscard]] bool IsPlainInside(const SRobotWindow& iWindow);
    /// Whether a window manager runs on the display (the robot finds the program's windows through it).
    [[nodiscard]] bool HasWindowManager() const;
    /// Starts a window manager (openbox) again and waits for it; false when none comes.
    bool StartWindowManager();
    /// Errors the server reported for the robot's requests since the last call.
    int TakeErrors();

private:
    void PrivStroke(unsigned long iSym, unsigned iModifiers);
    void PrivModifiers(unsigned iModifiers, bool iDown);
    [[nodiscard]] long PrivCardinal(unsigned long iWindow, const char* iProperty) const;
    [[nodiscard]] std::string PrivTitle(unsigned long iWindow) const;
    void PrivGeometry(SRobotWindow& ioWindow) const;

    _XDisplay* mDisplay = nullptr;
    unsigned long mRoot = 0;
    long mPingSerial = 1;
};
