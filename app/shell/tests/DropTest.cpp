// Tests of the attribute and data-source interchange formats, the container drop handler and page drops.
#include "ShellTestSupport.h"

#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_CContainerDropHandler.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/zo_CPageDropImporter.h"
#include "framework/core/tests/AssertionRecorder.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/ui/trackers/zan_CDropHandler.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_win_CWnd.h"
#include "platform/zan_win_UMessages.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

using interchangetest::FakeClient;
using namespace shelltest;

namespace {

// Runs a writer callback against an in-memory sink and returns the bytes that arrived, so the
// tests can compare exact output without a file. The result is returned by value and outlives the
// sink and stream made here.
std::vector<std::uint8_t> Written(const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, false);
    iWrite(stream);
    return sink.GetBytes();
}

} // namespace

TEST(AttributeFormat, WritesEntriesAsReferenceAndNameRecordsAndNamesAsText) {
    zo_CAttributeFormat format;
    format.AddEntry(zan_CComponentReference(7, 2), zo_CAttributeReference(zan_CString("x")));
    zo_CHomoCaseAttribute y(nullptr, 0);
    y.SetName(zan_CString("old"));
    // This entry holds a pointer to the attribute, while the entries before and after hold only a
    // name. It has no name of its own, so the rename below shows up in the output as "y", not
    // "old".
    format.AddEntry(zan_CComponentReference(7, 2), zo_CAttributeReference(nullptr, &y));
    format.AddEntry(zan_CComponentReference(7, 3), zo_CAttributeReference(zan_CString("z")));
    y.SetName(zan_CString("y")); // the names are taken at the time of writing

    // The text form carries just the attribute names joined by commas. The component references
    // 7/2 and 7/3 appear only in the binary form.
    const std::vector<std::uint8_t> text = Written([&](zan_CWriteStream& s) { format.GetText(s); });
    EXPECT_EQ(std::string(text.begin(), text.end()), "x,y,z");
    const std::vector<std::uint8_t> bytes = Written([&](zan_CWriteStream& s) { format.WriteTo(s); });
    // Numbers are little-endian, so the level tag CmRf lies in the bytes as f, R, m, C. Each level
    // states its own length: 8 for two four-byte keys, 2 for a length byte plus one character.
    const std::vector<std::uint8_t> firstEntry = {
        0x03, 0x00, 0x00, 0x00,             // count 3
        0x00, 0x00, 0x01, 0x00,             // record: word 0, one level
        0x66, 0x52, 0x6D, 0x43, 0x08, 0x00, // level CmRf, 8 bytes
        0x07, 0x00, 0x00, 0x00,             // document key 7
        0x02, 0x00, 0x00, 0x00,             // component key 2
        0x00, 0x00, 0x01, 0x00,             // record: word 0, one level
        0x66, 0x52, 0x74, 0x41, 0x02, 0x00, // level AtRf, 2 bytes
        0x01, 'x',                          // the name "x"
    };
    // This must stop the test when the output is short, because the next line forms an iterator
    // firstEntry.size() bytes in and would run past the end.
    ASSERT_GE(bytes.size(), firstEntry.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + firstEntry.size()), firstEntry);
    // A component record takes 4 + 6 + 8 = 18 bytes and an attribute record 4 + 6 = 10 before its
    // name. Each one-letter name adds a length byte and a character, so the total is 4 + 84 + 6 =
    // 94.
    EXPECT_EQ(bytes.size(), 4u + 3 * (18 + 10) + 2 + 2 + 2);

    zo_CAttributeFormat read;
    // An entry is put in before reading to show that ReadFrom appends rather than replaces: one
    // present plus three read gives the four expected below.
    read.AddEntry(zan_CComponentReference(1, 1), zo_CAttributeReference(zan_CString("kept")));
    zan_CInterchangeDataSink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream in(sink, false);
    read.ReadFrom(in);
    ASSERT_EQ(read.GetCount(), 4);
    zan_CComponentReference collection;
    zo_CAttributeReference attribute;
    read.GetEntry(0, collection, attribute);
    EXPECT_EQ(attribute.Name().ToStdString(), "kept"); // entries present stay in front
    // Index 0 is the entry added by hand and 1 to 3 are those read, so index 2 is the second one
    // written, the entry that was held by pointer.
    read.GetEntry(2, collection, attribute);
    EXPECT_EQ(collection, zan_CComponentReference(7, 2));
    EXPECT_EQ(attribute.Name().ToStdString(), "y");
    // Only the name travels in the bytes, so an entry that was written from a live attribute comes
    // back without one.
    EXPECT_EQ(attribute.GetAttribute(), nullptr); // resolved again by the receiver
}

