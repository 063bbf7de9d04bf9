// A component shown in a window of its own.
#include "ComponentTestKinds.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/container/cdc_CSingleFrameContainer.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zan_mfc_CComponentWindowWnd.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CNestedLoopScope.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace comptest;

namespace {

class ComponentWindows : public testing::Test, public CDocumentFixture {
protected:
    void TearDown() override {
        while (!mOpened.empty()) {
            zan_CloseComponentWindow(mOpened.back());
            mOpened.pop_back();
        }
    }
    zan_CComponentWindow* Open(zan_CComponent& ioComponent, zan_CComponentFrame& ioFrame) {
        mOpened.push_back(&ioComponent);
        return zan_CComponentWindow::Open(mWindow, ioFrame);
    }
    static zan_SPoint SizeOf(const zan_CView& iView) {
        zan_SPoint size;
        iView.GetSize(size);
        return size;
    }
    std::vector<zan_CComponent*> mOpened;
};

} // namespace

TEST_F(ComponentWindows, TheWindowIsHalfAgainTheFrameWithinItsLimitsAndTheScreen) {
    CGraph& graph = Add<CGraph>();
    struct Case {
        const char* what;
        zan_SRect frame;
        bool collapse;
        zan_win_SIntPoint size;
    };
    const Case cases[] = {
        {"a 200 by 100 frame", zan_SRect(0, 0, 200, 100), false, {300, 150}},
        {"at least the smallest frame", zan_SRect(0, 0, 20, 30), false, {42, 56}},
        {"a collapsed frame as 300 by 245", zan_SRect(0, 0, 200, 100), true, {450, 367}}, // 367.5 cut
        {"never beyond the screen less 32", zan_SRect(0, 0, 1000, 900), false, {992, 736}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFrame frame(graph, mWindow, c.frame);
        if (c.collapse)
            frame.Collapse();
        EXPECT_EQ(zan_CComponentWindow::ComputeClientSize(frame, zan_SPoint(1024, 768)), c.size);
    }
}

TEST_F(ComponentWindows, ViewingTwiceGivesOneWindowWithItsOwnFrame) {
    CGraph& graph = Add<CGraph>("Graph 1");
    zan_CComponentFrame& page = Frame(graph, zan_SRect(10, 10, 210, 110));
    zan_CComponentWindow* window = Open(graph, page);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Open(graph, page), window);
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), window);
    EXPECT_EQ(zan_CComponentWindow::FromHandle(window->GetHandle()), window);
    EXPECT_EQ(window->GetPlatformWindow().windowTitle().toStdString(), "Graph");

    zan_CComponentFrame* own = window->GetFrame();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &page);
    EXPECT_TRUE(own->IsInOwnWindow());
    EXPECT_EQ(own->GetContainerEntry(), &graph);
    EXPECT_EQ(SizeOf(*own), zan_SPoint(300, 150));
    EXPECT_EQ(window->GetFrameContainer()->GetCurrentFrame(), own);
    EXPECT_EQ(mPage.GetFrameCount(), 1); // the page's frame stays
}

TEST_F(ComponentWindows, TheFrameFollowsTheWindowWithinItsLimits) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentWindow* window = Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(window, nullptr);
    window->ClientResized(zan_SPoint(10, 10));
    EXPECT_EQ(SizeOf(*window->GetFrame()), zan_SPoint(42, 56));
    window->ClientResized(zan_SPoint(800, 600));
    EXPECT_EQ(SizeOf(*window->GetFrame()), zan_SPoint(800, 600));
    EXPECT_EQ(window->GetFrameContainer()->GetBounds(), zan_SRect(0, 0, 800, 600));
    // The platform window's resize reaches the frame the same way.
    window->GetPlatformWindow().Resize(zan_win_SIntPoint{500, 400});
    EXPECT_EQ(SizeOf(*window->GetFrame()), zan_SPoint(500, 400));
}

TEST_F(ComponentWindows, ASizeAskedOfTheFrameResizesItsWindow) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentWindow* window = Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(window, nullptr);
    struct SCase {
        zan_SPoint asked, given;
        int width, height;
    };
    // Within the limits the window takes the size truncated; below them, the minimum.
    for (const SCase& c : {SCase{zan_SPoint(250.7, 180.2), zan_SPoint(250.7, 180.2), 250, 180},
                           SCase{zan_SPoint(10, 10), zan_SPoint(42, 56), 42, 56}}) {
        zan_SPoint size = c.asked;
        window->GetFrameContainer()->SetFrameSize(*window->GetFrame(), size);
        EXPECT_EQ(size, c.given);
        const zan_win_SIntPoint client = window->GetPlatformWindow().GetClientSize();
        EXPECT_EQ(client.x, c.width);
        EXPECT_EQ(client.y, c.height);
    }
}

TEST_F(ComponentWindows, ActivationFollowsTheWindow) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentWindow* window = Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(window, nullptr);
    window->ActivateFrames(true);
    EXPECT_TRUE(window->GetFrame()->IsActive());
    window->ActivateFrames(false);
    EXPECT_FALSE(window->GetFrame()->IsActive());
}

