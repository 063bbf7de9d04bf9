// Tests of columns whose cases all hold one value: kept once, they must behave as dense columns do.
#include "app/data/attributes/zo_CCaseReadStamp.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/cases/zo_CHomoCaseDataArchiver.h"
#include "app/data/appearance/zo_CIconPtrHandler.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/cases/zo_CStringCaseData.h"
#include "app/data/cases/zo_LNumericCaseData.h"

#include "DataTestSupport.h"

#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Several operations below use case numbers such as 4 and 5 directly, so a smaller count would
// send them outside the column.
constexpr int32_t kCases = 6;

// Registration comes before the archiver is asked for a tag. The column handed back is filled by
// the callers, which insert their cases first and then give them values.
std::unique_ptr<zo_CHomoCaseData> Make(uint32_t iTag) {
    EnsureDataModelRegistered();
    return zo_CHomoCaseDataArchiver::Instance().Create(iTag);
}

/// Whether the column keeps one value for all its cases.
bool IsConstant(const zo_CHomoCaseData& iData) {
    // The kinds are tried one after another because each storage class answers the question
    // through its own method. A new kind that can keep one value needs a branch here.
    if (const auto* generic = dynamic_cast<const zo_CGenericCaseData*>(&iData))
        return generic->IsConstant();
    if (const auto* text = dynamic_cast<const zo_CStringCaseData*>(&iData))
        return text->IsConstant();
    if (const auto* doubles = dynamic_cast<const zo_LNumericCaseData<double>*>(&iData))
        return doubles->IsConstant();
    if (const auto* integers = dynamic_cast<const zo_LNumericCaseData<int32_t>*>(&iData))
        return integers->IsConstant();
    if (const auto* shorts = dynamic_cast<const zo_LNumericCaseData<int16_t>*>(&iData))
        return shorts->IsConstant();
    if (const auto* floats = dynamic_cast<const zo_LNumericCaseData<float>*>(&iData))
        return floats->IsConstant();
    // A kind with no branch above counts as dense, so the checks that a fresh constant column is
    // constant would fail for it instead of passing unnoticed.
    return false;
}

/// Everything a reader can ask of each case, as text: kinds, flag word, number bits, text, extra word.
std::string Observed(const zo_CHomoCaseData& iData) {
    // The count goes first, so two columns of different length give different texts even when
    // their leading cases agree.
    std::string out = "n=" + std::to_string(iData.GetCaseCount()) +
                      " numbers=" + std::to_string(iData.HoldsOnlyNumbers()) + "\n";
    for (int32_t i = 0; i < iData.GetCaseCount(); ++i) {
        // Value, text and extra word are made anew for each case, so nothing read from one case
        // can show up in the line of the next. An extra word that is not written reads as 0.
        zo_CAttributeValue value;
        iData.GetValue(i, value);
        zan_CString text;
        iData.GetText(i, text);
        uint16_t extra = 0;
        iData.GetExtraWord(i, extra);
        // The double is printed as its 64 bits. Decimal text would round small differences away
        // and comparing doubles would make a NaN unequal to itself, while the bits also tell 0.0
        // from -0.0.
        out += std::to_string(iData.IsEmpty(i)) + std::to_string(iData.IsNumber(i)) +
               std::to_string(iData.IsString(i)) + std::to_string(iData.IsExternal(i)) + " f" +
               std::to_string(value.GetFlagWord()) + " d" +
               std::to_string(std::bit_cast<uint64_t>(iData.GetDouble(i))) + " t'" + text.CStr() + "' e" +
               std::to_string(extra) + "\n";
    }
    // The iterator is a second way to the same cases, so its answers are listed too: a column
    // whose direct reads are right but whose iterator strays still gives a different text.
    std::unique_ptr<zo_CCaseIterator> it = iData.NewCaseIterator();
    for (it->First(); !it->IsDone(); it->Next())
        out += "it " + std::to_string(it->IsEmpty()) + " " +
               std::to_string(std::bit_cast<uint64_t>(it->GetDouble())) + "\n";
    return out;
}

// Goes through the archiver, not the column's own Write, so the bytes compared are the ones
// ReadInWindow can turn into a column again. The flag chooses the byte order, true being what the
// tests label big-endian.
Bytes Written(const zo_CHomoCaseData& iData, bool iSwap) {
    return CaptureBytes([&](auto& s) { zo_CHomoCaseDataArchiver::Instance().WriteCaseData(s, iData); },
                        iSwap);
}

/// The column read back from bytes lying in one memory window.
std::unique_ptr<zo_CHomoCaseData> ReadInWindow(const Bytes& iBytes, bool iSwap) {
    zan_CMemorySink sink(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, iSwap);
    std::unique_ptr<zo_CHomoCaseData> data;
    zo_CHomoCaseDataArchiver::Instance().ReadCaseData(stream, data);
    // The reader must stop exactly at the end of the window, neither leaving bytes nor stopping
    // early. This is EXPECT because the ASSERT macros return without a value, which a function
    // with a result does not allow.
    EXPECT_EQ(sink.GetPosition(), sink.GetLength());
    return data;
}

// One row of the test table. The two values must still differ once the kind has stored them, since
// MakePair and the mixed columns below depend on the second one breaking the column's single
// value.
struct SColumn {
    const char* name;
    uint32_t tag;
    zo_CAttributeValue value; // what every case holds
    zo_CAttributeValue other; // a value the kind holds that differs from it
};

std::vector<SColumn> Columns() {
    // Called here as well as in Make, because within a test this table, with its registry icon, is
    // built before the first column is.
    EnsureDataModelRegistered();
    zo_CAttributeValue missing;
    missing.SetDouble(zo_CAttributeValue::kMissingDouble);
    // This value and its counterpart in the table are both the number 2.5 and differ only in the
    // extra word, 7 against none. A storage that compared numbers alone would take them for one
    // value and lose the word.
    zo_CAttributeValue withExtra = MakeDouble(2.5);
    withExtra.SetExtra(7);
    const zo_CAttributeValue icon = zo_MakeIconValue(zo_CIconRegistry::Instance().GetDefaultIcon());
    // Rows may share a tag: the same storage is run with different contents, for instance a
    // missing number beside an ordinary one, or an icon, a text and a number with an extra word in
    // the generic kind.
    return {
        {"doubles", zan_FourCC("RelC"), MakeDouble(32), MakeDouble(-0.5)},
        {"missing doubles", zan_FourCC("RelC"), missing, MakeDouble(8)},
        {"integers", zan_FourCC("IntC"), MakeInt(7), MakeInt(-7)},
        {"shorts", zan_FourCC("ShtC"), MakeInt(-3), MakeInt(300)},
        {"floats", zan_FourCC("FltC"), MakeDouble(0.5), MakeDouble(1e10)},
        {"texts", zan_FourCC("StrC"), MakeText("a case"), MakeText("another case, longer")},
        {"empty texts", zan_FourCC("StrC"), MakeText(""), MakeText("x")},
        {"generic icons", zan_FourCC("GnCA"), icon, MakeText("x")},
        {"generic texts", zan_FourCC("GnCA"), MakeText("a long text beyond eight"), MakeInt(4)},
        {"generic extra words", zan_FourCC("GnCA"), withExtra, MakeDouble(2.5)},
    };
}

