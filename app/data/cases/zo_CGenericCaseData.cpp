// The storage kind that holds a whole value of any kind per case ('GnCA').
#include "zo_CGenericCaseData.h"

#include "zo_CGenericCaseIterator.h"
#include "zo_LNumericCaseData.h"
#include "zo_UCaseDataVector.h"
#include "zo_URepeatedEntries.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

#include <algorithm>
#include <cmath>

namespace {

/// Empties the array and gives its memory back (assigning {} would keep the capacity).
template <class T> void FreeEntries(std::vector<T>& ioEntries) {
    std::vector<T>().swap(ioEntries);
}

} // namespace

// The body runs before the members' own destructors, so the arrays are still allocated here. Each
// is described by its capacity in bytes, not its size, because the allocation covers the reserved
// room as well.
zo_CGenericCaseData::~zo_CGenericCaseData() {
    // The packed numbers of many cases are given back in parts; the whole values are freed as usual.
    zo_ReleaseFresh(mIntegers.data(), mIntegers.capacity() * sizeof(int32_t));
    zo_ReleaseFresh(mDoubles.data(), mDoubles.capacity() * sizeof(double));
    zo_ReleaseFresh(mIsInteger.data(), mIsInteger.capacity());
}

// Copies the form and every array as they stand. PrivSyncView comes last, once this column's own
// arrays have their contents.
zo_CGenericCaseData::zo_CGenericCaseData(const zo_CGenericCaseData& iOther)
    : zo_CHomoCaseData(iOther), mRep(iOther.mRep), mFilled(iOther.mFilled), mIntegers(iOther.mIntegers),
      mDoubles(iOther.mDoubles), mIsInteger(iOther.mIsInteger), mValues(iOther.mValues) {
    PrivSyncView();
}

// Makes a column of the cases in iRows alone, in the same form as iOther: a mixed column stays
// mixed even when the rows picked happen to be all integers.
zo_CGenericCaseData::zo_CGenericCaseData(const zo_CGenericCaseData& iOther, const zan_CRunSet& iRows)
    : zo_CHomoCaseData(iOther), mRep(iOther.mRep), mFilled(iOther.mFilled) {
    // A column every entry of which is filled, or none, gives its copy the same without a count.
    const auto filled = [&](const auto& iEntries, const auto& iIsFilled) {
        // With 5 of 5 entries filled and 3 rows picked the answer is 3 at once, and with 0 filled
        // it is 0. With 2 of 5 filled the picked rows may hold none, one or two of them, so they
        // are counted.
        if (iOther.mFilled == 0 || iOther.mFilled == iOther.GetCaseCount())
            return iOther.mFilled == 0 ? 0 : static_cast<int32_t>(iEntries.size());
        return static_cast<int32_t>(std::count_if(iEntries.begin(), iEntries.end(), iIsFilled));
    };
    // The form decides which arrays are in use: mIntegers alone, mDoubles alone, mDoubles with a
    // parallel mIsInteger (kNumbers), or mValues for whole values. The methods below branch on it
    // the same way, and a new form would have to be added to each of them.
    switch (mRep) {
    case ERep::kIntegers:
        zo_GatherEntrySet(iOther.mIntegers, iRows, mIntegers);
        mFilled = filled(mIntegers, [](int32_t iValue) { return iValue != kEmptyInteger; });
        break;
    case ERep::kDoubles:
    case ERep::kNumbers:
        zo_GatherEntrySet(iOther.mDoubles, iRows, mDoubles);
        if (mRep == ERep::kNumbers)
            zo_GatherEntrySet(iOther.mIsInteger, iRows, mIsInteger);
        // One test serves both double forms, since in kNumbers an integer also has its number in
        // mDoubles and an empty case has the empty pattern there.
        mFilled = filled(mDoubles, [](double iValue) { return !IsEmptyDouble(iValue); });
        break;
    default:
        // mFilled keeps the number copied from iOther here. It is kept up and relied on only while
        // the column is packed, so in the kValues form it means nothing.
        mValues.AssignSetOf(iOther.mValues, iRows);
        break;
    }
    PrivSyncView();
}

std::unique_ptr<zo_CCaseIterator> zo_CGenericCaseData::NewCaseIterator() const {
    return std::make_unique<zo_CGenericCaseIterator>(*this);
}

// A packed array has no separate mark for an empty case: one reserved integer, or one reserved
// double pattern, stands for it. A real value equal to the reserved one therefore cannot be
// packed, and PrivStore widens the column for it.
bool zo_CGenericCaseData::IsEmpty(int32_t iCase) const {
    switch (mRep) {
    case ERep::kIntegers:
        return mIntegers[iCase] == kEmptyInteger;
    case ERep::kDoubles:
    case ERep::kNumbers:
        return IsEmptyDouble(mDoubles[iCase]);
    default:
        return mValues[iCase].IsEmpty();
    }
}

// Counts only the unbroken run of empty cases that starts at iFirst and stops at the first filled
// one. For empty, empty, 5, empty the answer is 2, not 3. The stretch must lie inside the column.
int32_t zo_CGenericCaseData::CountEmptyCases(int32_t iFirst, int32_t iCount) const {
    int32_t k = 0;
    switch (mRep) {
    case ERep::kIntegers:
        while (k < iCount && mIntegers[static_cast<size_t>(iFirst + k)] == kEmptyInteger)
            ++k;
        break;
    case ERep::kDoubles:
    case ERep::kNumbers:
        while (k < iCount && IsEmptyDouble(mDoubles[static_cast<size_t>(iFirst + k)]))
            ++k;
        break;
    default:
        while (k < iCount && mValues[iFirst + k].IsEmpty())
            ++k;
        break;
    }
    return k;
}

// The packed forms hold nothing but numbers and empty cases, so there a case that is not empty is
// a number.
bool zo_CGenericCaseData::IsNumber(int32_t iCase) const {
    return mRep == ERep::kValues ? mValues[iCase].IsNumber() : !IsEmpty(iCase);
}

// A packed column answers false without looking at the case, as text exists only in the whole
// values. The next four tests rely on the same rule for what they ask about.
bool zo_CGenericCaseData::IsString(int32_t iCase) const {
    return mRep == ERep::kValues && mValues[iCase].IsString();
}

bool zo_CGenericCaseData::IsKindSix(int32_t iCase) const {
    return mRep == ERep::kValues && mValues[iCase].IsReserved();
}

bool zo_CGenericCaseData::IsExternal(int32_t iCase) const {
    return mRep == ERep::kValues && mValues[iCase].IsExternal();
}

bool zo_CGenericCaseData::IsExternalOfType(int32_t iCase, uint32_t iHandlerType) const {
    return mRep == ERep::kValues && mValues[iCase].IsExternalOf(iHandlerType);
}

bool zo_CGenericCaseData::HasExtraWord(int32_t iCase) const {
    return mRep == ERep::kValues && mValues[iCase].HasExtra();
}

