// Tests of property lists and typed properties.
#include "AssertionRecorder.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LProperty.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Int0 = zan_LPropTraits<std::int32_t, zan_FourCC("Int0")>;
using Int6 = zan_LPropTraits<std::int32_t, zan_FourCC("Int6")>;
using BolF = zan_LPropTraits<bool, zan_FourCC("BolF")>;

// The three keys pair with Int6, Int0 and BolF in these tests, except where a test puts a
// different kind under a key on purpose.
constexpr std::uint32_t kDigits = zan_FourCC("#dig");
constexpr std::uint32_t kBase = zan_FourCC("BsFr");
constexpr std::uint32_t kParens = zan_FourCC("(-#)");

// #dig = 4 (an Int6) and BsFr = fFix (an Int0), big-endian.
const Bytes kExample = {
    0x00, 0x00, 0x00, 0x02,                       // word 0, two levels
    'P',  'r',  'L',  's',  0x00, 0x00,           // PrLs, empty
    'S',  'P',  'r',  'L',  0x00, 0x3C,           // SPrL, 60 bytes
    0x00, 0x00, 0x00, 0x02,                       // two entries
    '#',  'd',  'i',  'g',  'I',  'n',  't', '6', // key, class id
    0x00, 0x00, 0x00, 0x02,                       // property record: word 0, two levels
    'P',  'r',  'o',  'p',  0x00, 0x00,           //   Prop, empty
    'I',  'n',  't',  '6',  0x00, 0x04,           //   Int6, 4 bytes
    0x00, 0x00, 0x00, 0x04,                       //   4
    'B',  's',  'F',  'r',  'I',  'n',  't', '0', // key, class id
    0x00, 0x00, 0x00, 0x02,                       // property record: word 0, two levels
    'P',  'r',  'o',  'p',  0x00, 0x00,           //   Prop, empty
    'I',  'n',  't',  '0',  0x00, 0x04,           //   Int0, 4 bytes
    'f',  'F',  'i',  'x',                        //   fFix
};

class PropertyList : public ::testing::Test {
protected:
    // Runs before each test, so registration is repeated within one process and has to tolerate
    // that. Without it the archiver could not create or write the property kinds used here.
    void SetUp() override { zan_RegisterFrameworkCore(); }

    // Returns the bytes an object writes, and on the way checks that the size it announces equals
    // the number of bytes produced. A container that writes a size ahead of its content depends on
    // that match.
    static Bytes Record(const zan_MStreamable& iObject) {
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, true);
        iObject.Write(stream);
        EXPECT_EQ(iObject.GetStreamedSize(), static_cast<std::int32_t>(sink.GetBytes().size()));
        return sink.GetBytes();
    }

    // Reads one record and demands that the sink ends exactly at its last byte. A reader that
    // stops early or leaves a skipped entry half read fails here even if the object looks right.
    static void ReadRecord(const Bytes& iBytes, zan_MStreamable& oObject) {
        zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
        zan_CReadStream stream(sink, true);
        oObject.Read(stream);
        EXPECT_EQ(sink.GetPosition(), static_cast<std::int32_t>(iBytes.size()));
    }

    // A record holding the given SPrL body.
    static Bytes ListRecord(const Bytes& iBody) {
        // The header takes 16 bytes: the word, an empty PrLs level and the SPrL tag with its size.
        // Just the low byte of the size is filled in, so the body must stay below 256 bytes.
        Bytes record = {0x00, 0x00, 0x00, 0x02, 'P', 'r', 'L',  's',
                        0x00, 0x00, 'S',  'P',  'r', 'L', 0x00, static_cast<std::uint8_t>(iBody.size())};
        record.insert(record.end(), iBody.begin(), iBody.end());
        return record;
    }

    // One SPrL entry: the key, the class id, and a property record with the given own level.
    static Bytes Entry(const char (&iKey)[5], const char (&iClass)[5], const Bytes& iLevel) {
        // The array reference has five elements because a literal carries its terminating null;
        // copying four leaves that null out of the record.
        Bytes entry(iKey, iKey + 4);
        entry.insert(entry.end(), iClass, iClass + 4);
        const Bytes head = {0x00, 0x00, 0x00, 0x02, 'P', 'r', 'o', 'p', 0x00, 0x00};
        entry.insert(entry.end(), head.begin(), head.end());
        // The class id appears twice: once after the key, where the list reader picks a creator,
        // and again as the tag of the property's own level. An entry therefore takes 24 bytes plus
        // the level.
        entry.insert(entry.end(), iClass, iClass + 4);
        entry.push_back(0x00);
        entry.push_back(static_cast<std::uint8_t>(iLevel.size()));
        entry.insert(entry.end(), iLevel.begin(), iLevel.end());
        return entry;
    }
};