/// Six cases holding the value, kept once; and six holding it one by one.
void MakePair(const SColumn& iColumn, std::unique_ptr<zo_CHomoCaseData>& oConstant,
              std::unique_ptr<zo_CHomoCaseData>& oDense) {
    // Both columns are built by the same insert and fill, which leaves them in the single-value
    // form. Only the two stores at the end set them apart, and whatever the out parameters held
    // before is replaced.
    oConstant = Make(iColumn.tag);
    oConstant->InsertCases(0, kCases);
    oConstant->FillValue(0, kCases, iColumn.value);
    oDense = Make(iColumn.tag);
    oDense->InsertCases(0, kCases);
    oDense->FillValue(0, kCases, iColumn.value);
    // Storing another value in case 0 forces the column to hold its cases one by one, and storing
    // the first value back does not fold it again. The result is a column with equal contents in
    // the other form, which the first test asserts before using it.
    oDense->SetValue(0, iColumn.other);
    oDense->SetValue(0, iColumn.value);
}

/// The other's entries 0, 1, ... inserted at the members of the set, in one pass where the storages allow,
/// and otherwise as stores of the other's values into inserted cases.
void PutBackAt(zo_CHomoCaseData& ioData, const zo_CHomoCaseData& iFrom, const zan_CRunSet& iRuns) {
    // An answer of false must mean that nothing was inserted, because the code below then inserts
    // the same cases itself.
    if (ioData.InsertEntrySetFrom(iFrom, iRuns))
        return;
    // The members are positions in the finished column, so every case is opened before a value is
    // stored. With members 1, 4 and 5, entry 0 goes to case 1, entry 1 to case 4 and entry 2 to
    // case 5. The source needs at least as many entries as the set has members.
    ioData.InsertCaseRuns(iRuns);
    int32_t k = 0;
    zo_ForEachMember(iRuns, [&](int32_t iCase) {
        zo_CAttributeValue value;
        iFrom.GetValue(k++, value);
        ioData.SetValue(iCase, value);
    });
}

/// Puts three cases back at 1, 4 and 5 as an undo of their removal does: the entries of a column holding
/// first, then second twice, in one pass where the storages allow, and otherwise one by one.
void PutBack(zo_CHomoCaseData& ioData, uint32_t iTag, const zo_CAttributeValue& iFirst,
             const zo_CAttributeValue& iSecond) {
    // The source has three entries because the set below has three members; change one and the
    // other must follow. Filling first and then storing entry 0 gives first, second, second.
    std::unique_ptr<zo_CHomoCaseData> from = Make(iTag);
    from->InsertCases(0, 3);
    from->FillValue(0, 3, iSecond);
    from->SetValue(0, iFirst);
    zan_CRunSet runs;
    runs.Add(1);
    runs.AddRange(4, 5);
    PutBackAt(ioData, *from, runs);
}

using Operation = std::function<void(zo_CHomoCaseData&, const SColumn&)>;