// The reserved integer must be turned into the missing number, or an empty case would read as a
// real number. The double forms return the entry as it stands, including the empty pattern.
double zo_CGenericCaseData::GetDouble(int32_t iCase) const {
    switch (mRep) {
    case ERep::kIntegers:
        return mIntegers[iCase] == kEmptyInteger ? zo_CAttributeValue::kMissingDouble : mIntegers[iCase];
    case ERep::kDoubles:
    case ERep::kNumbers:
        return mDoubles[iCase];
    default:
        return mValues[iCase].GetDouble();
    }
}

// Gives the same numbers as GetDouble for each case, but chooses the form once for the whole
// stretch. The values are stored and not computed, so the evaluation case is not needed. The
// stretch is not checked against the case count.
void zo_CGenericCaseData::GetPreparedDoubles(int32_t /*iEvalFirst*/, int32_t iFirst, int32_t iCount,
                                             double* oValues) {
    switch (mRep) {
    case ERep::kIntegers:
        for (int32_t k = 0; k < iCount; ++k) {
            const int32_t value = mIntegers[static_cast<size_t>(iFirst + k)];
            oValues[k] = value == kEmptyInteger ? zo_CAttributeValue::kMissingDouble : value;
        }
        break;
    case ERep::kDoubles:
    case ERep::kNumbers:
        std::copy_n(mDoubles.data() + iFirst, iCount, oValues);
        break;
    default:
        for (int32_t k = 0; k < iCount; ++k)
            oValues[k] = mValues[static_cast<size_t>(iFirst + k)].GetDouble();
        break;
    }
}

void zo_CGenericCaseData::GetExtraWord(int32_t iCase, uint16_t& oExtra) const {
    oExtra = mRep == ERep::kValues ? mValues[iCase].GetExtraWord() : 0;
}

// A packed number has no extra word, which counts as an extra word of 0. A packed 7 asked for with
// 0 gives 7.0, and asked for with 3 gives the missing number.
double zo_CGenericCaseData::GetDoubleWithExtra(int32_t iCase, uint16_t iRequireExtra) const {
    if (mRep == ERep::kValues)
        return mValues[iCase].GetDoubleIfExtra(iRequireExtra);
    return iRequireExtra != 0 ? zo_CAttributeValue::kMissingDouble : GetDouble(iCase);
}

// A packed number has no text of its own: the result is empty text, not the number written out in
// digits.
void zo_CGenericCaseData::GetText(int32_t iCase, zan_CString& oText) const {
    if (mRep == ERep::kValues)
        mValues[iCase].GetText(oText);
    else
        oText.Clear();
}

// Rebuilds a whole value from the packed entry. PrivWiden uses it to convert a column, so what it
// makes here is what the cases hold after widening.
void zo_CGenericCaseData::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const {
    switch (mRep) {
    case ERep::kIntegers:
        if (mIntegers[iCase] == kEmptyInteger)
            oValue.Clear();
        else {
            // The caller may pass a value still filled from an earlier case, so it is cleared
            // before the number is set.
            oValue.Clear();
            oValue.SetInteger(mIntegers[iCase]);
        }
        break;
    case ERep::kDoubles:
        oValue.Clear();
        if (!IsEmptyDouble(mDoubles[iCase]))
            oValue.SetDouble(mDoubles[iCase]);
        break;
    case ERep::kNumbers:
        oValue.Clear();
        // The cast gives back the very integer that was stored, because a double represents every
        // 32-bit integer exactly. The flag is tested before emptiness, so an empty case must
        // always have its flag at 0.
        if (mIsInteger[iCase] != 0)
            oValue.SetInteger(static_cast<int32_t>(mDoubles[iCase]));
        else if (!IsEmptyDouble(mDoubles[iCase]))
            oValue.SetDouble(mDoubles[iCase]);
        break;
    default:
        oValue = mValues[iCase];
        break;
    }
}

// Replaces the packed array with one of iRep in which every case is empty. The old entries are
// dropped, not converted, so callers use it only while mFilled is 0, which is also why mFilled
// needs no change. Only kIntegers and kDoubles are valid here: mIsInteger is not made for
// kNumbers.
void zo_CGenericCaseData::PrivSwitchTo(ERep iRep) {
    const SSyncView sync{*this};
    // Taken before the arrays are freed, as the new array must have just as many entries.
    const size_t n = static_cast<size_t>(GetCaseCount());
    // The old array goes before the new one is made, so that its memory can serve again.
    FreeEntries(mIntegers);
    FreeEntries(mDoubles);
    FreeEntries(mIsInteger);
    if (iRep == ERep::kIntegers) {
        zo_ReserveFresh(mIntegers, n);
        mIntegers.assign(n, kEmptyInteger);
    } else {
        zo_ReserveFresh(mDoubles, n);
        mDoubles.assign(n, std::bit_cast<double>(kEmptyDoubleBits));
    }
    mRep = iRep;
}

// Turns a packed column into whole values and does nothing to one that holds them already.
// Emptying cases later does not lead back to a packed form; ReadLevel is what starts the column
// packed again.
void zo_CGenericCaseData::PrivWiden() {
    const SSyncView sync{*this};
    if (mRep == ERep::kValues)
        return;
    // A column with nothing filled widens to one empty value.
    if (mFilled == 0) {
        mValues.AssignConstant(GetCaseCount(), zo_CAttributeValue());
    } else {
        // GetValue reads the packed arrays by way of mRep, so all values are built before the
        // arrays are freed and before mRep changes.
        std::vector<zo_CAttributeValue> values(static_cast<size_t>(GetCaseCount()));
        for (size_t i = 0; i < values.size(); ++i)
            GetValue(static_cast<int32_t>(i), values[i]);
        mValues.AssignDense(std::move(values));
    }
    FreeEntries(mIntegers);
    FreeEntries(mDoubles);
    FreeEntries(mIsInteger);
    mRep = ERep::kValues;
}

// Moves integers or doubles into the form that holds both, remembering for each case which kind it
// was. Integers 5, empty, 7 become doubles 5.0, empty, 7.0 with flags 1, 0, 1. The same cases stay
// filled, so mFilled is unchanged.
void zo_CGenericCaseData::PrivMixNumbers() {
    const SSyncView sync{*this};
    if (mRep == ERep::kIntegers) {
        zo_ReserveFresh(mDoubles, mIntegers.size());
        zo_ReserveFresh(mIsInteger, mIntegers.size());
        mDoubles.resize(mIntegers.size());
        mIsInteger.resize(mIntegers.size());
        for (size_t i = 0; i < mIntegers.size(); ++i) {
            const bool empty = mIntegers[i] == kEmptyInteger;
            mDoubles[i] = empty ? std::bit_cast<double>(kEmptyDoubleBits) : mIntegers[i];
            mIsInteger[i] = empty ? 0 : 1;
        }
        // Freed only now, since the loop above reads the integers while it fills the other two
        // arrays.
        FreeEntries(mIntegers);
    } else if (mRep == ERep::kDoubles) {
        // The doubles stay where they are. Only the flags are added, all 0, because no case held
        // an integer so far.
        zo_ReserveFresh(mIsInteger, mDoubles.size());
        mIsInteger.assign(mDoubles.size(), 0);
    } else {
        return;
    }
    mRep = ERep::kNumbers;
}

