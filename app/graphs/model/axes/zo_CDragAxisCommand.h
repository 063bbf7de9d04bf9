// One undoable change of one axis: a drag, a dilation or a widening.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <typeinfo>

class zo_CAxis;
class zo_MAxisOwner;

/**
 * Made before the axis changes and posted after; undo and redo exchange the axis's streamed state with
 * the kept one and send 'AXch' from it. The axis is found again each time through its owner and key, and
 * only when it is still of the class it had; after the owner's end nothing is restored. 'CTCC' is sent
 * from the command owner either way.
 */
class zo_CDragAxisCommand : public zan_CStreamedObjectCommand, public zan_MReceiver {
public:
    zo_CDragAxisCommand(zan_MCommandOwner* iOwner, zo_MAxisOwner& iAxisOwner, std::int32_t iKey,
                        const std::type_info& iAxisClass, std::int32_t iList, std::int32_t iUndoItem,
                        std::int32_t iRedoItem);
    ~zo_CDragAxisCommand() override;

    [[nodiscard]] zo_CAxis* FindAxis() const;
    void RestoreBefore() override;
    void RestoreAfter() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    bool PrivFind();

    std::int32_t mAxisKey;
    zo_MAxisOwner* mAxisOwner;
    zan_CString mAxisClassName;
};
