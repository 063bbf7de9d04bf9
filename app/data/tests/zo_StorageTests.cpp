// Tests of the value-storage kinds, their registry, stream forms and iterators.
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/cases/zo_CFormulaCaseData.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CHomoCaseDataArchiver.h"
#include "app/data/cases/zo_CStorageNumberScope.h"
#include "app/data/cases/zo_CStringCaseData.h"
#include "app/data/cases/zo_LNumericCaseData.h"

#include "DataTestSupport.h"

#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

namespace {

// Creates an empty storage through the registry, as reading a stream does. Registration is
// requested on each call, so a test can run alone or in any order.
std::unique_ptr<zo_CHomoCaseData> Make(uint32_t iTag) {
    EnsureDataModelRegistered();
    return zo_CHomoCaseDataArchiver::Instance().Create(iTag);
}

// The formula kind "FrCA" is not in this list, so loops over it do not cover formula columns.
// Tests that need one name the tag or build the column directly.
const uint32_t kStoredKinds[] = {zan_FourCC("GnCA"), zan_FourCC("StrC"), zan_FourCC("IntC"),
                                 zan_FourCC("ShtC"), zan_FourCC("RelC"), zan_FourCC("FltC")};

// Takes the bytes from the most significant down, which spells the tag as it is written in the
// source, for instance "IntC". It serves as a label in failure messages.
std::string TagName(uint32_t iTag) {
    return {char(iTag >> 24), char(iTag >> 16), char(iTag >> 8), char(iTag)};
}

// Fills four cases: a, missing, b, c, in the form the kind holds.
void Fill(zo_CHomoCaseData& ioData) {
    // Case 1 is skipped below and keeps what insertion gave it: missing in the numeric kinds and
    // the generic one, an empty text in "StrC". The numbers 3, -7 and 12 are small whole ones, so
    // each numeric kind can hold them exactly.
    ioData.InsertCases(0, 4);
    const bool text = ioData.GetArchiveID() == zan_FourCC("StrC");
    const char* texts[] = {"a", "", "bb", "ccc"};
    const double numbers[] = {3, 0, -7, 12};
    for (int i : {0, 2, 3}) {
        if (text)
            ioData.SetText(i, zan_CString(texts[i]));
        else
            ioData.SetDouble(i, numbers[i]);
    }
}

// Reads through the shared interface, so it takes a storage or a whole case attribute alike.
// Reading has effects on a formula column that has no entries yet, since it makes them; check such
// a column's other state first.
std::vector<zo_CAttributeValue> ValuesOf(const zo_MCaseAttributeAPI& iData) {
    std::vector<zo_CAttributeValue> values(static_cast<size_t>(iData.GetCaseCount()));
    for (int32_t i = 0; i < iData.GetCaseCount(); ++i)
        iData.GetValue(i, values[static_cast<size_t>(i)]);
    return values;
}

bool SameValues(const std::vector<zo_CAttributeValue>& a, const std::vector<zo_CAttributeValue>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // NaN is not equal to itself, so doubles are also compared by their bits. Two NaNs pass
        // when their bits agree, and a NaN whose payload was altered on the way does not pass by
        // this route.
        const bool sameNumber =
            a[i].IsNumber() && b[i].IsNumber() &&
            std::bit_cast<uint64_t>(a[i].GetDouble()) == std::bit_cast<uint64_t>(b[i].GetDouble());
        if (a[i].GetFlagWord() != b[i].GetFlagWord() ||
            !(sameNumber || a[i] == b[i] || (a[i].IsEmpty() && b[i].IsEmpty())))
            return false;
    }
    return true;
}

} // namespace

TEST(Storage, EveryKindRoundTripsThroughTheRegistry) {
    for (uint32_t tag : kStoredKinds) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        ASSERT_TRUE(data);
        Fill(*data);
        auto& archiver = zo_CHomoCaseDataArchiver::Instance();
        // Both byte orders are tried, and the reader gets the same setting as the writer.
        for (bool swap : {true, false}) {
            const Bytes bytes = CaptureBytes([&](auto& s) { archiver.WriteCaseData(s, *data); }, swap);
            // The announced size must equal the bytes really written, kind tag included, because
            // the archiver writes the tag ahead of the storage's own record.
            EXPECT_EQ(static_cast<int32_t>(bytes.size()), archiver.GetWrittenSize(*data));
            std::unique_ptr<zo_CHomoCaseData> back;
            // ReadBytes answers how many bytes were left unread, so 0 means the record was used up
            // exactly.
            EXPECT_EQ(ReadBytes(
                          bytes, [&](auto& s) { archiver.ReadCaseData(s, back); }, swap),
                      0);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->GetArchiveID(), tag);
            EXPECT_TRUE(SameValues(ValuesOf(*back), ValuesOf(*data)));
            // Case 1 is the one Fill left out. The two columns are compared with each other and
            // not with true, because a text column answers false for it.
            EXPECT_EQ(back->IsEmpty(1), data->IsEmpty(1));
        }
    }
}

TEST(Storage, IntegerLevelBytes) {
    auto data = Make(zan_FourCC("IntC"));
    // Two cases are made and just the first is stored, so the second shows how a missing integer
    // looks in the stream.
    data->InsertCases(0, 2);
    data->SetDouble(0, 5);
    const Bytes bytes =
        CaptureBytes([&](auto& s) { zo_CHomoCaseDataArchiver::Instance().WriteCaseData(s, *data); });
    // The level headers come first and their contents follow in the same order. The numeric
    // level's 2 bytes are the extra word; the kind level's 16 are 4 for the flag, 4 for the count
    // and 2 × 4 for the entries. The missing entry is written as the lowest 32-bit integer, which
    // is why that number cannot be stored as an ordinary value in this kind.
    const Bytes expected = {
        'I',  'n',  't',  'C',              // kind tag
        0x00, 0x00, 0x00, 0x03,             // record: word 0, three levels
        'H',  'm',  'C',  'D',  0x00, 0x00, // base level, empty
        'N',  'C',  's',  'D',  0x00, 0x02, // numeric level, 2 bytes
        'I',  'n',  't',  'C',  0x00, 0x10, // kind level, 16 bytes
        0x00, 0x00,                         // extra word
        0x00, 0x00, 0x00, 0x00,             // flag
        0x00, 0x00, 0x00, 0x02,             // count
        0x00, 0x00, 0x00, 0x05,             // 5
        0x80, 0x00, 0x00, 0x00,             // missing
    };
    EXPECT_EQ(bytes, expected);
}

TEST(Storage, PositiveFlagGivesDefaultEntries) {
    for (uint32_t tag : kStoredKinds) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        Fill(*data);
        // The record is written by hand, because it has a form the other tests do not produce: a
        // positive flag and a count, with no entries after them.
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        const bool numeric = tag != zan_FourCC("GnCA") && tag != zan_FourCC("StrC");
        out.WriteInt16(0);
        // Numeric kinds have three levels, with "NCsD" between the base and the kind. The generic
        // and text kinds have two. The headers below must agree with this number.
        out.WriteInt16(numeric ? 3 : 2);
        out.WriteUInt32(zan_FourCC("HmCD"));
        out.WriteUInt16(0);
        if (numeric) {
            out.WriteUInt32(zan_FourCC("NCsD"));
            out.WriteUInt16(2);
        }
        out.WriteUInt32(tag);
        // The kind level is 8 bytes long: 4 for the flag and 4 for the count. A column with
        // entries would have a larger length here.
        out.WriteUInt16(8);
        if (numeric)
            out.WriteUInt16(0);
        // Flag 1, then a count of three. The reader must make three cases without looking for
        // values in the stream.
        out.WriteInt32(1);
        out.WriteInt32(3);
        Bytes record(sink.GetBytes().begin(), sink.GetBytes().end());
        // A byte that does not belong to the record. Exactly this one must be left over, so a
        // reader that tried to fetch entries would be caught.
        record.push_back(0xEE);
        auto back = Make(tag);
        EXPECT_EQ(ReadBytes(record, [&](auto& s) { back->Read(s); }), 1);
        ASSERT_EQ(back->GetCaseCount(), 3);
        // The default entry of a numeric kind is a real 0, not a missing value, so these cases
        // differ from those InsertCases makes. In the generic kind the default is the empty value.
        if (numeric) {
            EXPECT_TRUE(back->IsNumber(2));
            EXPECT_EQ(back->GetDouble(2), 0.0);
        } else if (tag == zan_FourCC("GnCA")) {
            EXPECT_TRUE(back->IsEmpty(2));
        }
    }
}

TEST(Storage, UnknownTagIsSkipped) {
    auto data = Make(zan_FourCC("RelC"));
    Fill(*data);
    Bytes bytes =
        CaptureBytes([&](auto& s) { zo_CHomoCaseDataArchiver::Instance().WriteCaseData(s, *data); });
    // Turns the leading tag "RelC" into "ZelC", which no kind is registered under. The rest of the
    // record stays well formed.
    bytes[0] = 'Z';
    bytes.push_back(0x42);
    std::unique_ptr<zo_CHomoCaseData> back;
    // The extra byte 0x42 follows the record. Reading it next shows that the whole unknown record
    // was passed over, no more and no less, so whatever follows in a stream can still be read.
    uint8_t next = 0;
    ReadBytes(bytes, [&](auto& s) {
        zo_CHomoCaseDataArchiver::Instance().ReadCaseData(s, back);
        next = s.ReadUInt8();
    });
    EXPECT_FALSE(back);
    EXPECT_EQ(next, 0x42);
}

TEST(Storage, CountsAreCheckedAgainstTheBytes) {
    for (uint32_t tag : kStoredKinds) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        Fill(*data);
        // The storage writes itself here, without the archiver, so the bytes begin with the level
        // record and not with a kind tag.
        Bytes bytes = CaptureBytes([&](auto& s) { data->Write(s); });
        // The count is the second word of the kind level, 4 + 4 bytes before the first entry; find it by
        // the known count 4 from the end of the headers.
        const size_t headers = 4 + 6 * ((tag == zan_FourCC("GnCA") || tag == zan_FourCC("StrC")) ? 2 : 3);
        // For the generic and text kinds the headers take 4 + 6 × 2 = 16 bytes and the count
        // starts at 16 + 4 = 20. For the numeric kinds it is 4 + 6 × 3 = 22, plus 2 for the extra
        // word and 4 for the flag, giving 28.
        const size_t countAt =
            headers + ((tag == zan_FourCC("GnCA") || tag == zan_FourCC("StrC")) ? 0 : 2) + 4;
        // Confirms the computed place before anything is damaged. If the layout changed, the test
        // would otherwise spoil some other field and might still see an exception.
        ASSERT_EQ(bytes[countAt + 3], 4);
        // With 0x7F on top the count becomes 2130706436, far more than the bytes present; with
        // 0xFF it becomes negative. Both must be refused as a format error and not lead to a huge
        // allocation.
        for (uint8_t high : {uint8_t{0x7F}, uint8_t{0xFF}}) {
            Bytes bad = bytes;
            bad[countAt] = high;
            auto back = Make(tag);
            EXPECT_THROW(ReadBytes(bad, [&](auto& s) { back->Read(s); }), zan_XFormatError);
        }
    }
}