// Each operation runs once on the constant column and once on its dense twin, so it must do the
// same thing both times: it may use only the column's row and the starting count of kCases, and
// keep no state between calls.
std::vector<std::pair<const char*, Operation>> Operations() {
    return {
        {"nothing", [](zo_CHomoCaseData&, const SColumn&) {}},
        {"store the same", [](zo_CHomoCaseData& d, const SColumn& c) { d.SetValue(2, c.value); }},
        {"store another", [](zo_CHomoCaseData& d, const SColumn& c) { d.SetValue(3, c.other); }},
        {"store empty", [](zo_CHomoCaseData& d, const SColumn&) { d.SetEmpty(1); }},
        {"store a double", [](zo_CHomoCaseData& d, const SColumn&) { d.SetDouble(4, 1.25); }},
        {"store the same double",
         [](zo_CHomoCaseData& d, const SColumn& c) { d.SetDouble(4, c.value.GetDouble()); }},
        {"store a text", [](zo_CHomoCaseData& d, const SColumn&) { d.SetText(5, zan_CString("x")); }},
        {"store an extra word", [](zo_CHomoCaseData& d, const SColumn&) { d.SetExtraWord(2, 5); }},
        {"fill part with the same",
         [](zo_CHomoCaseData& d, const SColumn& c) { d.FillValue(1, 3, c.value); }},
        {"fill part with another", [](zo_CHomoCaseData& d, const SColumn& c) { d.FillValue(2, 2, c.other); }},
        {"fill all with another",
         [](zo_CHomoCaseData& d, const SColumn& c) { d.FillValue(0, kCases, c.other); }},
        {"doubles block",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The first two numbers equal the column's value read as a double, and the third does
             // not for the values in the table, so a comparison that stopped early would wrongly
             // keep the single value.
             const double values[] = {c.value.GetDouble(), c.value.GetDouble(), 9.0};
             d.SetDoubles(1, 3, values);
         }},
        {"same doubles block",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             const double values[] = {c.value.GetDouble(), c.value.GetDouble()};
             d.SetDoubles(0, 2, values);
         }},
        {"insert inside", [](zo_CHomoCaseData& d, const SColumn&) { d.InsertCases(2, 3); }},
        {"insert at the end", [](zo_CHomoCaseData& d, const SColumn&) { d.InsertCases(kCases, 2); }},
        {"remove", [](zo_CHomoCaseData& d, const SColumn&) { d.RemoveCases(1, 2); }},
        {"remove every case", [](zo_CHomoCaseData& d, const SColumn&) { d.RemoveCases(0, kCases); }},
        {"remove runs",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // Of the six cases this takes 0, 3 and 4, and the old cases 1, 2 and 5 remain, closed
             // up as 0, 1 and 2.
             zan_CRunSet runs;
             runs.Add(0);
             runs.Add(3);
             runs.Add(4);
             runs.Add(40); // outside the column
             d.RemoveCaseRuns(runs);
         }},
        {"insert runs",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // The members are positions after the insertion: six cases become nine, the new ones
             // lie at 1, 4 and 5, and the old cases 1 and 2 move to 2 and 3, the old 3 to 5 moving
             // to 6 to 8.
             zan_CRunSet runs;
             runs.Add(1);
             runs.Add(4);
             runs.Add(5);
             d.InsertCaseRuns(runs);
         }},
        {"keep runs",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // Cases 1, 3 and 4 stay and become 0, 1 and 2; the other three go.
             zan_CRunSet runs;
             runs.Add(1);
             runs.AddRange(3, 4);
             runs.Add(40); // outside the column
             d.KeepCaseRuns(runs);
         }},
        {"put back the entries of a column of the same value at runs",
         [](zo_CHomoCaseData& d, const SColumn& c) { PutBack(d, c.tag, c.value, c.value); }},
        {"put back the entries of a column of another value at runs",
         [](zo_CHomoCaseData& d, const SColumn& c) { PutBack(d, c.tag, c.other, c.other); }},
        {"put back the entries of a mixed column at runs",
         [](zo_CHomoCaseData& d, const SColumn& c) { PutBack(d, c.tag, c.value, c.other); }},
        {"rotate", [](zo_CHomoCaseData& d, const SColumn&) { d.RotateCases(0, 2, kCases); }},
        {"swap", [](zo_CHomoCaseData& d, const SColumn&) { d.SwapCases(1, 4); }},
        {"copy entries from a dense column",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The source holds value, other, value, so the copy lands on cases 2 to 4 and only
             // the middle one brings in something new. The answer of the copy is dropped here and
             // below, as the comparison of the twins afterwards judges the outcome.
             std::unique_ptr<zo_CHomoCaseData> from = Make(c.tag);
             from->InsertCases(0, 3);
             from->FillValue(0, 3, c.value);
             from->SetValue(1, c.other);
             (void)d.CopyEntriesFrom(*from, 0, 2, 3);
         }},
        {"copy entries from a column of the same value",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             std::unique_ptr<zo_CHomoCaseData> from = Make(c.tag);
             from->InsertCases(0, 3);
             from->FillValue(0, 3, c.value);
             (void)d.CopyEntriesFrom(*from, 0, 1, 3);
         }},
        // New cases of the empty value in a column of another one, then what may follow them.
        {"insert then fill the new cases with the same",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The fill covers exactly the new cases 2 to 4, so all nine cases hold one value
             // again.
             d.InsertCases(2, 3);
             d.FillValue(2, 3, c.value);
         }},
        {"insert at the end then store the same",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             d.InsertCases(kCases, 1);
             d.SetValue(kCases, c.value);
         }},
        {"insert then store another in a new case",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The new cases are 2 and 3, and the store hits only the second, leaving an empty
             // case, a case with the other value and the old value all in one column.
             d.InsertCases(2, 2);
             d.SetValue(3, c.other);
         }},
        {"insert then store the same beside",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The stores go to cases 0 and 5, one on each side of the new cases 2 and 3. They
             // change nothing there, and must not be taken for a filling of the new cases, which
             // stay empty.
             d.InsertCases(2, 2);
             d.SetValue(0, c.value);
             d.SetValue(5, c.value);
         }},
        {"insert then fill part of the new cases",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The new cases are 2 to 4 and only the middle one is filled, so the empty cases no
             // longer lie together: 2 and 4 remain empty with the column's value between them.
             d.InsertCases(2, 3);
             d.FillValue(3, 1, c.value);
         }},
        {"insert twice, then fill both",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             d.InsertCases(kCases, 1);
             d.InsertCases(kCases + 1, 1);
             d.InsertCases(0, 1);
             // The insertion at 0 has moved the two cases added at the end from 6 and 7 to 7 and
             // 8, hence the start at kCases + 1. After both fills all nine cases hold the column's
             // value.
             d.FillValue(kCases + 1, 2, c.value);
             d.FillValue(0, 1, c.value);
         }},
        {"insert then remove before, the new cases, and across",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // The new cases start at 3 and 4, move to 2 and 3 when case 0 goes, and are then
             // removed exactly. Two more are inserted at 2 and 3, and the last removal takes 3 and
             // 4, one new case and one old. Five cases are left, with an empty one at 2.
             d.InsertCases(3, 2);
             d.RemoveCases(0, 1);
             d.RemoveCases(2, 2);
             d.InsertCases(2, 2);
             d.RemoveCases(3, 2);
         }},
        {"insert then remove runs",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // New cases lie at 2 and 3, so the set takes one old case and the second new one. Six
             // cases are left, and the remaining new case is at 1.
             d.InsertCases(2, 2);
             zan_CRunSet runs;
             runs.Add(0);
             runs.Add(3);
             d.RemoveCaseRuns(runs);
         }},
        {"insert then insert runs",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // With new cases at 2 and 3, inserting at 1 and 5 gives ten cases: the one at 1
             // stands alone, the earlier two move to 3 and 4, and the one at 5 joins them
             // directly.
             d.InsertCases(2, 2);
             zan_CRunSet runs;
             runs.Add(1);
             runs.Add(5);
             d.InsertCaseRuns(runs);
         }},
        {"insert then rotate and swap",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // The column now has seven cases, hence the bound of kCases + 1. The first rotation
             // and swap stay clear of the new case at 1 and move only equal values, while the
             // second rotation takes it in and so has to move it.
             d.InsertCases(1, 1);
             d.RotateCases(3, 4, kCases + 1);
             d.SwapCases(2, 4);
             d.RotateCases(0, 1, 3);
             d.SwapCases(0, 5);
         }},
        {"insert then store empty, a text and an extra word in and beside the new cases",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // New cases are 2 and 3. The stores pair a new case with an old one: empty goes to 3
             // and to 0, the text to the new case 2, and the extra word to case 5, which was case
             // 3 before the insertion.
             d.InsertCases(2, 2);
             d.SetEmpty(3);
             d.SetEmpty(0);
             d.SetText(2, zan_CString("x"));
             d.SetExtraWord(5, 3);
         }},
        {"insert then fill all with another",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The insertion makes seven cases, so the fill spans kCases + 1 and leaves neither
             // the old value nor the empty one behind.
             d.InsertCases(2, 1);
             d.FillValue(0, kCases + 1, c.other);
         }},
        {"insert then a doubles block",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The block covers exactly the two new cases, 6 and 7, with the column's value read
             // as a double.
             d.InsertCases(kCases, 2);
             const double values[] = {c.value.GetDouble(), c.value.GetDouble()};
             d.SetDoubles(kCases, 2, values);
         }},
        {"copy entries from a column with new cases",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The source ends as value, empty, value, value, so the copy of four entries has to
             // carry the empty one along to case 2 of the target.
             std::unique_ptr<zo_CHomoCaseData> from = Make(c.tag);
             from->InsertCases(0, 3);
             from->FillValue(0, 3, c.value);
             from->InsertCases(1, 1);
             (void)d.CopyEntriesFrom(*from, 0, 1, 4);
         }},
        {"insert then copy entries into the new cases",
         [](zo_CHomoCaseData& d, const SColumn& c) {
             // The target is widened by three empty cases at 2 to 4, and the three copied entries
             // fall exactly on them.
             std::unique_ptr<zo_CHomoCaseData> from = Make(c.tag);
             from->InsertCases(0, 3);
             from->FillValue(0, 3, c.value);
             d.InsertCases(2, 3);
             (void)d.CopyEntriesFrom(*from, 0, 2, 3);
         }},
        {"insert then read back what it writes",
         [](zo_CHomoCaseData& d, const SColumn&) {
             // The column reads into itself while it still holds its seven cases, so Read has to
             // deal with old contents as well as with the bytes. The empty case at 4 makes sure
             // two different values go through the stream.
             d.InsertCases(4, 1);
             const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { d.Write(s); });
             ReadBytes(bytes, [&](zan_CReadStream& s) { d.Read(s); });
         }},
        {"read back what it writes",
         [](zo_CHomoCaseData& d, const SColumn&) {
             const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { d.Write(s); });
             ReadBytes(bytes, [&](zan_CReadStream& s) { d.Read(s); });
         }},
    };
}

} // namespace

