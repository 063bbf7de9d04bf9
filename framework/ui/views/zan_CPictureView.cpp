// zan_CPictureView: the view of a picture frame that shows the picture.
#include "zan_CPictureView.h"

#include "framework/ui/zan_CComponentFrame.h"
#include "zan_CPictureContent.h"
#include "zan_CViewContext.h"

#include "framework/core/zan_CComponent.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_UPicturePlacement.h"

namespace {
// GetPictureRect and Draw both pass this value with the same centre point, so the reported
// rectangle matches what is drawn. Changing the placement in one place alone would break that.
constexpr std::uint16_t kCentred = 0x44;
} // namespace

zan_CPictureView::zan_CPictureView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId)
    : zan_CView(iSuperView, iBounds, iId) {
    // The right and bottom edges follow the superview, so the picture is centred or stretched anew
    // in whatever room the frame gives.
    SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindBottomFollows);
}

zan_CPictureView::~zan_CPictureView() = default;

void zan_CPictureView::SetStretched(bool iStretched) {
    mStretched = iStretched;
    Invalidate();
}

// Looks the picture up anew on each call. The result is null when the view has no component, when
// the content is of another kind, or when the picture has no metafile yet.
const zan_CPicture* zan_CPictureView::PrivPicture() const {
    const zan_CComponent* component = zan_GetComponentOfView(*this);
    const auto* content =
        component != nullptr ? dynamic_cast<const zan_CPictureContent*>(component->GetContent()) : nullptr;
    return content != nullptr && content->GetPicture().HasMetafile() ? &content->GetPicture() : nullptr;
}

zan_SRect zan_CPictureView::GetPictureRect() const {
    const zan_CPicture* picture = PrivPicture();
    if (picture == nullptr)
        return {};
    zan_SRect bounds;
    GetLocalBounds(bounds);
    if (mStretched)
        return bounds;
    // Centred case: for bounds of 200 by 100 from the origin the centre is (100, 50).
    zan_SRect placed;
    PrivPlacePicture(*picture,
                     zan_SPoint((bounds.left + bounds.right) * 0.5, (bounds.top + bounds.bottom) * 0.5),
                     kCentred, placed);
    return placed;
}

void zan_CPictureView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    // The room around a centred picture is the page's colour, drawn over what the frame showed before.
    const zan_SFillStyle fill(zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255),
                              zan_kFillOpaque);
    // The background goes first and is drawn even without a picture, so a removed picture leaves
    // no trace.
    zan_DrawRect(context, context.GetDrawableBounds(), 2, fill, zan_kDefaultPen);
    const zan_CPicture* picture = PrivPicture();
    if (picture == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    if (mStretched)
        zan_DrawPicture(context, *picture, bounds);
    else
        zan_DrawPictureAligned(
            context, *picture,
            zan_SPoint((bounds.left + bounds.right) * 0.5, (bounds.top + bounds.bottom) * 0.5), kCentred);
}
