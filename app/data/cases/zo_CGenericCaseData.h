// The storage kind that holds a whole value of any kind per case ('GnCA').
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseReadStamp.h"
#include "zo_CCaseIterator.h"
#include "zo_CHomoCaseData.h"
#include "zo_LCaseEntries.h"
#include "zo_UCaseDataVector.h"

#include <bit>
#include <vector>

/**
 * One value of any kind per case. Observably every case holds a zo_CAttributeValue; inside, a column
 * whose values are all plain integers (or all plain doubles) without extra words is kept as a packed
 * array of int32 (or double), with a reserved entry for the empty value; plain integers and doubles
 * together are packed doubles with one byte per case telling the integers. The column turns into an
 * array of whole values the first time it receives anything else; while every case holds one whole value
 * it is kept once (zo_LCaseEntries). The stream form is the same in every representation.
 */
class zo_CGenericCaseData : public zo_CHomoCaseData {
public:
    zo_CGenericCaseData() = default;
    zo_CGenericCaseData(const zo_CGenericCaseData& iOther);
    /** A copy of the rows of the set, in order, in the other's representation. */
    zo_CGenericCaseData(const zo_CGenericCaseData& iOther, const zan_CRunSet& iRows);
    zo_CGenericCaseData& operator=(const zo_CGenericCaseData&) = delete;
    ~zo_CGenericCaseData() override;

