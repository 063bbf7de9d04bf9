// The document file: golden bytes, round trips, header checks, the legacy rule and bad input.
#include "ShellTestSupport.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/shell/documents/zo_CDocumentContent.h"
#include "framework/core/zan_CPartialReadScope.h"
#include "framework/graphics/zan_CIcon.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UHandles.h"
#include "app/shell/documents/zo_DocumentFile.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/ui/zan_CUnrecognizedComponent.h"
#include "framework/core/zan_XErrorReport.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSpec.h"

#include "framework/ui/text/zan_CControlTextComponent.h"

#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

using namespace shelltest;

namespace {

class DocumentFile : public testing::Test {
protected:
    // Reading creates components from their stored class codes, so the test kinds have to be
    // registered before a test reads a document.
    void SetUp() override { RegisterTestKinds(); }

    // Writes to memory with mContent, which the tests leave as constructed, so the content section
    // is the same 14 bytes in each document: a 10-byte record and a picture count of 0.
    std::vector<std::uint8_t> Write(const cdc_CComponentContainer& iComponents, const CTestFrames& iFrames) {
        zan_CDequeSink sink;
        zo_WriteDocumentFile(sink, mContent, iComponents, iFrames);
        return TakeBytes(sink);
    }

    // The content is read into a local object and dropped, since the callers look only at
    // components and frames. Both are filled in place, so a caller still sees what was read before
    // an exception.
    static void Read(const std::vector<std::uint8_t>& iBytes, cdc_CComponentContainer& ioComponents,
                     CTestFrames& ioFrames) {
        zo_CDocumentContent content;
        zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
        zo_ReadDocumentFile(sink, content, ioComponents, ioFrames);
    }

