// zo_CAboutBoxMessage: the credit line that scrolls along the bottom of the about box.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

/// The credit being shown and how far it has moved left. The credits are items 0 to 16 of string list
/// 1216, shown in a cycle; the first is read at construction.
class zo_CAboutBoxMessage {
public:
    static constexpr std::int32_t kCreditList = 1216;
    static constexpr std::int32_t kLastCredit = 16;

    zo_CAboutBoxMessage();
    virtual ~zo_CAboutBoxMessage();

    /// The next credit (after the last, the first again); an item that cannot be read leaves the text as
    /// it was, the counter still moves on. The offset starts again at 0.
    void NextMessage();
    /// One pixel further left.
    void Advance() noexcept { mOffset += 1.0; }
    void GetText(zan_CString& oText) const { oText = mText; }
    [[nodiscard]] double GetOffset() const noexcept { return mOffset; }
    /// The string-list item that NextMessage reads next.
    [[nodiscard]] std::int32_t GetNextItem() const noexcept { return mNextItem; }

private:
    zan_CString mText;
    std::int32_t mNextItem = 0;
    double mOffset = 0.0;
};