TEST_F(PropertyList, ExampleIsByteExactAndReadsBack) {
    zan_CSimplePropertyList list;
    Int6::SetIn(list, kDigits, 4);
    Int0::SetIn(list, kBase, static_cast<std::int32_t>(zan_FourCC("fFix")));
    EXPECT_EQ(Record(list), kExample);
    // 16 header bytes, 4 for the count and two entries of 28 bytes give 76; the SPrL size covers
    // the last 60.
    EXPECT_EQ(kExample.size(), 76u);

    zan_CSimplePropertyList back;
    BolF::SetIn(back, kParens, true); // replaced: reading clears the list first
    ReadRecord(kExample, back);
    EXPECT_EQ(back.GetCount(), 2);
    EXPECT_FALSE(back.HasProperty(kParens));
    EXPECT_EQ(Int6::GetIn(back, kDigits), 4);
    EXPECT_EQ(Int0::GetIn(back, kBase), static_cast<std::int32_t>(zan_FourCC("fFix")));
}

TEST_F(PropertyList, EmptyListsAndDefaults) {
    const zan_CSimplePropertyList empty;
    const Bytes emptyBody = {0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Record(empty), ListRecord(emptyBody));
    zan_CSimplePropertyList back;
    Int6::SetIn(back, kDigits, 2);
    ReadRecord(ListRecord(emptyBody), back);
    EXPECT_EQ(back.GetCount(), 0);

    // A key that is absent reads as the default of its kind, which is 6 for Int6, 0 for Int0 and
    // false for BolF. A null property gives the same default, so callers need no check of their
    // own.
    EXPECT_EQ(Int6::GetIn(empty, kDigits), 6);
    EXPECT_EQ(Int0::GetIn(empty, kBase), 0);
    EXPECT_FALSE(BolF::GetIn(empty, kParens));
    EXPECT_EQ(Int6::ValueOf(nullptr), 6);

    // A default value is still written.
    zan_CSimplePropertyList six;
    Int6::SetIn(six, kDigits, 6);
    // 16 header bytes, the count, the key, the class id and a 20-byte property record, 48 in all.
    // Leaving the default out would shrink this to the 20 bytes of an empty list.
    EXPECT_EQ(Record(six).size(), 16u + 4u + 4u + 4u + 20u);

    // A property of another kind under a key reads as the default and is replaced when set.
    zan_CSimplePropertyList mixed;
    BolF::SetIn(mixed, kDigits, true);
    // The typed read compares kinds and does not reinterpret the stored bool as an integer.
    EXPECT_EQ(Int6::GetIn(mixed, kDigits), 6);
    Int6::SetIn(mixed, kDigits, 3);
    EXPECT_EQ(Int6::GetIn(mixed, kDigits), 3);
    // Setting the other kind takes over the key instead of adding a second entry beside it.
    EXPECT_EQ(mixed.GetCount(), 1);
}

TEST_F(PropertyList, ReadingSkipsUnknownKindsAndKeepsTheLaterDuplicate) {
    // Has to exist before the reads, since it collects the assertions raised while it lives. The
    // last line of the test expects none: odd input is handled quietly.
    AssertionRecorder recorder;
    Bytes body = {0x00, 0x00, 0x00, 0x04}; // four entries
    const Bytes entries[] = {
        Entry("#dig", "Int6", {0x00, 0x00, 0x00, 0x02}),
        Entry("Zzzz", "Xyz1", {0xAA, 0xBB, 0xCC}), // no creator: skipped whole
        Entry("(-#)", "BolF", {0x01}),
        Entry("#dig", "Int6", {0x00, 0x00, 0x00, 0x09}), // the same key again: the later wins
    };
    for (const Bytes& entry : entries) {
        // The entries take 28, 27, 25 and 28 bytes, so with the count the body is 112 bytes and
        // fits the one-byte size in ListRecord.
        body.insert(body.end(), entry.begin(), entry.end());
    }
    zan_CSimplePropertyList list;
    ReadRecord(ListRecord(body), list);
    // Four entries leave two properties: the unknown kind is dropped and both #dig entries share
    // one key. The BolF value below also shows that the skip ended exactly at the next entry.
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_FALSE(list.HasProperty(zan_FourCC("Zzzz")));
    EXPECT_TRUE(BolF::GetIn(list, kParens));
    EXPECT_EQ(Int6::GetIn(list, kDigits), 9);

    // A negative count gives an empty list.
    ReadRecord(ListRecord({0xFF, 0xFF, 0xFF, 0xFE}), list);
    // The count bytes are -2 as a signed 32-bit number. The two properties from the previous read
    // are gone as well, so clearing does not depend on a usable count.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(recorder.Texts().empty());
}

