// The packed numeric storage kinds: int 'IntC', short 'ShtC', double 'RelC', float 'FltC'.
#pragma once

#include "app/data/attributes/zo_CCaseReadStamp.h"
#include "zo_CCaseIterator.h"
#include "zo_CNumericCaseData.h"
#include "zo_LCaseEntries.h"
#include "zo_UCaseDataVector.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <vector>

/** Traits of one element type: tag, sentinel, exact-hold test and storing conversion. */
template <class T> struct zo_SNumericTraits;

namespace zo_NumericConversion {

// x cut toward zero to int32; NaN and values out of range give the int32 sentinel.
inline int32_t TruncateToInt32(double iValue) {
    if (!(iValue > -2147483649.0 && iValue < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(iValue);
}

// x rounded to nearest, ties to even; NaN and values out of range give the int32 sentinel.
inline int32_t RoundToInt32(double iValue) {
    const double r = std::nearbyint(iValue);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return INT32_MIN;
    return static_cast<int32_t>(r);
}

} // namespace zo_NumericConversion

template <> struct zo_SNumericTraits<int32_t> {
    static constexpr uint32_t kTag = zan_FourCC("IntC");
    static int32_t Sentinel() { return INT32_MIN; }
    static bool IsMissing(int32_t iValue) { return iValue == INT32_MIN; }
    static double ToDouble(int32_t iValue) {
        return IsMissing(iValue) ? zo_CAttributeValue::kMissingDouble : iValue;
    }
    static bool CanHold(double iValue) {
        const int32_t n = zo_NumericConversion::TruncateToInt32(iValue);
        return n != INT32_MIN && static_cast<double>(n) == iValue;
    }
    static int32_t FromDouble(double iValue) {
        return std::isnan(iValue) ? INT32_MIN : zo_NumericConversion::RoundToInt32(iValue);
    }
};

template <> struct zo_SNumericTraits<int16_t> {
    static constexpr uint32_t kTag = zan_FourCC("ShtC");
    static int16_t Sentinel() { return INT16_MIN; }
    static bool IsMissing(int16_t iValue) { return iValue == INT16_MIN; }
    static double ToDouble(int16_t iValue) {
        return IsMissing(iValue) ? zo_CAttributeValue::kMissingDouble : iValue;
    }
    static int16_t Low16(int32_t iValue) {
        return static_cast<int16_t>(static_cast<uint16_t>(iValue & 0xFFFF));
    }
    static bool CanHold(double iValue) {
        const int16_t n = Low16(zo_NumericConversion::TruncateToInt32(iValue));
        return n != INT16_MIN && static_cast<double>(n) == iValue;
    }
    static int16_t FromDouble(double iValue) {
        return std::isnan(iValue) ? INT16_MIN : Low16(zo_NumericConversion::RoundToInt32(iValue));
    }
};

template <> struct zo_SNumericTraits<double> {
    static constexpr uint32_t kTag = zan_FourCC("RelC");
    static double Sentinel() { return zo_CAttributeValue::kMissingDouble; }
    static bool IsMissing(double iValue) { return std::isnan(iValue); }
    static double ToDouble(double iValue) { return iValue; }
    static bool CanHold(double iValue) { return !std::isnan(iValue); }
    static double FromDouble(double iValue) { return std::isnan(iValue) ? Sentinel() : iValue; }
};

template <> struct zo_SNumericTraits<float> {
    static constexpr uint32_t kTag = zan_FourCC("FltC");
    static float Sentinel() { return std::bit_cast<float>(uint32_t{0x7FFFFFFF}); }
    static bool IsMissing(float iValue) { return std::isnan(iValue); }
    static double ToDouble(float iValue) { return iValue; }
    static float Narrow(double iValue) {
        if (std::isfinite(iValue) && std::fabs(iValue) > static_cast<double>(FLT_MAX)) {
            // Beyond the largest single; round-to-nearest may still land on FLT_MAX.
            const double halfUlp = std::ldexp(1.0, 127 - 24);
            if (std::fabs(iValue) < static_cast<double>(FLT_MAX) + halfUlp)
                return std::copysign(FLT_MAX, static_cast<float>(iValue > 0 ? 1 : -1));
            return iValue > 0 ? INFINITY : -INFINITY;
        }
        return static_cast<float>(iValue);
    }
    static bool CanHold(double iValue) {
        return !std::isnan(iValue) && static_cast<double>(Narrow(iValue)) == iValue;
    }
    static float FromDouble(double iValue) { return std::isnan(iValue) ? Sentinel() : Narrow(iValue); }
};

/**
 * One packed element of type T per case; a missing case holds the type's sentinel. Holds a number only
 * when it reads back unchanged, never NaN and never the integer sentinels. While every case holds one
 * element it is kept once (zo_LCaseEntries), and streamed as the same bytes.
 */
template <class T> class zo_LNumericCaseData : public zo_CNumericCaseData {
public:
    using Traits = zo_SNumericTraits<T>;

    ZAN_ARCHIVABLE_CLASS(zo_LNumericCaseData<T>, zo_CNumericCaseData, Traits::kTag)

    zo_LNumericCaseData() { mDoubleKind = std::is_same_v<T, double>; }
    zo_LNumericCaseData(const zo_LNumericCaseData& iOther)
        : zo_CNumericCaseData(iOther), mValues(iOther.mValues) {
        mDoubleKind = std::is_same_v<T, double>;
        PrivSyncView();
    }
    /** A copy of the rows of the set, in order. */
    zo_LNumericCaseData(const zo_LNumericCaseData& iOther, const zan_CRunSet& iRows)
        : zo_CNumericCaseData(iOther) {
        mDoubleKind = std::is_same_v<T, double>;
        mValues.AssignSetOf(iOther.mValues, iRows);
        PrivSyncView();
    }
    zo_LNumericCaseData& operator=(const zo_LNumericCaseData&) = delete;

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override;
    [[nodiscard]] int32_t GetCaseCount() const override { return mValues.Size(); }
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override { return Traits::IsMissing(mValues[iCase]); }
    [[nodiscard]] bool IsNumber(int32_t iCase) const override { return !Traits::IsMissing(mValues[iCase]); }
    [[nodiscard]] double GetDouble(int32_t iCase) const override { return Traits::ToDouble(mValues[iCase]); }
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override;
    void SetEmpty(int32_t iCase) override { PrivSet(iCase, Traits::Sentinel()); }
    void SetDouble(int32_t iCase, double iValue) override { PrivSet(iCase, Traits::FromDouble(iValue)); }
    void SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) override;
    void FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) override;
    /** FillValue of the number, which the elements hold unchanged. */
    bool FillHeldDouble(int32_t iFirst, int32_t iCount, double iNumber) override;
    void InsertCases(int32_t iAt, int32_t iCount) override;
    /** For a number the elements hold unchanged. */
    bool InsertHeldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) override;
    void AppendCases(int32_t iCount) override;
    bool AppendHeldValue(int32_t iCount, const zo_CAttributeValue& iValue) override;
    /** AppendHeldValue when the constant form only counts the new cases: the value is the entry every case
     * holds; otherwise changes nothing and answers false. */
    bool AppendCounted(int32_t iCount, const zo_CAttributeValue& iValue) {
        if (iCount <= 0 || !mValues.IsConstant() || !iValue.IsNumber())
            return false;
        const double number = iValue.GetDouble();
        if (!Traits::CanHold(number) || !mValues.AppendConstant(iCount, Traits::FromDouble(number)))
            return false;
        mView.mCount = mValues.Size();
        return true;
    }
    /** AppendHeldValue made in line where it only counts the new cases or pushes them onto the dense form;
     * otherwise changes nothing and answers false, for AppendHeldValue to decide. */
    bool AppendHeldInLine(int32_t iCount, const zo_CAttributeValue& iValue) {
        if (iCount <= 0)
            return false;
        // A plain double, the looks' usual fill, is told by its flags alone.
        if (iValue.GetFlagWord() != 3 && !iValue.IsNumber())
            return false;
        const double number = iValue.GetDouble();
        if (!Traits::CanHold(number))
            return false;
        const T entry = Traits::FromDouble(number);
        if (!mValues.IsDense()) {
            if (!mValues.AppendConstant(iCount, entry))
                return false;
            mView.mCount = mValues.Size();
            return true;
        }
        std::vector<T>& dense = mValues.Dense();
        // One entry into room the array has: the array stays where the view has it, which only counts it.
        if (iCount == 1 && dense.size() < dense.capacity() && mView.mDoubles == PrivViewedDoubles(dense) &&
            mView.mCount <= static_cast<int64_t>(dense.size())) {
            dense.push_back(entry);
            mView.mCount = static_cast<int64_t>(dense.size());
            return true;
        }
        const SSyncView sync{*this, true};
        zo_AppendEntries(dense, iCount, entry);
        return true;
    }
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    void KeepCaseRuns(const zan_CRunSet& iRuns) override;
    void InsertCaseRuns(const zan_CRunSet& iRuns) override;
    void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) override;
    void SwapCases(int32_t iFirst, int32_t iSecond) override;
    [[nodiscard]] const double* GetPackedDoubles() const override;
    bool CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                         int32_t iCount) override;
    /** Spans of another storage of the same kind with no missing entry, copied entry by entry. */
    bool CopyEntrySpansFrom(const zo_CHomoCaseData& iOther, const SEntrySpan* iSpans, size_t iCount) override;
    /** In one pass unless a copied entry is missing or the places keep the one-entry form; the other's one
     * entry kept for every case keeps this column's one-entry form when it is that entry too. */
    bool InsertEntrySetFrom(const zo_CHomoCaseData& iOther, const zan_CRunSet& iRuns) override;

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> CloneRows(const zan_CRunSet& iRows) const override;
    [[nodiscard]] int32_t GetElementSize() const override { return static_cast<int32_t>(sizeof(T)); }
    [[nodiscard]] bool CanHoldDouble(double iValue) const override { return Traits::CanHold(iValue); }
    [[nodiscard]] bool CanHoldDoubles(const double* iValues, int32_t iCount) const override {
        return std::all_of(iValues, iValues + std::max(iCount, 0),
                           [](double x) { return Traits::CanHold(x); });
    }

    /** The element of the case. */
    [[nodiscard]] T GetElement(int32_t iCase) const { return mValues[static_cast<size_t>(iCase)]; }
    /** Whether every case holds one element, kept once. */
    [[nodiscard]] bool IsConstant() const { return mValues.IsConstant(); }
    [[nodiscard]] bool HoldsOneValue() const override { return IsConstant(); }
    /** The packed view iterators read: the case count, and the elements when they are doubles. */
    [[nodiscard]] const zo_CCaseIterator::SPackedView& GetPackedView() const noexcept { return mView; }
    [[nodiscard]] const zo_CCaseIterator::SPackedView* GetStoredView() const override { return &mView; }

    [[nodiscard]] int32_t GetLevelSize() const {
        return 8 + static_cast<int32_t>(sizeof(T)) * GetCaseCount();
    }
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Elements that all bear the first one's bytes stay one element. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    /** Appends count elements beside the constant form's own, its view following; out of line, so that
     * the constant form's append stays a few instructions. */
    [[gnu::noinline]] void PrivAppend(int32_t iCount, T iEntry);
    /** The elements the packed view shows of the dense array: the array itself for doubles, else none. */
    static const double* PrivViewedDoubles(const std::vector<T>& iDense) {
        if constexpr (std::is_same_v<T, double>)
            return iDense.data();
        else
            return nullptr;
    }
    void PrivSet(int32_t iCase, T iValue) {
        if (mValues.Set(static_cast<size_t>(iCase), iValue))
            PrivSyncView();
    }
    /** Brings the packed view up to the array; every change of its size, place or form ends here, and a
     * change of the view advances the case read stamp, but for cases appended (iAppended) with the array
     * where it was: every case a reader found stays where it found it. The constant form has no array to
     * view. */
    void PrivSyncView(bool iAppended = false) noexcept {
        const double* doubles = nullptr;
        if constexpr (std::is_same_v<T, double>)
            doubles = mValues.GetDenseData();
        const int64_t count = mValues.Size();
        if (doubles == mView.mDoubles && (count == mView.mCount || (iAppended && count > mView.mCount))) {
            mView.mCount = count;
            return;
        }
        mView.mDoubles = doubles;
        mView.mCount = count;
        zo_CCaseReadStamp::Advance();
    }
    /** Runs PrivSyncView when an operation that may reallocate ends, by return or by exception. */
    struct SSyncView {
        zo_LNumericCaseData& mData;
        bool mAppended = false;
        ~SSyncView() { mData.PrivSyncView(mAppended); }
    };

    zo_LCaseEntries<T> mValues;
    // Every missing double is kept as the one sentinel, so the view can tell empty cases by their bits.
    zo_CCaseIterator::SPackedView mView{nullptr, 0,
                                        std::bit_cast<uint64_t>(zo_CAttributeValue::kMissingDouble)};
};

extern template class zo_LNumericCaseData<int32_t>;
extern template class zo_LNumericCaseData<int16_t>;
extern template class zo_LNumericCaseData<double>;
extern template class zo_LNumericCaseData<float>;
