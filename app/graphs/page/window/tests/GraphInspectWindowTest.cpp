// Inspect on a graph in the running program: the graph frame's Inspect item opens the inspector of the
// collection the graph shows, named by the collection's selected cases.
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/tests/ProgramMenuText.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

using programtest::MenuText;

constexpr std::uint32_t kInspect = 38983;

template <class Frame> Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames) {
    for (const auto& frame : ioFrames.GetFrames())
        if (auto* found = dynamic_cast<Frame*>(frame.get()))
            return found;
    return nullptr;
}

} // namespace

TEST(GraphInspectWindow, InspectOnTheGraphOpensTheInspectorOfItsCollection) {
    coltest::Register();
    zo_RegisterGraphPage();
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    zo_CCollection& collection = *people->GetCollection();
    (void)coltest::AddNumbers(collection, "height", {150, 160, 170});
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38954)); // Insert > Graph, over the current collection
    auto* graph = FindFrame<zo_CGraphFrame>(frames);
    ASSERT_NE(graph, nullptr);
    frames.SetCurrentFrame(graph);
    QCoreApplication::processEvents();
    // Without a source the graph has no collection to inspect.
    bool enabled = true;
    (void)MenuText(app, *child, kInspect, enabled);
    EXPECT_FALSE(enabled);
    // The graph shows People, as the first attribute dragged onto it makes it.
    graph->GetContent()->SetSourceRef(people->GetContainerEntry()->GetReference());
    QCoreApplication::processEvents();

    EXPECT_EQ(MenuText(app, *child, kInspect, enabled), "&Inspect Collection");
    EXPECT_TRUE(enabled);
    collection.SetCasesSelected(1, true, 1);
    EXPECT_EQ(MenuText(app, *child, kInspect, enabled), "&Inspect Case");
    ASSERT_TRUE(child->DoCommand(kInspect));
    zo_CInspectorWindow* window = zo_CInspectorWindow::Find(people->GetContainerEntry());
    ASSERT_NE(window, nullptr) << "the collection's inspector, not one of the graph";
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1);
    zo_CInspectorWindow::CloseInspector(people->GetContainerEntry());
    // The closed window goes before the program does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
