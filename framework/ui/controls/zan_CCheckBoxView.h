// zan_CCheckBoxView: a check box with a title; its on/off state is the button state.
#pragma once

#include "framework/ui/text/zan_CTextButtonView.h"

/// A box that is ticked while the state is on, and the title to its right. Each click flips the state
/// and broadcasts `VwCh`.
class zan_CCheckBoxView : public zan_CTextButtonView {
public:
    zan_CCheckBoxView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      const zan_CString& iTitle);
    zan_CCheckBoxView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      std::int32_t iList, std::int32_t iItem);
    [[nodiscard]] bool IsChecked() const noexcept { return GetState(); }
    void Draw(zan_CCanvas& ioCanvas) override;
};
