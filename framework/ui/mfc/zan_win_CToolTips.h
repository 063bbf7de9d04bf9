// zan_win_CToolTips: short help texts over rectangles of a view, shown when the mouse rests there.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SRect.h"
#include "platform/zan_win_SIntRect.h"

#include <memory>
#include <vector>

class zan_CView;

/// The tools of one view's window: each a rectangle (window coordinates, fixed when added) and its text.
/// The toolkit shows a tool's text when the mouse rests over it, also while the window is not active; an
/// ampersand shows as it is.
class zan_win_CToolTips {
public:
    explicit zan_win_CToolTips(zan_CView* iView);
    zan_win_CToolTips(const zan_win_CToolTips&) = delete;
    zan_win_CToolTips& operator=(const zan_win_CToolTips&) = delete;
    ~zan_win_CToolTips();

    struct STool {
        zan_win_SIntRect rect;
        zan_CString text;
    };

    /// Adds a tool for the rectangle (the view's local coordinates); its id is the number added before.
    void AddTool(const zan_SRect& iRect, const zan_CString& iText);
    [[nodiscard]] const std::vector<STool>& GetTools() const noexcept { return mTools; }
    /// The id of the tool under the point (window client coordinates), or −1.
    [[nodiscard]] int ToolAt(const zan_win_SIntPoint& iPoint) const;

private:
    class CFilter;

    zan_CView* mView;
    std::vector<STool> mTools;
    std::unique_ptr<CFilter> mFilter;
};
