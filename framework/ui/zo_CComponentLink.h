// zo_CComponentLink: finds the frame of a component again by document key and component key.
#pragma once

#include "framework/core/zan_CComponentReference.h"

class zan_CComponent;
class zan_CComponentFrame;

/// A lasting link to the frame that shows a component, kept by commands that outlive frames: the
/// reference of the component (its document key and key), never a pointer. The frame is looked up again
/// through the container interface each time it is needed.
class zo_CComponentLink {
public:
    zo_CComponentLink() = default;

    /// Links the frame's component; none clears the link.
    void Set(const zan_CComponentFrame* iFrame);
    /// Links the component; none clears the link.
    void SetComponent(const zan_CComponent* iComponent);
    void Clear() noexcept { mReference = zan_CComponentReference(); }
    [[nodiscard]] bool IsEmpty() const noexcept { return mReference.IsEmpty(); }
    [[nodiscard]] const zan_CComponentReference& GetReference() const noexcept { return mReference; }

    /// The component while it is in its document, else none.
    [[nodiscard]] zan_CComponent* GetComponent() const;
    /// The frame that shows the component in its document's window now, or none.
    [[nodiscard]] zan_CComponentFrame* FindFrame() const;

private:
    zan_CComponentReference mReference;
};
