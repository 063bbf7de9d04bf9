// zo_CCaseTableScrollerView: the cornered scroller view of a case table, whose headers scroll with its body.
#pragma once

#include "framework/ui/views/zan_CCorneredScrollerView.h"

#include "framework/core/zan_UFourCC.h"

/// Scrolls the case table's body ("CTbd") with table scroll infos on both axes; the column header
/// ("CTch") follows the body horizontally and the row header ("CTrh") vertically. All three are found
/// below this view; a header that is missing is not attached.
class zo_CCaseTableScrollerView : public zan_CCorneredScrollerView {
public:
    static constexpr std::uint32_t kBodyId = zan_FourCC("CTbd");
    static constexpr std::uint32_t kColumnHeaderId = zan_FourCC("CTch");
    static constexpr std::uint32_t kRowHeaderId = zan_FourCC("CTrh");

    zo_CCaseTableScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zo_CCaseTableScrollerView() override;

    /// The body found below this view, or none.
    [[nodiscard]] zan_CView* GetScrolledView() const override;
    /// Attaches the headers that are found (run after the tree, and so the scroller, is built), then
    /// the view as the scrolled view.
    void SetScrolledView(zan_CView* iView) override;
    /// The body scrolls on both axes; a view without a body below it scrolls itself.
    void AttachScrolledView() override;
    [[nodiscard]] zan_CView* GetColumnHeader() const noexcept { return mColumnHeader; }
    [[nodiscard]] zan_CView* GetRowHeader() const noexcept { return mRowHeader; }

private:
    void SetHeaders(zan_CView* iColumnHeader, zan_CView* iRowHeader);

    zan_CView* mColumnHeader = nullptr;
    zan_CView* mRowHeader = nullptr;
};
