// zan_MDroppableView: the mix-in of views that accept drops.
#pragma once

#include "zan_MDroppable.h"

#include "framework/core/zan_CCommand.h"

#include "framework/graphics/zan_SRect.h"

#include <memory>

class zan_CCanvas;
class zan_CDragDescriptor;
class zan_CView;

/// A droppable view (the object is also a zan_CView). Each dropped item becomes the command that
/// CreateDropCommand reads from the item's data, posted into the view's history; a drop of several items
/// is one undo step, and one that posted nothing leaves no trace. The feedback is a 5-pixel black frame inside
/// the feedback bounds, drawn with the view while it is shown, so that no repaint leaves it behind.
class zan_MDroppableView : public zan_MDroppable {
public:
    /// Invalidates the view, then as every droppable.
    std::uint32_t DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    /// Opens an undo group for a drop of more than one item.
    void BeginDrop(zan_CDragClient& ioClient) override;
    /// Closes that group, or cancels it when nothing was posted into it.
    void EndDrop(zan_CDragClient& ioClient, std::uint32_t iEffect) override;
    /// As every droppable; the group is closed too when an item's command destroyed the view.
    std::uint32_t Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    /// Posts the command CreateDropCommand makes, when it makes one.
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    void ShowFeedback(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;
    void HideFeedback(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override;

    /// The descriptor of the view's window, frame view and view; object key 0.
    virtual void FillDropDescriptor(zan_CDragDescriptor& oDescriptor) const;
    /// The command that carries out the drop of the data; none in the base.
    [[nodiscard]] virtual std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                          const zan_CStorageSpec& iSpec);
    /// The view's local bounds.
    virtual void GetFeedbackBounds(zan_SRect& oBounds) const;
    /// Shows the frame around the feedback bounds: the view redraws with it.
    virtual void DrawFeedback(const zan_SPoint& iPoint);
    /// Draws the shown frame, if any, over what the view drew on the canvas.
    void DrawShownFeedback(zan_CCanvas& ioCanvas);

    [[nodiscard]] zan_CView& AsView();
    [[nodiscard]] const zan_CView& AsView() const;
    /// The bytes of the drag's descriptor, only for a drag from this program; null otherwise.
    [[nodiscard]] const std::uint8_t* GetDragDescriptor(zan_CDragClient& ioClient) const;
    [[nodiscard]] bool IsDragOfSameObject(zan_CDragClient& ioClient) const;
    [[nodiscard]] bool IsDragFromSameFrame(zan_CDragClient& ioClient) const;
    [[nodiscard]] bool IsDragFromSameView(zan_CDragClient& ioClient) const;

private:
    template <class Test> bool PrivCompare(zan_CDragClient& ioClient, Test iTest) const;
    void PrivInvalidateFeedback();
    [[nodiscard]] bool PrivFeedbackShown() const;

    zan_SRect mShownFeedback;
};
