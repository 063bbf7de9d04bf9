// zan_CTableNotification: what changed in a framework table.
#pragma once

#include "zan_CTableCell.h"
#include "zan_CTableRange.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// A table notification: first, count and third (the destination of a move), then the two corner cells
/// of a range. Fields a form does not fill hold 0x80000000.
class zan_CTableNotification : public zan_CNotification {
public:
    static constexpr std::int32_t kUndefined = zan_CTableCell::kUndefined;

    /// The index form: first, count and third; the cells undefined.
    zan_CTableNotification(std::uint32_t iCode, std::int32_t iFirst, std::int32_t iCount,
                           std::int32_t iThird = kUndefined)
        : zan_CNotification(iCode), mFirst(iFirst), mCount(iCount), mThird(iThird) {}
    /// The range form: the range's corners; first, count and third undefined.
    zan_CTableNotification(std::uint32_t iCode, const zan_CTableRange& iRange)
        : zan_CNotification(iCode), mCell1(iRange.TopLeft()), mCell2(iRange.BottomRight()) {}

    [[nodiscard]] std::int32_t GetFirst() const { return mFirst; }
    [[nodiscard]] std::int32_t GetCount() const { return mCount; }
    [[nodiscard]] std::int32_t GetThird() const { return mThird; }
    [[nodiscard]] const zan_CTableCell& GetCell1() const { return mCell1; }
    [[nodiscard]] const zan_CTableCell& GetCell2() const { return mCell2; }
    [[nodiscard]] zan_CTableRange GetRange() const { return {mCell1, mCell2}; }

private:
    std::int32_t mFirst = kUndefined;
    std::int32_t mCount = kUndefined;
    std::int32_t mThird = kUndefined;
    zan_CTableCell mCell1;
    zan_CTableCell mCell2;
};
