// Tests of what a collection frame accepts when dropped on it and what each drop does.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CCollectionDropFactory.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/documents/zo_CContent.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_CUrl.h"

#include <string>

namespace {

// These codes are spelled out here and not taken from the format classes. They have to agree with
// the codes the frame looks for, or the drops below would not be recognised.
constexpr std::uint32_t kSource = zan_FourCC("DCrf");
constexpr std::uint32_t kAttributes = zan_FourCC("DCla");
constexpr std::uint32_t kAttribute = zan_FourCC("DCar");
constexpr std::uint32_t kCells = zan_FourCC("DCel");
constexpr std::uint32_t kFiles = zan_FourCC("Zfil");
constexpr std::uint32_t kText = zan_FourCC("Ztxt");
constexpr std::uint32_t kDescriptor = zan_FourCC("Zdrg");

/// A component whose cases come from a source component (`tsSK`), as samples and tables are.
class CSourcedContent : public zo_CContent {
    // Adds no data of its own to the stream, hence the two empty level methods. The source
    // reference is kept by the base class.
    ZAN_STREAMABLE_CLASS(CSourcedContent, zo_CContent, zan_FourCC("tsSC"))
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
class CSourcedKind : public zo_CComponent {
    ZAN_ARCHIVABLE_CLASS(CSourcedKind, zo_CComponent, zan_FourCC("tsSK"))
    explicit CSourcedKind(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) { InstallHelper(); }
    std::int32_t GetKindNameIndex() const override { return 5; }
    // Passes the reference on to the content. The cast relies on CreateContent below, which makes
    // a content derived from zo_CContent.
    void SetSourceRef(const zan_CComponentReference& iReference) override {
        static_cast<zo_CContent*>(GetContent())->SetSourceRef(iReference);
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CSourcedContent>(); }
};

/// The command a derived-collection drop makes in these tests.
class CDeriveCommand : public zan_CCommand {
public:
    // Keeps a copy of the source but only a reference to the log, so the log must outlive the
    // command. The redo text is the item after the undo text: item 24 for undo goes with 25 for
    // redo.
    CDeriveCommand(zan_MCommandOwner* iOwner, const zan_CComponentReference& iSource, std::int32_t iUndoItem,
                   std::vector<zan_CComponentReference>& ioLog)
        : zan_CCommand(iOwner, 1, true, true), mSource(iSource), mLog(ioLog) {
        SetUndoRedoTextFromList(580, iUndoItem, iUndoItem + 1);
    }
    // The log grows when the command is carried out, not when it is made, so an entry proves that
    // the drop really ran its command.
    void DoIt() override { mLog.push_back(mSource); }

private:
    zan_CComponentReference mSource;
    std::vector<zan_CComponentReference>& mLog;
};

// Makes a Format from the arguments and returns what it writes. The string is built from the byte
// range and may contain zero bytes, so it must be passed on with its length and not as a C string.
template <class Format, class... Args> std::string Encoded(const Args&... iArgs) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, false);
    Format(iArgs...).WriteTo(stream);
    const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
    return std::string(bytes.begin(), bytes.end());
}

