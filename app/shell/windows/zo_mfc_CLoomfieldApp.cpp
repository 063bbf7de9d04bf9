// zo_mfc_CLoomfieldApp: the application object: start-up, the application commands and idle time.
#include "zo_mfc_CLoomfieldApp.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CMyDocManager.h"
#include "cdc_mfc_CContainerInterface.h"
#include "zo_CToolbarFrame.h"
#include "zo_mfc_CAboutBoxWindow.h"
#include "zo_mfc_CChildFrame.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "zo_mfc_CIdleDriver.h"
#include "zo_mfc_CMainFrame.h"
#include "zo_mfc_CStatusBar.h"
#include "zo_SFloatingWindowHooks.h"

#include "app/shell/CCrashLog.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"
#include "framework/ui/text/zan_CEditViewHelper.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_MTargetableHandler.h"
#include "platform/zan_UPromptDialogs.h"
#include "platform/zan_win_UFileDialog.h"
#include "platform/zan_win_UMenus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

zo_mfc_CLoomfieldApp::zo_mfc_CLoomfieldApp() = default;

// Tears down in the reverse sense of InitInstance. The static hooks go first: the close query and
// the printer source call into this object and would outlive it. With the close query empty, a
// document window that closes from here on asks no save question.
zo_mfc_CLoomfieldApp::~zo_mfc_CLoomfieldApp() {
    zo_mfc_CChildFrame::SetCloseQuery(nullptr);
    zo_CToolbarFrame::SetDocumentOpenQuery(nullptr);
    zo_mfc_CChildFrame::SetPrinterSource(nullptr);
    zan_SetIBeamCursorFunction(nullptr);
    // Frames deactivated while the windows close find no menu bar once it is gone.
    cdc_SetContainerInterface(std::make_unique<cdc_mfc_CContainerInterface>());
    // The menu bar object was built on the main frame's own menu bar, so it goes while the main
    // frame still exists.
    mMenuBar.reset();
    zan_SetStatusBar(nullptr);
    mIdleDriver.reset();
    mMainFrame.reset();
    cdc_SetContainerInterface(nullptr);
}

namespace {

// Qt's file dialogs take their filters as one string split by two semicolons: the labels "A (*.a)"
// and "B (*.b)" become "A (*.a);;B (*.b)".
QString FilterText(const std::vector<CMyDocManager::SFilter>& iFilters) {
    QStringList parts;
    for (const CMyDocManager::SFilter& filter : iFilters) {
        parts << QString::fromStdString(CMyDocManager::FilterLabel(filter));
    }
    return parts.join(QStringLiteral(";;"));
}

} // namespace

