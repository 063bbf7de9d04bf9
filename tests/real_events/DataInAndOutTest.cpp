// Data that goes out and comes back in through the menus of the running program: an export read back gives
// the same numbers, and a saved web page comes in with its names as a browser shows them.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/origins/tests/LocalHttpServer.h"
#include "app/origins/tests/OriginsTestSupport.h"
#include "app/origins/zo_CImportPanelView.h"
#include "framework/ui/views/zan_CTabView.h"

#include <X11/keysym.h>

#include <QApplication>
#include <QFileDialog>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::uint32_t kExportFile = 38915;
constexpr std::uint32_t kImportUrl = 38914;
constexpr std::uint32_t kInspect = 38983;

/// Every number of the collection in case order, attribute after attribute; texts left out.
std::vector<double> Numbers(zo_CCollection& ioCollection) {
    std::vector<double> numbers;
    for (std::int32_t i = 0; i < ioCollection.GetCaseCount(); ++i) {
        for (const zo_CAttributeReference& reference : origintest::Attributes(ioCollection)) {
            zo_CAttributeValue value;
            ioCollection.GetCaseValue(i, reference, value);
            if (value.IsNumber())
                numbers.push_back(value.GetDouble());
        }
    }
    return numbers;
}

class DataInAndOut : public CLessonFixture {
protected:
    /// Imports a file through File > Import From File onto the empty page; the new collection.
    zo_CCollection* ImportOntoThePage(const std::string& iPath) {
        const int before = OnMain([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()); });
        mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1200, 750); }));
        EXPECT_TRUE(mProgram->Choose(menu_id::kImportFile));
        EXPECT_TRUE(mProgram->AnswerFileDialog(iPath));
        EXPECT_TRUE(WaitUntil([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()) > before; }));
        return OnMain([&]() -> zo_CCollection* {
            const auto& frames = mProgram->Frames().GetFrames();
            for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
                if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame->get()))
                    return collection->GetCollection();
            return nullptr;
        });
    }
};

/// Whether the program's thread runs a call posted to it within the time; unlike OnMain, it does not wait
/// for a thread that no longer answers.
bool AnswersWithin(std::chrono::milliseconds iLimit) {
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
        qApp, [answered] { *answered = true; }, Qt::QueuedConnection);
    const auto end = std::chrono::steady_clock::now() + iLimit;
    while (!*answered && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return *answered;
}

} // namespace

TEST_F(DataInAndOut, TheFileDialogsShowTheSystemsProcFolderAndGoOnAnswering) {
    // The dialogs' list read the first bytes of every file it showed, on the program's thread, to tell
    // its type; the read of /proc/kmsg waits for the kernel's next message, and the program stopped.
    for (const std::uint32_t command : {menu_id::kSaveAs, menu_id::kImportFile}) {
        mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1200, 750); }));
        ASSERT_TRUE(mProgram->Choose(command));
        ASSERT_TRUE(WaitUntil([] {
            return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr;
        })) << "no file dialog for "
            << command;
        CProgramUnderTest::Settle(300);
        mProgram->Input().Key(XK_a, CXTestInjector::kControl);
        mProgram->Input().Type("/proc/");
        mProgram->Input().Key(XK_Return);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_TRUE(AnswersWithin(std::chrono::seconds(10)))
            << "the program stopped answering in " << command;
        // The first Escape may close the name field's list of completions.
        const auto closed = [] { return QApplication::activeModalWidget() == nullptr; };
        for (int i = 0; i < 3 && !OnMain(closed); ++i) {
            mProgram->Input().Key(XK_Escape);
            (void)WaitUntil(closed, std::chrono::milliseconds(1500));
        }
        EXPECT_TRUE(OnMain(closed)) << "the dialog of " << command << " closes";
    }
}

TEST_F(DataInAndOut, AnExportedCollectionImportsBackAsTheSameNumbers) {
    zo_CCollection* first = ImportOntoThePage(FixturePath("tendigits.csv"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return first->GetCaseCount() == 3; }));
    const std::vector<double> numbers = OnMain([&] { return Numbers(*first); });
    ASSERT_EQ(numbers.size(), 6u);
    EXPECT_EQ(numbers[0], 1000000.2);
    EXPECT_EQ(numbers[3], 0.000123456789);

    // File > Export File with the collection current, then Import From File of what it wrote.
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    const std::string path = testing::TempDir() + "/exported_" + std::to_string(::getpid()) + ".txt";
    std::remove(path.c_str());
    ASSERT_TRUE(mProgram->Choose(kExportFile));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return std::ifstream(path).good(); }));
    zo_CCollection* second = ImportOntoThePage(path);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ASSERT_TRUE(WaitUntil([&] { return second->GetCaseCount() == 3; }));
    EXPECT_EQ(OnMain([&] { return Numbers(*second); }), numbers);
    EXPECT_EQ(OnMain([&] { return origintest::Names(*second); }), OnMain([&] { return origintest::Names(*first); }));
    std::remove(path.c_str());
}

