// The application's component, content and frame bases: names, the chain of sources and its commands.
#include "ComponentTestKinds.h"

#include "app/shell/menus/zo_CRenameDataSourceHandler.h"
#include "app/shell/components/zo_CSetSourceComponentCmd.h"
#include "app/shell/menus/zo_CUpdateDynamItemHandler.h"
#include "framework/ui/trackers/zan_CDropHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace comptest;

namespace {

// Runs application components, contents and frames through a live document with key 7 and a page,
// both supplied by the fixture base. Tests add kinds to the document, link them into source
// chains, then query the chain, record and reread it, or undo a change to it. A link goes from the
// component to its content, whose SourceChanged counts the call and attaches its node to the new
// source. Byte tests write an object to memory and read it into a second one. Frame tests read a
// frame back and must call RebuildContent before its dispatcher, handlers or views are used.
class ComponentBase : public testing::Test, public CDocumentFixture {
protected:
    // Goes through the virtual SetSourceRef, which the client kinds forward to their content. It
    // does not ask CanSetSource itself, so the caller has to pick a source that is legal.
    static void Attach(zo_CComponent& ioUser, const zo_CComponent& iSource) {
        ioUser.SetSourceRef(iSource.GetReference());
    }
    /// The frame written by the frame archiver and read back by it, as a document's frames are.
    std::unique_ptr<zan_CComponentFrame> ReadBack(const zan_CComponentFrame& iFrame) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        // Going through the archiver on both sides tests the class registration too: the reader
        // gets only a window and has to find the frame's class from the bytes.
        cdc_CFrameArchiver::Get().WriteObject(out, iFrame);
        const std::vector<std::uint8_t> bytes = shelltest::TakeBytes(sink);
        // The sink reads from the vector, so `bytes` has to stay alive until Read has finished.
        // The result is handed back without a rebuild, which is left to the caller.
        zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(in, true);
        std::unique_ptr<zan_CComponentFrame> read;
        cdc_CFrameArchiver::Get().Read(stream, mWindow, read);
        return read;
    }
};

// Calls the object's own Write without an archiver, so no class code precedes the record. Whoever
// reads it back must already hold an object of the right kind.
std::vector<std::uint8_t> Record(const zan_MStreamable& iObject) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iObject.Write(stream);
    return shelltest::TakeBytes(sink);
}

} // namespace

TEST_F(ComponentBase, TypeNamesComeFromTheApplicationList) {
    zan_CString name;
    // The kinds supply only an index through GetKindNameIndex, 1 for the collection and 4 for the
    // table; the text is looked up from that.
    Add<CCollection>().GetKindName(name);
    EXPECT_EQ(name, zan_CString("Collection"));
    Add<CTable>().GetKindName(name);
    EXPECT_EQ(name, zan_CString("Case Table"));
}

TEST_F(ComponentBase, NameLookupIgnoresCaseAndTheSmallerKeyWins) {
    CGraph& first = Add<CGraph>("Collection 1");
    CGraph& second = Add<CGraph>("collection 1");
    // The next checks expect the first graph because its key is smaller, so the test stops here if
    // the keys were not given out in rising order.
    ASSERT_LT(first.GetKey(), second.GetKey());
    EXPECT_EQ(zo_FindComponentByName(mWindow, zan_CString("collection 1")), &first);
    EXPECT_EQ(zo_FindComponentByName(mWindow, zan_CString("COLLECTION 1")), &first);
    EXPECT_EQ(zo_FindComponentByName(mWindow, zan_CString("Collection 2")), nullptr);
    // A component that is not an application component is skipped.
    mDocument.AddComponent(std::make_unique<shelltest::CTestComponent>(&mDocument));
    // Both graphs have names, so neither may answer to the empty one, and the plain component must
    // not be returned in their place.
    EXPECT_EQ(zo_FindComponentByName(mWindow, zan_CString("")), nullptr);
}

TEST_F(ComponentBase, TheNameIsTheLevelAfterTheFrameworksAndReadsBack) {
    CGraph& graph = Add<CGraph>("Graph 1");
    // A level header is a four-letter code and a two-byte length, high byte first. The three
    // headers come first and the contents follow in the same order: 1 + 8 + 0 = 9 bytes. The name
    // takes eight because a length byte, 7, precedes the seven characters of "Graph 1".
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x00, 0x03,                       // record: word 0, three levels
        'Z',  'C',  'm',  'p',  0x00, 0x01,           // framework level: one byte
        'D',  'C',  'm',  'p',  0x00, 0x08,           // name level: eight bytes
        'g',  'r',  'a',  'f',  0x00, 0x00,           // the kind's empty level
        0x00,                                         // the framework's empty string
        0x07, 'G',  'r',  'a',  'p',  'h',  ' ', '1', // the name
    };
    const std::vector<std::uint8_t> bytes = Record(graph);
    EXPECT_EQ(bytes, expected);

    // The copy is added without a name, so the one found after Read can only have come from the
    // bytes.
    CGraph& copy = Add<CGraph>();
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    copy.Read(stream);
    zan_CString name;
    copy.GetName(name);
    EXPECT_EQ(name, zan_CString("Graph 1"));
}

