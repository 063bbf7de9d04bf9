// Frames on a real host window: native child windows clipped and raised, region invalidation, scrolled
// drawing, the frames' menu bar and pop-up menu update, and keeping floating windows' titles on screen.
#include "ShellTestSupport.h"

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_CRegion.h"
#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CUnrecognizedFrame.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CWnd.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

/// Enables its command.
class CEnabler : public zan_CMenuItemHandler {
public:
    explicit CEnabler(std::uint32_t iId) : zan_CMenuItemHandler(iId) {}
    bool IsEnabled() override { return true; }
    bool DoIt(zan_CMenuEvent&) override { return true; }
};

/// The interface of the page, with a program menu bar and a document view that, as a view does, greys the
/// program's items and then enables its own, item 101.
class CWindowInterface : public CTestInterface {
public:
    zan_CMenuBar* mMenuBar = nullptr;
    int mViewUpdates = 0;
    zan_CMenuBar* GetMenuBar(zan_HWND) override { return mMenuBar; }
    bool UpdateMenus(zan_HWND iWindow, zan_CMenuBar* ioMenu) override {
        ++mViewUpdates;
        if (iWindow != mWindow)
            return false;
        ioMenu->DisableNonStandardItems();
        ioMenu->EnableItem(101, true);
        return true;
    }
};

/// A 400 x 300 host window with the page container over it and two child windows of its own.
class HostedPage : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestKinds();
        mHost.resize(400, 300);
        mChildA.setGeometry(20, 20, 100, 40);
        mChildB.setGeometry(150, 120, 60, 30);
        auto face = std::make_unique<CWindowInterface>();
        mInterface = face.get();
        mInterface->mDocument = &mDocument;
        mInterface->mPage = &mPage;
        mInterface->mWindow = mHost.GetHandle();
        cdc_SetContainerInterface(std::move(face));
    }
    void TearDown() override {
        mPage.DeselectAllFrames();
        cdc_SetContainerInterface(nullptr);
    }
    zan_CComponentFrame& NewFramed(const zan_SRect& iRect) {
        auto component = std::make_unique<CTestComponent>(&mDocument);
        CTestComponent& made = *component;
        mDocument.AddComponent(std::move(component));
        std::unique_ptr<zan_CComponentFrame> frame(made.CreateFrame(mHost.GetHandle(), iRect));
        zan_CComponentFrame& ref = *frame;
        mPage.AddFrame(std::move(frame));
        return ref;
    }
    void Draw() {
        zan_win_CDeviceContext device(mSurface);
        zan_CPaintCanvas canvas(device);
        mPage.DrawFrames(canvas);
    }

    zan_win_CWnd mHost;
    zan_win_CWnd mChildA{&mHost};
    zan_win_CWnd mChildB{&mHost};
    zan_win_CImageSurface mSurface{400, 300};
    CTestContainer mDocument;
    CTestPage mPage{mHost.GetHandle(), zan_SRect(0, 0, 400, 300)};
    CWindowInterface* mInterface = nullptr;
};

} // namespace

