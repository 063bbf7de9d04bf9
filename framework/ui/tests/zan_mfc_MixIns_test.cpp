// Tests of the document and frame mix-ins: undo history, owner window, file, menu and activation routing.
#include "zan_UiTestWindow.h"

#include "framework/ui/mfc/zan_mfc_CView.h"
#include "framework/ui/mfc/zan_mfc_MDocument.h"
#include "framework/ui/mfc/zan_mfc_MFrameWnd.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

// Answers null for the history, so a history found on the document in the test must come from the
// mix-in around this class.
class Owner : public zan_MComponentOwner {
public:
    explicit Owner(std::uint32_t iKey) : zan_MComponentOwner(iKey) {}
    zan_CUndoHistory* GetUndoHistory() override { return nullptr; }
};

// Answers from public fields that the test changes while the document exists, so the document has
// to ask its host each time and not keep an earlier answer.
class Host : public zan_mfc_MDocumentHost {
public:
    std::string GetDocumentPath() const override { return mPath; }
    zan_HWND GetFirstViewWindow() const override { return mView; }
    zan_CMenuBar* GetTemplateMenuBar() const override { return mShared; }
    std::string mPath;
    zan_HWND mView = nullptr;
    zan_CMenuBar* mShared = nullptr;
};

/// A document view window over the test container, counting menu updates.
class View : public zan_mfc_CView {
public:
    explicit View(QWidget* iParent = nullptr) : zan_mfc_CView(false, iParent) { resize(200, 100); }
    ~View() override { mContainer = nullptr; }
    std::unique_ptr<cdc_MFrameContainer> CreateFrameContainer(const zan_SRect& iClient) override {
        auto container = std::make_unique<TestContainer>();
        container->mBounds = iClient;
        mContainer = container.get();
        return container;
    }
    bool PrepareMenuBar(zan_CMenuBar* ioBar) override {
        // Counted before the base class runs, so the count shows that the request arrived,
        // whatever comes of it.
        ++mUpdates;
        return zan_mfc_CView::PrepareMenuBar(ioBar);
    }
    TestContainer* mContainer = nullptr;
    int mUpdates = 0;
};

// A null mView stands for a document window without an active view; the pointer is borrowed.
class Child : public zan_mfc_MChildFrameWnd {
public:
    zan_mfc_CView* GetActiveView() override { return mView; }
    zan_mfc_CView* mView = nullptr;
};

// The first link of the chain from main window to document window to view. Null means that no
// document window is active.
class Main : public zan_mfc_MMainFrameWnd {
public:
    zan_mfc_MFrameWnd* GetActiveFrame() override { return mChild; }
    zan_mfc_MFrameWnd* mChild = nullptr;
};

} // namespace

TEST(DocumentMixIn, GivesAnUndoHistoryAndAnswersForItsFileWindowAndMenu) {
    Host host;
    // The host comes first; the 7 after it is passed on to the Owner base as its key.
    zan_mfc_MDocument<Owner> document(host, 7u);
    EXPECT_EQ(document.GetDocumentKey(), 7u);
    EXPECT_NE(document.GetUndoHistory(), nullptr);
    EXPECT_FALSE(document.HasFile()) << "a new, never saved document";
    // Only the path changes and the test writes nothing to disk, so a path that is not empty is
    // enough for HasFile.
    host.mPath = "/tmp/saved.loom";
    EXPECT_TRUE(document.HasFile());

    EXPECT_EQ(document.GetOwnerWindow(), nullptr) << "no view";
    EXPECT_EQ(document.GetMenuHandle(), nullptr);
    zan_CMenuBar shared;
    host.mShared = &shared;
    EXPECT_EQ(document.GetMenuHandle(), &shared) << "the template's menu, even without a view";

    // Declared before its child view, so the view is destroyed first and Qt's parent does not try
    // to delete it.
    TestWindow top;
    View view(&top);
    host.mView = view.GetHandle();
    EXPECT_EQ(document.GetOwnerWindow(), top.GetHandle()) << "the top-level window above the view";
}

// The messages pass from the main window to its active document window and on to that window's
// active view. The links are added one at a time, and a missing link must end the route with
// false.
TEST(FrameMixIn, MenuPopUpsAndActivationGoToTheActiveDocumentsView) {
    Main main;
    std::intptr_t result = 0;
    const zan_win_SMessage popup = MakeMessage(nullptr, UM::kInitMenuPopup, 0, 0);
    EXPECT_FALSE(main.RouteFrameMessage(popup, popup.message, 0, 0, result)) << "no active document window";

    View view;
    // Makes the view create its container, which is needed below when a frame is added through
    // mContainer.
    view.InitialUpdate();
    Child child;
    main.mChild = &child;
    EXPECT_FALSE(main.RouteFrameMessage(popup, popup.message, 0, 0, result)) << "no active view";
    child.mView = &view;
    main.RouteFrameMessage(popup, popup.message, 0, 0, result);
    // Exactly one update: the two attempts made before the chain was complete must not have
    // reached any view.
    EXPECT_EQ(view.mUpdates, 1);

    int activations = 0;
    // Counts only activation events, into a variable of the test, and answers false so that the
    // event stays unhandled.
    struct Counter : public zan_CEventDispatcher {
        explicit Counter(int& ioCount) : mCount(ioCount) {}
        bool Dispatch(int iKind, const zan_win_SMessage&, zan_HWND, zan_MEventFrame*) override {
            mCount += iKind == zan_kEventActivate ? 1 : 0;
            return false;
        }
        int& mCount;
    };
    class CountingFrame : public TestFrame {
    public:
        CountingFrame(zan_HWND iWindow, int& ioCount)
            : TestFrame(iWindow, zan_SRect(0, 0, 50, 50)), mCounter(ioCount) {}
        zan_CEventDispatcher* GetEventDispatcher() override { return &mCounter; }
        Counter mCounter;
    };
    // The frame keeps a reference to the count through its dispatcher, so it must not outlive that
    // variable.
    view.mContainer->mFrames.push_back(std::make_unique<CountingFrame>(view.GetHandle(), activations));
    const zan_win_SMessage activate = MakeMessage(view.GetHandle(), UM::kMdiActivate, 0, 0);
    EXPECT_FALSE(child.RouteFrameMessage(activate, activate.message, 0, 0, result)) << "the platform goes on";
    // The document window passes the activation to its view's frame and still returns false.
    EXPECT_EQ(activations, 1);
    // The same message, now given to the main window, raises the count by one only: it must travel
    // down the chain once.
    main.RouteFrameMessage(activate, activate.message, 0, 0, result);
    EXPECT_EQ(activations, 2) << "the main window forwards to its active document window's view";
    const zan_win_SMessage other = MakeMessage(view.GetHandle(), UM::kKeyDown, 0, 0);
    EXPECT_FALSE(child.RouteFrameMessage(other, other.message, 0, 0, result));
    // A key message is not for this route, so it is neither taken nor turned into an activation.
    EXPECT_EQ(activations, 2);
    // The view was declared before the count and so outlives it. Removing the frame here keeps its
    // reference from pointing at a variable that is gone.
    view.mContainer->mFrames.clear();
}
