// The packed numeric storage kinds: int 'IntC', short 'ShtC', double 'RelC', float 'FltC'.
#include "zo_LNumericCaseData.h"

#include "zo_LNumericCaseIterator.h"
#include "zo_UCaseDataVector.h"
#include "zo_URepeatedEntries.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace {

/// Whether any of the entries is missing, read a block at a time without a branch per entry. Only a number
/// whose exponent bits are all ones (an infinity or a NaN) can be missing; a block without one is passed
/// over with integer operations, the bits carried into the sign place when the exponent is full.
template <class T> bool AnyMissing(const T* iEntries, int64_t iCount) {
    // The search ends at the first block that holds a missing entry, so at most one block is read
    // beyond what the answer needs. An empty range answers false.
    constexpr int64_t kBlock = 512;
    for (int64_t first = 0; first < iCount; first += kBlock) {
        const int64_t end = std::min(iCount, first + kBlock);
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
            constexpr int kSign = static_cast<int>(sizeof(T)) * 8 - 1;
            constexpr Bits kLow = Bits{1} << (std::numeric_limits<T>::digits - 1);
            // For float, kLow is 0x00800000 and kExponent is 0x7F800000. The entry 1.0f has
            // exponent bits 0x3F800000, and adding kLow gives 0x40000000, with the sign place
            // clear. A full exponent gives 0x7F800000 + 0x00800000 = 0x80000000, which sets it.
            constexpr Bits kExponent = (Bits{1} << kSign) - kLow;
            Bits full = 0;
            for (int64_t k = first; k < end; ++k)
                full |= (std::bit_cast<Bits>(iEntries[k]) & kExponent) + kLow;
            if ((full >> kSign) == 0)
                continue;
        }
        // Integer kinds come straight here. For floating kinds this second pass tells a NaN from
        // an infinity, which also has a full exponent but is a number.
        int32_t missing = 0;
        for (int64_t k = first; k < end; ++k)
            missing |= static_cast<int32_t>(zo_SNumericTraits<T>::IsMissing(iEntries[k]));
        if (missing != 0)
            return true;
    }
    return false;
}

} // namespace

template <class T> std::unique_ptr<zo_CCaseIterator> zo_LNumericCaseData<T>::NewCaseIterator() const {
    return std::make_unique<zo_LNumericCaseIterator<T>>(*this);
}

// GetDouble turns the stored sentinel into kMissingDouble, so an int entry of INT32_MIN is handed
// out as missing and not as a number.
template <class T> void zo_LNumericCaseData<T>::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const {
    oValue.Clear();
    oValue.SetDouble(GetDouble(iCase));
    oValue.SetExtra(GetColumnExtraWord());
}

template <class T>
void zo_LNumericCaseData<T>::SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) {
    // k runs on through both loops: the second one starts at the first value the one-entry form
    // did not take.
    int32_t k = 0;
    // Elements like the constant one keep the form; the first other one makes it dense.
    for (; k < iCount && mValues.IsConstant(); ++k)
        PrivSet(iFirst + k, Traits::FromDouble(iValues[k]));
    if (k == iCount)
        return;
    // The array is fetched only now because PrivSet may just have built it. The writes below
    // change neither its size nor its place, so they need no sync.
    T* to = mValues.Dense().data() + iFirst;
    for (; k < iCount; ++k)
        to[k] = Traits::FromDouble(iValues[k]);
}

// Converts without asking CanHold, so an int column stores 2.5 as 2 and a NaN as the sentinel.
// FillHeldDouble is the variant that refuses such numbers.
template <class T>
void zo_LNumericCaseData<T>::FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) {
    // Declared before the change so that its destructor runs after it. Without the sync, the view
    // of a double column could go on pointing at an array that Fill has replaced.
    const SSyncView sync{*this};
    mValues.Fill(iFirst, iCount, Traits::FromDouble(iValue.GetDouble()));
}

template <class T>
bool zo_LNumericCaseData<T>::FillHeldDouble(int32_t iFirst, int32_t iCount, double iNumber) {
    // Tested before anything changes, so a refusal leaves the column as it was. A short column
    // refuses 40000, whose low 16 bits read back as -25536, and -32768, which is its sentinel. A
    // float column refuses 0.1, which changes when narrowed.
    if (!Traits::CanHold(iNumber))
        return false;
    const SSyncView sync{*this};
    mValues.Fill(iFirst, iCount, Traits::FromDouble(iNumber));
    return true;
}