TEST_F(HostedPage, NativeChildWindowsShowOnlyWhereTheirFrameIsUncovered) {
    zan_CComponentFrame& lower = NewFramed(zan_SRect(10, 10, 210, 160));
    zan_CComponentFrame& upper = NewFramed(zan_SRect(100, 50, 300, 200));
    cdc_RegisterNativeWindow(&lower, mChildA.GetHandle());
    cdc_RegisterNativeWindow(&upper, mChildB.GetHandle());
    Draw();
    // Child A (20, 20)-(120, 60) loses the part under the upper frame, from (100, 50) in the host.
    const QRegion maskA = mChildA.mask();
    EXPECT_TRUE(maskA.contains(QPoint(0, 0)));
    EXPECT_TRUE(maskA.contains(QPoint(50, 35)));
    EXPECT_TRUE(maskA.contains(QPoint(79, 35)));
    EXPECT_TRUE(maskA.contains(QPoint(85, 29)));
    EXPECT_FALSE(maskA.contains(QPoint(80, 30)));
    EXPECT_FALSE(maskA.contains(QPoint(85, 35)));
    // Selected, the upper frame takes its handle ring too, from (95, 36): the child leaves the ring's
    // outer edges to it.
    mPage.SelectFrame(upper);
    Draw();
    const QRegion ringed = mChildA.mask();
    EXPECT_FALSE(ringed.contains(QPoint(75, 16)));
    EXPECT_FALSE(ringed.contains(QPoint(75, 30)));
    EXPECT_FALSE(ringed.contains(QPoint(90, 16)));
    EXPECT_TRUE(ringed.contains(QPoint(74, 30)));
    EXPECT_TRUE(ringed.contains(QPoint(90, 15)));
    mPage.DeselectFrame(upper);
    // Child B lies wholly inside the topmost frame.
    EXPECT_TRUE(mChildB.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(mChildB.mask().contains(QPoint(58, 28)));

    // Hiding the upper frame uncovers all of child A; a window outside its frame shows nothing.
    mPage.ShowFrame(upper, false);
    mChildA.move(250, 250);
    Draw();
    EXPECT_FALSE(mChildA.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(mChildA.mask().isEmpty());
    mChildA.move(20, 20);
    Draw();
    EXPECT_TRUE(mChildA.mask().contains(QPoint(85, 35)));

    // A window that is gone is skipped.
    {
        zan_win_CWnd gone(&mHost);
        cdc_RegisterNativeWindow(&lower, gone.GetHandle());
    }
    Draw();
}

TEST_F(HostedPage, BringingAFrameForwardRaisesItsNativeWindows) {
    zan_CComponentFrame& a = NewFramed(zan_SRect(10, 10, 210, 160));
    NewFramed(zan_SRect(100, 50, 300, 200));
    cdc_RegisterNativeWindow(&a, mChildA.GetHandle());
    mChildB.raise();
    ASSERT_EQ(mHost.children().last(), &mChildB);
    mPage.BringToFront(a);
    EXPECT_EQ(mHost.children().last(), &mChildA);

    // Registering the window again with another frame moves it to that frame.
    zan_CComponentFrame& b = *mPage.GetFrames().front();
    cdc_RegisterNativeWindow(&b, mChildA.GetHandle());
    mChildB.raise();
    cdc_COverlapFrameContainer::RaiseNativeWindows(a);
    EXPECT_EQ(mHost.children().last(), &mChildB);
    cdc_UnregisterNativeWindow(mChildA.GetHandle());
}

TEST_F(HostedPage, InvalidatedRegionsAreMovedToTheBoundsAndClippedToThem) {
    CTestPage page(mHost.GetHandle(), zan_SRect(10, 20, 310, 220));
    zan_CRegion region(zan_SRect(0, 0, 50, 50));
    region.Union(zan_CRegion(zan_SRect(280, 150, 400, 400)));
    page.InvalidateRegion(region);
    EXPECT_TRUE(page.mInvalidRegion.Contains(zan_SPoint(10, 20)));
    EXPECT_TRUE(page.mInvalidRegion.Contains(zan_SPoint(59, 69)));
    EXPECT_FALSE(page.mInvalidRegion.Contains(zan_SPoint(61, 71)));
    EXPECT_EQ(page.mInvalidRegion.GetBounds(), zan_SRect(10, 20, 310, 220));
    const int invalidations = page.mInvalidations;
    page.InvalidateRegion(zan_CRegion(zan_SRect(500, 500, 600, 600)));
    EXPECT_EQ(page.mInvalidations, invalidations) << "nothing of it lies in the bounds";
}

TEST_F(HostedPage, ScrolledCanvasesDrawFramesAtTheirWindowPlaces) {
    CTestComponent& component =
        *static_cast<CTestComponent*>(NewFramed(zan_SRect(0, 0, 1, 1)).GetContainerEntry());
    mPage.AddFrame(
        std::make_unique<zan_CUnrecognizedFrame>(component, mHost.GetHandle(), zan_SRect(40, 50, 160, 250)));
    {
        zan_win_CDeviceContext device(mSurface);
        (void)device.SetViewportOrg(-30, -40); // as a view scrolled by (30, 40) prepares its context
        zan_CPaintCanvas canvas(device);
        mPage.DrawFrames(canvas);
    }
    constexpr std::uint32_t kGrey = 0x00A4A0A0;
    EXPECT_EQ(mSurface.GetPixel(40, 200), kGrey);
    EXPECT_EQ(mSurface.GetPixel(159, 249), kGrey);
    EXPECT_NE(mSurface.GetPixel(10, 200), kGrey);
}

TEST_F(HostedPage, FramesUpdateMenusThroughTheirDispatcherAndTheDocumentView) {
    auto* menu = new zan_CMenu(1, zan_CString("&Object"));
    menu->AppendItem(zan_CString("One"), 100);
    menu->AppendItem(zan_CString("Two"), 101);
    menu->AppendItem(zan_CString("Three"), 102);
    menu->AppendItem(zan_CString("&Copy"), 57634);
    zan_CMenuBar bar;
    bar.AddMenu(menu);
    mInterface->mMenuBar = &bar;
    const auto enabled = [&](std::uint32_t iId) {
        int position = -1;
        return menu->FindItemIndex(iId, position) && menu->IsItemEnabled(position);
    };

    // The dispatcher is built over the program's bar, which a menu update without a menu uses.
    zan_CComponentFrame& frame = NewFramed(zan_SRect(10, 10, 210, 160));
    frame.AttachHandler(new CEnabler(100));
    ASSERT_NE(frame.GetEventDispatcher(), nullptr);
    EXPECT_EQ(frame.GetEventDispatcher()->GetMenuBar(), &bar);
    const zan_win_SMessage message{};
    (void)frame.GetEventDispatcher()->DispatchMenuUpdate(10, message, mHost.GetHandle(), &frame, nullptr);
    EXPECT_TRUE(enabled(100));
    EXPECT_FALSE(enabled(101));
    EXPECT_TRUE(enabled(57634)) << "the bar keeps the standard commands";

    // A pop-up menu of the frame: grey, then the document view, then the frame's handlers.
    zan_CMenu popup(2, zan_CString("Popup"));
    popup.AppendItem(zan_CString("One"), 100);
    popup.AppendItem(zan_CString("Two"), 101);
    popup.AppendItem(zan_CString("Three"), 102);
    const zan_CMouseEvent event(zan_kEventContextMenu, message, mHost.GetHandle(), 1);
    frame.UpdateMenuAlongChain(event, &popup);
    const auto popupEnabled = [&](int iPosition) { return popup.IsItemEnabled(iPosition); };
    EXPECT_TRUE(popupEnabled(0));
    EXPECT_TRUE(popupEnabled(1));
    EXPECT_FALSE(popupEnabled(2));
    const int viewUpdates = mInterface->mViewUpdates;
    frame.UpdateMenuAlongChain(event, nullptr);
    EXPECT_EQ(mInterface->mViewUpdates, viewUpdates);
    mInterface->mMenuBar = nullptr;
}

TEST(cdc_KeepTitleOnScreen, MovesWindowsWhoseTitleBandMissesTheScreen) {
    const zan_SRect screen(0, 0, 1024, 768);
    struct SCase {
        zan_SRect mRect;
        zan_SRect mExpected;
    };
    const SCase cases[] = {
        {{100, 100, 300, 300}, {100, 100, 300, 300}},     // on screen
        {{100, 10, 300, 200}, {100, 10, 300, 200}},       // the band reaches onto the screen
        {{100, -50, 300, 150}, {20, 20, 220, 220}},       // the band lies above the screen
        {{2000, 100, 2200, 300}, {20, 20, 220, 220}},     // right of the screen
        {{-300, 400, -100, 500}, {20, 20, 220, 120}},     // left of it
        {{1000, 400, 1200, 500}, {1000, 400, 1200, 500}}, // partly on it
    };
    for (const SCase& c : cases) {
        zan_SRect rect = c.mRect;
        cdc_KeepTitleOnScreen(screen, rect);
        EXPECT_EQ(rect, c.mExpected) << c.mRect.left << ", " << c.mRect.top;
    }
    zan_SRect desktop;
    cdc_GetScreenRect(desktop);
    zan_SRect far(-5000, -5000, -4900, -4950);
    cdc_KeepTitleOnScreen(far);
    EXPECT_EQ(far, zan_SRect(desktop.left + 20, desktop.top + 20, desktop.left + 120, desktop.top + 70));
}