// Stores any value, changing the form only when the present one cannot take it. Integers and
// doubles go to mixed numbers once both kinds occur, or simply switch if nothing was filled;
// anything else widens the column. A case that changes the form falls through to the tests further
// down, which see the new mRep.
void zo_CGenericCaseData::PrivStore(int32_t iCase, const zo_CAttributeValue& iValue) {
    // The whole word is compared: 0 is empty, 2 an integer, 3 a double. A value with any other bit
    // set matches none of them and ends at PrivWiden.
    const uint16_t flags = iValue.GetFlagWord();
    if (mRep == ERep::kIntegers) {
        if (flags == 0) {
            SetEmpty(iCase);
            return;
        }
        if (flags == 2 && iValue.GetInteger() != kEmptyInteger) {
            // Counts the case only if it was empty before, so it has to run before the entry is
            // overwritten. Storing 8 over 5 leaves mFilled alone.
            mFilled += mIntegers[iCase] == kEmptyInteger;
            mIntegers[iCase] = iValue.GetInteger();
            return;
        }
        // Storing 2.5 into integers 5, empty makes mixed numbers 5.0, 2.5 with flags 1, 0 and is
        // completed by the kNumbers branch below. With nothing filled the column becomes plain
        // doubles and the last test before PrivWiden stores the number.
        if (flags == 3 && !IsEmptyDouble(iValue.GetDouble())) {
            if (mFilled == 0)
                PrivSwitchTo(ERep::kDoubles);
            else
                PrivMixNumbers();
        }
    } else if (mRep == ERep::kDoubles) {
        if (flags == 0) {
            SetEmpty(iCase);
            return;
        }
        if (flags == 2 && iValue.GetInteger() != kEmptyInteger) {
            if (mFilled == 0) {
                PrivSwitchTo(ERep::kIntegers);
                // The column now holds integers, so this call stores the value in the first branch
                // and goes no deeper.
                PrivStore(iCase, iValue);
                return;
            }
            PrivMixNumbers();
        }
    }
    if (mRep == ERep::kNumbers) {
        if (flags == 0) {
            SetEmpty(iCase);
            return;
        }
        if ((flags == 2 && iValue.GetInteger() != kEmptyInteger) ||
            (flags == 3 && !IsEmptyDouble(iValue.GetDouble()))) {
            PrivStoreNumber(iCase, iValue.GetDouble(), flags == 2 ? 1 : 0);
            return;
        }
    }
    if (mRep == ERep::kDoubles && flags == 3 && !IsEmptyDouble(iValue.GetDouble())) {
        PrivStoreNumber(iCase, iValue.GetDouble(), 0);
        return;
    }
    // Reached by text and other whole values, and also by an integer or double equal to the
    // reserved empty one, which would read back as empty from a packed array. A column that holds
    // values already passes PrivWiden unchanged.
    PrivWiden();
    mValues.Set(static_cast<size_t>(iCase), iValue);
}

// Empties the case without changing the form. In a column of integers or doubles, once mFilled
// falls to 0, the next number of the other kind can switch the array instead of mixing.
void zo_CGenericCaseData::SetEmpty(int32_t iCase) {
    switch (mRep) {
    case ERep::kIntegers:
        mFilled -= mIntegers[iCase] != kEmptyInteger;
        mIntegers[iCase] = kEmptyInteger;
        break;
    case ERep::kDoubles:
        mFilled -= !IsEmptyDouble(mDoubles[iCase]);
        mDoubles[iCase] = std::bit_cast<double>(kEmptyDoubleBits);
        break;
    case ERep::kNumbers:
        mFilled -= !IsEmptyDouble(mDoubles[iCase]);
        mDoubles[iCase] = std::bit_cast<double>(kEmptyDoubleBits);
        // GetValue and WriteLevel look at this flag before they look for the empty pattern, so a
        // flag left at 1 would make the empty case an integer.
        mIsInteger[iCase] = 0;
        break;
    default:
        mValues.Set(static_cast<size_t>(iCase), zo_CAttributeValue());
        break;
    }
}

// A whole value is changed in place by SetDouble instead of being replaced by a new one. In a
// packed column the number goes through PrivStore, which settles the form.
void zo_CGenericCaseData::PrivStoreDouble(int32_t iCase, double iValue) {
    if (mRep == ERep::kValues) {
        PrivChangeValue(iCase, [&](zo_CAttributeValue& ioValue) { ioValue.SetDouble(iValue); });
        return;
    }
    zo_CAttributeValue value;
    value.SetDouble(iValue);
    PrivStore(iCase, value);
}

// Packed entries have no room for an extra word. Setting 0 there changes nothing and returns,
// while any other word widens the whole column, even for a single case.
void zo_CGenericCaseData::SetExtraWord(int32_t iCase, uint16_t iExtra) {
    if (mRep != ERep::kValues && iExtra == 0)
        return;
    PrivWiden();
    PrivChangeValue(iCase, [&](zo_CAttributeValue& ioValue) { ioValue.SetExtra(iExtra); });
}

// Empty text means an empty case, so it leaves a packed column packed. In a column of whole values
// it goes through SetEmpty too, which replaces the entire value and not just its text.
void zo_CGenericCaseData::SetText(int32_t iCase, const zan_CString& iText) {
    if (iText.IsEmpty()) {
        SetEmpty(iCase);
        return;
    }
    PrivWiden();
    PrivChangeValue(iCase, [&](zo_CAttributeValue& ioValue) { ioValue.SetText(iText); });
}

void zo_CGenericCaseData::FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) {
    if (iCount <= 0)
        return;
    // A value the packed arrays cannot take makes the column hold values, which then take it at once.
    if (mRep == ERep::kValues || !PrivPacks(iValue)) {
        PrivWiden();
        mValues.Fill(iFirst, iCount, iValue);
        return;
    }
    // The first store settles the form for the whole stretch: any switch or mixing happens here
    // once, and the remaining cases then fit as they are.
    PrivStore(iFirst, iValue);
    if (mRep == ERep::kDoubles && iValue.GetFlagWord() == 3 && !IsEmptyDouble(iValue.GetDouble())) {
        const double number = iValue.GetDouble();
        for (int32_t k = 1; k < iCount; ++k) {
            double& slot = mDoubles[static_cast<size_t>(iFirst + k)];
            // Each slot is tested before it is overwritten, so cases that already had a number are
            // not counted twice.
            mFilled += IsEmptyDouble(slot);
            slot = number;
        }
        return;
    }
    for (int32_t k = 1; k < iCount; ++k)
        PrivStore(iFirst + k, iValue);
}

