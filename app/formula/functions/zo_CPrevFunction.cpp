// The prev aggregate.
#include "zo_CPrevFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

#include <algorithm>
#include <vector>

void zo_CPrevFunction::Accumulate(const zo_CCaseRange& iRange) {
    const int32_t first = zo_UFunctionLibrary::GetFirst(iRange);
    const int32_t current = iRange.GetContext().mCase;
    zo_CAttributeValue value = zo_UFunctionLibrary::MakeNumber(0.0);
    if (iRange.GetArgCount() >= 2 && zo_UFunctionLibrary::GetCaseCount(iRange) > 0)
        zo_UFunctionLibrary::EvaluateGuarded(iRange, 1, first, value, mResult);
    const int32_t stored = iRange.GetValueCount();
    if (stored > current) {
        mResult.SetDouble(zo_CircularErrorValue());
        return;
    }
    if (stored > 0) {
        zo_CAttributeValue previous;
        if (iRange.GetValue(stored - 1, previous))
            value = previous;
    }
    // Over every case, a column of packed doubles is read in place and the results of the next cases are
    // stored now: reading it runs nothing, so their own calls would store the same.
    int32_t end = current + 1;
    int32_t viewFirst = 0;
    const double* view = nullptr;
    if (!iRange.HasList()) {
        const int32_t ahead = std::min(zo_UFunctionLibrary::GetCaseCount(iRange), current + 1 + kReadAhead);
        viewFirst = std::max(stored - 1, 0);
        const zo_SAggregateContext& context = iRange.GetContext();
        if (current + 1 < ahead)
            view = zo_ViewPlainNumbers(context.mArguments[0], context.mNamespace, viewFirst,
                                       ahead - 1 - viewFirst);
        if (view)
            end = ahead;
    }
    // Plain doubles read in place are stored a run at a time, any other value alone. Without a view each case
    // is stored before the next one's x runs: x may read this column (running totals).
    std::vector<double> pending;
    int32_t pendingFirst = stored;
    const auto flush = [&] {
        iRange.SetNumbers(pendingFirst, static_cast<int32_t>(pending.size()), pending.data());
        pendingFirst += static_cast<int32_t>(pending.size());
        pending.clear();
    };
    bool isNumber = zo_UFunctionLibrary::IsPlainDouble(value);
    double number = value.GetDouble();
    zo_CAttributeValue atCurrent;
    for (int32_t i = stored; i < end; ++i) {
        if (view && i > first && zo_UFunctionLibrary::IsFractional(view[i - 1 - viewFirst])) {
            // A run of cases after numbers with a fractional part takes them as they are (all are in range),
            // stored straight from the column.
            const double* xs = view + (i - 1 - viewFirst);
            flush();
            const int32_t n = zo_UFunctionLibrary::StoreFractionalRun(iRange, i, xs, end - i);
            pendingFirst = i + n;
            number = xs[n - 1];
            isNumber = true;
            if (current >= i && current < i + n)
                atCurrent = zo_UFunctionLibrary::MakeNumber(xs[current - i]);
            i += n - 1;
            continue;
        }
        if (i > first && zo_UFunctionLibrary::Contains(iRange, i - 1)) {
            zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, i - 1, value, mResult);
            isNumber = zo_UFunctionLibrary::IsPlainDouble(value);
            number = value.GetDouble();
        }
        if (isNumber) {
            pending.push_back(number);
            if (!view)
                flush();
        } else {
            flush();
            iRange.SetValue(i, value);
            ++pendingFirst;
        }
        if (i == current)
            atCurrent = isNumber ? zo_UFunctionLibrary::MakeNumber(number) : value;
    }
    flush();
    mResult = atCurrent;
}

int32_t zo_CPrevFunction::ColumnNumbers(const zo_SAggregateContext& iContext, int32_t iCount,
                                        double* oNumbers, bool& ioFinite) {
    const int32_t first = iContext.mCase;
    if (iContext.mArgCount != 1 || !iContext.mNamespace || first < 0)
        return 0;
    const int32_t count = std::min(iCount, iContext.mNamespace->GetCaseCount() - first);
    // Case first + k takes x at first + k - 1; the first case of the collection takes the default, 0.
    const int32_t lead = first == 0 ? 1 : 0;
    if (count <= lead)
        return 0;
    const double* view =
        zo_ViewPlainNumbers(iContext.mArguments[0], iContext.mNamespace, first + lead - 1, count - lead);
    if (!view)
        return 0;
    if (lead)
        oNumbers[0] = 0.0;
    return lead + zo_UFunctionLibrary::CopyFractionalRun(view, count - lead, oNumbers + lead, ioFinite);
}
