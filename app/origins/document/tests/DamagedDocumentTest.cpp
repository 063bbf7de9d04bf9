// Documents of the program's own kinds that can be read only in part, opened in the running program: the
// alert says why, the window is marked changed, and Save asks for a name, so the file is never written over.
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MFormula.h"
#include "app/origins/zo_RegisterProgram.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr std::uint32_t kInsertCollection = 38952;
constexpr std::uint32_t kInsertCaseTable = 38953;
constexpr std::uint32_t kInsertGraph = 38954;
constexpr const char* kPartReadText = "Failed to open file. The specified file appears to be incomplete.\n"
                                      "Partial contents may be recovered, but caution is advised.";

std::string ReadBytes(const std::filesystem::path& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Frame> Frame* FindFrame(zo_mfc_CChildFrame& ioChild) {
    for (const auto& frame : ioChild.GetView()->GetFrames().GetFrames())
        if (auto* found = dynamic_cast<Frame*>(frame.get()))
            return found;
    return nullptr;
}

/// The running program with its dialogs replaced: error texts are collected, the file dialog answers
/// the path set beforehand and records each question.
class DamagedDocument : public testing::Test {
protected:
    struct SPrompt {
        bool mOpen;
        std::string mProposed;
    };

    void SetUp() override {
        zo_RegisterProgram();
        mFolder =
            std::filesystem::path(testing::TempDir()) / ("veltra_damaged_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
        mApp.mReportError = [this](const std::string& iText) { mReports.push_back(iText); };
        mApp.mPromptFileName = [this](bool iOpen, const std::string& iProposed) {
            mPrompts.push_back({iOpen, iProposed});
            return mChosen;
        };
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    /// A collection of the values with a case table and a graph, saved to the path.
    zo_CCollection& MakeDocument(const std::vector<double>& iValues) {
        EXPECT_TRUE(mChild->DoCommand(kInsertCollection));
        auto* box = FindFrame<zo_CCollectionFrame>(*mChild);
        zo_CCollection& collection = *box->GetCollection();
        (void)coltest::AddNumbers(collection, "x", iValues);
        mChild->GetView()->GetFrames().SetCurrentFrame(box);
        EXPECT_TRUE(mChild->DoCommand(kInsertCaseTable));
        mChild->GetView()->GetFrames().SetCurrentFrame(box);
        EXPECT_TRUE(mChild->DoCommand(kInsertGraph));
        return collection;
    }
    std::string Save(const char* iName) {
        mChosen = (mFolder / iName).string();
        EXPECT_TRUE(mApp.OnFileSaveAs());
        mPrompts.clear();
        return mChosen;
    }
    /// Opens the file, which can be read only in part: one alert with the text, a window marked changed,
    /// titled with the file's name; Save asks for a name and, when it is cancelled, leaves the file as it
    /// was.
    zo_mfc_CChildFrame* OpenInPart(const std::string& iPath, const std::string& iAlert) {
        const std::string before = ReadBytes(iPath);
        mReports.clear();
        zo_mfc_CChildFrame* opened = mApp.OpenDocumentFile(iPath);
        EXPECT_NE(opened, nullptr);
        if (opened == nullptr)
            return nullptr;
        EXPECT_EQ(mReports, std::vector<std::string>{iAlert});
        EXPECT_TRUE(opened->GetDocument().IsModified());
        EXPECT_TRUE(opened->GetDocument().IsPartial());
        const std::string name = std::filesystem::path(iPath).filename().string();
        EXPECT_EQ(opened->windowTitle().toStdString(), name + "*");

        mApp.GetMainFrame()->GetMdiArea()->setActiveSubWindow(opened);
        EXPECT_EQ(mApp.GetMainFrame()->GetActiveChildFrame(), opened);
        mChosen.clear();
        EXPECT_FALSE(mApp.OnFileSave());
        EXPECT_EQ(mPrompts.size(), 1u);
        if (!mPrompts.empty()) {
            EXPECT_FALSE(mPrompts[0].mOpen);
        }
        EXPECT_EQ(ReadBytes(iPath), before);
        EXPECT_TRUE(opened->GetDocument().IsModified());
        // Answered with a new name, the part is saved there, and the document is whole from then on.
        mPrompts.clear();
        mChosen = iPath + ".saved.vlt";
        EXPECT_TRUE(mApp.OnFileSave());
        EXPECT_EQ(mPrompts.size(), 1u);
        EXPECT_EQ(ReadBytes(iPath), before);
        EXPECT_FALSE(opened->GetDocument().IsPartial());
        EXPECT_EQ(opened->windowTitle().toStdString(), name + ".saved.vlt");
        return opened;
    }

    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    std::filesystem::path mFolder;
    std::vector<std::string> mReports;
    std::vector<SPrompt> mPrompts;
    std::string mChosen;
};

TEST_F(DamagedDocument, ADocumentCutShortOpensInPartAfterTheFailureToOpenIt) {
    (void)MakeDocument({1.5, 2.5, 4});
    const std::string whole = Save("whole.vlt");
    const std::string bytes = ReadBytes(whole);
    // Cut inside the graph's record, the last component's: the collection and its case table are read.
    const std::size_t frames = bytes.find("SFms");
    ASSERT_NE(frames, std::string::npos);
    ASSERT_GT(frames, 200u);
    const std::filesystem::path cut = mFolder / "cut.vlt";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, frames - 100);
    zo_mfc_CChildFrame* opened = OpenInPart(cut.string(), "Failed to open document.");
    ASSERT_NE(opened, nullptr);
    // What was read is on the page: the collection, in a frame.
    EXPECT_EQ(opened->GetDocument().GetComponentCount(), 2);
    EXPECT_EQ(opened->GetView()->GetFrames().GetFrameCount(), opened->GetDocument().GetComponentCount());

    // Cut inside the header, nothing is read: the open fails with the text for a file that is no document.
    const std::filesystem::path header = mFolder / "header.vlt";
    std::ofstream(header, std::ios::binary) << bytes.substr(0, 20);
    mReports.clear();
    EXPECT_EQ(mApp.OpenDocumentFile(header.string()), nullptr);
    ASSERT_EQ(mReports.size(), 1u);
    EXPECT_EQ(mReports[0].rfind("This file is not a valid or recent Veltra document.", 0), 0u) << mReports[0];
}

TEST_F(DamagedDocument, AFormulaNestedBeyondTheReadersDepthOpensTheDocumentInPart) {
    zo_CCollection& collection = MakeDocument({1, 2, 3});
    zo_CAttributeReference attribute;
    collection.AddAttribute(attribute, zan_CString("deep"), 0);
    // The editor makes no such formula: only a file can hold one. The data model's own formula keeps the
    // text as it is and writes it so.
    const std::string x = coltest::Formula("x")->GetText().ToStdString();
    std::string deep;
    for (int i = 0; i < 600; ++i)
        deep += "minus[";
    deep += x + std::string(600, ']');
    auto formula = std::make_unique<zo_MFormula>();
    formula->SetText(zan_CString(deep.c_str()));
    collection.SetAttributeFormula(attribute, std::move(formula));
    // Shallower than the limit, the same formula reads whole.
    zo_CAttributeReference shallow;
    collection.AddAttribute(shallow, zan_CString("shallow"), 0);
    collection.SetAttributeFormula(shallow, coltest::Formula("-(-(-x))"));

    const std::string path = Save("deep.vlt");
    ASSERT_NE(ReadBytes(path).find(deep), std::string::npos);
    // Read from a copy: the saved file is open in the first window already, and opening it again would
    // only bring that window to the front.
    const std::filesystem::path copy = mFolder / "deep copy.vlt";
    std::filesystem::copy_file(path, copy);
    zo_mfc_CChildFrame* opened = OpenInPart(copy.string(), kPartReadText);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetDocument().GetComponentCount(), mChild->GetDocument().GetComponentCount());
    EXPECT_EQ(opened->GetView()->GetFrames().GetFrameCount(), mChild->GetView()->GetFrames().GetFrameCount());

    // Without the deep formula the same document opens whole.
    collection.SetAttributeFormula(attribute, coltest::Formula("x"));
    const std::string fine = Save("fine.vlt");
    mReports.clear();
    zo_mfc_CChildFrame* whole = mApp.OpenDocumentFile(fine);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(mReports.empty());
    EXPECT_FALSE(whole->GetDocument().IsModified());
    EXPECT_FALSE(whole->GetDocument().IsPartial());
}

} // namespace
