// The dot plot of one numeric attribute, its dots stacked or on the cell's centre line.
#include "zo_CSimpleDotPlot.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "platform/zan_CMenuItemInstaller.h"

void zo_CSimpleDotPlot::AddMenuItems(zan_CMenuItemInstaller& ioInstaller) {
    ioInstaller.AddItem(zo_kCmdStackDots, 710, 29);
    ioInstaller.AddSeparator();
}

void zo_CSimpleDotPlot::SetCoordinateSpace(std::unique_ptr<zo_CCoordinateSpace> iSpace) {
    // The base takes over the space first, because PrivSetAxisFlags works on the one
    // GetCoordinateSpace returns. New axes know nothing of the stacking until then.
    zo_CDotPlot::SetCoordinateSpace(std::move(iSpace));
    PrivSetAxisFlags();
}

void zo_CSimpleDotPlot::GetKindName(zan_CString& oName) const {
    if (mStacked)
        zan_CStringList(713).GetItem(0, oName);
    else
        zo_CDotPlot::GetKindName(oName);
}

void zo_CSimpleDotPlot::ToggleStacked() {
    mStacked = !mStacked;
    PrivSetAxisFlags();
    BroadcastCode(zo_kPlotSettingChangedCode);
}

void zo_CSimpleDotPlot::PrivSetAxisFlags() {
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    if (!space)
        return;
    // Stops at the space's own count, so one with a single axis is fine; an axis of another type,
    // or a missing one, fails the cast and is skipped.
    for (std::int32_t i = 0; i < 2 && i < space->GetCount(); ++i) {
        if (auto* axis = dynamic_cast<zo_CCellAxis*>(space->GetAxis(i))) {
            // Stacked dots turn ticks and centred labels off, unstacked ones turn both on.
            axis->SetDrawTicks(!mStacked);
            axis->SetCenterLabels(!mStacked);
        }
    }
}

void zo_CSimpleDotPlot::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteBool(mStacked);
}

void zo_CSimpleDotPlot::ReadLevel(zan_CReadStream& ioStream) {
    mStacked = ioStream.ReadBool();
    // If no space exists yet this does nothing, and SetCoordinateSpace applies the flag later.
    PrivSetAxisFlags();
}