    ZAN_ARCHIVABLE_CLASS(zo_CGenericCaseData, zo_CHomoCaseData, zan_FourCC("GnCA"))

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override;
    [[nodiscard, gnu::hot]] int32_t GetCaseCount() const override {
        switch (mRep) {
        case ERep::kIntegers:
            return static_cast<int32_t>(mIntegers.size());
        case ERep::kDoubles:
        case ERep::kNumbers:
            return static_cast<int32_t>(mDoubles.size());
        default:
            return mValues.Size();
        }
    }
    /** The integer and double representations hold nothing else. */
    [[nodiscard]] bool HoldsOnlyNumbers() const override { return mRep != ERep::kValues; }
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override;
    [[nodiscard]] int32_t CountEmptyCases(int32_t iFirst, int32_t iCount) const override;
    [[nodiscard]] bool IsNumber(int32_t iCase) const override;
    [[nodiscard]] bool IsString(int32_t iCase) const override;
    [[nodiscard]] bool IsKindSix(int32_t iCase) const override;
    [[nodiscard]] bool IsExternal(int32_t iCase) const override;
    [[nodiscard]] bool IsExternalOfType(int32_t iCase, uint32_t iHandlerType) const override;
    [[nodiscard]] bool HasExtraWord(int32_t iCase) const override;
    [[nodiscard]] double GetDouble(int32_t iCase) const override;
    void GetExtraWord(int32_t iCase, uint16_t& oExtra) const override;
    [[nodiscard]] double GetDoubleWithExtra(int32_t iCase, uint16_t iRequireExtra) const override;
    void GetText(int32_t iCase, zan_CString& oText) const override;
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override;
    void SetEmpty(int32_t iCase) override;
    void SetDouble(int32_t iCase, double iValue) override { StoreDouble(iCase, iValue); }
    /** SetDouble without a virtual call: a number into packed doubles goes in place. */
    void StoreDouble(int32_t iCase, double iValue) {
        if (PrivPacksDoubles() && !IsEmptyDouble(iValue))
            PrivStoreNumber(iCase, iValue, 0);
        else
            PrivStoreDouble(iCase, iValue);
    }
    void SetExtraWord(int32_t iCase, uint16_t iExtra) override;
    void SetText(int32_t iCase, const zan_CString& iText) override;
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) override { StoreValue(iCase, iValue); }
    /** SetValue without a virtual call: a number of the packed array's own kind goes in place, anything
     * else through the full store that may change the representation. */
    void StoreValue(int32_t iCase, const zo_CAttributeValue& iValue) {
        if (!StorePackedValue(iCase, iValue))
            PrivStore(iCase, iValue);
    }
    /** StoreValue past its in-place part: any value, changing the representation where it needs to. */
    void StoreFullValue(int32_t iCase, const zo_CAttributeValue& iValue) { PrivStore(iCase, iValue); }
    /** StoreValue's in-place part, which calls nothing: false, storing nothing, when the value needs the
     * full store. */
    [[nodiscard]] bool StorePackedValue(int32_t iCase, const zo_CAttributeValue& iValue) {
        const uint16_t flags = iValue.GetFlagWord();
        if (flags == 2) {
            if (mRep == ERep::kIntegers) {
                const int32_t value = iValue.GetInteger();
                int32_t& entry = mIntegers[static_cast<size_t>(iCase)];
                if (value != kEmptyInteger) {
                    // A branch, where adding the comparison would make every count wait on the read of
                    // the entry before it: a fill stores case after case.
                    if (entry == kEmptyInteger)
                        ++mFilled;
                    entry = value;
                    return true;
                }
            } else if (mRep == ERep::kNumbers) {
                const int32_t value = iValue.GetInteger();
                if (value != kEmptyInteger) {
                    PrivStoreNumber(iCase, value, 1);
                    return true;
                }
            }
        } else if (flags == 3 && (mRep == ERep::kDoubles || mRep == ERep::kNumbers)) {
            const double value = iValue.GetDouble();
            if (!IsEmptyDouble(value)) {
                PrivStoreNumber(iCase, value, 0);
                return true;
            }
        }
        return false;
    }
    void FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) override;
    void SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) override;
    void InsertCases(int32_t iAt, int32_t iCount) override;
    /** For a value the packed arrays cannot take, or any value once the column holds values. */
    bool InsertHeldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) override;
    void AppendCases(int32_t iCount) override;
    bool AppendHeldValue(int32_t iCount, const zo_CAttributeValue& iValue) override;
    /** AppendCases made in line while the column packs integers; otherwise changes nothing and answers
     * false. */
    bool AppendEmptyInLine(int32_t iCount) {
        if (iCount <= 0 || mRep != ERep::kIntegers)
            return false;
        // One entry into room the array has: the view, which has no doubles here, only counts it.
        if (iCount == 1 && mIntegers.size() < mIntegers.capacity() && !mView.mDoubles &&
            mView.mCount <= static_cast<int64_t>(mIntegers.size())) {
            mIntegers.push_back(kEmptyInteger);
            mView.mCount = static_cast<int64_t>(mIntegers.size());
            return true;
        }
        const SSyncView sync{*this, true};
        zo_AppendEntries(mIntegers, iCount, kEmptyInteger);
        return true;
    }
    /** AppendHeldValue made in line where the column holds values and every case holds this one, which
     * only counts the new cases; otherwise changes nothing and answers false. */
    bool AppendHeldInLine(int32_t iCount, const zo_CAttributeValue& iValue) {
        if (iCount <= 0 || mRep != ERep::kValues || !mValues.AppendConstant(iCount, iValue))
            return false;
        // The view of whole values has no doubles: it only counts the cases.
        const int64_t count = mValues.Size();
        if (!mView.mDoubles && mView.mCount <= count)
            mView.mCount = count;
        else
            PrivSyncView(true);
        return true;
    }
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    void KeepCaseRuns(const zan_CRunSet& iRuns) override;
    void InsertCaseRuns(const zan_CRunSet& iRuns) override;
    void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) override;
    void SwapCases(int32_t iFirst, int32_t iSecond) override;
    /** Nothing to prepare: the numbers copied from the packed array, or GetDouble of each case. */
    void GetPreparedDoubles(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oValues) override;
    [[nodiscard]] const double* GetPackedDoubles() const override {
        return PrivPacksDoubles() ? mDoubles.data() : nullptr;
    }

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> CloneRows(const zan_CRunSet& iRows) const override {
        return std::make_unique<zo_CGenericCaseData>(*this, iRows);
    }
    [[nodiscard]] int32_t GetElementSize() const override { return 16; }
    [[nodiscard]] bool CanHoldDouble(double) const override { return true; }
    [[nodiscard]] bool CanHoldDoubles(const double*, int32_t) const override { return true; }
    [[nodiscard]] bool CanHoldText(const zan_CString&) const override { return true; }
    [[nodiscard]] bool CanHoldExtraWord(uint16_t) const override { return true; }
    [[nodiscard]] bool CanHoldValue(const zo_CAttributeValue&) const override { return true; }
    void Validate() override;
    bool CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                         int32_t iCount) override;
    bool CopyEntrySpansFrom(const zo_CHomoCaseData& iOther, const SEntrySpan* iSpans, size_t iCount) override;
    /** In one pass from a generic column of the same form; the other's one whole value kept for every case
     * keeps this column's constant form when it is that value too. */
    bool InsertEntrySetFrom(const zo_CHomoCaseData& iOther, const zan_CRunSet& iRuns) override;

    /** Whether the column holds whole values, one kept for every case. */
    [[nodiscard]] bool IsConstant() const { return mRep == ERep::kValues && mValues.IsConstant(); }
    [[nodiscard]] bool HoldsOneValue() const override { return IsConstant(); }
    /** Bytes the entries occupy in memory (for measurements). */
    [[nodiscard]] size_t GetMemoryBytes() const;
    /** The packed view iterators read: the case count, and the doubles while every case is one. */
    [[nodiscard]] const zo_CCaseIterator::SPackedView& GetPackedView() const noexcept { return mView; }
    [[nodiscard]] const zo_CCaseIterator::SPackedView* GetStoredView() const override { return &mView; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    enum class ERep : uint8_t { kIntegers, kDoubles, kNumbers, kValues };
    static constexpr int32_t kEmptyInteger = INT32_MIN;
    static constexpr uint64_t kEmptyDoubleBits = 0x7FFFFFFFE0000000;

    [[nodiscard]] static bool IsEmptyDouble(double iValue) {
        return std::bit_cast<uint64_t>(iValue) == kEmptyDoubleBits;
    }
    [[nodiscard]] bool PrivPacksDoubles() const { return mRep == ERep::kDoubles || mRep == ERep::kNumbers; }
    void PrivStore(int32_t iCase, const zo_CAttributeValue& iValue);
    /** Changes the whole value of the case in place, or in a copy stored back in the constant form. */
    template <class Change> void PrivChangeValue(int32_t iCase, const Change& iChange) {
        if (!mValues.IsConstant()) {
            iChange(mValues.Dense()[static_cast<size_t>(iCase)]);
            return;
        }
        zo_CAttributeValue value = mValues.GetConstant();
        iChange(value);
        mValues.Set(static_cast<size_t>(iCase), std::move(value));
    }
    /** Whether PrivStore keeps the value in a packed representation. */
    [[nodiscard]] static bool PrivPacks(const zo_CAttributeValue& iValue) {
        const uint16_t flags = iValue.GetFlagWord();
        return flags == 0 || (flags == 2 && iValue.GetInteger() != kEmptyInteger) ||
               (flags == 3 && !IsEmptyDouble(iValue.GetDouble()));
    }
    /** Count whole values of another column's from first onto this one's from first. */
    /** The entries of count cases of another column in the same form, copied as they are. */
    void PrivCopySameForm(const zo_CGenericCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                          int32_t iCount);
    void PrivCopyValues(const zo_LCaseEntries<zo_CAttributeValue>& iFrom, int32_t iFromFirst, int32_t iFirst,
                        int32_t iCount);
    /** The whole values' stream form when every case holds one: true when written. */
    bool PrivWriteConstantValues(zan_CWriteStream& iStream) const;
    void PrivStoreDouble(int32_t iCase, double iValue);
    /** A number that is not the empty entry into packed doubles (the integer mark only in packed numbers). */
    void PrivStoreNumber(int32_t iCase, double iValue, uint8_t iIsInteger) {
        double& entry = mDoubles[static_cast<size_t>(iCase)];
        // A branch, as in StorePackedValue: no count waits on the read of the entry before it.
        if (IsEmptyDouble(entry))
            ++mFilled;
        entry = iValue;
        if (mRep == ERep::kNumbers)
            mIsInteger[static_cast<size_t>(iCase)] = iIsInteger;
    }
    /** Puts the entries of a packed representation at the pointer: the bytes WriteLevel writes after the
     * header. */
    void PrivPutPackedEntries(const zan_CWriteStream& iStream, uint8_t* ioBytes) const;
    /** Reads the leading entries that land in the packed arrays straight from the sink's window into the
     * fresh, empty entries; answers how many were read. */
    int32_t PrivTakePackedEntries(zan_CReadStream& iStream, int32_t iCount);
    /** From iFirst on, takes the entries that the current packed array stores as they stand; answers the
     * first case it did not take. */
    int32_t PrivTakePackedRun(zan_CReadStream& iStream, int32_t iFirst, int32_t iCount);
    /** From packed integers or doubles to packed numbers, every value kept with its kind. */
    void PrivMixNumbers();
    void PrivWiden();
    void PrivSwitchTo(ERep iRep);
    /**
     * Brings the packed view up to the representation, count and array; every change of them ends here. A
     * change of the view advances the case read stamp, but for cases appended (iAppended) with the array
     * where it was: every case a reader found stays where it found it.
     */
    void PrivSyncView(bool iAppended = false) noexcept {
        const double* doubles = PrivPacksDoubles() ? mDoubles.data() : nullptr;
        const int64_t count = GetCaseCount();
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
        zo_CGenericCaseData& mData;
        bool mAppended = false;
        ~SSyncView() { mData.PrivSyncView(mAppended); }
    };

    ERep mRep = ERep::kIntegers;
    int32_t mFilled = 0;
    std::vector<int32_t> mIntegers;
    std::vector<double> mDoubles;
    std::vector<uint8_t> mIsInteger; // packed numbers: 1 where the double holds an integer value
    zo_LCaseEntries<zo_CAttributeValue> mValues;
    zo_CCaseIterator::SPackedView mView{nullptr, 0, kEmptyDoubleBits};
};