template <class T> void zo_LNumericCaseData<T>::InsertCases(int32_t iAt, int32_t iCount) {
    const SSyncView sync{*this};
    mValues.Insert(iAt, iCount, Traits::Sentinel());
}

template <class T>
bool zo_LNumericCaseData<T>::InsertHeldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) {
    if (!iValue.IsNumber() || !Traits::CanHold(iValue.GetDouble()))
        return false;
    const SSyncView sync{*this};
    mValues.Insert(iAt, iCount, Traits::FromDouble(iValue.GetDouble()));
    return true;
}

template <class T> void zo_LNumericCaseData<T>::AppendCases(int32_t iCount) {
    // When the one-entry form takes the new missing cases, only the count in the view has to
    // follow. The read stamp stays, since no existing case has moved. A count of zero or less goes
    // to PrivAppend.
    if (iCount > 0 && mValues.AppendConstant(iCount, Traits::Sentinel())) {
        mView.mCount = mValues.Size();
        return;
    }
    PrivAppend(iCount, Traits::Sentinel());
}

template <class T> void zo_LNumericCaseData<T>::PrivAppend(int32_t iCount, T iEntry) {
    // The true flag lets the count grow without advancing the read stamp. If a double column's
    // array moves while growing, its address differs from the one in the view and the stamp
    // advances all the same.
    const SSyncView sync{*this, true};
    mValues.Append(iCount, iEntry);
}

template <class T>
bool zo_LNumericCaseData<T>::AppendHeldValue(int32_t iCount, const zo_CAttributeValue& iValue) {
    if (!iValue.IsNumber() || !Traits::CanHold(iValue.GetDouble()))
        return false;
    // The constant form has no array in its view: the view only counts the cases.
    if (AppendCounted(iCount, iValue))
        return true;
    // A false answer from AppendCounted means nothing was appended, so the cases are not added
    // twice.
    PrivAppend(iCount, Traits::FromDouble(iValue.GetDouble()));
    return true;
}

// A smaller count advances the read stamp even when the array stays in place, because cases after
// the removed ones now have other indexes.
template <class T> void zo_LNumericCaseData<T>::RemoveCases(int32_t iFirst, int32_t iCount) {
    const SSyncView sync{*this};
    mValues.Remove(iFirst, iCount);
}

template <class T> void zo_LNumericCaseData<T>::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    const SSyncView sync{*this};
    mValues.RemoveSet(iRuns);
}

template <class T> void zo_LNumericCaseData<T>::KeepCaseRuns(const zan_CRunSet& iRuns) {
    const SSyncView sync{*this};
    mValues.KeepSet(iRuns);
}

template <class T> void zo_LNumericCaseData<T>::InsertCaseRuns(const zan_CRunSet& iRuns) {
    // Decided before the guard exists: run sets that do not fit the present case count are left
    // whole to the base class.
    if (!zo_FitsAsInsertedPlaces(iRuns, this->GetCaseCount())) {
        zo_MCaseAttributeAPI::InsertCaseRuns(iRuns);
        return;
    }
    const SSyncView sync{*this};
    mValues.InsertSet(iRuns, Traits::Sentinel());
}

template <class T>
bool zo_LNumericCaseData<T>::CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst,
                                             int32_t iFirst, int32_t iCount) {
    // Goes through the span routine as a single span, so the same refusals hold, including that of
    // a count of zero.
    const SEntrySpan span{iOtherFirst, iFirst, iCount};
    return CopyEntrySpansFrom(iOther, &span, 1);
}