    // Turns the outcome of a read into text that tests can compare: the exception's message, or
    // "no error" when the read finishes. The containers are new for each call, so no result
    // depends on an earlier one.
    static std::string ReadError(const std::vector<std::uint8_t>& iBytes) {
        CTestContainer components;
        CTestFrames frames;
        try {
            Read(iBytes, components, frames);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    zo_CDocumentContent mContent;
};

// The bytes of a file up to the end of its header record, for the given version.
std::vector<std::uint8_t> Header(std::vector<std::uint8_t> iVersion) {
    // These 18 bytes and the 16 version bytes appended below make the 34-byte header that the
    // fixed offsets in later tests build on.
    std::vector<std::uint8_t> bytes = {
        'V',  'l',  't',  'r',              // creator code
        'V',  'D',  'o',  'c',              // file-type code
        0x00, 0x00, 0x00, 0x01,             // header record: word 0, one level
        'z',  'D',  'F',  'H',  0x00, 0x10, // zDFH, 16 bytes
    };
    bytes.insert(bytes.end(), iVersion.begin(), iVersion.end());
    return bytes;
}

// Eight big-endian 16-bit words: 1, 1, 0, 15, 3, 1 and two zeros. This is what the writer puts
// out, so the golden-bytes test fails if the written version changes and this table does not.
const std::vector<std::uint8_t> kCurrentVersion = {0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0F,
                                                   0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};

// What follows the header in an empty document.
const std::vector<std::uint8_t> kEmptyBody = {
    0x00, 0x00, 0x00, 0x01, 'D',  'c',  'C',  'n',  0x00, 0x04, // DcCn record, one 4-byte level
    0x00, 0x00, 0x00, 0x00,                                     // picture count 0
    0x00, 0x00, 0x00, 0x00,                                     // last key
    0x00, 0x00, 0x00, 0x00,                                     // component count
    0x00, 0x00, 0x00, 0x01, 'S',  'F',  'm',  's',  0x00, 0x04, // SFms record, one 4-byte level
    0x00, 0x00, 0x00, 0x00,                                     // frame count 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             // four trailing words
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

// The first vector is taken by value, so the caller's copy stays as it was.
std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The reference is taken before the pointer is moved into the container, and stays valid because
// the move hands over ownership without moving the object. A new container gives out keys 1, 2, 3
// and so on, which is why tests can list frame keys as plain numbers.
CTestComponent& AddTestComponent(cdc_CComponentContainer& ioContainer, const char* iName,
                                 std::int32_t iValue) {
    auto component = std::make_unique<CTestComponent>(&ioContainer);
    CTestComponent& ref = *component;
    ref.mName = iName;
    ref.Content().mValue = iValue;
    ioContainer.AddComponent(std::move(component));
    return ref;
}

} // namespace

TEST_F(DocumentFile, EmptyDocumentWritesTheGoldenBytesAndReadsBackEmpty) {
    CTestContainer components;
    CTestFrames frames;
    const auto bytes = Write(components, frames);
    // The comparison covers the whole file: 34 header bytes and 52 body bytes, 86 in all. Any
    // change of layout, even one the reader would accept, shows up here.
    EXPECT_EQ(bytes, Concat(Header(kCurrentVersion), kEmptyBody));

    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);
    EXPECT_EQ(back.GetComponentCount(), 0);
    EXPECT_EQ(back.GetLastKey(), 0u);
    EXPECT_EQ(backFrames.GetFrameCount(), 0);
}

TEST_F(DocumentFile, ComponentsRoundTripByteForByte) {
    CTestContainer components;
    AddTestComponent(components, "first", 11);
    AddTestComponent(components, "second", -2);
    AddTestComponent(components, "third", 300);
    CTestFrames frames;
    // The frames must name the keys of the components just added, as reading refuses a component
    // without a frame unless it is control text.
    frames.mKeys = {1, 2, 3};
    const auto bytes = Write(components, frames);

    // The component section of the first component, after the 34-byte header and the 14-byte content.
    const std::vector<std::uint8_t> firstComponent = {
        0x00, 0x00, 0x00, 0x03,             // last key
        0x00, 0x00, 0x00, 0x03,             // three components
        0x00, 0x00, 0x00, 0x01,             // key 1
        't',  's',  't',  'C',              // class code
        0x00, 0x00, 0x00, 0x02,             // record: two levels
        'Z',  'C',  'm',  'p',  0x00, 0x01, // ZCmp, 1 byte
        't',  's',  't',  'C',  0x00, 0x06, // tstC, 6 bytes
        0x00,                               // ZCmp's empty string
        0x05, 'f',  'i',  'r',  's',  't',  // the name
        0x01,                               // content data follows
        0x00, 0x00, 0x00, 0x02, 'Z',  'C',  'n', 't', 0x00, 0x00, 't', 's', 't', 'N', 0x00, 0x04, // record
        0x00, 0x00, 0x00, 0x0B, // the content's value
    };
    // Guards the slice below against running past the end. The slice starts at 48, after 34 header
    // bytes and 14 content bytes.
    ASSERT_GT(bytes.size(), 48 + firstComponent.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 48, bytes.begin() + 48 + firstComponent.size()),
              firstComponent);

    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);
    ASSERT_EQ(back.GetComponentCount(), 3);
    auto* second = dynamic_cast<CTestComponent*>(back.GetComponent(2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->mName.ToStdString(), "second");
    EXPECT_EQ(second->Content().mValue, -2);
    EXPECT_EQ(second->Content().GetComponentReference(), zan_CComponentReference(7, 2));
    // The hook that runs after a restore must have been called once for the component, not again
    // for its content.
    EXPECT_EQ(second->mPostRestores, 1);
    EXPECT_EQ(back.GetKeptPosition(1), 60u); // at the first class code, after the key
    EXPECT_TRUE(back.HasKeptPosition(*second));
    // Writing the restored document again also checks what the lines above leave out, such as the
    // other two components and the frames.
    EXPECT_EQ(Write(back, backFrames), bytes);
}

// Through a file, the document is put together in a buffer that grows as it fills: a document of a
// few hundred kilobytes reaches the file with the same bytes as through a sink, and reads back.
TEST_F(DocumentFile, LargeDocumentThroughAFile) {
    CTestContainer components;
    CTestFrames frames;
    // With the index appended a name has at most 204 characters, so its length still fits in the
    // single length byte seen in the golden bytes. The names alone come to more than 3000 * 200 =
    // 600,000 bytes.
    const std::string longName(200, 'n');
    for (int i = 0; i < 3000; ++i) {
        AddTestComponent(components, (longName + std::to_string(i)).c_str(), i);
        frames.mKeys.push_back(static_cast<std::uint32_t>(i + 1));
    }
    const auto expected = Write(components, frames);
    ASSERT_GT(expected.size(), 600'000u);

    char path[] = "/tmp/veltra-docfile-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // mkstemp is needed only for a unique, existing file. Its descriptor is closed at once because
    // zan_CFile opens the file by path.
    close(fd);
    {
        // The block ends the life of the writing file object before the path is opened again for
        // reading, so the comparison sees the finished file.
        zan_CFile file(zan_CFileSpec(path), 2, 0, true);
        zo_WriteDocumentFile(file, mContent, components, frames);
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
    EXPECT_EQ(written, expected);

    CTestContainer back;
    CTestFrames backFrames;
    {
        zan_CFile file(zan_CFileSpec(path), 1, 0, false);
        zo_CDocumentContent content;
        zo_ReadDocumentFile(file, content, back, backFrames);
    }
    std::remove(path);
    ASSERT_EQ(back.GetComponentCount(), 3000);
    EXPECT_EQ(Write(back, backFrames), expected);
}

// Frames whose reading first cuts the file short, as another program might while the document is read.
class CCuttingFrames : public CTestFrames {
public:
    explicit CCuttingFrames(std::string iPath) : mPath(std::move(iPath)) {}
    void ReadFrames(zan_CReadStream& ioStream) override {
        // The frames section follows the components, which take up more than 600,000 bytes here,
        // so by now the reader is far beyond byte 4096. The base class then asks for frame data
        // that the file had when it was opened but no longer has.
        EXPECT_EQ(::truncate(mPath.c_str(), 4096), 0);
        CTestFrames::ReadFrames(ioStream);
    }

private:
    std::string mPath;
};

// A file cut short while it is read fails as a short read, not with a bus error.
TEST_F(DocumentFile, AFileCutShortWhileReadFailsAsAShortRead) {
    CTestContainer components;
    CTestFrames frames;
    // The document has to be large enough for its frames section to lie well beyond the 4096 bytes
    // that are left after the cut.
    for (int i = 0; i < 3000; ++i) {
        AddTestComponent(components, (std::string(200, 'n') + std::to_string(i)).c_str(), i);
        frames.mKeys.push_back(static_cast<std::uint32_t>(i + 1));
    }
    char path[] = "/tmp/veltra-docfile-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        zan_CFile file(zan_CFileSpec(path), 2, 0, true);
        zo_WriteDocumentFile(file, mContent, components, frames);
    }
    // Stays 0 if the read throws nothing, so a read that wrongly succeeds is told apart from a
    // short one. Only zan_XPlatformError is caught, and any other exception fails the test by
    // leaving it.
    std::uint32_t code = 0;
    {
        zan_CFile file(zan_CFileSpec(path), 1, 0, false);
        zo_CDocumentContent content;
        CTestContainer back;
        CCuttingFrames backFrames(path);
        try {
            zo_ReadDocumentFile(file, content, back, backFrames);
        } catch (const zan_XPlatformError& error) {
            code = error.GetErrorCode();
        }
    }
    std::remove(path);
    EXPECT_EQ(code, zan_kNoMoreDataError);
}

TEST_F(DocumentFile, KeysContinueAfterTheStoredLastKey) {
    CTestContainer components;
    // A key can be used up without a component. Key 1 goes here, the component gets 2, and the 15
    // calls below use 3 to 17, so 17 is stored as the last key although the only component has key
    // 2.
    EXPECT_EQ(components.NewKey(), 1u);
    EXPECT_EQ(AddTestComponent(components, "a", 0).GetKey(), 2u);
    for (int i = 0; i < 15; ++i)
        (void)components.NewKey();
    CTestFrames frames;
    frames.mKeys = {2};
    const auto bytes = Write(components, frames);

    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);
    EXPECT_EQ(back.GetLastKey(), 17u);
    // Numbering goes on at 18, not at 3. A key given out earlier is not used again, even if no
    // stored component has it.
    EXPECT_EQ(AddTestComponent(back, "b", 0).GetKey(), 18u);
    // The component was added after the read, so there is no place in the file from which it could
    // be reverted.
    EXPECT_FALSE(back.HasKeptPosition(*back.GetComponent(18)));
}

TEST_F(DocumentFile, RemovedComponentComesBackWithItsKeyAndPosition) {
    CTestContainer components;
    AddTestComponent(components, "a", 1);
    AddTestComponent(components, "b", 2);
    CTestFrames frames;
    frames.mKeys = {1, 2};
    const auto bytes = Write(components, frames);
    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);