TEST(Storage, ExactHoldTable) {
    // One number and whether each numeric kind can hold it without any change. Tests elsewhere
    // depend on "can hold" meaning exactly, not approximately.
    struct Case {
        double x;
        bool intC, shtC, relC, fltC;
    };
    const double inf = INFINITY;
    // 40000 passes the 16-bit limit of 32767. 16777217 is 2^24 + 1 and needs one bit more than a
    // float has, while 2147483648 is a power of two and fits a float though not a 32-bit integer.
    // The lowest integers, -2147483648 and -32768, are refused by "IntC" and "ShtC" although they
    // fit in the bits. NaN is refused by each kind, infinity just by the integer kinds.
    const Case cases[] = {
        {3, true, true, true, true},
        {-7, true, true, true, true},
        {2.5, false, false, true, true},
        {40000, true, false, true, true},
        {32767, true, true, true, true},
        {32768, true, false, true, true},
        {65536, true, false, true, true},
        {0.1, false, false, true, false},
        {16777216, true, false, true, true},
        {16777217, true, false, true, false},
        {2147483647, true, false, true, false},
        {2147483648.0, false, false, true, true},
        {1e10, false, false, true, true},
        {1e11 + 1, false, false, true, false},
        {NAN, false, false, false, false},
        {inf, false, false, true, true},
        {1e308, false, false, true, false},
        {-2147483648.0, false, false, true, true},
        {-32768, true, false, true, true},
    };
    // The storages stay empty: the question is answered from the kind and the number alone, so no
    // case is needed.
    auto intC = Make(zan_FourCC("IntC")), shtC = Make(zan_FourCC("ShtC")), relC = Make(zan_FourCC("RelC")),
         fltC = Make(zan_FourCC("FltC"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(intC->CanHoldDouble(c.x), c.intC);
        EXPECT_EQ(shtC->CanHoldDouble(c.x), c.shtC);
        EXPECT_EQ(relC->CanHoldDouble(c.x), c.relC);
        EXPECT_EQ(fltC->CanHoldDouble(c.x), c.fltC);
    }
    // An empty value is fine in an integer column, since it has a missing entry for it. A text is
    // refused even when it reads as a number, and so is a boolean, so neither is silently
    // converted.
    EXPECT_TRUE(intC->CanHoldValue(zo_CAttributeValue()));
    EXPECT_TRUE(intC->CanHoldValue(MakeInt(4)));
    EXPECT_FALSE(intC->CanHoldValue(MakeText("4")));
    zo_CAttributeValue yes;
    yes.SetBoolean(true);
    EXPECT_FALSE(intC->CanHoldValue(yes));
    // A text column has no form for the empty value. This is why storing one into a text column's
    // attribute makes it turn generic, which a later test uses.
    EXPECT_FALSE(Make(zan_FourCC("StrC"))->CanHoldValue(zo_CAttributeValue()));
}

TEST(Storage, StructuralEditsOnEveryKind) {
    for (uint32_t tag : {zan_FourCC("GnCA"), zan_FourCC("StrC"), zan_FourCC("IntC"), zan_FourCC("ShtC"),
                         zan_FourCC("RelC"), zan_FourCC("FltC"), zan_FourCC("FrCA")}) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        data->InsertCases(0, 3);
        const bool text = tag == zan_FourCC("StrC");
        for (int i = 0; i < 3; ++i) {
            // The formula column is filled through SetValue, the text column with the letters a, b
            // and c, the others with 1, 2 and 3. What follows compares just these keys, so one set
            // of expectations serves each kind.
            if (tag == zan_FourCC("FrCA"))
                data->SetValue(i, MakeInt(i + 1));
            else if (text)
                data->SetText(i, zan_CString(std::string(1, char('a' + i))));
            else
                data->SetDouble(i, i + 1);
        }
        // Gives a case's content as a string: the text itself or the whole number. It must not be
        // called for a missing number, since NaN has no int value.
        auto key = [&](int32_t i) {
            zan_CString t;
            data->GetText(i, t);
            return text ? std::string(t.CStr()) : std::to_string(int(data->GetDouble(i)));
        };
        const std::string a = key(0), b = key(1), c = key(2);
        // The arguments are first, middle and end, as in std::rotate: the case at the middle comes
        // first, so a b c becomes b c a.
        data->RotateCases(0, 1, 3);
        EXPECT_EQ(key(0) + key(1) + key(2), b + c + a);
        // A middle equal to the first asks for no movement and must leave the order alone.
        data->RotateCases(0, 0, 3);
        EXPECT_EQ(key(0) + key(1) + key(2), b + c + a);
        // Exchanges the outer two of b c a, which gives a c b.
        data->SwapCases(0, 2);
        EXPECT_EQ(key(0) + key(1) + key(2), a + c + b);
        // Index 10 lies beyond the three cases. The insertion is not refused but lands at the end,
        // so the two new cases are 3 and 4.
        data->InsertCases(10, 2);
        ASSERT_EQ(data->GetCaseCount(), 5);
        // A text column answers false for a new case, because it holds an empty text there and not
        // a missing value.
        EXPECT_EQ(data->IsEmpty(4), !text);
        // The arguments are a first index and a count. Removing cases 1 and 2 leaves a and the two
        // new cases.
        data->RemoveCases(1, 2);
        ASSERT_EQ(data->GetCaseCount(), 3);
        EXPECT_EQ(key(0), a);
        EXPECT_TRUE(data->IsValidCaseIndex(2));
        EXPECT_FALSE(data->IsValidCaseIndex(3));
        EXPECT_FALSE(data->IsValidCaseIndex(-1));
    }
}

TEST(Storage, IteratorsMatchTheColumns) {
    for (uint32_t tag : kStoredKinds) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        Fill(*data);
        auto it = data->NewCaseIterator();
        int32_t seen = 0;
        // The iterator must give the same answers as asking the column by index, and its index
        // must go up by one from 0.
        for (it->First(); !it->IsDone(); it->Next(), ++seen) {
            const int32_t i = it->GetIndex();
            EXPECT_EQ(i, seen);
            EXPECT_EQ(it->IsNumber(), data->IsNumber(i));
            // NaN never equals NaN, so whether both are NaN is compared first, and the numbers
            // just when there is one.
            EXPECT_EQ(std::isnan(it->GetDouble()), std::isnan(data->GetDouble(i)));
            if (!std::isnan(it->GetDouble())) {
                EXPECT_EQ(it->GetDouble(), data->GetDouble(i));
            }
            if (tag == zan_FourCC("StrC"))
                EXPECT_EQ(it->IsEmpty(), i == 1); // unlike the column, which answers false
            else
                EXPECT_EQ(it->IsEmpty(), data->IsEmpty(i));
        }
        EXPECT_EQ(seen, 4);
        // The walk above has ended, and Last must still bring the iterator back onto the final
        // case.
        it->Last();
        EXPECT_EQ(it->GetIndex(), 3);
    }
    auto generic = Make(zan_FourCC("GnCA"));
    generic->InsertCases(0, 1);
    zo_CAttributeValue three = MakeInt(3);
    // An extra word travels with the value and leaves the number as it is. A generic column must
    // keep it, and the iterator must hand out both.
    three.SetExtra(7);
    generic->SetValue(0, three);
    auto it = generic->NewCaseIterator();
    it->First();
    uint16_t extra = 0;
    it->GetExtraWord(extra);
    EXPECT_TRUE(it->HasExtraWord());
    EXPECT_EQ(extra, 7);
    EXPECT_EQ(it->GetDoubleWithExtra(1), 3.0);
}

TEST(Storage, GenericIteratorFollowsTheColumnThroughChangesOfForm) {
    // The iterator reads packed doubles directly; it must see every change of the column's inside form,
    // count and array, and a copy of the column must read its own array.
    auto data = Make(zan_FourCC("GnCA"));
    data->InsertCases(0, 3);
    for (int32_t i = 0; i < 3; ++i)
        data->SetValue(i, MakeDouble(i + 0.5));
    // The iterator is made once and used through all the edits below. It stands for an index and
    // not for a value, so it must look at the column's present array and form on each access.
    auto it = data->NewCaseIterator();
    it->First();
    EXPECT_EQ(it->GetDouble(), 0.5);
    // The case is emptied before the iterator reaches it, and the change must show on arrival.
    data->SetEmpty(1);
    it->Next();
    EXPECT_TRUE(it->IsEmpty());
    EXPECT_FALSE(it->IsNumber());
    // The iterator stays at index 1, which is now one of the new cases. The emptied case it stood
    // on has moved to 1001.
    data->InsertCases(0, 1000); // reallocates the array
    EXPECT_FALSE(it->IsDone());
    EXPECT_EQ(it->GetCount(), 1003);
    data->SetValue(1, MakeDouble(7.25));
    EXPECT_EQ(it->GetDouble(), 7.25);
    // A text does not fit an array of doubles, so the column changes form under the iterator. The
    // next step must read it as text, and stepping back must still find 7.25 in the new form.
    data->SetValue(2, MakeText("x")); // widens to whole values
    it->Next();
    EXPECT_TRUE(it->IsString());
    EXPECT_TRUE(std::isnan(it->GetDouble()));
    it->Previous();
    EXPECT_EQ(it->GetDouble(), 7.25);
    EXPECT_TRUE(it->IsNumber());
    // Removes the thousand new cases, the text among them, and leaves the three that were there at
    // the start.
    data->RemoveCases(0, 1000);
    int32_t seen = 0;
    for (it->First(); !it->IsDone(); it->Next())
        ++seen;
    EXPECT_EQ(seen, 3);

    auto doubles = Make(zan_FourCC("GnCA"));
    doubles->InsertCases(0, 2);
    doubles->SetValue(0, MakeDouble(1.5));
    doubles->SetValue(1, MakeDouble(2.5));
    // The source is changed and then emptied after the copy is made. An iterator on the copy that
    // still read the source's array would show 9.5 or read entries that are gone.
    auto copy = doubles->Clone();
    doubles->SetValue(0, MakeDouble(9.5));
    doubles->RemoveCases(0, 2);
    auto copyIt = copy->NewCaseIterator();
    copyIt->First();
    EXPECT_EQ(copyIt->GetDouble(), 1.5);
    copyIt->Next();
    EXPECT_EQ(copyIt->GetDouble(), 2.5);
    copyIt->Next();
    EXPECT_TRUE(copyIt->IsDone());
}

TEST(Storage, NumericIteratorsFollowTheArrayThroughInsertsRemovalsAndCopies) {
    for (uint32_t tag : {zan_FourCC("RelC"), zan_FourCC("IntC"), zan_FourCC("FltC")}) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        data->InsertCases(0, 2);
        // Case 1 is never stored, so each of these columns holds 4 and a missing entry. That is
        // the pair the copy and the read-back column must show at the end.
        data->SetValue(0, MakeInt(4));
        auto it = data->NewCaseIterator();
        it->First();
        EXPECT_EQ(it->GetDouble(), 4.0);
        it->Next();
        EXPECT_TRUE(it->IsEmpty());
        EXPECT_FALSE(it->IsNumber());
        // Index 1 now means a new case, not the old missing one. The value stored there next must
        // be visible through the same iterator.
        data->InsertCases(0, 1000); // reallocates the array
        EXPECT_EQ(it->GetCount(), 1002);
        data->SetValue(1, MakeInt(6));
        EXPECT_TRUE(it->IsNumber());
        EXPECT_EQ(it->GetDouble(), 6.0);
        // Takes away the thousand inserted cases, including the 6, and brings back the first two.
        data->RemoveCases(0, 1000);
        int32_t seen = 0;
        for (it->First(); !it->IsDone(); it->Next())
            ++seen;
        EXPECT_EQ(seen, 2);

        auto copy = data->Clone();
        // Emptying the source after the copy shows that the copy's iterator does not depend on the
        // source's entries.
        data->RemoveCases(0, 2);
        auto copyIt = copy->NewCaseIterator();
        copyIt->First();
        EXPECT_EQ(copyIt->GetDouble(), 4.0);
        copyIt->Next();
        copyIt->Next();
        EXPECT_TRUE(copyIt->IsDone());

        // A column filled by reading gets its array by another way than insertion, so the iterator
        // is checked on that too, missing entry included.
        const Bytes bytes = CaptureBytes([&](auto& s) { copy->Write(s); });
        auto back = Make(tag);
        ReadBytes(bytes, [&](auto& s) { back->Read(s); });
        auto backIt = back->NewCaseIterator();
        backIt->First();
        EXPECT_EQ(backIt->GetCount(), 2);
        EXPECT_EQ(backIt->GetDouble(), 4.0);
        backIt->Next();
        EXPECT_TRUE(backIt->IsEmpty());
    }
}