// Sets a frame on the empty collection Target beside a second collection, Other, and replaces the
// actions of the drop factory and the alert dialog with ones that keep a log. Tests fill a fake
// client with formats, offer it to the frame, and compare mDerived, mImports and mAlerts with what
// the drop should have caused.
class FrameDrops : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mTarget = &AddCollection("Target");
        mOther = &AddCollection("Other");
        // Only Other gets cases. Target stays empty, which is the state in which its frame accepts
        // drops that make it a derived collection.
        coltest::AddNumbers(mOther->GetCollectionContent()->GetCollection(), "x", {1, 2});
        mFrame = &AddFrame(*mTarget, zan_SRect(10, 10, 310, 210));
        zo_GetComponentDialogs().mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            // Packs list and item into one number, so that a test can compare plain integers: item
            // 22 of list 1345 becomes 134522.
            mAlerts.push_back(iList * 100 + iItem);
        };
        zo_CCollectionDropFactory& factory = zo_GetCollectionDropFactory();
        // Returns a maker for the given undo item. The three kinds of derivation then differ only
        // in their menu text, which is how a test can tell which one was called.
        const auto maker = [this](std::int32_t iItem) {
            return [this, iItem](zan_MCommandOwner* iOwner, zan_HWND,
                                 const zan_CComponentReference& iSource) {
                return std::unique_ptr<zan_CCommand>(new CDeriveCommand(iOwner, iSource, iItem, mDerived));
            };
        };
        factory.mMakeSample = maker(24);
        factory.mMakeMeasures = maker(28);
        factory.mMakeCells = maker(30);
        // The file and location imports report success and post no command, so a drop that ends in
        // them leaves the history as it was.
        factory.mImportTextFile = [this](zan_HWND, const zan_CFileSpec& iFile, zan_MCommandOwner*,
                                         zo_CCollectionContent&) {
            zan_CString path;
            iFile.GetPath(path);
            mImports.push_back("file " + std::string(path.CStr()));
            return true;
        };
        // Logs a fixed word instead of the path, which sets an internet shortcut apart from a text
        // file in the log.
        factory.mImportUrlFile = [this](zan_HWND, const zan_CFileSpec&, zan_MCommandOwner*,
                                        zo_CCollectionContent&) {
            mImports.push_back("shortcut");
            return true;
        };
        factory.mImportUrl = [this](zan_HWND, const zan_CUrl& iUrl, zan_MCommandOwner*,
                                    zo_CCollectionContent&) {
            mImports.push_back("url " + std::string(iUrl.GetScheme().CStr()));
            return true;
        };
        factory.mImportTextData = [this](zan_MCommandOwner*, zo_CCollection&, const zan_CString& iText) {
            mImports.push_back("text " + std::string(iText.CStr()));
            // Text of up to three characters counts as a failed import. A test can thus bring
            // about the failure alert by the length of its text alone.
            return iText.GetLength() > 3;
        };
    }
    void TearDown() override {
        // The installed actions and the alert capture this fixture, so both are reset before the
        // base class takes down the rest.
        zo_ResetCollectionDropFactory();
        zo_ResetComponentDialogs();
        coltest::CCollectionFixture::TearDown();
    }

    /// A descriptor as a drag from the frame (or another frame of the document, or another document).
    std::string From(const char* iWhere) {
        // Starts from the descriptor the frame itself would give and changes only what sets the
        // other origins apart.
        zan_CDragDescriptor own(0);
        mFrame->FillDropDescriptor(own);
        zan_CDragDescriptor from = own;
        // Applies to both other origins, since a frame of another document is another frame too.
        if (std::string(iWhere) != "own frame")
            from.mFrame = own.mFrame + 1000;
        // With this, "other document" differs from the frame's own descriptor in the frame and in
        // the object key, while "other frame" keeps the key.
        if (std::string(iWhere) == "other document")
            from.mObjectKey = own.mObjectKey + 1;
        const zan_CDragDescriptor::Bytes bytes = from.Pack();
        return std::string(bytes.begin(), bytes.end());
    }
    // The format takes a pointer to the reference, so the reference is held in a local variable
    // while it is written.
    std::string SourceOf(const zo_CComponent& iComponent) {
        const zan_CComponentReference reference = iComponent.GetReference();
        return Encoded<zo_CDataSourceFormat>(&reference, std::uint32_t{0});
    }
    std::string AttributesOf(const zo_CComponent& iComponent) {
        zo_CAttributeFormat format;
        // The entry names the component with a blank attribute reference. As it is added after the
        // format is made, the bytes are written here and not through Encoded.
        format.AddEntry(iComponent.GetReference(), zo_CAttributeReference());
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, false);
        format.WriteTo(stream);
        const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
        return std::string(bytes.begin(), bytes.end());
    }
    std::string CellsOf(const zo_CComponent& iComponent) {
        const zan_CComponentReference reference = iComponent.GetReference();
        return Encoded<zan_CComponentRefFormat>(&reference);
    }
    zan_CString UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo;
    }

    zo_CCollectionComponent* mTarget = nullptr;
    zo_CCollectionComponent* mOther = nullptr;
    zo_CCollectionFrame* mFrame = nullptr;
    std::vector<std::int32_t> mAlerts;
    std::vector<zan_CComponentReference> mDerived;
    std::vector<std::string> mImports;
};

} // namespace

