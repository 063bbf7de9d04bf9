// zan_CTabNugget: a run of blanks that lines up the columns of a control text.
#pragma once

#include "zan_CTextNugget.h"

#include <cstdint>

/// A tab: mode 2, its text exactly `width` blanks. Level 'TbNg': the width (signed 32-bit).
class zan_CTabNugget : public zan_CTextNugget {
    ZAN_ARCHIVABLE_CLASS(zan_CTabNugget, zan_CTextNugget, zan_FourCC("TbNg"))
public:
    /// Width 4.
    zan_CTabNugget();
    ~zan_CTabNugget() override = default;

    /// Rebuilds the text as `width` blanks.
    void UpdateTextFromValue() override;
    void UpdateValueFromText() override {}

    /// The widest tab a stream may give; a wider or negative one is a format error.
    static constexpr std::int32_t kMaxStoredWidth = 255;

    [[nodiscard]] std::int32_t GetWidth() const { return mWidth; }
    /// A negative count counts as 0; an unchanged width leaves the text as it is.
    void SetWidth(std::int32_t iCount);

    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Sets the width as read, unclamped, and leaves the text.
    void ReadLevel(zan_CReadStream& ioStream);
    [[nodiscard]] std::int32_t GetLevelSize() const { return 4; }

private:
    std::int32_t mWidth = 0;
};
