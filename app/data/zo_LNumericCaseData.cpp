// The packed numeric storage kinds: int 'IntC', short 'ShtC', double 'RelC', float 'FltC'.
#include "zo_LNumericCaseData.h"

#include "zo_LNumericCaseIterator.h"
#include "zo_UCaseDataVector.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

// Stores a numeric column as one packed vector of T, in which Traits::Sentinel() marks a missing
// case. Methods that can change the vector's length first make an SSyncView on this object and
// hold it until they return; rotations and swaps keep the length and do without. Streaming moves
// the vector as one array behind a short header.
template <class T> std::unique_ptr<zo_CCaseIterator> zo_LNumericCaseData<T>::NewCaseIterator() const {
    return std::make_unique<zo_LNumericCaseIterator<T>>(*this);
}

template <class T> void zo_LNumericCaseData<T>::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const {
    // Clearing first keeps anything the caller's value held before from remaining. The extra word
    // belongs to the column, so it is the same for each case.
    oValue.Clear();
    oValue.SetDouble(GetDouble(iCase));
    oValue.SetExtra(GetColumnExtraWord());
}

template <class T> void zo_LNumericCaseData<T>::InsertCases(int32_t iAt, int32_t iCount) {
    // The view needs a name: an unnamed temporary would be destroyed before the insertion starts.
    const SSyncView sync{*this};
    zo_InsertEntries(mValues, iAt, iCount, Traits::Sentinel());
}

template <class T> void zo_LNumericCaseData<T>::RemoveCases(int32_t iFirst, int32_t iCount) {
    const SSyncView sync{*this};
    zo_RemoveEntries(mValues, iFirst, iCount);
}

template <class T> void zo_LNumericCaseData<T>::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    const SSyncView sync{*this};
    zo_RemoveEntrySet(mValues, iRuns);
}

template <class T> void zo_LNumericCaseData<T>::InsertCaseRuns(const zan_CRunSet& iRuns) {
    // This test comes before the view is made, so the inherited method does not run inside a view
    // held by this call.
    if (!zo_FitsAsInsertedPlaces(iRuns, this->GetCaseCount())) {
        zo_MCaseAttributeAPI::InsertCaseRuns(iRuns);
        return;
    }
    const SSyncView sync{*this};
    zo_InsertEntrySet(mValues, zo_RunsOf(iRuns), Traits::Sentinel());
}

template <class T> void zo_LNumericCaseData<T>::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    zo_RotateEntries(mValues, iFirst, iMiddle, iLast);
}

template <class T> void zo_LNumericCaseData<T>::SwapCases(int32_t iFirst, int32_t iSecond) {
    zo_SwapEntries(mValues, iFirst, iSecond);
}

template <class T> const double* zo_LNumericCaseData<T>::GetPackedDoubles() const {
    // Only the double kind has an array of the right type to lend; for the others the caller must
    // handle null and ask case by case. The pointer lasts only until the vector reallocates.
    if constexpr (std::is_same_v<T, double>)
        return mValues.data();
    else
        return nullptr;
}

template <class T> std::unique_ptr<zo_CHomoCaseData> zo_LNumericCaseData<T>::Clone() const {
    return std::make_unique<zo_LNumericCaseData<T>>(*this);
}

template <class T> void zo_LNumericCaseData<T>::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCaseCount());
    iStream.WriteArray(mValues.data(), GetCaseCount());
}

template <class T> void zo_LNumericCaseData<T>::ReadLevel(zan_CReadStream& iStream) {
    const SSyncView sync{*this};
    mValues.clear();
    bool entriesFollow = false;
    // The entry size follows the kind, such as 2 for int16_t and 8 for double.
    const int32_t count = ReadKindHeader(iStream, static_cast<int32_t>(sizeof(T)), entriesFollow);
    // Default entries are zeros, which are numbers, not missing cases.
    mValues.assign(static_cast<size_t>(count), T{0});
    if (entriesFollow)
        iStream.ReadArray(mValues.data(), count);
    // The integer kinds have no NaN, so their entries stay as read.
    if constexpr (std::is_floating_point_v<T>) {
        // Every NaN read means a missing case; keep the one sentinel so that packed readers can tell.
        for (T& value : mValues)
            if (std::isnan(value))
                value = Traits::Sentinel();
    }
}

// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here; a new entry type needs its own line.
template class zo_LNumericCaseData<int32_t>;
template class zo_LNumericCaseData<int16_t>;
template class zo_LNumericCaseData<double>;
template class zo_LNumericCaseData<float>;
