// zo_CTitleBarButtonView: the collection frame's title bar, with a text button at its right end.
#pragma once

#include "zo_CTitleBarView.h"

class zan_CString;
class zan_CTextButtonView;
class zan_MReceiver;

/// The plain title bar with one push button right-aligned, one unit inside the bar. The owning frame sets
/// the button's title (an empty title hides the button) and hears every press ('VwCh') through its
/// receiver.
class zo_CTitleBarButtonView : public zo_CTitleBarView {
public:
    zo_CTitleBarButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zan_MReceiver* iReceiver,
                           std::uint32_t iId, zan_CComponent* iComponent);
    ~zo_CTitleBarButtonView() override;

    void SetButtonTitle(const zan_CString& iTitle);
    void LayoutButton();
    [[nodiscard]] zan_CTextButtonView* GetButton() const noexcept { return mButton; }

    void CreateSubViews() override;
    void RefreshDataSource() override;
    void OriginChanged(const zan_SPoint& iOldOrigin) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;

private:
    zan_MReceiver* mReceiver;
    zan_CTextButtonView* mButton = nullptr; // a subview
};