    zan_CComponent* first = back.GetComponent(1);
    const std::uint32_t position = back.GetKeptPosition(1);
    // Removing passes ownership to the caller. The pointer must be the same object, not a copy.
    auto removed = back.RemoveComponent(*first);
    ASSERT_EQ(removed.get(), first);
    EXPECT_FALSE(back.HasComponent(1));
    EXPECT_EQ(back.GetComponentCount(), 1);
    EXPECT_EQ(back.FirstComponent(), back.GetComponent(2));
    // The position 0 passed here does not replace the one kept from the read: the entry for key 1
    // outlived its component, so the component can still be reverted from the file after it
    // returns.
    EXPECT_TRUE(back.AddComponentWithKey(removed, 1, 0));
    EXPECT_EQ(back.GetKeptPosition(1), position);
    EXPECT_TRUE(back.HasKeptPosition(*back.GetComponent(1)));

    // An occupied key refuses a second component and leaves it with the caller.
    std::unique_ptr<zan_CComponent> intruder = std::make_unique<CTestComponent>(&back);
    EXPECT_FALSE(back.AddComponentWithKey(intruder, 2, 0));
    EXPECT_NE(intruder, nullptr);
}

TEST_F(DocumentFile, ComponentsAddedOutOfKeyOrderAreKeptAndWrittenInKeyOrder) {
    CTestContainer components;
    // None of the keys arrives in final order: 3 goes before 9, 6 between the two, and 12 at the
    // end. Each gets position key * 100, so a mixed-up entry would show as a wrong position.
    for (std::uint32_t key : {9u, 3u, 6u, 12u}) {
        std::unique_ptr<zan_CComponent> component = std::make_unique<CTestComponent>(&components);
        ASSERT_TRUE(components.AddComponentWithKey(component, key, key * 100));
    }
    // The returned pointer keeps component 12 alive but outside the container. Its entry stays
    // behind, so the last key remains 12 while the count drops to 3.
    auto removed = components.RemoveComponent(*components.GetComponent(12));
    EXPECT_EQ(components.GetComponentCount(), 3);
    EXPECT_EQ(components.GetLastKey(), 12u);
    std::vector<std::uint32_t> keys;
    for (zan_CComponent* c = components.FirstComponent(); c != nullptr; c = components.NextComponent(*c))
        keys.push_back(c->GetKey());
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{3, 6, 9}));
    EXPECT_EQ(components.GetKeptPosition(6), 600u);
    EXPECT_EQ(components.GetKeptPosition(12), 1200u) << "the entry outlives its component";
    EXPECT_EQ(components.GetComponent(7), nullptr);
    // Every key finds its own component, wherever its entry lies, and no other.
    for (std::uint32_t key = 0; key <= 13; ++key) {
        zan_CComponent* found = components.GetComponent(key);
        if (key == 3 || key == 6 || key == 9) {
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(found->GetKey(), key);
        } else {
            EXPECT_EQ(found, nullptr) << key;
        }
    }

    CTestFrames frames;
    frames.mKeys = {3, 6, 9};
    const auto bytes = Write(components, frames);
    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);
    keys.clear();
    for (zan_CComponent* c = back.FirstComponent(); c != nullptr; c = back.NextComponent(*c))
        keys.push_back(c->GetKey());
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{3, 6, 9}));
    // The last key is stored on its own and not worked out from the components: the highest one
    // written is 9, yet 12 comes back.
    EXPECT_EQ(back.GetLastKey(), 12u);
}

