// zan_CTabbedSuperView: a strip of tabs at the top and one page per tab, of which one is shown.
#pragma once

#include "zan_CSuperView.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SColor.h"

#include <cstdint>
#include <vector>

class zan_CTabView;

/// Builds its tab strip (`CreateTabView`) and its pages (`CreatePage`, one per tab) when the tree is
/// built, shows the page of the current tab and follows the strip's `VwCh`. The strip and the pages are
/// subviews.
class zan_CTabbedSuperView : public zan_CSuperView, public zan_MReceiver {
public:
    zan_CTabbedSuperView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zan_CTabbedSuperView() override;

    [[nodiscard]] virtual zan_CTabView* CreateTabView(const zan_SRect& iRect) = 0;
    [[nodiscard]] virtual zan_CView* CreatePage(std::int32_t, const zan_SRect&) { return nullptr; }
    /// Shows page i (limited to the last), hides the others and makes it the target.
    virtual void SelectPage(std::int32_t iIndex);
    virtual void AddPage(const zan_CString& iText, zan_CView* iPage);
    /// Takes the tab out and deletes its page; the page of the current tab (limited to the last) is shown.
    virtual void RemovePage(std::int32_t iIndex);
    virtual void CreatePages();

    void CreateSubViews() override;
    void Initialize() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// The local bounds below the strip, inset by 1.
    void GetPageBounds(zan_SRect& oRect) const;
    /// Lays the strip (in the current text sizes) and the pages out again and redraws them.
    void LayoutPages();
    [[nodiscard]] zan_CTabView* GetTabView() const noexcept { return mTabView; }
    [[nodiscard]] const std::vector<zan_CView*>& GetPages() const noexcept { return mPages; }

private:
    zan_CTabView* mTabView = nullptr;
    zan_SColor mFaceColor;
    std::vector<zan_CView*> mPages;
};
