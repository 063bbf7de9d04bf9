// Tests of the draggable cell view: every cell drags under the view's one format.
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/table/zan_CTableCell.h"

#include <gtest/gtest.h>

// Builds a cell view with one drag format and checks that this format is the whole list it offers,
// that a cell agrees to be dragged and that the view sets the cursor itself.
TEST(DraggableCellView, EveryCellDragsUnderTheViewsFormatWithTheHandCursor) {
    zan_CSuperView root(nullptr, zan_SRect(0, 0, 200, 100), 0);
    auto* view = new zan_CDraggableCellView(&root, zan_SRect(0, 0, 200, 100), 3, 0x5A617474u);
    // Compared as a whole vector, so an extra or repeated format would fail as well as a missing
    // one.
    std::vector<std::uint32_t> formats;
    view->GetDragFormats(formats);
    EXPECT_EQ(formats, std::vector<std::uint32_t>{0x5A617474u});
    zan_win_SMessage message;
    zan_CMouseEvent event(4, message, nullptr, 1);
    EXPECT_TRUE(view->CanDragCell(event, zan_SPoint(5, 5), zan_CTableCell{0, 0}));
    EXPECT_TRUE(view->AdjustCursor(zan_SPoint(5, 5))) << "the table's own cursor logic is not used";
}
