// zo_mfc_CLoomfieldApp: the application object: start-up, the application commands and idle time.
#include "zo_mfc_CLoomfieldApp.h"

#include "CLoomfieldDoc.h"
#include "CMyDocManager.h"
#include "cdc_mfc_CContainerInterface.h"
#include "zo_mfc_CChildFrame.h"
#include "CLoomfieldView.h"
#include "zo_mfc_CIdleDriver.h"
#include "zo_mfc_CMainFrame.h"
#include "zo_mfc_CStatusBar.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/ui/zan_CStdMenuBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMdiArea>
#include <QSettings>

#include <clocale>
#include <cstdlib>

zo_mfc_CLoomfieldApp::zo_mfc_CLoomfieldApp() = default;

zo_mfc_CLoomfieldApp::~zo_mfc_CLoomfieldApp() {
    // What refers to the main window goes before it: the menu bar was built from its menu bar, and
    // the status bar object wraps its statusBar(). This also works after an InitInstance that
    // stopped early, since resetting an empty pointer does nothing.
    mMenuBar.reset();
    zan_SetStatusBar(nullptr);
    mIdleDriver.reset();
    mMainFrame.reset();
    cdc_SetContainerInterface(nullptr);
}

namespace {

// Builds the filter string in the form Qt's file dialogs expect. A filter named "Text" with the
// patterns "*.txt" and "*.csv" becomes "Text (*.txt *.csv)", and ";;" separates one filter from
// the next.
QString FilterText(const std::vector<CMyDocManager::SFilter>& iFilters) {
    QStringList parts;
    for (const CMyDocManager::SFilter& filter : iFilters) {
        QStringList patterns;
        for (const std::string& pattern : filter.mPatterns) {
            patterns << QString::fromStdString(pattern);
        }
        parts << QString::fromStdString(filter.mName) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                     QStringLiteral(")");
    }
    return parts.join(QStringLiteral(";;"));
}

} // namespace

