// Start-up registration of the slider component, its frame and the Insert menu's slider command.
#include "zo_RegisterSliders.h"

#include "zo_CNewSliderCommand.h"
#include "zo_CSliderComponent.h"
#include "zo_CSliderFrame.h"

#include "app/origins/zo_RegisterOrigins.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/components/zo_CComponentMaker.h"

// Hooks the slider's component, frame and creation command into the application's registries,
// through a local static whose initialiser runs on the first call alone, so repeated calls are
// harmless.
void zo_RegisterSliders() {
    static const bool sRegistered = [] {
        zo_RegisterOrigins();
        cdc_CComponentArchiver::Get().Register(zo_CSliderComponent::kClassID, &zo_CSliderComponent::Create);
        cdc_CFrameArchiver::Get().Register(zo_CSliderFrame::kClassID, &zo_CSliderFrame::Create);
        // The maker captures nothing and can therefore outlive this call. It returns a bare new
        // command, which the caller has to take over.
        zo_CComponentMaker::SetSliderCommandMaker(
            [](zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
               cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode, const zan_SRect& iRect,
               std::uint32_t iFlags) -> zan_CNewComponentCommand* {
                return new zo_CNewSliderCommand(iOwner, ioComponents, ioFrames, iClassCode, iRect, iFlags);
            });
        return true;
    }();
    (void)sRegistered;
}
