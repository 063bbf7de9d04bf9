// zo_mfc_CLoomfieldApp: the application object: start-up, the application commands and idle time.
#pragma once

#include "CMyMultiDocTemplate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
        kFileNew = 57600,
        kFileOpen = 57601,
        kFileClose = 57602,
        kFileSave = 57603,
        kFileSaveAs = 57604,
        kFilePrintSetup = 57606,
        kAppExit = 57665,
        kWindowCascade = 57650,
        kAppAbout = 57664,
        kHelpFinder = 57667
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
    /// document could not be read.
    zo_mfc_CChildFrame* OpenDocumentFile(const std::string& iPath);
    /// Saves the active document to its path; a new document, or one read only in part, asks for a
    /// path first (Save As).
    bool OnFileSave();
    bool OnFileSaveAs();

    /// Asks for a file name: opening or saving, with the proposed name; empty when cancelled. Replaced by
    /// tests; by default the file dialogs.
    std::function<std::string(bool iOpen, const std::string& iProposed)> mPromptFileName;
    /// Shows the documents' error texts; by default (when empty) the error alert.
    std::function<void(const std::string&)> mReportError;

    [[nodiscard]] zo_mfc_CMainFrame* GetMainFrame() const noexcept { return mMainFrame.get(); }
    [[nodiscard]] CMyMultiDocTemplate* GetTemplate() const noexcept { return mTemplate.get(); }
    [[nodiscard]] zo_mfc_CIdleDriver* GetIdleDriver() const noexcept { return mIdleDriver.get(); }
    [[nodiscard]] zan_CStdMenuBar* GetMenuBar() const noexcept { return mMenuBar.get(); }

private:
    std::unique_ptr<CMyMultiDocTemplate> mTemplate;
    std::unique_ptr<zo_mfc_CMainFrame> mMainFrame;
    std::unique_ptr<zan_CStdMenuBar> mMenuBar;
    std::unique_ptr<zo_mfc_CIdleDriver> mIdleDriver;
};