// The first two lists end with the integer and the double whose bits also mark a missing entry in
// a packed array. Stored as values they are not empty, so the column must keep them apart from the
// empty value next to them.
TEST(Storage, GenericColumnKeepsKindsWhateverItsInsideForm) {
    // A column of plain integers, one of plain doubles and a mixed one stream exactly as values would.
    const std::vector<std::vector<zo_CAttributeValue>> columns = {
        {MakeInt(1), zo_CAttributeValue(), MakeInt(-5), MakeInt(INT32_MIN)},
        {MakeDouble(0.5), zo_CAttributeValue(), MakeDouble(INFINITY),
         MakeDouble(zo_CAttributeValue::kMissingDouble)},
        {MakeInt(1), MakeDouble(2.5), MakeText("x"), zo_CAttributeValue()},
    };
    for (const auto& values : columns) {
        auto data = Make(zan_FourCC("GnCA"));
        data->InsertCases(0, static_cast<int32_t>(values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            data->SetValue(static_cast<int32_t>(i), values[i]);
        EXPECT_TRUE(SameValues(ValuesOf(*data), values));
        int32_t expectedSize = 8;
        for (const auto& v : values)
            expectedSize += v.GetStreamedSize();
        // Written and read back, the column must return the same kinds, and the size it announces
        // must equal the bytes written.
        const Bytes bytes = CaptureBytes([&](auto& s) { data->Write(s); });
        EXPECT_EQ(data->GetStreamedSize(), static_cast<int32_t>(bytes.size()));
        auto back = Make(zan_FourCC("GnCA"));
        ReadBytes(bytes, [&](auto& s) { back->Read(s); });
        EXPECT_TRUE(SameValues(ValuesOf(*back), values));
    }
    auto ints = Make(zan_FourCC("GnCA"));
    // A thousand integers may take 4000 bytes and no more, so the column can have neither whole
    // values nor a second array beside its packed integers.
    ints->InsertCases(0, 1000);
    for (int i = 0; i < 1000; ++i)
        ints->SetValue(i, MakeInt(i)); // typed integers, as zo_TextToValue makes them
    EXPECT_LE(static_cast<zo_CGenericCaseData&>(*ints).GetMemoryBytes(), 1000u * sizeof(int32_t));
}

TEST(Storage, GenericColumnOfIntegersAndDoublesStaysPacked) {
    // Integers and doubles together, as imported text gives them, keep their kinds through every edit and
    // stream as whole values would, while the column answers packed doubles. The reference holds whole
    // values (a text first widened it).
    const std::vector<zo_CAttributeValue> values = {MakeInt(3),  MakeDouble(2.5), zo_CAttributeValue(),
                                                    MakeInt(-7), MakeDouble(4.0), MakeInt(0)};
    // Six values of both kinds with one gap. The last one, the integer 0, is a real value and must
    // not be mistaken for the gap.
    const auto n = static_cast<int32_t>(values.size());
    for (const bool doublesFirst : {false, true}) {
        SCOPED_TRACE(doublesFirst ? "doubles first" : "integers first");
        auto data = Make(zan_FourCC("GnCA"));
        auto reference = Make(zan_FourCC("GnCA"));
        data->InsertCases(0, n);
        reference->InsertCases(0, n);
        // The text is overwritten below, but the column keeps whole values once it has turned to
        // them. That makes it a plain model to compare the packed column with.
        reference->SetValue(0, MakeText("x"));
        // Two passes store one kind completely before the other. With doublesFirst, pass 0 takes
        // the values whose flag word is 3, the doubles, and pass 1 the rest; otherwise the order
        // is reversed. The column thus has to change form from either side.
        for (int32_t pass = 0; pass < 2; ++pass) {
            for (int32_t i = 0; i < n; ++i) {
                const bool isDouble = values[static_cast<size_t>(i)].GetFlagWord() == 3;
                if (isDouble == (doublesFirst == (pass == 0))) {
                    data->SetValue(i, values[static_cast<size_t>(i)]);
                    reference->SetValue(i, values[static_cast<size_t>(i)]);
                }
            }
        }
        ASSERT_TRUE(SameValues(ValuesOf(*data), values));
        ASSERT_NE(data->GetPackedDoubles(), nullptr);
        // Nine bytes a case leave room for an 8-byte double and at most one byte more to remember
        // which numbers were integers.
        EXPECT_LE(static_cast<zo_CGenericCaseData&>(*data).GetMemoryBytes(), values.size() * 9);

        // Compares the packed column with the model after a step: values with their kinds, packed
        // numbers bit for bit, stream bytes and announced size. Reading those bytes back must give
        // a packed column again.
        auto expectSame = [&](const char* iStep) {
            SCOPED_TRACE(iStep);
            EXPECT_TRUE(SameValues(ValuesOf(*data), ValuesOf(*reference)));
            const double* packed = data->GetPackedDoubles();
            ASSERT_NE(packed, nullptr);
            for (int32_t i = 0; i < data->GetCaseCount(); ++i)
                EXPECT_EQ(std::bit_cast<uint64_t>(packed[i]),
                          std::bit_cast<uint64_t>(reference->GetDouble(i)));
            const Bytes bytes = CaptureBytes([&](auto& s) { data->Write(s); });
            EXPECT_EQ(bytes, CaptureBytes([&](auto& s) { reference->Write(s); }));
            EXPECT_EQ(data->GetStreamedSize(), static_cast<int32_t>(bytes.size()));
            auto back = Make(zan_FourCC("GnCA"));
            ReadBytes(bytes, [&](auto& s) { back->Read(s); });
            EXPECT_TRUE(SameValues(ValuesOf(*back), ValuesOf(*reference)));
            EXPECT_NE(back->GetPackedDoubles(), nullptr);
        };
        expectSame("filled");
        // Both columns get the same edits. Rotating by two and swapping 0 with 3 gives 0, -7, 4.0,
        // a gap, 3, 2.5. After the insertion and the stores the eight cases are 0, 11, -0.5, -7,
        // 4.0, 8.0, a gap, 2.5, so the record of kinds has to move along with the numbers.
        for (auto* column : {data.get(), reference.get()}) {
            column->RotateCases(0, 2, n);
            column->SwapCases(0, 3);
            column->InsertCases(1, 2);
            column->SetValue(1, MakeInt(11));
            column->SetValue(2, MakeDouble(-0.5));
            column->SetValue(5, MakeDouble(8.0)); // an integer place becomes a double
            column->SetEmpty(6);
        }
        expectSame("rotated, swapped, inserted, overwritten");
        // The set holds 0, 3 and 4, both ends of a range included. Removing these from the eight
        // cases leaves 11, -0.5, 8.0, a gap and 2.5.
        zan_CRunSet runs;
        runs.Add(0);
        runs.AddRange(3, 4);
        for (auto* column : {data.get(), reference.get()})
            column->RemoveCaseRuns(runs);
        expectSame("runs removed");
        // The same set now names the places the new cases take, so the column returns to eight
        // cases with empty ones at 0, 3 and 4.
        for (auto* column : {data.get(), reference.get()})
            column->InsertCaseRuns(runs);
        expectSame("runs inserted");
        auto copy = data->Clone();
        // The arguments after the source are its first case, the first place here and the count.
        // Cases 1 and 2, which are 11 and -0.5, land on 0 and 1, and the expected list is built
        // the same way.
        ASSERT_TRUE(copy->CopyEntriesFrom(*data, 1, 0, 2));
        std::vector<zo_CAttributeValue> copied = ValuesOf(*data);
        copied[0] = copied[1];
        copied[1] = copied[2];
        EXPECT_TRUE(SameValues(ValuesOf(*copy), copied));
        // A text ends the packed form, so no packed doubles are answered any more. The integers
        // must still come out as integers and the doubles as doubles.
        data->SetValue(1, MakeText("t")); // anything else widens with every kind kept
        reference->SetValue(1, MakeText("t"));
        EXPECT_EQ(data->GetPackedDoubles(), nullptr);
        EXPECT_TRUE(SameValues(ValuesOf(*data), ValuesOf(*reference)));
    }
}

TEST(Storage, FormulaColumnIsLazy) {
    // Counts evaluations, so the test can tell a value kept from one computed again.
    auto counter = std::make_shared<int>(0);
    zo_CFormulaCaseData data;
    data.InsertCases(0, 3);
    data.SetFormula(std::make_unique<CTestFormula>(
        "caseIndex*10", [](zo_CAttributeValue& v, int32_t i) { v.SetInteger(i * 10); }, counter));
    // Inserting cases computes nothing. Until it is prepared, a case is stale and reads as empty.
    EXPECT_TRUE(data.IsStale(0));
    EXPECT_TRUE(data.IsEmpty(1));
    // The formula is evaluated for index 7 and the result kept in case 1, so the two need not
    // agree: 7 × 10 gives 70. The second call finds the case up to date and does not evaluate
    // again.
    data.PrepareCase(7, 1);
    data.PrepareCase(7, 1);
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(data.GetDouble(1), 70.0);
    for (int i : {0, 2})
        data.PrepareCase(i, i);
    // A first case and a count: just case 1 becomes stale, and its neighbours keep their values.
    data.InvalidateCases(1, 1);
    EXPECT_FALSE(data.IsStale(0));
    EXPECT_TRUE(data.IsStale(1));
    EXPECT_FALSE(data.IsStale(2));
    // Beyond the end, so the two cases are appended as 3 and 4, stale like other new cases.
    // Storing a value by hand then makes case 4 current without the formula.
    data.InsertCases(10, 2);
    EXPECT_EQ(data.GetCaseCount(), 5);
    EXPECT_TRUE(data.IsStale(4));
    data.SetValue(4, MakeInt(9));
    EXPECT_FALSE(data.IsStale(4));

    zo_CFormulaCaseData failing;
    failing.InsertCases(0, 1);
    failing.SetFormula(std::make_unique<CTestFormula>(
        "boom", [](zo_CAttributeValue&, int32_t) { throw std::runtime_error("evaluation failed"); }));
    // An exception from the formula does not leave PrepareCase. The case becomes a number that is
    // NaN, so one failing evaluation cannot stop the preparation of the others.
    failing.PrepareCase(0, 0);
    EXPECT_TRUE(failing.IsNumber(0));
    EXPECT_TRUE(std::isnan(failing.GetDouble(0)));
}

TEST(Storage, FormulaColumnKeepsComputedValuesAcrossALargeInsertion) {
    // Large enough that the room made for it is fresh memory of its own.
    constexpr int32_t kMany = 300000;
    zo_CFormulaCaseData data;
    data.InsertCases(0, 3);
    data.SetFormula(
        std::make_unique<CTestFormula>("x", [](zo_CAttributeValue& v, int32_t i) { v.SetInteger(i + 1); }));
    for (int32_t i = 0; i < 3; ++i)
        data.PrepareCase(i, i);
    // The insertion goes between computed cases. Case 0 stays, while cases 1 and 2 move to 300001
    // and 300002 with their values 2 and 3.
    data.InsertCases(1, kMany);
    ASSERT_EQ(data.GetCaseCount(), kMany + 3);
    EXPECT_EQ(data.GetDouble(0), 1.0);
    EXPECT_EQ(data.GetDouble(kMany + 1), 2.0);
    EXPECT_EQ(data.GetDouble(kMany + 2), 3.0);
    // The first, middle and last of the new cases. Each must be marked stale whatever the fresh
    // memory held.
    for (int32_t i : {1, kMany / 2, kMany})
        EXPECT_TRUE(data.IsStale(i));
    // The last new case can be computed in the normal way: index 300000 gives 300001.
    data.PrepareCase(kMany, kMany);
    EXPECT_EQ(data.GetDouble(kMany), static_cast<double>(kMany + 1));
}

TEST(Storage, FormulaColumnStoresValuesOutsideDocuments) {
    zo_CFormulaCaseData data;
    data.InsertCases(0, 2);
    data.SetFormula(
        std::make_unique<CTestFormula>("x", [](zo_CAttributeValue& v, int32_t i) { v.SetInteger(i + 1); }));
    data.PrepareCase(0, 0);
    data.PrepareCase(1, 1);
    for (int number : {1, 2}) {
        // The storage number is in force while the scope object lives, and both the writing and
        // the reading must happen under it. Under 1 the cases come back stale and empty, with the
        // formula and the count kept; under 2 the computed values come back as well.
        zo_CStorageNumberScope scope(number);
        const Bytes bytes = CaptureBytes([&](auto& s) { data.Write(s); });
        EXPECT_EQ(data.GetStreamedSize(), static_cast<int32_t>(bytes.size()));
        zo_CFormulaCaseData back;
        ReadBytes(bytes, [&](auto& s) { back.Read(s); });
        EXPECT_EQ(back.GetFormulaForRead()->GetText(), zan_CString("x"));
        ASSERT_EQ(back.GetCaseCount(), 2);
        EXPECT_EQ(back.IsStale(1), number == 1);
        EXPECT_EQ(back.IsEmpty(1), number == 1);
        if (number != 1) {
            EXPECT_EQ(back.GetDouble(1), 2.0);
        }
    }
    // Each scope ended with its loop pass, and the number is back to 0, so later streams are not
    // affected.
    EXPECT_EQ(zo_CStorageNumberScope::GetStorageNumber(), 0);

    // More stored values than cases is refused.
    zan_CDequeSink sink;
    // A record written by hand with two levels, the base and the formula kind, whose counts
    // contradict each other.
    zan_CWriteStream out(sink, true);
    out.WriteInt16(0);
    out.WriteInt16(2);
    out.WriteUInt32(zan_FourCC("HmCD"));
    out.WriteUInt16(0);
    out.WriteUInt32(zan_FourCC("FrCA"));
    // The length adds up the six writes below: 4, 4, then 4 + 1 = 5, then 4 and 2, in all 19
    // bytes. It must be right so that the contradiction in the counts is what gets the record
    // refused.
    out.WriteUInt16(4 + 4 + 5 + 4 + 2);
    out.WriteUInt32(0);
    out.WriteInt32(0);
    out.WriteUInt32(0);
    out.WriteUInt8(0);
    // Announces one stored value, though the record has no cases.
    out.WriteInt32(1);
    out.WriteUInt16(0);
    Bytes bad(sink.GetBytes().begin(), sink.GetBytes().end());
    zo_CFormulaCaseData back;
    EXPECT_THROW(ReadBytes(bad, [&](auto& s) { back.Read(s); }), zan_XFormatError);
}

TEST(Storage, RemovingASetOfCasesAtOnce) {
    // The set holds 0, 2, 3, 5 and 40. Of seven cases numbered 0 to 6 this leaves 1, 4 and 6.
    zan_CRunSet runs;
    runs.Add(0);
    runs.AddRange(2, 3);
    runs.Add(5);
    runs.Add(40); // past the end: ignored
    for (uint32_t tag : {zan_FourCC("GnCA"), zan_FourCC("StrC"), zan_FourCC("IntC"), zan_FourCC("RelC"),
                         zan_FourCC("FrCA")}) {
        SCOPED_TRACE(TagName(tag));
        auto data = Make(tag);
        data->InsertCases(0, 7);
        for (int32_t i = 0; i < 7; ++i) {
            // Each case holds its own old index, so what remains tells which cases were kept.
            if (tag == zan_FourCC("StrC"))
                data->SetText(i, zan_CString(std::to_string(i)));
            else
                data->SetValue(i, MakeInt(i));
        }
        data->RemoveCaseRuns(runs);
        ASSERT_EQ(data->GetCaseCount(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            zo_CAttributeValue value;
            data->GetValue(i, value);
            zan_CString text;
            value.GetText(text);
            // A text column gives back digits and not a number, so they are parsed to make one
            // list of expectations do.
            const double number = tag == zan_FourCC("StrC") ? std::stod(text.CStr()) : value.GetDouble();
            const double expected[] = {1, 4, 6};
            EXPECT_EQ(number, expected[i]);
        }
    }
    // A generic column of plain integers keeps its count of filled cases right.
    auto generic = Make(zan_FourCC("GnCA"));
    generic->InsertCases(0, 7);
    // The single integer stands in case 1 and moves to 0 when the runs are removed. If the column
    // lost count and thought itself empty, the double stored next would turn it to doubles without
    // carrying the 1 over.
    generic->SetValue(1, MakeInt(1));
    generic->RemoveCaseRuns(runs);
    generic->SetValue(2, MakeDouble(0.5)); // a double into a column that still holds an integer widens it
    EXPECT_EQ(generic->GetDouble(0), 1.0);
    EXPECT_EQ(generic->GetDouble(2), 0.5);
}

TEST(Storage, InsertingCaseRunsAtOnceMatchesInsertingRunByRun) {
    // Members are the places the new cases take; a set reaching past the grown column takes the slow way.
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> sets = {
        {}, {{0, 0}}, {{4, 4}}, {{1, 3}}, {{0, 1}, {3, 3}, {6, 8}}, {{2, 2}, {9, 9}}, {{5, 7}}};
    // The six filled columns have four cases and the three generic ones have three, so the same
    // set can lie inside one column and reach past the end of another.
    std::vector<std::unique_ptr<zo_CHomoCaseData>> columns;
    for (uint32_t tag : kStoredKinds) {
        columns.push_back(Make(tag));
        Fill(*columns.back());
    }
    // Generic columns in each representation: integers, doubles, whole values.
    for (const zo_CAttributeValue& value : {MakeInt(5), MakeDouble(0.25), MakeText("t")}) {
        columns.push_back(Make(zan_FourCC("GnCA")));
        columns.back()->InsertCases(0, 3);
        columns.back()->SetValue(0, value);
        columns.back()->SetValue(2, value);
    }
    // With four cases, the set 0 to 1, 3 and 6 to 8 gives ten: new, new, first, new, second,
    // third, new, new, new, fourth.
    for (const auto& column : columns) {
        for (const auto& set : sets) {
            SCOPED_TRACE(TagName(column->GetArchiveID()) + " set of " + std::to_string(set.size()) + " runs");
            zan_CRunSet runs;
            for (const auto& [first, last] : set)
                runs.AddRange(first, last);
            auto atOnce = column->Clone();
            auto oneByOne = column->Clone();
            atOnce->InsertCaseRuns(runs);
            // The runs are taken in ascending order. Each insertion has already moved the later
            // cases, so the next run's first index is its place in the grown column and needs no
            // correction.
            for (const auto& [first, last] : set)
                oneByOne->InsertCases(first, last - first + 1);
            EXPECT_TRUE(SameValues(ValuesOf(*atOnce), ValuesOf(*oneByOne)));
            // The last packed number is compared by its bits as well, since that is where an array
            // grown or moved by a wrong amount would show.
            if (const double* packed = atOnce->GetPackedDoubles()) {
                EXPECT_EQ(
                    std::bit_cast<uint64_t>(packed[atOnce->GetCaseCount() - 1]),
                    std::bit_cast<uint64_t>(oneByOne->GetPackedDoubles()[oneByOne->GetCaseCount() - 1]));
            }
        }
    }
    // A formula column: the new cases are stale, the old keep their state.
    zo_CFormulaCaseData formula;
    // Three cases, of which just case 1 has a stored value and so is not stale.
    formula.InsertCases(0, 3);
    formula.SetValue(1, MakeInt(4));
    zan_CRunSet runs;
    // Places 1, 3 and 4 go to new cases. The stored value moves from 1 to 2, which must be the
    // single case not stale among the six.
    runs.Add(1);
    runs.AddRange(3, 4);
    formula.InsertCaseRuns(runs);
    ASSERT_EQ(formula.GetCaseCount(), 6);
    const bool stale[] = {formula.IsStale(0), formula.IsStale(1), formula.IsStale(2),
                          formula.IsStale(3), formula.IsStale(4), formula.IsStale(5)};
    zo_CFormulaCaseData reference;
    reference.InsertCases(0, 3);
    reference.SetValue(1, MakeInt(4));
    // The same places reached with two plain insertions, again in ascending order: one case at 1,
    // then two at 3.
    reference.InsertCases(1, 1);
    reference.InsertCases(3, 2);
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(stale[i], reference.IsStale(i)) << i;
    EXPECT_TRUE(SameValues(ValuesOf(formula), ValuesOf(reference)));
}

namespace {

/// A named change of a formula column's cases, for the tables of changes below.
struct SFormulaChange {
    // Labels the failing change in the test output.
    const char* mName;
    // Changes the given column in place. It is applied to two columns one after the other and the
    // results are compared, so it must do the same thing each time and keep no state of its own.
    std::function<void(zo_CFormulaCaseData&)> mApply;
};

// Both ends of a range belong to it: 0 to 1 and 4 to 6 name five cases.
zan_CRunSet RunsOf(std::initializer_list<std::pair<int32_t, int32_t>> iRanges) {
    zan_CRunSet runs;
    for (const auto& [first, last] : iRanges)
        runs.AddRange(first, last);
    return runs;
}

/// The changes of a column's cases both tables below take: none, inserts, removes, moves and a store.
std::vector<SFormulaChange> CaseChanges() {
    // The indices suit a column of 20 cases, which both tests start from; the swap reaches case 12
    // and the store case 14. A new entry must stay within that or depend on what happens past the
    // end.
    return {
        {"nothing", [](zo_CFormulaCaseData&) {}},
        {"insert", [](zo_CFormulaCaseData& ioData) { ioData.InsertCases(3, 2); }},
        {"remove", [](zo_CFormulaCaseData& ioData) { ioData.RemoveCases(2, 3); }},
        {"rotate", [](zo_CFormulaCaseData& ioData) { ioData.RotateCases(1, 4, 9); }},
        {"swap", [](zo_CFormulaCaseData& ioData) { ioData.SwapCases(1, 12); }},
        {"remove runs",
         [](zo_CFormulaCaseData& ioData) {
             // Removes cases 0, 1, 4, 5 and 6. In the test that stores into case 5 first, this
             // takes away the one case that is not stale.
             ioData.RemoveCaseRuns(RunsOf({{0, 1}, {4, 6}}));
         }},
        {"insert runs",
         [](zo_CFormulaCaseData& ioData) {
             // The new cases take places 1, 4 and 5, so the old case 5 ends up at 8.
             ioData.InsertCaseRuns(RunsOf({{1, 1}, {4, 5}}));
         }},
        {"store", [](zo_CFormulaCaseData& ioData) { ioData.SetValue(14, MakeInt(2)); }},
    };
}

} // namespace

TEST(Storage, AFormulaColumnMadeWhollyStaleMovesItsStatesAsOneMarkedCaseByCase) {
    // Every case made stale at once and one stored after, then each change of the cases: the states are those
    // of a column whose cases were each marked stale.
    const std::vector<SFormulaChange> changes = CaseChanges();
    for (const SFormulaChange& change : changes) {
        SCOPED_TRACE(change.mName);
        zo_CFormulaCaseData wholly;
        zo_CFormulaCaseData eachMarked;
        for (zo_CFormulaCaseData* data : {&wholly, &eachMarked}) {
            // Each case gets a value first, so what follows turns current cases stale and not
            // cases that were stale from the start.
            data->InsertCases(0, 20);
            for (int32_t i = 0; i < 20; ++i)
                data->SetValue(i, MakeInt(i));
        }
        // One column is marked by a single call for the whole, the other through a range that
        // covers it. The two may keep this differently inside but must answer alike.
        wholly.InvalidateAllCases();
        eachMarked.InvalidateCases(0, 20);
        for (zo_CFormulaCaseData* data : {&wholly, &eachMarked}) {
            // Case 5 becomes the one current case among stale ones, and the change then has to
            // carry it along. Inserting two cases at 3 moves it to 7, removing 2 to 4 moves it to
            // 2, and so does the rotation.
            data->SetValue(5, MakeInt(50));
            change.mApply(*data);
        }
        ASSERT_EQ(wholly.GetCaseCount(), eachMarked.GetCaseCount());
        for (int32_t i = 0; i < wholly.GetCaseCount(); ++i)
            EXPECT_EQ(wholly.IsStale(i), eachMarked.IsStale(i)) << i;
        EXPECT_TRUE(SameValues(ValuesOf(wholly), ValuesOf(eachMarked)));
    }
}

TEST(Storage, AFormulaColumnWhoseCasesHaveNoEntriesYetActsAsOneWithEntries) {
    // Cases inserted into a formula column without entries are only counted until something reads or stores
    // one; after each change the column answers as one whose entries were made at once: its count, stale
    // states, written bytes, values and numbers, then what its formula computes.
    std::vector<SFormulaChange> changes = CaseChanges();
    // Adds changes that matter for a column whose cases are just counted: emptying it, storing
    // into one case and removing that again, marking cases stale, and computing all or a single
    // one.
    changes.insert(changes.end(),
                   {
                       {"insert none", [](zo_CFormulaCaseData& ioData) { ioData.InsertCases(0, 0); }},
                       {"remove every case", [](zo_CFormulaCaseData& ioData) { ioData.RemoveCases(0, 20); }},
                       {"remove every case, insert again",
                        [](zo_CFormulaCaseData& ioData) {
                            // The count drops to nothing and grows again, so no entry or state of
                            // the twenty earlier cases may show up in the four new ones.
                            ioData.RemoveCases(0, 20);
                            ioData.InsertCases(0, 4);
                        }},
                       {"store, remove it",
                        [](zo_CFormulaCaseData& ioData) {
                            // The store makes entries for the column, and removing cases 10 to 19
                            // then takes away the one stored text with its neighbours.
                            ioData.SetValue(14, MakeText("t"));
                            ioData.RemoveCases(10, 10);
                        }},
                       {"invalidate", [](zo_CFormulaCaseData& ioData) { ioData.InvalidateCases(2, 5); }},
                       {"invalidate all", [](zo_CFormulaCaseData& ioData) { ioData.InvalidateAllCases(); }},
                       {"compute all",
                        [](zo_CFormulaCaseData& ioData) {
                            ioData.SetFormula(std::make_unique<CTestFormula>(
                                "x", [](zo_CAttributeValue& v, int32_t i) { v.SetInteger(i * 3); }));
                            // Prepares the whole column in one call, with formula index and case
                            // index running together from 0.
                            ioData.PrepareCases(0, 0, ioData.GetCaseCount());
                        }},
                       {"read numbers",
                        [](zo_CFormulaCaseData& ioData) {
                            ioData.SetFormula(std::make_unique<CTestFormula>(
                                "x", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(i * 0.25); }));
                            // The call below writes one number for each case into this array, so
                            // it must have room for the full count before its address is passed.
                            std::vector<double> numbers(static_cast<size_t>(ioData.GetCaseCount()));
                            ioData.GetPreparedDoubles(0, 0, ioData.GetCaseCount(), numbers.data());
                            for (size_t i = 0; i < numbers.size(); ++i)
                                EXPECT_EQ(numbers[i], static_cast<double>(i) * 0.25) << i;
                        }},
                       {"compute one",
                        [](zo_CFormulaCaseData& ioData) {
                            ioData.SetFormula(std::make_unique<CTestFormula>(
                                "x", [](zo_CAttributeValue& v, int32_t i) { v.SetInteger(i * 3); }));
                            // Computes a single case in the middle. Its neighbours must still
                            // answer as stale, even though they may get entries along with it.
                            ioData.PrepareCase(6, 6);
                        }},
                   });
    for (const SFormulaChange& change : changes) {
        SCOPED_TRACE(change.mName);
        zo_CFormulaCaseData unmade;
        zo_CFormulaCaseData made;
        // Both columns start as mere counts. The read that follows gives one of them its entries,
        // and that is the whole difference between them.
        unmade.InsertCases(0, 20);
        made.InsertCases(0, 20);
        // A read makes the entries.
        EXPECT_TRUE(std::isnan(made.GetDouble(0)));
        change.mApply(unmade);
        change.mApply(made);
        ASSERT_EQ(unmade.GetCaseCount(), made.GetCaseCount());
        // The order of the checks matters. Stale states and written bytes are compared before any
        // value, because reading values makes the missing entries and would leave two columns of
        // the same sort to compare.
        for (int32_t i = 0; i < made.GetCaseCount(); ++i)
            EXPECT_EQ(unmade.IsStale(i), made.IsStale(i)) << i;
        {
            // Under this number computed values are written along with the formula, so the bytes
            // would show a difference in the values too.
            const zo_CStorageNumberScope scope(2);
            EXPECT_EQ(CaptureBytes([&](auto& s) { unmade.Write(s); }),
                      CaptureBytes([&](auto& s) { made.Write(s); }));
        }
        EXPECT_TRUE(SameValues(ValuesOf(unmade), ValuesOf(made)));
        for (int32_t i = 0; i < made.GetCaseCount(); ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(unmade.GetDouble(i)),
                      std::bit_cast<uint64_t>(made.GetDouble(i)))
                << i;
        // A new formula over the whole column shows that the two also behave alike afterwards,
        // when entries are filled by computing.
        for (zo_CFormulaCaseData* data : {&unmade, &made}) {
            data->SetFormula(std::make_unique<CTestFormula>(
                "y", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(i + 0.5); }));
            data->PrepareCases(0, 0, data->GetCaseCount());
        }
        EXPECT_TRUE(SameValues(ValuesOf(unmade), ValuesOf(made)));
    }
    // A copy of a column with entries has none until read, and reads as stale empty cases.
    zo_CFormulaCaseData source;
    // The source has entries and a stored 5, yet the copy must show neither: it takes over the
    // count, and each of its cases is stale and empty.
    source.InsertCases(0, 3);
    source.SetValue(1, MakeInt(5));
    const zo_CFormulaCaseData copy(source);
    ASSERT_EQ(copy.GetCaseCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(copy.IsStale(i));
        EXPECT_TRUE(copy.IsEmpty(i));
    }
}

TEST(Storage, GenericColumnStreamsAlikeThroughAWindowAndValueByValue) {
    // The window of a memory sink lets a packed column put and take its entries in place; the bytes and the
    // values read must be those of the value-by-value path (a deque sink), in both byte orders, including
    // columns whose packed entries stop at a value the packed arrays cannot hold.
    const std::vector<std::vector<zo_CAttributeValue>> columns = {
        {},
        {zo_CAttributeValue(), zo_CAttributeValue()},
        {MakeInt(1), zo_CAttributeValue(), MakeInt(-5), MakeInt(INT32_MAX)},
        {zo_CAttributeValue(), MakeDouble(0.5), MakeDouble(-INFINITY), MakeDouble(std::nan("7"))},
        {MakeInt(3), MakeDouble(2.5), zo_CAttributeValue(), MakeInt(-7)},
        {zo_CAttributeValue(), MakeDouble(2.5), MakeInt(3), MakeDouble(4.0)},
        {MakeInt(3), MakeInt(INT32_MIN), MakeDouble(1.5)},
        {MakeDouble(1.5), MakeDouble(zo_CAttributeValue::kMissingDouble), MakeInt(2)},
        {MakeInt(3), MakeDouble(2.5), MakeText("x"), MakeInt(4)},
        // Runs of one kind broken by empty entries and by entries of the other kind.
        {MakeDouble(1.5), MakeDouble(2.5), MakeDouble(-0.0), MakeDouble(3.5), zo_CAttributeValue(),
         MakeDouble(4.5), MakeDouble(5.5), MakeInt(6), MakeDouble(7.5), MakeDouble(8.5)},
        {MakeInt(1), MakeInt(2), MakeInt(3), zo_CAttributeValue(), MakeInt(4), MakeInt(5), MakeDouble(0.5),
         MakeDouble(0.75), MakeInt(6), MakeInt(7), MakeInt(INT32_MIN), MakeInt(8)},
    };
    // The value lists mix short runs of one kind, gaps, a NaN with a payload, a negative zero and
    // the numbers whose bits mark a missing entry. A path that copies runs at once has to stop and
    // go on at each of these in either byte order.
    for (const bool swap : {false, true}) {
        for (size_t c = 0; c < columns.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "column " << c << (swap ? " swapped" : ""));
            const std::vector<zo_CAttributeValue>& values = columns[c];
            const auto n = static_cast<int32_t>(values.size());
            auto data = Make(zan_FourCC("GnCA"));
            auto reference = Make(zan_FourCC("GnCA"));
            data->InsertCases(0, n);
            // One case more than needed takes a text and is removed again. That brings the column
            // to whole values even when the list is empty and there would be no case to store the
            // text in.
            reference->InsertCases(0, n + 1);
            reference->SetValue(n, MakeText("x")); // whole values from here on
            reference->RemoveCases(n, 1);
            for (int32_t i = 0; i < n; ++i) {
                data->SetValue(i, values[static_cast<size_t>(i)]);
                reference->SetValue(i, values[static_cast<size_t>(i)]);
            }
            const Bytes expected = CaptureBytes([&](auto& s) { reference->Write(s); }, swap);

            // The buffer is 16 bytes longer than the record, so a column that wrote too much would
            // show it in the length and not fail for lack of room.
            Bytes buffer(expected.size() + 16);
            zan_CMemorySink out(buffer.data(), static_cast<int32_t>(buffer.size()), 0);
            zan_CWriteStream writer(out, swap);
            data->Write(writer);
            ASSERT_EQ(out.GetLength(), static_cast<int32_t>(expected.size()));
            EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + out.GetLength()), expected);

            // The same bytes are read twice, through the memory window and by way of ReadBytes.
            // The first reader must end exactly at the end of the record.
            zan_CMemorySink in(expected.data(), static_cast<int32_t>(expected.size()));
            zan_CReadStream reader(in, swap);
            auto windowed = Make(zan_FourCC("GnCA"));
            windowed->Read(reader);
            EXPECT_EQ(in.GetPosition(), in.GetLength());
            auto oneByOne = Make(zan_FourCC("GnCA"));
            ReadBytes(
                expected, [&](auto& s) { oneByOne->Read(s); }, swap);
            EXPECT_TRUE(SameValues(ValuesOf(*windowed), values));
            EXPECT_TRUE(SameValues(ValuesOf(*oneByOne), values));
            // The two ways of reading must also choose the same inside form. Otherwise a column's
            // speed and memory would depend on where its bytes came from.
            EXPECT_EQ(windowed->GetPackedDoubles() == nullptr, oneByOne->GetPackedDoubles() == nullptr);
            EXPECT_EQ(windowed->GetStreamedSize(), static_cast<int32_t>(expected.size()));
            // Writing the column just read must give the original bytes again, which shows that no
            // kind or bit was lost inside.
            EXPECT_EQ(CaptureBytes([&](auto& s) { windowed->Write(s); }, swap), expected);

            if (n > 0) {
                // A record cut short anywhere in its last entry is a format error, not a short column.
                const Bytes cut(expected.begin(), expected.end() - 1);
                // The record lacks its final byte while its count stays the same. An empty list is
                // left out of this check because it has no last entry to cut.
                zan_CMemorySink shortIn(cut.data(), static_cast<int32_t>(cut.size()));
                zan_CReadStream shortReader(shortIn, swap);
                auto back = Make(zan_FourCC("GnCA"));
                EXPECT_THROW(back->Read(shortReader), zan_XFormatError);
            }
        }
    }
}