// Every column row meets every operation with a fresh pair, so no operation sees what an earlier
// one left. The dense twin serves as the reference: the test states no expected values of its own,
// only that both forms read, write, measure and clone alike.
TEST(ConstantColumn, BehavesAsADenseColumnUnderEveryOperation) {
    for (const SColumn& column : Columns()) {
        for (const auto& [name, operation] : Operations()) {
            SCOPED_TRACE(std::string(column.name) + ": " + name);
            std::unique_ptr<zo_CHomoCaseData> constant;
            std::unique_ptr<zo_CHomoCaseData> dense;
            MakePair(column, constant, dense);
            // Both checks come before the operation, since comparing two columns of the same form
            // would pass without testing anything.
            ASSERT_TRUE(IsConstant(*constant));
            ASSERT_FALSE(IsConstant(*dense));
            operation(*constant, column);
            operation(*dense, column);
            EXPECT_EQ(Observed(*constant), Observed(*dense));
            EXPECT_EQ(Written(*constant, true), Written(*dense, true));
            EXPECT_EQ(Written(*constant, false), Written(*dense, false));
            EXPECT_EQ(constant->GetStreamedSize(), dense->GetStreamedSize());
            // The clone is taken from the constant column after the operation and compared with
            // the dense one, so a copy that dropped a changed case would show.
            const std::unique_ptr<zo_CHomoCaseData> clone = constant->Clone();
            EXPECT_EQ(Observed(*clone), Observed(*dense));
            // Every case after the operation, the last one included, takes a store as a dense column does.
            for (int32_t i : {0, dense->GetCaseCount() - 1}) {
                // After an operation that removes every case the list is 0 and -1, and both are
                // skipped. With one case left, the two entries name the same case and the store is
                // simply repeated.
                if (i < 0 || dense->GetCaseCount() == 0)
                    continue;
                // The second round works on columns already changed by the first, so the last case
                // is stored into a column that has just had its first case changed.
                constant->SetValue(i, column.other);
                dense->SetValue(i, column.other);
                EXPECT_EQ(Observed(*constant), Observed(*dense));
                EXPECT_EQ(Written(*constant, true), Written(*dense, true));
            }
        }
    }
}

// The bytes of the dense column are the reference for both directions: the constant column must
// write the same ones, and reading them must give the single-value form although they were written
// case by case.
TEST(ConstantColumn, StreamsAsDenseBytesAndReadsBackAsOneValue) {
    for (const SColumn& column : Columns()) {
        for (const bool swap : {true, false}) {
            SCOPED_TRACE(std::string(column.name) + (swap ? " big-endian" : " little-endian"));
            std::unique_ptr<zo_CHomoCaseData> constant;
            std::unique_ptr<zo_CHomoCaseData> dense;
            MakePair(column, constant, dense);
            const Bytes bytes = Written(*dense, swap);
            // Into a memory window (one reservation) as into a sink of chunks.
            Bytes buffer(bytes.size());
            // The sink writes into the caller's buffer, which must therefore outlive it. The
            // buffer has exactly the size of the reference bytes, so the constant column has to
            // fill it completely and no further.
            zan_CMemorySink out(buffer.data(), static_cast<int32_t>(buffer.size()), 0);
            zan_CWriteStream writer(out, swap);
            zo_CHomoCaseDataArchiver::Instance().WriteCaseData(writer, *constant);
            EXPECT_EQ(buffer, bytes);
            EXPECT_EQ(Written(*constant, swap), bytes);

            const std::unique_ptr<zo_CHomoCaseData> back = ReadInWindow(bytes, swap);
            ASSERT_TRUE(back);
            // The form is not part of the record, so the reader has to find out from the entries
            // that they are all equal.
            EXPECT_TRUE(IsConstant(*back));
            EXPECT_EQ(Observed(*back), Observed(*dense));
            std::unique_ptr<zo_CHomoCaseData> chunked = Make(column.tag);
            EXPECT_EQ(ReadBytes(
                          bytes,
                          [&](zan_CReadStream& s) {
                              std::unique_ptr<zo_CHomoCaseData> data;
                              zo_CHomoCaseDataArchiver::Instance().ReadCaseData(s, data);
                              chunked = std::move(data);
                          },
                          swap),
                      0);
            ASSERT_TRUE(chunked);
            // This path asserts only what the column reads as, not that it keeps its value once;
            // that is asked of the window read above.
            EXPECT_EQ(Observed(*chunked), Observed(*dense));

            // One entry unlike the others, first or last, reads as the dense column it is.
            for (int32_t i : {0, kCases - 1}) {
                // The odd entry is put at either end because a comparison that left out the first
                // or the last entry would miss it there, and would read the column back as one
                // value.
                std::unique_ptr<zo_CHomoCaseData> mixed = Make(column.tag);
                mixed->InsertCases(0, kCases);
                mixed->FillValue(0, kCases, column.value);
                mixed->SetValue(i, column.other);
                const std::unique_ptr<zo_CHomoCaseData> read = ReadInWindow(Written(*mixed, swap), swap);
                ASSERT_TRUE(read);
                EXPECT_FALSE(IsConstant(*read));
                EXPECT_EQ(Observed(*read), Observed(*mixed));
            }
            // A record cut short is a format error.
            const Bytes cut(bytes.begin(), bytes.end() - 1);
            zan_CMemorySink shortIn(cut.data(), static_cast<int32_t>(cut.size()));
            zan_CReadStream shortReader(shortIn, swap);
            std::unique_ptr<zo_CHomoCaseData> shortData;
            // Only the last byte is missing, so everything before it reads normally and the
            // failure has to come at the very end. Any exception type satisfies the check.
            EXPECT_ANY_THROW(zo_CHomoCaseDataArchiver::Instance().ReadCaseData(shortReader, shortData));
        }
    }
}

