// zan_CPictureView: the view of a picture frame that shows the picture.
#include "zan_CPictureView.h"

#include "zan_CComponentFrame.h"
#include "zan_CPictureContent.h"
#include "zan_CViewContext.h"

#include "framework/core/zan_CComponent.h"
#include "framework/graphics/zan_CPicture.h"

// Shows the picture held by the content of the view's component, either stretched to the view or
// centred at its own size. The view keeps no picture: it is looked up for each use, and without
// one the rectangle is empty and nothing is drawn. Changing the stretching invalidates the view,
// so the next drawing uses the new rectangle.
zan_CPictureView::zan_CPictureView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId)
    : zan_CView(iSuperView, iBounds, iId) {
    SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindBottomFollows);
}

zan_CPictureView::~zan_CPictureView() = default;

void zan_CPictureView::SetStretched(bool iStretched) {
    mStretched = iStretched;
    Invalidate();
}

// Null when there is no component, when its content is of another class, or when the picture has
// no metafile. The pointer refers into the content, so it must not be kept.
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
    zan_SRect frame;
    picture->GetFrame(frame);
    const double width = frame.right - frame.left;
    const double height = frame.bottom - frame.top;
    // A picture larger than the view overhangs evenly: a width of 300 in bounds from 0 to 200
    // gives left -50 and right 250.
    const double left = (bounds.left + bounds.right - width) * 0.5;
    const double top = (bounds.top + bounds.bottom - height) * 0.5;
    return {left, top, left + width, top + height};
}

void zan_CPictureView::Draw(zan_CCanvas& ioCanvas) {
    const zan_CPicture* picture = PrivPicture();
    if (picture == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    (void)picture->Draw(context, GetPictureRect());
}
