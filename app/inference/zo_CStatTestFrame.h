// The frame of a hypothesis test on the page.
#pragma once

#include "zo_CStatFrame.h"

#include "framework/core/zan_LArchivable.h"

#include <memory>

/** Shows a zo_CStatTestView; collapsed, icon 528. Level 'staf', empty. */
class zo_CStatTestFrame : public zo_CStatFrame {
    ZAN_ARCHIVABLE_CLASS(zo_CStatTestFrame, zo_CStatFrame, zan_FourCC("staf"))

    explicit zo_CStatTestFrame(zan_HWND iWindow) : zo_CStatFrame(iWindow) {}
    zo_CStatTestFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zo_CStatFrame(iComponent, iWindow, iBounds) {}
    ~zo_CStatTestFrame() override;

    /** The frame archiver's creator. */
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] int32_t GetCollapsedIconId() const override { return 528; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] zo_CStatView* MakeStatView(const zan_SRect& iBounds) override;
};