void zo_CGenericCaseData::SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) {
    // Packed doubles take the numbers in place, as PrivStore would; anything else goes case by case.
    for (int32_t k = 0; k < iCount; ++k)
        StoreDouble(iFirst + k, iValues[k]);
}

// Returns false with nothing changed when the packed arrays could take the value; the insertion is
// then left to the caller. True means the cases are in, with the column holding whole values.
bool zo_CGenericCaseData::InsertHeldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) {
    if (mRep != ERep::kValues && PrivPacks(iValue))
        return false;
    PrivWiden();
    const SSyncView sync{*this};
    mValues.Insert(iAt, iCount, iValue);
    return true;
}

// The new cases are empty in every form, so mFilled stays as it is. In kNumbers both arrays must
// open the same gap, or the flags would belong to other cases.
void zo_CGenericCaseData::InsertCases(int32_t iAt, int32_t iCount) {
    const SSyncView sync{*this};
    switch (mRep) {
    case ERep::kIntegers:
        zo_InsertEntries(mIntegers, iAt, iCount, kEmptyInteger);
        break;
    case ERep::kDoubles:
        zo_InsertEntries(mDoubles, iAt, iCount, std::bit_cast<double>(kEmptyDoubleBits));
        break;
    case ERep::kNumbers:
        zo_InsertEntries(mDoubles, iAt, iCount, std::bit_cast<double>(kEmptyDoubleBits));
        zo_InsertEntries(mIsInteger, iAt, iCount, uint8_t{0});
        break;
    default:
        mValues.Insert(iAt, iCount, zo_CAttributeValue());
        break;
    }
}

void zo_CGenericCaseData::AppendCases(int32_t iCount) {
    if (iCount <= 0)
        return;
    const SSyncView sync{*this, true};
    switch (mRep) {
    case ERep::kIntegers:
        zo_AppendEntries(mIntegers, iCount, kEmptyInteger);
        break;
    case ERep::kDoubles:
        zo_AppendEntries(mDoubles, iCount, std::bit_cast<double>(kEmptyDoubleBits));
        break;
    case ERep::kNumbers:
        zo_AppendEntries(mDoubles, iCount, std::bit_cast<double>(kEmptyDoubleBits));
        zo_AppendEntries(mIsInteger, iCount, uint8_t{0});
        break;
    default:
        mValues.Append(iCount, zo_CAttributeValue());
        break;
    }
}

// As with InsertHeldValue, false means that nothing was appended and that the value would fit the
// packed form. The column is widened only after that test.
bool zo_CGenericCaseData::AppendHeldValue(int32_t iCount, const zo_CAttributeValue& iValue) {
    if (mRep != ERep::kValues) {
        if (PrivPacks(iValue))
            return false;
        PrivWiden();
    }
    const SSyncView sync{*this, true};
    mValues.Append(iCount, iValue);
    return true;
}

// Filled entries are subtracted before the removal, while they can still be looked at. Removing
// the first two of 4, empty, 9 takes mFilled from 2 to 1. The range must lie inside the column.
void zo_CGenericCaseData::RemoveCases(int32_t iFirst, int32_t iCount) {
    const SSyncView sync{*this};
    switch (mRep) {
    case ERep::kIntegers:
        for (int32_t i = iFirst; i < iFirst + iCount; ++i)
            mFilled -= mIntegers[i] != kEmptyInteger;
        zo_RemoveEntries(mIntegers, iFirst, iCount);
        break;
    case ERep::kDoubles:
    case ERep::kNumbers:
        for (int32_t i = iFirst; i < iFirst + iCount; ++i)
            mFilled -= !IsEmptyDouble(mDoubles[i]);
        zo_RemoveEntries(mDoubles, iFirst, iCount);
        if (mRep == ERep::kNumbers)
            zo_RemoveEntries(mIsInteger, iFirst, iCount);
        break;
    default:
        mValues.Remove(iFirst, iCount);
        break;
    }
}

// The count is brought up to date before any entry goes, either from the number of removed cases
// alone or by looking at each one.
void zo_CGenericCaseData::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    const SSyncView sync{*this};
    // While every entry is filled each removed one was; while none is, none was.
    const int32_t count = GetCaseCount();
    const bool uniform = mFilled == 0 || mFilled == count;
    // Only members below the case count are subtracted. With 6 of 6 filled and runs of 2 cases
    // from 1 and 4 cases from 5, the cases removed are 1, 2 and 5, so mFilled becomes 3.
    if (uniform && mRep != ERep::kValues && mFilled != 0)
        mFilled -= zo_CountMembersBelow(iRuns, count);
    switch (mRep) {
    case ERep::kIntegers:
        if (!uniform)
            zo_ForEachMemberIn(iRuns, count, [&](int32_t i) { mFilled -= mIntegers[i] != kEmptyInteger; });
        zo_RemoveEntrySet(mIntegers, iRuns);
        break;
    case ERep::kDoubles:
    case ERep::kNumbers: {
        const auto n = static_cast<int64_t>(mDoubles.size());
        const double* const doubles = mDoubles.data();
        if (!uniform)
            iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
                for (size_t r = 0; r < iCount; ++r) {
                    // The end is added up in 64 bits, so a run near the top of the 32-bit range
                    // cannot overflow, and it is cut at the number of entries.
                    const int64_t end =
                        std::min<int64_t>(int64_t{iStretch[r].mFirst} + iStretch[r].mCount, n);
                    // A run that starts below 0 is counted from 0: one of 5 cases from -2 looks at
                    // cases 0, 1 and 2.
                    for (int64_t i = std::max<int64_t>(iStretch[r].mFirst, 0); i < end; ++i)
                        mFilled -= !IsEmptyDouble(doubles[i]);
                }
            });
        zo_RemoveEntrySet(mDoubles, iRuns);
        if (mRep == ERep::kNumbers)
            zo_RemoveEntrySet(mIsInteger, iRuns);
        break;
    }
    default:
        mValues.RemoveSet(iRuns);
        break;
    }
}

// Here mFilled is counted afresh from what is left after the removal, so its earlier value plays
// no part.
void zo_CGenericCaseData::KeepCaseRuns(const zan_CRunSet& iRuns) {
    const SSyncView sync{*this};
    switch (mRep) {
    case ERep::kIntegers:
        zo_KeepEntrySet(mIntegers, iRuns);
        mFilled = static_cast<int32_t>(std::count_if(mIntegers.begin(), mIntegers.end(),
                                                     [](int32_t iValue) { return iValue != kEmptyInteger; }));
        break;
    case ERep::kDoubles:
    case ERep::kNumbers:
        zo_KeepEntrySet(mDoubles, iRuns);
        if (mRep == ERep::kNumbers)
            zo_KeepEntrySet(mIsInteger, iRuns);
        mFilled = static_cast<int32_t>(std::count_if(mDoubles.begin(), mDoubles.end(),
                                                     [](double iValue) { return !IsEmptyDouble(iValue); }));
        break;
    default:
        mValues.KeepSet(iRuns);
        break;
    }
}

