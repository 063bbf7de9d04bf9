// Drags that come from another program over XDND, drags of data nothing takes, and a drag given up with
// Escape, through the real window system.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "framework/core/zan_CUndoHistory.h"

#include <QImage>

#include <cstdio>
#include <memory>

namespace {

/// The other program, started with its window at a screen point; closed when the test is done with it.
class COtherProgram {
public:
    COtherProgram(const std::string& iKind, const std::string& iPayload, QPoint iAt) {
        const std::string command = std::string(VELTRA_DRAG_SOURCE) + " " + iKind + " '" + iPayload + "' " +
                                    std::to_string(iAt.x()) + " " + std::to_string(iAt.y()) + " 2>/dev/null";
        mPipe = popen(command.c_str(), "r");
        mReady = mPipe != nullptr && ReadLine().rfind("ready", 0) == 0;
    }
    ~COtherProgram() {
        if (mPipe != nullptr)
            pclose(mPipe);
    }
    [[nodiscard]] bool IsReady() const { return mReady; }
    /// The line the program prints when its drag has ended: "done <action>".
    std::string ReadLine() {
        char line[128] = {};
        return mPipe != nullptr && std::fgets(line, sizeof line, mPipe) != nullptr ? std::string(line) : "";
    }

private:
    FILE* mPipe = nullptr;
    bool mReady = false;
};

class OutsideDrags : public CLessonFixture {
protected:
    int ComponentCount() {
        return OnMain([&] { return mProgram->Document().GetComponentCount(); });
    }
    /// The pixels of the screen inside the view's frame.
    static QImage Pixels(const zan_CView& iView) { return CProgramUnderTest::ViewPixels(iView); }
    zo_CGraphFrame* NewGraph() {
        EXPECT_TRUE(mProgram->Choose(menu_id::kNewGraph));
        EXPECT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
        CProgramUnderTest::Settle(300);
        return OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    }
};

} // namespace

TEST_F(OutsideDrags, AFileDraggedFromAFileManagerOntoThePageBecomesACollection) {
    const QPoint page = OnMain([&] { return mProgram->PagePoint(700, 500); });
    COtherProgram files("file", FixturePath("cars.csv"), QPoint(1250, 700));
    ASSERT_TRUE(files.IsReady());
    CProgramUnderTest::Settle(300);
    mProgram->Input().Drag(QPoint(1310, 760), page, 24);
    EXPECT_EQ(files.ReadLine().rfind("done 1", 0), 0u) << "the drop was taken as a copy";
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    zo_CCollection* cars = OnMain([&] { return FindFrame<zo_CCollectionFrame>()->GetCollection(); });
    EXPECT_TRUE(WaitUntil([&] { return cars->GetCaseCount() == 32; }));
    EXPECT_EQ(ComponentCount(), 1);
}

TEST_F(OutsideDrags, AFileDraggedOntoACollectionIsImportedIntoIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const QPoint box = OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); });
    COtherProgram files("file", FixturePath("cars.csv"), QPoint(1250, 700));
    ASSERT_TRUE(files.IsReady());
    CProgramUnderTest::Settle(300);
    mProgram->Input().Drag(QPoint(1310, 760), box, 24);
    EXPECT_EQ(files.ReadLine().rfind("done 1", 0), 0u) << "the drop was taken as a copy";
    EXPECT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == 64; }))
        << OnMain([&] { return mCars->GetCaseCount(); });
    EXPECT_EQ(CountFrames<zo_CCollectionFrame>(), 1);
}

TEST_F(OutsideDrags, TextFromAnotherProgramOnAGraphAndADragGivenUpWithEscapeChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    const QPoint axis =
        OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); });
    // The graph view's pixels: its plot, axes and drop strips (the frame around it shows which frame is
    // current, which the drags change).
    const QImage before = OnMain([&] { return Pixels(*graph->GetLayoutView()->GetGraphView()); });
    const int components = ComponentCount();

    // Plain text from a text editor: the axis refuses it.
    {
        COtherProgram editor("text", "mpg", QPoint(1250, 700));
        ASSERT_TRUE(editor.IsReady());
        CProgramUnderTest::Settle(300);
        mProgram->Input().Drag(QPoint(1310, 760), axis, 24);
        EXPECT_EQ(editor.ReadLine().rfind("done 0", 0), 0u) << "the drop was refused";
    }
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "- - -");
    EXPECT_EQ(ComponentCount(), components);

    // mpg dragged from its header onto the axis, then Escape before letting go: nothing placed, nothing
    // drawn.
    const std::int32_t column = OnMain([&] { return ColumnOf("mpg"); });
    const QPoint header = OnMain([&] { return HeaderPoint(column); });
    mProgram->Input().DragAndEscape(header, axis);
    CProgramUnderTest::Settle(400);
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "- - -");
    EXPECT_EQ(ComponentCount(), components);
    mProgram->Input().MoveTo(OnMain([&] { return mProgram->PagePoint(1300, 850); }));
    CProgramUnderTest::Settle(300);
    EXPECT_TRUE(OnMain([&] { return Pixels(*graph->GetLayoutView()->GetGraphView()); }) == before)
        << "the graph looks as before the drags";
}
