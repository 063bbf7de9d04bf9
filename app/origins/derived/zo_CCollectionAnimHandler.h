// zo_CCollectionAnimHandler: a collection frame's part in animating its collection's runs.
#pragma once

#include "framework/core/zan_MReceiver.h"

#include <memory>

class zan_CComponentFrame;
class zo_CCollectionFrame;
class zo_CCollectionOrigin;
class zo_CSimAnimController;

/// Owned by the collection frame. Keeps the animation controller its collection's origin offers while
/// the origin's source is shown by a frame of the same page (rebuilt at every 'COch'), and repaints the
/// windows at the model's 'sbeg' and 'sfch', before the controller moves the icons.
class zo_CCollectionAnimHandler : public zan_MReceiver {
public:
    explicit zo_CCollectionAnimHandler(zo_CCollectionFrame& ioFrame);
    ~zo_CCollectionAnimHandler() override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    [[nodiscard]] zo_CSimAnimController* GetController() const noexcept { return mController.get(); }

private:
    void PrivRebuildController();
    [[nodiscard]] zan_CComponentFrame* PrivFindSourceFrame(zo_CCollectionOrigin& ioOrigin) const;

    zo_CCollectionFrame& mFrame;
    std::unique_ptr<zo_CSimAnimController> mController;
};