TEST_F(ComponentWindows, TheWindowClosesWithItsComponent) {
    CGraph& graph = Add<CGraph>();
    ASSERT_NE(Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110))), nullptr);
    std::unique_ptr<zan_CComponent> removed = mDocument.RemoveComponent(graph);
    removed.reset(); // the component's death closes the window
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), nullptr);
    mOpened.clear();
}

TEST_F(ComponentWindows, TheDocumentClosesTheWindowOfAComponentItRemoves) {
    CLoomfieldDoc document;
    mInterface->mDocument = &document;
    auto owned = std::make_unique<CGraph>(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &document));
    CGraph& graph = *owned;
    document.AddComponent(std::move(owned));
    CFrame page(graph, mWindow, zan_SRect(0, 0, 200, 100));
    ASSERT_NE(zan_CComponentWindow::Open(mWindow, page), nullptr);
    std::unique_ptr<zan_CComponent> removed = document.RemoveComponent(graph);
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), nullptr);
    mInterface->mDocument = &mDocument;
}

// A collection's death reaches the components that read it, and a frame of theirs in a window of its own
// would lay itself out against what is half gone: closing or emptying the document closes the windows first.
TEST_F(ComponentWindows, TheDocumentClosesEveryWindowBeforeItsFirstComponentGoes) {
    /// Notes whether the window of the component is open when the collection's cases go.
    class CWindowAtDeath : public zan_MReceiver {
    public:
        CWindowAtDeath(zan_MNotifier& ioCases, const zan_CComponent& iShown) : mShown(&iShown) {
            ListenTo(ioCases, zan_kNotifierDyingCode);
        }
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            if (ioNotification.GetCode() == zan_kNotifierDyingCode)
                mOpen = zan_CComponentWindow::Find(mShown) != nullptr ? 1 : 0;
        }
        const zan_CComponent* mShown;
        int mOpen = -1; // not yet told
    };
    const struct {
        const char* what;
        bool destroy;
    } cases[] = {{"closing the document", true}, {"emptying it for a new one", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = std::make_unique<CLoomfieldDoc>();
        mInterface->mDocument = document.get();
        const zan_CStorageSpec spec(zan_CStorageSpec::kNew, 0, document.get());
        auto owned = std::make_unique<CCollection>(spec);
        CCollection& collection = *owned;
        document->AddComponent(std::move(owned)); // the first key: it goes first
        auto ownedGraph = std::make_unique<CGraph>(spec);
        CGraph& graph = *ownedGraph;
        document->AddComponent(std::move(ownedGraph));
        {
            // The page's frames go before the document's components, as the document window's do.
            CFrame page(graph, mWindow, zan_SRect(0, 0, 200, 100));
            ASSERT_NE(zan_CComponentWindow::Open(mWindow, page), nullptr);
        }
        const zan_CComponent* shown = &graph;
        CWindowAtDeath told(collection.Collection(), graph);
        if (c.destroy) {
            document.reset();
        } else {
            document->DeleteContents();
            EXPECT_EQ(document->GetComponentCount(), 0);
        }
        EXPECT_EQ(told.mOpen, 0) << "the window was closed before the collection went";
        EXPECT_EQ(zan_CComponentWindow::Find(shown), nullptr);
        mInterface->mDocument = &mDocument;
    }
}

TEST_F(ComponentWindows, AComponentsWindowStaysOpenWhileAFormulaIsEdited) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentWindow* window = Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(window, nullptr);
    const zan_HWND handle = window->GetHandle();
    {
        zo_CFormulaEditWindow editor(zan_GetWindowWidget(handle), zan_CString("Formula"));
        zan_GetWindowWidget(handle)->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(zan_CComponentWindow::Find(&graph), window) << "the editor's owner outlives the edit";
    }
    // Once the editor window is gone the window closes again.
    zan_GetWindowWidget(handle)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), nullptr);
    mOpened.clear();
}

// Closing the main window quits by closing every window, and gives up while one stays shown: a close asked of
// a component's window takes it off the screen at once, and the window goes once the event is over.
TEST_F(ComponentWindows, AComponentsWindowIsClosedAtOnceAndGoesAfterTheEvent) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentWindow* window = Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(window, nullptr);
    const zan_HWND handle = window->GetHandle();
    ASSERT_TRUE(zan_GetWindowWidget(handle)->isVisible());
    EXPECT_TRUE(zan_GetWindowWidget(handle)->close());
    EXPECT_FALSE(zan_GetWindowWidget(handle)->isVisible());
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), window);
    QCoreApplication::processEvents();
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), nullptr);
    mOpened.clear();
}

// A menu or a dialog opened from the window runs a nested loop over it: a close asked meanwhile waits for
// the loop to end, so that what opened it returns to a window still there.
TEST_F(ComponentWindows, AComponentsWindowClosesOnceTheNestedLoopsEnd) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentWindow* window = Open(graph, Frame(graph, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(window, nullptr);
    const zan_HWND handle = window->GetHandle();
    {
        const zan_win_CNestedLoopScope menu;
        {
            const zan_win_CNestedLoopScope dialog;
            zan_GetWindowWidget(handle)->close();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(zan_CComponentWindow::Find(&graph), window) << "kept while a nested loop runs";
        EXPECT_FALSE(zan_GetWindowWidget(handle)->isVisible()) << "hidden at once";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), nullptr);
    mOpened.clear();
}