namespace {

/// The starting columns for the block tests: every stored kind filled, generic columns in each inside form,
/// and a fresh generic column.
std::vector<std::unique_ptr<zo_CHomoCaseData>> BlockTestColumns() {
    // Each column has four cases, and the block tests address cases 0 to 3 on the strength of
    // that. A column added here needs as many.
    std::vector<std::unique_ptr<zo_CHomoCaseData>> columns;
    for (uint32_t tag : kStoredKinds) {
        columns.push_back(Make(tag));
        Fill(*columns.back());
    }
    // Cases 0 and 2 are filled and 1 and 3 left empty, so a block that starts at 1 meets gaps as
    // well as values.
    for (const zo_CAttributeValue& value : {MakeInt(5), MakeDouble(0.25), MakeText("t")}) {
        columns.push_back(Make(zan_FourCC("GnCA")));
        columns.back()->InsertCases(0, 4);
        columns.back()->SetValue(0, value);
        columns.back()->SetValue(2, value);
    }
    // Nothing is stored in this one, so it is still free to take whichever form the first store
    // asks for.
    columns.push_back(Make(zan_FourCC("GnCA")));
    columns.back()->InsertCases(0, 4);
    return columns;
}

/// Same values, same packedness and the same kind of content.
void ExpectSameColumns(const zo_MCaseAttributeAPI& iBlock, const zo_MCaseAttributeAPI& iReference) {
    // Equal values are not enough. A block operation must also leave the column packed or not, as
    // the single stores would, since other code chooses its path by these answers.
    EXPECT_TRUE(SameValues(ValuesOf(iBlock), ValuesOf(iReference)));
    EXPECT_EQ(iBlock.HoldsOnlyNumbers(), iReference.HoldsOnlyNumbers());
    EXPECT_EQ(iBlock.GetPackedDoubles() != nullptr, iReference.GetPackedDoubles() != nullptr);
}

} // namespace

