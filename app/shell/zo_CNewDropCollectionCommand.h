// zo_CNewDropCollectionCommand: the undoable making of the collection a page drop imports into.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <memory>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponent;
class zan_CComponentFrame;

/// Makes a new component for a dropped file or text and shows its frame collapsed (60 by 56) at the
/// page point; undo takes both away (the command keeps the component and its key), redo brings them
/// back under the same key. Until collections can be made here the component is a placeholder: it
/// keeps its place, its key and its frame, and the import fills nothing into it yet.
class zo_CNewDropCollectionCommand : public zan_CCommand {
public:
    zo_CNewDropCollectionCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                                 cdc_CFrameContainer& ioFrames, const zan_SPoint& iPagePoint);
    ~zo_CNewDropCollectionCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    /// The component while it is in the document; null after Undo.
    [[nodiscard]] zan_CComponent* GetComponent() const;

private:
    void PrivShowFrame(zan_CComponent& ioComponent);

    cdc_CComponentContainer* mComponents;
    cdc_CFrameContainer* mFrames;
    zan_SPoint mPagePoint;
    std::uint32_t mKey = 0;
    std::uint32_t mPosition = 0;
    std::unique_ptr<zan_CComponent> mHeld; // the component while undone
};