TEST_F(ComponentBase, RefersToItselfAndAlongItsSourceChain) {
    CCollection& collection = Add<CCollection>("People");
    CTable& table = Add<CTable>();
    CGraph& graph = Add<CGraph>();
    CGraph& other = Add<CGraph>();
    Attach(table, collection);
    Attach(graph, table);
    EXPECT_TRUE(table.RefersTo(collection.GetReference()));
    EXPECT_TRUE(table.RefersTo(table.GetReference()));
    EXPECT_FALSE(table.RefersTo(other.GetReference()));
    // The graph names only the table as its source; the collection is reached one step further on.
    // The reverse question, asked of the collection below, has to fail, since links are followed
    // from reader to source only.
    EXPECT_TRUE(graph.RefersTo(collection.GetReference()));
    EXPECT_FALSE(collection.RefersTo(table.GetReference()));
    EXPECT_TRUE(table.UsesDataSource());
    // Compares addresses: the table's node is attached to the collection's own node.
    EXPECT_EQ(table.GetSourceNode(), &collection.Collection());
    // Cleared, the table refers to nothing registered but itself.
    table.SetSourceRef(zan_CComponentReference());
    EXPECT_FALSE(table.RefersTo(collection.GetReference()));
    EXPECT_TRUE(table.RefersTo(table.GetReference()));
    EXPECT_FALSE(table.UsesDataSource());
}

TEST_F(ComponentBase, SettingTheSameSourceTwiceTellsTheKindOnce) {
    CCollection& collection = Add<CCollection>();
    CTable& table = Add<CTable>();
    Attach(table, collection);
    Attach(table, collection);
    // The second Attach passes an equal reference and must stop before SourceChanged, which would
    // raise the counter to 2.
    EXPECT_EQ(table.Content().mSourceChanges, 1);
}