template <class T>
bool zo_LNumericCaseData<T>::CopyEntrySpansFrom(const zo_CHomoCaseData& iOther, const SEntrySpan* iSpans,
                                                size_t iCount) {
    // Equal dynamic types make the static_cast below valid. The column itself is refused as a
    // source because overlapping spans could read entries already overwritten.
    if (typeid(iOther) != typeid(*this) || &iOther == this)
        return false;
    const auto& other = static_cast<const zo_LNumericCaseData&>(iOther);
    // Counts are 64 bits wide so that the sums below cannot overflow int32. With 10 cases, a span
    // at 8 of 3 entries reaches 11 and is refused.
    const int64_t count = GetCaseCount();
    const int64_t otherCount = other.GetCaseCount();
    // Every span is checked before the first entry is written, so a false answer leaves the column
    // unchanged.
    for (size_t s = 0; s < iCount; ++s) {
        const SEntrySpan& span = iSpans[s];
        if (span.mCount <= 0 || span.mOtherFirst < 0 || span.mFirst < 0 ||
            int64_t{span.mOtherFirst} + span.mCount > otherCount ||
            int64_t{span.mFirst} + span.mCount > count)
            return false;
        // A missing entry reads back as a number this kind cannot hold: its store would turn the column
        // generic.
        for (int32_t k = 0; k < span.mCount; ++k)
            if (Traits::IsMissing(other.mValues[static_cast<size_t>(span.mOtherFirst + k)]))
                return false;
    }
    const SSyncView sync{*this};
    if (mValues.IsDense() && other.mValues.IsDense()) {
        T* to = mValues.Dense().data();
        const T* from = other.mValues.GetDense().data();
        for (size_t s = 0; s < iCount; ++s)
            std::copy_n(from + iSpans[s].mOtherFirst, iSpans[s].mCount, to + iSpans[s].mFirst);
        return true;
    }
    // At least one side is not dense, so each entry goes through Set, which may change the form.
    // The guard then syncs once for all spans, where PrivSet would do it per entry.
    for (size_t s = 0; s < iCount; ++s) {
        const SEntrySpan& span = iSpans[s];
        for (int32_t k = 0; k < span.mCount; ++k)
            mValues.Set(static_cast<size_t>(span.mFirst + k),
                        other.mValues[static_cast<size_t>(span.mOtherFirst + k)]);
    }
    return true;
}

template <class T>
bool zo_LNumericCaseData<T>::InsertEntrySetFrom(const zo_CHomoCaseData& iOther, const zan_CRunSet& iRuns) {
    if (typeid(iOther) != typeid(*this) || &iOther == this)
        return false;
    const auto& other = static_cast<const zo_LNumericCaseData&>(iOther);
    // The source gives its first entries, in order, as many as the runs count altogether.
    const int64_t added = iRuns.Count();
    if (other.GetCaseCount() < added)
        return false;
    // As in CopyEntrySpansFrom, a missing entry leaves the copy to the general way.
    if (other.mValues.IsDense()) {
        const T* from = other.mValues.GetDense().data();
        if (AnyMissing(from, added))
            return false;
        const SSyncView sync{*this};
        // The answer is worked out before the guard is destroyed, so the view is synced after the
        // insertion whether it is true or false.
        return mValues.InsertSetFrom(iRuns, from, Traits::Sentinel());
    }
    if (other.mValues.IsConstant()) {
        // Every new entry is the other's one entry: inserted as a fill, which keeps a constant column of
        // that entry constant.
        const T& one = other.mValues.GetConstant();
        // With nothing to insert no entry is copied, so a missing one is no obstacle.
        if (added > 0 && Traits::IsMissing(one))
            return false;
        const SSyncView sync{*this};
        mValues.InsertSet(iRuns, one);
        return true;
    }
    // The source is neither dense nor constant here, so its entries are tested one at a time
    // through the index operator.
    for (int64_t k = 0; k < added; ++k)
        if (Traits::IsMissing(other.mValues[static_cast<size_t>(k)]))
            return false;
    const SSyncView sync{*this};
    return mValues.InsertSetFrom(iRuns, other.mValues, Traits::Sentinel());
}

// No sync follows, here or in SwapCases: both rely on the count and the array's place staying as
// they are.
template <class T> void zo_LNumericCaseData<T>::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    mValues.Rotate(iFirst, iMiddle, iLast);
}

template <class T> void zo_LNumericCaseData<T>::SwapCases(int32_t iFirst, int32_t iSecond) {
    mValues.Swap(iFirst, iSecond);
}

// Callers must be ready for null, which int, short and float columns always give, and then read
// through GetDouble.
template <class T> const double* zo_LNumericCaseData<T>::GetPackedDoubles() const {
    if constexpr (std::is_same_v<T, double>)
        return mValues.GetDenseData();
    else
        return nullptr;
}

