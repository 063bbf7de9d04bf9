// A small program of its own that stands for another desktop program: a window at the position given that,
// when pressed, starts a drag of a file (as a file manager does) or of plain text (as a text editor does).
//   veltra_drag_source file <path> <x> <y>
//   veltra_drag_source text <text> <x> <y>
// It prints "ready" once its window is shown, then "done" when its drag ends, and quits.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class CSourceWindow : public QWidget {
public:
    CSourceWindow(bool iFile, QString iPayload) : mFile(iFile), mPayload(std::move(iPayload)) {
        setWindowTitle(QStringLiteral("drag source"));
    }

protected:
    void mousePressEvent(QMouseEvent*) override { mPressed = true; }
    void mouseMoveEvent(QMouseEvent*) override {
        if (!mPressed || mDragging)
            return;
        mDragging = true;
        auto* data = new QMimeData;
        if (mFile)
            data->setUrls({QUrl::fromLocalFile(mPayload)});
        else
            data->setText(mPayload);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("done %d\n", static_cast<int>(action));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool mFile;
    QString mPayload;
    bool mPressed = false;
    bool mDragging = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || (std::strcmp(argv[1], "file") != 0 && std::strcmp(argv[1], "text") != 0)) {
        std::fprintf(stderr, "usage: veltra_drag_source file|text <payload> <x> <y>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    CSourceWindow window(std::strcmp(argv[1], "file") == 0, QString::fromLocal8Bit(argv[2]));
    window.setGeometry(std::atoi(argv[3]), std::atoi(argv[4]), 120, 120);
    window.show();
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    // A test that never drags does not leave the program behind.
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}