bool zo_mfc_CLoomfieldApp::InitInstance(const std::vector<std::string>& iArguments, bool iShow) {
    const QTime now = QDateTime::currentDateTimeUtc().time();
    // The seed comes from the time within the minute: 250 ms and 7 s give 250 * 1000 + 7 = 250007.
    // Seeding precedes the first document, so anything that document draws with std::rand already
    // uses it.
    std::srand(static_cast<unsigned>(now.msec() * 1000 + now.second()));

    QCoreApplication::setOrganizationName(QStringLiteral("Veltra"));
    QCoreApplication::setApplicationName(QStringLiteral("Veltra"));

    mTemplate = std::make_unique<CMyMultiDocTemplate>(129);
    mMainFrame = std::make_unique<zo_mfc_CMainFrame>();
    // A failure here leaves the menu bar, status bar and idle driver unmade; the destructor copes
    // with that.
    if (!mMainFrame->OnCreate()) {
        return false;
    }
    mMenuBar = std::make_unique<zan_CStdMenuBar>(mMainFrame->GetDocumentMenuBar(), mMainFrame.get());
    zan_SetStatusBar(new zo_mfc_CStatusBar(mMainFrame->statusBar()));
    // The handler captures this object, which is neither copied nor moved, and the main window
    // that holds the handler is destroyed in the destructor.
    mMainFrame->SetCommandHandler([this](std::uint32_t iId) { return OnCommand(iId); });
    cdc_SetContainerInterface(std::make_unique<cdc_mfc_CContainerInterface>());
    // A prompt set before InitInstance is kept, which lets a caller run without the file dialogs.
    if (!mPromptFileName) {
        mPromptFileName = [this](bool iOpen, const std::string& iProposed) {
            std::string extension;
            const QString filters = FilterText(CMyDocManager::MakeFilters(*mTemplate, iOpen, extension));
            const QString name =
                iOpen ? QFileDialog::getOpenFileName(mMainFrame.get(), QStringLiteral("Open"), QString(), filters)
                      : QFileDialog::getSaveFileName(mMainFrame.get(), QStringLiteral("Save As"),
                                                     QString::fromStdString(iProposed), filters);
            const std::string chosen = name.toStdString();
            // The extension is added only to a name chosen for saving. A cancelled dialog gives an
            // empty name, which has to stay empty because callers read it as a cancel.
            return iOpen || chosen.empty() ? chosen : CMyDocManager::AddDefaultExtension(chosen, extension);
        };
    }
    mIdleDriver = std::make_unique<zo_mfc_CIdleDriver>(zan_GetIdleTaskList());

    // Only the first argument is opened; further ones are ignored. If that document cannot be
    // read, start-up fails instead of falling back to an untitled document.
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

zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::OnFileNew() {
    auto* child = new zo_mfc_CChildFrame;
    // The reporter is installed before the document is set up, so that errors raised meanwhile
    // already reach it. mReportError has to be set before InitInstance to cover the first
    // document.
    if (mReportError) {
        child->GetDocument().SetReporter(mReportError);
    }
    child->GetDocument().OnNewDocument();
    child->GetDocument().SetTitle(mTemplate->MakeUntitledTitle());
    // UpdateTitle reads the document's title, so it has to follow SetTitle.
    child->UpdateTitle();
    mMainFrame->AddChildFrame(child);
    return child;
}

zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::OpenDocumentFile(const std::string& iPath) {
    auto* child = new zo_mfc_CChildFrame;
    if (mReportError) {
        child->GetDocument().SetReporter(mReportError);
    }
    if (!child->GetDocument().OnOpenDocument(iPath)) {
        // The window has not been added to the main window yet, so it is deleted directly, without
        // close() and its save question. Its destructor also takes it off the list of open
        // windows.
        delete child;
        return nullptr;
    }
    child->GetView()->UpdateScrollSizes();
    child->UpdateTitle();
    mMainFrame->AddChildFrame(child);
    return child;
}

bool zo_mfc_CLoomfieldApp::OnFileSave() {
    zo_mfc_CChildFrame* child = mMainFrame->GetActiveChildFrame();
    if (child == nullptr) {
        return false;
    }
    CLoomfieldDoc& document = child->GetDocument();
    // A document read only in part has a path too, but saving there would replace the file with
    // just the part that was read, so it goes through Save As.
    if (!document.HasPathName() || document.IsPartial()) {
        return OnFileSaveAs();
    }
    const bool saved = document.OnSaveDocument(document.GetPathName());
    // Runs after a failed save as well: the title is worked out from the document's present state,
    // so the "*" goes only if the document no longer counts as modified.
    child->UpdateTitle();
    return saved;
}

bool zo_mfc_CLoomfieldApp::OnFileSaveAs() {
    zo_mfc_CChildFrame* child = mMainFrame->GetActiveChildFrame();
    if (child == nullptr) {
        return false;
    }
    CLoomfieldDoc& document = child->GetDocument();
    // A document with a path proposes a name made from that path, a new one from its title, such
    // as "Document1".
    const std::string proposed =
        CMyDocManager::ProposeSaveName(document.HasPathName() ? document.GetPathName() : document.GetTitle());
    const std::string path = mPromptFileName(false, proposed);
    if (path.empty()) {
        return false;
    }
    const bool saved = document.OnSaveDocument(path);
    child->UpdateTitle();
    return saved;
}

// The answer says whether the id belongs to the application, not whether the action succeeded: a
// cancelled dialog, a failed save or a close without an active window still gives true.
bool zo_mfc_CLoomfieldApp::OnCommand(std::uint32_t iCommandId) {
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
            if (zo_mfc_CChildFrame* child = mMainFrame->GetActiveChildFrame()) {
                // close() runs the window's closeEvent, so the close query can still keep the
                // document open.
                child->close();
            }
            return true;
        case kWindowCascade:
            mMainFrame->GetMdiArea()->cascadeSubWindows();
            return true;
        case kAppExit:
            mMainFrame->close();
            return true;
        default:
            return false;
    }
}

int zo_mfc_CLoomfieldApp::Run(int iArgc, char** iArgv) {
    QApplication application(iArgc, iArgv);
    // Set after the QApplication is made, because its constructor adopts the user's locale on
    // Unix. With "C" the C library reads and writes 1.5 with a point, even where the user's locale
    // has a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    std::vector<std::string> arguments;
    for (int i = 1; i < iArgc; ++i) {
        arguments.emplace_back(iArgv[i]);
    }
    // Declared after the QApplication, so it is destroyed first; the windows it owns must be gone
    // before the Qt application object is.
    zo_mfc_CLoomfieldApp app;
    if (!app.InitInstance(arguments)) {
        return 1;
    }
    return QApplication::exec();
}