TEST(Storage, BlockStoresMatchStoresCaseByCase) {
    // The third number is the double that marks a missing entry. Stored in a block it must end up
    // just as SetDouble leaves it.
    const double numbers[] = {1.5, 2, zo_CAttributeValue::kMissingDouble, -3};
    for (const auto& column : BlockTestColumns()) {
        const std::string kind = TagName(column->GetArchiveID());
        for (const zo_CAttributeValue& value :
             {MakeInt(5), MakeDouble(0.25), MakeText("t"), zo_CAttributeValue()}) {
            SCOPED_TRACE(kind + " fill");
            auto block = column->Clone();
            auto reference = column->Clone();
            // Fills three cases from 1 on, so case 0 must stay as it was. Some kinds cannot hold
            // some of these values; whatever SetValue makes of that, the block must do too.
            block->FillValue(1, 3, value);
            for (int32_t i = 1; i < 4; ++i)
                reference->SetValue(i, value);
            ExpectSameColumns(*block, *reference);
        }
        {
            SCOPED_TRACE(kind + " doubles");
            auto block = column->Clone();
            auto reference = column->Clone();
            // All four cases are overwritten from the array, the whole numbers 2 and -3 among
            // them. In the generic kind these must arrive as SetDouble stores them.
            block->SetDoubles(0, 4, numbers);
            for (int32_t i = 0; i < 4; ++i)
                reference->SetDouble(i, numbers[i]);
            ExpectSameColumns(*block, *reference);
        }
    }
}

