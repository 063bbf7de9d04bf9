// A drag of another program's data onto the graph: a second process of this binary shows a window whose
// press starts a drag of plain text (as a text editor would); the program refuses it and changes nothing.
#include "CLessonFixture.h"

#include "app/graphs/model/page/zo_CGraphFrame.h"
#include "app/graphs/model/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"

#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kSourceRole = "VELTRA_FOREIGN_DRAG_SOURCE";

/// The other program's window: a press starts a drag of plain text.
class CTextSource : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setText(QStringLiteral("mpg"));
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction);
        std::printf("drag ended %d\n", static_cast<int>(done));
        std::fflush(stdout);
    }
};

/// Counts the drag events that reach the program's widgets.
class CDragEventCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* iEvent) override {
        if (iEvent->type() == QEvent::DragEnter || iEvent->type() == QEvent::DragMove)
            ++mCount;
        return false;
    }
    int mCount = 0;
};

class ForeignDrag : public CLessonFixture {
protected:
    static bool HasAttribute(zo_CGraphFrame& iGraph) {
        zo_CGraph* graph = iGraph.GetContent()->GetLayout().GetGraph();
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            zo_CAttributeReference reference;
            graph->GetAttributeRef(slot, reference);
            zan_CString name;
            reference.GetName(name);
            if (!name.IsEmpty())
                return true;
        }
        return false;
    }
};

} // namespace

// The second process's part: shows the source window at a known place until it is stopped.
TEST(ForeignDragSource, ShowsATextSource) {
    if (std::getenv(kSourceRole) == nullptr)
        GTEST_SKIP() << "only in the second process of ForeignDrag";
    CProgramUnderTest::OnMain([] {
        auto* window = new CTextSource;
        window->setWindowTitle(QStringLiteral("text source"));
        window->setGeometry(1380, 820, 160, 100);
        window->show();
    });
    std::printf("source shown\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

// Disabled: no drag event of another X client reaches the program's windows yet (the source's drags run
// and end unaccepted, but no DragEnter arrives), so the refusal is not yet seen being made.
TEST_F(ForeignDrag, DISABLED_TextFromAnotherProgramIsRefusedByTheGraph) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);

    QProcess source;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSourceRole), QStringLiteral("1"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    source.setProcessEnvironment(environment);
    source.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                 {QStringLiteral("--gtest_filter=ForeignDragSource.*")});
    ASSERT_TRUE(source.waitForStarted(10000));
    bool shown = false;
    for (int i = 0; i < 200 && !shown; ++i) {
        source.waitForReadyRead(100);
        shown = source.readAllStandardOutput().contains("source shown") || shown;
    }
    ASSERT_TRUE(shown) << "the second program's window did not come up";
    CProgramUnderTest::Settle(1000);
    CDragEventCount drags;
    OnMain([&] { QCoreApplication::instance()->installEventFilter(&drags); });
    QByteArray said;
    // Where the window manager put it: the middle of the window under the display's bottom-right part.
    const QPoint from(1380 + 80, 820 + 50);
    for (const int wrapper : {1, 0}) {
        const QPoint axis =
            OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(wrapper)); });
        mProgram->Input().Drag(from, axis);
        CProgramUnderTest::Settle(500);
        source.waitForReadyRead(500);
        said += source.readAllStandardOutput();
        EXPECT_FALSE(OnMain([&] { return HasAttribute(*graph); })) << wrapper;
    }
    const QPoint plot = OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()); });
    mProgram->Input().Drag(from, plot);
    CProgramUnderTest::Settle(500);
    source.waitForReadyRead(500);
    said += source.readAllStandardOutput();
    OnMain([&] { QCoreApplication::instance()->removeEventFilter(&drags); });
    // The drags reached the program, which refused each: the source saw no drop taken.
    EXPECT_GT(drags.mCount, 0);
    EXPECT_EQ(said.count("drag ended 0"), 3) << said.toStdString();
    EXPECT_FALSE(OnMain([&] { return HasAttribute(*graph); }));
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    source.kill();
    source.waitForFinished(5000);
}