TEST_F(DocumentFile, RevertReadsTheComponentAgainFromItsPosition) {
    CTestContainer components;
    AddTestComponent(components, "kept", 5);
    CTestFrames frames;
    frames.mKeys = {1};
    const auto bytes = Write(components, frames);
    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);
    auto& component = static_cast<CTestComponent&>(*back.GetComponent(1));
    component.mName = "changed";
    component.Content().mValue = 6;
    // Clears the flag that reading or the edits may have set, so the check at the end can only
    // pass if the revert itself marks the container as modified.
    back.ClearModified();

    // The kept position is an offset into the bytes the document was read from, so the stream has
    // to cover the same bytes from the start of the file.
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &back);
    // The revert refills the existing object, so references to it stay valid. Both its own name
    // and its content's value return to what was stored.
    back.RevertComponent(stream, spec, component);
    EXPECT_EQ(component.mName.ToStdString(), "kept");
    EXPECT_EQ(component.Content().mValue, 5);
    EXPECT_TRUE(back.IsModified());
}

TEST_F(DocumentFile, HeaderChecks) {
    const std::string notADocument =
        "This file is not a valid or recent Veltra document.\nTry opening a different file.";
    const std::string tooOld = "This Veltra document is too old to be opened.\nTry opening a different file.";
    struct SCase {
        const char* mWhat;
        std::vector<std::uint8_t> mBytes;
        std::string mError;
    };
    auto withVersion = [](std::vector<std::uint8_t> v) { return Concat(Header(std::move(v)), kEmptyBody); };
    std::vector<std::uint8_t> wrongType = withVersion(kCurrentVersion);
    // Byte 7 is the last letter of the file-type code, which spans bytes 4 to 7. The creator code
    // before it stays right.
    wrongType[7] = 'x';
    // The version cases lie on both sides of the limit 1.0.0.5.1.5, which still reads. 1.0.0.5.1.4
    // is refused, and so is 1.0.0.4.3.9: the words count from left to right, so the larger 3 and 9
    // cannot make up for the 4. A header record with no level has no version at all and counts as
    // too old, not as a wrong file type.
    const std::vector<SCase> cases = {
        {"wrong type code", wrongType, notADocument},
        // Nothing beyond the eight code bytes is read: the rest may be anything, even missing.
        {"wrong creator, nothing more", {'V', 'l', 't', 'x', 'V', 'D', 'o', 'c'}, notADocument},
        {"short file", {'V', 'l'}, notADocument},
        {"oldest readable", withVersion({0, 1, 0, 0, 0, 0, 0, 5, 0, 1, 0, 5, 0, 0, 0, 0}), "no error"},
        {"one build too old", withVersion({0, 1, 0, 0, 0, 0, 0, 5, 0, 1, 0, 4, 0, 0, 0, 0}), tooOld},
        {"an older release", withVersion({0, 1, 0, 0, 0, 0, 0, 4, 0, 3, 0, 9, 0, 0, 0, 0}), tooOld},
        {"a header without its level",
         Concat({'V', 'l', 't', 'r', 'V', 'D', 'o', 'c', 0x00, 0x00, 0x00, 0x00}, kEmptyBody), tooOld},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ReadError(c.mBytes), c.mError) << c.mWhat;
}