TEST(Storage, FillingANumberOrATextMatchesFillingItsValue) {
    // A storage fills the number or text itself only where it holds it unchanged; a column, which turns
    // generic first where it must, ends as a fill of the value leaves it.
    const double numbers[] = {7, 0.25, -3e9, 1e300, zo_CAttributeValue::kMissingDouble, 40000};
    // The numbers separate the kinds: 7 fits each of them, 0.25 needs a floating kind, 40000 is
    // too large for 16 bits, -3e9 for 32 bits, and 1e300 for a float.
    for (const auto& column : BlockTestColumns()) {
        const std::string kind = TagName(column->GetArchiveID());
        for (const double number : numbers) {
            SCOPED_TRACE(kind + " " + std::to_string(number));
            zo_CAttributeValue value;
            value.SetDouble(number);
            auto block = column->Clone();
            auto reference = column->Clone();
            // An answer of false means the storage took nothing. The reference then stays as it
            // was too, and the comparison below checks that the refusal changed no case.
            if (block->FillHeldDouble(1, 3, number)) {
                EXPECT_TRUE(reference->CanHoldValue(value));
                reference->FillValue(1, 3, value);
            }
            ExpectSameColumns(*block, *reference);
            EXPECT_EQ(block->GetArchiveID(), reference->GetArchiveID());
        }
    }
    // Columns of doubles, of text and of nothing yet, each filled over part of its cases.
    for (const zo_CAttributeValue& first : {MakeDouble(1.5), MakeText("t"), zo_CAttributeValue()}) {
        for (const double number : numbers) {
            SCOPED_TRACE(std::to_string(number));
            zo_CAttributeValue value;
            value.SetDouble(number);
            // An attribute can replace its storage by another kind, which a bare storage cannot.
            // Its fill therefore always succeeds, and the resulting kind is compared along with
            // the values.
            zo_CHomoCaseAttribute block(nullptr, 0);
            zo_CHomoCaseAttribute reference(nullptr, 0);
            for (zo_CHomoCaseAttribute* attribute : {&block, &reference}) {
                attribute->InsertCases(0, 4);
                // The first case fixes the form the column starts in and lies outside the filled
                // cases 1 to 3, so it must survive any change of storage.
                attribute->SetValue(0, first);
            }
            block.FillDouble(1, 3, number);
            reference.FillValue(1, 3, value);
            ExpectSameColumns(block, reference);
            EXPECT_EQ(block.GetCaseData().GetArchiveID(), reference.GetCaseData().GetArchiveID());
        }
    }
    // Texts held inline, on the heap, and the empty text, which is the empty value.
    for (const auto& column : BlockTestColumns()) {
        for (const char* text : {"a case", "a longer caption", ""}) {
            SCOPED_TRACE(TagName(column->GetArchiveID()) + " '" + text + "'");
            zo_CAttributeValue value;
            value.SetText(zan_CString(text));
            auto block = column->Clone();
            auto reference = column->Clone();
            // As with numbers, a refused text must leave the column unchanged, and an accepted one
            // must give what filling the value gives.
            if (block->FillHeldText(1, 3, zan_CString(text))) {
                EXPECT_TRUE(reference->CanHoldValue(value));
                reference->FillValue(1, 3, value);
            }
            ExpectSameColumns(*block, *reference);
        }
    }
    for (const char* text : {"a case", "a longer caption", ""}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        zo_CAttributeValue value;
        value.SetText(zan_CString(text));
        zo_CHomoCaseAttribute filled(nullptr, 0);
        zo_CHomoCaseAttribute byValue(nullptr, 0);
        // Both columns begin with a text in case 0. Filling texts can keep that storage, while the
        // empty text may call for another, and both ways must decide alike.
        for (zo_CHomoCaseAttribute* attribute : {&filled, &byValue}) {
            attribute->InsertCases(0, 4);
            attribute->SetValue(0, MakeText("t"));
        }
        filled.FillText(1, 3, zan_CString(text));
        byValue.FillValue(1, 3, value);
        ExpectSameColumns(filled, byValue);
        EXPECT_EQ(filled.GetCaseData().GetArchiveID(), byValue.GetCaseData().GetArchiveID());
    }
}

TEST(Storage, CopyingEntriesMatchesCopyingValueByValue) {
    // Sources: each starting column, a double column with a missing value, a generic column that turns
    // from numbers to values part way.
    std::vector<std::unique_ptr<zo_CHomoCaseData>> sources = BlockTestColumns();
    // This column has a number in each case, so it can be copied at once. The "RelC" column from
    // the shared list has a gap and covers the other side.
    sources.push_back(Make(zan_FourCC("RelC")));
    sources.back()->InsertCases(0, 4);
    for (int32_t i = 0; i < 4; ++i)
        sources.back()->SetDouble(i, i + 0.5);
    // An integer, a double, a text and a case left empty. The two sources added here must stay the
    // last two, since the end of the test picks them by position.
    sources.push_back(Make(zan_FourCC("GnCA")));
    sources.back()->InsertCases(0, 4);
    sources.back()->SetValue(0, MakeInt(1));
    sources.back()->SetValue(1, MakeDouble(2.5));
    sources.back()->SetValue(2, MakeText("x"));
    for (const auto& source : sources) {
        // Targets: empty generic columns in each packed form, and a generic column holding a value.
        std::vector<std::unique_ptr<zo_CHomoCaseData>> targets;
        // Storing a number in the last case and emptying it again leaves the column without values
        // but already in integer or double form. The copy then has to deal with a form that has
        // nothing in it.
        for (const zo_CAttributeValue& seed : {MakeInt(1), MakeDouble(1.5)}) {
            targets.push_back(Make(zan_FourCC("GnCA")));
            targets.back()->InsertCases(0, 6);
            targets.back()->SetValue(5, seed);
            targets.back()->SetEmpty(5);
        }
        targets.push_back(Make(zan_FourCC("GnCA")));
        targets.back()->InsertCases(0, 6);
        targets.back()->SetValue(5, MakeInt(9));
        for (const auto& target : targets) {
            SCOPED_TRACE(TagName(source->GetArchiveID()) + " into a generic column");
            auto block = target->Clone();
            auto reference = target->Clone();
            // A refusal is allowed here, as the pairs include some that have no plain copy. Just
            // an accepted copy is compared, so this loop alone would not notice a column that
            // refuses everything; the checks after it do.
            if (!block->CopyEntriesFrom(*source, 0, 1, 4))
                continue;
            zo_CAttributeValue value;
            // Source cases 0 to 3 go to places 1 to 4, so the cases before and after the block
            // must keep their content.
            for (int32_t k = 0; k < 4; ++k) {
                source->GetValue(k, value);
                reference->SetValue(1 + k, value);
            }
            ExpectSameColumns(*block, *reference);
        }
    }
    // Full numbers and whole values land in a fresh generic column at once.
    for (size_t s : {sources.size() - 2, sources.size() - 1}) {
        // These two copies must be accepted. A fresh column has no form of its own yet, so it can
        // take over full doubles or whole values directly.
        auto fresh = Make(zan_FourCC("GnCA"));
        fresh->InsertCases(0, 4);
        EXPECT_TRUE(fresh->CopyEntriesFrom(*sources[s], 0, 0, 4));
    }
    // A copy the column cannot make as a plain copy changes nothing.
    auto doubles = Make(zan_FourCC("RelC"));
    // Case 1 is left missing, and that is what makes the first copy below fail. The whole copy is
    // refused, so not even the 1 in case 0 may appear in the target.
    doubles->InsertCases(0, 2);
    doubles->SetDouble(0, 1);
    auto generic = Make(zan_FourCC("GnCA"));
    generic->InsertCases(0, 2);
    EXPECT_FALSE(generic->CopyEntriesFrom(*doubles, 0, 0, 2));
    EXPECT_TRUE(ValuesOf(*generic)[0].IsEmpty());
    // Two cases from index 1 would reach past the source's end, so this is refused for its range.
    EXPECT_FALSE(generic->CopyEntriesFrom(*doubles, 1, 0, 2));
}