TEST(AttributeFormat, EmptyAndNonPositiveCounts) {
    zo_CAttributeFormat empty;
    EXPECT_EQ(Written([&](zan_CWriteStream& s) { empty.WriteTo(s); }),
              (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_TRUE(Written([&](zan_CWriteStream& s) { empty.GetText(s); }).empty());
    // The last value is the smallest 32-bit integer. It is spelled as a subtraction because
    // 2147483648 does not fit an int, so negating it would not give an int constant.
    for (const std::int32_t count : {0, -1, -2147483647 - 1}) {
        const std::vector<std::uint8_t> bytes = Written([&](zan_CWriteStream& s) { s.WriteInt32(count); });
        // The four bytes of the count are all there is. A reader that tried to read even one entry
        // would run out of data, so a non-positive count has to end the read quietly.
        zan_CInterchangeDataSink sink(bytes.data(), 4);
        zan_CReadStream in(sink, false);
        zo_CAttributeFormat read;
        read.ReadFrom(in);
        EXPECT_EQ(read.GetCount(), 0) << count;
    }
    // A count the bytes cannot hold fails before anything is allocated.
    const std::vector<std::uint8_t> huge = Written([&](zan_CWriteStream& s) { s.WriteInt32(100000000); });
    zan_CInterchangeDataSink sink(huge.data(), 4);
    zan_CReadStream in(sink, false);
    zo_CAttributeFormat read;
    // The error type matters: a huge count has to surface as a format error, not as a failed
    // allocation from reserving a hundred million entries.
    EXPECT_THROW(read.ReadFrom(in), zan_XFormatError);
}

TEST(DataSourceFormat, IsAReferenceRecordAndANodeWord) {
    const zan_CComponentReference sent(4, 9);
    // For writing, the format takes a pointer to the reference and the node word by value. For
    // reading, further down, it takes two pointers and fills the caller's variables through them.
    const std::vector<std::uint8_t> bytes =
        Written([&](zan_CWriteStream& s) { zo_CDataSourceFormat(&sent, 0x01020304).WriteTo(s); });
    // The 22 bytes are the 18-byte component record, laid out as in the attribute format, followed
    // by the four-byte node word.
    ASSERT_EQ(bytes.size(), 22u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 18, bytes.end()),
              (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01})); // the node word, little-endian
    zan_CComponentReference received;
    std::uint32_t word = 0;
    zan_CInterchangeDataSink sink(bytes.data(), 22);
    zan_CReadStream in(sink, false);
    zo_CDataSourceFormat(&received, &word).ReadFrom(in);
    EXPECT_EQ(received, sent);
    EXPECT_EQ(word, 0x01020304u);
}