TEST_F(DocumentFile, LegacyDocumentsReadLevelBodiesLittleEndian) {
    // Version 1.0.0.5.1.5 stored little-endian; the first word reads as 256.
    std::vector<std::uint8_t> bytes = Header(
        {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Only the data inside record levels is little-endian. Level counts, class codes, level sizes,
    // the last key, the component count and component keys lie outside the levels and stay
    // big-endian.
    const std::vector<std::uint8_t> body = {
        0x00, 0x00, 0x00, 0x01, 'D', 'c', 'C', 'n', 0x00, 0x04, // content: framing big-endian
        0x00, 0x00, 0x00, 0x00,                                 // picture count (little-endian 0)
        0x00, 0x00, 0x00, 0x01,                                 // last key 1, big-endian
        0x00, 0x00, 0x00, 0x01,                                 // one component
        0x00, 0x00, 0x00, 0x01, 't', 's', 't', 'C',             // key 1, class code
        0x00, 0x00, 0x00, 0x02, 'Z', 'C', 'm', 'p', 0x00, 0x01, 't', 's', 't', 'C', 0x00, 0x03, // record
        0x00,                                                                                   // ZCmp
        0x02, 'o',  'k',                                                                        // the name
        0x01, // content data follows
        0x00, 0x00, 0x00, 0x02, 'Z', 'C', 'n', 't', 0x00, 0x00, 't', 's', 't', 'N', 0x00, 0x04,
        0x2A, 0x01, 0x00, 0x00,                                 // the value 298, little-endian
        0x00, 0x00, 0x00, 0x01, 'S', 'F', 'm', 's', 0x00, 0x08, // frames
        0x01, 0x00, 0x00, 0x00,                                 // one frame (little-endian body)
        0x01, 0x00, 0x00, 0x00,                                 // its component key
    };
    bytes = Concat(bytes, body); // the trailing words are missing: accepted
    CTestContainer components;
    CTestFrames frames;
    Read(bytes, components, frames);
    auto* component = dynamic_cast<CTestComponent*>(components.GetComponent(1));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->mName.ToStdString(), "ok");
    // The bytes 2A 01 00 00 give 0x12A = 298 in little-endian order. Read big-endian they would
    // give 704,708,608, so the value shows which order was used.
    EXPECT_EQ(component->Content().mValue, 298);
    EXPECT_EQ(frames.mKeys, std::vector<std::uint32_t>{1});
}

TEST_F(DocumentFile, UnknownKindsKeepTheirKeyAndBytes) {
    CTestContainer components;
    AddTestComponent(components, "known", 1);
    AddTestComponent(components, "mystery", 2);
    CTestFrames frames;
    frames.mKeys = {1, 2};
    auto bytes = Write(components, frames);
    // Rename the second component's kind to one nobody registered.
    const std::vector<std::uint8_t> code = {'t', 's', 't', 'C'};
    // The code occurs twice in each known component: as its class code and as a level name in its
    // record. From offset 60 the first hit is component 1's class code, the second its level name,
    // and the third component 2's class code, which is the one to change.
    auto second = std::search(bytes.begin() + 60, bytes.end(), code.begin(), code.end());
    second = std::search(second + 1, bytes.end(), code.begin(), code.end());
    second = std::search(second + 1, bytes.end(), code.begin(), code.end());
    ASSERT_NE(second, bytes.end());
    // Copies four characters without the terminating null. The length does not change, so offsets
    // and level sizes in the file stay right.
    std::copy_n("nwK?", 4, second);

    CTestContainer back;
    CTestFrames backFrames;
    Read(bytes, back, backFrames);
    auto* placeholder = dynamic_cast<zan_CUnrecognizedComponent*>(back.GetComponent(2));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetOriginalClassCode(), zan_FourCC("nwK?"));
    EXPECT_EQ(back.CountOfClass(0xFFFFFFFF), 1);
    zan_CString kind;
    placeholder->GetKindName(kind);
    EXPECT_EQ(kind.ToStdString(), "Object");
    // The placeholder must give back the changed class code and the data it could not interpret
    // exactly as read, so saving a document does not damage components of an unknown kind.
    EXPECT_EQ(Write(back, backFrames), bytes);
}