TEST(Storage, PackedColumnsCopyEntriesOfTheirOwnKind) {
    // Every packed kind copies a full run of its own kind's entries, constant or dense, into a constant or
    // dense column, as value-by-value stores would; a run with a missing entry, or another kind, is refused.
    for (uint32_t tag : {zan_FourCC("IntC"), zan_FourCC("ShtC"), zan_FourCC("RelC"), zan_FourCC("FltC")}) {
        SCOPED_TRACE(TagName(tag));
        // Dense here means a different number in each case, 3 down to -1. The other column has 7
        // in each case, which a storage may keep as one number. The copy is tried between all four
        // pairings of the two.
        auto dense = Make(tag);
        dense->InsertCases(0, 5);
        for (int32_t i = 0; i < 5; ++i)
            dense->SetDouble(i, 3 - i);
        auto constant = Make(tag);
        constant->InsertCases(0, 5);
        constant->FillValue(0, 5, MakeInt(7));
        for (const auto* source : {dense.get(), constant.get()})
            for (const auto* seed : {dense.get(), constant.get()}) {
                auto block = seed->Clone();
                auto reference = seed->Clone();
                // Source cases 1 to 3 land on 2 to 4. From the dense column onto itself this gives
                // 3, 2, 2, 1, 0. A constant column must first be spread out when it receives other
                // numbers.
                ASSERT_TRUE(block->CopyEntriesFrom(*source, 1, 2, 3));
                zo_CAttributeValue value;
                for (int32_t k = 0; k < 3; ++k) {
                    source->GetValue(1 + k, value);
                    reference->SetValue(2 + k, value);
                }
                ExpectSameColumns(*block, *reference);
                EXPECT_EQ(block->GetArchiveID(), tag);
            }
        // Spans copy in one call as one by one; a span with a missing entry leaves every span uncopied.
        const zo_CHomoCaseData::SEntrySpan spans[] = {{0, 4, 1}, {3, 0, 2}};
        // Each span gives the source's first case, the first place here and a count. Dense case 0
        // goes to place 4 and cases 3 and 4 go to 0 and 1, so the sevens become 0, -1, 7, 7, 3.
        auto block = constant->Clone();
        auto reference = constant->Clone();
        ASSERT_TRUE(block->CopyEntrySpansFrom(*dense, spans, 2));
        for (const auto& span : spans)
            ASSERT_TRUE(reference->CopyEntriesFrom(*dense, span.mOtherFirst, span.mFirst, span.mCount));
        ExpectSameColumns(*block, *reference);
        // The gap is in the second span. The first one could be copied by itself, so the unchanged
        // target shows that the spans are checked before any of them is written.
        auto gap = dense->Clone();
        gap->SetEmpty(3);
        auto target = constant->Clone();
        EXPECT_FALSE(target->CopyEntrySpansFrom(*gap, spans, 2));
        EXPECT_FALSE(target->CopyEntriesFrom(*gap, 1, 0, 3));
        EXPECT_TRUE(SameValues(ValuesOf(*target), ValuesOf(*constant)));
        EXPECT_FALSE(target->CopyEntriesFrom(*dense, 3, 0, 3)); // past the source's end
        // Another kind is refused even though it holds nothing but ones, which each of these kinds
        // could take. The copy moves entries as they are and does not convert.
        auto foreign = Make(tag == zan_FourCC("RelC") ? zan_FourCC("FltC") : zan_FourCC("RelC"));
        foreign->InsertCases(0, 5);
        foreign->FillValue(0, 5, MakeInt(1));
        EXPECT_FALSE(target->CopyEntriesFrom(*foreign, 0, 0, 2));
    }
}