TEST_F(DataInAndOut, ASavedWebPageComesInWithItsNamesAsABrowserShowsThem) {
    zo_CCollection* towns = ImportOntoThePage(FixturePath("towns.html"));
    ASSERT_NE(towns, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return towns->GetCaseCount() == 3; }));
    const auto rows = OnMain([&] { return origintest::Rows(*towns); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "S\u00e3o Jo\u00e3o");
    EXPECT_EQ(rows[1][0], "Bras\u00edlia");
    EXPECT_EQ(rows[2][0], "Z\u00fcrich");
    // The minus signs make numbers, so the column stays numeric.
    const std::vector<double> numbers = OnMain([&] { return Numbers(*towns); });
    EXPECT_EQ(numbers, (std::vector<double>{812, -5, 1172, -2, 408, 7}));
}

TEST_F(DataInAndOut, APageImportedAgainFromItsInspectorTakesThePlaceOfItsCases) {
    // A page's parser keeps the results of its best block; "Replace existing cases" was lost with them and
    // Import Again doubled the collection.
    origintest::CLocalHttpServer server;
    server.Answer("/cars.html", {200, "",
                                 "<html><body><h1>Cars</h1><table><tr><th>make</th><th>mpg</th></tr>"
                                 "<tr><td>Fiat</td><td>30</td></tr><tr><td>Ford</td><td>32</td></tr>"
                                 "</table></body></html>"});
    server.Start();
    mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1200, 750); }));
    ASSERT_TRUE(mProgram->Choose(kImportUrl));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal()) << "no prompt for the address";
    mProgram->Input().Key(XK_a, CXTestInjector::kControl);
    mProgram->Input().Type(server.Url("/cars.html") + "\n");
    zo_CCollection* cars = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        auto* frame = FindFrame<zo_CCollectionFrame>();
        cars = frame != nullptr ? frame->GetCollection() : nullptr;
        return cars != nullptr && cars->GetCaseCount() == 2;
    }));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    // The origin's tab, then its button.
    const auto tabPoint = [&] {
        return OnMain([&] {
            zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
            zo_CInspectorTabView* tabs = inspector != nullptr && inspector->GetInspectorFrame() != nullptr
                                             ? inspector->GetInspectorFrame()->GetTabView()
                                             : nullptr;
            zan_CTabView* strip = tabs != nullptr ? tabs->GetTabView() : nullptr;
            for (std::int32_t i = 0; strip != nullptr && i < strip->GetTabCount(); ++i)
                if (strip->GetTabText(i).ToStdString() == "Import URL") {
                    const zan_SRect tab = strip->GetTabRect(i);
                    return CProgramUnderTest::Global(*strip, (tab.left + tab.right) / 2,
                                                     (tab.top + tab.bottom) / 2);
                }
            return QPoint(-1, -1);
        });
    };
    ASSERT_TRUE(WaitUntil([&] { return tabPoint().x() >= 0; })) << "no Import URL tab";
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(tabPoint());
    const auto button = [&] {
        return OnMain([&] {
            zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
            zan_CView* found =
                inspector != nullptr && inspector->GetInspectorFrame() != nullptr
                    ? inspector->GetInspectorFrame()->FindViewInTree(zo_CImportPanelView::kImportButtonId)
                    : nullptr;
            return found != nullptr && found->IsVisible() ? Middle(*found) : QPoint(-1, -1);
        });
    };
    ASSERT_TRUE(WaitUntil([&] { return button().x() >= 0; })) << "no Import Again button";
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(button());
    ASSERT_TRUE(WaitUntil([&] { return server.Requests() == 2; })) << "the page was not asked for again";
    CProgramUnderTest::Settle(800);
    EXPECT_EQ(OnMain([&] { return cars->GetCaseCount(); }), 2) << "the cases of the page again, not added";
    server.Stop();
}
