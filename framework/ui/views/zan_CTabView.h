// zan_CTabView: a strip of tabs, one of which is current.
#pragma once

#include "zan_CNotifierView.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_STextStyle.h"

#include <cstdint>
#include <vector>

/// Tabs side by side, each as wide as its text; a click on a tab makes it current and broadcasts `VwCh`.
/// The current index is not clamped when set by the program.
class zan_CTabView : public zan_CNotifierView {
public:
    zan_CTabView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    /// Tabs from items iFirst .. iFirst + iCount − 1 of string list iList.
    zan_CTabView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId, std::int32_t iCount,
                 std::int32_t iList, std::int32_t iFirst);

    void AddTab(const zan_CString& iText);
    /// Takes the tab out; the current index stays as it is. Nothing for an index outside the tabs.
    void RemoveTab(std::int32_t iIndex);
    [[nodiscard]] std::int32_t GetTabCount() const noexcept {
        return static_cast<std::int32_t>(mTabs.size());
    }
    [[nodiscard]] const zan_CString& GetTabText(std::int32_t iIndex) const {
        return mTabs.at(static_cast<std::size_t>(iIndex));
    }
    [[nodiscard]] std::int32_t GetCurrentIndex() const noexcept { return mCurrent; }
    void SetCurrentIndex(std::int32_t iIndex);
    /// Forgets the cached tab positions and takes the standard text style again (after a change of
    /// size, texts or text sizes).
    void ResetLayout();
    /// The tab under the point (local coordinates), or −1.
    [[nodiscard]] std::int32_t TabAt(const zan_SPoint& iPoint);
    [[nodiscard]] zan_SRect GetTabRect(std::int32_t iIndex);

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;

private:
    void PrivLayout();

    std::vector<zan_CString> mTabs;
    std::vector<zan_SRect> mRects;
    std::int32_t mCurrent = 0;
    bool mLayoutValid = false;
    zan_STextStyle mStyle;
};
