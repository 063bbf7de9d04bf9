// Components, contents, references and the unrecognized-component placeholder.
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CRawRecord.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CStoredDocumentKeyScope.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/core/zan_XFormatError.h"

#include "ComponentTestKinds.h"

#include <gtest/gtest.h>

#include <vector>

using namespace componenttest;

// Writes a reference in big-endian form and reads it back. The level size of 8 covers just the two
// four-byte keys; the six bytes of level header before them are not counted.
TEST(zan_CComponentReference, LevelIsDocumentKeyThenComponentKey) {
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CComponentReference(0x01020304, 0x0A0B0C0D).Write(out);
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x00, 0x01,             // record: word 0, one level
        'C',  'm',  'R',  'f',  0x00, 0x08, // level CmRf, 8 bytes
        0x01, 0x02, 0x03, 0x04,             // document key
        0x0A, 0x0B, 0x0C, 0x0D,             // component key
    };
    EXPECT_EQ(Bytes(sink), expected);
    zan_CReadStream in(sink, true);
    // The target starts with other keys, 9 and 9, so a Read that left either key alone would fail
    // the comparison.
    zan_CComponentReference back(9, 9);
    back.Read(in);
    EXPECT_EQ(back, zan_CComponentReference(0x01020304, 0x0A0B0C0D));
}

TEST(zan_CComponentReference, ADocumentBeingSavedWritesEveryReferenceWithItsStoredKey) {
    // The document keys references to documents 7, 8 and none are written with.
    const auto keys = [] {
        std::vector<std::uint32_t> written;
        for (const std::uint32_t document : {7u, 8u, 0u}) {
            zan_CDequeSink sink;
            zan_CWriteStream out(sink, true);
            zan_CComponentReference(document, 3).Write(out);
            sink.SetPosition(0);
            zan_CReadStream in(sink, true);
            zan_CComponentReference back;
            back.Read(in);
            EXPECT_EQ(back.GetComponentKey(), 3u);
            written.push_back(back.GetDocumentKey());
        }
        return written;
    };
    EXPECT_EQ(keys(), (std::vector<std::uint32_t>{7, 8, 0}));
    {
        // While this object lives, a nonzero document key is written as 0x00010001, so documents 7
        // and 8 both come out with that key. A reference to document 0 stays 0, which keeps "no
        // document" distinct from the document being saved. The component key is untouched.
        const zan_CStoredDocumentKeyScope saving(0x00010001);
        EXPECT_EQ(keys(), (std::vector<std::uint32_t>{0x00010001, 0x00010001, 0}));
        {
            // Scopes nest: the inner key 5 replaces the outer one until the block ends, and then
            // the outer key is back in force. The braces matter here, because it is the destructor
            // that restores the earlier key.
            const zan_CStoredDocumentKeyScope inner(5);
            EXPECT_EQ(keys(), (std::vector<std::uint32_t>{5, 5, 0}));
        }
        EXPECT_EQ(keys(), (std::vector<std::uint32_t>{0x00010001, 0x00010001, 0}));
    }
    EXPECT_EQ(keys(), (std::vector<std::uint32_t>{7, 8, 0}));
}

// The first SetKey wins and a later one is silently ignored, so the key stays 5 after the attempt
// to make it 9. The content answers with the same pair as its component: the owner's document key
// 42 and the component key 5.
TEST(zan_CComponent, KeyIsSetOnceAndReachesTheContent) {
    COwner owner;
    CKind kind(&owner, true);
    // Before SetKey the reference already carries the owner's document key, with 0 as the
    // component key.
    EXPECT_EQ(kind.GetReference(), zan_CComponentReference(42, 0));
    kind.SetKey(nullptr, 5);
    kind.SetKey(nullptr, 9);
    EXPECT_EQ(kind.GetKey(), 5u);
    EXPECT_EQ(kind.GetContent()->GetComponentReference(), zan_CComponentReference(42, 5));

    CKind orphan(nullptr, false);
    orphan.SetKey(nullptr, 3);
    // Without an owner the whole reference is zero, even though key 3 has been set.
    EXPECT_EQ(orphan.GetReference(), zan_CComponentReference(0, 0));
}

// SetChanged flags the component itself and passes the change on to its owner; both are checked
// because either half could break alone.
TEST(zan_CComponent, SetChangedMarksTheOwnerModified) {
    COwner owner;
    CKind kind(&owner, false);
    EXPECT_FALSE(owner.IsModified());
    kind.SetChanged();
    EXPECT_TRUE(kind.IsChanged());
    EXPECT_TRUE(owner.IsModified());
}