// The copy constructor does not copy the view. It starts empty and is synced to the clone's own
// array, so the clone never points into this column.
template <class T> std::unique_ptr<zo_CHomoCaseData> zo_LNumericCaseData<T>::Clone() const {
    return std::make_unique<zo_LNumericCaseData<T>>(*this);
}

template <class T>
std::unique_ptr<zo_CHomoCaseData> zo_LNumericCaseData<T>::CloneRows(const zan_CRunSet& iRows) const {
    return std::make_unique<zo_LNumericCaseData<T>>(*this, iRows);
}

template <class T> void zo_LNumericCaseData<T>::WriteLevel(zan_CWriteStream& iStream) const {
    // These two words are the 8 bytes that GetLevelSize counts before the elements: three short
    // cases take 8 + 6 = 14 bytes.
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCaseCount());
    if (mValues.IsDense()) {
        iStream.WriteArray(mValues.GetDense().data(), GetCaseCount());
        return;
    }
    // Each stretch of cases holding one element goes as that element's bytes repeated.
    for (int32_t i = 0; i < GetCaseCount();) {
        const T one = mValues[static_cast<size_t>(i)];
        // A constant column is one stretch, found without comparing. Otherwise the stretch grows
        // while entries match: 5, 5, 5, 7 is written as stretches of 3 and 1.
        int32_t end = mValues.IsConstant() ? GetCaseCount() : i + 1;
        while (end < GetCaseCount() && zo_AreSameEntries(mValues[static_cast<size_t>(end)], one))
            ++end;
        // The bytes come from WriteArray, as in the dense branch, so the form of the column does
        // not show in the stream.
        const std::vector<uint8_t> bytes =
            zo_EntryBytes(iStream, static_cast<int32_t>(sizeof(T)),
                          [&](zan_CWriteStream& ioStream) { ioStream.WriteArray(&one, 1); });
        zo_WriteRepeatedBytes(iStream, bytes.data(), static_cast<int32_t>(bytes.size()), end - i);
        i = end;
    }
}

template <class T> void zo_LNumericCaseData<T>::ReadLevel(zan_CReadStream& iStream) {
    // The guard also covers a read that throws after Clear, when the view would otherwise still
    // describe the old entries.
    const SSyncView sync{*this};
    mValues.Clear();
    bool entriesFollow = false;
    const int32_t count = ReadKindHeader(iStream, static_cast<int32_t>(sizeof(T)), entriesFollow);
    // Default entries are zeros, which are numbers, not missing cases.
    if (!entriesFollow || count <= 0) {
        mValues.AssignConstant(count, T{0});
        return;
    }
    // Peeking takes nothing from the stream. When no direct bytes are to be had, the whole array
    // is read below.
    if (const uint8_t* first = iStream.GetSink().PeekDirect(static_cast<int32_t>(sizeof(T)))) {
        const std::vector<uint8_t> bytes(first, first + sizeof(T));
        // A refusal must leave the stream at the first element, since ReadArray below reads all
        // count elements.
        if (zo_TakeRepeatedBytes(iStream, bytes.data(), static_cast<int32_t>(sizeof(T)), count)) {
            const uint8_t* at = bytes.data();
            // Decoded from the saved bytes, because the stream has already moved past the
            // elements.
            T one = iStream.TakeValue<T>(at);
            if constexpr (std::is_floating_point_v<T>)
                if (std::isnan(one))
                    one = Traits::Sentinel();
            mValues.AssignConstant(count, one);
            return;
        }
    }
    // The elements are read into a separate array, so an exception while reading leaves mValues
    // cleared and not half filled.
    std::vector<T> values(static_cast<size_t>(count), T{0});
    iStream.ReadArray(values.data(), count);
    if constexpr (std::is_floating_point_v<T>) {
        // Every NaN read means a missing case; keep the one sentinel so that packed readers can tell.
        for (T& value : values)
            if (std::isnan(value))
                value = Traits::Sentinel();
    }
    mValues.AssignDense(std::move(values));
}

// The header declares these four instantiations extern, and the member bodies above are visible
// only here. A further element type needs its traits, an extern line there and a line here.
template class zo_LNumericCaseData<int32_t>;
template class zo_LNumericCaseData<int16_t>;
template class zo_LNumericCaseData<double>;
template class zo_LNumericCaseData<float>;
