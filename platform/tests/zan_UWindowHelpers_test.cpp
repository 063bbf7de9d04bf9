// Tests of the window helpers: handles, invalidation, key polling and the message-number tests.
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CRegionHandle.h"
#include "platform/zan_win_CWnd.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTextEdit>
#include <QKeyEvent>
#include <QRegion>

#include <gtest/gtest.h>

#include <memory>

namespace UM = zan_win_UMessages;

TEST(WindowHelpers, HandlesNameLiveWindowsOnlyAndAreNotReused) {
    auto first = std::make_unique<zan_win_CWnd>();
    const zan_HWND handle = first->GetHandle();
    EXPECT_TRUE(zan_IsWindow(handle));
    EXPECT_EQ(zan_win_CWnd::FromHandle(handle), first.get());
    first.reset();
    EXPECT_FALSE(zan_IsWindow(handle));
    EXPECT_FALSE(zan_IsWindow(nullptr));
    zan_win_CWnd second;
    EXPECT_NE(second.GetHandle(), handle);
    // A dead window answers nothing and takes nothing.
    EXPECT_EQ(zan_SendMessage(handle, UM::kKeyDown, 65, 0), 0);
    EXPECT_FALSE(zan_PostMessage(handle, UM::kKeyDown, 65, 0));
    EXPECT_EQ(zan_GetClientRect(handle).right, 0);
}

TEST(WindowHelpers, InvalidationCollectsTheAreasInClientCoordinates) {
    zan_win_CWnd window;
    window.resize(120, 80);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.GetInvalidRegion().isEmpty());
    zan_InvalidateRect(window.GetHandle(), {10, 10, 20, 30});
    EXPECT_EQ(window.GetInvalidRegion().boundingRect(), QRect(10, 10, 10, 20));
    // Areas outside the client are clipped away.
    zan_InvalidateRect(window.GetHandle(), {100, 70, 400, 400});
    EXPECT_TRUE(window.GetInvalidRegion().contains(QPoint(119, 79)));
    EXPECT_FALSE(window.GetInvalidRegion().contains(QPoint(120, 79)));
    zan_UpdateWindow(window.GetHandle());
    EXPECT_TRUE(window.GetInvalidRegion().isEmpty());
    zan_InvalidateClientArea(window.GetHandle());
    EXPECT_EQ(window.GetInvalidRegion().boundingRect(), QRect(0, 0, 120, 80));
    const zan_win_SIntRect client = zan_GetClientRect(window.GetHandle());
    EXPECT_EQ(client.right, 120);
    EXPECT_EQ(client.bottom, 80);
}

TEST(WindowHelpers, AnAreaInvalidatedWhileTheWindowIsUpdatedIsPaintedInTheNextPass) {
    // A view that invalidates another as it draws (a plot setting its value's text) within an update.
    struct Window : zan_win_CWnd {
        std::vector<zan_win_SIntRect> mPainted;
        void OnPaint(zan_win_CImageSurface&, const zan_win_SIntRect& iArea) override {
            mPainted.push_back(iArea);
            if (mPainted.size() == 1)
                zan_InvalidateRect(GetHandle(), {60, 50, 100, 70});
        }
    };
    Window window;
    window.resize(120, 80);
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    window.mPainted.clear();
    zan_InvalidateRect(window.GetHandle(), {10, 10, 20, 30});
    zan_UpdateWindow(window.GetHandle());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_GE(window.mPainted.size(), 2u) << "the area invalidated during the first pass is never painted";
    const zan_win_SIntRect& second = window.mPainted[1];
    EXPECT_LE(second.left, 60);
    EXPECT_LE(second.top, 50);
    EXPECT_GE(second.right, 100);
    EXPECT_GE(second.bottom, 70);
    EXPECT_TRUE(window.GetInvalidRegion().isEmpty());
}

TEST(WindowHelpers, EscapePollingTakesOneKeyFromTheInput) {
    struct Keys : zan_win_CWnd {
        int mKeys = 0;
        bool OnWndMsg(const zan_win_SMessage& iMessage, std::intptr_t&) override {
            mKeys += iMessage.message == UM::kKeyDown;
            return true;
        }
    } window;
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(zan_IsEscapePending());
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(zan_IsEscapePending());
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b"));
    EXPECT_FALSE(zan_IsEscapePending());
    // The key taken never reached the window; the one after it did.
    EXPECT_EQ(window.mKeys, 1);
}

TEST(WindowHelpers, MessageAndKeyClasses) {
    for (std::uint32_t message : {0x100u, 0x108u, 0x200u, 0x209u, 0xA0u, 0xA9u}) {
        EXPECT_TRUE(UM::IsInputMessage(message)) << message;
    }
    for (std::uint32_t message : {0x0FFu, 0x109u, 0x1FFu, 0x20Au, 0x9Fu, 0xAAu, 0x400u}) {
        EXPECT_FALSE(UM::IsInputMessage(message)) << message;
    }
    for (std::uint16_t key : {33, 34, 35, 36, 0x121}) {
        EXPECT_TRUE(zan_IsPageKey(key)) << key;
    }
    for (std::uint16_t key : {32, 37, 0x2100}) {
        EXPECT_FALSE(zan_IsPageKey(key)) << key;
    }
    // Packing keeps 16 bits a word; unpacking reads them signed.
    const std::intptr_t packed = UM::MakePointParam(-5, 70000 - 65536);
    EXPECT_EQ(UM::GetPointParam(packed), (zan_win_SIntPoint{-5, 4464}));
    EXPECT_EQ(UM::LoWord(static_cast<std::uintptr_t>(packed)), 0xFFFB);
}

