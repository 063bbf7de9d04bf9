// The offscreen application every benchmark program that needs one shares.
#pragma once

#include <QApplication>

#include <cstdlib>

namespace veltrabench {

/**
 * The one application of the program, made on first use on the offscreen platform and left alive to the
 * end of the run: fonts, pictures and views that statics hold are destroyed after any static, and a
 * second application object would replace the first.
 */
inline QApplication& Application() {
    static QApplication* sApplication = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return existing;
        static int sArgc = 1;
        static char sName[] = "bench";
        static char* sArgv[] = {sName, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(sArgc, sArgv);
    }();
    return *sApplication;
}

} // namespace veltrabench