TEST(Storage, PackedColumnsPutBackACopyAtOnceUnlessAnEntryIsMissing) {
    // A copy of 1,500 entries, its missing entry first, in the middle or last (or none, with infinities in
    // the floating kinds), put back at every other place of a column: in one pass only without one.
    for (uint32_t tag : {zan_FourCC("IntC"), zan_FourCC("ShtC"), zan_FourCC("RelC"), zan_FourCC("FltC")}) {
        const bool floating = tag == zan_FourCC("RelC") || tag == zan_FourCC("FltC");
        // The value -1 stands for no missing entry. The others put it first, inside and last,
        // where a scan that works in blocks could overlook it.
        for (const int32_t missing : {-1, 0, 700, 1499}) {
            SCOPED_TRACE(TagName(tag) + " missing at " + std::to_string(missing));
            auto copy = Make(tag);
            copy->InsertCases(0, 1500);
            // The remainder keeps the numbers below 1000, so even the 16-bit kind holds them all.
            for (int32_t i = 0; i < 1500; ++i)
                copy->SetDouble(i, i % 1000);
            if (missing >= 0)
                copy->SetEmpty(missing);
            else if (floating)
                for (const int32_t i : {100, 1200})
                    copy->SetDouble(i, i == 100 ? INFINITY : -INFINITY);
            // A column of sevens might be kept as one number. The 8 in front makes sure that the
            // insertion has different entries to move.
            auto column = Make(tag);
            column->InsertCases(0, 1500);
            column->FillValue(0, 1500, MakeInt(7));
            column->SetDouble(0, 8);
            // The odd places from 1 to 2999, 1500 in all, one for each entry of the copy. Each run
            // is a single case, which is the hardest pattern for an insertion that works run by
            // run.
            zan_CRunSet places;
            for (int32_t i = 1; i < 3000; i += 2)
                places.Add(i);
            const std::vector<zo_CAttributeValue> before = ValuesOf(*column);
            // The answer must be true exactly when no entry is missing. The comparison after it
            // applies to the accepted case alone.
            ASSERT_EQ(column->InsertEntrySetFrom(*copy, places), missing < 0);
            if (missing >= 0)
                continue;
            const std::vector<zo_CAttributeValue> after = ValuesOf(*column);
            const std::vector<zo_CAttributeValue> copied = ValuesOf(*copy);
            ASSERT_EQ(after.size(), 3000u);
            // Mismatches are counted and checked once, so a fault does not print thousands of
            // failures. Place 5 must hold copied entry 2 and place 4 the old entry 2.
            int32_t wrong = 0;
            for (size_t i = 0; i < after.size(); ++i)
                wrong += !after[i].IsSameAs(i % 2 == 1 ? copied[i / 2] : before[i / 2]);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(Storage, GenericColumnsCopySpansOfTheirOwnForm) {
    // Integers, doubles, numbers of both kinds and whole values: spans copied in one call land as each
    // span's own copy; a column in another form is refused and left as it was.
    const std::vector<std::vector<zo_CAttributeValue>> forms = {
        {MakeInt(1), MakeInt(2), zo_CAttributeValue(), MakeInt(4)},
        {MakeDouble(0.5), zo_CAttributeValue(), MakeDouble(2.5), MakeDouble(3.5)},
        {MakeInt(1), MakeDouble(1.5), zo_CAttributeValue(), MakeInt(3)},
        {MakeText("a"), MakeInt(2), zo_CAttributeValue(), MakeText("d")}};
    // Stores the values one at a time, so the column reaches its inside form by the usual way.
    // Each list but the mixed one begins with the kind that decides its form.
    auto column = [](const std::vector<zo_CAttributeValue>& iValues) {
        auto made = Make(zan_FourCC("GnCA"));
        made->InsertCases(0, static_cast<int32_t>(iValues.size()));
        for (size_t i = 0; i < iValues.size(); ++i)
            made->SetValue(static_cast<int32_t>(i), iValues[i]);
        return made;
    };
    // Source case 0 goes to place 3 and cases 1 to 3 go to 0 to 2, which covers the whole column.
    // From 1, 2, a gap, 4 this makes 2, a gap, 4, 1. Unlike in the packed number kinds, a gap is
    // copied along and is no reason to refuse.
    const zo_CHomoCaseData::SEntrySpan spans[] = {{0, 3, 1}, {1, 0, 3}};
    for (size_t f = 0; f < forms.size(); ++f) {
        SCOPED_TRACE(f);
        auto source = column(forms[f]);
        auto block = column(forms[f]);
        // Makes the target differ from the source beforehand without leaving its form, so a copy
        // that did nothing could not pass for a whole one.
        block->SetValue(0, forms[f][3]);
        auto reference = block->Clone();
        ASSERT_TRUE(block->CopyEntrySpansFrom(*source, spans, 2));
        for (const auto& span : spans)
            ASSERT_TRUE(reference->CopyEntriesFrom(*source, span.mOtherFirst, span.mFirst, span.mCount));
        ExpectSameColumns(*block, *reference);
        // The next list in turn, the first after the last, gives a column in a different form. It
        // must refuse both spans and keep its values.
        auto other = column(forms[(f + 1) % forms.size()]);
        const std::vector<zo_CAttributeValue> before = ValuesOf(*other);
        EXPECT_FALSE(other->CopyEntrySpansFrom(*source, spans, 2));
        EXPECT_TRUE(SameValues(ValuesOf(*other), before));
    }
}

TEST(Storage, ColumnValueStoresMatchTheWholeValueForm) {
    // Stores through a column's SetValue against a generic storage already holding whole values: same
    // values and stream bytes, and the inside form each sequence calls for. Each column starts empty and
    // generic by another way (fresh, read back, a copy of a column turned generic).
    struct SStore {
        int32_t mCase;
        zo_CAttributeValue mValue;
    };
    // The three forms are told apart from outside by two questions: integers hold only numbers but
    // have no packed doubles, packed doubles have both, and whole values have neither.
    enum class EForm { kIntegers, kPackedDoubles, kValues };
    zo_CAttributeValue extra = MakeInt(4);
    // A packed array has no room for an extra word, so storing this value must turn the column to
    // whole values although it is an integer.
    extra.SetExtra(3);
    // One row is a name, the stores in their order and the form the column must end in. Order
    // matters: a column emptied again may change form freely, while an integer that is still there
    // must be kept beside a new double.
    const struct {
        const char* mName;
        std::vector<SStore> mStores;
        EForm mForm;
    } kCases[] = {
        {"integers", {{0, MakeInt(1)}, {1, MakeInt(-5)}, {3, MakeInt(7)}, {1, MakeInt(2)}}, EForm::kIntegers},
        {"doubles",
         {{0, MakeDouble(0.5)}, {1, MakeDouble(INFINITY)}, {3, MakeDouble(-0.0)}, {0, MakeDouble(NAN)}},
         EForm::kPackedDoubles},
        {"integers then doubles",
         {{0, MakeInt(3)}, {1, MakeDouble(2.5)}, {2, MakeInt(0)}},
         EForm::kPackedDoubles},
        {"doubles then integers",
         {{0, MakeDouble(2.5)}, {1, MakeInt(3)}, {1, MakeDouble(4.0)}},
         EForm::kPackedDoubles},
        {"an integer emptied, then a double",
         {{0, MakeInt(5)}, {0, zo_CAttributeValue()}, {1, MakeDouble(0.5)}},
         EForm::kPackedDoubles},
        {"a double emptied, then an integer",
         {{2, MakeDouble(0.5)}, {2, zo_CAttributeValue()}, {1, MakeInt(8)}},
         EForm::kIntegers},
        {"the empty integer", {{0, MakeInt(1)}, {1, MakeInt(INT32_MIN)}}, EForm::kValues},
        {"the empty double",
         {{0, MakeDouble(1)}, {1, MakeDouble(zo_CAttributeValue::kMissingDouble)}},
         EForm::kValues},
        {"the empty integer among numbers",
         {{0, MakeInt(1)}, {1, MakeDouble(1.5)}, {2, MakeInt(INT32_MIN)}},
         EForm::kValues},
        {"an extra word", {{0, MakeInt(1)}, {1, extra}}, EForm::kValues},
        {"a text",
         {{0, MakeInt(1)}, {1, MakeDouble(2)}, {2, MakeText("x")}, {3, MakeInt(4)}},
         EForm::kValues},
    };
    constexpr int32_t kCount = 4;
    for (const auto& row : kCases) {
        // Storing a text and emptying it leaves four empty cases in whole-value form. The model is
        // therefore never packed, whatever the row stores in it.
        auto reference = Make(zan_FourCC("GnCA"));
        reference->InsertCases(0, kCount);
        reference->SetValue(0, MakeText("w"));
        reference->SetEmpty(0);
        for (const SStore& store : row.mStores)
            reference->SetValue(store.mCase, store.mValue);

        std::vector<std::unique_ptr<zo_CHomoCaseAttribute>> columns;
        columns.push_back(std::make_unique<zo_CHomoCaseAttribute>(nullptr, 0));
        columns.push_back(std::make_unique<zo_CHomoCaseAttribute>(nullptr, 0));
        // An attribute without cases is written and read into the second column, which must then
        // accept its first values as freely as a new one.
        const Bytes level = CaptureBytes([&](auto& s) { columns.front()->WriteLevel(s); });
        ReadBytes(level, [&](auto& s) { columns.back()->ReadLevel(s); });
        // Starts as a text column, which cannot hold the empty value, so storing one makes the
        // attribute turn generic. What is tested is the copy made from it afterwards.
        zo_CHomoCaseAttribute text(nullptr, zo_CHomoCaseAttribute::SStringTag{}, 0);
        text.InsertCases(0, kCount);
        text.SetValue(0, zo_CAttributeValue()); // turns the column generic
        columns.push_back(std::make_unique<zo_CHomoCaseAttribute>(text));
        for (size_t c = 0; c < columns.size(); ++c) {
            SCOPED_TRACE(std::string(row.mName) + ", start " + std::to_string(c));
            zo_CHomoCaseAttribute& column = *columns[c];
            // The first two columns have no cases yet, while the copied one already has its four.
            if (column.GetCaseCount() == 0)
                column.InsertCases(0, kCount);
            for (const SStore& store : row.mStores)
                column.SetValue(store.mCase, store.mValue);
            const zo_CHomoCaseData& data = column.GetCaseData();
            // The stores must not have replaced the generic storage by another kind. The checks
            // after this are about its inside form, which another kind would not have.
            ASSERT_EQ(data.GetArchiveID(), zan_FourCC("GnCA"));
            EXPECT_TRUE(SameValues(ValuesOf(column), ValuesOf(*reference)));
            EXPECT_EQ(CaptureBytes([&](auto& s) { data.Write(s); }),
                      CaptureBytes([&](auto& s) { reference->Write(s); }));
            EXPECT_EQ(data.HoldsOnlyNumbers(), row.mForm != EForm::kValues);
            EXPECT_EQ(data.GetPackedDoubles() != nullptr, row.mForm == EForm::kPackedDoubles);
            if (const double* packed = data.GetPackedDoubles()) {
                // A packed number must have the same bits as the number the model answers, for the
                // empty cases too, since code that reads the packed array directly sees these
                // bits.
                for (int32_t i = 0; i < kCount; ++i)
                    EXPECT_EQ(std::bit_cast<uint64_t>(packed[i]),
                              std::bit_cast<uint64_t>(reference->GetDouble(i)));
            }
        }
    }

    // Doubles through a column's SetDouble and in one SetDoubles, after a seed value in each inside form.
    const std::vector<std::vector<double>> numberRuns = {{0.5, INFINITY, NAN, -0.0, 3},
                                                         {0.5, zo_CAttributeValue::kMissingDouble, 2}};
    for (const auto& numbers : numberRuns) {
        // The length also tells the two runs apart further down. The run of five holds numbers
        // that can be packed, NaN and infinity among them; the run of three contains the missing
        // double, which cannot be packed as a value.
        const auto n = static_cast<int32_t>(numbers.size());
        for (const zo_CAttributeValue& seed :
             {zo_CAttributeValue(), MakeInt(2), MakeDouble(1.5), MakeText("t")}) {
            SCOPED_TRACE(std::to_string(n) + " doubles after seed of flags " +
                         std::to_string(seed.GetFlagWord()));
            auto reference = Make(zan_FourCC("GnCA"));
            reference->InsertCases(0, n + 1);
            // The text turns the model to whole values, and the seed then replaces it, so the
            // model and the tested columns begin with the same content in case 0.
            reference->SetValue(0, MakeText("w"));
            reference->SetValue(0, seed);
            zo_CHomoCaseAttribute one(nullptr, 0);
            zo_CHomoCaseAttribute block(nullptr, 0);
            for (auto* column : {&one, &block}) {
                column->InsertCases(0, n + 1);
                column->SetValue(0, seed);
            }
            // The numbers go to the cases from 1 on and leave the seed in case 0. One column takes
            // them singly, the other takes the whole run in the single call after the loop.
            for (int32_t k = 0; k < n; ++k) {
                reference->SetDouble(k + 1, numbers[static_cast<size_t>(k)]);
                one.SetDouble(k + 1, numbers[static_cast<size_t>(k)]);
            }
            block.SetDoubles(1, n, numbers.data());
            for (const auto* column : {&one, &block}) {
                EXPECT_TRUE(SameValues(ValuesOf(*column), ValuesOf(*reference)));
                EXPECT_EQ(CaptureBytes([&](auto& s) { column->GetCaseData().Write(s); }),
                          CaptureBytes([&](auto& s) { reference->Write(s); }));
            }
            // After each was compared with the model, the two columns are compared with each
            // other, which adds their inside form to the check.
            ExpectSameColumns(block, one);
            // Plain numbers after a number or nothing stay packed doubles.
            EXPECT_EQ(one.GetPackedDoubles() != nullptr, n == 5 && !seed.IsString());
        }
    }
}

// A case appended after a large batch lands in room the batch left: the packed array stays where it is and
// keeps every value, in the generic and the double kinds alike.
TEST(Storage, ACaseAppendedAfterALargeBatchLeavesTheArrayInPlace) {
    constexpr int32_t kCount = 200'000;
    for (const uint32_t tag : {zan_FourCC("GnCA"), zan_FourCC("RelC")}) {
        auto data = Make(tag);
        data->InsertCases(0, kCount);
        for (int32_t i = 0; i < kCount; ++i)
            data->SetDouble(i, i * 0.25);
        // The address is noted once the batch is stored. A later append that moved the numbers to
        // a new array would change it.
        const double* before = data->GetPackedDoubles();
        ASSERT_NE(before, nullptr);
        // Three separate appends, each at the present end, storing -1, -2 and -3. None of them may
        // move the array.
        for (int32_t k = 0; k < 3; ++k) {
            data->InsertCases(kCount + k, 1);
            data->SetDouble(kCount + k, -1.0 - k);
        }
        EXPECT_EQ(data->GetPackedDoubles(), before);
        ASSERT_EQ(data->GetCaseCount(), kCount + 3);
        // Looks at each 997th case instead of all 200000, which still reaches across the whole
        // array and keeps the test short.
        for (int32_t i = 0; i < kCount; i += 997)
            ASSERT_EQ(data->GetDouble(i), i * 0.25);
        EXPECT_EQ(data->GetDouble(kCount + 2), -3.0);
    }
}

TEST(Storage, GenericColumnGivesBackTheArraysItLeaves) {
    constexpr int32_t kCount = 1000;
    auto ints = Make(zan_FourCC("GnCA"));
    ints->InsertCases(0, kCount);
    for (int32_t i = 0; i < kCount; ++i)
        ints->SetValue(i, MakeInt(i));
    // A reference to the same storage as ints, so the memory asked for through it follows each
    // change made below.
    auto& generic = static_cast<zo_CGenericCaseData&>(*ints);
    // Exactly 4 bytes for each integer are allowed. Room kept in reserve by the column would
    // already break this limit.
    EXPECT_LE(generic.GetMemoryBytes(), kCount * sizeof(int32_t));
    // The limit that follows is the size of the whole values alone, so the old integer array must
    // not be kept beside them.
    ints->SetValue(0, MakeText("x")); // widens: the integers go
    EXPECT_LE(generic.GetMemoryBytes(), kCount * sizeof(zo_CAttributeValue));

    auto emptyInts = Make(zan_FourCC("GnCA"));
    emptyInts->InsertCases(0, kCount);
    // Without a filled case there is nothing to carry over, so the column can drop its integer
    // form and keep just the doubles, at most 8000 bytes for the thousand cases.
    emptyInts->SetValue(3, MakeDouble(0.5)); // nothing filled: turns to doubles
    EXPECT_LE(static_cast<zo_CGenericCaseData&>(*emptyInts).GetMemoryBytes(), kCount * sizeof(double));

    auto small = Make(zan_FourCC("GnCA"));
    small->InsertCases(0, 2);
    small->SetValue(0, MakeInt(1));
    // The record of a two-case column is read into the one that holds a thousand whole values.
    // Reading replaces the content, and the large array must be released and not kept for later
    // use.
    const Bytes bytes = CaptureBytes([&](auto& s) { small->Write(s); });
    ReadBytes(bytes, [&](auto& s) { ints->Read(s); }); // the values go
    EXPECT_EQ(ints->GetCaseCount(), 2);
    EXPECT_LE(generic.GetMemoryBytes(), 2 * sizeof(zo_CAttributeValue));
}