// Three edits are made in a row on one column, each starting from the single-value form the one
// before has restored: a case added at the end, two put in the middle and removed, one added at
// the front.
TEST(ConstantColumn, NewCasesGivenTheValueOfEveryOtherCaseKeepItOnce) {
    for (const SColumn& column : Columns()) {
        SCOPED_TRACE(column.name);
        std::unique_ptr<zo_CHomoCaseData> constant;
        std::unique_ptr<zo_CHomoCaseData> dense;
        MakePair(column, constant, dense);
        // A case typed at the end: inserted empty, then given its looks.
        constant->InsertCases(kCases, 1);
        constant->FillValue(kCases, 1, column.value);
        EXPECT_TRUE(IsConstant(*constant));
        // Inserted and taken out again, as an undo does.
        constant->InsertCases(2, 2);
        // The removal covers exactly the two cases just inserted, so only cases with the column's
        // value remain, with nothing stored in between.
        constant->RemoveCases(2, 2);
        EXPECT_TRUE(IsConstant(*constant));
        constant->InsertCases(0, 1);
        constant->SetValue(0, column.value);
        EXPECT_TRUE(IsConstant(*constant));
        // Six cases, one added at the end and one at the front make eight; the two in the middle
        // have gone again.
        EXPECT_EQ(constant->GetCaseCount(), kCases + 2);
    }
}

// For each starting form the one-step insertion is checked against a clone that takes an insertion
// and then a fill. Contents, bytes and form must all agree, so callers may use either way.
TEST(ConstantColumn, CasesInsertedHoldingAValueAreCasesInsertedAndFilledWithIt) {
    // Empty, kept once, kept once with a run of another value at the end, and dense; the column's own
    // value, another it holds, and values some kinds cannot hold; at the start, inside and at the end, where
    // an append gives the same. A storage that answers false is left as it was.
    const zo_CAttributeValue values[] = {MakeText("a case"), MakeDouble(1.5), MakeInt(40000),
                                         zo_CAttributeValue()};
    for (const SColumn& column : Columns()) {
        std::unique_ptr<zo_CHomoCaseData> constant;
        std::unique_ptr<zo_CHomoCaseData> dense;
        MakePair(column, constant, dense);
        const std::unique_ptr<zo_CHomoCaseData> empty = Make(column.tag);
        const std::unique_ptr<zo_CHomoCaseData> withRun = constant->Clone();
        // Where the kind will not take the value in one step, an empty case stands in for it, so
        // this start has seven cases whichever way was taken.
        if (!withRun->InsertHeldValue(kCases, 1, column.other))
            withRun->InsertCases(kCases, 1);
        for (const zo_CHomoCaseData* start : {empty.get(), constant.get(), withRun.get(), dense.get()}) {
            {
                SCOPED_TRACE(testing::Message() << column.name << ", " << start->GetCaseCount()
                                                << " cases, empty ones appended");
                const std::unique_ptr<zo_CHomoCaseData> appended = start->Clone();
                // An append of empty cases must equal an insertion at the count, in the resulting
                // form as well as in the contents.
                appended->AppendCases(2);
                const std::unique_ptr<zo_CHomoCaseData> inserted = start->Clone();
                inserted->InsertCases(start->GetCaseCount(), 2);
                EXPECT_EQ(Observed(*appended), Observed(*inserted));
                EXPECT_EQ(Written(*appended, true), Written(*inserted, true));
                EXPECT_EQ(IsConstant(*appended), IsConstant(*inserted));
            }
            // The fixed values follow the column's own two so that each kind is also offered
            // foreign ones: 40000, for example, is beyond the 32767 a 16-bit integer can hold.
            std::vector<zo_CAttributeValue> fills = {column.value, column.other};
            fills.insert(fills.end(), std::begin(values), std::end(values));
            for (const zo_CAttributeValue& fill : fills) {
                // A column of six cases is tried at 0, 3 and 6, one of seven at 0, 3 and 7. For
                // the empty column all three positions are 0.
                for (const int32_t at : {0, start->GetCaseCount() / 2, start->GetCaseCount()}) {
                    for (const bool asText : {false, true}) {
                        SCOPED_TRACE(testing::Message() << column.name << ", " << start->GetCaseCount()
                                                        << " cases, at " << at << (asText ? ", text" : ""));
                        zan_CString text;
                        fill.GetText(text);
                        // The text insertion is tried only for values that are texts. Other values
                        // have a textual form too, but storing that would not be storing the
                        // value.
                        if (asText && !fill.IsString())
                            continue;
                        const std::unique_ptr<zo_CHomoCaseData> filled = start->Clone();
                        const bool held = asText ? filled->InsertHeldText(at, 2, text)
                                                 : filled->InsertHeldValue(at, 2, fill);
                        // At the end of the column the append must give the same answer as the
                        // insertion, whether it takes the value or refuses it, and leave the same
                        // column.
                        if (at == start->GetCaseCount()) {
                            const std::unique_ptr<zo_CHomoCaseData> appended = start->Clone();
                            EXPECT_EQ(asText ? appended->AppendHeldText(2, text)
                                             : appended->AppendHeldValue(2, fill),
                                      held);
                            EXPECT_EQ(Observed(*appended), Observed(*filled));
                            EXPECT_EQ(Written(*appended, true), Written(*filled, true));
                            EXPECT_EQ(IsConstant(*appended), IsConstant(*filled));
                        }
                        if (!held) {
                            EXPECT_EQ(Observed(*filled), Observed(*start));
                            continue;
                        }
                        // The reference is built only when the value was held. After a refusal the
                        // one thing to check is that the column still equals its start.
                        const std::unique_ptr<zo_CHomoCaseData> expected = start->Clone();
                        expected->InsertCases(at, 2);
                        if (asText)
                            expected->FillText(at, 2, text);
                        else
                            expected->FillValue(at, 2, fill);
                        EXPECT_EQ(Observed(*filled), Observed(*expected));
                        EXPECT_EQ(Written(*filled, true), Written(*expected, true));
                        EXPECT_EQ(IsConstant(*filled), IsConstant(*expected));
                    }
                }
            }
        }
    }
}