TEST(InterchangeCodecs, RandomPayloadsRaiseOnlyFormatErrors) {
    // The recorder is created before any codec runs so that it covers the whole loop. Its list is
    // checked at the end, as bad input has to raise a format error without also tripping an
    // assertion.
    AssertionRecorder assertions;
    zo_CAttributeFormat good;
    good.AddEntry(zan_CComponentReference(7, 2), zo_CAttributeReference(zan_CString("height")));
    good.AddEntry(zan_CComponentReference(7, 2), zo_CAttributeReference(zan_CString("weight")));
    const std::vector<std::uint8_t> attributes = Written([&](zan_CWriteStream& s) { good.WriteTo(s); });
    const zan_CComponentReference source(1, 2);
    const std::vector<std::uint8_t> dataSource =
        Written([&](zan_CWriteStream& s) { zo_CDataSourceFormat(&source, 5).WriteTo(s); });
    // The fixed seed makes each run produce the same payloads, so a failing round can be
    // reproduced.
    std::mt19937 random(77);
    int failures = 0;
    for (int round = 0; round < 6000; ++round) {
        // The payload goes by round modulo 3 and the reader by round modulo 2, so every pairing
        // comes up once in six rounds. Round 0 gives attribute bytes to the attribute reader,
        // round 3 gives the same kind to the data-source reader.
        std::vector<std::uint8_t> bytes = round % 3 == 0 ? attributes : dataSource;
        if (round % 3 == 2) {
            bytes.resize(random() % 64);
            for (auto& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
        } else {
            // Cuts the payload to a random length from nothing up to its full size. The + 1 makes
            // the uncut length possible and keeps the divisor above zero.
            bytes.resize(random() % (bytes.size() + 1));
            // Flips up to three single bits. The emptiness test guards the modulo by bytes.size(),
            // which would divide by zero for a payload cut to nothing. Two flips may hit the same
            // bit and cancel out, which does no harm here.
            for (int flips = 0; flips < 3 && !bytes.empty(); ++flips)
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        zan_CInterchangeDataSink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream in(sink, false);
        // Only the format error is caught. Any other exception leaves the loop and fails the test,
        // which is how the "only" in the test's name is checked.
        try {
            if (round % 2 == 0) {
                zo_CAttributeFormat read;
                read.ReadFrom(in);
            } else {
                zan_CComponentReference reference;
                std::uint32_t word = 0;
                zo_CDataSourceFormat(&reference, &word).ReadFrom(in);
            }
        } catch (const zan_XFormatError&) {
            ++failures;
        }
    }
    // Guards against a loop that proves nothing: if no payload were rejected, the mutations would
    // not be reaching the error paths.
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(assertions.Texts().empty());
}

namespace {

/// A frame's drop handler that logs what reaches it and answers a fixed effect.
class LoggingHolder : public zan_CDropHandler {
public:
    // The log is kept as a pointer to the caller's vector, so several holders can write to one
    // list and the order between them can be compared. That vector has to be alive whenever a
    // holder is called.
    LoggingHolder(zan_CView& iRoot, std::string iName, std::vector<std::string>& ioLog, std::uint32_t iEffect)
        : zan_CDropHandler(iRoot), mName(std::move(iName)), mLog(&ioLog), mEffect(iEffect) {}
    std::uint32_t DragEnter(zan_CDragClient&, const zan_SPoint&) override { return PrivLog("enter"); }
    std::uint32_t DragWithin(zan_CDragClient&, const zan_SPoint&) override { return PrivLog("over"); }
    // The throw comes before the logging, so a failing drop leaves no "drop" line behind.
    std::uint32_t Drop(zan_CDragClient&, const zan_SPoint&) override {
        if (mThrows)
            throw std::runtime_error("drop failed");
        return PrivLog("drop");
    }
    void DragLeave(zan_CDragClient&) override { (void)PrivLog("leave"); }
    bool mThrows = false;

private:
    // Adds a line such as "A enter" and returns the fixed effect, which lets the enter, over and
    // drop overrides be single calls. DragLeave has no result and discards it.
    std::uint32_t PrivLog(const char* iWhat) {
        mLog->push_back(mName + " " + iWhat);
        return mEffect;
    }
    std::string mName;
    std::vector<std::string>* mLog;
    std::uint32_t mEffect;
};

// A frame that owns its drop handler and offers it as the content holder. The holder needs the
// frame as its root view, so it is set after construction, and until then GetContentHolder returns
// null. As a member it is destroyed before the frame's base classes.
class HolderFrame : public CTestFrame {
public:
    HolderFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : CTestFrame(iComponent, iWindow, iBounds) {}
    zan_CDropHandler* GetContentHolder() const override { return mHolder.get(); }
    std::unique_ptr<LoggingHolder> mHolder;
};

class ContainerDrops : public testing::Test {
protected:
    // The frames are made in the body, not the initialiser list, because PrivFrame uses mDocument,
    // mFrames and mLog, and mLog is declared after the other two. The tests aim at A with x at 20
    // or 30, at B with 250 or 260, and at neither with 500.
    ContainerDrops() : mFrames(nullptr, zan_SRect(0, 0, 800, 600)) {
        mA = PrivFrame(zan_SRect(10, 10, 110, 110), "A", zan_kDropEffectCopy);
        mB = PrivFrame(zan_SRect(200, 10, 300, 110), "B", zan_kDropEffectMove);
    }
    // Frame and component refer to each other's objects, so the raw pointer and references are
    // taken before the owning pointers are moved. Moving a unique_ptr leaves its object in place,
    // so the returned pointer holds as long as mFrames keeps the frame.
    HolderFrame* PrivFrame(const zan_SRect& iRect, const char* iName, std::uint32_t iEffect) {
        auto component = std::make_unique<CTestComponent>(&mDocument);
        auto frame = std::make_unique<HolderFrame>(*component, nullptr, iRect);
        frame->mHolder = std::make_unique<LoggingHolder>(*frame, iName, mLog, iEffect);
        HolderFrame* held = frame.get();
        mFrames.AddFrame(std::move(frame));
        (void)mDocument.AddComponent(std::move(component));
        return held;
    }
    // Declared before mFrames so that it is destroyed after it: the frames refer to components
    // handed to this document.
    CTestContainer mDocument;
    cdc_COverlapFrameContainer mFrames;
    std::vector<std::string> mLog;
    HolderFrame* mA;
    HolderFrame* mB;
    FakeClient mClient;
};

constexpr std::uint32_t kControl = zan_win_UMessages::kMkControl;

} // namespace

TEST_F(ContainerDrops, FramesAreLeftBeforeTheNextIsEnteredAndControlSwapsCopyAndMove) {
    cdc_CContainerDropHandler handler(mFrames);
    EXPECT_EQ(handler.DragEnter(mClient, 0, 20, 20), zan_kDropEffectCopy);
    // Holder A still answers copy here. The handler turns that into move because Control is down,
    // so holders need not know about the key.
    EXPECT_EQ(handler.DragOver(mClient, kControl, 30, 20), zan_kDropEffectMove);
    // One step from A straight into B makes two calls, a leave for A and an enter for B. The
    // effect returned is the answer of B's enter, and B gets no "over" until the next step.
    EXPECT_EQ(handler.DragOver(mClient, 0, 250, 20), zan_kDropEffectMove);
    EXPECT_EQ(handler.DragOver(mClient, kControl, 260, 20), zan_kDropEffectCopy);
    EXPECT_EQ(handler.DragOver(mClient, kControl, 500, 20), zan_kDropEffectNone); // the empty page
    EXPECT_FALSE(handler.HasFrameAt(500, 20));
    // Only copy and move are exchanged by Control; a link passes through unchanged.
    EXPECT_EQ(handler.AdjustEffect(zan_kDropEffectLink, kControl), zan_kDropEffectLink);
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"A enter", "A over", "A leave", "B enter", "B over", "B leave"}));
}

