// zo_AddMissingFrames: gives every component of a document that no frame shows a frame.
#include "zo_AddMissingFrames.h"

#include "zo_DocumentFile.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameContainer.h"

#include <limits>
#include <memory>

// Walks the components and compares each one's reference with those of the existing frames. A
// component that no frame names gets a new frame, which is added before the next component is
// looked at. Components already shown are left alone, so a second run adds nothing for them.
void zo_AddMissingFrames(cdc_CComponentContainer& ioComponents, cdc_CFrameContainer& ioFrames) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (zan_CComponent* component = ioComponents.FirstComponent(); component != nullptr;
         component = ioComponents.NextComponent(*component)) {
        if (component->GetArchiveID() == zo_kControlTextComponentCode)
            continue;
        const zan_CComponentReference reference = component->GetReference();
        bool shown = false;
        for (const auto& frame : ioFrames.GetFrames())
            shown = shown || frame->GetComponentReference() == reference;
        if (shown)
            continue;
        // The NaN point stands for "no position given" and leaves the placing to the container.
        const zan_SRect rect = ioFrames.NewFrameRect(zan_SPoint(kNaN, kNaN), zan_SPoint(300.0, 245.0), true);
        // CreateFrame may return null; that component is then skipped.
        std::unique_ptr<zan_CComponentFrame> frame(component->CreateFrame(ioFrames.GetHostWindow(), rect));
        if (frame)
            ioFrames.AddFrame(std::move(frame));
    }
}