TEST(WindowHelpers, TheOwningViewWindowIsTheFirstViewWindowUpTheParents) {
    struct ViewWindow : zan_win_CWnd {
        bool IsViewWindow() const override { return true; }
    } view;
    auto* inner = new zan_win_CWnd(&view);
    auto* deeper = new zan_win_CWnd(inner);
    zan_win_CWnd loose;
    EXPECT_EQ(zan_FindOwningViewWindow(deeper->GetHandle()), view.GetHandle());
    EXPECT_EQ(zan_FindOwningViewWindow(view.GetHandle()), view.GetHandle());
    EXPECT_EQ(zan_FindOwningViewWindow(loose.GetHandle()), loose.GetHandle());
    EXPECT_EQ(zan_FindOwningViewWindow(nullptr), nullptr);
}

TEST(WindowHelpers, RegionsSetWhileTheParentPaintsShowNothingOfTheWindowsPastTheParent) {
    // A page that gives its child windows their regions as it paints, the way frames clip their windows.
    struct Page : zan_win_CWnd {
        using zan_win_CWnd::zan_win_CWnd;
        std::vector<std::pair<zan_HWND, zan_win_SIntRect>> mNext;
        void OnPaint(zan_win_CImageSurface&, const zan_win_SIntRect&) override {
            for (const auto& [child, region] : mNext) {
                zan_SetWindowRegion(child, zan_win_CRegionHandle(region), true);
                zan_UpdateWindow(child);
            }
            mNext.clear();
        }
    };
    QWidget top;
    top.setGeometry(0, 0, 240, 200);
    QPalette white = top.palette();
    white.setColor(QPalette::Window, Qt::white);
    top.setPalette(white);
    top.setAutoFillBackground(true);
    auto* page = new Page(&top);
    page->setGeometry(0, 0, 240, 100);
    // Two text windows reach 50 pixels below the page, where the top window shows; 30 rows of each show.
    std::vector<zan_win_CWnd*> children;
    for (int left : {120, 10}) {
        auto* child = new zan_win_CWnd(page);
        child->setGeometry(left, 50, 100, 100);
        auto* text = new QTextEdit(child);
        text->setGeometry(0, 0, 100, 100);
        QPalette black = text->palette();
        black.setColor(QPalette::Base, Qt::black);
        text->setPalette(black);
        children.push_back(child);
    }
    top.show();
    for (zan_win_CWnd* child : children)
        zan_SetWindowRegion(child->GetHandle(), zan_win_CRegionHandle(zan_win_SIntRect{0, 0, 100, 30}), true);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    // The page waits to be painted; the second window moves up and waits too (as frames do on a scroll).
    // The page's paint then gives each window the rows that lie inside the page, and one more below, as a
    // frame's region moved by (1, 1) does.
    page->mNext = {{children[0]->GetHandle(), {0, 0, 100, 51}}, {children[1]->GetHandle(), {0, 0, 100, 61}}};
    page->InvalidateArea(page->rect());
    children[1]->move(10, 40);
    children[1]->update(0, 0, 100, 20);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(top.winId()).toImage();
    ASSERT_GE(shown.height(), 200);
    EXPECT_EQ(shown.pixelColor(50, 95), QColor(Qt::black)) << "a window shows inside the page";
    int past = 0;
    for (int y = 100; y < 150; ++y)
        for (int x = 0; x < 240; ++x)
            past += shown.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_EQ(past, 0) << "pixels of the windows drawn past the page's bottom edge";
}

TEST(WindowHelpers, AWindowMaskedToNothingAndThenWholeStaysOverItsParentWhenTheParentPaintsAgain) {
    // A scroll bar covered by a frame (or on a page behind another) is masked to nothing, then whole again:
    // Qt went on counting the window as covering nothing of its parent, and the parent's next paint there
    // covered it.
    QWidget top;
    top.setGeometry(0, 0, 200, 150);
    auto* page = new zan_win_CWnd(&top);
    page->setGeometry(0, 0, 200, 150);
    auto* child = new zan_win_CWnd(page);
    child->setGeometry(40, 30, 60, 60);
    auto* text = new QTextEdit(child);
    text->setGeometry(0, 0, 60, 60);
    QPalette black = text->palette();
    black.setColor(QPalette::Base, Qt::black);
    text->setPalette(black);
    top.show();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    const zan_win_SIntRect whole{0, 0, 60, 60};
    zan_SetWindowRegion(child->GetHandle(), zan_win_CRegionHandle(whole), true);
    settle();
    for (int step = 0; step < 2; ++step) {
        // Twice masked to nothing, as each paint of a page behind another masks it again.
        zan_SetWindowRegion(child->GetHandle(), zan_win_CRegionHandle(zan_win_SIntRect{0, 0, 0, 0}), true);
        settle();
    }
    zan_SetWindowRegion(child->GetHandle(), zan_win_CRegionHandle(whole), true);
    settle();
    page->InvalidateArea(page->rect());
    settle();

    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(top.winId()).toImage();
    ASSERT_GE(shown.height(), 150);
    EXPECT_EQ(shown.pixelColor(70, 60), QColor(Qt::black)) << "the parent's paint covered the window";
}

#include <QInputMethodEvent>

TEST(WindowMessages, ComposedTextArrivesAsCharactersByteByByte) {
    struct Chars : zan_win_CWnd {
        std::vector<std::uintptr_t> mChars;
        bool OnWndMsg(const zan_win_SMessage& iMessage, std::intptr_t&) override {
            if (iMessage.message == UM::kChar) {
                mChars.push_back(iMessage.wParam);
            }
            return true;
        }
    } window;
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(&window, &composed);
    EXPECT_EQ(window.mChars, (std::vector<std::uintptr_t>{0xC3, 0xA9}));
    // A key with text types its bytes after the key-down.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&window, &key);
    EXPECT_EQ(window.mChars.back(), static_cast<std::uintptr_t>('a'));
}