TEST_F(ContainerDrops, ADropOfNoEffectNeverReachesTheFrameAndAFailingDropIsNotTaken) {
    cdc_CContainerDropHandler handler(mFrames);
    (void)handler.DragEnter(mClient, 0, 20, 20);
    EXPECT_FALSE(handler.Drop(mClient, 20, 20, zan_kDropEffectNone));
    EXPECT_EQ(mLog, (std::vector<std::string>{"A enter", "A leave"})) << "the entered frame is left instead";
    mLog.clear();
    (void)handler.DragEnter(mClient, 0, 20, 20);
    EXPECT_TRUE(handler.Drop(mClient, 20, 20, zan_kDropEffectMove));
    // Holder A answers copy, yet the client ends up with move: the effect recorded is the one
    // passed to Drop, not the holder's reply.
    EXPECT_EQ(mClient.GetDropEffect(), zan_kDropEffectMove);
    // From here B's drop throws. The handler has to contain the exception, report false and forget
    // its target, so that nothing stale remains for the next drag.
    mB->mHolder->mThrows = true;
    (void)handler.DragEnter(mClient, 0, 250, 20);
    EXPECT_FALSE(handler.Drop(mClient, 250, 20, zan_kDropEffectCopy));
    EXPECT_EQ(handler.GetTargetFrame(), nullptr);
    // A target frame taken out of the container during the drag is not called again.
    (void)handler.DragEnter(mClient, 0, 20, 20);
    auto removed = mFrames.RemoveFrame(*mA);
    // Cleared after the removal, so the check below covers just what DragLeave does and not the
    // earlier enter.
    mLog.clear();
    handler.DragLeave(mClient);
    EXPECT_TRUE(mLog.empty());
}