TEST_F(ComponentBase, SourcesFromElsewhereOrThatCloseACycleAreRefused) {
    CCollection& collection = Add<CCollection>();
    CTable& table = Add<CTable>();
    CGraph& graph = Add<CGraph>();
    CTable& second = Add<CTable>();
    Attach(table, collection);
    Attach(graph, table);
    Attach(second, collection);
    // Ownership passes to the document on the next line. The reference is taken first so that the
    // component can still be named in the cases.
    shelltest::CTestComponent& plain = *new shelltest::CTestComponent(&mDocument);
    mDocument.AddComponent(std::unique_ptr<zan_CComponent>(&plain));

    struct Case {
        const char* what;
        const zo_CContent& content;
        zan_CComponentReference candidate;
        bool allowed;
        const char* error;
    };
    // The first and last rows offer the same component to the same content and differ only in the
    // document key, 8 against the fixture's 7. For a cycle, take the row for the table: the graph
    // already reads the table, so a table reading the graph would lead back to itself.
    const Case cases[] = {
        {"another document", second.Content(), zan_CComponentReference(8, collection.GetKey()), false,
         "Cross-document references are not currently supported."},
        {"the empty reference", second.Content(), zan_CComponentReference(), false,
         "Cross-document references are not currently supported."},
        {"no such component", second.Content(), zan_CComponentReference(7, 99), false, ""},
        {"not an application content", second.Content(), plain.GetReference(), false, ""},
        {"the graph fed by the table, for the table", table.Content(), graph.GetReference(), false,
         "Circular references are not allowed."},
        {"itself", second.Content(), second.GetReference(), false, "Circular references are not allowed."},
        // The content has no source yet: the cycle is still found.
        {"a graph fed by a sourceless table", collection.Content(), table.GetReference(), false,
         "Circular references are not allowed."},
        // Both tables read the collection: a chain, not a cycle.
        {"another table over the same collection", second.Content(), table.GetReference(), true, ""},
        {"the collection", second.Content(), collection.GetReference(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with text in it, so the rows that expect an empty string show that CanSetSource
        // clears the message and does not merely leave it alone.
        zan_CString error("stale");
        EXPECT_EQ(c.content.CanSetSource(c.candidate, &error), c.allowed);
        EXPECT_EQ(error, zan_CString(c.error));
    }

    // The cycle through a table that has no source yet.
    CTable& lone = Add<CTable>();
    CGraph& fed = Add<CGraph>();
    Attach(fed, lone);
    // Here the content asked is of a client kind with an empty source, so the cycle has to be
    // found from the candidate's chain: fed reads lone. The error argument is left out, as it is
    // optional.
    EXPECT_FALSE(lone.Content().CanSetSource(fed.GetReference()));
}

TEST_F(ComponentBase, AReadSourceIsCompletedOnceEveryComponentExists) {
    CCollection& collection = Add<CCollection>();
    CTable& table = Add<CTable>();
    Attach(table, collection);
    const std::vector<std::uint8_t> bytes = Record(table.Content());
    // The length 8 covers two four-byte keys, document then component. Only the low byte of the
    // component key is filled in, so the comparison holds for keys below 256.
    const std::vector<std::uint8_t> level = {
        0x00, 0x00, 0x00, 0x01,
        'C',  'm',  'R',  'f',
        0x00, 0x08,             // the reference record
        0x00, 0x00, 0x00, 0x07, // document key
        0x00, 0x00, 0x00, static_cast<std::uint8_t>(collection.GetKey()),
    };
    // Keeps the iterator arithmetic below from stepping before the start of `bytes`. Only the tail
    // is compared, so whatever levels precede the reference are not checked here.
    ASSERT_GE(bytes.size(), level.size());
    EXPECT_TRUE(
        std::equal(level.begin(), level.end(), bytes.end() - static_cast<std::ptrdiff_t>(level.size())));

    CTable& read = Add<CTable>();
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    read.Content().Read(stream);
    // Reading drops the stored document key 7 for 0 and does not call SourceChanged, hence the
    // count of 0. PostRestore then fills in the key of the document it is given and attaches the
    // node.
    EXPECT_EQ(read.Content().GetSourceRef(), zan_CComponentReference(0, collection.GetKey()));
    EXPECT_EQ(read.Content().mSourceChanges, 0);
    read.PostRestore(
        zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &mDocument));
    EXPECT_EQ(read.Content().GetSourceRef(), collection.GetReference());
    EXPECT_EQ(read.GetSourceNode(), &collection.Collection());

    // A source that no longer resolves stays without document key and names nothing.
    CTable& orphan = Add<CTable>();
    zan_CMemorySink again(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream2(again, true);
    orphan.Content().Read(stream2);
    // Holding the removed collection keeps it alive to the end of the test, while the document can
    // no longer find it by key. That is the state in which PostRestore has to leave the reference
    // incomplete.
    std::unique_ptr<zan_CComponent> gone = mDocument.RemoveComponent(collection);
    orphan.PostRestore(
        zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &mDocument));
    EXPECT_EQ(orphan.Content().GetSourceRef().GetDocumentKey(), 0u);
    EXPECT_EQ(orphan.GetSourceNode(), nullptr);
}

TEST_F(ComponentBase, ReadingAKindsSourceRecordKeepsASourceAlreadyKnown) {
    CTable& table = Add<CTable>();
    const zan_CComponentReference stored(9, 4);
    const std::vector<std::uint8_t> bytes = Record(stored);
    // Builds a new sink and stream per call, so both reads start at the first byte of the same
    // record.
    auto read = [&]() {
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        table.Content().ReadSourceReference(stream);
    };
    read();
    // The stored document key 9 is not kept: the reference becomes (0, 4), to be completed later.
    // After (7, 2) has been set, the same record must change nothing.
    EXPECT_EQ(table.Content().GetSourceRef(), zan_CComponentReference(0, 4));
    table.Content().SetSourceRef(zan_CComponentReference(7, 2));
    read();
    EXPECT_EQ(table.Content().GetSourceRef(), zan_CComponentReference(7, 2));
}

TEST_F(ComponentBase, DeletingASourceClearsItInOneUndoableCommand) {
    CCollection& collection = Add<CCollection>();
    CTable& table = Add<CTable>();
    CTable& unrelated = Add<CTable>();
    Attach(table, collection);
    // Announces the deletion without removing the collection, which therefore still exists when
    // Undo attaches the table to it again.
    mDocument.ComponentDeleting(collection.GetReference());
    EXPECT_TRUE(table.Content().GetSourceRef().IsEmpty());
    // The count of 1 also shows that Attach, which sets the source directly, left no command in
    // the history.
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    EXPECT_EQ(unrelated.Content().mSourceChanges, 0);
    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo, zan_CString("&Undo Source Change"));
    mDocument.mHistory.Undo();
    EXPECT_EQ(table.Content().GetSourceRef(), collection.GetReference());
    mDocument.mHistory.Redo();
    EXPECT_TRUE(table.Content().GetSourceRef().IsEmpty());
}

