// zo_CTitleBarView: the strip along the top of a component frame, with the data-source icon at its left.
#pragma once

#include "framework/ui/views/zan_CSuperView.h"

class zan_CComponent;
class zo_CCaseDataNode;
class zo_CDataSourceView;

/// The plain title bar: the data-source icon at the left over the window colour. It stretches with the
/// frame's width and keeps its height (GetTitleBarHeight). Kinds add one element right of the icon.
class zo_CTitleBarView : public zan_CSuperView {
public:
    zo_CTitleBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                     zan_CComponent* iComponent);
    ~zo_CTitleBarView() override;

    /// The default plain text size plus 8: 22 with the default style.
    [[nodiscard]] static double GetTitleBarHeight();

    /// When set, the bottom unit of the bar is left unpainted: what lies behind shows as a dividing line.
    void SetOptionFlag(bool iOn) { mOptionFlag = iOn; }
    /// When cleared before the tree is built, the bar makes no icon.
    void SetShowsDataSource(bool iShows) { mShowsDataSource = iShows; }
    [[nodiscard]] zo_CDataSourceView* GetDataSourceView() const noexcept { return mDataSourceView; }
    [[nodiscard]] zan_CComponent* GetComponent() const noexcept { return mComponent; }

    /// Re-fits the icon to its label.
    virtual void RefreshDataSource();
    /// Gives the icon the component's source, as it now is (a component that takes another source), and
    /// refreshes it when that changed anything.
    void FollowDataSource(zan_CComponent* iComponent, zo_CCaseDataNode* iSource);

    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;

private:
    zo_CDataSourceView* mDataSourceView = nullptr; // a subview
    zan_CComponent* mComponent;
    bool mShowsDataSource = true;
    bool mOptionFlag = false;
};