namespace {

/// A document and its page, with temporary files to drop.
class PageDrops : public testing::Test {
protected:
    // Members are initialised in declaration order, which this list depends on: the window before
    // the frames that need its handle, and document and frames before the importer. The process id
    // in the folder name keeps test processes running side by side apart.
    PageDrops()
        : mWindow(std::make_unique<zan_win_CWnd>()), mFrames(mWindow->GetHandle(), zan_SRect(0, 0, 800, 600)),
          mImporter(mDocument, mWindow->GetHandle(), mDocument, mFrames),
          mFolder(std::filesystem::temp_directory_path() / ("veltra-drop-" + std::to_string(::getpid()))) {
        zo_RegisterShell(); // the placeholder kind the new collections are made of
        std::filesystem::create_directories(mFolder);
        // Messages are gathered in mReports so that a test can compare their text.
        mImporter.SetReporter(
            [this](zan_HWND, const zan_CString& iText) { mReports.push_back(iText.ToStdString()); });
        mDocument.SetFrameContainer(&mFrames);
    }
    ~PageDrops() override {
        // The frames are declared after the document and so are destroyed first. Without this
        // reset the document would hold a pointer to a dead container during its own destruction.
        mDocument.SetFrameContainer(nullptr);
        std::filesystem::remove_all(mFolder);
    }
    // Binary mode keeps line ends and control bytes as given. The temporary stream closes at the
    // end of its statement, so the file is complete on disk before the path is returned.
    std::string File(const std::string& iName, const std::string& iText) {
        const std::filesystem::path path = mFolder / iName;
        std::ofstream(path, std::ios::binary) << iText;
        return path.string();
    }
    // Makes one line of a URI list, ended by CR LF, so joining two results gives a drop of two
    // files. The path goes in unescaped, so test file names should keep to plain characters.
    static std::string Uri(const std::string& iPath) { return "file://" + iPath + "\r\n"; }
    [[nodiscard]] std::int32_t FrameCount() const { return mFrames.GetFrameCount(); }

    CLoomfieldDoc mDocument;
    std::unique_ptr<zan_win_CWnd> mWindow;
    cdc_COverlapFrameContainer mFrames;
    zo_CPageDropImporter mImporter;
    std::filesystem::path mFolder;
    std::vector<std::string> mReports;
};

} // namespace

TEST_F(PageDrops, OneTextFileMakesACollapsedCollectionAtTheDropPointUndoneInOneStep) {
    std::vector<std::string> imported;
    // The stub replaces the real import and just records the path. The test therefore covers what
    // the importer does around the import, not the parsing of the file.
    mImporter.SetFileImport([&](zan_HWND, const zan_CFileSpec& iFile, zan_CComponent&) {
        imported.push_back(iFile.GetPathText().ToStdString());
        return true;
    });
    const std::string path = File("cases.txt", "x\ty\n1\t2\n");
    FakeClient client;
    client.Add(zan_kFileFormat, Uri(path));
    ASSERT_TRUE(mImporter.ImportDrop(client, 0, zan_SPoint(150, 120)));
    EXPECT_EQ(imported, std::vector<std::string>{path});
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
    ASSERT_EQ(FrameCount(), 1);
    // This reference is good only until the Undo below, which takes the frame out of the
    // container.
    zan_CComponentFrame& frame = *mFrames.GetFrames().front();
    EXPECT_TRUE(frame.IsCollapsed());
    EXPECT_EQ(frame.GetLocation(), zan_SPoint(150, 120));
    ASSERT_TRUE(mDocument.GetUndoHistory()->CanUndo());
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_EQ(FrameCount(), 0);
    // Nothing is left to undo after one step, so adding the component and adding its frame were
    // recorded together.
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    mDocument.GetUndoHistory()->Redo();
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
    EXPECT_EQ(FrameCount(), 1);
}

