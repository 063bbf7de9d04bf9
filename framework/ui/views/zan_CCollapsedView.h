// zan_CCollapsedView: the small view a collapsed component frame shows in place of its views.
#pragma once

#include "zan_CSuperView.h"

/// Shown, alone, while its frame is collapsed. The frame is then 42 wide and 56 high; kinds that show
/// something here (an icon and a label) replace the refresh hook and the frame size.
class zan_CCollapsedView : public zan_CSuperView {
public:
    static constexpr double kWidth = 42.0;
    static constexpr double kHeight = 56.0;

    zan_CCollapsedView(zan_CSuperView* iFrame, const zan_SRect& iBounds, std::uint32_t iId);
    ~zan_CCollapsedView() override;

    /// The size of a collapsed frame whose expanded size is the given one.
    virtual void GetFrameSize(zan_SPoint& oSize, const zan_SPoint& iFrameSize) const;
    virtual void RefreshHook() {}
    /// The four-way move cursor (program cursor 30979): a collapsed frame is moved, not edited.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
};