// Builds the frame, installs the hooks through which windows reach this object, then opens a
// document. The prompts (mPromptFileName, mAskSaveChanges and the like) are filled in only when
// empty, so a caller that set its own before this call keeps them. False means that the main frame
// could not be created or the named document could not be opened.
bool zo_mfc_CLoomfieldApp::InitInstance(const std::vector<std::string>& iArguments, bool iShow) {
    const QTime now = QDateTime::currentDateTimeUtc().time();
    // The seed mixes milliseconds and seconds: at 250 ms past second 7 it is 250 * 1000 + 7 =
    // 250007. The largest value, 999059, fits an int.
    std::srand(static_cast<unsigned>(now.msec() * 1000 + now.second()));

    QCoreApplication::setOrganizationName(QStringLiteral("Veltra"));
    QCoreApplication::setApplicationName(QStringLiteral("Veltra"));
    zan_mfc_InstallInterchangePlatform();
    zan_win_UMenus::GuardClosedMenus();

    // The template has to exist before the first document: OnFileNew takes the untitled title from
    // it and the file prompt its filters.
    mTemplate = std::make_unique<CMyMultiDocTemplate>(129);
    mMainFrame = std::make_unique<zo_mfc_CMainFrame>();
    if (!mMainFrame->OnCreate()) {
        return false;
    }
    mMenuBar = std::make_unique<zan_CStdMenuBar>(mMainFrame->GetDocumentMenuBar(), mMainFrame.get());
    zan_SetStatusBar(new zo_mfc_CStatusBar(mMainFrame->statusBar()));
    mMainFrame->SetCommandHandler([this](std::uint32_t iId) { return OnCommand(iId); });
    mMainFrame->SetMenuUpdateHandler([this] { OnUpdateMenus(); });
    mMainFrame->SetCloseQuery([this] { return SaveAllModified(); });
    zo_mfc_CChildFrame::SetCloseQuery([this](zo_mfc_CChildFrame& ioChild) { return SaveModified(ioChild); });
    zo_CToolbarFrame::SetDocumentOpenQuery([] { return !zo_mfc_CChildFrame::GetAll().empty(); });
    zo_mfc_CChildFrame::SetPrinterSource([this] { return &GetPrinter(); });
    zan_SetIBeamCursorFunction([] { zan_GetIBeamCursor().Set(); });
    cdc_SetContainerInterface(std::make_unique<cdc_mfc_CContainerInterface>(mMenuBar.get()));
    if (!mPromptFileName) {
        // Serves both directions. For opening, the proposed name is dropped and the chosen path
        // comes back untouched. For saving, the extension obtained with the filters is handed to
        // AddDefaultExtension. An empty choice means cancelled and is returned as it is, because
        // an added extension would make it look like a name.
        mPromptFileName = [this](bool iOpen, const std::string& iProposed) {
            std::string extension;
            const QString filters = FilterText(CMyDocManager::MakeFilters(*mTemplate, iOpen, extension));
            const std::string chosen = zan_win_RunFileDialogWithFilterText(
                mMainFrame.get(), iOpen ? "Open" : "Save As", filters.toStdString(),
                iOpen ? std::string() : iProposed, !iOpen);
            return iOpen || chosen.empty() ? chosen : CMyDocManager::AddDefaultExtension(chosen, extension);
        };
    }
    if (!mAskSaveChanges) {
        mAskSaveChanges = [this](const std::string& iQuestion) {
            const QMessageBox::StandardButton answer = QMessageBox::question(
                mMainFrame.get(), QString(), QString::fromStdString(iQuestion),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
            // Whatever is neither Yes nor No counts as cancel, so dismissing the box keeps the
            // document open and loses nothing.
            return answer == QMessageBox::Yes ? ESaveAnswer::kSave
                   : answer == QMessageBox::No ? ESaveAnswer::kDiscard
                                               : ESaveAnswer::kCancel;
        };
    }
    if (!mOpenWithShell) {
        mOpenWithShell = [](const std::string& iPath) {
            const QString path = QString::fromStdString(iPath);
            // The file is checked first so that a missing one gives false, on which OnHelpFinder
            // shows its message.
            return QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };
    }
    if (!mShowInfo) {
        mShowInfo = [](const std::string& iText) { zan_AlertInfo(zan_CString(iText.c_str())); };
    }
    if (!mRunDialog) {
        mRunDialog = [](QDialog& ioDialog) { return ioDialog.exec(); };
    }
    if (mProgramPath.empty()) {
        // Qt gives this path with forward slashes on Windows too, and OnHelpFinder depends on that
        // when it cuts off the file name.
        mProgramPath = QCoreApplication::applicationFilePath().toStdString();
    }
    mIdleDriver = std::make_unique<zo_mfc_CIdleDriver>(zan_GetIdleTaskList());

    // Only the first argument is opened; further ones are ignored. An argument that cannot be
    // opened ends the start-up instead of falling back to an untitled document.
    if (iArguments.empty()) {
        OnFileNew();
    } else if (OpenDocumentFile(iArguments.front()) == nullptr) {
        return false;
    }
    if (iShow) {
        mMainFrame->show();
    }
    return true;
}

// The reporter is set before OnNewDocument so that it is already in place while the document is
// set up. The window has no parent until AddChildFrame receives it.
zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::OnFileNew() {
    auto* child = new zo_mfc_CChildFrame;
    if (mReportError) {
        child->GetDocument().SetReporter(mReportError);
    }
    child->GetDocument().OnNewDocument();
    child->GetDocument().SetTitle(mTemplate->MakeUntitledTitle());
    child->UpdateTitle();
    mMainFrame->AddChildFrame(child);
    return child;
}

// Picks the document window that a command or menu update is meant for, which need not be the
// active one in the work area. Null when there is no main frame or no active document window.
zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::PrivCommandChild() const {
    zo_mfc_CChildFrame* active = mMainFrame ? mMainFrame->GetActiveChildFrame() : nullptr;
    if (active == nullptr)
        return nullptr;
    // A component's or an inspector's window of one document may be active while another document's window
    // is the active one in the work area: its Undo, its Cut and its Save are its own document's.
    const zan_HWND floating = active->GetView()->GetActiveFloatingWindow();
    if (floating == nullptr)
        return active;
    // An inspector's window knows its component's document; a component's window is known to the
    // container interface.
    const zo_SFloatingWindowHooks& hooks = zo_GetFloatingWindowHooks();
    // Key 0 stands for "no document known". The inspectors' hook is asked first, and the container
    // interface only if that gave 0.
    std::uint32_t key = hooks.mDocumentKeyOf ? hooks.mDocumentKeyOf(floating) : 0;
    if (cdc_CContainerInterface* face = cdc_GetContainerInterface(); key == 0 && face != nullptr)
        key = face->GetDocumentKeyOfWindow(floating);
    // Say the active document has key 5. A floating window with key 0 or 5 leaves the choice at
    // the active window; key 7 sends the search below through the open windows for the document
    // with key 7.
    if (key == 0 || key == active->GetDocument().GetDocumentKey())
        return active;
    for (zo_mfc_CChildFrame* child : zo_mfc_CChildFrame::GetAll())
        if (child->GetDocument().GetDocumentKey() == key)
            return child;
    // The key belongs to no listed window, so the active one takes the command.
    return active;
}

// Finds the window that already shows the file, or null. OpenDocumentFile uses it to avoid a
// second window, PrivSave to avoid writing over another window's file.
zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::PrivFindOpenDocument(const std::string& iPath) const {
    if (!mMainFrame)
        return nullptr;
    // The same file under another spelling of its path (relative, through a link) is the same document.
    const auto canonical = [](const std::string& iName) {
        std::error_code error;
        // The weak form also accepts a path whose last parts do not exist yet, as with a new name
        // in Save As. With /home/u as the current folder, "docs/../a" and "/home/u/a" both give
        // "/home/u/a" when no links are involved. If the file system reports an error, the path is
        // only tidied as text.
        std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::path(iName), error);
        return error ? std::filesystem::path(iName).lexically_normal() : path;
    };
    const std::filesystem::path wanted = canonical(iPath);
    for (QMdiSubWindow* window : mMainFrame->GetMdiArea()->subWindowList()) {
        auto* child = dynamic_cast<zo_mfc_CChildFrame*>(window);
        // Documents never saved have no file to compare.
        if (child == nullptr || !child->GetDocument().HasPathName())
            continue;
        const std::string& open = child->GetDocument().GetPathName();
        // A hard link is the same file under another name.
        std::error_code error;
        // When either file does not exist, equivalent reports an error and gives false; the error
        // is ignored because that simply means no match.
        if (canonical(open) == wanted || std::filesystem::equivalent(open, iPath, error))
            return child;
    }
    return nullptr;
}

zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::OpenDocumentFile(const std::string& iPath) {
    // Two windows on one file would each save over the other's changes.
    if (zo_mfc_CChildFrame* open = PrivFindOpenDocument(iPath)) {
        mMainFrame->GetMdiArea()->setActiveSubWindow(open);
        return open;
    }
    auto* child = new zo_mfc_CChildFrame;
    if (mReportError) {
        child->GetDocument().SetReporter(mReportError);
    }
    if (!child->GetDocument().OnOpenDocument(iPath)) {
        // The window has not been handed to the main frame yet, so it is deleted here directly. No
        // save question comes up, since that belongs to closing.
        delete child;
        return nullptr;
    }
    // The view was set up on an empty document when the window was constructed, so its scroll
    // sizes have to be brought up to date with the loaded content.
    child->GetView()->UpdateScrollSizes();
    child->UpdateTitle();
    mMainFrame->AddChildFrame(child);
    return child;
}

bool zo_mfc_CLoomfieldApp::OnFileSave() {
    zo_mfc_CChildFrame* child = PrivCommandChild();
    return child != nullptr && PrivSave(*child, false);
}

bool zo_mfc_CLoomfieldApp::OnFileSaveAs() {
    zo_mfc_CChildFrame* child = PrivCommandChild();
    return child != nullptr && PrivSave(*child, true);
}