TEST_F(PageDrops, SeveralFilesAndOtherNamesAreRefusedAndLinksAreFollowed) {
    const std::string a = File("a.txt", "x\n1\n");
    const std::string b = File("b.dat", "x\n1\n");
    const std::string other = File("c.bak", "x\n1\n");
    FakeClient two;
    two.Add(zan_kFileFormat, Uri(a) + Uri(b));
    EXPECT_FALSE(mImporter.ImportDrop(two, 0, zan_SPoint(10, 10)));
    FakeClient csv;
    csv.Add(zan_kFileFormat, Uri(other));
    EXPECT_FALSE(mImporter.ImportDrop(csv, 0, zan_SPoint(10, 10)));
    FakeClient nothing;
    nothing.Add(zan_FourCC("DCar"), "abc");
    EXPECT_FALSE(mImporter.ImportDrop(nothing, 0, zan_SPoint(10, 10)));
    // Checked once for all three refusals: none of them may leave a collection or an undo step
    // behind.
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());

    // A link named like no import file is taken for the file it points to.
    const std::filesystem::path link = mFolder / "shortcut";
    // The link has no extension of its own, so it can be accepted only by the name of its target,
    // a.txt.
    std::filesystem::create_symlink(a, link);
    std::string importedPath;
    mImporter.SetFileImport([&](zan_HWND, const zan_CFileSpec& iFile, zan_CComponent&) {
        importedPath = iFile.GetPathText().ToStdString();
        return true;
    });
    FakeClient linked;
    linked.Add(zan_kFileFormat, Uri(link.string()));
    EXPECT_TRUE(mImporter.ImportDrop(linked, 0, zan_SPoint(10, 10)));
    // The expected path is made canonical because the import receives the resolved target, and the
    // temporary folder may itself be reached through a link.
    EXPECT_EQ(importedPath, std::filesystem::canonical(a).string());
}

TEST_F(PageDrops, AFailedImportTakesTheCollectionAwayButTheDropIsTaken) {
    // The stub fails whatever the file holds, so the outcome does not depend on the two bytes
    // written below.
    mImporter.SetFileImport([](zan_HWND, const zan_CFileSpec&, zan_CComponent&) { return false; });
    FakeClient client;
    client.Add(zan_kFileFormat, Uri(File("bad.txt", "\x01\x02")));
    // True means that the drop was used up, not that data arrived. The failed collection is
    // removed without leaving an undo step, so the user cannot redo an empty one.
    EXPECT_TRUE(mImporter.ImportDrop(client, 0, zan_SPoint(10, 10)));
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
}

TEST_F(PageDrops, InternetShortcutsGoThroughTheUrlRules) {
    std::vector<std::string> urls;
    int textImports = 0;
    mImporter.SetUrlImport([&](zan_HWND, const zan_CUrl& iUrl, zan_CComponent&) {
        urls.push_back(iUrl.GetText().ToStdString());
        return true;
    });
    // The increment makes the comparison true on each call, so this counts the file imports and
    // reports success in one expression.
    mImporter.SetFileImport(
        [&](zan_HWND, const zan_CFileSpec&, zan_CComponent&) { return ++textImports > 0; });

    FakeClient good;
    good.Add(zan_kFileFormat,
             Uri(File("data.url", "[InternetShortcut]\r\nURL=http://example.org/data.txt\r\n")));
    EXPECT_TRUE(mImporter.ImportDrop(good, 0, zan_SPoint(10, 10)));
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(mDocument.GetComponentCount(), 1);

    FakeClient local;
    local.Add(zan_kFileFormat, Uri(File("local.url", "[InternetShortcut]\nURL=file:///etc/passwd\n")));
    // The drop counts as taken although the address is refused. The user gets one message, and the
    // collection count stays at 1, left from the first shortcut.
    EXPECT_TRUE(mImporter.ImportDrop(local, 0, zan_SPoint(10, 10)));
    EXPECT_EQ(urls.size(), 1u) << "a scheme outside http, https, ftp and gopher is never fetched";
    EXPECT_EQ(mReports, std::vector<std::string>{"The specified URL is not well-formed."});
    EXPECT_EQ(mDocument.GetComponentCount(), 1);

    FakeClient empty;
    // The URL line stands under a different section heading, so it does not count as a location
    // and the file falls back to the ordinary file import.
    empty.Add(zan_kFileFormat, Uri(File("empty.url", "[Other]\nURL=http://example.org/\n")));
    EXPECT_TRUE(mImporter.ImportDrop(empty, 0, zan_SPoint(10, 10)));
    EXPECT_EQ(textImports, 1) << "a shortcut without a location is imported as text";

    mImporter.SetInternetCheck([](zan_HWND) { return false; });
    const std::int32_t before = mDocument.GetComponentCount();
    // The same client succeeded earlier, so the only change is the failing internet check. Unlike
    // a malformed address, this refuses the drop itself, before any collection is made.
    EXPECT_FALSE(mImporter.ImportDrop(good, 0, zan_SPoint(10, 10)));
    EXPECT_EQ(mDocument.GetComponentCount(), before);
}