TEST_F(DocumentFile, ControlTextNeedsNoFrameButOtherComponentsDo) {
    // Files of earlier versions hold control-text components without their frames.
    CTestContainer components;
    AddTestComponent(components, "a", 1);
    // The control text is added second and gets key 2. The frame list below names only key 1, so
    // this component is the one left without a frame.
    components.AddComponent(
        zan_CControlTextComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kDocument, 0, &components)));
    CTestFrames frames;
    frames.mKeys = {1};
    const auto bytes = Write(components, frames);
    EXPECT_EQ(ReadError(bytes), "no error");

    // With no frames at all, component 1 also lacks one, and that is what must raise the error.
    // The control text alone was accepted above.
    frames.mKeys.clear();
    const auto unframed = Write(components, frames);
    CTestContainer back;
    CTestFrames backFrames;
    try {
        Read(unframed, back, backFrames);
        ADD_FAILURE() << "no error";
    } catch (const zan_XPlatformError& e) {
        EXPECT_EQ(e.GetErrorCode(), zo_kFramesShortError);
    }
    EXPECT_EQ(back.GetComponentCount(), 2); // what was read stays
}

TEST_F(DocumentFile, BadKeysAndCountsAreFormatErrors) {
    CTestContainer components;
    AddTestComponent(components, "a", 1);
    AddTestComponent(components, "b", 2);
    CTestFrames frames;
    frames.mKeys = {1, 2};
    const auto good = Write(components, frames);
    // The component section starts at 34 + 14 = 48 with the 4-byte last key, then the 4-byte
    // count, then the first component's key.
    const std::size_t lastKey = 48, count = 52, firstKey = 56;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &components);
    // Skips the first component: 4 bytes of key, 4 of class code and then its stored size. The
    // check below confirms the offset by finding the low byte of key 2 there, so a change in
    // layout stops the test before wrong bytes are patched.
    const std::size_t secondKey =
        firstKey + 8 + static_cast<std::size_t>(components.GetComponent(1)->GetStorageSize(spec));
    ASSERT_EQ(good[secondKey + 3], 2);
    struct SCase {
        const char* mWhat;
        std::size_t mOffset;
        std::vector<std::uint8_t> mWord;
        std::string mError;
    };
    // Each case replaces one big-endian word. A last key of 1 contradicts the stored key 2. The
    // count is signed, so FF FF FF FF means -1 and no component is read, while 7F FF FF FF is a
    // positive count far beyond what the file could hold.
    const std::vector<SCase> cases = {
        {"duplicate key", secondKey, {0, 0, 0, 1}, zan_XFormatError::kFormatError},
        {"key 0", firstKey, {0, 0, 0, 0}, zan_XFormatError::kFormatError},
        {"last key below a stored key", lastKey, {0, 0, 0, 1}, zan_XFormatError::kFormatError},
        {"huge count", count, {0x7F, 0xFF, 0xFF, 0xFF}, zan_XFormatError::kFormatError},
        {"negative count reads nothing", count, {0xFF, 0xFF, 0xFF, 0xFF}, "no error"},
        {"more than stored", count, {0, 0, 0, 3}, zan_XFormatError::kFormatError},
    };
    for (const SCase& c : cases) {
        // Each case starts from the good bytes, so exactly one word is wrong at a time.
        auto bytes = good;
        std::copy(c.mWord.begin(), c.mWord.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.mOffset));
        EXPECT_EQ(ReadError(bytes), c.mError) << c.mWhat;
    }
}

