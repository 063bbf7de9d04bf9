// zo_mfc_CLoomfieldApp: the application object: start-up, the application commands and idle time.
#include "zo_mfc_CLoomfieldApp.h"

#include "zo_mfc_CChildFrame.h"
#include "zo_mfc_CIdleDriver.h"
#include "zo_mfc_CMainFrame.h"
#include "zo_mfc_CStatusBar.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/ui/zan_CStdMenuBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QMdiArea>
#include <QSettings>

#include <clocale>
#include <cstdlib>

zo_mfc_CLoomfieldApp::zo_mfc_CLoomfieldApp() = default;

zo_mfc_CLoomfieldApp::~zo_mfc_CLoomfieldApp() {
    mMenuBar.reset();
    zan_SetStatusBar(nullptr);
    mIdleDriver.reset();
    mMainFrame.reset();
}

bool zo_mfc_CLoomfieldApp::InitInstance(const std::vector<std::string>& iArguments, bool iShow) {
    const QTime now = QDateTime::currentDateTimeUtc().time();
    std::srand(static_cast<unsigned>(now.msec() * 1000 + now.second()));

    QCoreApplication::setOrganizationName(QStringLiteral("Veltra"));
    QCoreApplication::setApplicationName(QStringLiteral("Veltra"));

    mTemplate = std::make_unique<CMyMultiDocTemplate>(129);
    mMainFrame = std::make_unique<zo_mfc_CMainFrame>();
    if (!mMainFrame->OnCreate()) {
        return false;
    }
    mMenuBar = std::make_unique<zan_CStdMenuBar>(mMainFrame->GetDocumentMenuBar(), mMainFrame.get());
    zan_SetStatusBar(new zo_mfc_CStatusBar(mMainFrame->statusBar()));
    mMainFrame->SetCommandHandler([this](std::uint32_t iId) { return OnCommand(iId); });
    mIdleDriver = std::make_unique<zo_mfc_CIdleDriver>(zan_GetIdleTaskList());

    if (iArguments.empty()) {
        OnFileNew();
    } else {
        // Opening documents from the command line comes with the document's file reading.
        return false;
    }
    if (iShow) {
        mMainFrame->show();
    }
    return true;
}

zo_mfc_CChildFrame* zo_mfc_CLoomfieldApp::OnFileNew() {
    return mMainFrame->AddChildFrame(mTemplate->MakeUntitledTitle());
}

bool zo_mfc_CLoomfieldApp::OnCommand(std::uint32_t iCommandId) {
    switch (iCommandId) {
        case kFileNew:
            OnFileNew();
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
    std::setlocale(LC_NUMERIC, "C");
    std::vector<std::string> arguments;
    for (int i = 1; i < iArgc; ++i) {
        arguments.emplace_back(iArgv[i]);
    }
    zo_mfc_CLoomfieldApp app;
    if (!app.InitInstance(arguments)) {
        return 1;
    }
    return QApplication::exec();
}