TEST_F(PropertyList, CopyFromMergesWithoutSharing) {
    zan_CSimplePropertyList source;
    Int6::SetIn(source, kDigits, 3);
    zan_CSimplePropertyList target;
    Int6::SetIn(target, kDigits, 5);
    Int0::SetIn(target, kBase, static_cast<std::int32_t>(zan_FourCC("fSci")));

    // A key in both lists takes the source's value, 3 over 5, and a key found in the target alone
    // stays, so the count remains 2.
    target.CopyFrom(source);
    EXPECT_EQ(target.GetCount(), 2);
    EXPECT_EQ(Int6::GetIn(target, kDigits), 3);
    EXPECT_EQ(Int0::GetIn(target, kBase), static_cast<std::int32_t>(zan_FourCC("fSci")));
    // Different addresses show that the property was cloned. With a shared one, the assignment of
    // 8 below would also change the source.
    EXPECT_NE(target.GetProperty(kDigits), source.GetProperty(kDigits));
    Int6::Assign(target.FindProperty(kDigits), 8);
    EXPECT_EQ(Int6::GetIn(source, kDigits), 3);
    EXPECT_EQ(source.GetCount(), 1);

    const zan_CSimplePropertyList copy(target);
    EXPECT_NE(copy.GetProperty(kBase), target.GetProperty(kBase));
    EXPECT_EQ(Int6::GetIn(copy, kDigits), 8);
    zan_CSimplePropertyList assigned;
    BolF::SetIn(assigned, kParens, true);
    // Assignment replaces the whole content, unlike CopyFrom: the BolF entry set just before is
    // gone and the count is 1.
    assigned = source;
    EXPECT_EQ(assigned.GetCount(), 1);
    EXPECT_NE(assigned.GetProperty(kDigits), source.GetProperty(kDigits));
}

TEST_F(PropertyList, RemoveProperties) {
    zan_CSimplePropertyList list;
    Int6::SetIn(list, kDigits, 3);
    Int0::SetIn(list, kBase, 1);
    zan_CSimplePropertyList other;
    Int6::SetIn(other, kDigits, 9);
    BolF::SetIn(other, kParens, true);
    // Matching goes by key alone. #dig is removed although the values differ, 3 against 9, and the
    // key that list does not hold is ignored.
    list.RemoveProperties(other);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_FALSE(list.HasProperty(kDigits));
    EXPECT_TRUE(list.HasProperty(kBase));
    EXPECT_EQ(other.GetCount(), 2);
}

TEST_F(PropertyList, KindsTheArchiverCannotWriteAreLeftOut) {
    // Writing the key of an entry whose property the archiver cannot write would leave a record that
    // reads as garbage; such entries are not written at all.
    using Unregistered = zan_LProperty<std::int32_t, zan_FourCC("Tst1")>;
    zan_CSimplePropertyList list;
    Int6::SetIn(list, kDigits, 4);
    list.SetProperty(zan_FourCC("Aaaa"), std::make_unique<Unregistered>(7));
    Int0::SetIn(list, kBase, static_cast<std::int32_t>(zan_FourCC("fFix")));
    // The unregistered kind counts in memory but not in the record, where the written count is 2.
    // Record also checks the announced size, so the size computation has to leave out the same
    // entries as the writer.
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Record(list), kExample);

    // Setting a null property removes the key, so no null entry is left for later lookups or for
    // writing.
    list.SetProperty(kDigits, nullptr);
    EXPECT_FALSE(list.HasProperty(kDigits));
}

TEST_F(PropertyList, EveryPropertyKindIsRegistered) {
    const std::vector<std::uint32_t> ids = zan_CPropertyArchiver::Get().GetRegisteredIDs();
    for (std::uint32_t id : {zan_FourCC("Int0"), zan_FourCC("Int6"), zan_FourCC("BolF")}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
        const auto property = zan_CPropertyArchiver::Get().Create(id, nullptr);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->GetArchiveID(), id);
    }
    EXPECT_FALSE(zan_CPropertyArchiver::Get().IsRegistered(zan_CPropertyArchiver::kFallbackID));
    EXPECT_EQ(zan_CPropertyArchiver::Get().Create(zan_FourCC("Xyz1"), nullptr), nullptr);
}

} // namespace
