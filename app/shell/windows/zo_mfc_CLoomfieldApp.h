// zo_mfc_CLoomfieldApp: the application object: start-up, the application commands and idle time.
#pragma once

#include "app/shell/documents/CMyMultiDocTemplate.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QPrinter;
class zan_CString;
class zan_CStdMenuBar;
class zo_mfc_CChildFrame;
class zo_mfc_CIdleDriver;
class zo_mfc_CMainFrame;

/// The program's application object. `InitInstance` brings the program up in order (random seed,
/// settings, the document template, the main window with the standard menu bar and the status bar, the
/// command line) and `Run` runs the event loop, during which the idle task list runs at idle time.
class zo_mfc_CLoomfieldApp {
public:
    /// The menu commands the application handles itself.
    enum : std::uint32_t {
        kFileNew = zo_kCmdFileNew,
        kFileOpen = zo_kCmdFileOpen,
        kFileClose = zo_kCmdFileClose,
        kFileSave = zo_kCmdFileSave,
        kFileSaveAs = zo_kCmdFileSaveAs,
        kFilePrintSetup = zo_kCmdFilePrintSetup,
        kAppExit = zo_kCmdExit,
        kAppAbout = zo_kCmdAbout,
        kHelpFinder = zo_kCmdHelp
    };

    zo_mfc_CLoomfieldApp();
    ~zo_mfc_CLoomfieldApp();
    zo_mfc_CLoomfieldApp(const zo_mfc_CLoomfieldApp&) = delete;
    zo_mfc_CLoomfieldApp& operator=(const zo_mfc_CLoomfieldApp&) = delete;

    /// Brings the program up with the command-line arguments (without the program's name); false ends the
    /// program. Needs the Qt application object to exist; the main window is shown unless iShow is false.
    [[nodiscard]] bool InitInstance(const std::vector<std::string>& iArguments, bool iShow = true);
    /// Makes the Qt application, brings the program up and runs the event loop; answers the exit code.
    static int Run(int iArgc, char** iArgv);

    /// The application's own commands; false for any other id.
    bool OnCommand(std::uint32_t iCommandId);
    /// A new untitled document window ("Document1", "Document2", ...).
    zo_mfc_CChildFrame* OnFileNew();
    /// A new document window with the document at the path; null (the window closed again) when the
    /// document could not be read. A file open already in a window is not read a second time: that
    /// window becomes the active one, as it is.
    zo_mfc_CChildFrame* OpenDocumentFile(const std::string& iPath);
    /// Saves the active document to its path; a new document, or one read only in part, asks for a
    /// path first (Save As).
    bool OnFileSave();
    bool OnFileSaveAs();
    /// Before a modified document closes: asks "Save changes to <title>?". Save saves it as Save does,
    /// Discard lets it go, Cancel keeps it open; answers whether the document may close.
    bool SaveModified(zo_mfc_CChildFrame& ioChild);
    /// Before the program quits: the save question for every modified document; false keeps it running.
    bool SaveAllModified();
    /// The menu update of the shown bar: every item outside the standard commands greyed, then the active
    /// document window's update.
    void OnUpdateMenus();
    /// Opens the help page VeltraHelp/VeltraHelp.htm of the program's folder; a message naming the file
    /// when it cannot be opened.
    void OnHelpFinder();
    /// The printer setup dialog; its choices stay for the printing that follows.
    void OnFilePrintSetup();
    [[nodiscard]] QPrinter& GetPrinter();
    /// The about box, modal over the main window.
    void OnAppAbout();

    /// Asks for a file name: opening or saving, with the proposed name; empty when cancelled. Replaced by
    /// tests; by default the file dialogs.
    std::function<std::string(bool iOpen, const std::string& iProposed)> mPromptFileName;
    /// Shows the documents' error texts; by default (when empty) the error alert.
    std::function<void(const std::string&)> mReportError;
    /// The answers of the save question.
    enum class ESaveAnswer { kSave, kDiscard, kCancel };
    /// Asks the save question with its text; by default the question box (Yes, No, Cancel).
    std::function<ESaveAnswer(const std::string& iQuestion)> mAskSaveChanges;
    /// Opens a file with the desktop's default program; by default the desktop services (false when the
    /// file does not exist or cannot be opened).
    std::function<bool(const std::string& iPath)> mOpenWithShell;
    /// Shows an information text; by default the information alert.
    std::function<void(const std::string&)> mShowInfo;
    /// Runs a modal dialog of the program (printer setup, about box); by default exec().
    std::function<int(QDialog& ioDialog)> mRunDialog;
    /// Replaces the about box (tests); by default the modal about box.
    std::function<void()> mRunAbout;
    /// The program's own path (its folder holds the help); by default the running program's.
    std::string mProgramPath;

    [[nodiscard]] zo_mfc_CMainFrame* GetMainFrame() const noexcept { return mMainFrame.get(); }
    [[nodiscard]] CMyMultiDocTemplate* GetTemplate() const noexcept { return mTemplate.get(); }
    [[nodiscard]] zo_mfc_CIdleDriver* GetIdleDriver() const noexcept { return mIdleDriver.get(); }
    [[nodiscard]] zan_CStdMenuBar* GetMenuBar() const noexcept { return mMenuBar.get(); }

private:
    bool PrivSave(zo_mfc_CChildFrame& ioChild, bool iAskForPath);
    /// The document window the menus and the keys serve: the active one, or, while a component's or an
    /// inspector's window is the active window, the window of that window's document.
    [[nodiscard]] zo_mfc_CChildFrame* PrivCommandChild() const;
    /// The document window whose document was read from, or saved to, the same file; null for none.
    [[nodiscard]] zo_mfc_CChildFrame* PrivFindOpenDocument(const std::string& iPath) const;

    std::unique_ptr<CMyMultiDocTemplate> mTemplate;
    std::unique_ptr<zo_mfc_CMainFrame> mMainFrame;
    std::unique_ptr<zan_CStdMenuBar> mMenuBar;
    std::unique_ptr<zo_mfc_CIdleDriver> mIdleDriver;
    std::unique_ptr<QPrinter> mPrinter;
};
