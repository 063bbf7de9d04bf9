// zan_MDraggable: the mix-in of objects whose data can be dragged to other places.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CDragDescriptor;
class zan_CDragImage;
class zan_CInterchangeSource;
class zan_CMouseEvent;
class zan_CStorageSpec;
class zan_CWriteStream;
class zan_MCommandOwner;

/// An object that can be dragged: on a mouse-down it calls TrackDrag, which (when the mouse moves far
/// enough with the button held) offers the object's formats, the drag descriptor `Zdrg` and a drag image
/// to the platform's drag loop and tells the object the resulting drop effect. The default policy is
/// copy. Each format's data is written once, into a growing buffer, so a format may write any number of
/// bytes; a format that writes none is not offered.
class zan_MDraggable {
public:
    zan_MDraggable() = default;
    zan_MDraggable(const zan_MDraggable&) = delete;
    zan_MDraggable& operator=(const zan_MDraggable&) = delete;
    virtual ~zan_MDraggable();

    /// The descriptor of the event's window, with the event's modifiers and point.
    virtual void FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor);
    [[nodiscard]] virtual std::unique_ptr<zan_CDragImage> CreateDragImage(zan_CInterchangeSource& ioSource,
                                                                          const zan_CMouseEvent& iEvent);
    /// The codes of the formats the object offers, in order.
    virtual void GetDragFormats(std::vector<std::uint32_t>& oFormats) = 0;
    [[nodiscard]] virtual std::uint32_t GetAllowedEffects(zan_CInterchangeSource& ioSource);
    virtual void PrepareDrag(zan_CInterchangeSource& /*ioSource*/) {}
    virtual void DragFinished(zan_CInterchangeSource& /*ioSource*/, std::uint32_t /*iEffect*/) {}
    /// The number of bytes WriteDragData writes for the storage description (measured by writing them).
    [[nodiscard]] virtual std::int32_t GetDragDataSize(const zan_CStorageSpec& iSpec);
    /// Writes the object's data in the format the storage description names.
    virtual void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) = 0;
    [[nodiscard]] virtual zan_MCommandOwner* GetCommandOwner() const = 0;
    [[nodiscard]] virtual std::unique_ptr<zan_CCommand> CreateMoveCommand(zan_CInterchangeSource& ioSource,
                                                                          std::uint32_t iEffect) = 0;

    /// Runs a drag from the mouse-down event; answers the drop effect, 0 when no drag started or it was
    /// cancelled.
    std::uint32_t TrackDrag(const zan_CMouseEvent& iEvent);
    /// Adds an item per offered format whose data is not empty.
    void PrivAddDataItems(zan_CInterchangeSource& ioSource, const zan_CMouseEvent& iEvent);
};