TEST_F(FrameDrops, AnEmptyCollectionAlsoBecomesDerivedOneWithCasesTakesOnlyFilesAndText) {
    struct SCase {
        const char* mWhat;
        std::vector<std::pair<std::uint32_t, std::string>> mFormats;
        const char* mFrom;
        bool mEmpty;
        std::uint32_t mAccepted; // 0: refused
    };
    // The bytes stand for the same source in every row, so what decides a row is the set of
    // formats, the origin and whether the target has cases.
    const std::string source = SourceOf(*mOther);
    const std::string attributes = AttributesOf(*mOther);
    const std::string cells = CellsOf(*mOther);
    // Sources, attributes and cells need an empty target and a drag from another frame of the same
    // document. Attributes are also refused when the single attribute format comes with them.
    // Files and text are accepted from another document and by a collection with cases.
    const SCase cases[] = {
        {"own data source icon", {{kSource, source}}, "own frame", true, 0},
        {"another collection of the document", {{kSource, source}}, "other frame", true, kSource},
        {"a collection of another document", {{kSource, source}}, "other document", true, 0},
        {"attributes", {{kAttributes, attributes}}, "other frame", true, kAttributes},
        {"attributes of another document", {{kAttributes, attributes}}, "other document", true, 0},
        {"attributes with a single attribute",
         {{kAttributes, attributes}, {kAttribute, attributes}},
         "other frame",
         true,
         0},
        {"cells", {{kCells, cells}}, "other frame", true, kCells},
        {"a file", {{kFiles, "file:///tmp/a.txt\r\n"}}, "other document", true, kFiles},
        {"text", {{kText, "a\tb\r\n1\t2\r\n"}}, "other document", true, kText},
        {"another collection, into one with cases", {{kSource, source}}, "other frame", false, 0},
        {"attributes, into one with cases", {{kAttributes, attributes}}, "other frame", false, 0},
        {"cells, into one with cases", {{kCells, cells}}, "other frame", false, 0},
        {"a file, into one with cases", {{kFiles, "file:///tmp/a.txt\r\n"}}, "other frame", false, kFiles},
        {"text, into one with cases", {{kText, "1\t2"}}, "other frame", false, kText},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        zo_CCollection& collection = mTarget->GetCollectionContent()->GetCollection();
        // The rows share one collection, so it is filled or emptied here as the row asks, and left
        // alone if it is already in that state.
        if (!c.mEmpty && collection.IsEmpty())
            coltest::AddNumbers(collection, "y", {7});
        if (c.mEmpty && !collection.IsEmpty())
            collection.RemoveCases(0, collection.GetCaseCount());
        interchangetest::FakeClient client;
        for (const auto& [code, bytes] : c.mFormats)
            client.Set(0, code, bytes);
        client.Set(0, kDescriptor, From(c.mFrom));
        // Starts at zero, so that a refused drop must leave it at zero to match the table. An
        // accepted one must name the format that was chosen.
        std::uint32_t code = 0;
        EXPECT_EQ(mFrame->CanAcceptAny(client, 0, code), c.mAccepted != 0);
        EXPECT_EQ(code, c.mAccepted);
    }
}