void zo_CGenericCaseData::InsertCaseRuns(const zan_CRunSet& iRuns) {
    // Runs that cannot be taken as places in the grown column go to the base class's way of
    // inserting them; the array insertions below rely on having passed this test.
    if (!zo_FitsAsInsertedPlaces(iRuns, GetCaseCount())) {
        zo_MCaseAttributeAPI::InsertCaseRuns(iRuns);
        return;
    }
    const SSyncView sync{*this};
    const zan_CRunSet& runs = iRuns;
    switch (mRep) {
    case ERep::kIntegers:
        zo_InsertEntrySet(mIntegers, runs, kEmptyInteger);
        break;
    case ERep::kDoubles:
        zo_InsertEntrySet(mDoubles, runs, std::bit_cast<double>(kEmptyDoubleBits));
        break;
    case ERep::kNumbers:
        zo_InsertEntrySet(mDoubles, runs, std::bit_cast<double>(kEmptyDoubleBits));
        zo_InsertEntrySet(mIsInteger, runs, uint8_t{0});
        break;
    default:
        mValues.InsertSet(runs, zo_CAttributeValue());
        break;
    }
}

// Only the order of the cases changes, so mFilled stays right. In kNumbers the flags have to make
// the same move as the doubles.
void zo_CGenericCaseData::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    switch (mRep) {
    case ERep::kIntegers:
        zo_RotateEntries(mIntegers, iFirst, iMiddle, iLast);
        break;
    case ERep::kDoubles:
        zo_RotateEntries(mDoubles, iFirst, iMiddle, iLast);
        break;
    case ERep::kNumbers:
        zo_RotateEntries(mDoubles, iFirst, iMiddle, iLast);
        zo_RotateEntries(mIsInteger, iFirst, iMiddle, iLast);
        break;
    default:
        mValues.Rotate(iFirst, iMiddle, iLast);
        break;
    }
}

// Swaps two cases within the present form; as in RotateCases, a mixed column moves number and flag
// together.
void zo_CGenericCaseData::SwapCases(int32_t iFirst, int32_t iSecond) {
    switch (mRep) {
    case ERep::kIntegers:
        zo_SwapEntries(mIntegers, iFirst, iSecond);
        break;
    case ERep::kDoubles:
        zo_SwapEntries(mDoubles, iFirst, iSecond);
        break;
    case ERep::kNumbers:
        zo_SwapEntries(mDoubles, iFirst, iSecond);
        zo_SwapEntries(mIsInteger, iFirst, iSecond);
        break;
    default:
        mValues.Swap(iFirst, iSecond);
        break;
    }
}

// Copies whole values into a column that is in the kValues form already. Ranges are the caller's
// to check, and the callers have ruled out copying a column onto itself. A count of 0 is normal:
// CopyEntriesFrom passes it when its own loop has stored everything.
void zo_CGenericCaseData::PrivCopyValues(const zo_LCaseEntries<zo_CAttributeValue>& iFrom, int32_t iFromFirst,
                                         int32_t iFirst, int32_t iCount) {
    if (iCount <= 0)
        return;
    // All cases of the source share one value, so iFromFirst does not matter and the stretch is
    // filled with it.
    if (iFrom.IsConstant()) {
        mValues.Fill(iFirst, iCount, iFrom.GetConstant());
        return;
    }
    // Entries that are neither one constant nor a plain array can only be reached by index, so
    // they are set one at a time.
    if (!iFrom.IsDense()) {
        for (int32_t k = 0; k < iCount; ++k)
            mValues.Set(static_cast<size_t>(iFirst + k), iFrom[static_cast<size_t>(iFromFirst + k)]);
        return;
    }
    std::copy_n(iFrom.GetDense().begin() + iFromFirst, iCount, mValues.Dense().begin() + iFirst);
}

std::unique_ptr<zo_CHomoCaseData> zo_CGenericCaseData::Clone() const {
    return std::make_unique<zo_CGenericCaseData>(*this);
}

// Reads every case's number and text and drops the results; no value is changed.
void zo_CGenericCaseData::Validate() {
    zan_CString scratch;
    for (int32_t i = 0; i < GetCaseCount(); ++i) {
        (void)GetDouble(i);
        GetText(i, scratch);
    }
}

// Copies a stretch as storing its values one by one would leave it, form included. Each false is
// returned before this column has been touched, so the caller can still copy the cases another
// way.
bool zo_CGenericCaseData::CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                                          int32_t iCount) {
    // The ends are added in 64 bits: a first case of 2,000,000,000 and a count of 500,000,000
    // would overflow 32 bits and could slip past the test.
    if (&iOther == this || iCount <= 0 || iOtherFirst < 0 || iFirst < 0 ||
        int64_t{iOtherFirst} + iCount > iOther.GetCaseCount() || int64_t{iFirst} + iCount > GetCaseCount())
        return false;
    if (const auto* numbers = dynamic_cast<const zo_LNumericCaseData<double>*>(&iOther)) {
        // As stores of its values would: numbers without an extra word, none missing, into packed doubles.
        if (numbers->GetColumnExtraWord() != 0 ||
            !(mRep == ERep::kDoubles || (mRep == ERep::kIntegers && mFilled == 0)))
            return false;
        // The whole range is looked at before anything is written. A NaN found at the last case
        // would otherwise leave the column switched or half copied behind a false result.
        for (int32_t k = 0; k < iCount; ++k)
            if (std::isnan(numbers->GetDouble(iOtherFirst + k)))
                return false;
        // An integer array with nothing filled becomes doubles, just as the first stored double
        // would make it.
        if (mRep == ERep::kIntegers)
            PrivSwitchTo(ERep::kDoubles);
        for (int32_t k = 0; k < iCount; ++k) {
            double& entry = mDoubles[static_cast<size_t>(iFirst + k)];
            mFilled += IsEmptyDouble(entry);
            entry = numbers->GetDouble(iOtherFirst + k);
        }
        return true;
    }
    const auto* other = dynamic_cast<const zo_CGenericCaseData*>(&iOther);
    if (!other)
        return false;
    if (other->mRep == ERep::kValues && mRep != ERep::kValues) {
        // Stored one by one until this column holds values too, as stores make it; the rest land as they are.
        int32_t k = 0;
        // For values 1, 2, a text and 3.5 going into integers, the loop stores 1 and 2 packed,
        // widens at the text and stops with k at 3. The one value left is then copied whole.
        for (; k < iCount && mRep != ERep::kValues; ++k)
            PrivStore(iFirst + k, other->mValues[static_cast<size_t>(iOtherFirst + k)]);
        PrivCopyValues(other->mValues, iOtherFirst + k, iFirst + k, iCount - k);
        return true;
    }
    // An empty packed column first takes the other's integers or doubles when the range holds one: the
    // first store of it would switch the column so.
    if (other->mRep != mRep && mFilled == 0 && (mRep == ERep::kIntegers || mRep == ERep::kDoubles)) {
        const auto begin = static_cast<size_t>(iOtherFirst);
        const auto end = begin + static_cast<size_t>(iCount);
        bool filled = false;
        if (other->mRep == ERep::kIntegers)
            filled = std::any_of(other->mIntegers.begin() + begin, other->mIntegers.begin() + end,
                                 [](int32_t iValue) { return iValue != kEmptyInteger; });
        else if (other->mRep == ERep::kDoubles)
            filled = std::any_of(other->mDoubles.begin() + begin, other->mDoubles.begin() + end,
                                 [](double iValue) { return !IsEmptyDouble(iValue); });
        // A range with only empty cases does not switch the form, as storing empties would not
        // either. The forms then still differ and the answer below is false.
        if (filled)
            PrivSwitchTo(other->mRep);
    }
    // Same representation on both sides: every value lands as it is, without a change of form.
    if (other->mRep != mRep)
        return false;
    PrivCopySameForm(*other, iOtherFirst, iFirst, iCount);
    return true;
}