// Each start, fill and count is run through the in-line append on one column and the whole append
// on its twin, and the two are compared after every round, together with the stored view and the
// read stamp that tells readers of a moved view.
TEST(ConstantColumn, CasesAppendedInLineAreTheCasesAnAppendOfTheValueGives) {
    // The in-line appends of the double, string and generic kinds beside the appends they stand for: empty,
    // kept once, kept once with a run, dense with and without room, and every case removed; one case and
    // two. An in-line append that answers false leaves the column as it was; one that answers true leaves
    // what the whole append leaves, its view and whether the view moved included.
    const zo_CAttributeValue values[] = {MakeText("a case"), MakeDouble(1.5), MakeInt(40000),
                                         zo_CAttributeValue()};
    // The in-line append of the kind, or false when the kind has none for the fill.
    const auto inLine = [](zo_CHomoCaseData& ioData, int32_t iCount, const zo_CAttributeValue* iFill) {
        // A null fill stands for empty cases, for which only the generic kind has an in-line
        // append. It is asked first, and the other kinds answer false to a null fill before their
        // value is looked at.
        if (auto* generic = dynamic_cast<zo_CGenericCaseData*>(&ioData))
            return iFill ? generic->AppendHeldInLine(iCount, *iFill) : generic->AppendEmptyInLine(iCount);
        if (!iFill)
            return false;
        // The static cast relies on the kind check just made; the same holds for the string branch
        // below.
        if (ioData.IsDoubleKind())
            return static_cast<zo_LNumericCaseData<double>&>(ioData).AppendHeldInLine(iCount, *iFill);
        if (ioData.IsStringKind()) {
            zan_CString text;
            iFill->GetText(text);
            return iFill->IsString() &&
                   static_cast<zo_CStringCaseData&>(ioData).AppendHeldInLine(iCount, text);
        }
        return false;
    };
    // Called only after the in-line append took the same fill, so the append it stands for must
    // take it too. That is why a refusal here counts as a failure.
    const auto whole = [](zo_CHomoCaseData& ioData, int32_t iCount, const zo_CAttributeValue* iFill) {
        if (!iFill) {
            ioData.AppendCases(iCount);
        } else if (ioData.IsStringKind()) {
            zan_CString text;
            iFill->GetText(text);
            EXPECT_TRUE(ioData.AppendHeldText(iCount, text));
        } else {
            EXPECT_TRUE(ioData.AppendHeldValue(iCount, *iFill));
        }
    };
    // The view is described by its count and by whether it has packed doubles. The address is left
    // out because two separate columns never share one.
    const auto view = [](const zo_CHomoCaseData& iData) {
        const zo_CCaseIterator::SPackedView* packed = iData.GetStoredView();
        return packed ? std::to_string(packed->mCount) + (packed->mDoubles ? " doubles" : "") : "none";
    };
    for (const SColumn& column : Columns()) {
        // The other kinds have no in-line append, so every round for them would end at the
        // refusal.
        if (column.tag != zan_FourCC("RelC") && column.tag != zan_FourCC("StrC") &&
            column.tag != zan_FourCC("GnCA"))
            continue;
        std::unique_ptr<zo_CHomoCaseData> constant;
        std::unique_ptr<zo_CHomoCaseData> dense;
        MakePair(column, constant, dense);
        std::vector<std::unique_ptr<zo_CHomoCaseData>> starts;
        starts.push_back(Make(column.tag));
        starts.push_back(constant->Clone());
        starts.push_back(constant->Clone());
        if (!starts.back()->InsertHeldValue(kCases, 1, column.other))
            starts.back()->InsertCases(kCases, 1);
        starts.push_back(dense->Clone());
        // Dense with room past its last case: a case appended and removed again keeps the room.
        starts.push_back(dense->Clone());
        starts.back()->AppendCases(1);
        starts.back()->RemoveCases(kCases, 1);
        // Both forms are emptied, because a column that had cases may keep something of its
        // earlier form, unlike the one fresh from Make.
        for (const zo_CHomoCaseData* from : {constant.get(), dense.get()}) {
            starts.push_back(from->Clone());
            starts.back()->RemoveCases(0, kCases);
        }
        std::vector<const zo_CAttributeValue*> fills = {nullptr, &column.value, &column.other};
        for (const zo_CAttributeValue& value : values)
            fills.push_back(&value);
        for (size_t s = 0; s < starts.size(); ++s) {
            for (const zo_CAttributeValue* fill : fills) {
                for (const int32_t count : {1, 2}) {
                    SCOPED_TRACE(testing::Message() << column.name << ", start " << s << ", fill "
                                                    << (fill ? fill->GetFlagWord() : -1) << ", " << count);
                    // Two clones are needed: one takes the whole appends beside the start, and the
                    // other stays untouched to restore the start for the next fill and count.
                    const std::unique_ptr<zo_CHomoCaseData> before = starts[s]->Clone();
                    const std::unique_ptr<zo_CHomoCaseData> expected = starts[s]->Clone();
                    // Three appends follow each other on the same column, so the later rounds meet
                    // what the earlier ones left, such as a tail that already holds the fill.
                    for (int round = 0; round < 3; ++round) {
                        // The address of the doubles, the view and the stamp are taken before the
                        // append, since afterwards there would be nothing to compare them with.
                        const double* doubles = starts[s]->GetPackedDoubles();
                        const std::string viewBefore = view(*starts[s]);
                        const uint64_t stamp = zo_CCaseReadStamp::Get();
                        const bool taken = inLine(*starts[s], count, fill);
                        if (!taken) {
                            // The twin has had only the rounds that succeeded, so it still shows
                            // how the column must look after a refusal, even in the second or
                            // third round.
                            EXPECT_EQ(Observed(*starts[s]), Observed(*expected));
                            EXPECT_EQ(view(*starts[s]), viewBefore);
                            break;
                        }
                        // The view shows the column as it now lies; readers hear of it only if it moved.
                        if (const zo_CCaseIterator::SPackedView* packed = starts[s]->GetStoredView()) {
                            EXPECT_EQ(packed->mCount, starts[s]->GetCaseCount());
                            EXPECT_EQ(packed->mDoubles, starts[s]->GetPackedDoubles());
                            // The check works both ways: the stamp must change when the doubles
                            // have moved, or readers would go on using the old address, and must
                            // stay when they have not, or readers would be disturbed for nothing.
                            EXPECT_EQ(zo_CCaseReadStamp::Get() != stamp, doubles != packed->mDoubles);
                        }
                        whole(*expected, count, fill);
                        EXPECT_EQ(Observed(*starts[s]), Observed(*expected));
                        EXPECT_EQ(Written(*starts[s], true), Written(*expected, true));
                        EXPECT_EQ(IsConstant(*starts[s]), IsConstant(*expected));
                        EXPECT_EQ(view(*starts[s]), view(*expected));
                    }
                    // The rounds have changed the start in place, so it is replaced before the
                    // next fill or count uses it.
                    starts[s] = before->Clone();
                }
            }
        }
    }
}

