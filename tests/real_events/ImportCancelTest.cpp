// Imports of big files through File > Import From File, and a download through Import From Url: Escape
// ends them at once with nothing left of them, and a page of deeply nested tables imports or is reported.
#include "CLessonFixture.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/origins/tests/LocalHttpServer.h"
#include "framework/core/zan_CUndoHistory.h"

#include <QApplication>
#include <QWidget>

#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kImportUrl = 38914;

/// The longest a sanitized Debug build may take to answer an Escape: a loose bound over the second a
/// user is promised, for loaded machines and AddressSanitizer, not a measure of speed.
constexpr auto kAnswerLimit = std::chrono::milliseconds(3000);

class ImportCancel : public CLessonFixture {
protected:
    void SetUp() override {
        CLessonFixture::SetUp();
        char folder[] = "/tmp/veltra-import-cancel-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        mFolder = folder;
    }
    void TearDown() override {
        CLessonFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }

    /// Writes a file of the folder made for the test; its path.
    std::string WriteFile(const std::string& iName, const std::string& iText) {
        const std::string path = mFolder + "/" + iName;
        std::ofstream(path, std::ios::binary) << iText;
        return path;
    }

    /// Imports the file through the menu, presses Escape once the import has run for a while and answers
    /// how long the program took to leave no collection on the page; false when it did not within 30 s.
    bool ImportAndEscape(const std::string& iPath, std::chrono::milliseconds& oAnswer) {
        CProgramUnderTest& program = *mProgram;
        EXPECT_TRUE(program.Choose(menu_id::kImportFile));
        EXPECT_TRUE(program.AnswerFileDialog(iPath));
        CProgramUnderTest::Settle(800);
        const Clock::time_point pressed = Clock::now();
        program.Input().Key(XK_Escape);
        const bool gone = WaitUntil([&] { return CountFrames<zo_CCollectionFrame>() == 0; },
                                    std::chrono::milliseconds(30000));
        oAnswer = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed);
        RecordProperty("escape_answer_ms", static_cast<int>(oAnswer.count()));
        return gone;
    }

    /// Nothing of a cancelled import is left: no component, nothing to undo, no alert.
    void ExpectNothingLeft() {
        EXPECT_TRUE(OnMain([&] { return mProgram->Document().GetComponentCount() == 0; }));
        EXPECT_FALSE(OnMain([&] { return mProgram->Document().GetUndoHistory()->CanUndo(); }));
        EXPECT_FALSE(CProgramUnderTest::HasModal());
    }

    std::string mFolder;
};

/// A CSV text of the rows, five columns of numbers and words.
std::string CsvRows(int iRows) {
    std::string text = "id,height,weight,name,group\n";
    text.reserve(static_cast<std::size_t>(iRows) * 32);
    for (int i = 0; i < iRows; ++i)
        text += std::to_string(i) + "," + std::to_string(150 + i % 50) + "." + std::to_string(i % 10) + "," +
                std::to_string(40 + i % 60) + ",name" + std::to_string(i % 997) + ",g" +
                std::to_string(i % 7) + "\n";
    return text;
}

/// Streams a line of numbers every few milliseconds until the client goes away.
bool Endless(const std::function<bool(const std::string&)>& iSend) {
    if (!iSend("x\r\n"))
        return false;
    while (iSend("1\r\n"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return false;
}

} // namespace

TEST_F(ImportCancel, EscapeDuringADownloadEndsTheUrlImportAtOnceAndLeavesNothing) {
    origintest::CLocalHttpServer server;
    server.Stream("/endless", &Endless);
    server.Start();
    CProgramUnderTest& program = *mProgram;
    ASSERT_TRUE(program.Choose(kImportUrl));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal()) << "no prompt for the address";
    program.Input().Key(XK_a, CXTestInjector::kControl);
    program.Input().Type(server.Url("/endless") + "\n");
    const auto progressShown = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == "Progress")
                return true;
        return false;
    };
    ASSERT_TRUE(WaitUntil(progressShown)) << "no progress window";
    CProgramUnderTest::Settle(800);
    const Clock::time_point pressed = Clock::now();
    program.Input().Key(XK_Escape);
    const bool ended = WaitUntil([&] { return !progressShown() && CountFrames<zo_CCollectionFrame>() == 0; },
                                 std::chrono::milliseconds(30000));
    const auto answer = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed);
    RecordProperty("escape_answer_ms", static_cast<int>(answer.count()));
    ASSERT_TRUE(ended) << "the download did not end after Escape";
    EXPECT_LT(answer, kAnswerLimit) << answer.count() << " ms";
    ExpectNothingLeft();
    server.Stop();
}

TEST_F(ImportCancel, EscapeEndsATextImportAtOnceAndLeavesNothing) {
    const std::string path = WriteFile("big.csv", CsvRows(1000000));
    std::chrono::milliseconds answer{};
    ASSERT_TRUE(ImportAndEscape(path, answer)) << "the import did not end after Escape";
    EXPECT_LT(answer, kAnswerLimit) << answer.count() << " ms";
    ExpectNothingLeft();

    // The Escape seen is forgotten: the next import runs whole.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
}

TEST_F(ImportCancel, EscapeEndsAWebPageImportAtOnceAndLeavesNothing) {
    std::string page = "<html><body><table>\n<tr><th>x</th><th>y</th><th>z</th></tr>\n";
    for (int i = 0; i < 300000; ++i)
        page += "<tr><td>" + std::to_string(i) + "</td><td>" + std::to_string(i % 13) + "</td><td>&amp;w" +
                std::to_string(i % 31) + "</td></tr>\n";
    page += "</table></body></html>\n";
    const std::string path = WriteFile("big.html", page);
    std::chrono::milliseconds answer{};
    ASSERT_TRUE(ImportAndEscape(path, answer)) << "the import did not end after Escape";
    EXPECT_LT(answer, kAnswerLimit) << answer.count() << " ms";
    ExpectNothingLeft();
}

TEST_F(ImportCancel, APageOfTablesNestedAHundredThousandDeepImportsOrIsReported) {
    constexpr int kDepth = 100000;
    std::string page;
    for (int i = 0; i < kDepth; ++i)
        page += "<table><tr><td>";
    page += "1";
    for (int i = 0; i < kDepth; ++i)
        page += "</td></tr></table>";
    const std::string path = WriteFile("nested.html", page);
    CProgramUnderTest& program = *mProgram;
    ASSERT_TRUE(program.Choose(menu_id::kImportFile));
    ASSERT_TRUE(program.AnswerFileDialog(path));
    // Either a collection with its cases or an alert; the program never stays busy.
    const bool ended = WaitUntil(
        [&] {
            if (CProgramUnderTest::HasModal())
                return true;
            auto* frame = FindFrame<zo_CCollectionFrame>();
            return frame != nullptr && frame->GetCollection()->GetCaseCount() > 0;
        },
        std::chrono::milliseconds(60000));
    ASSERT_TRUE(ended) << "the page neither imported nor was reported";
    if (CProgramUnderTest::HasModal()) {
        std::string text;
        ASSERT_TRUE(CProgramUnderTest::WaitForModal(&text));
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(program.AcceptModal());
    } else {
        EXPECT_EQ(OnMain([&] { return FindFrame<zo_CCollectionFrame>()->GetCollection()->GetCaseCount(); }),
                  1);
    }
}