TEST_F(FrameDrops, DerivedCollectionDropsPostTheFactoryCommandUnlessTheObjectDerivesFromThisOne) {
    // Another collection: sampled.
    interchangetest::FakeClient client;
    client.Set(0, kSource, SourceOf(*mOther));
    client.Set(0, kDescriptor, From("other frame"));
    (void)mFrame->Drop(client, zan_SPoint(100, 100));
    // Asserted, because the next check reads the first entry and there must be one.
    ASSERT_EQ(mDerived.size(), 1u);
    EXPECT_EQ(mDerived[0], mOther->GetReference());
    EXPECT_EQ(UndoText(), zan_CString("&Undo Sample Cases"));

    // A component fed by this collection: refused with its message, nothing posted.
    auto owned = std::make_unique<CSourcedKind>(&mDocument);
    // The reference is taken before the move, since the pointer is empty afterwards. The component
    // itself stays where it is and now belongs to the document.
    CSourcedKind& derived = *owned;
    mDocument.AddComponent(std::move(owned));
    // This makes the dropped component depend on the target. Deriving the target from it in turn
    // would close a circle, which is what the three drops below must be refused for.
    derived.SetSourceRef(mTarget->GetReference());
    struct SCase {
        std::uint32_t mFormat;
        std::string mBytes;
        std::int32_t mAlert;
    };
    const SCase cases[] = {{kSource, SourceOf(derived), 134522},
                           {kAttributes, AttributesOf(derived), 134523},
                           {kCells, CellsOf(derived), 134523}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mAlert);
        // The alerts are cleared for each row, but mDerived is not: it must stay at the one entry
        // from the first drop, which shows that no command ran.
        mAlerts.clear();
        interchangetest::FakeClient drop;
        drop.Set(0, c.mFormat, c.mBytes);
        drop.Set(0, kDescriptor, From("other frame"));
        (void)mFrame->Drop(drop, zan_SPoint(100, 100));
        EXPECT_EQ(mAlerts, (std::vector<std::int32_t>{c.mAlert}));
        EXPECT_EQ(mDerived.size(), 1u);
    }
    // Measures and cells of another component go to their commands.
    for (const auto& [format, bytes] :
         {std::pair{kAttributes, AttributesOf(*mOther)}, std::pair{kCells, CellsOf(*mOther)}}) {
        interchangetest::FakeClient drop;
        drop.Set(0, format, bytes);
        drop.Set(0, kDescriptor, From("other frame"));
        (void)mFrame->Drop(drop, zan_SPoint(100, 100));
    }
    // One sample from the start of the test plus the two drops of this loop make three.
    EXPECT_EQ(mDerived.size(), 3u);
    // Cells are dropped last, so theirs is the text on top of the history.
    EXPECT_EQ(UndoText(), zan_CString("&Undo Collect Cells"));
}

TEST_F(FrameDrops, DroppedFilesAndTextAreImportedByKind) {
    struct SCase {
        const char* mWhat;
        std::uint32_t mFormat;
        std::string mBytes;
        std::vector<std::string> mImports;
        std::vector<std::int32_t> mAlerts;
    };
    const SCase cases[] = {
        {"one text file", kFiles, "file:///tmp/data.txt\r\n", {"file /tmp/data.txt"}, {}},
        {"an internet shortcut", kFiles, "file:///tmp/site.url\r\n", {"shortcut"}, {}},
        {"two files", kFiles, "file:///tmp/a.txt\r\nfile:///tmp/b.txt\r\n", {}, {}},
        {"a file of another kind", kFiles, "file:///tmp/picture.png\r\n", {}, {134511}},
        {"a location of an allowed scheme", kText, "https://example.org/data.txt", {"url https"}, {}},
        {"a file location naming a text file", kText, "file:///tmp/d.txt", {"file /tmp/d.txt"}, {}},
        {"a file location of another kind", kText, "file:///tmp/d.png", {}, {}},
        {"a location of another scheme", kText, "smb://server/share/data.txt", {}, {}},
        {"a scheme of two letters is data", kText, "ab://x", {"text ab://x"}, {}},
        {"text with a tab is data", kText, "a\thttp://x/y", {"text a\thttp://x/y"}, {}},
        {"text cut at a zero byte", kText, std::string("1\t2\0http://x", 12), {"text 1\t2"}, {134512}},
        {"data", kText, "x\ty\r\n1\t2\r\n", {"text x\ty\r\n1\t2\r\n"}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mImports.clear();
        mAlerts.clear();
        // No drag descriptor is set, so these drops arrive without any word of the frame or
        // document they come from.
        interchangetest::FakeClient client;
        client.Set(0, c.mFormat, c.mBytes);
        (void)mFrame->Drop(client, zan_SPoint(100, 100));
        EXPECT_EQ(mImports, c.mImports);
        EXPECT_EQ(mAlerts, c.mAlerts);
    }
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}
