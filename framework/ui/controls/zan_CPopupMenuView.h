// zan_CPopupMenuView: a static text view that pops up a menu of choices and shows the one chosen.
#pragma once

#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>
#include <memory>

class zan_CPopupMenu;

/// Shows the chosen item's text over a two-unit bevel in the menu colours, with a small down arrow at the
/// right. A click pops the menu up under the view; choosing an item shows its text, ticks it (only it)
/// and broadcasts 'PMtc'. A cancelled menu changes nothing.
class zan_CPopupMenuView : public zan_CStaticTextView {
public:
    zan_CPopupMenuView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iMenuId,
                       const zan_CString& iText, std::uint32_t iId);
    ~zan_CPopupMenuView() override;

    void AppendItem(const zan_CString& iText, std::uint32_t iCommandId);
    void RemoveAllItems();
    [[nodiscard]] zan_CPopupMenu& GetMenu() const noexcept { return *mMenu; }

    virtual void GetText(zan_CString& oText) const;
    /// The text's size with room for the arrow.
    virtual void GetPreferredSize(zan_SPoint& oSize) const;
    /// Shows the text, ticks the item of that text (when there is one) and broadcasts 'PMtc'.
    void SetText(const zan_CString& iText) override;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;

protected:
    /// Shows the menu with its top-left corner at the screen point and answers the command chosen, 0 when
    /// none.
    virtual std::uint32_t TrackMenu(const zan_SPoint& iScreenPoint);

private:
    std::unique_ptr<zan_CPopupMenu> mMenu;
};