namespace {

/// Ends an edit in place on the page's current frame (a filter being typed in its bar) as a click elsewhere
/// ends it, so that what was typed is saved, and counted as a change before the document is closed.
void PrivEndEditOnPage(zo_mfc_CChildFrame& ioChild) {
    zan_CComponentFrame* frame = ioChild.GetView()->GetFrames().GetCurrentFrame();
    zan_MTargetableHandler* target = frame != nullptr ? frame->GetTarget() : nullptr;
    // A target that is the frame itself means nothing inside it is being edited. The answer is
    // ignored: the caller goes on even if the target does not resign.
    if (target != nullptr && target != frame)
        (void)target->ResignTarget();
}

} // namespace

// Does the work of Save and Save As and gives true only when the document was written.
// SaveModified passes that answer on, so a cancelled prompt or a failed write also keeps the
// window from closing.
bool zo_mfc_CLoomfieldApp::PrivSave(zo_mfc_CChildFrame& ioChild, bool iAskForPath) {
    PrivEndEditOnPage(ioChild);
    CLoomfieldDoc& document = ioChild.GetDocument();
    std::string path = document.GetPathName();
    // A partial document asks for a name even though it has a path, so plain Save does not go
    // straight over its file.
    if (iAskForPath || !document.HasPathName() || document.IsPartial()) {
        const std::string proposed =
            CMyDocManager::ProposeSaveName(document.HasPathName() ? document.GetPathName() : document.GetTitle());
        path = mPromptFileName(false, proposed);
        if (path.empty()) {
            return false;
        }
    }
    // Saved over the file of another window, the two would each save over the other's changes.
    if (zo_mfc_CChildFrame* other = PrivFindOpenDocument(path); other != nullptr && other != &ioChild) {
        const std::string text = "The document \"" + path +
                                 "\" is open in another window. Close that window first, or save under "
                                 "another name.";
        if (mReportError)
            mReportError(text);
        else
            zan_AlertError(zan_CString(text.c_str()));
        return false;
    }
    const bool saved = document.OnSaveDocument(path);
    // Refreshed after a failed save as well, so that the name and the "*" match the document's
    // state either way.
    ioChild.UpdateTitle();
    return saved;
}

// True means that the window may close: nothing was changed, the changes were saved, or the user
// gave them up. The edit on the page is ended before the check, otherwise text still being typed
// would not count as a change.
bool zo_mfc_CLoomfieldApp::SaveModified(zo_mfc_CChildFrame& ioChild) {
    PrivEndEditOnPage(ioChild);
    if (!ioChild.GetDocument().IsModified()) {
        return true;
    }
    zan_CString question;
    if (!zan_CStringList(3856).TryGetItem(3, question)) {
        question = zan_CString("Save changes to %1?");
    }
    std::string text = question.CStr();
    const std::size_t placeholder = text.find("%1");
    if (placeholder != std::string::npos) {
        // The 2 is the length of "%1": with the title "Plan", "Save changes to %1?" becomes "Save
        // changes to Plan?". A question without the placeholder is shown unaltered.
        text.replace(placeholder, 2, ioChild.GetDocument().GetTitle());
    }
    switch (mAskSaveChanges(text)) {
    case ESaveAnswer::kSave:
        return PrivSave(ioChild, false);
    case ESaveAnswer::kDiscard:
        return true;
    case ESaveAnswer::kCancel:
        break;
    }
    return false;
}

// Asks about each document in turn and stops at the first refusal. Documents saved before that
// stay saved, and no window is closed here.
bool zo_mfc_CLoomfieldApp::SaveAllModified() {
    // The list changes while windows close: walk a copy.
    const std::vector<zo_mfc_CChildFrame*> children = zo_mfc_CChildFrame::GetAll();
    for (zo_mfc_CChildFrame* child : children) {
        if (!SaveModified(*child)) {
            return false;
        }
    }
    return true;
}

void zo_mfc_CLoomfieldApp::OnUpdateMenus() {
    if (mMenuBar == nullptr) {
        return;
    }
    // Everything non-standard is switched off first, then the document's handlers enable what
    // applies now. In the other order their work would be undone.
    mMenuBar->DisableNonStandardItems();
    if (zo_mfc_CChildFrame* child = PrivCommandChild()) {
        child->UpdateMenus(*mMenuBar);
    }
}

