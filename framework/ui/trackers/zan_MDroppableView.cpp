// zan_MDroppableView: the mix-in of views that accept drops.
#include "zan_MDroppableView.h"

#include "framework/ui/views/zan_CView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "zan_UDragTokens.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

namespace {

// Turns drops on a view into commands in that view's undo history, and frames the view while a
// drag is over it. The base Drop leads each item to ActivateDropHandler, which posts what
// CreateDropCommand returns; BeginDrop and EndDrop put a group around several items. Feedback is
// not painted at once: DrawFeedback registers this object with the view and invalidates the area,
// and DrawShownFeedback paints the frame onto the canvas it is given. The drag comparisons set the
// received descriptor against one that FillDropDescriptor builds for this view.
zan_CUndoHistory* PrivHistory(const zan_CView& iView, zan_MCommandOwner*& oOwner) {
    oOwner = iView.GetCommandOwner();
    return oOwner != nullptr ? oOwner->GetUndoHistory() : nullptr;
}

/// Closes the group a drop of several items opened, or cancels it when nothing was posted into it.
void PrivEndGroup(zan_CUndoHistory& ioHistory, zan_MCommandOwner* iOwner) {
    // An open group that counts 1 is taken as empty, so 1 cancels it and 2, after one posted
    // command, closes it as an undo step.
    if (ioHistory.CountOpenGroupActions() > 1)
        ioHistory.EndGroup(iOwner, zan_CString(), zan_CString());
    else
        ioHistory.CancelGroup();
}

} // namespace

zan_CView& zan_MDroppableView::AsView() {
    // A cast across to the sibling base class, which needs the run-time type; it throws
    // std::bad_cast if the object is not also a zan_CView.
    return dynamic_cast<zan_CView&>(*this);
}

const zan_CView& zan_MDroppableView::AsView() const {
    return dynamic_cast<const zan_CView&>(*this);
}

std::uint32_t zan_MDroppableView::DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    AsView().Invalidate();
    return zan_MDroppable::DragEnter(ioClient, iPoint);
}

void zan_MDroppableView::BeginDrop(zan_CDragClient& ioClient) {
    // EndDrop and Drop use the same limit of one item; all three must agree, or a group would be
    // closed that was never opened, or left open.
    if (ioClient.GetItemCount() <= 1)
        return;
    zan_MCommandOwner* owner = nullptr;
    if (zan_CUndoHistory* history = PrivHistory(AsView(), owner))
        history->BeginGroup(owner);
}

// The effect is ignored, so a failed drop keeps what it had posted: if the second of three items
// throws after the first posted a command, the group closes with that one command in it.
void zan_MDroppableView::EndDrop(zan_CDragClient& ioClient, std::uint32_t /*iEffect*/) {
    if (ioClient.GetItemCount() <= 1)
        return;
    zan_MCommandOwner* owner = nullptr;
    if (zan_CUndoHistory* history = PrivHistory(AsView(), owner))
        PrivEndGroup(*history, owner);
}

std::uint32_t zan_MDroppableView::Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    // A view that its own drop destroys gets no EndDrop: its group is closed here, in the history the
    // view had when the drop began.
    zan_MCommandOwner* owner = nullptr;
    // Looked up before the drop, since a destroyed view can no longer be asked. For a single item
    // it stays null, and the closing step below does nothing.
    zan_CUndoHistory* history = ioClient.GetItemCount() > 1 ? PrivHistory(AsView(), owner) : nullptr;
    const std::weak_ptr<void> life = AsView().GetLifeToken();
    const auto endGroupIfGone = [&] {
        // A view that is still alive has had its group closed by EndDrop, so closing it here as
        // well would hit a group this drop did not open.
        if (history != nullptr && life.expired())
            PrivEndGroup(*history, owner);
    };
    std::uint32_t effect = 0;
    try {
        effect = zan_MDroppable::Drop(ioClient, iPoint);
    } catch (...) {
        // The exception leaves this method, so the group has to be closed before it is passed on.
        endGroupIfGone();
        throw;
    }
    endGroupIfGone();
    return effect;
}

void zan_MDroppableView::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    // A null command means that the item does nothing. Ownership is released before Post is
    // called, so the unique_ptr will not delete the command afterwards.
    if (std::unique_ptr<zan_CCommand> command = CreateDropCommand(ioStream, iSpec))
        command.release()->Post(true);
}

void zan_MDroppableView::ShowFeedback(zan_CDragClient& /*ioClient*/, const zan_SPoint& iPoint) {
    DrawFeedback(iPoint);
}