TEST_F(DocumentFile, ShortComponentSectionKeepsWhatWasRead) {
    // A count that the bytes could hold but the section does not: the container's own error.
    CTestContainer components;
    CTestFrames frames;
    auto bytes = Write(components, frames);
    // Byte 55 is the low byte of the big-endian count at 52. The reader then takes the frames
    // record at 56 for a component, with its level count 1 as the key and SFms as the class code.
    bytes[55] = 1; // count 1 with the frames record standing where a component should be
    EXPECT_NE(ReadError(bytes), "no error");
}

TEST_F(DocumentFile, TruncatedAndBitFlippedDocumentsFailCleanly) {
    CTestContainer components;
    AddTestComponent(components, "alpha", 1);
    AddTestComponent(components, "beta", 2);
    // The third component is a placeholder of unknown kind, so cuts and flipped bits also reach
    // the code that reads such components.
    components.AddComponent(zan_CUnrecognizedComponent::Create(zan_CStorageSpec(0, 0, &components)));
    CTestFrames frames;
    frames.mKeys = {1, 2, 3};
    const auto good = Write(components, frames);

    // Tries each shorter length, from an empty file to one byte less than the whole, so a cut
    // falls inside each field once.
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string error = ReadError(cut);
        // Only the trailing words may be missing.
        if (length < good.size() - 16) {
            // For cuts within the last 16 bytes the result is left open, and the read only has to
            // end normally or with an exception.
            EXPECT_NE(error, "no error") << length;
        }
    }
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(20261219);
    for (int round = 0; round < 3000; ++round) {
        auto bytes = good;
        // Between 1 and 4 bits are flipped. Two flips may hit the same bit and cancel out, so a
        // round can leave the document intact, and its result cannot be predicted.
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f)
            bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        (void)ReadError(bytes); // any error is a thrown exception; ASan watches the rest
    }
}

