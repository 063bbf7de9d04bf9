// Entry of the real-event tests: the program's kinds registered and a QApplication on the X display the
// runner started. The event loop runs on the main thread; the tests run on a thread of their own, so that
// the program's modal loops (dialogs, drags, menus) run as they do for a user while a test waits on them.
// A screenshot of the display is saved for every failed test.
#include "CProgramUnderTest.h"

#include "app/origins/zo_RegisterProgram.h"
#include "platform/zan_InstallAssertionBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

class CScreenshotOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& iResult) override {
        if (!iResult.failed() || mSaved)
            return;
        mSaved = true;
        const std::string name = "real_events_" + mTest + ".png";
        CProgramUnderTest::OnMain([&] {
            if (QScreen* screen = QGuiApplication::primaryScreen())
                screen->grabWindow(0).save(QString::fromStdString(name));
        });
        std::printf("screenshot: %s\n", name.c_str());
    }
    void OnTestStart(const testing::TestInfo& iInfo) override {
        mSaved = false;
        mTest = std::string(iInfo.test_suite_name()) + "_" + iInfo.name();
    }
    bool mSaved = false;
    std::string mTest;
};

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "the real-event tests need an X display (run them through run-on-display.sh)\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::setlocale(LC_NUMERIC, "C");
    zo_RegisterProgram();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CScreenshotOnFailure);
    int result = 1;
    std::thread tests([&] {
        result = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(&application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    tests.join();
    return result;
}
