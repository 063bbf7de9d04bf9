// The packed numeric storage kinds: int 'IntC', short 'ShtC', double 'RelC', float 'FltC'.
#pragma once

#include "zo_CNumericCaseData.h"

#include <vector>

/** Traits of one element type: tag, sentinel, exact-hold test and storing conversion. */
template <class T>
struct zo_SNumericTraits;

/**
 * One packed element of type T per case; a missing case holds the type's sentinel. Holds a number only
 * when it reads back unchanged, never NaN and never the integer sentinels.
 */
template <class T>
class zo_LNumericCaseData : public zo_CNumericCaseData {
public:
    using Traits = zo_SNumericTraits<T>;

    static const CClassNode& StaticClassNode();
    [[nodiscard]] const CClassNode& GetClassNode() const override { return StaticClassNode(); }
    [[nodiscard]] uint32_t GetArchiveID() const override { return Traits::kTag; }

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override;
    [[nodiscard]] int32_t GetCaseCount() const override { return static_cast<int32_t>(mValues.size()); }
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override { return Traits::IsMissing(mValues[iCase]); }
    [[nodiscard]] bool IsNumber(int32_t iCase) const override { return !Traits::IsMissing(mValues[iCase]); }
    [[nodiscard]] double GetDouble(int32_t iCase) const override { return Traits::ToDouble(mValues[iCase]); }
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override;
    void SetEmpty(int32_t iCase) override { mValues[iCase] = Traits::Sentinel(); }
    void SetDouble(int32_t iCase, double iValue) override { mValues[iCase] = Traits::FromDouble(iValue); }
    void InsertCases(int32_t iAt, int32_t iCount) override;
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) override;
    void SwapCases(int32_t iFirst, int32_t iSecond) override;
    [[nodiscard]] const double* GetPackedDoubles() const override;

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Clone() const override;
    [[nodiscard]] int32_t GetElementSize() const override { return static_cast<int32_t>(sizeof(T)); }
    [[nodiscard]] bool CanHoldDouble(double iValue) const override { return Traits::CanHold(iValue); }

    [[nodiscard]] const std::vector<T>& GetElements() const { return mValues; }

    [[nodiscard]] int32_t GetLevelSize() const { return 8 + static_cast<int32_t>(sizeof(T)) * GetCaseCount(); }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    std::vector<T> mValues;
};

extern template class zo_LNumericCaseData<int32_t>;
extern template class zo_LNumericCaseData<int16_t>;
extern template class zo_LNumericCaseData<double>;
extern template class zo_LNumericCaseData<float>;