// Copying chosen rows directly is compared with the longer way, a full clone from which the other
// rows are removed.
TEST(ConstantColumn, ACopyOfSomeRowsIsTheWholeCopyKeepingThem) {
    zan_CRunSet rows;
    rows.Add(0);
    rows.AddRange(2, 4);
    rows.Add(40); // outside the column
    for (const SColumn& column : Columns()) {
        SCOPED_TRACE(column.name);
        std::unique_ptr<zo_CHomoCaseData> constant;
        std::unique_ptr<zo_CHomoCaseData> dense;
        MakePair(column, constant, dense);
        // Row 3 is among the chosen ones, so the dense copy has a differing value at index 2, and
        // a copy that shifted its rows would show.
        dense->SetValue(3, column.other);
        for (const zo_CHomoCaseData* data : {constant.get(), dense.get()}) {
            std::unique_ptr<zo_CHomoCaseData> whole = data->Clone();
            whole->KeepCaseRuns(rows);
            const std::unique_ptr<zo_CHomoCaseData> copy = data->CloneRows(rows);
            // Rows 0, 2, 3 and 4 give four cases; the row outside the column adds none.
            EXPECT_EQ(copy->GetCaseCount(), 4);
            EXPECT_EQ(Observed(*copy), Observed(*whole));
            EXPECT_EQ(Written(*copy, true), Written(*whole, true));
            // The copy must keep the form of its source: the constant column's copy holds one
            // value once, while the dense one's does not.
            EXPECT_EQ(IsConstant(*copy), IsConstant(*data));
        }
    }
}

TEST(ConstantColumn, CasesPutBackFromACopyOfTheSameValueKeepItOnce) {
    // A delete of cases and its undo: the cases' copy, their removal, and the copy put back at the runs.
    zan_CRunSet runs;
    runs.Add(1);
    runs.AddRange(3, 4);
    for (const SColumn& column : Columns()) {
        SCOPED_TRACE(column.name);
        std::unique_ptr<zo_CHomoCaseData> constant;
        std::unique_ptr<zo_CHomoCaseData> dense;
        MakePair(column, constant, dense);
        // The copy is taken before the removal, while the runs still name the cases meant. Its
        // entries are numbered from 0 in the order of the members.
        const std::unique_ptr<zo_CHomoCaseData> taken = constant->CloneRows(runs);
        constant->RemoveCaseRuns(runs);
        // The same set serves for removal and return, because its members are positions in the
        // full column: what was taken from 1, 3 and 4 lies at 1, 3 and 4 again.
        PutBackAt(*constant, *taken, runs);
        EXPECT_TRUE(IsConstant(*constant));
        EXPECT_EQ(Observed(*constant), Observed(*dense));
        EXPECT_EQ(Written(*constant, false), Written(*dense, false));
    }
}