TEST_F(PageDrops, DroppedTextMakesACollectionAndEmptyTextIsRefused) {
    std::string importedText;
    mImporter.SetTextImport([&](zan_HWND, const zan_CString& iText, zan_CComponent&) {
        importedText = iText.ToStdString();
        return true;
    });
    FakeClient empty;
    // The text format is present but holds nothing, which is a different case from a client that
    // offers no usable format.
    empty.Add(zan_kTextFormat, "");
    EXPECT_FALSE(mImporter.ImportDrop(empty, 0, zan_SPoint(10, 10)));
    FakeClient text;
    text.Add(zan_kTextFormat, "x\n1\n");
    EXPECT_TRUE(mImporter.ImportDrop(text, 0, zan_SPoint(40, 50)));
    EXPECT_EQ(importedText, "x\n1\n");
    // A count of one also shows that the refused empty drop above left no collection behind.
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
}

TEST_F(PageDrops, AFileDroppedOnTheDocumentViewReachesThePageAndOneOverAFrameReachesTheFrame) {
    // The view is tested with a document of its own; the fixture serves here for its temporary
    // files. The document is declared first so that it outlives the view.
    CLoomfieldDoc document;
    CLoomfieldView view;
    view.resize(600, 400);
    view.OnInitialUpdate(document);
    ASSERT_NE(view.GetDropImporter(), nullptr);
    const std::string path = File("view.txt", "x\n1\n");
    QMimeData data;
    data.setData("text/uri-list", QByteArray::fromStdString(Uri(path)));
    // Sends the enter and drop events straight to the view, which handles them before sendEvent
    // returns, so events on the stack suffice. The drop is sent even when the enter was refused,
    // so the later component count also shows that a refused drag imports nothing.
    const auto dropAt = [&](QPoint iPoint) {
        QDragEnterEvent enter(iPoint, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        QDropEvent drop(QPointF(iPoint), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        return enter.isAccepted() && drop.isAccepted();
    };
    EXPECT_TRUE(dropAt(QPoint(100, 80)));
    ASSERT_EQ(document.GetComponentCount(), 1);
    ASSERT_EQ(view.GetFrames().GetFrameCount(), 1);
    zan_CComponentFrame& frame = *view.GetFrames().GetFrames().front();
    EXPECT_TRUE(frame.IsCollapsed());
    EXPECT_EQ(frame.GetLocation(), zan_SPoint(100, 80));
    // Over the frame the drag is the frame's: it has no view that takes files.
    EXPECT_FALSE(dropAt(QPoint(110, 90)));
    EXPECT_EQ(document.GetComponentCount(), 1);
    document.GetUndoHistory()->Undo();
    EXPECT_EQ(document.GetComponentCount(), 0);
    EXPECT_EQ(view.GetFrames().GetFrameCount(), 0);
}

namespace {

class ComponentDropView : public zan_CView, public zan_MDroppableComponentView {
public:
    ComponentDropView(zan_CSuperView* iSuper, const zan_SRect& iFrame) : zan_CView(iSuper, iFrame, 0) {}
    // The assignment replaces whatever the caller's list held, so text is the one format this view
    // accepts.
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override { oFormats = {zan_kTextFormat}; }
};

class ComponentDragView : public zan_CView, public zan_MDraggableComponentView {
public:
    ComponentDragView(zan_CSuperView* iSuper, const zan_SRect& iFrame) : zan_CView(iSuper, iFrame, 0) {}
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override { oFormats = {zan_FourCC("tstC")}; }
    // Returning null means that this view has no command to offer for a move; the test below only
    // needs its descriptor and drag data.
    std::unique_ptr<zan_CCommand> CreateMoveCommand(zan_CInterchangeSource&, std::uint32_t) override {
        return nullptr;
    }
};

} // namespace

TEST(ComponentViews, DescriptorsNameTheDocumentAndDragDataIsTheComponentsContent) {
    CTestContainer document(7);
    CTestContainer other(8);
    const auto framed = [](CTestContainer& ioDocument, std::int32_t iValue) {
        auto component = std::make_unique<CTestComponent>(&ioDocument);
        component->Content().mValue = iValue;
        auto frame = std::make_unique<CTestFrame>(*component, nullptr, zan_SRect(0, 0, 100, 100));
        (void)ioDocument.AddComponent(std::move(component));
        // The local pointer is empty after the move above, so the component has to be reached
        // through the document.
        frame->AttachComponent(*ioDocument.FirstComponent());
        return frame;
    };
    // Three frames give the relations to tell apart: source and target are different frames in
    // document 7, and elsewhere belongs to document 8.
    auto source = framed(document, 41);
    auto target = framed(document, 0);
    auto elsewhere = framed(other, 0);
    auto* dragView = new ComponentDragView(source.get(), zan_SRect(0, 0, 50, 50));
    auto* dropView = new ComponentDropView(target.get(), zan_SRect(0, 0, 50, 50));
    auto* otherView = new ComponentDropView(elsewhere.get(), zan_SRect(0, 0, 50, 50));
    auto face = std::make_unique<CTestInterface>();
    face->mDocument = &document;
    cdc_SetContainerInterface(std::move(face));
    // The interface is installed globally and points to a local document. This guard is declared
    // after the document, so it runs first on the way out, even after an exception, and the global
    // never refers to a destroyed object.
    struct Uninstall {
        ~Uninstall() { cdc_SetContainerInterface(nullptr); }
    } uninstall;

    zan_win_SMessage press;
    press.message = 0x0201;
    const zan_CMouseEvent event(1, press, nullptr, 1);
    zan_CDragDescriptor sent(0);
    dragView->FillDragDescriptor(event, sent);
    EXPECT_EQ(sent.mObjectKey, 7u);
    const zan_CDragDescriptor::Bytes bytes = sent.Pack();
    FakeClient client;
    // The packed bytes are copied by iterator range, so zero bytes inside the descriptor are kept
    // instead of ending the string.
    client.Add(zan_kDragDescriptorFormat, std::string(bytes.begin(), bytes.end()));
    // Same object is judged by the document: key 7 matches for dropView and not for otherView in
    // document 8. Same frame is the narrower test and fails even for dropView.
    EXPECT_TRUE(dropView->IsDragOfSameObject(client));
    EXPECT_FALSE(dropView->IsDragFromSameFrame(client));
    EXPECT_FALSE(otherView->IsDragOfSameObject(client));

    const std::vector<std::uint8_t> data = Written([&](zan_CWriteStream& s) {
        dragView->WriteDragData(s, zan_CStorageSpec(zan_CStorageSpec::kInterchange, 0));
    });
    const std::vector<std::uint8_t> content = Written([&](zan_CWriteStream& s) {
        document.FirstComponent()->GetContent()->WriteData(
            s, zan_CStorageSpec(zan_CStorageSpec::kInterchange, 0));
    });
    // Without this check two empty results would compare equal and the next line would prove
    // nothing.
    EXPECT_FALSE(data.empty());
    EXPECT_EQ(data, content);
}