void zan_MDroppableView::HideFeedback(zan_CDragClient& /*ioClient*/, const zan_SPoint& iPoint) {
    if (!PrivFeedbackShown()) {
        // Feedback a view draws itself on its window goes by drawing it again.
        DrawFeedback(iPoint);
        return;
    }
    // Uses the bounds stored when the frame was shown. Once the registration is cleared,
    // DrawShownFeedback returns early and the repaint comes out without the frame.
    PrivInvalidateFeedback();
    AsView().SetShownFeedback(nullptr);
}

void zan_MDroppableView::PrivInvalidateFeedback() {
    zan_SRect area = mShownFeedback;
    // A negative inset enlarges the area by one unit on each side, so the repaint reaches just
    // past the frame's bounds.
    area.Inset(-1, -1);
    AsView().InvalidateRect(area);
}

void zan_MDroppableView::FillDropDescriptor(zan_CDragDescriptor& oDescriptor) const {
    const zan_CView& view = AsView();
    // Replaces the whole descriptor, so an override must call this first and set its own fields
    // afterwards. A view without a frame view gets frame token 0.
    oDescriptor = zan_CDragDescriptor(zan_GetWindowToken(view.GetWindowHandle()));
    const zan_CView* frame = view.GetFrameView();
    oDescriptor.mFrame = frame != nullptr ? frame->GetDragToken() : 0;
    oDescriptor.mView = view.GetDragToken();
}

std::unique_ptr<zan_CCommand> zan_MDroppableView::CreateDropCommand(zan_CReadStream& /*ioStream*/,
                                                                    const zan_CStorageSpec& /*iSpec*/) {
    return nullptr;
}

void zan_MDroppableView::GetFeedbackBounds(zan_SRect& oBounds) const {
    AsView().GetLocalBounds(oBounds);
}

void zan_MDroppableView::DrawFeedback(const zan_SPoint& /*iPoint*/) {
    // The old area has to be invalidated before GetFeedbackBounds overwrites mShownFeedback;
    // otherwise a frame whose bounds changed would leave its old outline on the screen.
    if (PrivFeedbackShown())
        PrivInvalidateFeedback();
    GetFeedbackBounds(mShownFeedback);
    AsView().SetShownFeedback(this);
    PrivInvalidateFeedback();
}

bool zan_MDroppableView::PrivFeedbackShown() const {
    return AsView().GetShownFeedback() == this;
}

void zan_MDroppableView::DrawShownFeedback(zan_CCanvas& ioCanvas) {
    if (!PrivFeedbackShown())
        return;
    zan_CViewContext context(ioCanvas, AsView());
    // Solid, not inverting: a view painted again without its background keeps the frame as it was.
    const zan_SFillStyle fill(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), zan_kFillTransparent);
    const zan_SPenStyle pen(5, 0, 0, zan_SColor(0, 0, 0));
    zan_DrawRect(context, mShownFeedback, 1, fill, pen);
}

const std::uint8_t* zan_MDroppableView::GetDragDescriptor(zan_CDragClient& ioClient) const {
    if (!ioClient.IsFromThisProgram() || !ioClient.HasFormat(zan_kDragDescriptorFormat, 0))
        return nullptr;
    const zan_CInterchangeFormatData* item = ioClient.GetFormatData(zan_kDragDescriptorFormat, 0);
    // PrivCompare unpacks kByteSize bytes from the returned pointer without knowing the real size,
    // so shorter data must be refused here. Longer data is accepted. Only item 0 is looked at.
    if (item == nullptr || item->GetSize() < static_cast<std::uint32_t>(zan_CDragDescriptor::kByteSize))
        return nullptr;
    return item->GetData();
}

// FillDropDescriptor is virtual, so fields set by a subclass, such as an object key, take part in
// the comparison. A missing or unreadable descriptor gives false, which callers cannot tell from a
// real mismatch.
template <class Test> bool zan_MDroppableView::PrivCompare(zan_CDragClient& ioClient, Test iTest) const {
    const std::uint8_t* bytes = GetDragDescriptor(ioClient);
    if (bytes == nullptr)
        return false;
    const auto received = zan_CDragDescriptor::Unpack(bytes, zan_CDragDescriptor::kByteSize);
    zan_CDragDescriptor own(0);
    FillDropDescriptor(own);
    return received.has_value() && iTest(own, *received);
}

bool zan_MDroppableView::IsDragOfSameObject(zan_CDragClient& ioClient) const {
    return PrivCompare(ioClient, [](const auto& own, const auto& other) { return own.IsSameObject(other); });
}

bool zan_MDroppableView::IsDragFromSameFrame(zan_CDragClient& ioClient) const {
    return PrivCompare(ioClient, [](const auto& own, const auto& other) { return own.IsSameFrame(other); });
}

bool zan_MDroppableView::IsDragFromSameView(zan_CDragClient& ioClient) const {
    return PrivCompare(ioClient, [](const auto& own, const auto& other) { return own.IsSameView(other); });
}