void zo_mfc_CLoomfieldApp::OnHelpFinder() {
    if (mProgramPath.empty()) {
        return;
    }
    zan_CString item;
    if (!zan_CStringList(512).TryGetItem(10, item)) {
        return;
    }
    // The item names the page from the program's folder with backslashes: "\VeltraHelp\VeltraHelp.htm".
    std::string page = item.CStr();
    std::replace(page.begin(), page.end(), '\\', '/');
    std::string path = mProgramPath;
    const std::size_t slash = path.find_last_of('/');
    // The folder is cut without its slash, so the item has to bring its own: "/opt/app/prog" and
    // "\Help\Page.htm" give "/opt/app/Help/Page.htm".
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash)) + page;
    if (!mOpenWithShell(path)) {
        zan_CString message;
        if (zan_CStringList(512).TryGetItem(11, message)) {
            mShowInfo(message.CStr());
        }
    }
}

void zo_mfc_CLoomfieldApp::OnAppAbout() {
    if (mRunAbout) {
        mRunAbout();
        return;
    }
    (void)zo_mfc_CAboutBoxWindow::RunModal(mMainFrame.get());
}

// Made on first request and kept, so choices from the page setup dialog still hold for later
// prints and previews. A document window asks for it for any command that gets past its handlers,
// Undo and Redo, not just for printing.
QPrinter& zo_mfc_CLoomfieldApp::GetPrinter() {
    if (mPrinter == nullptr) {
        mPrinter = std::make_unique<QPrinter>();
    }
    return *mPrinter;
}

void zo_mfc_CLoomfieldApp::OnFilePrintSetup() {
    QPageSetupDialog dialog(&GetPrinter(), mMainFrame.get());
    mRunDialog(dialog);
}

// The document window has first refusal, and only what it does not handle reaches the
// application's commands. True means the command was recognised, not that it succeeded: a
// cancelled Open or Save also gives true.
bool zo_mfc_CLoomfieldApp::OnCommand(std::uint32_t iCommandId) {
    if (zo_mfc_CChildFrame* active = PrivCommandChild()) {
        if (active->DoCommand(iCommandId)) {
            return true;
        }
    }
    switch (iCommandId) {
        case kFileNew:
            OnFileNew();
            return true;
        case kFileOpen: {
            const std::string path = mPromptFileName(true, std::string());
            if (!path.empty()) {
                OpenDocumentFile(path);
            }
            return true;
        }
        case kFileSave:
            OnFileSave();
            return true;
        case kFileSaveAs:
            OnFileSaveAs();
            return true;
        case kFileClose:
            if (zo_mfc_CChildFrame* child = PrivCommandChild()) {
                // Closing goes through the window's closeEvent, which asks the save question and
                // may refuse. An accepted close deletes the window, so the pointer must not be
                // used afterwards.
                child->close();
            }
            return true;
        case kFilePrintSetup:
            OnFilePrintSetup();
            return true;
        case kHelpFinder:
            OnHelpFinder();
            return true;
        case kAppAbout:
            OnAppAbout();
            return true;
        case kAppExit:
            // Leads to the main frame's close query, SaveAllModified, so one Cancel keeps the
            // program running.
            mMainFrame->close();
            return true;
        default:
            return false;
    }
}

int zo_mfc_CLoomfieldApp::Run(int iArgc, char** iArgv) {
    QApplication application(iArgc, iArgv);
    // Has to follow the QApplication constructor, which on Unix takes the locale from the
    // environment. With "C", the C library reads and writes 1.5 with a point whatever the user's
    // language.
    std::setlocale(LC_NUMERIC, "C");
    std::vector<std::string> arguments;
    for (int i = 1; i < iArgc; ++i) {
        arguments.emplace_back(iArgv[i]);
    }
    // Declared after the QApplication and so destroyed before it: widgets and the idle driver's
    // event filter must go while Qt's application object still exists.
    zo_mfc_CLoomfieldApp app;
    if (!app.InitInstance(arguments)) {
        return 1;
    }
    // Qt has loaded its plug-ins by now: the crash log learns their address ranges.
    CCrashLog::RefreshModules();
    return QApplication::exec();
}