// A component is stored as its record, then one byte that says whether content data follows, then
// the content's own record if so. In a record the level headers come first and the bodies after
// them in the same order: sizes 1 and 2 are followed by 00 and then BE EF. The form takes 20 bytes
// without content (4 + 6 + 6 + 1 + 2 + 1) and 40 with it, as the content record adds 4 + 6 + 6 +
// 4.
TEST(zan_CComponent, StoredFormWithAndWithoutContent) {
    struct SCase {
        bool mWithContent;
        std::vector<std::uint8_t> mBytes;
    };
    const std::vector<SCase> cases = {
        {false,
         {
             0x00, 0x00, 0x00, 0x02,             // record: two levels
             'Z',  'C',  'm',  'p',  0x00, 0x01, // ZCmp, 1 byte
             'k',  'i',  'n',  'd',  0x00, 0x02, // kind, 2 bytes
             0x00,                               // ZCmp: the empty string
             0xBE, 0xEF,                         // kind's field
             0x00,                               // no content data
         }},
        {true,
         {
             0x00, 0x00, 0x00, 0x02, 'Z',  'C',  'm',  'p',  0x00, 0x01,
             'k',  'i',  'n',  'd',  0x00, 0x02, 0x00, 0xBE, 0xEF, // the record as above
             0x01,                                                 // content data follows
             0x00, 0x00, 0x00, 0x02,                               // content record: two levels
             'Z',  'C',  'n',  't',  0x00, 0x00,                   // ZCnt, empty
             'v',  'l',  'C',  'n',  0x00, 0x04,                   // vlCn, 4 bytes
             0x00, 0x00, 0x00, 0x07,                               // the value
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWithContent);
        CKind kind(nullptr, c.mWithContent);
        if (c.mWithContent)
            static_cast<CValueContent*>(kind.GetContent())->mValue = 7;
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        kind.WriteTo(out, kSpec);
        EXPECT_EQ(Bytes(sink), c.mBytes);
        // The computed size has to match the bytes really written, so a change to what WriteTo
        // emits needs the same change in GetStorageSize.
        EXPECT_EQ(kind.GetStorageSize(kSpec), static_cast<std::int32_t>(c.mBytes.size()));

        // The reading component must be built with the same content setting as the writer, since
        // content data offered to a component without content is an error.
        CKind back(nullptr, c.mWithContent);
        zan_CReadStream in(sink, true);
        back.ReadFrom(in, kSpec);
        EXPECT_EQ(back.mRead, 0xBEEF);
        if (c.mWithContent) {
            EXPECT_EQ(static_cast<CValueContent*>(back.GetContent())->mValue, 7);
        }
        // Nothing may be left over: reading has to consume the form exactly, or whatever is stored
        // after the component would be read from the wrong place.
        EXPECT_EQ(sink.GetReadableCount(), 0);
    }
}

// The stored byte 01 announces content data, but the reader has no content to take it. It throws
// instead of skipping the data. Writer and reader differ in nothing but the constructor flag.
TEST(zan_CComponent, ContentDataForAComponentWithoutContentIsAFormatError) {
    CKind with(nullptr, true);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    with.WriteTo(out, kSpec);
    CKind without(nullptr, false);
    zan_CReadStream in(sink, true);
    EXPECT_THROW(without.ReadFrom(in, kSpec), zan_XFormatError);
}

// The component writes an empty string in its ZCmp level but must read a longer one: size 3 is the
// length byte 2 plus "hi". The record also lacks the kind level, and reading still succeeds and
// uses up the stream.
TEST(zan_CComponent, ZCmpAcceptsAnyStoredString) {
    const std::vector<std::uint8_t> bytes = {
        0x00, 0x00, 0x00, 0x01, 'Z', 'C', 'm', 'p', 0x00, 0x03, // ZCmp, 3 bytes
        0x02, 'h',  'i',                                        // the string "hi", dropped
        0x00,                                                   // no content data
    };
    CKind kind(nullptr, false);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream in(sink, true);
    kind.ReadFrom(in, kSpec);
    EXPECT_EQ(sink.GetReadableCount(), 0);
}

// Index 15 and the negative index -1 both give "Object" instead of an error. The names for 0, 1
// and 3 are the texts that items 0, 1 and 3 of string list 131 hold.
TEST(zan_CComponent, KindNameFallsBackToObject) {
    struct SCase {
        std::int32_t mIndex;
        const char* mName;
    };
    for (const SCase& c : {SCase{0, "Object"}, SCase{1, "Text Object"}, SCase{3, "Picture"},
                           SCase{15, "Object"}, SCase{-1, "Object"}}) {
        CKind kind(nullptr, false);
        kind.mIndex = c.mIndex;
        zan_CString name;
        kind.GetKindName(name);
        EXPECT_EQ(name.ToStdString(), c.mName) << c.mIndex;
    }
}

// Each input breaks one rule of the record header, and each must end in a format error, not in a
// huge allocation or a short read passed off as success. The level count is a signed 16-bit
// number, so FFFF is -1. A level size of FFFF means that the real size follows in 32 bits:
// 80000000 is negative, and 7FFFFFFF promises 2147483647 bytes that the input does not have. Two
// levels with the same id are refused even when both are empty.
TEST(zan_CRawRecord, MalformedRecordsAreFormatErrors) {
    const std::vector<std::vector<std::uint8_t>> cases = {
        {0x00, 0x00, 0x00, 0x41},                                       // 65 levels
        {0x00, 0x00, 0xFF, 0xFF},                                       // negative count
        {0x00, 0x00, 0x00, 0x01, 'a', 'b', 'c', 'd', 0x00, 0x05, 0x01}, // body cut short
        {0x00, 0x00, 0x00, 0x02, 'a', 'b', 'c', 'd', 0x00, 0x00, 'a', 'b', 'c', 'd', 0x00, 0x00}, // twice
        {0x00, 0x00, 0x00, 0x01, 'a', 'b', 'c', 'd', 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00}, // negative size
        {0x00, 0x00, 0x00, 0x01, 'a', 'b', 'c', 'd', 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}, // 2 GB body
    };
    for (const auto& bytes : cases) {
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream in(sink, true);
        zan_CRawRecord record;
        EXPECT_THROW(record.ReadFrom(in), zan_XFormatError);
    }
}