// Copies many stretches from one column, or none of them.
bool zo_CGenericCaseData::CopyEntrySpansFrom(const zo_CHomoCaseData& iOther, const SEntrySpan* iSpans,
                                             size_t iCount) {
    // Only a generic column of the same form copies in one pass: CopyEntriesFrom of each span then only
    // copies its entries.
    const auto* other = dynamic_cast<const zo_CGenericCaseData*>(&iOther);
    if (!other || other == this || other->mRep != mRep)
        return false;
    // Every span is checked before the first is copied, so a bad one at the end cannot leave
    // earlier ones done. With no spans at all the result is true and nothing happens.
    for (size_t s = 0; s < iCount; ++s) {
        const SEntrySpan& span = iSpans[s];
        if (span.mCount <= 0 || span.mOtherFirst < 0 || span.mFirst < 0 ||
            int64_t{span.mOtherFirst} + span.mCount > other->GetCaseCount() ||
            int64_t{span.mFirst} + span.mCount > GetCaseCount())
            return false;
    }
    for (size_t s = 0; s < iCount; ++s)
        PrivCopySameForm(*other, iSpans[s].mOtherFirst, iSpans[s].mFirst, iSpans[s].mCount);
    return true;
}

// Opens the places of iRuns and fills them from the front of iOther, using as many of its first
// entries as iRuns has members. Both columns must have the same form; no conversion is tried.
bool zo_CGenericCaseData::InsertEntrySetFrom(const zo_CHomoCaseData& iOther, const zan_CRunSet& iRuns) {
    const auto* other = dynamic_cast<const zo_CGenericCaseData*>(&iOther);
    if (!other || other == this || other->mRep != mRep)
        return false;
    const int64_t added = iRuns.Count();
    // Each new place needs an entry of its own from iOther, so a shorter column is refused before
    // anything is inserted.
    if (other->GetCaseCount() < added)
        return false;
    const SSyncView sync{*this};
    if (mRep == ERep::kValues) {
        // Whole values land as PrivCopyValues copies them; the other's one value goes in as a fill, which
        // keeps a constant column of that value constant.
        if (other->mValues.IsConstant()) {
            mValues.InsertSet(iRuns, other->mValues.GetConstant());
            return true;
        }
        if (other->mValues.IsDense())
            return mValues.InsertSetFrom(iRuns, other->mValues.GetDense().data(), zo_CAttributeValue());
        return mValues.InsertSetFrom(iRuns, other->mValues, zo_CAttributeValue());
    }
    const auto n = static_cast<size_t>(added);
    // The new entries count as PrivCopySameForm counts them over the empty entries the places open with;
    // from a column filled throughout, or empty throughout, without a look at them.
    const bool uniform = other->mFilled == 0 || other->mFilled == other->GetCaseCount();
    if (uniform && other->mFilled != 0)
        mFilled += static_cast<int32_t>(n);
    if (mRep == ERep::kIntegers) {
        zo_InsertEntrySetFrom(mIntegers, iRuns, other->mIntegers.data());
        // Looks only at the first n entries of the other column, those that were inserted, and not
        // at the rest of it. When uniform is set the loop ends before its first step.
        for (size_t k = 0; !uniform && k < n; ++k)
            mFilled += static_cast<int32_t>(other->mIntegers[k] != kEmptyInteger);
        return true;
    }
    zo_InsertEntrySetFrom(mDoubles, iRuns, other->mDoubles.data());
    for (size_t k = 0; !uniform && k < n; ++k)
        mFilled += static_cast<int32_t>(!IsEmptyDouble(other->mDoubles[k]));
    if (mRep == ERep::kNumbers)
        zo_InsertEntrySetFrom(mIsInteger, iRuns, other->mIsInteger.data());
    return true;
}

// Expects two different columns of the same form and ranges inside both; CopyEntriesFrom and
// CopyEntrySpansFrom check this first. The destination may already be filled, so mFilled changes
// by the difference at each case.
void zo_CGenericCaseData::PrivCopySameForm(const zo_CGenericCaseData& iOther, int32_t iOtherFirst,
                                           int32_t iFirst, int32_t iCount) {
    const zo_CGenericCaseData* other = &iOther;
    const auto from = static_cast<size_t>(iOtherFirst);
    const auto to = static_cast<size_t>(iFirst);
    const auto n = static_cast<size_t>(iCount);
    switch (mRep) {
    case ERep::kIntegers:
        for (size_t k = 0; k < n; ++k) {
            const int32_t value = other->mIntegers[from + k];
            int32_t& entry = mIntegers[to + k];
            // Adds 1 when an empty case gets a number, takes 1 away when a number is replaced by
            // an empty case, and adds 0 otherwise. Copying empty, 8 over 5, empty gives -1 and +1,
            // so mFilled ends where it was.
            mFilled +=
                static_cast<int32_t>(value != kEmptyInteger) - static_cast<int32_t>(entry != kEmptyInteger);
            entry = value;
        }
        break;
    case ERep::kDoubles:
    case ERep::kNumbers:
        for (size_t k = 0; k < n; ++k) {
            const double value = other->mDoubles[from + k];
            double& entry = mDoubles[to + k];
            mFilled +=
                static_cast<int32_t>(!IsEmptyDouble(value)) - static_cast<int32_t>(!IsEmptyDouble(entry));
            entry = value;
        }
        if (mRep == ERep::kNumbers)
            std::copy_n(other->mIsInteger.begin() + static_cast<std::ptrdiff_t>(from), n,
                        mIsInteger.begin() + static_cast<std::ptrdiff_t>(to));
        break;
    default:
        PrivCopyValues(other->mValues, iOtherFirst, iFirst, iCount);
        break;
    }
}