TEST(ConstantColumn, UnderRandomDeletesUndosAndStoresReadsAsAPlainListOfValues) {
    // Each column starts as one value kept once, its twin as the same values one by one; both take the same
    // removals of random sets (their copies kept for undo), undos, keeps, insertions and stores, and must
    // read as the plain list of values that the same edits give, and write the same bytes.
    for (const SColumn& column : Columns()) {
        SCOPED_TRACE(column.name);
        // The seed is fixed and the numbers are used by remainder, not through a library
        // distribution, so each column gets the same sequence on each run and a reported step can
        // be reproduced.
        std::mt19937 random(83);
        std::unique_ptr<zo_CHomoCaseData> constant;
        std::unique_ptr<zo_CHomoCaseData> dense;
        MakePair(column, constant, dense);
        constant->InsertCases(kCases, 24);
        constant->FillValue(kCases, 24, column.value);
        dense->InsertCases(kCases, 24);
        dense->FillValue(kCases, 24, column.value);
        dense->SetValue(kCases, column.value);
        ASSERT_TRUE(IsConstant(*constant));
        // The values as the kind reads them back.
        std::vector<zo_CAttributeValue> plain(static_cast<size_t>(dense->GetCaseCount()));
        // The values are read from the dense column instead of copied from the row, since a kind
        // may give a value back in another form than it was given.
        for (int32_t i = 0; i < dense->GetCaseCount(); ++i)
            dense->GetValue(i, plain[static_cast<size_t>(i)]);
        // What one removal took: the positions as they were before it, a copy for each twin, and
        // the plain values in ascending order of position. The entries are undone last first,
        // because each set of positions fits only the column as it was just before its removal.
        struct SUndo {
            zan_CRunSet runs;
            std::unique_ptr<zo_CHomoCaseData> constantCopy;
            std::unique_ptr<zo_CHomoCaseData> denseCopy;
            std::vector<zo_CAttributeValue> values;
        };
        std::vector<SUndo> undos;
        const auto randomSet = [&](int32_t iCount) {
            zan_CRunSet runs;
            // Each case starts a run with a chance of one in three, and a run has one to three
            // members, cut off at the last case. Runs may overlap, and the set may come out empty,
            // which the edits must then bear as well.
            for (int32_t i = 0; i < iCount; ++i)
                if (random() % 3 == 0)
                    runs.AddRange(i, std::min(iCount - 1, i + static_cast<int32_t>(random() % 3)));
            return runs;
        };
        for (int32_t step = 0; step < 120; ++step) {
            const auto n = static_cast<int32_t>(plain.size());
            const uint32_t kind = random() % 6;
            // Of six kinds two remove, and one each undoes, keeps, inserts and stores. A kind that
            // cannot run falls through to the store when there are cases: an undo with nothing to
            // undo, for example, becomes a store. On an empty column such a step only repeats the
            // checks.
            if (kind <= 1 && n > 0) {
                SUndo undo{randomSet(n), nullptr, nullptr, {}};
                // The copies and the plain values are taken before the removal, after which the
                // positions would name other cases.
                undo.constantCopy = constant->CloneRows(undo.runs);
                undo.denseCopy = dense->CloneRows(undo.runs);
                zo_ForEachMember(undo.runs,
                                 [&](int32_t i) { undo.values.push_back(plain[static_cast<size_t>(i)]); });
                constant->RemoveCaseRuns(undo.runs);
                dense->RemoveCaseRuns(undo.runs);
                // Erasing from the back leaves the positions still to be visited unchanged.
                for (int32_t i = n - 1; i >= 0; --i)
                    if (undo.runs.Contains(i))
                        plain.erase(plain.begin() + i);
                undos.push_back(std::move(undo));
            } else if (kind == 2 && !undos.empty()) {
                const SUndo& undo = undos.back();
                PutBackAt(*constant, *undo.constantCopy, undo.runs);
                PutBackAt(*dense, *undo.denseCopy, undo.runs);
                size_t k = 0;
                // Ascending order puts each value at its final place: if 1 and 3 were taken from a
                // b c d e, leaving a c e, then b goes in at 1 and d at 3, which restores the list.
                // In descending order the 3 would be used before the 1 had shifted the rest.
                zo_ForEachMember(undo.runs,
                                 [&](int32_t i) { plain.insert(plain.begin() + i, undo.values[k++]); });
                // The reference above points into this list, so the entry is dropped only after
                // its last use.
                undos.pop_back();
            } else if (kind == 3 && n > 0) {
                const zan_CRunSet runs = randomSet(n);
                constant->KeepCaseRuns(runs);
                dense->KeepCaseRuns(runs);
                for (int32_t i = n - 1; i >= 0; --i)
                    if (!runs.Contains(i))
                        plain.erase(plain.begin() + i);
                // Keeping some cases renumbers the rest, so the recorded positions no longer fit
                // and the undos are given up. An insertion below has the same effect.
                undos.clear();
            } else if (kind == 4) {
                // The remainder by n + 1 includes n itself, so cases are also added at the end,
                // and an empty column can grow again.
                const auto at = static_cast<int32_t>(random() % static_cast<uint32_t>(n + 1));
                constant->InsertCases(at, 2);
                dense->InsertCases(at, 2);
                for (int32_t i = at; i < at + 2; ++i) {
                    zo_CAttributeValue value;
                    // What a new case reads as depends on the kind, so the list takes it from the
                    // dense column instead of assuming an empty value.
                    dense->GetValue(i, value);
                    plain.insert(plain.begin() + i, value);
                }
                undos.clear();
            } else if (n > 0) {
                // A store that spreads a column of one value, or the value stored back.
                const auto at = static_cast<int32_t>(random() % static_cast<uint32_t>(n));
                const zo_CAttributeValue& value = random() % 2 == 0 ? column.other : column.value;
                constant->SetValue(at, value);
                dense->SetValue(at, value);
                // Read back for the same reason as at the start: the list must hold what the kind
                // makes of the value. The constant column is then judged against the dense one's
                // reading.
                dense->GetValue(at, plain[static_cast<size_t>(at)]);
                undos.clear();
            }
            // These are ASSERTs because the edits build on one another: after the first
            // difference, every later step would only repeat it.
            ASSERT_EQ(constant->GetCaseCount(), static_cast<int32_t>(plain.size())) << "step " << step;
            for (int32_t i = 0; i < constant->GetCaseCount(); ++i) {
                zo_CAttributeValue value;
                constant->GetValue(i, value);
                ASSERT_TRUE(value.IsSameAs(plain[static_cast<size_t>(i)]))
                    << "step " << step << " case " << i;
            }
            ASSERT_EQ(Observed(*constant), Observed(*dense)) << "step " << step;
            ASSERT_EQ(Written(*constant, false), Written(*dense, false)) << "step " << step;
        }
    }
}

TEST(ConstantColumn, AMillionCasesOfOneValueTakeNoArray) {
    // The form the Display columns of a large holder are made in: inserted, then filled for every case.
    for (uint32_t tag : {zan_FourCC("RelC"), zan_FourCC("StrC"), zan_FourCC("GnCA")}) {
        SCOPED_TRACE(tag);
        std::unique_ptr<zo_CHomoCaseData> data = Make(tag);
        // No value is given yet, so the million cases are all empty. That already counts as one
        // value for the number and text kinds.
        data->InsertCases(0, 1'000'000);
        // A generic column starts as packed integers, and holds whole values once it receives a text.
        EXPECT_EQ(IsConstant(*data), tag != zan_FourCC("GnCA"));
        data->FillValue(0, 1'000'000, tag == zan_FourCC("RelC") ? MakeDouble(32) : MakeText("a case"));
        EXPECT_TRUE(IsConstant(*data));
        // Removing a few cases from the middle must not spread the rest: only the count has to
        // fall, from 1,000,000 to 999,995.
        data->RemoveCases(10, 5);
        EXPECT_TRUE(IsConstant(*data));
        EXPECT_EQ(data->GetCaseCount(), 999'995);
        if (auto* generic = dynamic_cast<zo_CGenericCaseData*>(data.get())) {
            // Only the generic kind is asked for its memory here; zero means that the one value it
            // keeps is not counted as case storage.
            EXPECT_EQ(generic->GetMemoryBytes(), 0u);
        }
    }
}
