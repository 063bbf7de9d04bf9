// zan_CTabNugget: a run of blanks that lines up the columns of a control text.
#include "zan_CTabNugget.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <string>

// Keeps a width and a text of that many blanks. SetWidth clamps, stores and rebuilds the text,
// while ReadLevel only stores, so after a read the text waits for UpdateTextFromValue.
zan_CTabNugget::zan_CTabNugget() {
    SetMode(kFixedText);
    SetWidth(4);
}

void zan_CTabNugget::UpdateTextFromValue() {
    SetText(zan_CString(std::string(static_cast<std::size_t>(mWidth > 0 ? mWidth : 0), ' ')));
}

void zan_CTabNugget::SetWidth(std::int32_t iCount) {
    const std::int32_t count = iCount < 0 ? 0 : iCount;
    if (count == mWidth)
        return;
    mWidth = count;
    UpdateTextFromValue();
}

void zan_CTabNugget::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mWidth);
}

void zan_CTabNugget::ReadLevel(zan_CReadStream& ioStream) {
    const std::int32_t width = ioStream.ReadInt32();
    // Checked before it is stored, so a refused width leaves the old one; 0 and 255 pass, -1 and
    // 256 throw.
    if (width < 0 || width > kMaxStoredWidth)
        throw zan_XFormatError("zan_CTabNugget: bad width");
    mWidth = width;
}