TEST_F(DocumentFile, PicturesPastedAsCaseIconsAreWrittenWithTheDocumentAndReadIntoTheOneOpened) {
    constexpr std::uint32_t kPasted = 9201;
    constexpr std::uint32_t kOpened = 9202;
    zo_CIconRegistry& registry = zo_CIconRegistry::Instance();
    // The registry is one object for the whole process, so pictures under these two keys would
    // outlast the test. They are removed both before it starts and at its end.
    const auto forget = [&] {
        registry.RemovePictures(kPasted);
        registry.RemovePictures(kOpened);
    };
    forget();
    // A red square with a clear corner, as a paste makes it.
    zan_win_CImageSurface colour(16, 16);
    colour.GetImage().fill(QColor(200, 10, 10));
    zan_win_CImageSurface mask(16, 16);
    // In the mask black keeps a pixel and white makes it clear. Only the corner (0, 0) is white,
    // which is why its alpha is 0 further down while (8, 8) keeps the red.
    mask.GetImage().fill(QColor(0, 0, 0));
    mask.GetImage().setPixelColor(0, 0, QColor(255, 255, 255));
    // The id is taken before the picture is added and stored in the icon as well. It is what must
    // still find the picture after the document has been read under another key.
    const std::int32_t id = registry.NextPictureId(kPasted);
    registry.AddPicture(kPasted,
                        zan_CIcon::zan_CIconFromHandle(zan_win_UHandles::CreateIconFromBitmaps(colour, &mask),
                                                       static_cast<std::uint32_t>(id), 1));

    // The content gets only a document key. It finds its pictures in the registry under that key,
    // so it counts 1 without having been handed any.
    const zo_CDocumentContent pasted(kPasted);
    EXPECT_EQ(pasted.GetPictureCount(), 1U);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    pasted.Write(out);
    const std::vector<std::uint8_t> bytes = TakeBytes(sink);
    // The announced size must agree with what Write puts out.
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size()), pasted.GetStreamedSize());

    zo_CDocumentContent opened(kOpened);
    {
        zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(in, true);
        opened.Read(stream);
    }
    EXPECT_EQ(opened.GetPictureCount(), 1U);
    {
        // The icon values of the collections read next find the picture by its id.
        const zo_CIconRegistry::CDocumentKeySetter key(kOpened);
        const zan_CIcon icon = registry.GetIcon(id, 1);
        ASSERT_TRUE(icon.IsValid());
        EXPECT_EQ(icon.GetRep()->mId, static_cast<std::uint32_t>(id));
        EXPECT_EQ(icon.GetHandle()->pixelColor(8, 8), QColor(200, 10, 10));
        EXPECT_EQ(icon.GetHandle()->pixelColor(0, 0).alpha(), 0);
    }
    zan_CDequeSink again;
    zan_CWriteStream rewritten(again, true);
    opened.Write(rewritten);
    EXPECT_EQ(TakeBytes(again), bytes) << "the opened document saves its pictures as it read them";

    // A damaged table costs the pictures, noted as a loss, and the reading goes on.
    registry.RemovePictures(kOpened);
    std::vector<std::uint8_t> damaged = bytes;
    // One level of class DcCn, its 16-bit size, then the picture count.
    ASSERT_EQ(std::string(damaged.begin() + 4, damaged.begin() + 8), "DcCn");
    // The record begins with a 4-byte level count, the 4-byte class code and the 2-byte size, so
    // offset 10 is the high byte of the picture count. The count changes from 1 to 0x7F000001, far
    // more than the data holds.
    damaged[10] = 0x7F;
    zo_CDocumentContent broken(kOpened);
    // The scope has to exist before the read, because it collects the losses reported while it is
    // alive. The whole damaged table counts as one loss, not one for each picture.
    zan_CPartialReadScope losses;
    zan_CMemorySink in(damaged.data(), static_cast<std::int32_t>(damaged.size()));
    zan_CReadStream stream(in, true);
    EXPECT_NO_THROW(broken.Read(stream));
    EXPECT_EQ(losses.GetLossCount(), 1);
    forget();
}
