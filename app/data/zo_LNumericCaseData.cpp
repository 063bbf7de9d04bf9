// The packed numeric storage kinds: int 'IntC', short 'ShtC', double 'RelC', float 'FltC'.
#include "zo_LNumericCaseData.h"

#include "zo_LNumericCaseIterator.h"
#include "zo_UCaseDataVector.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

#include <bit>
#include <cfloat>
#include <cmath>

namespace {

// x cut toward zero to int32; NaN and values out of range give the int32 sentinel.
int32_t TruncateToInt32(double iValue)
{
    if (!(iValue > -2147483649.0 && iValue < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(iValue);
}

// x rounded to nearest, ties to even; NaN and values out of range give the int32 sentinel.
int32_t RoundToInt32(double iValue)
{
    const double r = std::nearbyint(iValue);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return INT32_MIN;
    return static_cast<int32_t>(r);
}

} // namespace

template <>
struct zo_SNumericTraits<int32_t> {
    static constexpr uint32_t kTag = zan_FourCC("IntC");
    static int32_t Sentinel() { return INT32_MIN; }
    static bool IsMissing(int32_t iValue) { return iValue == INT32_MIN; }
    static double ToDouble(int32_t iValue) { return IsMissing(iValue) ? zo_CAttributeValue::kMissingDouble : iValue; }
    static bool CanHold(double iValue)
    {
        const int32_t n = TruncateToInt32(iValue);
        return n != INT32_MIN && static_cast<double>(n) == iValue;
    }
    static int32_t FromDouble(double iValue) { return std::isnan(iValue) ? INT32_MIN : RoundToInt32(iValue); }
};

template <>
struct zo_SNumericTraits<int16_t> {
    static constexpr uint32_t kTag = zan_FourCC("ShtC");
    static int16_t Sentinel() { return INT16_MIN; }
    static bool IsMissing(int16_t iValue) { return iValue == INT16_MIN; }
    static double ToDouble(int16_t iValue) { return IsMissing(iValue) ? zo_CAttributeValue::kMissingDouble : iValue; }
    static int16_t Low16(int32_t iValue) { return static_cast<int16_t>(static_cast<uint16_t>(iValue & 0xFFFF)); }
    static bool CanHold(double iValue)
    {
        const int16_t n = Low16(TruncateToInt32(iValue));
        return n != INT16_MIN && static_cast<double>(n) == iValue;
    }
    static int16_t FromDouble(double iValue) { return std::isnan(iValue) ? INT16_MIN : Low16(RoundToInt32(iValue)); }
};

template <>
struct zo_SNumericTraits<double> {
    static constexpr uint32_t kTag = zan_FourCC("RelC");
    static double Sentinel() { return zo_CAttributeValue::kMissingDouble; }
    static bool IsMissing(double iValue) { return std::isnan(iValue); }
    static double ToDouble(double iValue) { return iValue; }
    static bool CanHold(double iValue) { return !std::isnan(iValue); }
    static double FromDouble(double iValue) { return std::isnan(iValue) ? Sentinel() : iValue; }
};

template <>
struct zo_SNumericTraits<float> {
    static constexpr uint32_t kTag = zan_FourCC("FltC");
    static float Sentinel() { return std::bit_cast<float>(uint32_t{0x7FFFFFFF}); }
    static bool IsMissing(float iValue) { return std::isnan(iValue); }
    static double ToDouble(float iValue) { return iValue; }
    static float Narrow(double iValue)
    {
        if (std::isfinite(iValue) && std::fabs(iValue) > static_cast<double>(FLT_MAX)) {
            // Beyond the largest single; round-to-nearest may still land on FLT_MAX.
            const double halfUlp = std::ldexp(1.0, 127 - 24);
            if (std::fabs(iValue) < static_cast<double>(FLT_MAX) + halfUlp)
                return std::copysign(FLT_MAX, static_cast<float>(iValue > 0 ? 1 : -1));
            return iValue > 0 ? INFINITY : -INFINITY;
        }
        return static_cast<float>(iValue);
    }
    static bool CanHold(double iValue) { return !std::isnan(iValue) && static_cast<double>(Narrow(iValue)) == iValue; }
    static float FromDouble(double iValue) { return std::isnan(iValue) ? Sentinel() : Narrow(iValue); }
};

template <class T>
const zan_MStreamable::CClassNode& zo_LNumericCaseData<T>::StaticClassNode()
{
    static const zan_LStreamableClass<zo_LNumericCaseData<T>, zo_CNumericCaseData> sNode(Traits::kTag);
    return sNode;
}

template <class T>
std::unique_ptr<zo_CCaseIterator> zo_LNumericCaseData<T>::NewCaseIterator() const
{
    return std::make_unique<zo_LNumericCaseIterator<T>>(*this);
}

template <class T>
void zo_LNumericCaseData<T>::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const
{
    oValue.Clear();
    oValue.SetDouble(GetDouble(iCase));
    oValue.SetExtra(GetColumnExtraWord());
}

template <class T>
void zo_LNumericCaseData<T>::InsertCases(int32_t iAt, int32_t iCount)
{
    zo_InsertEntries(mValues, iAt, iCount, Traits::Sentinel());
}

template <class T>
void zo_LNumericCaseData<T>::RemoveCases(int32_t iFirst, int32_t iCount)
{
    zo_RemoveEntries(mValues, iFirst, iCount);
}

template <class T>
void zo_LNumericCaseData<T>::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast)
{
    zo_RotateEntries(mValues, iFirst, iMiddle, iLast);
}

template <class T>
void zo_LNumericCaseData<T>::SwapCases(int32_t iFirst, int32_t iSecond)
{
    zo_SwapEntries(mValues, iFirst, iSecond);
}

template <class T>
const double* zo_LNumericCaseData<T>::GetPackedDoubles() const
{
    if constexpr (std::is_same_v<T, double>)
        return mValues.data();
    else
        return nullptr;
}

template <class T>
std::unique_ptr<zo_CHomoCaseData> zo_LNumericCaseData<T>::Clone() const
{
    return std::make_unique<zo_LNumericCaseData<T>>(*this);
}

template <class T>
void zo_LNumericCaseData<T>::WriteLevel(zan_CWriteStream& iStream) const
{
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCaseCount());
    iStream.WriteArray(mValues.data(), GetCaseCount());
}

template <class T>
void zo_LNumericCaseData<T>::ReadLevel(zan_CReadStream& iStream)
{
    mValues.clear();
    bool entriesFollow = false;
    const int32_t count = ReadKindHeader(iStream, static_cast<int32_t>(sizeof(T)), entriesFollow);
    // Default entries are zeros, which are numbers, not missing cases.
    mValues.assign(static_cast<size_t>(count), T{0});
    if (entriesFollow)
        iStream.ReadArray(mValues.data(), count);
}

template class zo_LNumericCaseData<int32_t>;
template class zo_LNumericCaseData<int16_t>;
template class zo_LNumericCaseData<double>;
template class zo_LNumericCaseData<float>;