TEST_F(ComponentBase, FramesOfCaseDataPutTheRenameHandlerOnTheirChain) {
    CCollection& collection = Add<CCollection>();
    zan_CComponentFrame& frame = Frame(collection, zan_SRect(10, 10, 210, 110));
    const auto& handlers = frame.GetAttachedHandlers();
    EXPECT_EQ(std::count_if(handlers.begin(), handlers.end(),
                            [](zan_MEventHandler* h) {
                                return dynamic_cast<zo_CUpdateDynamItemHandler*>(h) != nullptr;
                            }),
              1);
    // The loop would pass without finding a handler, so the count is checked after it. Locking the
    // collection must disable the handler already attached, which means it asks for the state when
    // queried.
    int renames = 0;
    for (zan_MEventHandler* handler : frame.GetAttachedHandlers())
        if (auto* rename = dynamic_cast<zo_CRenameDataSourceHandler*>(handler)) {
            ++renames;
            EXPECT_TRUE(rename->IsEnabled());
            collection.Collection().SetLocked(true);
            EXPECT_FALSE(rename->IsEnabled());
        }
    EXPECT_EQ(renames, 1);

    shelltest::CTestComponent& plain = *new shelltest::CTestComponent(&mDocument);
    mDocument.AddComponent(std::unique_ptr<zan_CComponent>(&plain));
    // Built by hand with FinishCreate, unlike the collection's frame, which CreateFrame also
    // rebuilds.
    CFrame bare(plain, mWindow, zan_SRect(0, 0, 100, 100));
    bare.FinishCreate();
    for (zan_MEventHandler* handler : bare.GetAttachedHandlers())
        EXPECT_EQ(dynamic_cast<zo_CRenameDataSourceHandler*>(handler), nullptr);
}

TEST_F(ComponentBase, AFrameReadFromADocumentGetsItsViewsAndHandlersOnce) {
    CCollection& collection = Add<CCollection>();
    std::unique_ptr<zan_CComponentFrame> read = ReadBack(Frame(collection, zan_SRect(10, 10, 210, 110)));
    // Shows that the archiver made the registered class, and makes the static_cast further down
    // valid.
    ASSERT_NE(dynamic_cast<CFrame*>(read.get()), nullptr);
    read->RebuildContent();
    // The second rebuild is the point of the test: handlers and views must not pile up.
    // CreateSubViews returns early while mTitleBar is set, so calling it again adds no second bar.
    read->RebuildContent();
    const auto& handlers = read->GetAttachedHandlers();
    EXPECT_EQ(std::count_if(handlers.begin(), handlers.end(),
                            [](zan_MEventHandler* h) {
                                return dynamic_cast<zo_CRenameDataSourceHandler*>(h) != nullptr;
                            }),
              1);
    EXPECT_NE(static_cast<CFrame&>(*read).mTitleBar, nullptr);
    EXPECT_EQ(read->CountSubViews(), 1);
}

TEST_F(ComponentBase, AFrameHasItsDispatcherAndDropHandlerOnceBuiltAndFreshOnesAfterEachRebuild) {
    CCollection& collection = Add<CCollection>();
    std::unique_ptr<zan_CComponentFrame> read = ReadBack(Frame(collection, zan_SRect(10, 10, 210, 110)));
    ASSERT_NE(read, nullptr);

    // Read but not yet built: neither exists.
    EXPECT_EQ(read->GetEventDispatcher(), nullptr);
    EXPECT_EQ(read->GetContentHolder(), nullptr);

    read->RebuildContent();
    // This pointer and `holder` are good only until the next rebuild, so the checks after it fetch
    // both again.
    zan_CEventDispatcher* dispatcher = read->GetEventDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->GetRootView(), read.get());
    EXPECT_EQ(read->GetEventDispatcher(), dispatcher) << "one dispatcher until the next rebuild";
    zan_CDropHandler* holder = read->GetContentHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(read->GetContentHolder(), holder);

    // A press where the last release was counts a second click; a rebuild's new dispatcher starts afresh.
    namespace UM = zan_win_UMessages;
    zan_win_SMessage up{};
    up.message = UM::kLButtonUp;
    up.lParam = UM::MakePointParam(20, 20);
    // Copied from the release, so the press has the same point and differs only in its message.
    zan_win_SMessage down = up;
    down.message = UM::kLButtonDown;
    EXPECT_EQ(dispatcher->CountClicks(down), 1);
    dispatcher->RememberButtonUp(up);
    EXPECT_EQ(dispatcher->CountClicks(down), 2);
    // Remembers a release once more, so that the old dispatcher would count a further click for
    // the next press. The 1 expected after the rebuild can then only come from a dispatcher with
    // no remembered release.
    dispatcher->RememberButtonUp(up);
    read->RebuildContent();
    ASSERT_NE(read->GetEventDispatcher(), nullptr);
    EXPECT_EQ(read->GetEventDispatcher()->CountClicks(down), 1);
    EXPECT_NE(read->GetContentHolder(), nullptr);
}