// Counts reserved room, not just entries in use. A whole value counts with its own object size
// only; whatever it holds elsewhere is not included.
size_t zo_CGenericCaseData::GetMemoryBytes() const {
    return mIntegers.capacity() * sizeof(int32_t) + mDoubles.capacity() * sizeof(double) +
           mIsInteger.capacity() + mValues.GetCapacity() * sizeof(zo_CAttributeValue);
}

// Must agree to the byte with what WriteLevel writes, as WriteLevel reserves room in the sink by
// it. The 8 is for the two 32-bit words in front, and each case takes a 16-bit flag word before
// its number.
int32_t zo_CGenericCaseData::GetLevelSize() const {
    const int32_t n = GetCaseCount();
    switch (mRep) {
    case ERep::kIntegers:
        // Integers 5, empty, 7 take 8 + 2 * 3 + 4 * 2 = 22 bytes.
        return 8 + 2 * n + 4 * mFilled;
    case ERep::kDoubles:
        return 8 + 2 * n + 8 * mFilled;
    case ERep::kNumbers: {
        const auto integers =
            static_cast<int32_t>(std::count(mIsInteger.begin(), mIsInteger.end(), uint8_t{1}));
        // Every filled case is first counted as an 8-byte double, then 4 bytes are taken off for
        // each integer. One integer, one double and one empty case give 8 + 6 + 16 - 4 = 26.
        return 8 + 2 * n + 8 * mFilled - 4 * integers;
    }
    default: {
        if (mValues.IsConstant())
            return static_cast<int32_t>(8 + int64_t{mValues.GetConstant().GetStreamedSize()} * n);
        int32_t size = 8;
        for (int32_t i = 0; i < n; ++i)
            size += mValues[static_cast<size_t>(i)].GetStreamedSize();
        return size;
    }
    }
}

// Writes a 0, the case count and then the cases in order. The packed forms write the same flag
// words and numbers that PrivTakePackedEntries looks for, whether they go directly into the sink's
// window or through the stream.
void zo_CGenericCaseData::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCaseCount());
    if (mRep != ERep::kValues) {
        // The entries' bytes are known in advance: put into the sink's window at once when it holds them.
        const int64_t bytes = int64_t{GetLevelSize()} - 8;
        // With no cases there is nothing to reserve. When the window cannot be had, the entries
        // are written one by one below.
        if (bytes > 0 && bytes <= INT32_MAX)
            if (uint8_t* at = iStream.GetSink().ReserveDirect(static_cast<int32_t>(bytes))) {
                PrivPutPackedEntries(iStream, at);
                return;
            }
    }
    switch (mRep) {
    case ERep::kIntegers:
        for (int32_t n : mIntegers) {
            iStream.WriteUInt16(n == kEmptyInteger ? 0 : 2);
            if (n != kEmptyInteger)
                iStream.WriteInt32(n);
        }
        break;
    case ERep::kDoubles:
        for (double x : mDoubles) {
            iStream.WriteUInt16(IsEmptyDouble(x) ? 0 : 3);
            if (!IsEmptyDouble(x))
                iStream.WriteDouble(x);
        }
        break;
    case ERep::kNumbers:
        for (size_t i = 0; i < mDoubles.size(); ++i) {
            const double x = mDoubles[i];
            if (mIsInteger[i] != 0) {
                iStream.WriteUInt16(2);
                iStream.WriteInt32(static_cast<int32_t>(x));
            } else {
                iStream.WriteUInt16(IsEmptyDouble(x) ? 0 : 3);
                if (!IsEmptyDouble(x))
                    iStream.WriteDouble(x);
            }
        }
        break;
    default:
        if (PrivWriteConstantValues(iStream))
            break;
        for (int32_t i = 0; i < GetCaseCount(); ++i)
            mValues[static_cast<size_t>(i)].WriteTo(iStream);
        break;
    }
}

// Makes the bytes of the shared value once and writes them for every case. On false it is left to
// the caller to write the cases singly, either because they do not share one value or because no
// bytes could be made.
bool zo_CGenericCaseData::PrivWriteConstantValues(zan_CWriteStream& iStream) const {
    if (!mValues.IsConstant())
        return false;
    const zo_CAttributeValue& one = mValues.GetConstant();
    const std::vector<uint8_t> bytes = zo_EntryBytes(
        iStream, one.GetStreamedSize(), [&](zan_CWriteStream& ioStream) { one.WriteTo(ioStream); });
    if (bytes.empty())
        return false;
    zo_WriteRepeatedBytes(iStream, bytes.data(), static_cast<int32_t>(bytes.size()), GetCaseCount());
    return true;
}

// Rebuilds the column from its stream. The packed entries at the front are taken from the sink's
// window, and from the first one that cannot be, each value is read whole and stored. The form is
// not in the stream but comes out of the values: 5 and then 2.5 end as mixed numbers.
void zo_CGenericCaseData::ReadLevel(zan_CReadStream& iStream) {
    const SSyncView sync{*this};
    FreeEntries(mIntegers);
    FreeEntries(mDoubles);
    FreeEntries(mIsInteger);
    mValues.Clear();
    // Reading starts from an integer column with nothing filled, so that the first number can
    // choose the form. What the column held before is gone from here on.
    mRep = ERep::kIntegers;
    mFilled = 0;
    bool entriesFollow = false;
    const int32_t count = ReadKindHeader(iStream, 2, entriesFollow);
    // All cases are made empty first. The steps below write into existing entries and skip the
    // empty ones, and without entries in the stream the cases simply stay empty.
    InsertCases(0, count);
    if (!entriesFollow)
        return;
    zo_CAttributeValue value;
    int32_t i = PrivTakePackedEntries(iStream, count);
    // An index of 0 can also mean that the window did not hold the first entry. The value read may
    // then be a plain number, which is stored below in the usual way.
    if (i == 0 && count > 0) {
        // A first value the packed arrays cannot take: when every other entry bears the bytes its write
        // makes, every case holds it.
        value.ReadFrom(iStream);
        if (!PrivPacks(value)) {
            const std::vector<uint8_t> bytes =
                zo_EntryBytes(iStream, value.GetStreamedSize(),
                              [&](zan_CWriteStream& ioStream) { value.WriteTo(ioStream); });
            if (!bytes.empty() &&
                zo_TakeRepeatedBytes(iStream, bytes.data(), static_cast<int32_t>(bytes.size()), count - 1)) {
                // Nothing is filled at this point, so widening costs one empty value, which the
                // shared value replaces in the next step.
                PrivWiden();
                mValues.AssignConstant(count, std::move(value));
                return;
            }
        }
        PrivStore(0, value);
        i = 1;
    }
    for (; i < count; ++i) {
        value.ReadFrom(iStream);
        if (mRep == ERep::kValues && !mValues.IsConstant())
            mValues.Dense()[static_cast<size_t>(i)] =
                std::move(value); // an external object is not cloned again
        else
            PrivStore(i, value);
    }
}

