// The next aggregate.
#include "zo_CNextFunction.h"

#include "zo_UFunctionLibrary.h"

#include <algorithm>
#include <cmath>
#include <vector>

void zo_CNextFunction::Accumulate(const zo_CCaseRange& iRange) {
    const int32_t caseCount = zo_UFunctionLibrary::GetCaseCount(iRange);
    int32_t last = zo_UFunctionLibrary::GetLast(iRange);
    if (last < 0)
        last = caseCount - 1;
    zo_CAttributeValue value = zo_UFunctionLibrary::MakeNumber(0.0);
    if (iRange.GetArgCount() >= 2 && caseCount > 0)
        zo_UFunctionLibrary::EvaluateGuarded(iRange, 1, last, value, mResult);
    // Over every case, a column of packed doubles is read in place: each case's result is the next case's
    // value, in case order; only a number with a fractional part is known to be the double the case holds.
    const zo_SAggregateContext& context = iRange.GetContext();
    if (const double* view =
            !iRange.HasList() && caseCount > 1
                ? zo_ViewPlainNumbers(context.mArguments[0], context.mNamespace, 0, caseCount)
                : nullptr) {
        const int32_t current = context.mCase;
        const zo_CAttributeValue fallback = value;
        // Plain doubles are stored a block at a time, any other value alone.
        constexpr int32_t kBlock = 4096;
        double pending[kBlock];
        int32_t pendingCount = 0;
        int32_t pendingFirst = 0;
        const auto flush = [&] {
            iRange.SetNumbers(pendingFirst, pendingCount, pending);
            pendingFirst += pendingCount;
            pendingCount = 0;
        };
        // Case i's value: a number with a fractional part as it is, any other value run. False with oValue
        // set when it is not a plain double.
        const auto read = [&](int32_t iCase, double& oNumber, zo_CAttributeValue& oValue) {
            const double x = iCase < caseCount ? view[iCase] : std::nan("");
            if (zo_UFunctionLibrary::IsFractional(x)) {
                oNumber = x;
                return true;
            }
            if (iCase < caseCount)
                zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, oValue, mResult);
            else
                oValue = fallback;
            oNumber = oValue.GetDouble();
            return zo_UFunctionLibrary::IsPlainDouble(oValue);
        };
        // A case outside the collection gets the first case's value, as the run from the back leaves it.
        double number = 0;
        if (read(0, number, value))
            value = zo_UFunctionLibrary::MakeNumber(number);
        mResult = value;
        for (int32_t i = 0; i < caseCount; ++i) {
            // A run of cases before numbers with a fractional part takes them as they are, stored straight
            // from the column a block at a time.
            if (i + 1 < caseCount && zo_UFunctionLibrary::IsFractional(view[i + 1])) {
                flush();
                const int32_t n = zo_UFunctionLibrary::StoreFractionalRun(
                    iRange, i, view + i + 1, std::min(caseCount - 1 - i, kBlock));
                pendingFirst = i + n;
                if (current >= i && current < i + n)
                    mResult = zo_UFunctionLibrary::MakeNumber(view[current + 1]);
                i += n - 1;
                continue;
            }
            if (read(i + 1, number, value)) {
                pending[pendingCount++] = number;
                if (pendingCount == kBlock)
                    flush();
                if (i == current)
                    mResult = zo_UFunctionLibrary::MakeNumber(number);
            } else {
                flush();
                iRange.SetValue(i, value);
                ++pendingFirst;
                if (i == current)
                    mResult = value;
            }
        }
        flush();
        return;
    }
    // The values in range, then each case's result from the back; stored in case order.
    std::vector<zo_CAttributeValue> results(static_cast<size_t>(caseCount));
    std::vector<int32_t> cases;
    std::vector<zo_CAttributeValue> values;
    cases.reserve(static_cast<size_t>(iRange.GetCount()));
    values.reserve(static_cast<size_t>(iRange.GetCount()));
    zo_UFunctionLibrary::ForEachArgumentValue(
        iRange, 0,
        [&](int32_t iCase, const zo_CAttributeValue& iValue) {
            cases.push_back(iCase);
            values.push_back(iValue);
            return true;
        },
        mResult);
    auto inRange = static_cast<int32_t>(cases.size()) - 1;
    for (int32_t i = caseCount - 1; i >= 0; --i) {
        results[static_cast<size_t>(i)] = value;
        if (inRange >= 0 && cases[static_cast<size_t>(inRange)] == i)
            value = values[static_cast<size_t>(inRange--)];
    }
    const int32_t current = iRange.GetContext().mCase;
    mResult = value;
    for (int32_t i = 0; i < caseCount; ++i) {
        iRange.SetValue(i, results[static_cast<size_t>(i)]);
        if (i == current)
            mResult = results[static_cast<size_t>(i)];
    }
}

int32_t zo_CNextFunction::ColumnNumbers(const zo_SAggregateContext& iContext, int32_t iCount,
                                        double* oNumbers, bool& ioFinite) {
    const int32_t first = iContext.mCase;
    if (iContext.mArgCount != 1 || !iContext.mNamespace || first < 0)
        return 0;
    // Case first + k takes x at first + k + 1; the last case takes the default, 0.
    const int32_t last = iContext.mNamespace->GetCaseCount() - 1;
    const int32_t count = std::min(iCount, last - first);
    if (count < 0 || iCount <= 0)
        return 0;
    const double* view = zo_ViewPlainNumbers(iContext.mArguments[0], iContext.mNamespace,
                                             first + (count > 0 ? 1 : 0), std::max(count, 1));
    if (!view)
        return 0;
    const int32_t n = count > 0 ? zo_UFunctionLibrary::CopyFractionalRun(view, count, oNumbers, ioFinite) : 0;
    if (n < count || first + n != last || n == iCount)
        return n;
    oNumbers[n] = 0.0;
    return n + 1;
}
