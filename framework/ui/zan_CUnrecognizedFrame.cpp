// zan_CUnrecognizedFrame: the placeholder for a frame kind this version does not know.
#include "zan_CUnrecognizedFrame.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

zan_CUnrecognizedFrame::~zan_CUnrecognizedFrame() = default;

std::unique_ptr<zan_CComponentFrame> zan_CUnrecognizedFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zan_CUnrecognizedFrame>(iWindow);
}

std::uint32_t zan_CUnrecognizedFrame::GetStoredClassCode() const {
    return mRecord.IsEmpty() ? kClassID : mOriginalCode;
}

std::int32_t zan_CUnrecognizedFrame::GetStreamedSize() const {
    return mRecord.IsEmpty() ? zan_MStreamable::GetStreamedSize() : mRecord.GetMergedSize(*this);
}

void zan_CUnrecognizedFrame::Write(zan_CWriteStream& ioStream) const {
    if (mRecord.IsEmpty())
        zan_MStreamable::Write(ioStream);
    else
        mRecord.WriteMerged(ioStream, *this);
}

void zan_CUnrecognizedFrame::Read(zan_CReadStream& ioStream) {
    mRecord.Clear();
    if (!ioStream.GetSwapFlag() || !ioStream.IsSwapping()) {
        zan_MStreamable::Read(ioStream);
        return;
    }
    zan_CRawRecord record;
    record.ReadFrom(ioStream);
    record.ParseInto(*this);
    mRecord = std::move(record);
}

void zan_CUnrecognizedFrame::SetSize(const zan_SPoint& iSize) {
    zan_CComponentFrame::SetSize(iSize);
    Invalidate();
}

void zan_CUnrecognizedFrame::Draw(zan_CCanvas& ioCanvas) {
    if (IsCollapsedPending())
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    constexpr zan_SFillStyle kWhite{zan_SColor(255, 255, 255), zan_SColor(255, 255, 255), 3};
    constexpr zan_SPenStyle kGreyPen{1, 0, 0, zan_SColor(160, 160, 164)};
    zan_DrawRect(context, bounds, 3, kWhite, kGreyPen);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SFillStyle textFill(colors.GetWindowTextColor(), colors.GetWindowColor(), 1);
    const zan_CTextAlignment alignment(zan_kTextCenter, zan_kTextTop);
    zan_DrawTextInBox(context, zan_CString(kMessage), bounds, zan_GetStandardTextStyles()[1], alignment, 1,
                      textFill, zan_kDefaultPen);
}