// Writes the cases straight into memory that must have room for GetLevelSize() - 8 bytes. The
// pointer moves on with each value put, and no room is checked. Only the packed forms are handled;
// whole values write nothing.
void zo_CGenericCaseData::PrivPutPackedEntries(const zan_CWriteStream& iStream, uint8_t* ioBytes) const {
    const auto putEntry = [&](double iValue, bool iInteger) {
        // Tested before emptiness, as in WriteLevel, so both ways of writing give the same entry
        // for the same case.
        if (iInteger) {
            iStream.PutValue(ioBytes, uint16_t{2});
            iStream.PutValue(ioBytes, static_cast<int32_t>(iValue));
        } else if (IsEmptyDouble(iValue)) {
            iStream.PutValue(ioBytes, uint16_t{0});
        } else {
            iStream.PutValue(ioBytes, uint16_t{3});
            iStream.PutValue(ioBytes, iValue);
        }
    };
    switch (mRep) {
    case ERep::kIntegers:
        for (int32_t n : mIntegers) {
            iStream.PutValue(ioBytes, static_cast<uint16_t>(n == kEmptyInteger ? 0 : 2));
            if (n != kEmptyInteger)
                iStream.PutValue(ioBytes, n);
        }
        break;
    case ERep::kDoubles:
        for (double x : mDoubles)
            putEntry(x, false);
        break;
    case ERep::kNumbers:
        for (size_t i = 0; i < mDoubles.size(); ++i)
            putEntry(mDoubles[i], mIsInteger[i] != 0);
        break;
    default:
        break;
    }
}

// Returns the index of the first case not taken, with the stream standing at the start of that
// entry. For 5, 7, empty and a text, the run takes 5 and 7, the loop takes the empty one, and 3 is
// returned.
int32_t zo_CGenericCaseData::PrivTakePackedEntries(zan_CReadStream& iStream, int32_t iCount) {
    // Each entry is looked at in the sink's window and stored as PrivStore would store it; the first that
    // the packed arrays cannot take, or that the window does not hold, is left to the caller. Entries the
    // current packed array takes as they stand go in runs; the loop sees the others.
    zan_CSink& sink = iStream.GetSink();
    zo_CAttributeValue value;
    int32_t i = 0;
    for (; i < iCount; ++i) {
        i = PrivTakePackedRun(iStream, i, iCount);
        if (i == iCount)
            break;
        // Bytes are only peeked at until the entry is known to be storable. An entry that is given
        // up must stay in the stream, because the caller reads it again from its flag word.
        const uint8_t* at = sink.PeekDirect(2);
        if (!at)
            break;
        const auto flags = iStream.TakeValue<uint16_t>(at);
        if (flags == 0) {
            // The entries start empty.
            (void)sink.TakeDirect(2);
            continue;
        }
        if (flags == 2) {
            at = sink.PeekDirect(6);
            if (!at)
                break;
            at += 2;
            const auto n = iStream.TakeValue<int32_t>(at);
            // The reserved integer would read back as an empty case. Left in the stream, it is
            // read by the caller and stored through PrivStore, which widens the column for it.
            if (n == kEmptyInteger)
                break;
            (void)sink.TakeDirect(6);
            // The form already takes both kinds, so number and flag are set directly. The case was
            // empty until now, hence the plain increment.
            if (mRep == ERep::kNumbers) {
                mDoubles[static_cast<size_t>(i)] = n;
                mIsInteger[static_cast<size_t>(i)] = 1;
                ++mFilled;
            } else {
                // Reached when the form may have to change, as for an integer after doubles;
                // PrivStore then mixes or switches.
                value.SetInteger(n);
                PrivStore(i, value);
            }
            continue;
        }
        if (flags == 3) {
            at = sink.PeekDirect(10);
            if (!at)
                break;
            at += 2;
            const auto x = iStream.TakeValue<double>(at);
            // As with the reserved integer, a double that would read as empty is left for the
            // caller to store.
            if (IsEmptyDouble(x))
                break;
            (void)sink.TakeDirect(10);
            value.SetDouble(x);
            PrivStore(i, value);
            continue;
        }
        break;
    }
    return i;
}

// Returns the index after the last case it stored, or iFirst when the next entry is of another
// kind or not wholly in the window. The column must already have iCount entries, and those from
// iFirst on must still be empty.
int32_t zo_CGenericCaseData::PrivTakePackedRun(zan_CReadStream& iStream, int32_t iFirst, int32_t iCount) {
    // A run of entries of the kind the packed arrays store without a change of representation, read in
    // one pass over the window: what the entry-by-entry loop stores, without its checks between entries.
    zan_CSink& sink = iStream.GetSink();
    const int64_t readable = sink.GetDirectReadable();
    const uint8_t* const begin = sink.PeekDirect(2);
    if (!begin)
        return iFirst;
    const uint8_t* at = begin;
    const uint8_t* const end = begin + readable;
    int32_t i = iFirst;
    // Entries of flags iFlags and a T that is not the empty one, stored as they stand.
    const auto takeRun = [&]<class T>(T* ioEntries, uint16_t iFlags, auto iIsEmpty) {
        // The flag word and the number: 6 bytes for an integer, 10 for a double.
        constexpr std::ptrdiff_t kEntryBytes = 2 + sizeof(T);
        // Only entries that lie wholly within the window are read. With 20 readable bytes, three
        // integers are taken and the last 2 bytes stay for the loop outside.
        while (i < iCount && end - at >= kEntryBytes) {
            // The entry is read through a copy of the pointer. The pointer itself moves on only
            // once the entry has been accepted, so it always marks the end of what was stored.
            const uint8_t* next = at;
            if (iStream.TakeValue<uint16_t>(next) != iFlags)
                break;
            const auto one = iStream.TakeValue<T>(next);
            if (iIsEmpty(one))
                break;
            ioEntries[static_cast<size_t>(i++)] = one;
            at = next;
        }
    };
    // In the mixed form only doubles are taken in a run, because their flags are already 0 from
    // the empty cases. An integer ends the run and gets its flag set in the calling loop.
    if (mRep == ERep::kDoubles || mRep == ERep::kNumbers)
        takeRun(mDoubles.data(), 3, [](double iValue) { return IsEmptyDouble(iValue); });
    else if (mRep == ERep::kIntegers)
        takeRun(mIntegers.data(), 2, [](int32_t iValue) { return iValue == kEmptyInteger; });
    // The stream has stood still so far; it now moves past the stored entries in one step.
    if (at != begin)
        (void)sink.TakeDirect(static_cast<int32_t>(at - begin));
    // Every case stored here was empty before and took a real number, so the length of the run is
    // the increase.
    mFilled += i - iFirst;
    return i;
}
